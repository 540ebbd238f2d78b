#include "contenu_rapport_test.h"
#include "doubles_impression.h"
#include "rapport.h"

#include <QTest>

using Genre = ImprimanteEnregistreuse::Genre;
using Etat = ImprimanteEnregistreuse::Etat;

class TestRapport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page_data();
    void page();
    void entete();
    void resume();
    void tetes();
    void reglagesDeLaPage();
    void pointsDeCession();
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

struct Dessin
{
    ImprimanteEnregistreuse imprimante;
    DialoguesScript dialogues;
    QList<qsizetype> cessions;   // how many operations had been made at each yield
    bool resultat = false;

    void dessiner(const ContenuRapport &contenu)
    {
        resultat = imprimer(contenu, logoTest(), imprimante, dialogues,
                            [this] { cessions.append(imprimante.operations.size()); });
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

using Regle = std::array<float, 4>;

QList<Regle> regles(const ImprimanteEnregistreuse::Document &document)
{
    QList<Regle> r;
    for (const auto &l : document.lignes)
        r.append({l.x1, l.y1, l.x2, l.y2});
    return r;
}

// The rules of a page of n rows, in the order they are drawn.
QList<Regle> reglesAttendues(int n)
{
    QList<Regle> r{{0.1f, 0.3f, 20.1f, 0.3f}, {0.1f, 1.1f, 20.1f, 1.1f}, {0.1f, 0.3f, 0.1f, 1.1f},
                   {20.1f, 0.3f, 20.1f, 1.1f},
                   {0.1f, 1.4f, 20.1f, 1.4f}, {0.1f, 1.85f, 20.1f, 1.85f}, {0.1f, 1.4f, 0.1f, 1.85f},
                   {9.5f, 1.4f, 9.5f, 1.85f}, {20.1f, 1.4f, 20.1f, 1.85f},
                   {0.1f, 2.0f, 20.1f, 2.0f}, {0.1f, 2.45f, 20.1f, 2.45f}};
    const std::array<float, 7> colonnes{0.1f, 1.5f, 5.2f, 9.5f, 13.2f, 17.4f, 20.1f};
    for (const float x : colonnes)
        r.append({x, 2.0f, x, 2.45f});
    r.append({0.1f, 2.49f, 20.1f, 2.49f});
    for (int i = 1; i <= n; ++i) {
        const auto y = float(2.49 + 0.4 * i);
        r.append({0.1f, y, 20.1f, y});
    }
    for (const float x : colonnes)
        r.append({x, 2.49f, x, float(2.49 + 0.4 * n)});
    const auto t = float(2.64 + 0.4 * n);
    const auto b = float(2.64 + 0.4 * (n + 1));
    r.append(Regle{0.1f, t, 20.1f, t});
    r.append(Regle{0.1f, b, 20.1f, b});
    r.append(Regle{0.1f, t, 0.1f, b});
    r.append(Regle{20.1f, t, 20.1f, b});
    return r;
}

const ImprimanteEnregistreuse::Texte *texte(const ImprimanteEnregistreuse::Document &d, const QString &t)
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

void TestRapport::page()
{
    QFETCH(QString, distance);
    QFETCH(int, decalage);
    QFETCH(int, lignes);
    QFETCH(int, numero);
    QFETCH(int, total);
    QFETCH(float, basTableau);
    QFETCH(float, hautAvertissement);
    QFETCH(float, basAvertissement);

    const ContenuRapport contenu = contenuPage(distance, decalage, lignes, numero, total);
    Dessin d;
    d.dessiner(contenu);

    QVERIFY(d.resultat);
    QVERIFY(d.dialogues.boites.isEmpty());
    QCOMPARE(d.imprimante.documents.size(), 1);
    const auto &doc = d.imprimante.documents.first();
    QCOMPARE(doc.etat, Etat::Fini);

    const QList<Regle> attendues = reglesAttendues(lignes);
    QCOMPARE(regles(doc), attendues);
    for (const auto &l : doc.lignes)
        QCOMPARE(l.couleur, noir);
    QCOMPARE(attendues[attendues.size() - 5][3], basTableau);
    QCOMPARE(attendues[attendues.size() - 4][1], hautAvertissement);
    QCOMPARE(attendues[attendues.size() - 3][1], basAvertissement);

    // Every row of the page, with the grid's own cells, in black and regular.
    const std::array<float, 5> xCellules{0.6f, 2.2f, 5.9f, 10.2f, 13.9f};
    const qsizetype premiereCellule = 11;   // 2 header, 3 summary, 6 heads
    QCOMPARE(doc.textes.size(), premiereCellule + 5 * lignes + 1);
    for (int i = 1; i <= lignes; ++i) {
        const auto y = float(2.14 + 0.4 * i);
        for (int c = 0; c < 5; ++c) {
            const auto &t = doc.textes[premiereCellule + 5 * (i - 1) + c];
            QCOMPARE(t.texte, contenu.grille[std::size_t(decalage + i)][std::size_t(c)]);
            QCOMPARE(t.x, xCellules[std::size_t(c)]);
            // Exactly: worked out in double, then handed over as float.
            QVERIFY2(t.y == y, qPrintable(QString::number(double(t.y), 'g', 9)));
            QCOMPARE(t.couleur, noir);
            QVERIFY(!t.gras && !t.italique);
            QCOMPARE(t.finDeLigne, c == 4);
        }
    }
    if (lignes > 0) {
        QVERIFY(!doc.textes[premiereCellule].texte.isEmpty());
        QCOMPARE(doc.textes[premiereCellule].texte, texteCourt((decalage + 1) * 12.5, QLocale()));
    }

    VERIFIER_TEXTE(doc, QStringLiteral("13/12/2026 14:05   -  Page %1 sur %2").arg(numero).arg(total), 15.0f, 0.6f,
                   noir, false, false, true);
    VERIFIER_TEXTE(doc, contenu.avertissement, 1.2f, float(2.69 + 0.4 * lignes), marine, false, false, true);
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

    const QList<std::tuple<QString, float, QColor>> attendues{
        {QStringLiteral("m\\Tps."), 0.3f, marine},
        {QStringLiteral("Ecart théorique à 100%"), 1.8f, vert},
        {QStringLiteral("Tps de pass. théor. à 100%"), 5.5f, vert},
        {QStringLiteral("Ecart théorique à 90%"), 9.8f, rouge},
        {QStringLiteral("Tps de pass. théor. à 90%"), 13.5f, rouge},
        {QStringLiteral("Observations:"), 17.7f, noir},
    };
    for (qsizetype c = 0; c < attendues.size(); ++c) {
        const auto &t = doc.textes[5 + c];
        QCOMPARE(t.texte, std::get<0>(attendues[c]));
        QCOMPARE(t.x, std::get<1>(attendues[c]));
        QCOMPARE(t.y, 2.05f);
        QCOMPARE(t.couleur, std::get<2>(attendues[c]));
        QVERIFY(t.gras);
        QVERIFY(!t.italique);
        QCOMPARE(t.finDeLigne, c == attendues.size() - 1);
    }
    // The grid's own head of column 0 is not printed.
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
        QCOMPARE(doc.textes.last().couleur, marine);
        QVERIFY(!doc.textes.last().gras);
    }
}

void TestRapport::pointsDeCession()
{
    Dessin d;
    d.dessiner(contenuPage(QStringLiteral("100"), 0, 8, 1, 1));
    const auto &ops = d.imprimante.operations;

    // Six yields: after the set-up, the header texts, the summary, the heads, the table's
    // vertical rules, and before the document ends.
    QCOMPARE(d.cessions.size(), 6);
    const auto avant = [&](int k) { return ops[d.cessions[k] - 1]; };
    QCOMPARE(avant(0).genre, Genre::Police);
    QCOMPARE(avant(1).texte, QStringLiteral("13/12/2026 14:05   -  Page 1 sur 1"));
    QVERIFY(avant(2).texte.startsWith(QStringLiteral("Nager à ")));
    QCOMPARE(avant(3).texte, QStringLiteral("Observations:"));
    QCOMPARE(avant(4).genre, Genre::Ligne);
    QCOMPARE(avant(4).nombres, (std::array<float, 4>{20.1f, 2.49f, 20.1f, float(2.49 + 0.4 * 8)}));
    QVERIFY(avant(5).texte.startsWith(QStringLiteral("ATTENTION")));
    QCOMPARE(ops[d.cessions[5]].genre, Genre::Fin);
    QCOMPARE(d.cessions[5], ops.size() - 1);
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
    // The failing operation is the last one before the abandon: nothing after it is drawn.
    QCOMPARE(ops.last().genre, Genre::Abandon);
    QVERIFY(panne(ops[ops.size() - 2]));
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
