#include "avertissement.h"
#include "bandes_rapport.h"
#include "dialogues_script.h"
#include "garde_erreur.h"
#include "page_pdf.h"
#include "pdf_rapport.h"
#include "rapport_test.h"

#include <QBuffer>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

// The page as it comes out, read back from the PDF it is drawn into: its boxes, its
// columns, its texts with their place, face and colour, its picture, and which rows of the
// sheet it carries.
class TestRapport : public QObject
{
    Q_OBJECT

private:
    void page_data();
    // The page of the current row of page_data(), drawn once and read back.
    const PagePdf &pageDuJeu();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void regles_data();
    void regles();
    void cadres_data();
    void cadres();
    void textes_data();
    void textes();
    void sansChevauchement_data();
    void sansChevauchement();
    void rangees_data();
    void rangees();
    void entete();
    void dateEnFrancais_data();
    void dateEnFrancais();
    void nageurDansLeBandeau_data();
    void nageurDansLeBandeau();
    void resume();
    void tetes();
    void deuxPages();
    void logoSurBlanc();
    void demandeHorsGrille_data();
    void demandeHorsGrille();

private:
    QTemporaryDir m_dossier;
    QHash<QString, PagePdf> m_pages;
};

using namespace bandes_rapport;

namespace {

const QColor noir(0, 0, 0);
const QColor gris(128, 128, 128);
const QColor bleu(0, 0, 255);
const QColor vert(0, 192, 0);
const QColor rouge(255, 0, 0);
const QColor marine(0, 0, 128);

// When the pages are said to be printed.
QDateTime moment()
{
    return QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9));
}

QString avertissement()
{
    return QString::fromUtf8(avertissementResultats);
}

// The PDF object each picture placed on a page is, as pdfimages lists them.
QStringList objetsImages(const QString &chemin)
{
    static const QRegularExpression objet(
        QStringLiteral("\\n\\s+\\d+\\s+\\d+\\s+image\\s+\\d+\\s+\\d+\\s+rgb\\s+\\d+\\s+\\d+\\s+image\\s+\\w+\\s+(\\d+)"));
    QStringList objets;
    for (const auto &m : objet.globalMatch(QString::fromUtf8(page_pdf::sortieDe(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chemin}))))
        objets << m.captured(1);
    return objets;
}

#define VERIFIER_TEXTE(page, chaine, X, Y, couleurAttendue, grasAttendu, italiqueAttendu)                                  \
    do {                                                                                                               \
        const TextePdf *t_ = textePdf(page, chaine);                                                                    \
        QVERIFY2(t_, qPrintable(QStringLiteral("texte absent : ") + (chaine)));                                        \
        QVERIFY2(pres(t_->x, X), qPrintable(QString::number(t_->x, 'f', 4)));                                           \
        QVERIFY2(pres(t_->y, Y), qPrintable(QString::number(t_->y, 'f', 4)));                                           \
        QCOMPARE(t_->couleur, couleurAttendue);                                                                         \
        QCOMPARE(t_->gras, grasAttendu);                                                                                \
        QCOMPARE(t_->italique, italiqueAttendu);                                                                        \
        QCOMPARE(t_->taille, 8.0);                                                                                      \
    } while (false)

} // namespace

void TestRapport::initTestCase()
{
    // The texts are drawn in the face the printed page gets.
    substituerPoliceRapport();
    // The header's date and time follow the user's settings; French ones for this test.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QVERIFY(m_dossier.isValid());
    for (const char *outil : {"pdftotext", "pdftohtml", "pdftocairo", "pdfimages"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(outil)).isEmpty(), outil);
}

void TestRapport::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestRapport::page_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("decalage");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("basTableau");
    QTest::addColumn<double>("hautAvertissement");
    QTest::addColumn<double>("basAvertissement");

    QTest::newRow("12.5 m: one row, 1 sur 1") << "12.50" << 0 << 1 << 1 << 1 << 2.89 << 3.04 << 3.44;
    QTest::newRow("750 m: 60 rows, 1 sur 1") << "750" << 0 << 60 << 1 << 1 << 26.49 << 26.64 << 27.04;
    QTest::newRow("762.5 m: rows 1-60, 1 sur 2") << "762.50" << 0 << 60 << 1 << 2 << 26.49 << 26.64 << 27.04;
    QTest::newRow("762.5 m: row 61 alone, 2 sur 2") << "762.50" << 60 << 1 << 2 << 2 << 2.89 << 3.04 << 3.44;
    QTest::newRow("1500 m: rows 1-60, 1 sur 2") << "1500" << 0 << 60 << 1 << 2 << 26.49 << 26.64 << 27.04;
    QTest::newRow("1500 m: rows 61-120, 2 sur 2") << "1500" << 60 << 60 << 2 << 2 << 26.49 << 26.64 << 27.04;
    QTest::newRow("no rows: warning under the double rule") << "100" << 0 << 0 << 1 << 1 << 2.49 << 2.64 << 3.04;
}

const PagePdf &TestRapport::pageDuJeu()
{
    const QString nom = QString::fromLatin1(QTest::currentDataTag());
    if (!m_pages.contains(nom)) {
        QFETCH(QString, distance);
        QFETCH(int, decalage);
        QFETCH(int, lignes);
        QFETCH(int, numero);
        QFETCH(int, total);
        const QString chemin = m_dossier.filePath(QStringLiteral("page%1.pdf").arg(m_pages.size()));
        m_pages.insert(nom, dessiner(chemin, feuilleTest(distance, 0, 30, 0, 0, 90), {decalage, lignes, numero, total, moment(), {}}));
    }
    return m_pages[nom];
}

void TestRapport::regles_data()
{
    page_data();
}

void TestRapport::regles()
{
    const PagePdf &page = pageDuJeu();
    QVERIFY(!page.regles.isEmpty());

    // Rules: black, every horizontal one across the page, and no vertical one left hanging:
    // it starts and ends on a horizontal rule.
    for (const ReglePdf &l : page.regles) {
        QCOMPARE(l.couleur, noir);
        if (l.horizontale()) {
            QVERIFY(pres(std::min(l.x1, l.x2), gauchePage) && pres(std::max(l.x1, l.x2), droitePage));
            continue;
        }
        for (const double y : {l.y1, l.y2})
            QVERIFY2(std::any_of(page.regles.cbegin(), page.regles.cend(), [y](const ReglePdf &h) { return h.horizontale() && pres(h.y1, y); }),
                     qPrintable(QStringLiteral("règle verticale à x %1 jusqu'à y %2").arg(l.x1).arg(y)));
    }
}

void TestRapport::cadres_data()
{
    page_data();
}

void TestRapport::cadres()
{
    QFETCH(int, lignes);
    QFETCH(double, basTableau);
    QFETCH(double, hautAvertissement);
    QFETCH(double, basAvertissement);
    const PagePdf &page = pageDuJeu();

    // Five closed boxes, apart, top to bottom: header, summary, heads, table, warning (with
    // no row, the table is only its top rule).
    const QList<Rect> b = boitesAvecTableau(page);
    QCOMPARE(b.size(), 5);
    for (qsizetype k = 1; k < b.size(); ++k)
        QVERIFY(b[k].haut > b[k - 1].bas);
    QVERIFY(pres(b[0].haut, 0.3) && pres(b[0].bas, 1.1));
    QVERIFY(pres(b[1].haut, 1.4) && pres(b[1].bas, 1.85));
    QVERIFY(pres(b[2].haut, 2.0) && pres(b[2].bas, 2.45));
    // The table hangs 0.04 cm under the heads: a double rule; 0.4 cm a row, then the warning.
    QVERIFY(pres(b[3].haut - b[2].bas, 0.04));
    QVERIFY2(pres(b[3].bas, basTableau), qPrintable(QString::number(b[3].bas)));
    QVERIFY(pres(b[4].haut, hautAvertissement) && pres(b[4].bas, basAvertissement));

    // The header has no rule inside but the logo's; the summary's middle rule sets the race
    // and the time on its left, the target on its right.
    QCOMPARE(colonnes(page, b[0]), (QList<double>{gauchePage, droitePage}));
    const QList<double> resume = colonnes(page, b[1]);
    QCOMPARE(resume.size(), 3);
    QVERIFY(pres(resume[1], 9.5));
    // Six columns between seven rules, which run unbroken from the heads to the last row.
    QCOMPARE(colonnes(page, b[2]).size(), 7);
    if (lignes > 0)
        QCOMPARE(colonnes(page, b[3]), colonnes(page, b[2]));
}

void TestRapport::textes_data()
{
    page_data();
}

void TestRapport::textes()
{
    QFETCH(int, lignes);
    QFETCH(int, numero);
    QFETCH(int, total);
    const PagePdf &page = pageDuJeu();
    const QList<Rect> b = boitesAvecTableau(page);
    QCOMPARE(b.size(), 5);

    // Each text in its box, nothing outside them.
    QCOMPARE(textesDans(page, b[0]).size(), 2);   // web address, date and page
    QCOMPARE(textesDans(page, b[1]).size(), 3);   // race, time, target time
    QCOMPARE(textesDans(page, b[2]).size(), 6);
    QCOMPARE(textesDans(page, b[3]).size(), 5 * lignes);
    QCOMPARE(textesDans(page, b[4]).size(), 1);
    QCOMPARE(textesDans(page, b[4]).constFirst().texte, avertissement());
    QCOMPARE(page.textes.size(), 2 + 3 + 6 + 5 * lignes + 1);

    // Each head over its column, left to right.
    QList<TextePdf> tetes = textesDans(page, b[2]);
    std::sort(tetes.begin(), tetes.end(), [](const TextePdf &a, const TextePdf &c) { return a.x < c.x; });
    for (qsizetype k = 0; k < tetes.size(); ++k)
        QCOMPARE(colonneDe(page, tetes[k]), k);

    VERIFIER_TEXTE(page, QStringLiteral("13/12/2026 14:05   -  Page %1 sur %2").arg(numero).arg(total), 15.0, 0.6, noir, false, false);
    VERIFIER_TEXTE(page, avertissement(), 1.2, 2.69 + 0.4 * lignes, marine, false, false);
}

void TestRapport::sansChevauchement_data()
{
    page_data();
}

void TestRapport::sansChevauchement()
{
    // No text across a rule, the logo or another text.
    const PagePdf &page = pageDuJeu();
    QCOMPARE(page.images.size(), 1);
    // At the summary's fixed places a long race text runs into the time ("762.50 m -
    // Bassin de 25 m - 30 Longueur(s)" ends 0.07 cm past the start of "Temps:"), as
    // it did in Arial: those two keep their places.
    const QStringList chevauches = chevauchements(page, boites(page).value(1));
    QVERIFY2(chevauches.isEmpty(), qPrintable(chevauches.join(u'\n')));
}

void TestRapport::rangees_data()
{
    page_data();
}

void TestRapport::rangees()
{
    QFETCH(QString, distance);
    QFETCH(int, decalage);
    QFETCH(int, lignes);
    const PagePdf &page = pageDuJeu();
    const QList<Rect> b = boitesAvecTableau(page);
    QCOMPARE(b.size(), 5);
    const Rect &tableau = b[3];
    const FeuilleCourse feuille = feuilleTest(distance, 0, 30, 0, 0, 90);

    // The page's rows: the sheet's rows p+1 to p+n, top to bottom, one line of 0.4 cm each
    // between its rules, black and regular, each cell in its column.
    const QList<double> sous = reglesHorizontales(page, tableau);   // the top rule, then one under each row
    QCOMPARE(sous.size(), lignes + 1);
    const QList<TextePdf> cellules = parLigne(textesDans(page, tableau));
    QCOMPARE(cellules.size(), 5 * lignes);
    for (int i = 1; i <= lignes; ++i) {
        QVERIFY(pres(sous[i] - sous[i - 1], 0.4));
        const RangeeFeuille &rangee = feuille.lignes.at(decalage + i - 1);
        for (std::size_t c = 0; c < rangee.size(); ++c) {
            const TextePdf &t = cellules[5 * (i - 1) + qsizetype(c)];
            QCOMPARE(t.texte, rangee[c]);
            QCOMPARE(colonneDe(page, t), qsizetype(c));
            // Each column's cells start at one place: the column reads as one.
            QVERIFY(pres(t.x, cellules[qsizetype(c)].x));
            QVERIFY(t.y > sous[i - 1] && t.bas < sous[i]);
            QCOMPARE(t.couleur, noir);
            QVERIFY(!t.gras && !t.italique);
        }
    }
    if (lignes > 0) {
        QCOMPARE(cellules.first().texte, texteDistanceRangee(decalage + 1, QLocale()));
        // The first row's distance where a reader looks for it.
        QVERIFY(pres(cellules.first().x, 0.6) && pres(cellules.first().y, 2.54));
    }
}

void TestRapport::entete()
{
    const PagePdf page = dessiner(m_dossier.filePath(QStringLiteral("entete.pdf")), feuilleTest(QStringLiteral("100"), 0, 1, 5, 0, 90),
                                  {0, 8, 1, 1, moment(), {}});
    // The logo in the band's corner, its bottom on the band's bottom rule.
    QCOMPARE(page.images.size(), 1);
    const ImagePlacee &logo = page.images.first();
    QCOMPARE(logo.pixels, QSize(161, 53));
    QVERIFY(pres(logo.x, 0.1) && pres(logo.y, 0.3) && pres(logo.largeur, 2.4) && pres(logo.hauteur, 0.8));
    const Rect bandeau = boites(page).value(0);
    QVERIFY(bandeau.contient(place(logo)));
    QVERIFY(pres(logo.x, bandeau.gauche) && pres(logo.y + logo.hauteur, bandeau.bas));

    VERIFIER_TEXTE(page, QStringLiteral("https://www.lanepacev1.fr"), 9.0, 0.6, gris, true, true);
    VERIFIER_TEXTE(page, QStringLiteral("13/12/2026 14:05   -  Page 1 sur 1"), 15.0, 0.6, noir, false, false);
}

void TestRapport::dateEnFrancais_data()
{
    QTest::addColumn<QLocale>("bureau");
    QTest::addColumn<QString>("date");
    const QString enFrance = QStringLiteral("13/12/2026 14:05");
    QTest::newRow("French formats") << QLocale(QLocale::French, QLocale::France) << enFrance;
    // The C locale's own words are English ("13 Dec 2026"): a French page does not take them.
    QTest::newRow("the C locale") << QLocale::c() << enFrance;
    QTest::newRow("American formats") << QLocale(QLocale::English, QLocale::UnitedStates) << enFrance;
    QTest::newRow("German formats") << QLocale(QLocale::German, QLocale::Germany) << enFrance;
    // French of another country keeps its own way of writing it.
    const QLocale quebec(QLocale::French, QLocale::Canada);
    QTest::newRow("Canadian French formats") << quebec
                                             << quebec.toString(moment().date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                                    + quebec.toString(moment().time(), QLocale::ShortFormat);
}

// A French page is dated in French, whatever regional formats the desktop has.
void TestRapport::dateEnFrancais()
{
    QFETCH(QLocale, bureau);
    QFETCH(QString, date);
    QLocale::setDefault(bureau);
    const auto retour = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); });
    const PagePdf page = dessiner(m_dossier.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf")),
                                  feuilleTest(QStringLiteral("100"), 0, 1, 5, 0, 90), {0, 8, 1, 1, moment(), {}});
    const QString enTete = date + QStringLiteral("   -  Page 1 sur 1");
    QVERIFY2(textePdf(page, enTete), qPrintable(enTete));
}

void TestRapport::nageurDansLeBandeau_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("montre");

    QTest::newRow("a short name, whole") << QStringLiteral("Léa Martin") << QStringLiteral("Léa Martin");
    QTest::newRow("control characters as blanks") << QStringLiteral("Léa\tMartin\u200B") << QStringLiteral("Léa Martin");
    QTest::newRow("a long name, cut") << QStringLiteral("Marie-Charlotte de La Tour d'Auvergne-Lauraguais Saint-Exupéry")
                                      << QString();
}

void TestRapport::nageurDansLeBandeau()
{
    QFETCH(QString, nom);
    QFETCH(QString, montre);
    const PagePdf page = dessiner(m_dossier.filePath(QStringLiteral("nageur.pdf")), feuilleTest(QStringLiteral("100"), 0, 1, 5, 0, 90),
                                  {0, 8, 1, 1, moment(), nom});
    const auto premier = std::find_if(page.textes.cbegin(), page.textes.cend(), [](const TextePdf &t) { return pres(t.x, 2.8); });
    QVERIFY(premier != page.textes.cend());
    QCOMPARE(premier->couleur, noir);
    QVERIFY(premier->gras && !premier->italique);
    QVERIFY(pres(premier->y, 0.6));
    // Between the logo and the address, whatever its length.
    QVERIFY2(premier->droite < 9.0, qPrintable(QString::number(premier->droite)));
    if (montre.isEmpty()) {
        QVERIFY2(premier->texte.endsWith(QChar(0x2026)), qPrintable(premier->texte));
        QVERIFY(nom.startsWith(premier->texte.chopped(1)));
    } else {
        QCOMPARE(premier->texte, montre);
    }
}

void TestRapport::resume()
{
    // The summary tells the sheet's inputs, labels and target as the window shows them.
    FeuilleCourse feuille = feuilleTest(QStringLiteral("800"), 0, 30, 0, 0, 90);
    feuille.listes = listesCourse(QStringLiteral("400"), 50, QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                  QStringLiteral("04"), QStringLiteral("143"));
    feuille.bassin = QStringLiteral("Bassin de 50");
    feuille.longueurs = QStringLiteral("8 Longueur(s)");
    feuille.tempsCible = QStringLiteral("00 : 05 ' : 06 '' : 07");

    const PagePdf page = dessiner(m_dossier.filePath(QStringLiteral("resume.pdf")), feuille, {0, 60, 1, 2, moment(), {}});
    VERIFIER_TEXTE(page, QStringLiteral("400 m - Bassin de 50 m - 8 Longueur(s)"), 0.2, 1.45, bleu, true, false);
    VERIFIER_TEXTE(page, QStringLiteral("Temps:  01 : 02 ' : 03 '' : 04"), 5.9, 1.45, vert, true, false);
    VERIFIER_TEXTE(page, QStringLiteral("Nager à 143 % :  00 : 05 ' : 06 '' : 07"), 11.0, 1.45, rouge, true, false);
}

void TestRapport::tetes()
{
    const FeuilleCourse feuille = feuilleTest(QStringLiteral("200"), 0, 2, 30, 0, 90);
    const PagePdf page = dessiner(m_dossier.filePath(QStringLiteral("tetes.pdf")), feuille, {0, 16, 1, 1, moment(), {}});

    // The grid's own heads, but for the distance column's and the notes column, each a little
    // in from its column's left rule.
    const QStringList attendues{QStringLiteral("m\\Tps."), QStringLiteral("Ecart théorique à 100%"),
                                QStringLiteral("Tps de pass. théor. à 100%"), QStringLiteral("Ecart théorique à 90%"),
                                QStringLiteral("Tps de pass. théor. à 90%"), QStringLiteral("Observations:")};
    const QList<QColor> couleurs{marine, vert, vert, rouge, rouge, noir};
    const QList<double> regles = colonnes(page, boites(page).value(2));
    QCOMPARE(regles.size(), 7);
    for (qsizetype c = 0; c < attendues.size(); ++c) {
        const TextePdf *t = textePdf(page, attendues[c]);
        QVERIFY2(t, qPrintable(attendues[c]));
        QCOMPARE(colonneDe(page, *t), c);
        QVERIFY2(t->x - regles[c] > 0.1 && t->x - regles[c] < 0.5, qPrintable(attendues[c]));
        QVERIFY(pres(t->y, 2.05));
        QCOMPARE(t->couleur, couleurs[c]);
        QVERIFY(t->gras && !t->italique);
    }
    QVERIFY(!textePdf(page, feuille.entetes[0]));
}

void TestRapport::deuxPages()
{
    // The whole 1500 m report in one PDF: two A4 pages in portrait, each a complete report
    // with its own rows, every text in Liberation Sans at 8 points, the web address its only
    // italic text.
    const FeuilleCourse feuille = feuilleTest(QStringLiteral("1500"), 0, 20, 0, 0, 90);
    const QString chemin = m_dossier.filePath(QStringLiteral("1500.pdf"));
    {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        PdfRapport pdf(fichier);
        pdf.ajouterRapport(feuille, logoTest());
        QVERIFY(pdf.terminer().ok());
    }
    const QString info = QString::fromUtf8(page_pdf::sortieDe(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                                          QStringLiteral("-l"), QStringLiteral("2"), chemin}));
    QCOMPARE(info.count(QStringLiteral("size:  595 x 842 pts (A4)")), 2);
    QVERIFY(info.contains(QStringLiteral("Creator:         LANEPACEv1")));
    const QString polices = QString::fromUtf8(page_pdf::sortieDe(QStringLiteral("pdffonts"), {chemin}));
    QCOMPARE(polices.count(QStringLiteral("LiberationSans")), 3);

    const QList<PagePdf> pages = lirePdf(chemin);
    QCOMPARE(pages.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const PagePdf &page = pages[k];
        QVERIFY(std::all_of(page.textes.cbegin(), page.textes.cend(), [](const TextePdf &t) { return t.taille == 8; }));
        QCOMPARE(std::count_if(page.textes.cbegin(), page.textes.cend(), [](const TextePdf &t) { return t.italique; }), 1);
        QVERIFY(std::any_of(page.textes.cbegin(), page.textes.cend(),
                            [&](const TextePdf &t) { return t.texte.endsWith(QStringLiteral("Page %1 sur 2").arg(k + 1)); }));
        QCOMPARE(page.textes.size(), 2 + 3 + 6 + 5 * 60 + 1);
        QVERIFY(textePdf(page, feuille.lignes.at(60 * k)[2]));
        QVERIFY(textePdf(page, feuille.lignes.at(60 * k + 59)[2]));
        QVERIFY(!textePdf(page, feuille.lignes.at(60 * (1 - k))[0]));
        QCOMPARE(textePdf(page, avertissement())->couleur, marine);
        QVERIFY(!textePdf(page, avertissement())->gras);
    }
}

void TestRapport::logoSurBlanc()
{
    // A picture with transparent corners and a half-transparent layer, as the logo has: the
    // PDF holds it laid on the page's white, pixel for pixel and lossless, once for both
    // pages, and nothing transparent that would make a PostScript queue paint the page as
    // one picture.
    const QImage logo = logoTest();
    const QString chemin = m_dossier.filePath(QStringLiteral("logo.pdf"));
    {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        PdfRapport pdf(fichier);
        pdf.ajouterRapport(feuilleTest(QStringLiteral("800"), 0, 10, 0, 0, 90), logo);
        QVERIFY(pdf.terminer().ok());
    }
    QCOMPARE(transparences(chemin), QStringList{});
    const QList<ImagePdf> images = imagesPdf(chemin);
    QCOMPARE(images.size(), 2);
    for (const ImagePdf &image : images) {
        QCOMPARE(image.genre, QStringLiteral("image"));
        QCOMPARE(image.codage, QStringLiteral("image"));   // Flate, not JPEG
    }
    const QStringList objets = objetsImages(chemin);
    QCOMPARE(objets.size(), 2);
    QCOMPARE(objets[0], objets[1]);

    QProcess extraction;
    extraction.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                                   QStringLiteral("-l"), QStringLiteral("1"), chemin,
                                                   m_dossier.filePath(QStringLiteral("logo"))});
    QVERIFY(extraction.waitForFinished(30000) && extraction.exitCode() == 0);
    const QImage extraite(m_dossier.filePath(QStringLiteral("logo-000.png")));
    QImage attendue(logo.size(), QImage::Format_RGB32);
    attendue.fill(Qt::white);
    QPainter(&attendue).drawImage(QPoint(0, 0), logo);
    QCOMPARE(extraite.convertToFormat(QImage::Format_RGB32), attendue);
    QCOMPARE(extraite.pixelColor(0, 0), QColor(Qt::white));
}

void TestRapport::demandeHorsGrille_data()
{
    QTest::addColumn<int>("decalage");
    QTest::addColumn<int>("lignes");

    QTest::newRow("rows 61 to 121") << 60 << 61;
    QTest::newRow("negative offset") << -1 << 5;
    QTest::newRow("negative row count") << 0 << -1;
}

void TestRapport::demandeHorsGrille()
{
    QFETCH(int, decalage);
    QFETCH(int, lignes);

    // Refused before anything is drawn, with the printer's error box.
    QBuffer memoire;
    memoire.open(QIODevice::WriteOnly);
    DialoguesScript dialogues;
    const bool dessinee = garder(dialogues, QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"), [&] {
        PdfRapport pdf(memoire);
        pdf.ajouterPage(feuilleTest(QStringLiteral("1500"), 0, 20, 0, 0, 90), {decalage, lignes, 2, 2, moment(), {}}, logoTest());
    });

    QVERIFY(!dessinee);
    QVERIFY(memoire.data().isEmpty());
    QCOMPARE(dialogues.boites.size(), 1);
    QCOMPARE(dialogues.boites.first(), (Boite{QStringLiteral("Erreur N° 30009\nValeur de Row incorrecte"),
                                              QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"), Icone::Critique, Boutons::Ok,
                                              Reponse::Ok}));
}

QTEST_MAIN(TestRapport)
#include "tst_rapport.moc"
