#include "longueurs.h"

#include "erreur.h"
#include "listes.h"
#include "nombres.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

struct Fraction
{
    double longueurs;
    const char *libelle;
};

// Tested in this order; the comparison is made on the formatted texts.
constexpr std::array fractions{
    Fraction{0.25, QT_TRANSLATE_NOOP("LibelleLongueurs", "1/4 de Longueur(s)")},
    Fraction{0.5, QT_TRANSLATE_NOOP("LibelleLongueurs", "1/2 Longueur(s)")},
    Fraction{0.75, QT_TRANSLATE_NOOP("LibelleLongueurs", "3/4 de Longueur(s)")},
    Fraction{1.25, QT_TRANSLATE_NOOP("LibelleLongueurs", "1 Longueur(s) 1/4")},
    Fraction{1.5, QT_TRANSLATE_NOOP("LibelleLongueurs", "1 Longueur(s) 1/2")},
    Fraction{1.75, QT_TRANSLATE_NOOP("LibelleLongueurs", "1 Longueur(s) 3/4")},
    Fraction{2.5, QT_TRANSLATE_NOOP("LibelleLongueurs", "2 Longueur(s) 1/2")},
    Fraction{3.5, QT_TRANSLATE_NOOP("LibelleLongueurs", "3 Longueur(s) 1/2")},
};

} // namespace

std::optional<QString> libelleLongueurs(QStringView texteDistance, int positionBassin, const QLocale &locale)
{
    if (positionBassin < 0 || positionBassin >= int(std::size(listes::longueursBassin)))
        return std::nullopt;
    const double q = lireNombre(texteDistance) / listes::longueursBassin[std::size_t(positionBassin)];

    const QString s = formatGroupe(q, 2, locale);
    // A count past a 64-bit integer is the overflow error, as a distance past a double is
    // when the text is read: the window then leaves the label as it was.
    const double entier = std::trunc(lireDouble(s, locale));
    if (!(entier >= -0x1p63 && entier < 0x1p63))
        erreurs::depassementCapacite();
    for (const Fraction &f : fractions) {
        if (s == formatGroupe(f.longueurs, 2, locale))
            return QCoreApplication::translate("LibelleLongueurs", f.libelle);
    }
    return QCoreApplication::translate("LibelleLongueurs", "%1 Longueur(s)").arg(static_cast<long long>(entier));
}
