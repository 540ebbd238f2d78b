/*
 * Turns the layout table into live widgets. fabriquerControles first makes the background client
 * area. Then, for each row in table order, it creates the widget of the row's kind inside its
 * container's already-built widget, dresses it (name, geometry, font, palette, tooltip, cursor)
 * and files it in a Controles array under its id. Once every widget exists, the tab chain is
 * linked and the first control in it takes the focus.
 */
#include "fabrique_controles.h"

#include "grille_resultats.h"
#include "images.h"
#include "twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>

namespace {

using disposition::Genre;
using disposition::Id;

// A caption or tooltip of the layout table in the application's language. The symbols and
// the web address have no entry in the catalogue and come back as they are.
QString texte(const char *utf8)
{
    // The context must match the "Disposition" context of the table's QT_TRANSLATE_NOOP marks, or
    // every lookup misses and the French text shows.
    return QCoreApplication::translate("Disposition", utf8);
}

QFont policeControle(const disposition::Controle &c)
{
    // Braces: in parentheses the grammar reads a function declaration, and Clang holds to it.
    QFont police{QLatin1String(disposition::policeFenetre)};
    // Sizes such as 8.25 and 9.75 in the table need setPointSizeF, since an integer size would
    // drop the fraction.
    police.setPointSizeF(c.points);
    police.setBold(c.gras);
    return police;
}

void colorer(QWidget *widget, const disposition::Controle &c)
{
    QPalette p = widget->palette();
    // A label's "control default" text is the ordinary black, not its frame's navy.
    const QColor texteParDefaut = c.genre == Genre::Etiquette ? QColor(Qt::black) : QColor();
    // The table's colour comes first, then black for a label. For any other kind with defaut, the
    // QColor is invalid and the text roles keep the style's colours. A separator label with defaut
    // text, for example, comes out black.
    if (const auto t = disposition::couleur(c.couleurTexte).value_or(texteParDefaut); t.isValid()) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, t);
    }
    if (const auto f = disposition::couleur(c.couleurFond)) {
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, *f);
        // Without it the widget does not paint its Window role, and the background picture would
        // show through a white label.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
}

DimensionsGrille dimensionsGrille()
{
    DimensionsGrille dimensions{twips::enPixels(disposition::hauteurLigneGrilleTwips), {}};
    for (std::size_t c = 0; c < dimensions.largeurs.size(); ++c)
        dimensions.largeurs[c] = twips::enPixels(disposition::largeursColonnesGrilleTwips[c]);
    return dimensions;
}

QWidget *creer(const disposition::Controle &c, QWidget *conteneur)
{
    switch (c.genre) {
    case Genre::Image:
        // The image kind ignores the picture column and always shows the logo.
        return new ImageCliquable(ressources::logo, ressources::tailleLogo, conteneur);
    case Genre::Etiquette: {
        auto *etiquette = new QLabel(texte(c.legende), conteneur);
        etiquette->setAlignment(c.alignement);
        if (c.bordure)
            etiquette->setFrameStyle(QFrame::Box | QFrame::Plain);
        return etiquette;
    }
    case Genre::Bouton: {
        const auto ressource = [](const char *image) {
            // A missing picture name gives an empty string instead of a resource path.
            return image ? QStringLiteral(":/lanepace/%1.svg").arg(QLatin1String(image)) : QString();
        };
        return new BoutonImage(ressource(c.images->normale), ressource(c.images->enfoncee), ressource(c.images->inactive),
                               conteneur);
    }
    case Genre::Cadre:
        return new QGroupBox(texte(c.legende), conteneur);
    case Genre::Liste:
        return new QComboBox(conteneur);
    case Genre::Case:
        return new QCheckBox(texte(c.legende), conteneur);
    case Genre::Grille:
        return new GrilleResultats(QLocale(), dimensionsGrille(), conteneur);
    }
    // Every kind returns above; this only tells the compiler that control never reaches this
    // point.
    Q_UNREACHABLE();
}

void presenter(QWidget *w, const disposition::Controle &c, const QCursor &main)
{
    w->setObjectName(QLatin1String(c.nomObjet));
    w->setGeometry(twips::enPixels(c.gauche, c.haut, c.largeur, c.hauteur));
    w->setFont(policeControle(c));
    colorer(w, c);
    w->setToolTip(texte(c.infobulle));
    // Labels, frames and lists are read by what they show (their tooltip becomes the
    // description); a picture has nothing to read but its tooltip.
    if (c.genre == Genre::Bouton || c.genre == Genre::Image)
        w->setAccessibleName(texte(c.infobulle));
    if (c.mainPointee)
        w->setCursor(main);
}

void chainerTabulation(const Controles &controles)
{
    const std::span<const Id> ordre = disposition::ordreTabulation();
    // Links each id to the next: 13 ids give 12 links, from Masquer25m to Masquer12m5 and on to
    // the grid.
    for (std::size_t i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(controles[disposition::rang(ordre[i - 1])], controles[disposition::rang(ordre[i])]);
    // An empty order links and focuses nothing. Otherwise, focus set before the window is shown is
    // kept until the window becomes active.
    if (!ordre.empty())
        controles[disposition::rang(ordre.front())]->setFocus(Qt::OtherFocusReason);
}

} // namespace

Controles fabriquerControles(QWidget *fenetre)
{
    auto *fond = new ImageFond(ressources::fond, ressources::tailleFond, fenetre);
    fond->setObjectName(QStringLiteral("zoneClient"));
    fond->setFixedSize(twips::enPixels(disposition::zoneClientTwips.width()), twips::enPixels(disposition::zoneClientTwips.height()));

    // Value-initialised, so every slot is nullptr until its control is made.
    Controles controles{};
    controles[disposition::rang(Id::ZoneClient)] = fond;
    const QCursor main = curseurMain();
    for (const disposition::Controle &c : disposition::controles()) {
        // The container's slot is filled only if its row came earlier; this is where the table's
        // containers-first order is needed.
        QWidget *w = creer(c, controles[disposition::rang(c.conteneur)]);
        presenter(w, c, main);
        controles[disposition::rang(c.id)] = w;
    }
    // Runs after the loop, since setTabOrder needs both widgets of each link to exist.
    chainerTabulation(controles);
    return controles;
}
