#include "archive_zip.h"
#include "fenetre_test.h"
#include "langue.h"
#include "textes_classeur.h"
#include "textes_francais.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FormatTableau)

// The File menu's squad sheets and table export with the English catalogue installed, as the
// window installs it on an English desktop, the choosers scripted: every box, title and
// progress step they show is English, the counts as English counts them, and the files they
// write hold no French of the catalogue either. French is what tst_feuilles_groupe and
// tst_enregistrer check.
class TestGroupeAnglais : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void groupeEcrit();
    void fichiersExistants_data();
    void fichiersExistants();
    void annuleAuDebut();
    void tableau_data();
    void tableau();

private:
    // Chooses the squad file and the folder, then waits for the summary box.
    QString feuilles() const { return m_dossier->filePath(u"sheets"_s); }

    std::unique_ptr<QTemporaryDir> m_dossier;
    QString m_lot;
};

namespace {

const QString titre = u"LANEPACEv1 - Squad sheets"_s;
const QChar cr(13);

// Every text the user was shown, boxes and progress steps, with any French of the catalogue
// each one holds.
QStringList francaisMontre(const FenetreTest &f)
{
    QStringList textes = f.choixFichier.progressions;
    for (const Boite &boite : f.dialogues.boites)
        textes << boite.titre << boite.texte;
    QStringList trouves;
    for (const QString &texte : std::as_const(textes)) {
        if (const QStringList francais = francaisDans(texte); !francais.isEmpty())
            trouves << texte + u" ⟶ "_s + francais.join(u" | ");
    }
    return trouves;
}

} // namespace

void TestGroupeAnglais::initTestCase()
{
    QVERIFY(installerTraductions(Langue::Anglais));
    QVERIFY(fragmentsFrancais().contains(u"Lignes sans feuille"_s));
}

void TestGroupeAnglais::init()
{
    // A folder of no French name: the boxes quote its path.
    m_dossier = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/lanepace-en-XXXXXX"_s);
    QVERIFY(m_dossier->isValid());
    QVERIFY(QDir().mkpath(feuilles()));
    // One line written as it is, one whose time is too slow (a question), one refused, two more.
    m_lot = m_dossier->filePath(u"squad.csv"_s);
    QFile f(m_lot);
    const QByteArray contenu = "name;distance;pool;time;percentage\n"
                               "Amy Hill;1500;50;17:45,30;90\n"
                               "Slow;100;25;3:06,01;90\n"
                               "Wrong;13;25;1:00;90\n"
                               "Tom Reed;200;50;2:31,00;95\n"
                               "Zoe;50;25;0:30;90\n";
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size());
    QSettings().clear();
}

void TestGroupeAnglais::groupeEcrit()
{
    FenetreTest f;
    f.dialogues.reponses = {Reponse::Ok};
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));

    QCOMPARE(f.dialogues.boites.size(), 2);
    const Boite &question = f.dialogues.boites.at(0);
    QCOMPARE(question.titre, titre);
    QVERIFY2(question.texte.startsWith(u"The checks raise a question for these lines:"_s + cr + cr + u"line 3, Slow, 100 m: "_s)
                 && question.texte.endsWith(u"OK: write their sheets as well."_s + cr + u"Cancel: skip these lines."_s),
             qPrintable(question.texte));

    // The progress counts the four swimmers, each sheet named in turn; the whole squad's file
    // is named only should it still be going once the sheets are written.
    QStringList vues;
    static const QRegularExpression forme(u"^(Sheet for |Whole squad's file: )(.*) \\([1-4] of 4\\)…$"_s);
    for (const QString &texte : std::as_const(f.choixFichier.progressions)) {
        const QRegularExpressionMatch m = forme.match(texte);
        QVERIFY2(m.hasMatch(), qPrintable(texte));
        if (m.captured(1) == u"Sheet for "_s)
            vues << m.captured(2);
    }
    QCOMPARE(vues, (QStringList{u"Amy Hill"_s, u"Slow"_s, u"Tom Reed"_s, u"Zoe"_s}));

    const Boite &bilan = f.dialogues.boites.at(1);
    QCOMPARE(bilan.icone, Icone::Information);
    QVERIFY2(bilan.texte.startsWith(u"4 of 5 sheets written to the folder:"_s + cr + feuilles() + cr + cr
                                    + u"The whole squad, to print in one go: 'squad - sheets.pdf'"_s + cr + cr
                                    + u"'squad.csv' read as UTF-8"_s + cr + cr
                                    + u"Lines without a sheet:"_s + cr + u"line 4, Wrong: distance '13' refused: "_s),
             qPrintable(bilan.texte));
    QVERIFY(QFile::exists(QDir(feuilles()).filePath(u"squad - sheets.pdf"_s)));
    QVERIFY2(francaisMontre(f).isEmpty(), qPrintable(francaisMontre(f).join(u'\n')));
}

void TestGroupeAnglais::fichiersExistants_data()
{
    QTest::addColumn<QStringList>("existants");
    QTest::addColumn<QString>("question");   // how the replacing question starts
    QTest::addColumn<QString>("bilan");      // how the summary starts

    QTest::newRow("one") << QStringList{u"Zoe - 50 m at 90 %.pdf"_s} << u"1 file already exists in the folder:"_s
                         << u"2 of 5 sheets written to the folder:"_s;
    QTest::newRow("two") << QStringList{u"Tom Reed - 200 m at 95 %.pdf"_s, u"Zoe - 50 m at 90 %.pdf"_s}
                         << u"2 files already exist in the folder:"_s << u"1 of 5 sheets written to the folder:"_s;
}

// Both questions answered Cancel: the slow line is skipped, the existing sheets kept.
void TestGroupeAnglais::fichiersExistants()
{
    QFETCH(QStringList, existants);
    QFETCH(QString, question);
    QFETCH(QString, bilan);
    for (const QString &nom : std::as_const(existants)) {
        QFile ancien(QDir(feuilles()).filePath(nom));
        QVERIFY(ancien.open(QIODevice::WriteOnly) && ancien.write("old") == 3);
    }
    FenetreTest f;
    f.dialogues.reponses = {Reponse::Annuler, Reponse::Annuler};
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));

    QCOMPARE(f.dialogues.boites.size(), 3);
    const Boite &remplacer = f.dialogues.boites.at(1);
    QCOMPARE(remplacer.titre, titre);
    QVERIFY2(remplacer.texte.startsWith(question + cr + feuilles() + cr + cr)
                 && remplacer.texte.contains(cr + existants.join(cr) + cr + cr)
                 && remplacer.texte.endsWith(u"OK: replace them."_s + cr
                                             + u"Cancel: keep them (those sheets are not written)."_s),
             qPrintable(remplacer.texte));
    const QString resume = f.dialogues.boites.at(2).texte;
    QVERIFY2(resume.startsWith(bilan + cr), qPrintable(resume));
    QVERIFY2(resume.contains(cr + u"line 3, Slow: skipped: "_s), qPrintable(resume));
    QVERIFY2(resume.contains(cr + u"line 6, Zoe: the file 'Zoe - 50 m at 90 %.pdf' already exists and is kept"_s),
             qPrintable(resume));
    QVERIFY2(francaisMontre(f).isEmpty(), qPrintable(francaisMontre(f).join(u'\n')));
}

void TestGroupeAnglais::annuleAuDebut()
{
    FenetreTest f;
    f.dialogues.reponses = {Reponse::Ok};
    // The writing's progress, which counts its swimmers.
    f.choixFichier.auDebutProgression = [&] {
        if (f.choixFichier.totalProgression > 0)
            f.choixFichier.annulerProgression();
    };
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));
    const Boite &bilan = f.dialogues.boites.constLast();
    QCOMPARE(bilan.texte, u"Stopped: 0 sheets written to the folder:"_s + cr + feuilles() + cr + cr
                              + u"The whole squad's file is not written."_s + cr + cr + u"'squad.csv' read as UTF-8"_s
                              + cr + cr + u"Lines without a sheet:"_s + cr + bilan.texte.section(cr, 8));
    QVERIFY2(bilan.texte.section(cr, 8).startsWith(u"line 4, Wrong: distance '13' refused: "_s), qPrintable(bilan.texte));
    QVERIFY2(francaisMontre(f).isEmpty(), qPrintable(francaisMontre(f).join(u'\n')));
}

void TestGroupeAnglais::tableau_data()
{
    QTest::addColumn<FormatTableau>("format");
    QTest::addColumn<QString>("nom");
    QTest::newRow("workbook") << FormatTableau::Classeur << u"race.xlsx"_s;
    QTest::newRow("CSV") << FormatTableau::Csv << u"race.csv"_s;
}

// The table exported from the File menu: a workbook's race block and sheet, a CSV file's heads.
void TestGroupeAnglais::tableau()
{
    QFETCH(FormatTableau, format);
    QFETCH(QString, nom);
    FenetreTest f;
    f.choisirTemps(u"400"_s, u"00"_s, u"04"_s, u"30"_s, u"00"_s, u"90"_s);
    f.calculer();
    QCOMPARE(f.dialogues.boites, QList<Boite>{});
    const QString chemin = m_dossier->filePath(nom);
    f.choixFichier.reponse = chemin;
    f.choixFichier.formatTableau = format;
    f.action(u"actionExporterTableau"_s)->trigger();
    // Saved: the box that says where is the print service's (print/enregistrement), in its words.
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first().icone, Icone::Information);

    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QString textes;
    if (format == FormatTableau::Csv) {
        textes = QString::fromUtf8(fichier.readLine());
        // The numbers as the desktop's spreadsheet reads them: its decimal mark, and the
        // separator that does not clash with it.
        const bool virgule = QLocale().decimalPoint() == u","_s;
        const QString premiere = QString::fromUtf8(fichier.readLine());
        QVERIFY2(premiere.startsWith(virgule ? u"12,5;"_s : u"12.5,"_s), qPrintable(premiere));
        QCOMPARE(premiere.split(virgule ? u';' : u',').size(), 5);
    } else {
        const std::optional<QHash<QString, QByteArray>> parties = lireArchiveZip(fichier.readAll());
        QVERIFY(parties);
        QHash<QString, QString> cellules = textesClasseur(*parties);
        // The race's line above the block is the report's summary, in the report's words.
        cellules.remove(u"A1"_s);
        QCOMPARE(cellules.value(u"A3"_s), u"Pool"_s);
        QCOMPARE(cellules.value(u"A7"_s), u"Swim at 90%"_s);
        QVERIFY(parties->value(u"xl/workbook.xml"_s).contains("name=\"Splits\""));
        const QHash<QString, QString> nombres = nombresClasseur(*parties);
        QCOMPARE(nombres.value(u"A11"_s), u"12.5"_s);
        const QStringList illisibles = nombresIllisibles(nombres);
        QVERIFY2(illisibles.isEmpty(), qPrintable(illisibles.join(u' ')));
        for (const QString &texte : std::as_const(cellules))
            textes += texte + u'\n';
    }
    QVERIFY2(francaisDans(textes).isEmpty(), qPrintable(francaisDans(textes).join(u" | ")));
}

QTEST_MAIN(TestGroupeAnglais)
#include "tst_groupe_anglais.moc"
