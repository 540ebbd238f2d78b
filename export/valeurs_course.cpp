#include "valeurs_course.h"

#include "listes.h"
#include "nombres.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

QString distancesAcceptees()
{
    return QCoreApplication::translate("ValeursCourse", "%1, puis %2")
        .arg(listes::distancesFixes().join(QStringLiteral(", ")), distancesLonguesAcceptees());
}

} // namespace

QString distancesLonguesAcceptees()
{
    const QStringList longues = listes::distancesLongues();
    const QString pas = QString::number(longues.at(1).toInt() - longues.at(0).toInt());
    return QCoreApplication::translate("ValeursCourse", "de %1 à %2 de %3 en %3").arg(longues.constFirst(), longues.constLast(), pas);
}

QString listeOu(QStringList valeurs)
{
    const QString derniere = valeurs.takeLast();
    if (valeurs.isEmpty())
        return derniere;
    return QCoreApplication::translate("ValeursCourse", "%1 ou %2").arg(valeurs.join(QStringLiteral(", ")), derniere);
}

QString bassinsAcceptes()
{
    QStringList longueurs;
    for (const int longueur : listes::longueursBassin)
        longueurs << QString::number(longueur);
    return listeOu(longueurs);
}

QString pourcentagesAcceptes()
{
    const QStringList items = listes::pourcentages();
    return QCoreApplication::translate("ValeursCourse", "de %1 à %2, sauf %3")
        .arg(items.constFirst(), items.constLast(), listes::pourcentagesComplets().at(listes::positionRetiree));
}

Issue lireDistance(ListesCourse &course, const QString &texte)
{
    if (texte.trimmed().isEmpty())
        return Issue::echec(QCoreApplication::translate("ValeursCourse", "distance vide"));
    const QStringList items = listes::distancesFixes() + listes::distancesLongues();
    // A French spreadsheet writes "12,5": the comma reads as the list's point.
    QString lu = texte.trimmed();
    lu.replace(QLatin1Char(','), QLatin1Char('.'));
    // "12.5" names the item "12.50": the list writes its half metres with two decimals.
    for (const QString &essai : {lu, lu + QLatin1Char('0')}) {
        if (items.contains(essai) && (essai == lu || lu.endsWith(QStringLiteral(".5")))) {
            course.distance = essai;
            return Issue::faite();
        }
    }
    return Issue::echec(QCoreApplication::translate("ValeursCourse",
                                       "distance « %1 » refusée : une distance de la liste, %2 (12,5 ou 12.5 pour 12.50)")
        .arg(visible(texte), distancesAcceptees()));
}

Issue lireBassin(ListesCourse &course, const QString &texte)
{
    if (texte.trimmed().isEmpty())
        return Issue::echec(QCoreApplication::translate("ValeursCourse", "bassin vide"));
    for (const int longueur : listes::longueursBassin) {
        if (texte.trimmed() == QString::number(longueur)) {
            course.bassin = longueur;
            return Issue::faite();
        }
    }
    return Issue::echec(QCoreApplication::translate("ValeursCourse", "bassin « %1 » refusé : %2").arg(visible(texte), bassinsAcceptes()));
}

namespace {

struct TempsLu
{
    bool avecHeures = false;     // the text has an hours field, "h:m:s"
    bool avecFraction = false;   // and a fraction of a second, "s,cc", even ",00"
    int heures = 0;
    int minutes = 0;
    int secondes = 0;
    int centiemes = 0;
};

// [[h:]m:]s[.cc|,cc] once surrounding blanks are dropped; any number in range or not.
std::optional<TempsLu> decouperTemps(const QString &texte)
{
    static const QRegularExpression forme(
        QStringLiteral(R"(^(?:(?:(\d{1,2}):)?(\d{1,2}):)?(\d{1,2})(?:[.,](\d{1,2}))?$)"));
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    TempsLu t;
    t.avecHeures = m.hasCaptured(1);
    t.avecFraction = m.hasCaptured(4);
    t.heures = m.captured(1).toInt();
    t.minutes = m.captured(2).toInt();
    t.secondes = m.captured(3).toInt();
    // A fraction of a second: ".5" is 50 hundredths.
    t.centiemes = m.captured(4).leftJustified(2, QLatin1Char('0')).toInt();
    return t;
}

QString enClair(const TempsLu &t)
{
    QString texte = QStringLiteral("%1 h %2 min %3 s").arg(QString::number(t.heures), format00(t.minutes), format00(t.secondes));
    if (t.centiemes != 0)
        texte += QLatin1Char(' ') + format00(t.centiemes);
    return texte;
}

// What a spreadsheet writes for "m:ss" typed in a cell: it takes the text for hours and
// minutes and shows the duration as "hh:mm:ss", so the seconds are zero, and no fraction is
// written unless the cell's format asks for one. With hours the list offers, a fraction
// written says the hours are meant: "1:05:00,00" is an hour and five minutes.
bool formeTableur(const TempsLu &t, qsizetype heuresOffertes)
{
    return t.avecHeures && t.heures != 0 && t.heures <= 59 && t.secondes == 0 && t.centiemes == 0
           && (t.heures >= heuresOffertes || !t.avecFraction);
}

struct PourcentageLu
{
    QString entier;          // the digits before any decimal separator
    bool fraction = false;   // decimals other than zeros follow
};

// A percentage as a spreadsheet's percentage cell saves it: its "%" after the number,
// straight or after a blank (a no-break one in French), and decimals when its format shows
// some ("90,00 %"). Nothing when the text is no number at all.
std::optional<PourcentageLu> decouperPourcentage(const QString &texte)
{
    QString lu = texte.trimmed();
    if (lu.endsWith(QLatin1Char('%')))
        lu = lu.chopped(1).trimmed();
    const auto chiffres = [](QStringView t) {
        return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const qsizetype virgule = std::max(lu.indexOf(QLatin1Char(',')), lu.indexOf(QLatin1Char('.')));
    const QStringView entier = QStringView(lu).left(virgule < 0 ? lu.size() : virgule);
    const QStringView decimales = virgule < 0 ? QStringView() : QStringView(lu).sliced(virgule + 1);
    if (!chiffres(entier) || (virgule >= 0 && !chiffres(decimales)))
        return std::nullopt;
    const bool fraction = std::any_of(decimales.cbegin(), decimales.cend(), [](QChar c) { return c != u'0'; });
    return PourcentageLu{entier.toString(), fraction};
}

} // namespace

Issue lireTemps(ListesCourse &course, const QString &texte)
{
    if (texte.trimmed().isEmpty())
        return Issue::echec(QCoreApplication::translate("ValeursCourse", "temps vide"));
    const std::optional<TempsLu> t = decouperTemps(texte);
    const QStringList heuresOffertes = listes::heuresListe();
    if (!t || t->minutes > listes::dernieresMinutes || t->secondes > listes::dernieresSecondes) {
        return Issue::echec(QCoreApplication::translate("ValeursCourse",
                                           "temps « %1 » refusé : [[h:]m:]s[,cc], les heures à 0 ou 1, les minutes et "
                                           "les secondes de 0 à 59, les centièmes en deux chiffres au plus après une "
                                           "virgule ou un point (4:30,50 ou 4:30.50)")
            .arg(visible(texte)));
    }
    const QString derniereHeure = QString::number(heuresOffertes.size() - 1);
    // Minutes and seconds that a spreadsheet took for hours and minutes, whether those hours
    // fit the list or not: one refusal, with what was most likely meant, and how a time of an
    // hour or more is written on purpose.
    if (formeTableur(*t, heuresOffertes.size())) {
        const QString minutes = QString::number(t->heures);
        const QString secondes = format00(t->minutes);
        return Issue::echec(QCoreApplication::translate("ValeursCourse",
                                                        "temps « %1 » refusé : un tableur écrit ainsi « %2:%3 » tapé "
                                                        "dans une cellule, qu'il prend pour %2 h %3 min : pour %2 min "
                                                        "%3 s, écrivez %2:%3,00 ou 0:%4:%3 ; une durée d'une heure ou "
                                                        "plus s'écrit avec ses centièmes, de 1:00:00,00 à %5:59:59,99")
                                .arg(visible(texte), minutes, secondes, format00(t->heures), derniereHeure));
    }
    if (t->heures >= heuresOffertes.size()) {
        return Issue::echec(QCoreApplication::translate("ValeursCourse",
                                                        "temps « %1 » refusé : il se lit %2, et les heures vont de 0 à "
                                                        "%3 : %3:59:59,99 au plus")
                                .arg(visible(texte), enClair(*t), derniereHeure));
    }
    course.heures = heuresOffertes.at(t->heures);
    course.minutes = format00(t->minutes);
    course.secondes = format00(t->secondes);
    course.centiemes = format00(t->centiemes);
    return Issue::faite();
}

Issue lirePourcentage(ListesCourse &course, const QString &texte)
{
    if (texte.trimmed().isEmpty())
        return Issue::echec(QCoreApplication::translate("ValeursCourse", "pourcentage vide"));
    const auto lu = decouperPourcentage(texte);
    if (lu && lu->fraction) {
        return Issue::echec(QCoreApplication::translate("ValeursCourse",
                                                        "pourcentage « %1 » refusé : les pourcentages sont des nombres "
                                                        "entiers, comme dans la liste de la fenêtre, %2")
                                .arg(visible(texte), pourcentagesAcceptes()));
    }
    if (!lu || !listes::pourcentages().contains(lu->entier))
        return Issue::echec(QCoreApplication::translate("ValeursCourse", "pourcentage « %1 » refusé : un nombre entier %2").arg(visible(texte), pourcentagesAcceptes()));
    course.pourcentage = lu->entier;
    return Issue::faite();
}
