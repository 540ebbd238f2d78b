/*
 * Drives the print command of a FenetreTest window in which boxes, printers and the file chooser
 * are test doubles. Boxes shown are recorded in f.dialogues.boites, and answers are taken in turn
 * from f.dialogues.reponses. The jobs handed to the printer double are read back as PDF through
 * pagesRemises and lirePdf. Most tests first fill the grid with calculer, queue an answer, then
 * press the button or trigger the menu action. They then compare the boxes, the texts of each job,
 * and whether the print controls are enabled again. Each slot builds its own window; only the
 * m_lecture directory lasts across slots.
 */
#include "fenetre_test.h"
#include "lecture_pdf.h"
#include "page_pdf.h"

#include <QCheckBox>
#include <QHash>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// The Print command as the user reaches it, the button or the File menu: what the window
// hands to the report, the boxes, the marker held for the whole print, and the report
// offered as a PDF file when no printer is installed.
class TestImpression : public QObject
{
    Q_OBJECT

private slots:
    void grilleVide();
    void pages_data();
    void pages();
    void rangeeMasqueeImprimee();
    void pendantLImpression();
    void annuler();
    void messageCache();
    void sansImprimante();

private:
    // Every page the command handed to the print service, in order: the texts drawn on it.
    QList<QStringList> documents(const FenetreTest &f);

    // Directory handed to pagesRemises for reading jobs back. It lives as long as the test object,
    // so every slot shares it.
    QTemporaryDir m_lecture;
};

namespace {

// A plausible time for each distance tried, so that no check asks anything.
void calculer(FenetreTest &f, const QString &distance)
{
    // Minutes for each distance used by the tests. A distance missing from the table gets an empty
    // string from value().
    const QHash<QString, QString> minutes{{u"100"_s, u"01"_s}, {u"750"_s, u"09"_s}, {u"800"_s, u"10"_s}, {u"1500"_s, u"19"_s}};
    f.choisirTemps(distance, u"00"_s, minutes.value(distance), u"30"_s, u"45"_s, u"95"_s);
    f.calculer();
    // Fails if calculating showed any box, since the row checks that follow need a completed grid.
    QVERIFY(f.dialogues.boites.isEmpty());
    f.dialogues.boites.clear();
}

} // namespace

// Returns, per job and in order, the texts drawn on its single page. A job with another page count
// is replaced by a marker, so a two-page job shows as "<2 pages>" and any comparison against page
// texts fails.
QList<QStringList> TestImpression::documents(const FenetreTest &f)
{
    QList<QStringList> tous;
    // pagesRemises reads the jobs recorded by the printer double into m_lecture.
    for (const QString &chemin : pagesRemises(f.imprimantes, m_lecture.path())) {
        const QList<PagePdf> pages = lirePdf(chemin);
        QStringList textes;
        for (const PagePdf &page : pages) {
            for (const TextePdf &texte : page.textes)
                textes << texte.texte;
        }
        // A job is one page.
        tous << (pages.size() == 1 ? textes : QStringList{QStringLiteral("<%1 pages>").arg(pages.size())});
    }
    return tous;
}

void TestImpression::grilleVide()
{
    FenetreTest f;
    f.cliquer(u"boutonImprimer"_s);
    // The whole box is compared: text, title, icon, buttons and default answer.
    QCOMPARE(f.dialogues.boites, (QList<Boite>{Boite{u"Il n'y a aucunes données à imprimer !"_s, u"LANEPACEv1 - Impression"_s,
                                                     Icone::Information, Boutons::Ok, Reponse::Ok}}));
    // With nothing to print, no job is sent, and both the button and the menu entry stay usable.
    QVERIFY(documents(f).isEmpty());
    QVERIFY(f.controle(u"boutonImprimer"_s)->isEnabled());
    QVERIFY(f.action(u"actionImprimer"_s)->isEnabled());
}

void TestImpression::pages_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<bool>("parLeMenu");
    QTest::addColumn<QList<int>>("lignesParPage");

    // The row counts match one row per 12.5 m: 8 for 100, 60 for 750, 64 for 800 and 120 for 1500.
    // Pages hold at most 60 rows, so 800 gives 60 then 4.
    QTest::newRow("100 m, the PRINT button: one page") << u"100"_s << false << QList<int>{8};
    QTest::newRow("750 m, the File menu: one page of 60 rows") << u"750"_s << true << QList<int>{60};
    QTest::newRow("800 m: rows 1-60, then 61-64") << u"800"_s << false << QList<int>{60, 4};
    QTest::newRow("1500 m: two pages of 60 rows") << u"1500"_s << true << QList<int>{60, 60};
}

void TestImpression::pages()
{
    QFETCH(QString, distance);
    QFETCH(bool, parLeMenu);
    QFETCH(QList<int>, lignesParPage);

    FenetreTest f;
    calculer(f, distance);
    // One Ok answers the single question shown before printing.
    f.dialogues.reponses = {Reponse::Ok};
    if (parLeMenu)
        f.action(u"actionImprimer"_s)->trigger();
    else
        f.cliquer(u"boutonImprimer"_s);

    QCOMPARE(f.dialogues.boites.size(), 1);
    // The question names one page or two, depending on how many pages the data row expects.
    const QString question = lignesParPage.size() == 1 ? u"Impression de la Page 1/1."_s : u"Impression des Pages 1/2 et 2/2."_s;
    QVERIFY(f.dialogues.boites.first().texte.startsWith(question));
    // QChar(13) is a carriage return that separates the printer line from the port line; both
    // values come from the printer double.
    QVERIFY(f.dialogues.boites.first().texte.endsWith(u"Imprimante par défaut: Imprimante de test"_s + QChar(13)
                                                      + u"Port: file:///dev/null"_s));

    // One job per page, each carrying its own rows of the grid as the window shows them.
    const QList<QStringList> docs = documents(f);
    QCOMPARE(docs.size(), lignesParPage.size());
    const GrilleResultats *g = f.grille();
    // Counts grid rows across pages from row 1, row 0 being the header. Page 2 starts where page 1
    // stopped, so for 800 m page 1 holds rows 1-60 and page 2 holds rows 61-64.
    int rangee = 1;
    for (int page = 0; page < docs.size(); ++page) {
        const QStringList &t = docs[page];
        const QString numero = u"Page %1 sur %2"_s.arg(page + 1).arg(docs.size());
        // The page number may sit inside a longer text, so each string is searched rather than
        // matched whole.
        QVERIFY2(std::any_of(t.cbegin(), t.cend(), [&](const QString &s) { return s.contains(numero); }), qPrintable(numero));
        QVERIFY(t.contains(distance + u" m - Bassin de 25 m - "_s + f.controle<QLabel>(u"longueurs"_s)->text()));
        QVERIFY(t.contains(u"Nager à 95 % :  "_s + f.tempsCible()));
        // Each page repeats the header cell of column 3.
        QVERIFY(t.contains(g->texte(0, 3)));
        for (int i = 0; i < lignesParPage[page]; ++i, ++rangee) {
            // Columns 0 to 4 of each row must all appear on the page that carries the row.
            for (int c = 0; c <= 4; ++c)
                QVERIFY2(t.contains(g->texte(rangee, c)), qPrintable(u"row %1, column %2"_s.arg(rangee).arg(c)));
        }
        QVERIFY(t.contains(f.controle<QLabel>(u"avertissement"_s)->text()));
    }
    // Every filled row was printed once across the pages, with none left out.
    QCOMPARE(rangee - 1, f.rangeesRemplies());
    QVERIFY(f.controle(u"boutonImprimer"_s)->isEnabled());
}

void TestImpression::rangeeMasqueeImprimee()
{
    FenetreTest f;
    // The box is ticked before calculating, so row 1 is hidden from the start.
    f.controle<QCheckBox>(u"masquer12m5"_s)->click();
    calculer(f, u"100"_s);
    QVERIFY(!f.grille()->rangeeVisible(1));
    f.dialogues.reponses = {Reponse::Ok};
    f.cliquer(u"boutonImprimer"_s);

    const QList<QStringList> docs = documents(f);
    QCOMPARE(docs.size(), 1);
    // The hidden row still prints: its cell (1, 2) and the text "12.5" are on the page.
    QVERIFY(docs.first().contains(f.grille()->texte(1, 2)));
    QVERIFY(docs.first().contains(u"12.5"_s));
}

void TestImpression::pendantLImpression()
{
    FenetreTest f;
    calculer(f, u"100"_s);
    bool boutonInactif = false;
    bool menuInactif = false;
    // Called while a box is up. The size guard limits it to the first box, the print question. It
    // records whether both print controls were disabled, then triggers the other commands, which
    // must all do nothing.
    f.dialogues.pendantAffichage = [&](const Boite &) {
        if (f.dialogues.boites.size() != 1)
            return;
        boutonInactif = !f.controle(u"boutonImprimer"_s)->isEnabled();
        menuInactif = !f.action(u"actionImprimer"_s)->isEnabled();
        // What the user might choose while the question is up: all held back.
        f.action(u"actionContact"_s)->trigger();
        f.action(u"actionSiteWeb"_s)->trigger();
        // Triggering print again here must not start a second print: the box count stays at 1 and
        // one job is sent.
        f.action(u"actionImprimer"_s)->trigger();
        f.action(u"actionEnregistrerPdf"_s)->trigger();
        f.action(u"actionExporterTableau"_s)->trigger();
        f.action(u"actionFeuillesGroupe"_s)->trigger();
    };
    f.dialogues.reponses = {Reponse::Ok};
    f.cliquer(u"boutonImprimer"_s);

    QVERIFY(boutonInactif);
    QVERIFY(menuInactif);
    QCOMPARE(f.dialogues.boites.size(), 1);
    // None of the triggered commands reached the mail, URL or file-chooser doubles.
    QVERIFY(f.courrier.proposes.isEmpty());
    QVERIFY(f.ouvreur.adresses.isEmpty());
    QVERIFY(f.choixFichier.proposes.isEmpty());
    QVERIFY(f.choixFichier.proposesTableau.isEmpty());
    QVERIFY(f.choixFichier.dossiersGroupe.isEmpty());
    QCOMPARE(documents(f).size(), 1);
    QVERIFY(f.controle(u"boutonImprimer"_s)->isEnabled());
    QVERIFY(f.action(u"actionEnregistrerPdf"_s)->isEnabled());
    QVERIFY(f.action(u"actionExporterTableau"_s)->isEnabled());

    // Once the print is over, they work again.
    f.dialogues.pendantAffichage = {};
    f.action(u"actionSiteWeb"_s)->trigger();
    QCOMPARE(f.ouvreur.adresses.size(), 1);
}

void TestImpression::annuler()
{
    FenetreTest f;
    calculer(f, u"800"_s);
    // Annuler on the question: no job is sent and the button comes back enabled.
    f.dialogues.reponses = {Reponse::Annuler};
    f.cliquer(u"boutonImprimer"_s);
    QCOMPARE(f.dialogues.boites.size(), 1);
    QVERIFY(documents(f).isEmpty());
    QVERIFY(f.controle(u"boutonImprimer"_s)->isEnabled());
}

void TestImpression::messageCache()
{
    // 800 m in 0:49:21.20 at 143 %, with no calculation: the hidden message, then nothing
    // to print.
    FenetreTest f;
    f.choisirTemps(u"800"_s, u"00"_s, u"49"_s, u"21"_s, u"20"_s, u"143"_s);
    f.cliquer(u"boutonImprimer"_s);
    // The first box comes from the entry itself; the second is the no-data box, since no grid was
    // calculated.
    QCOMPARE(f.dialogues.boites.size(), 2);
    QCOMPARE(f.dialogues.boites[0].titre, u"LANEPACEv1 - Copyright"_s);
    QVERIFY(f.dialogues.boites[0].texte.startsWith(u"Bravo, vous avez trouvé le message caché:"_s));
    QCOMPARE(f.dialogues.boites[1].texte, u"Il n'y a aucunes données à imprimer !"_s);
}

void TestImpression::sansImprimante()
{
    FenetreTest f;
    calculer(f, u"800"_s);
    // A queue the service cannot name.
    const FileImpression sansNom{};
    // The printer double now lists only the unnamed queue, which makes the command offer a PDF
    // file instead.
    f.imprimantes.liste = ListeFiles{true, {sansNom}, sansNom};
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // The file-chooser double returns this path, so the report lands in a directory removed when
    // dossier goes out of scope.
    f.choixFichier.reponse = dossier.filePath(u"rapport.pdf"_s);
    f.dialogues.reponses = {Reponse::Ok};
    f.cliquer(u"boutonImprimer"_s);

    // One box mentions PDF, and the second ends with the path of the saved file.
    QCOMPARE(f.dialogues.boites.size(), 2);
    QCOMPARE(f.dialogues.boites.first().titre, u"LANEPACEv1 - Impression"_s);
    QVERIFY(f.dialogues.boites.first().texte.contains(u"PDF"_s));
    QVERIFY(f.dialogues.boites[1].texte.endsWith(f.choixFichier.reponse));
    QCOMPARE(f.choixFichier.proposes.size(), 1);
    // The suggested file name carries the distance and the 95 % used by calculer.
    QVERIFY(f.choixFichier.proposes.first().endsWith(u"/LANEPACEv1 - 800 m à 95 %.pdf"_s));

    // Both pages in the one file, page 2 with rows 61 to 64.
    const QStringList pages = pagesPdf(f.choixFichier.reponse);
    QCOMPARE(pages.size(), 2);
    // resserre is applied to both sides so they are compared in the same form. Row 64 is on page 2
    // and not on page 1.
    QVERIFY(resserre(pages[1]).contains(resserre(f.grille()->texte(64, 2))));
    QVERIFY(!resserre(pages[0]).contains(u"800 "_s + resserre(f.grille()->texte(64, 2))));
    QVERIFY(f.controle(u"boutonImprimer"_s)->isEnabled());
}

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
