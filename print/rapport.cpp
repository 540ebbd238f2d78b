#include "rapport.h"

#include "boite.h"
#include "boites_impression.h"
#include "contact.h"
#include "couleurs.h"
#include "erreur.h"
#include "imprimante.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>

#include <vector>

namespace {

QString policeRapport()
{
    return QStringLiteral("ARIAL");
}

// Positions in centimetres from the top-left corner of the printable area.
namespace geometrie {
constexpr float gauche = 0.1f;
constexpr float droite = 20.1f;

constexpr float bandeauHaut = 0.3f;
constexpr float bandeauBas = 1.1f;
constexpr float bandeauTexte = 0.6f;
constexpr float logoLargeur = 2.4f;
constexpr float logoHauteur = 0.8f;
constexpr float xAdresse = 9.0f;
// The swimmer's name, between the logo (its right edge at 2.5) and the address.
constexpr float xNageur = 2.8f;
constexpr float largeurNageur = 6.0f;
constexpr float xDate = 15.0f;

constexpr float resumeHaut = 1.4f;
constexpr float resumeBas = 1.85f;
constexpr float resumeTexte = 1.45f;
constexpr float resumeSeparation = 9.5f;
constexpr float xCourse = 0.2f;
constexpr float xTemps = 5.9f;
constexpr float xNager = 11.0f;

constexpr float tetesHaut = 2.0f;
constexpr float tetesBas = 2.45f;
constexpr float tetesTexte = 2.05f;
constexpr float tableauHaut = 2.49f;   // 0.04 under the heads: a double rule

// Row-dependent places: the constant plus 0.4 cm a row, worked out in double.
constexpr double hauteurLigne = 0.4;
constexpr double texteLigne = 2.14;
constexpr double regleLigne = 2.49;
constexpr double avertissementHaut = 2.64;
constexpr double avertissementTexte = 2.69;
constexpr float xAvertissement = 1.2f;

constexpr std::array<float, 7> separations{0.1f, 1.5f, 5.2f, 9.5f, 13.2f, 17.4f, 20.1f};
constexpr std::array<float, 6> xTetes{0.3f, 1.8f, 5.5f, 9.8f, 13.5f, 17.7f};
constexpr std::array<float, colonnesGrille> xCellules{0.6f, 2.2f, 5.9f, 10.2f, 13.9f};

float selonLignes(double constante, int lignes)
{
    return static_cast<float>(constante + hauteurLigne * lignes);
}
} // namespace geometrie

struct Style
{
    QColor couleur;
    bool gras = false;
    bool italique = false;
};

// Draws through the surface until its first failure; after that nothing more reaches it,
// and the page checks ok() at each of its steps.
class Traceur
{
public:
    explicit Traceur(Imprimante &imprimante) : m_imprimante(imprimante) {}

    bool ok() const { return m_ok; }

    void preparerPage()
    {
        m_ok = m_imprimante.setPapier(Papier::A4) && m_imprimante.setOrientation(Orientation::Portrait);
        if (!m_ok)
            return;
        m_imprimante.setUnite(Unite::Centimetre);
        m_imprimante.setPolice(policeRapport());
    }

    void taille(float points)
    {
        if (m_ok)
            m_imprimante.setTaille(points);
    }

    void texte(float x, float y, const QString &texte, const Style &style, bool finDeLigne = false)
    {
        if (!m_ok)
            return;
        m_imprimante.setGras(style.gras);
        m_imprimante.setItalique(style.italique);
        m_imprimante.setCouleur(style.couleur);
        m_imprimante.setX(x);
        m_imprimante.setY(y);
        m_ok = m_imprimante.imprimerTexte(texte, finDeLigne);
    }

    void regle(float x1, float y1, float x2, float y2)
    {
        if (m_ok)
            m_ok = m_imprimante.tracerLigne(x1, y1, x2, y2, couleurs::noir);
    }

    void regleHorizontale(float y) { regle(geometrie::gauche, y, geometrie::droite, y); }

    void image(const QImage &image, float x, float y, float largeur, float hauteur)
    {
        if (m_ok)
            m_ok = m_imprimante.dessinerImage(image, x, y, largeur, hauteur);
    }

    void finir()
    {
        if (m_ok)
            m_ok = m_imprimante.finirDocument();
    }

private:
    Imprimante &m_imprimante;
    bool m_ok = true;
};

QString dateEtHeure(const QDateTime &moment)
{
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(moment.time(), QLocale::ShortFormat);
}

// A name as long as a squad file may hold must not run into the address: it is cut where
// it would, measured in the page's face. Measured at a hundred times the size, where the
// font's hinting no longer rounds the widths, and brought back to centimetres.
QString nageurDansLeBandeau(const QString &nom)
{
    QString propre;
    for (const QChar c : nom)
        propre += c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ? QChar(u' ') : c;
    propre = propre.simplified();
    QFont police(policeRapport());
    police.setBold(true);
    police.setPixelSize(8 * 100);
    const QFontMetricsF mesures(police);
    constexpr double centiemesDePointParCm = 100 * 72 / 2.54;
    return mesures.elidedText(propre, Qt::ElideRight, geometrie::largeurNageur * centiemesDePointParCm);
}

bool echec(Imprimante &imprimante, Dialogues &dialogues, const ErreurOutil &erreur)
{
    imprimante.abandonnerDocument();
    dialogues.afficher(boiteErreurImprimante(erreur));
    return false;
}

// The bands of the page, top to bottom. The logo is the page's first drawing: it begins
// the document.
void entete(Traceur &page, const ContenuRapport &contenu, const QImage &logo)
{
    using namespace geometrie;
    page.image(logo, gauche, bandeauHaut, logoLargeur, logoHauteur);
    page.regleHorizontale(bandeauHaut);
    page.regleHorizontale(bandeauBas);
    page.regle(gauche, bandeauHaut, gauche, bandeauBas);
    page.regle(droite, bandeauHaut, droite, bandeauBas);
    page.taille(8);
    if (!contenu.nageur.isEmpty())
        page.texte(xNageur, bandeauTexte, nageurDansLeBandeau(contenu.nageur), {couleurs::noir, true});
    page.texte(xAdresse, bandeauTexte, QLatin1String(contact::adresseSiteWeb), {couleurs::gris, true, true});
    page.texte(xDate, bandeauTexte,
               dateEtHeure(contenu.dateHeure) + QStringLiteral("   -  Page ") + QString::number(contenu.numeroPage)
                   + QStringLiteral(" sur ") + QString::number(contenu.nombrePages),
               {couleurs::noir, false, false}, true);
}

// The race inputs as the lists show them.
void resume(Traceur &page, const ContenuRapport &contenu)
{
    using namespace geometrie;
    page.regleHorizontale(resumeHaut);
    page.regleHorizontale(resumeBas);
    for (const float x : {gauche, resumeSeparation, droite})
        page.regle(x, resumeHaut, x, resumeBas);
    const ResumeRapport textes = resumeRapport(contenu);
    page.texte(xCourse, resumeTexte, textes.course, {couleurs::bleu, true});
    page.texte(xTemps, resumeTexte, textes.temps, {couleurs::vert, true});
    page.texte(xNager, resumeTexte, textes.nager, {couleurs::rouge, true}, true);
}

// The column heads: the grid's own, but for the distance column and the notes column.
void tetes(Traceur &page, const ContenuRapport &contenu)
{
    using namespace geometrie;
    page.regleHorizontale(tetesHaut);
    page.regleHorizontale(tetesBas);
    for (const float x : separations)
        page.regle(x, tetesHaut, x, tetesBas);
    const std::array<std::pair<QString, QColor>, 6> tetes{{
        {QStringLiteral("m\\Tps."), couleurs::marine},
        {contenu.grille[0][1], couleurs::vert},
        {contenu.grille[0][2], couleurs::vert},
        {contenu.grille[0][3], couleurs::rouge},
        {contenu.grille[0][4], couleurs::rouge},
        {QStringLiteral("Observations:"), couleurs::noir},
    }};
    for (std::size_t c = 0; c < tetes.size(); ++c)
        page.texte(xTetes[c], tetesTexte, tetes[c].first, {tetes[c].second, true}, c + 1 == tetes.size());
}

// The page's rows of the grid under a double rule, each with its rule underneath, then
// the columns' rules down to the last one.
void rangees(Traceur &page, const ContenuRapport &contenu)
{
    using namespace geometrie;
    const int n = contenu.lignesPage;
    page.regleHorizontale(tableauHaut);
    for (int i = 1; i <= n && page.ok(); ++i) {
        const auto &cellules = contenu.grille[std::size_t(contenu.decalagePage + i)];
        const float y = selonLignes(texteLigne, i);
        for (std::size_t c = 0; c < cellules.size(); ++c)
            page.texte(xCellules[c], y, cellules[c], {couleurs::noir}, c + 1 == cellules.size());
        page.regleHorizontale(selonLignes(regleLigne, i));
    }
    const float basTableau = selonLignes(regleLigne, n);
    for (const float x : separations)
        page.regle(x, tableauHaut, x, basTableau);
}

void avertissement(Traceur &page, const ContenuRapport &contenu)
{
    using namespace geometrie;
    const int n = contenu.lignesPage;
    const float haut = selonLignes(avertissementHaut, n);
    const float bas = selonLignes(avertissementHaut, n + 1);
    page.regleHorizontale(haut);
    page.regleHorizontale(bas);
    page.regle(gauche, haut, gauche, bas);
    page.regle(droite, haut, droite, bas);
    page.texte(xAvertissement, selonLignes(avertissementTexte, n), contenu.avertissement, {couleurs::marine}, true);
}

} // namespace

ResumeRapport resumeRapport(const ContenuRapport &contenu)
{
    return {contenu.distance + QStringLiteral(" m - ") + contenu.bassin + QStringLiteral(" m - ") + contenu.longueurs,
            QStringLiteral("Temps:  ") + contenu.heures + QStringLiteral(" : ") + contenu.minutes + QStringLiteral(" ' : ")
                + contenu.secondes + QStringLiteral(" '' : ") + contenu.centiemes,
            QStringLiteral("Nager à ") + contenu.pourcentage + QStringLiteral(" % :  ") + contenu.tempsCible};
}

void substituerPoliceRapport()
{
    QFont::insertSubstitution(policeRapport(), QStringLiteral("Liberation Sans"));
}

bool imprimer(const ContenuRapport &contenu, const QImage &logo, Imprimante &imprimante, Dialogues &dialogues,
              const std::function<void()> &ceder)
{
    const int n = contenu.lignesPage;
    const int p = contenu.decalagePage;
    if (n < 0 || p < 0 || p + n >= lignesGrille)
        return echec(imprimante, dialogues, ErreurOutil(erreurs::rangeeIncorrecte, QStringLiteral("Valeur de Row incorrecte")));

    // The set-up, then the bands top to bottom, each followed by a pause for the window's
    // pending events; the first failure ends the page there.
    Traceur page(imprimante);
    const std::array<std::function<void()>, 6> etapes{
        [&] { page.preparerPage(); },
        [&] { entete(page, contenu, logo); },
        [&] { resume(page, contenu); },
        [&] { tetes(page, contenu); },
        [&] { rangees(page, contenu); },
        [&] { avertissement(page, contenu); },
    };
    for (const auto &etape : etapes) {
        etape();
        if (!page.ok())
            return echec(imprimante, dialogues, ErreurOutil(erreurImprimante, imprimante.erreur()));
        ceder();
    }
    page.finir();
    if (!page.ok())
        return echec(imprimante, dialogues, ErreurOutil(erreurImprimante, imprimante.erreur()));
    return true;
}

bool grilleCalculee(const ContenuRapport &contenu)
{
    return !contenu.grille[1][1].isEmpty();
}

namespace {

// Which rows a page of the report carries.
struct PageRapport
{
    int decalage;   // grid rows before this page
    int lignes;
    int numero;
    int total;
};

std::vector<PageRapport> pagesRapport(int nombreLignes)
{
    if (nombreLignes <= lignesParPage)
        return {{0, nombreLignes, 1, 1}};
    return {{0, lignesParPage, 1, 2}, {lignesParPage, nombreLignes - lignesParPage, 2, 2}};
}

// The page request of `contenu` set to `page`, dated now.
void demanderPage(ContenuRapport &contenu, const PageRapport &page)
{
    contenu.decalagePage = std::int16_t(page.decalage);
    contenu.lignesPage = std::int16_t(page.lignes);
    contenu.numeroPage = std::int16_t(page.numero);
    contenu.nombrePages = std::int16_t(page.total);
    contenu.dateHeure = QDateTime::currentDateTime();
}

} // namespace

void imprimerPages(ContenuRapport &contenu, int nombreLignes, const QImage &logo, Imprimante &imprimante,
                   Dialogues &dialogues, const std::function<void()> &ceder,
                   const std::function<SuitePages(int numero, int total, bool dessinee)> &apres)
{
    // Each page after the window has painted what changed: a two-page report takes a while.
    for (const PageRapport &page : pagesRapport(nombreLignes)) {
        if (page.total > 1)
            ceder();
        demanderPage(contenu, page);
        if (apres(page.numero, page.total, imprimer(contenu, logo, imprimante, dialogues, ceder)) == SuitePages::Arreter)
            return;
    }
}
