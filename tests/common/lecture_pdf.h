#pragma once

#include <QProcess>
#include <QStringList>

// The text of a PDF as poppler's pdftotext lays it out, one string per page; empty
// when the file cannot be read.
inline QStringList pagesPdf(const QString &chemin)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar(12));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The same text with every run of blanks made one blank, for looking up a line whatever
// the columns pdftotext chose.
inline QString resserre(const QString &texte)
{
    QString r;
    bool blanc = false;
    for (const QChar c : texte) {
        if (c == QLatin1Char(' ')) {
            if (!blanc)
                r += c;
            blanc = true;
        } else {
            r += c;
            blanc = false;
        }
    }
    return r;
}
