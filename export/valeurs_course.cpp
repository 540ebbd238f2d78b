#include "valeurs_course.h"

#include "listes.h"
#include "nombres.h"

#include <QRegularExpression>

namespace {

QString distancesAcceptees()
{
    const QStringList longues = listes::distancesLongues();
    return listes::distancesFixes().join(QStringLiteral(", ")) + QStringLiteral(", puis de ") + longues.constFirst()
           + QStringLiteral(" à ") + longues.constLast() + QStringLiteral(" de ")
           + QString::number(longues.at(1).toInt() - longues.at(0).toInt()) + QStringLiteral(" en ")
           + QString::number(longues.at(1).toInt() - longues.at(0).toInt());
}

QString bassinsAcceptes()
{
    QStringList longueurs;
    for (const int longueur : listes::longueursBassin)
        longueurs << QString::number(longueur);
    return longueurs.join(QStringLiteral(" ou "));
}

} // namespace

std::optional<QString> lireDistance(ListesCourse &course, const QString &texte)
{
    const QStringList items = listes::distancesFixes() + listes::distancesLongues();
    // "12.5" names the item "12.50": the list writes its half metres with two decimals.
    for (const QString &essai : {texte, texte + QLatin1Char('0')}) {
        if (items.contains(essai) && (essai == texte || texte.endsWith(QStringLiteral(".5")))) {
            course.distance = essai;
            return std::nullopt;
        }
    }
    return QStringLiteral("distance « %1 » refusée : une distance de la liste, %2 (12.5 pour 12.50)")
        .arg(visible(texte), distancesAcceptees());
}

std::optional<QString> lireBassin(ListesCourse &course, const QString &texte)
{
    for (const int longueur : listes::longueursBassin) {
        if (texte == QString::number(longueur)) {
            course.bassin = longueur;
            return std::nullopt;
        }
    }
    return QStringLiteral("bassin « %1 » refusé : %2").arg(visible(texte), bassinsAcceptes());
}

std::optional<QString> lireTemps(ListesCourse &course, const QString &texte)
{
    static const QRegularExpression forme(QStringLiteral(R"(^(?:(?:(\d{1,2}):)?(\d{1,2}):)?(\d{1,2})(?:\.(\d{1,2}))?$)"));
    const QRegularExpressionMatch m = forme.match(texte);
    const int heures = m.captured(1).toInt();
    const int minutes = m.captured(2).toInt();
    const int secondes = m.captured(3).toInt();
    // A fraction of a second: ".5" is 50 hundredths.
    const int centiemes = m.captured(4).leftJustified(2, QLatin1Char('0')).toInt();
    const QStringList heuresOffertes = listes::heuresListe();
    if (!m.hasMatch() || heures >= heuresOffertes.size() || minutes > 59 || secondes > 59) {
        return QStringLiteral("temps « %1 » refusé : [[h:]m:]s[.cc], les heures à 0 ou 1, les minutes et les secondes "
                              "de 0 à 59, les centièmes en deux chiffres au plus (4:30.00)")
            .arg(visible(texte));
    }
    course.heures = heuresOffertes.at(heures);
    course.minutes = format00(minutes);
    course.secondes = format00(secondes);
    course.centiemes = format00(centiemes);
    return std::nullopt;
}

std::optional<QString> lirePourcentage(ListesCourse &course, const QString &texte)
{
    const QStringList items = listes::pourcentages();
    if (!items.contains(texte)) {
        return QStringLiteral("pourcentage « %1 » refusé : un nombre entier de %2 à %3, sauf %4")
            .arg(visible(texte), items.constFirst(), items.constLast(),
                 listes::pourcentagesComplets().at(listes::positionRetiree));
    }
    course.pourcentage = texte;
    return std::nullopt;
}

QString visible(const QString &texte)
{
    QString affiche;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        const bool marqueSens = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E
                                || u == 0x200F || u == 0x061C;
        if (u < 0x20 || u == 0x7F)
            affiche += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else if ((u >= 0x80 && u < 0xA0) || marqueSens)
            affiche += QStringLiteral("\\u{") + QString::number(u, 16).toUpper() + QLatin1Char('}');
        else
            affiche += c;
    }
    return affiche;
}
