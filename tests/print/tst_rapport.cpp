#include "contenu_rapport_test.h"
#include "doubles_impression.h"
#include "rapport.h"

#include <QFontMetricsF>
#include <QTest>

#include <limits>
#include <set>

using Genre = ImprimanteEnregistreuse::Genre;
using Etat = ImprimanteEnregistreuse::Etat;
using Document = ImprimanteEnregistreuse::Document;
using Texte = ImprimanteEnregistreuse::Texte;
using Ligne = ImprimanteEnregistreuse::Ligne;

// The page as it comes out, read from what was drawn on a recording surface: its boxes,
// its columns, its texts with their place, style and colour, and which grid rows it
// carries. The order of the drawing calls is left free.
class TestRapport : public QObject
{
    Q_OBJECT

private:
    void page_data();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cadres_data();
    void cadres();
    void textes_data();
    void textes();
    void rangees_data();
    void rangees();
    void entete();
    void resume();
    void tetes();
    void reglagesDeLaPage();
    void cessions();
    void panne_data();
    void panne();
    void demandeHorsGrille_data();
    void demandeHorsGrille();
};

namespace {

const QColor noir(0, 0, 0);
const QColor gris(128, 128, 128);
const QColor bleu(0, 0, 255);
const QColor vert(0, 192, 0);
const QColor rouge(255, 0, 0);
const QColor marine(0, 0, 128);

constexpr float gauchePage = 0.1f;   // every horizontal rule spans the page's width
constexpr float droitePage = 20.1f;
constexpr double egal = 1e-5;        // places are floats worked out from centimetres

// The table's columns as the page shows them: the rule on their left (the page's edge
// closes the last one), their head's place and colour, their cells' indent.
struct Colonne
{
    float regle;
    float xTete;
    QColor couleur;
    float xCellules;
};
const std::array<Colonne, 6> colonnesPage{{
    {0.1f, 0.3f, marine, 0.6f},
    {1.5f, 1.8f, vert, 2.2f},
    {5.2f, 5.5f, vert, 5.9f},
    {9.5f, 9.8f, rouge, 10.2f},
    {13.2f, 13.5f, rouge, 13.9f},
    {17.4f, 17.7f, noir, std::numeric_limits<float>::quiet_NaN()},   // notes written by hand
}};

struct Dessin
{
    ImprimanteEnregistreuse imprimante;
    DialoguesScript dialogues;
    QList<ImprimanteEnregistreuse> cessions;   // the surface as it stood at each yield
    ContenuRapport contenu;
    int lignes = 0;
    bool resultat = false;

    void dessiner(const ContenuRapport &page)
    {
        contenu = page;
        lignes = page.lignesPage;
        resultat = imprimer(page, logoTest(), imprimante, dialogues, [this] { cessions.append(imprimante); });
    }
};

ContenuRapport contenuPage(const QString &distance, int decalage, int lignes, int numero, int total)
{
    ContenuRapport c = contenuCalcule(distance, 0, 30, 0, 0, 90);
    c.decalagePage = std::int16_t(decalage);
    c.lignesPage = std::int16_t(lignes);
    c.numeroPage = std::int16_t(numero);
    c.nombrePages = std::int16_t(total);
    c.dateHeure = QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9));
    return c;
}

// A rectangle on the page in centimetres.
struct Rect
{
    double gauche, haut, droite, bas;

    bool contient(const Rect &r) const
    {
        return r.gauche >= gauche - egal && r.droite <= droite + egal && r.haut >= haut - egal && r.bas <= bas + egal;
    }
    bool disjoint(const Rect &r) const
    {
        return r.droite <= gauche + egal || droite <= r.gauche + egal || r.bas <= haut + egal || bas <= r.haut + egal;
    }
};

Rect place(const ImprimanteEnregistreuse::Image &i)
{
    return {i.x, i.y, i.x + i.largeur, i.y + i.hauteur};
}

// Where a text's glyphs lie: from its top-left corner, its advance wide and its ascent
// plus descent high, in the face the page asks for (Liberation Sans in its place).
Rect place(const Texte &t)
{
    static QImage resolution = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(1200 / 0.0254));
        image.setDotsPerMeterY(qRound(1200 / 0.0254));
        return image;
    }();
    QFont police(t.police);
    police.setPointSizeF(t.taille);
    police.setBold(t.gras);
    police.setItalic(t.italique);
    const QFontMetricsF mesures(police, &resolution);
    const double cm = 2.54 / resolution.logicalDpiX();
    return {t.x, t.y, t.x + mesures.horizontalAdvance(t.texte) * cm, t.y + (mesures.ascent() + mesures.descent()) * cm};
}

bool horizontale(const Ligne &l)
{
    return l.y1 == l.y2 && l.x1 != l.x2;
}

bool traverse(const Ligne &l, const Rect &r)
{
    if (horizontale(l))
        return l.y1 > r.haut + egal && l.y1 < r.bas - egal && std::min(l.x1, l.x2) < r.droite
               && std::max(l.x1, l.x2) > r.gauche;
    return l.x1 > r.gauche + egal && l.x1 < r.droite - egal && std::min(l.y1, l.y2) < r.bas
           && std::max(l.y1, l.y2) > r.haut;
}

// The boxes of the page, top to bottom: each closed by a horizontal rule above and below
// and a vertical rule at both edges of the page.
QList<Rect> boites(const Document &d)
{
    const auto regleA = [&](double y) {
        return std::any_of(d.lignes.cbegin(), d.lignes.cend(),
                           [y](const Ligne &l) { return horizontale(l) && std::abs(l.y1 - y) < egal; });
    };
    const auto verticale = [&](double x, double haut, double bas) {
        return std::any_of(d.lignes.cbegin(), d.lignes.cend(), [&](const Ligne &l) {
            return !horizontale(l) && std::abs(l.x1 - x) < egal && std::abs(std::min(l.y1, l.y2) - haut) < egal
                   && std::abs(std::max(l.y1, l.y2) - bas) < egal;
        });
    };
    QList<Rect> r;
    for (const Ligne &l : d.lignes) {
        const double haut = std::min(l.y1, l.y2);
        const double bas = std::max(l.y1, l.y2);
        if (horizontale(l) || std::abs(l.x1 - gauchePage) >= egal || !verticale(droitePage, haut, bas)
            || !regleA(haut) || !regleA(bas))
            continue;
        r.append({gauchePage, haut, droitePage, bas});
    }
    std::sort(r.begin(), r.end(), [](const Rect &a, const Rect &b) { return a.haut < b.haut; });
    return r;
}

// The x of the vertical rules that lie inside a box, left to right.
QList<float> colonnes(const Document &d, const Rect &boite)
{
    std::set<float> x;
    for (const Ligne &l : d.lignes)
        if (!horizontale(l) && boite.contient({l.x1, std::min(l.y1, l.y2), l.x1, std::max(l.y1, l.y2)}))
            x.insert(l.x1);
    return {x.begin(), x.end()};
}

QList<Texte> textesDans(const Document &d, const Rect &boite)
{
    QList<Texte> t;
    for (const Texte &texte : d.textes)
        if (boite.contient(place(texte)))
            t.append(texte);
    return t;
}

// The table column (from 0) whose rules a text lies between; -1 when it lies across one.
qsizetype colonneDe(const Document &d, const Texte &t)
{
    const QList<float> x = colonnes(d, boites(d).value(2));
    const Rect r = place(t);
    for (qsizetype k = 0; k + 1 < x.size(); ++k)
        if (r.gauche > x[k] && r.droite < x[k + 1])
            return k;
    return -1;
}

// The page of the current row of page_data().
Dessin pageDuJeu()
{
    QFETCH(QString, distance);
    QFETCH(int, decalage);
    QFETCH(int, lignes);
    QFETCH(int, numero);
    QFETCH(int, total);
    Dessin d;
    d.dessiner(contenuPage(distance, decalage, lignes, numero, total));
    if (d.resultat && (!d.dialogues.boites.isEmpty() || d.imprimante.documents.size() != 1
                       || d.imprimante.documents.first().etat != Etat::Fini))
        d.resultat = false;
    return d;
}

const Texte *texte(const Document &d, const QString &t)
{
    for (const auto &x : d.textes)
        if (x.texte == t)
            return &x;
    return nullptr;
}

#define VERIFIER_TEXTE(document, chaine, X, Y, couleurAttendue, grasAttendu, italiqueAttendu, finAttendue)           \
    do {                                                                                                           \
        const auto *t_ = texte(document, chaine);                                                                   \
        QVERIFY2(t_, qPrintable(QStringLiteral("texte absent : ") + (chaine)));                                    \
        QCOMPARE(t_->x, X);                                                                                         \
        QCOMPARE(t_->y, Y);                                                                                         \
        QCOMPARE(t_->couleur, couleurAttendue);                                                                     \
        QCOMPARE(t_->gras, grasAttendu);                                                                            \
        QCOMPARE(t_->italique, italiqueAttendu);                                                                    \
        QCOMPARE(t_->finDeLigne, finAttendue);                                                                      \
        QCOMPARE(t_->taille, 8.0f);                                                                                 \
        QCOMPARE(t_->police, QStringLiteral("ARIAL"));                                                              \
    } while (false)

} // namespace

void TestRapport::initTestCase()
{
    // The texts are measured in the face the printed page gets.
    substituerPoliceRapport();
    // The header's date and time follow the user's settings; French ones for this test.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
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
    QTest::addColumn<float>("basTableau");
    QTest::addColumn<float>("hautAvertissement");
    QTest::addColumn<float>("basAvertissement");

    QTest::newRow("12.5 m: one row, 1 sur 1") << "12.50" << 0 << 1 << 1 << 1 << 2.89f << 3.04f << 3.44f;
    QTest::newRow("750 m: 60 rows, 1 sur 1") << "750" << 0 << 60 << 1 << 1 << 26.49f << 26.64f << 27.04f;
    QTest::newRow("762.5 m: rows 1-60, 1 sur 2") << "762.50" << 0 << 60 << 1 << 2 << 26.49f << 26.64f << 27.04f;
    QTest::newRow("762.5 m: row 61 alone, 2 sur 2") << "762.50" << 60 << 1 << 2 << 2 << 2.89f << 3.04f << 3.44f;
    QTest::newRow("1500 m: rows 1-60, 1 sur 2") << "1500" << 0 << 60 << 1 << 2 << 26.49f << 26.64f << 27.04f;
    QTest::newRow("1500 m: rows 61-120, 2 sur 2") << "1500" << 60 << 60 << 2 << 2 << 26.49f << 26.64f << 27.04f;
    QTest::newRow("no rows: warning under the double rule") << "100" << 0 << 0 << 1 << 1 << 2.49f << 2.64f << 3.04f;
}

void TestRapport::cadres_data()
{
    page_data();
}

void TestRapport::cadres()
{
    QFETCH(float, basTableau);
    QFETCH(float, hautAvertissement);
    QFETCH(float, basAvertissement);
    const Dessin d = pageDuJeu();
    QVERIFY(d.resultat);
    const Document &doc = d.imprimante.documents.first();

    // Rules: black, every horizontal one across the page, and no vertical one left
    // hanging: it starts and ends on a horizontal rule.
    for (const Ligne &l : doc.lignes) {
        QCOMPARE(l.couleur, noir);
        if (horizontale(l)) {
            QCOMPARE(std::min(l.x1, l.x2), gauchePage);
            QCOMPARE(std::max(l.x1, l.x2), droitePage);
            continue;
        }
        for (const float y : {l.y1, l.y2})
            QVERIFY2(std::any_of(doc.lignes.cbegin(), doc.lignes.cend(),
                                 [y](const Ligne &h) { return horizontale(h) && std::abs(h.y1 - y) < egal; }),
                     qPrintable(QStringLiteral("règle verticale à x %1 jusqu'à y %2").arg(l.x1).arg(y)));
    }

    // Five closed boxes, apart, top to bottom: header, summary, heads, table, warning.
    const QList<Rect> b = boites(doc);
    QCOMPARE(b.size(), 5);
    for (qsizetype k = 1; k < b.size(); ++k)
        QVERIFY(b[k].haut > b[k - 1].bas);
    QCOMPARE(float(b[0].haut), 0.3f);
    QCOMPARE(float(b[0].bas), 1.1f);
    QCOMPARE(float(b[1].haut), 1.4f);
    QCOMPARE(float(b[1].bas), 1.85f);
    QCOMPARE(float(b[2].haut), 2.0f);
    QCOMPARE(float(b[2].bas), 2.45f);
    // The table hangs 0.04 cm under the heads: a double rule.
    QVERIFY(std::abs(b[3].haut - b[2].bas - 0.04) < egal);
    QCOMPARE(float(b[3].bas), basTableau);
    QCOMPARE(float(b[4].haut), hautAvertissement);
    QCOMPARE(float(b[4].bas), basAvertissement);

    // The logo in the band's corner, its bottom on the band's bottom rule.
    QCOMPARE(doc.images.size(), 1);
    const Rect logo = place(doc.images.first());
    QVERIFY(b[0].contient(logo));
    QVERIFY(std::abs(logo.gauche - b[0].gauche) < egal);
    QVERIFY(std::abs(logo.bas - b[0].bas) < egal);
    QCOMPARE(colonnes(doc, b[0]), (QList<float>{gauchePage, droitePage}));
    // The summary's middle rule: the race and the time on its left, the target on its right.
    QCOMPARE(colonnes(doc, b[1]), (QList<float>{gauchePage, 9.5f, droitePage}));
    // Columns run unbroken from the heads to the last row.
    QList<float> separations;
    for (const Colonne &c : colonnesPage)
        separations.append(c.regle);
    separations.append(droitePage);
    QCOMPARE(colonnes(doc, b[2]), separations);
    if (d.lignes > 0)
        QCOMPARE(colonnes(doc, b[3]), separations);
}

void TestRapport::textes_data()
{
    page_data();
}

void TestRapport::textes()
{
    QFETCH(int, numero);
    QFETCH(int, total);
    const Dessin d = pageDuJeu();
    QVERIFY(d.resultat);
    const Document &doc = d.imprimante.documents.first();
    const QList<Rect> b = boites(doc);
    QCOMPARE(b.size(), 5);

    // Each text in its box, nothing outside them.
    const QList<QList<Texte>> parBoite{textesDans(doc, b[0]), textesDans(doc, b[1]), textesDans(doc, b[2]),
                                       textesDans(doc, b[3]), textesDans(doc, b[4])};
    QCOMPARE(parBoite[0].size(), 2);   // web address, date and page
    QCOMPARE(parBoite[1].size(), 3);   // race, time, target time
    QCOMPARE(parBoite[2].size(), 6);
    QCOMPARE(parBoite[3].size(), 5 * d.lignes);
    QCOMPARE(parBoite[4].size(), 1);
    QCOMPARE(parBoite[4].first().texte, d.contenu.avertissement);
    QCOMPARE(doc.textes.size(), 2 + 3 + 6 + 5 * d.lignes + 1);

    // No text across a rule, the logo or another text.
    const Rect logo = place(doc.images.first());
    for (qsizetype i = 0; i < doc.textes.size(); ++i) {
        const Texte &t = doc.textes[i];
        const Rect r = place(t);
        QVERIFY2(r.disjoint(logo), qPrintable(t.texte));
        for (const Ligne &l : doc.lignes)
            QVERIFY2(!traverse(l, r), qPrintable(QStringLiteral("« %1 » traversé par la règle (%2, %3)-(%4, %5)")
                                                     .arg(t.texte).arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2)));
        // At the summary's fixed places a long race text runs into the time ("762.50 m -
        // Bassin de 25 m - 30 Longueur(s)" ends 0.07 cm past the start of "Temps:"), as
        // it did in Arial: those two keep their places.
        if (b[1].contient(r))
            continue;
        for (qsizetype j = i + 1; j < doc.textes.size(); ++j)
            QVERIFY2(r.disjoint(place(doc.textes[j])), qPrintable(t.texte + QStringLiteral(" / ") + doc.textes[j].texte));
    }

    // Each head over its column, left to right.
    QList<Texte> tetes = parBoite[2];
    std::sort(tetes.begin(), tetes.end(), [](const Texte &a, const Texte &b) { return a.x < b.x; });
    for (qsizetype k = 0; k < tetes.size(); ++k)
        QCOMPARE(colonneDe(doc, tetes[k]), k);

    VERIFIER_TEXTE(doc, QStringLiteral("13/12/2026 14:05   -  Page %1 sur %2").arg(numero).arg(total), 15.0f, 0.6f,
                   noir, false, false, true);
    VERIFIER_TEXTE(doc, d.contenu.avertissement, 1.2f, float(2.69 + 0.4 * d.lignes), marine, false, false, true);
}

void TestRapport::rangees_data()
{
    page_data();
}

void TestRapport::rangees()
{
    QFETCH(int, decalage);
    const Dessin d = pageDuJeu();
    QVERIFY(d.resultat);
    const Document &doc = d.imprimante.documents.first();
    const QList<Rect> b = boites(doc);
    QCOMPARE(b.size(), 5);
    const Rect &tableau = b[3];

    // The page's rows: grid rows p+1 to p+n, top to bottom, one line of 0.4 cm each
    // between its rules, black and regular, each cell in its column at the column's indent.
    QList<float> sous;   // the table's top rule, then the rule under each row
    for (const Ligne &l : doc.lignes)
        if (horizontale(l) && tableau.contient({l.x1, l.y1, l.x2, l.y1}))
            sous.append(l.y1);
    std::sort(sous.begin(), sous.end());
    sous.resize(std::unique(sous.begin(), sous.end()) - sous.begin());
    QCOMPARE(sous.size(), d.lignes + 1);
    QList<Texte> cellules = textesDans(doc, tableau);
    QCOMPARE(cellules.size(), 5 * d.lignes);
    std::stable_sort(cellules.begin(), cellules.end(), [](const Texte &a, const Texte &b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    for (int i = 1; i <= d.lignes; ++i) {
        QVERIFY(std::abs(sous[i] - sous[i - 1] - 0.4) < egal);
        const auto &rangee = d.contenu.grille[std::size_t(decalage + i)];
        for (std::size_t c = 0; c < rangee.size(); ++c) {
            const Texte &t = cellules[5 * (i - 1) + qsizetype(c)];
            QCOMPARE(t.texte, rangee[c]);
            QCOMPARE(colonneDe(doc, t), qsizetype(c));
            QCOMPARE(t.x, colonnesPage[c].xCellules);
            // Exactly: worked out in double, then handed over as float.
            QVERIFY2(t.y == float(2.14 + 0.4 * i), qPrintable(QString::number(double(t.y), 'g', 9)));
            QVERIFY(t.y > sous[i - 1] && place(t).bas < sous[i]);
            QCOMPARE(t.couleur, noir);
            QVERIFY(!t.gras && !t.italique);
            QCOMPARE(t.finDeLigne, c + 1 == rangee.size());
        }
    }
    if (d.lignes > 0)
        QCOMPARE(cellules.first().texte, texteCourt((decalage + 1) * 12.5, QLocale()));
}

void TestRapport::entete()
{
    Dessin d;
    d.dessiner(contenuPage(QStringLiteral("100"), 0, 8, 1, 1));
    const auto &doc = d.imprimante.documents.first();

    // The logo is the page's first drawing: it begins the document.
    const auto premierDessin = std::find_if(d.imprimante.operations.cbegin(), d.imprimante.operations.cend(),
                                            [](const auto &o) { return o.genre == Genre::Image || o.genre == Genre::Ligne || o.genre == Genre::Texte; });
    QCOMPARE(premierDessin->genre, Genre::Image);
    QCOMPARE(doc.images.size(), 1);
    const auto &logo = doc.images.first();
    QCOMPARE(logo.taille, QSize(161, 53));
    QCOMPARE(logo.x, 0.1f);
    QCOMPARE(logo.y, 0.3f);
    QCOMPARE(logo.largeur, 2.4f);
    QCOMPARE(logo.hauteur, 0.8f);

    VERIFIER_TEXTE(doc, QStringLiteral("https://www.lanepacev1.fr"), 9.0f, 0.6f, gris, true, true, false);
    VERIFIER_TEXTE(doc, QStringLiteral("13/12/2026 14:05   -  Page 1 sur 1"), 15.0f, 0.6f, noir, false, false, true);
}

void TestRapport::resume()
{
    // The lists were changed after the calculation: the summary shows them as they are.
    ContenuRapport contenu = contenuPage(QStringLiteral("800"), 0, 60, 1, 2);
    contenu.distance = QStringLiteral("400");
    contenu.bassin = QStringLiteral("Bassin de 50");
    contenu.longueurs = QStringLiteral("8 Longueur(s)");
    contenu.heures = QStringLiteral("01");
    contenu.minutes = QStringLiteral("02");
    contenu.secondes = QStringLiteral("03");
    contenu.centiemes = QStringLiteral("04");
    contenu.pourcentage = QStringLiteral("143");
    contenu.tempsCible = QStringLiteral("00 : 05 ' : 06 '' : 07");

    Dessin d;
    d.dessiner(contenu);
    const auto &doc = d.imprimante.documents.first();
    VERIFIER_TEXTE(doc, QStringLiteral("400 m - Bassin de 50 m - 8 Longueur(s)"), 0.2f, 1.45f, bleu, true, false, false);
    VERIFIER_TEXTE(doc, QStringLiteral("Temps:  01 : 02 ' : 03 '' : 04"), 5.9f, 1.45f, vert, true, false, false);
    VERIFIER_TEXTE(doc, QStringLiteral("Nager à 143 % :  00 : 05 ' : 06 '' : 07"), 11.0f, 1.45f, rouge, true, false, true);
}

void TestRapport::tetes()
{
    ContenuRapport contenu = contenuPage(QStringLiteral("200"), 0, 16, 1, 1);
    Dessin d;
    d.dessiner(contenu);
    const auto &doc = d.imprimante.documents.first();

    // The grid's own heads, but for the distance column's and the notes column.
    const QStringList attendues{QStringLiteral("m\\Tps."), QStringLiteral("Ecart théorique à 100%"),
                                QStringLiteral("Tps de pass. théor. à 100%"), QStringLiteral("Ecart théorique à 90%"),
                                QStringLiteral("Tps de pass. théor. à 90%"), QStringLiteral("Observations:")};
    for (std::size_t c = 0; c < colonnesPage.size(); ++c)
        VERIFIER_TEXTE(doc, attendues[qsizetype(c)], colonnesPage[c].xTete, 2.05f, colonnesPage[c].couleur, true, false,
                       c + 1 == colonnesPage.size());
    QVERIFY(!texte(doc, contenu.grille[0][0]));
}

void TestRapport::reglagesDeLaPage()
{
    // Two pages on one surface, the first leaving other settings behind: the second
    // sets everything again before its first drawing.
    Dessin d;
    d.dessiner(contenuPage(QStringLiteral("1500"), 0, 60, 1, 2));
    d.imprimante.setTaille(20);
    d.imprimante.setGras(true);
    d.imprimante.setItalique(true);
    d.imprimante.setCouleur(rouge);
    d.imprimante.setPolice(QStringLiteral("Courier"));
    d.dessiner(contenuPage(QStringLiteral("1500"), 60, 60, 2, 2));

    QCOMPARE(d.imprimante.documents.size(), 2);
    for (const auto &doc : d.imprimante.documents) {
        QCOMPARE(doc.papier, Papier::A4);
        QCOMPARE(doc.orientation, Orientation::Portrait);
        QCOMPARE(doc.unite, Unite::Centimetre);
        for (const auto &t : doc.textes) {
            QCOMPARE(t.police, QStringLiteral("ARIAL"));
            QCOMPARE(t.taille, 8.0f);
            QVERIFY2(!qIsNaN(t.x) && !qIsNaN(t.y), qPrintable(t.texte));
        }
        QCOMPARE(std::count_if(doc.textes.cbegin(), doc.textes.cend(), [](const auto &t) { return t.italique; }), 1);
        const Texte *avertissement = texte(doc, contenuPage(QStringLiteral("1500"), 0, 0, 1, 1).avertissement);
        QVERIFY(avertissement);
        QCOMPARE(avertissement->couleur, marine);
        QVERIFY(!avertissement->gras);
    }
}

void TestRapport::cessions()
{
    // The window handles its events six times while a page is drawn. The first time
    // nothing is begun yet; every later time the page's document is open, so a printer
    // lost then fails this page; the last time the whole page is drawn and not yet
    // handed over.
    Dessin d;
    d.dessiner(contenuPage(QStringLiteral("100"), 0, 8, 1, 1));
    QVERIFY(d.resultat);
    QCOMPARE(d.cessions.size(), 6);
    QVERIFY(d.cessions.first().documents.isEmpty());
    for (qsizetype k = 1; k < d.cessions.size(); ++k) {
        QCOMPARE(d.cessions[k].documents.size(), 1);
        QCOMPARE(d.cessions[k].documents.first().etat, Etat::Ouvert);
    }
    const Document &finale = d.cessions.last().documents.first();
    const Document &page = d.imprimante.documents.first();
    QCOMPARE(finale.textes.size(), page.textes.size());
    QCOMPARE(finale.lignes.size(), page.lignes.size());
    QCOMPARE(finale.images.size(), page.images.size());
}

void TestRapport::panne_data()
{
    QTest::addColumn<std::function<bool(const ImprimanteEnregistreuse::Operation &)>>("panne");

    using Op = ImprimanteEnregistreuse::Operation;
    QTest::newRow("paper refused") << std::function<bool(const Op &)>([](const Op &o) { return o.genre == Genre::Papier; });
    QTest::newRow("logo: the document cannot begin")
        << std::function<bool(const Op &)>([](const Op &o) { return o.genre == Genre::Image; });
    QTest::newRow("text of row 30") << std::function<bool(const Op &)>([](const Op &o) {
        return o.genre == Genre::Texte && o.nombres[1] == float(2.14 + 0.4 * 30) && o.nombres[0] == 5.9f;
    });
    QTest::newRow("rule under row 10") << std::function<bool(const Op &)>([](const Op &o) {
        return o.genre == Genre::Ligne && o.nombres[1] == float(2.49 + 0.4 * 10) && o.nombres[3] == o.nombres[1];
    });
    QTest::newRow("end of document") << std::function<bool(const Op &)>([](const Op &o) { return o.genre == Genre::Fin; });
}

void TestRapport::panne()
{
    QFETCH(std::function<bool(const ImprimanteEnregistreuse::Operation &)>, panne);

    Dessin d;
    d.imprimante.echouerSi = panne;
    d.dessiner(contenuPage(QStringLiteral("1500"), 0, 60, 1, 2));

    QVERIFY(!d.resultat);
    const auto &ops = d.imprimante.operations;
    // The failing operation is the last one before the abandon: nothing after it is drawn,
    // and the window gets no events between the fault and its box.
    QCOMPARE(ops.last().genre, Genre::Abandon);
    QVERIFY(panne(ops[ops.size() - 2]));
    QVERIFY(d.cessions.isEmpty() || d.cessions.last().operations.size() < ops.size() - 1);
    QCOMPARE(d.imprimante.nombre(Genre::Abandon), 1);
    QCOMPARE(d.imprimante.nombre(Genre::Fin), panne(ImprimanteEnregistreuse::op(Genre::Fin)) ? 1 : 0);
    for (const auto &doc : d.imprimante.documents)
        QCOMPARE(doc.etat, Etat::Abandonne);

    QCOMPARE(d.dialogues.boites.size(), 1);
    QCOMPARE(d.dialogues.boites.first(), (Boite{QStringLiteral("Erreur N° 482\npanne simulée de l'imprimante"),
                                      QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"), Icone::Critique, Boutons::Ok,
                                      Reponse::Ok}));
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

    Dessin d;
    d.dessiner(contenuPage(QStringLiteral("1500"), decalage, lignes, 2, 2));

    QVERIFY(!d.resultat);
    QVERIFY(d.imprimante.documents.isEmpty());
    QCOMPARE(d.dialogues.boites.size(), 1);
    QCOMPARE(d.dialogues.boites.first(), (Boite{QStringLiteral("Erreur N° 30009\nValeur de Row incorrecte"),
                                      QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"), Icone::Critique, Boutons::Ok,
                                      Reponse::Ok}));
}

QTEST_MAIN(TestRapport)
#include "tst_rapport.moc"
