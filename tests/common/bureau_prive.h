#pragma once

// A private desktop for one test case, from bureau_prive.sh: a recording program stands in
// for the mail program and the browser, the user's and the machine's own handlers are kept
// out, and xdg-open and xdg-mime run in their generic mode. The environment of this process
// (inherited by the xdg-open that QDesktopServices starts) is set for the lifetime of the
// object and restored afterwards.
//
// The build gives the script's path as LANEPACE_BUREAU_PRIVE.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <utility>

class BureauPrive
{
public:
    // `schemas`: the schemes (mailto, https ...) for which the recorder is the registered
    // handler; any other address falls through to the catch-all.
    explicit BureauPrive(const QStringList &schemas)
    {
        if (!m_dossier.isValid()) {
            m_erreur = QStringLiteral("no temporary folder: ") + m_dossier.errorString();
            return;
        }
        QProcess script;
        script.start(QStringLiteral("sh"),
                     QStringList{QStringLiteral(LANEPACE_BUREAU_PRIVE), m_dossier.path()} + schemas);
        if (!script.waitForFinished(30000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            m_erreur = QStringLiteral("bureau_prive.sh failed: ") + QString::fromLocal8Bit(script.readAllStandardError());
            return;
        }
        const QList<QByteArray> lignes = script.readAllStandardOutput().split('\n');
        for (const QByteArray &ligne : lignes) {
            if (ligne.isEmpty())
                continue;
            const qsizetype egal = ligne.indexOf('=');
            const QByteArray nom = egal < 0 ? ligne : ligne.left(egal);
            m_sauvegarde.append({nom, qEnvironmentVariableIsSet(nom.constData())
                                          ? std::optional<QByteArray>(qgetenv(nom.constData()))
                                          : std::nullopt});
            if (egal < 0)
                qunsetenv(nom.constData());
            else
                qputenv(nom.constData(), ligne.mid(egal + 1));
        }
        m_pret = true;
    }

    ~BureauPrive()
    {
        for (auto it = m_sauvegarde.crbegin(); it != m_sauvegarde.crend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }

    BureauPrive(const BureauPrive &) = delete;
    BureauPrive &operator=(const BureauPrive &) = delete;

    bool pret() const { return m_pret; }
    const QString &erreur() const { return m_erreur; }
    QString dossier() const { return m_dossier.path(); }

    // Addresses that reached the recorder as the registered handler of their scheme.
    QStringList recus() const { return lire(QStringLiteral("recus.txt")); }
    // Addresses xdg-open found no handler for and gave to its last resort, $BROWSER.
    QStringList navigateur() const { return lire(QStringLiteral("navigateur.txt")); }

private:
    QStringList lire(const QString &nom) const
    {
        QFile fichier(m_dossier.filePath(nom));
        if (!fichier.open(QIODevice::ReadOnly))
            return {};
        QStringList lignes;
        for (const QByteArray &ligne : fichier.readAll().split('\n')) {
            if (!ligne.isEmpty())
                lignes.append(QString::fromUtf8(ligne));
        }
        return lignes;
    }

    QTemporaryDir m_dossier;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_sauvegarde;
    bool m_pret = false;
    QString m_erreur;
};
