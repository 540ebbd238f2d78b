#include "rapport.h"

#include "avertissement.h"
#include "contact.h"
#include "couleurs.h"
#include "erreur.h"
#include "langue.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>

#include <array>
#include <optional>

namespace {

QString policeRapport()
{
    return QStringLiteral("ARIAL");
}

constexpr double pointsTexte = 8;

// Positions in centimetres from the top-left corner of the printable area.
namespace geometrie {
constexpr double gauche = 0.1;
constexpr double droite = 20.1;

constexpr double bandeauHaut = 0.3;
constexpr double bandeauBas = 1.1;
constexpr double bandeauTexte = 0.6;
constexpr double logoLargeur = 2.4;
constexpr double logoHauteur = 0.8;
constexpr double xAdresse = 9.0;
// The swimmer's name, between the logo (its right edge at 2.5) and the address.
constexpr double xNageur = 2.8;
constexpr double largeurNageur = 6.0;
constexpr double xDate = 15.0;

constexpr double resumeHaut = 1.4;
constexpr double resumeBas = 1.85;
constexpr double resumeTexte = 1.45;
constexpr double resumeSeparation = 9.5;
constexpr double xCourse = 0.2;
constexpr double xTemps = 5.9;
constexpr double xNager = 11.0;

constexpr double tetesHaut = 2.0;
constexpr double tetesBas = 2.45;
constexpr double tetesTexte = 2.05;
constexpr double tableauHaut = 2.49;   // 0.04 under the heads: a double rule

// Row-dependent places: the constant plus 0.4 cm a row.
constexpr double hauteurLigne = 0.4;
constexpr double texteLigne = 2.14;
constexpr double regleLigne = 2.49;
constexpr double avertissementHaut = 2.64;
constexpr double avertissementTexte = 2.69;
constexpr double xAvertissement = 1.2;

constexpr std::array<double, 7> separations{0.1, 1.5, 5.2, 9.5, 13.2, 17.4, 20.1};
constexpr std::array<double, 6> xTetes{0.3, 1.8, 5.5, 9.8, 13.5, 17.7};
constexpr std::array<double, colonnesGrille> xCellules{0.6, 2.2, 5.9, 10.2, 13.9};

constexpr double selonLignes(double constante, int lignes)
{
    return constante + hauteurLigne * lignes;
}
} // namespace geometrie

struct Style
{
    QColor couleur;
    bool gras = false;
    bool italique = false;
};

QFont police(bool gras, bool italique)
{
    QFont police(policeRapport());
    police.setPointSizeF(pointsTexte);
    police.setBold(gras);
    police.setItalic(italique);
    return police;
}

// The page's painter with its places in centimetres, and the faces it has used so far with
// their ascent on the page's device: a text is placed by the top of its line.
class Trace
{
public:
    explicit Trace(QPainter &peintre)
        : m_peintre(peintre), m_parCmX(peintre.device()->logicalDpiX() / 2.54),
          m_parCmY(peintre.device()->logicalDpiY() / 2.54)
    {
    }

    void regle(double x1, double y1, double x2, double y2)
    {
        // Width 0 is Qt's cosmetic pen: one device pixel, the thinnest the device draws.
        m_peintre.setPen(QPen(QColor(couleurs::noir), 0));
        m_peintre.drawLine(point(x1, y1), point(x2, y2));
    }

    void regleHorizontale(double y) { regle(geometrie::gauche, y, geometrie::droite, y); }

    // A rectangle of rules from one edge of the page to the other.
    void cadre(double haut, double bas)
    {
        regleHorizontale(haut);
        regleHorizontale(bas);
        regle(geometrie::gauche, haut, geometrie::gauche, bas);
        regle(geometrie::droite, haut, geometrie::droite, bas);
    }

    void texte(double x, double y, const QString &texte, const Style &style)
    {
        if (texte.isEmpty())
            return;
        const PoliceMesuree &mesuree = choisirPolice(style);
        m_peintre.setPen(QPen(style.couleur));
        m_peintre.drawText(point(x, y) + QPointF(0, mesuree.ascent), texte);
    }

    void image(const QImage &image, double x, double y, double largeur, double hauteur)
    {
        m_peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        m_peintre.setRenderHint(QPainter::LosslessImageRendering);
        m_peintre.drawImage(QRectF(point(x, y), QSizeF(largeur * m_parCmX, hauteur * m_parCmY)), image);
    }

private:
    struct PoliceMesuree
    {
        QFont police;
        double ascent;
    };

    QPointF point(double x, double y) const { return {x * m_parCmX, y * m_parCmY}; }

    const PoliceMesuree &choisirPolice(const Style &style)
    {
        std::optional<PoliceMesuree> &mesuree = m_polices[std::size_t(style.gras) * 2 + std::size_t(style.italique)];
        if (!mesuree) {
            const QFont p = police(style.gras, style.italique);
            mesuree = PoliceMesuree{p, QFontMetricsF(p, m_peintre.device()).ascent()};
        }
        m_peintre.setFont(mesuree->police);
        return *mesuree;
    }

    QPainter &m_peintre;
    double m_parCmX;
    double m_parCmY;
    std::array<std::optional<PoliceMesuree>, 4> m_polices;
};

// The desktop's regional formats, unless they would date a French page in another language
// (the C locale writes "14 Dec 2026"): a French page is then dated as in France.
QLocale localeDate()
{
    const QLocale bureau;
    if (langueDesTextes() == Langue::Francais && bureau.language() != QLocale::French)
        return QLocale(QLocale::French, QLocale::France);
    return bureau;
}

QString dateEtHeure(const QDateTime &moment)
{
    const QLocale locale = localeDate();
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
    police.setPixelSize(int(pointsTexte) * 100);
    const QFontMetricsF mesures(police);
    constexpr double centiemesDePointParCm = 100 * 72 / 2.54;
    return mesures.elidedText(propre, Qt::ElideRight, geometrie::largeurNageur * centiemesDePointParCm);
}

// The bands of the page, top to bottom.
void entete(Trace &page, const FeuilleCourse &, const DemandePage &demande, const QImage &logo)
{
    using namespace geometrie;
    page.image(logoSurBlanc(logo), gauche, bandeauHaut, logoLargeur, logoHauteur);
    page.cadre(bandeauHaut, bandeauBas);
    if (!demande.nageur.isEmpty())
        page.texte(xNageur, bandeauTexte, nageurDansLeBandeau(demande.nageur), {couleurs::noir, true});
    page.texte(xAdresse, bandeauTexte, QLatin1String(contact::adresseSiteWeb), {couleurs::gris, true, true});
    page.texte(xDate, bandeauTexte,
               QCoreApplication::translate("Rapport", "%1   -  Page %2 sur %3")
                   .arg(dateEtHeure(demande.dateHeure), QString::number(demande.numero), QString::number(demande.total)),
               {couleurs::noir});
}

// The race inputs as the lists show them.
void resume(Trace &page, const FeuilleCourse &feuille, const DemandePage &, const QImage &)
{
    using namespace geometrie;
    page.cadre(resumeHaut, resumeBas);
    page.regle(resumeSeparation, resumeHaut, resumeSeparation, resumeBas);
    const ResumeRapport textes = resumeRapport(feuille);
    page.texte(xCourse, resumeTexte, textes.course, {couleurs::bleu, true});
    page.texte(xTemps, resumeTexte, textes.temps, {couleurs::vert, true});
    page.texte(xNager, resumeTexte, textes.nager, {couleurs::rouge, true});
}

// The column heads: the grid's own, but for the distance column and the notes column.
void tetes(Trace &page, const FeuilleCourse &feuille, const DemandePage &, const QImage &)
{
    using namespace geometrie;
    page.regleHorizontale(tetesHaut);
    page.regleHorizontale(tetesBas);
    for (const double x : separations)
        page.regle(x, tetesHaut, x, tetesBas);
    const std::array<std::pair<QString, QColor>, 6> tetes{{
        {QCoreApplication::translate("Rapport", "m\\Tps."), couleurs::marine},
        {feuille.entetes[1], couleurs::vert},
        {feuille.entetes[2], couleurs::vert},
        {feuille.entetes[3], couleurs::rouge},
        {feuille.entetes[4], couleurs::rouge},
        {QCoreApplication::translate("Rapport", "Observations:"), couleurs::noir},
    }};
    for (std::size_t c = 0; c < tetes.size(); ++c)
        page.texte(xTetes[c], tetesTexte, tetes[c].first, {tetes[c].second, true});
}

// The page's rows of the sheet under a double rule, each with its rule underneath, then the
// columns' rules down to the last one.
void rangees(Trace &page, const FeuilleCourse &feuille, const DemandePage &demande, const QImage &)
{
    using namespace geometrie;
    page.regleHorizontale(tableauHaut);
    for (int i = 1; i <= demande.lignes; ++i) {
        const RangeeFeuille &cellules = feuille.lignes.at(demande.decalage + i - 1);
        for (std::size_t c = 0; c < cellules.size(); ++c)
            page.texte(xCellules[c], selonLignes(texteLigne, i), cellules[c], {couleurs::noir});
        page.regleHorizontale(selonLignes(regleLigne, i));
    }
    const double basTableau = selonLignes(regleLigne, demande.lignes);
    for (const double x : separations)
        page.regle(x, tableauHaut, x, basTableau);
}

void avertissement(Trace &page, const FeuilleCourse &, const DemandePage &demande, const QImage &)
{
    using namespace geometrie;
    const int n = demande.lignes;
    page.cadre(selonLignes(avertissementHaut, n), selonLignes(avertissementHaut, n + 1));
    page.texte(xAvertissement, selonLignes(avertissementTexte, n), avertissementTraduit(),
               {couleurs::marine});
}

using Bande = void (*)(Trace &, const FeuilleCourse &, const DemandePage &, const QImage &);
constexpr std::array<Bande, 5> bandes{&entete, &resume, &tetes, &rangees, &avertissement};

} // namespace

std::vector<DemandePage> pagesRapport(qsizetype nombreLignes)
{
    const int lignes = int(nombreLignes);
    if (lignes <= lignesParPage)
        return {DemandePage{0, lignes, 1, 1, {}, {}}};
    return {DemandePage{0, lignesParPage, 1, 2, {}, {}}, DemandePage{lignesParPage, lignes - lignesParPage, 2, 2, {}, {}}};
}

ResumeRapport resumeRapport(const FeuilleCourse &feuille)
{
    const ListesCourse &l = feuille.listes;
    // The pool's text is the list's: "Bassin de 25" in French, which the line follows with
    // its unit; a language whose pool text holds the unit leaves the second "m" out.
    return {QCoreApplication::translate("Rapport", "%1 m - %2 m - %3").arg(l.distance, feuille.bassin, feuille.longueurs),
            QCoreApplication::translate("Rapport", "Temps:  %1").arg(texteTempsReference(l)),
            QCoreApplication::translate("Rapport", "Nager à %1 % :  %2").arg(l.pourcentage, feuille.tempsCible)};
}

bool grilleCalculee(const FeuilleCourse &feuille)
{
    return !feuille.lignes.isEmpty();
}

void substituerPoliceRapport()
{
    QFont::insertSubstitution(policeRapport(), QStringLiteral("Liberation Sans"));
}

QImage logoSurBlanc(const QImage &logo)
{
    if (!logo.hasAlphaChannel())
        return logo;
    QImage opaque(logo.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter fond(&opaque);
    fond.drawImage(QPoint(0, 0), logo);
    return opaque;
}

void verifierDemande(const FeuilleCourse &feuille, const DemandePage &page)
{
    if (page.lignes < 0 || page.decalage < 0 || page.decalage + page.lignes > feuille.lignes.size())
        throw ErreurOutil(erreurs::rangeeIncorrecte, QCoreApplication::translate("Rapport", "Valeur de Row incorrecte"));
}

void dessinerPage(QPainter &peintre, const FeuilleCourse &feuille, const DemandePage &page, const QImage &logo,
                  const std::function<void()> &ceder)
{
    verifierDemande(feuille, page);
    const auto pause = [&] {
        if (ceder)
            ceder();
    };
    pause();
    Trace trace(peintre);
    for (const Bande bande : bandes) {
        bande(trace, feuille, page, logo);
        pause();
    }
}
