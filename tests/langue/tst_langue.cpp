#include "archive_zip.h"
#include "langue.h"
#include "ligne_commande.h"
#include "programme_lance.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Which language the desktop's locale gets, and what each language changes: the program's
// texts (on the real program started under each locale, and in process) and Qt's own.
class TestLangue : public QObject
{
    Q_OBJECT

private slots:
    void choix_data();
    void choix();
    void programme_data();
    void programme();
    void pdfEnAnglais_data();
    void pdfEnAnglais();
    void classeurSousVirgule_data();
    void classeurSousVirgule();
    void csvDuBureau_data();
    void csvDuBureau();
    void jsonMemesOctets();
    void enProcessus_data();
    void enProcessus();
};

Q_DECLARE_METATYPE(Langue)

namespace {

// The one text the program translates so far, as a refusal outside a calculation ends.
const QString renvoiFrancais = u"Essayez « lanepacev1 --help » pour en savoir plus."_s;
const QString renvoiAnglais = u"Try 'lanepacev1 --help' for more information."_s;

// The variables a locale is read from: each case sets its own, from none.
constexpr const char *variablesLocale[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_CTYPE", "LC_NUMERIC"};


// The real program with no display and only the locale variables given ("NAME=value").
Execution lancer(const QStringList &locale, const QStringList &arguments, const QString &dossier)
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const char *nom : variablesLocale)
        environnement.remove(QLatin1String(nom));
    for (const char *nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environnement.remove(QLatin1String(nom));
    for (const QString &variable : locale)
        environnement.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    environnement.insert(u"XDG_RUNTIME_DIR"_s, dossier);
    return executerProgramme(QStringLiteral(LANEPACE_PROGRAMME), arguments, environnement);
}

} // namespace

void TestLangue::choix_data()
{
    QTest::addColumn<QStringList>("languesInterface");
    QTest::addColumn<QByteArray>("localeMessages");
    QTest::addColumn<Langue>("langue");

    // The lists as QLocale::system().uiLanguages() gives them for these environments.
    QTest::newRow("en_GB") << QStringList{u"en-GB"_s, u"en-Latn-GB"_s} << "en_GB.UTF-8"_ba << Langue::Anglais;
    QTest::newRow("en_US") << QStringList{u"en-US"_s, u"en-Latn-US"_s, u"en"_s} << "en_US.UTF-8"_ba << Langue::Anglais;
    QTest::newRow("fr_FR") << QStringList{u"fr-FR"_s, u"fr-Latn-FR"_s, u"fr"_s} << "fr_FR.UTF-8"_ba << Langue::Francais;
    QTest::newRow("fr_CA") << QStringList{u"fr-CA"_s, u"fr-Latn-CA"_s} << "fr_CA.UTF-8"_ba << Langue::Francais;
    QTest::newRow("fr_BE with a modifier") << QStringList{u"fr-BE"_s} << "fr_BE@euro"_ba << Langue::Francais;
    QTest::newRow("de_DE: no catalogue, English") << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s} << "de_DE.UTF-8"_ba
                                                 << Langue::Anglais;
    QTest::newRow("pt_BR: no catalogue, English") << QStringList{u"pt-BR"_s, u"pt"_s} << "pt_BR.UTF-8"_ba << Langue::Anglais;
    QTest::newRow("LANGUAGE=de:fr, French the first spoken")
        << QStringList{u"de"_s, u"de-Latn-DE"_s, u"de-DE"_s, u"fr"_s, u"fr-Latn-FR"_s, u"fr-FR"_s} << "de_DE.UTF-8"_ba
        << Langue::Francais;
    QTest::newRow("LANGUAGE=de:en:fr, English the first spoken")
        << QStringList{u"de"_s, u"en"_s, u"fr"_s} << "de_DE.UTF-8"_ba << Langue::Anglais;
    QTest::newRow("LANGUAGE=en over a French LC_ALL") << QStringList{u"en"_s, u"en-Latn-US"_s, u"en-US"_s} << "fr_FR.UTF-8"_ba
                                                      << Langue::Anglais;
    QTest::newRow("C") << QStringList{u"C"_s} << "C"_ba << Langue::Francais;
    QTest::newRow("POSIX") << QStringList{u"C"_s} << "POSIX"_ba << Langue::Francais;
    QTest::newRow("C.UTF-8") << QStringList{u"C"_s} << "C.UTF-8"_ba << Langue::Francais;
    // gettext reads no LANGUAGE under the C locale: neither does the program.
    QTest::newRow("C.UTF-8 with LANGUAGE=en_GB:en") << QStringList{u"en-GB"_s, u"en"_s} << "C.UTF-8"_ba << Langue::Francais;
    QTest::newRow("nothing set") << QStringList{u"C"_s} << QByteArray() << Langue::Francais;
    QTest::newRow("an empty list") << QStringList{} << "en_GB.UTF-8"_ba << Langue::Francais;
}

void TestLangue::choix()
{
    QFETCH(QStringList, languesInterface);
    QFETCH(QByteArray, localeMessages);
    QFETCH(Langue, langue);
    QCOMPARE(choisirLangue(languesInterface, localeMessages), langue);
}

void TestLangue::programme_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<Langue>("langue");

    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{u"LANG=en_GB.UTF-8"_s} << Langue::Anglais;
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{u"LANG=en_US.UTF-8"_s} << Langue::Anglais;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{u"LANG=de_DE.UTF-8"_s} << Langue::Anglais;
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{u"LANG=fr_FR.UTF-8"_s} << Langue::Francais;
    QTest::newRow("LANG=fr_CA.UTF-8") << QStringList{u"LANG=fr_CA.UTF-8"_s} << Langue::Francais;
    QTest::newRow("LC_ALL=C") << QStringList{u"LC_ALL=C"_s} << Langue::Francais;
    QTest::newRow("LC_ALL=POSIX") << QStringList{u"LC_ALL=POSIX"_s} << Langue::Francais;
    QTest::newRow("nothing set") << QStringList{} << Langue::Francais;
    QTest::newRow("LC_ALL=C.UTF-8 LANGUAGE=en_GB:en") << QStringList{u"LC_ALL=C.UTF-8"_s, u"LANGUAGE=en_GB:en"_s}
                                                       << Langue::Francais;
    QTest::newRow("LANGUAGE=de:fr LANG=de_DE.UTF-8") << QStringList{u"LANGUAGE=de:fr"_s, u"LANG=de_DE.UTF-8"_s}
                                                      << Langue::Francais;
    QTest::newRow("LANGUAGE=en LC_ALL=fr_FR.UTF-8") << QStringList{u"LANGUAGE=en"_s, u"LC_ALL=fr_FR.UTF-8"_s}
                                                     << Langue::Anglais;
    QTest::newRow("LC_ALL=fr_FR.UTF-8 over LANG=en_GB.UTF-8")
        << QStringList{u"LC_ALL=fr_FR.UTF-8"_s, u"LANG=en_GB.UTF-8"_s} << Langue::Francais;
    QTest::newRow("LC_MESSAGES=en_GB.UTF-8 over LANG=fr_FR.UTF-8")
        << QStringList{u"LC_MESSAGES=en_GB.UTF-8"_s, u"LANG=fr_FR.UTF-8"_s} << Langue::Anglais;
    QTest::newRow("LC_ALL=C over LC_MESSAGES=en_GB.UTF-8") << QStringList{u"LC_ALL=C"_s, u"LC_MESSAGES=en_GB.UTF-8"_s}
                                                            << Langue::Francais;
}

// The whole chain in the real program, a process per case (QLocale::system() is built once
// per process): the locale read, the language chosen, an application made and the catalogue
// built into the program installed for the refusal of an unknown option.
void TestLangue::programme()
{
    QFETCH(QStringList, locale);
    QFETCH(Langue, langue);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const Execution r = lancer(locale, {u"--inconnue"_s}, dossier.path());
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    const QStringList lignes = r.erreurs.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lignes.size(), 2);
    QCOMPARE(lignes.constLast(), langue == Langue::Anglais ? renvoiAnglais : renvoiFrancais);
}

void TestLangue::pdfEnAnglais_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("lu");         // the line that says how the squad file was read
    QTest::addColumn<QStringList>("noms");   // the sheets' file names
    QTest::newRow("English") << QStringList{u"LANG=en_GB.UTF-8"_s} << u"'%1' read as UTF-8\n"_s
                             << QStringList{u"Amy Hill - 87.50 m at 90 %.pdf"_s, u"Tom Reed - 50 m at 95 %.pdf"_s};
    QTest::newRow("French") << QStringList{u"LANG=fr_FR.UTF-8"_s} << u"« %1 » lu en UTF-8\n"_s
                            << QStringList{u"Amy Hill - 87.50 m à 90 %.pdf"_s, u"Tom Reed - 50 m à 95 %.pdf"_s};
}

// A PDF needs the offscreen QGuiApplication: in English the command line makes it before
// anything else, with the catalogue, instead of the QCoreApplication a table needs. A report
// and a squad whose file has the English head, in either language.
void TestLangue::pdfEnAnglais()
{
    QFETCH(QStringList, locale);
    QFETCH(QString, lu);
    QFETCH(QStringList, noms);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString rapport = dossier.filePath(u"rapport.pdf"_s);
    const Execution course = lancer(locale,
                                    {u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s, u"--pourcentage"_s, u"90"_s,
                                     u"--format"_s, u"json"_s, u"--pdf"_s, rapport},
                                    dossier.path());
    QCOMPARE(course.erreurs, QString());
    QCOMPARE(course.statut, 0);
    QVERIFY(course.sortie.startsWith(u'{'));
    QFile pdf(rapport);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    QFile groupe(dossier.filePath(u"groupe.csv"_s));
    QVERIFY(groupe.open(QIODevice::WriteOnly));
    groupe.write("name,distance,pool,time,percentage\nAmy Hill,87.5,25,1:05.20,90\nTom Reed,50,50,29.5,95\n");
    groupe.close();
    const Execution lot = lancer(locale,
                                 {u"--lot"_s, groupe.fileName(), u"--dossier"_s, dossier.filePath(u"feuilles"_s),
                                  u"--pdf"_s, dossier.filePath(u"groupe.pdf"_s)},
                                 dossier.path());
    QCOMPARE(lot.erreurs, lu.arg(groupe.fileName()));
    QCOMPARE(lot.statut, 0);
    const QStringList feuilles = QDir(dossier.filePath(u"feuilles"_s)).entryList(QDir::Files, QDir::Name);
    QCOMPARE(feuilles, noms);
    QVERIFY(QFile::exists(dossier.filePath(u"groupe.pdf"_s)));
}

void TestLangue::classeurSousVirgule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the workbook alone") << QStringList{};
    QTest::newRow("the workbook with the report") << QStringList{u"--pdf"_s, u"rapport.pdf"_s};
}

// German gets English, and writes its numbers with a decimal comma: the workbook, whose
// numbers libxlsxwriter prints with the C library, must still hold numbers a spreadsheet reads.
// The locale is compiled from the system's sources into a folder of the test's own (LOCPATH).
void TestLangue::classeurSousVirgule()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QProcess localedef;
    localedef.start(u"localedef"_s, {u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, dossier.filePath(u"de_DE.UTF-8"_s)});
    QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
             qPrintable(u"localedef (package locales): "_s + localedef.errorString() + QString::fromLocal8Bit(localedef.readAll())));

    const QString classeur = dossier.filePath(u"tableau.xlsx"_s);
    QStringList ligne{u"--distance"_s, u"1500"_s, u"--temps"_s, u"16:00.01"_s, u"--pourcentage"_s, u"90"_s,
                      u"--format"_s, u"xlsx"_s, u"--sortie"_s, classeur};
    for (const QString &mot : arguments)
        ligne << (mot.endsWith(u".pdf") ? dossier.filePath(mot) : mot);
    const Execution r = lancer({u"LANG=de_DE.UTF-8"_s, u"LOCPATH="_s + dossier.path()}, ligne, dossier.path());
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);

    QFile fichier(classeur);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const std::optional<QHash<QString, QByteArray>> membres = lireArchiveZip(fichier.readAll());
    QVERIFY(membres);
    const QString feuille = QString::fromUtf8(membres->value(u"xl/worksheets/sheet1.xml"_s));
    QStringList illisibles;
    qsizetype decimaux = 0;
    for (const QRegularExpressionMatch &valeur : QRegularExpression(u"<v>([^<]*)</v>"_s).globalMatch(feuille)) {
        bool nombre = false;
        valeur.captured(1).toDouble(&nombre);
        if (!nombre)
            illisibles << valeur.captured(1);
        decimaux += valeur.captured(1).contains(u'.') ? 1 : 0;
    }
    QVERIFY2(illisibles.isEmpty(), qPrintable(illisibles.join(u' ')));
    // The distances of 12.5 m and the times in days are decimal: the check above saw them.
    QVERIFY(decimaux > 0);
}

void TestLangue::csvDuBureau_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("premiere");   // the first row after the heads
    QTest::addColumn<QString>("tete");       // the first head, then the separator

    QTest::newRow("French desktop") << QStringList{u"LANG=fr_FR.UTF-8"_s} << u"12,5;9,37;9,37;10,31;10,31"_s
                                    << u"METRES\\TEMPS;"_s;
    QTest::newRow("no locale: French") << QStringList{u"LC_ALL=C.UTF-8"_s} << u"12,5;9,37;9,37;10,31;10,31"_s
                                       << u"METRES\\TEMPS;"_s;
    QTest::newRow("American desktop") << QStringList{u"LANG=en_US.UTF-8"_s} << u"12.5,9.37,9.37,10.31,10.31"_s
                                      << u"METRES\\TIME,"_s;
    // English texts, and the German spreadsheet's decimal comma.
    QTest::newRow("German desktop") << QStringList{u"LANG=de_DE.UTF-8"_s} << u"12,5;9,37;9,37;10,31;10,31"_s
                                    << u"METRES\\TIME;"_s;
}

// The CSV as the desktop's spreadsheet reads it: French ";" and "," in French; in English ","
// and ".", unless the desktop's numbers have a decimal comma.
void TestLangue::csvDuBureau()
{
    QFETCH(QStringList, locale);
    QFETCH(QString, premiere);
    QFETCH(QString, tete);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const Execution r = lancer(locale,
                               {u"--distance"_s, u"400"_s, u"--temps"_s, u"5:00"_s, u"--pourcentage"_s, u"90"_s,
                                u"--format"_s, u"csv"_s},
                               dossier.path());
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    const QStringList lignes = r.sortie.split(u"\r\n"_s);
    QVERIFY(lignes.size() > 2);
    // The byte order mark, if the reading kept it, is not part of the first head.
    QString tetes = lignes.at(0);
    if (tetes.startsWith(QChar(0xFEFF)))
        tetes.remove(0, 1);
    QVERIFY2(tetes.startsWith(tete), qPrintable(tetes));
    QCOMPARE(lignes.at(1), premiere);
}

// A machine's format is the same bytes on a French desktop as with no locale at all, both in
// French: every number in the C notation.
void TestLangue::jsonMemesOctets()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QStringList ligne{u"--distance"_s, u"1500"_s, u"--temps"_s, u"16:00.01"_s, u"--pourcentage"_s, u"90"_s,
                            u"--format"_s, u"json"_s};
    const Execution c = lancer({u"LC_ALL=C.UTF-8"_s}, ligne, dossier.path());
    const Execution francais = lancer({u"LC_ALL=fr_FR.UTF-8"_s}, ligne, dossier.path());
    QCOMPARE(c.statut, 0);
    QCOMPARE(francais.statut, 0);
    QCOMPARE(francais.erreurs, QString());
    QVERIFY(c.sortie.contains(u"[\"12.5\", "_s));
    QVERIFY(c.sortie.contains(u"[\"1487.5\", "_s));
    QCOMPARE(francais.sortie, c.sortie);
}

void TestLangue::enProcessus_data()
{
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<QString>("renvoi");
    QTest::addColumn<QString>("annuler");

    // Qt's own buttons: its French catalogue for French, its own English otherwise.
    QTest::newRow("French") << Langue::Francais << renvoiFrancais << u"Annuler"_s;
    QTest::newRow("English") << Langue::Anglais << renvoiAnglais << u"Cancel"_s;
}

// What the window's application and the in-process command line get once the language is
// installed, each language in turn on the same application.
void TestLangue::enProcessus()
{
    QFETCH(Langue, langue);
    QFETCH(QString, renvoi);
    QFETCH(QString, annuler);

    QTranslator *traducteur = installerTraductions(langue);
    QVERIFY(traducteur);
    const auto retirer = qScopeGuard([traducteur] {
        QCoreApplication::removeTranslator(traducteur);
        delete traducteur;
    });

    QBuffer sortie;
    QBuffer erreurs;
    QVERIFY(sortie.open(QIODevice::WriteOnly));
    QVERIFY(erreurs.open(QIODevice::WriteOnly));
    const std::optional<int> statut =
        repondreLigneCommande({u"lanepacev1"_s, u"--inconnue"_s}, sortie, erreurs, [] { return QImage(); });
    QCOMPARE(statut, std::optional<int>(2));
    QVERIFY2(QString::fromUtf8(erreurs.data()).endsWith(renvoi + u'\n'), erreurs.data().constData());

    QMessageBox boite;
    QPushButton *bouton = boite.addButton(QMessageBox::Cancel);
    QCOMPARE(bouton->text().remove(u'&'), annuler);
}

QTEST_MAIN(TestLangue)
#include "tst_langue.moc"
