/*
 * Checks every translation catalogue against the sources in two ways. complet copies a catalogue
 * into a temporary folder, runs lupdate on the copy with the build's options and file list, parses
 * the result with lire and fails on every message that defaut flags. embarque parses the original
 * and asks the .qm compiled into the resources for each clean message's translation through
 * QTranslator. The catalogue paths, the lupdate program, its options and its list file all come
 * from LANEPACE_* macros, as '|'-separated lists where needed.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// Every catalogue against the sources: lupdate, run as the update target runs it but on a copy,
// must find every text of the sources already there and translated, and none the sources no
// longer hold; and the catalogue built into the program must answer each translation.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void complet_data();
    void complet();
    void embarque_data();
    void embarque();
};

namespace {

// One message of a catalogue as lupdate writes it.
struct Message
{
    QString contexte;
    QString source;
    // This is the <comment> element, used as the disambiguation in lookups.
    QString desambiguisation;   // <comment>
    QString type;               // the translation's: "" when finished, else unfinished, vanished, obsolete
    // Holds one entry for a singular message, or one entry per <numerusform>.
    QStringList formes;         // the translation, or its plural forms
    // True when the message's numerus attribute is "yes".
    bool pluriel = false;
};

struct Catalogue
{
    QString langue;
    QString langueSource;
    QList<Message> messages;
    // Non-empty when the file could not be opened or its XML is malformed. The other fields may
    // then be partial.
    QString erreur;
};

// Reads the file as a stream. A <name> element sets the context that every later message carries.
// A <message> start resets the current message, and its end tag appends it. The end tag is checked
// before the start-element filter, which would skip it.
Catalogue lire(const QString &chemin)
{
    Catalogue catalogue;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        catalogue.erreur = fichier.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&fichier);
    QString contexte;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            catalogue.messages.append(message);
        if (!xml.isStartElement())
            continue;
        const QStringView nom = xml.name();
        if (nom == u"TS") {
            catalogue.langue = xml.attributes().value(QLatin1StringView("language")).toString();
            catalogue.langueSource = xml.attributes().value(QLatin1StringView("sourcelanguage")).toString();
        } else if (nom == u"name") {
            contexte = xml.readElementText();
        } else if (nom == u"message") {
            // The whole struct is rebuilt, so the previous message's source, comment and forms
            // cannot leak into this one.
            message = Message{contexte, {}, {}, {}, {}, xml.attributes().value(QLatin1StringView("numerus")) == u"yes"};
        } else if (nom == u"source") {
            message.source = xml.readElementText();
        } else if (nom == u"comment") {
            message.desambiguisation = xml.readElementText();
        } else if (nom == u"translation") {
            message.type = xml.attributes().value(QLatin1StringView("type")).toString();
            // A plural translation holds only <numerusform> children, which the next branch reads.
            // Calling readElementText on it would stop at those children.
            if (!message.pluriel)
                message.formes = {xml.readElementText()};
        } else if (nom == u"numerusform") {
            message.formes.append(xml.readElementText());
        } else if (nom == u"extracomment" || nom == u"translatorcomment" || nom == u"location") {
            xml.skipCurrentElement();
        }
    }
    // A parse error is reported, not hidden behind a partial catalogue.
    if (xml.hasError())
        catalogue.erreur = xml.errorString();
    return catalogue;
}

QStringList catalogues()
{
    return QString::fromUtf8(LANEPACE_CATALOGUES).split(u'|');
}

// English has two plural forms, one and other.
qsizetype formesAttendues(const Message &message)
{
    // A plural message needs exactly these two forms.
    return message.pluriel ? 2 : 1;
}

// What is wrong with a message once lupdate has seen the sources; empty when nothing is.
QString defaut(const Message &message)
{
    // The checks run in order. An unfinished message with all forms empty is "missing", otherwise
    // "unfinished". Then come vanished or obsolete, then any other type. Last, the form count and
    // empty forms are checked. For example, a plural message with no type and forms {"one"} has 1
    // form, not 2, so it is "translated empty".
    if (message.type == u"unfinished")
        return message.formes.join(QString()).isEmpty() ? u"missing"_s : u"unfinished"_s;
    if (message.type == u"vanished" || message.type == u"obsolete")
        return u"no longer in the sources"_s;
    if (!message.type.isEmpty())
        return u"marked "_s + message.type;
    if (message.formes.size() != formesAttendues(message) || message.formes.contains(QString()))
        return u"translated empty"_s;
    return {};
}

} // namespace

void TestCatalogue::complet_data()
{
    QTest::addColumn<QString>("catalogue");
    // Each row is named after the catalogue's file name.
    for (const QString &chemin : catalogues())
        QTest::newRow(qPrintable(QFileInfo(chemin).fileName())) << chemin;
}

void TestCatalogue::complet()
{
    QFETCH(QString, catalogue);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // lupdate rewrites the copy, so the catalogue in the source tree stays untouched.
    const QString copie = dossier.filePath(QFileInfo(catalogue).fileName());
    QVERIFY(QFile::copy(catalogue, copie));
    // The copy is made owner-writable so lupdate can rewrite it in place.
    QVERIFY(QFile::setPermissions(copie, QFile::ReadOwner | QFile::WriteOwner));

    QProcess lupdate;
    QStringList arguments = QString::fromUtf8(LANEPACE_OPTIONS_LUPDATE).split(u'|');
    // "@file" makes lupdate read the list of sources from that file; -ts names the catalogue to
    // update.
    arguments << u"@"_s + QString::fromUtf8(LANEPACE_LISTE_LUPDATE) << u"-ts"_s << copie;
    lupdate.start(QString::fromUtf8(LANEPACE_LUPDATE), arguments);
    // A run that has not finished within 120 s fails the row and shows the process error.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    // Standard output and error are joined so that a failing exit shows everything lupdate
    // printed.
    const QString journal = QString::fromUtf8(lupdate.readAllStandardOutput() + lupdate.readAllStandardError());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(journal));

    const Catalogue lu = lire(copie);
    QVERIFY2(lu.erreur.isEmpty(), qPrintable(lu.erreur));
    // French is what the texts are written in; the file's name says the language it gives.
    QCOMPARE(lu.langueSource, u"fr"_s);
    // Everything after the first '_' of the base name must be the language. For example,
    // "app_en_GB.ts" gives "en_GB".
    QCOMPARE(lu.langue, QFileInfo(catalogue).completeBaseName().section(u'_', 1));
    QStringList defauts;
    for (const Message &message : lu.messages) {
        // Each faulty message adds one line naming the fault, its context and its source text.
        if (const QString quoi = defaut(message); !quoi.isEmpty())
            defauts << u"  %1: [%2] \"%3\""_s.arg(quoi, message.contexte, message.source);
    }
    QVERIFY2(defauts.isEmpty(),
             qPrintable(u"%1 against the sources (update it with the target update_translations, then translate):\n%2"_s
                            .arg(QFileInfo(catalogue).fileName(), defauts.join(u'\n'))));
}

void TestCatalogue::embarque_data()
{
    // Reuses complet's rows, one per catalogue.
    complet_data();
}

void TestCatalogue::embarque()
{
    QFETCH(QString, catalogue);
    const Catalogue lu = lire(catalogue);
    QVERIFY2(lu.erreur.isEmpty(), qPrintable(lu.erreur));
    // Without this check, an empty catalogue would pass the loop below with nothing checked.
    QVERIFY2(!lu.messages.isEmpty(), "the catalogue holds no text");

    QTranslator programme;
    // The .qm must be built into the test's resources under the catalogue's base name.
    const QString embarque = u":/lanepace/traductions/"_s + QFileInfo(catalogue).completeBaseName() + u".qm"_s;
    QVERIFY2(programme.load(embarque), qPrintable(embarque));
    // The language stored in the compiled file must match the one the .ts declares.
    QCOMPARE(programme.language(), lu.langue);
    for (const Message &message : lu.messages) {
        // Faulty messages are already reported by complet, so they are skipped here.
        if (!defaut(message).isEmpty())
            continue;
        const QByteArray contexte = message.contexte.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray desambiguisation = message.desambiguisation.toUtf8();
        // When the message has no <comment>, the disambiguation is passed as null, not as an empty
        // string.
        const char *d = message.desambiguisation.isEmpty() ? nullptr : desambiguisation.constData();
        // English: form 0 for one, form 1 for any other number.
        for (qsizetype forme = 0; forme < message.formes.size(); ++forme) {
            // For a non-plural message n is -1. For a plural one, form 0 is asked with n = 1 and
            // form 1 with n = 2.
            const int n = message.pluriel ? int(forme) + 1 : -1;
            QCOMPARE(programme.translate(contexte.constData(), source.constData(), d, n), message.formes.at(forme));
        }
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
