#include "valeurs_course.h"

#include "listes.h"
#include "nombres.h"

#include <QCoreApplication>
#include <QRegularExpression>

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
    bool avecHeures = false;   // the text has an hours field, "h:m:s"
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
// minutes and shows the duration as "hh:mm:ss", so the seconds and hundredths are zero.
bool formeTableur(const TempsLu &t)
{
    return t.avecHeures && t.heures != 0 && t.secondes == 0 && t.centiemes == 0;
}

} // namespace

Issue lireTemps(ListesCourse &course, const QString &texte)
{
    const std::optional<TempsLu> t = decouperTemps(texte);
    const QStringList heuresOffertes = listes::heuresListe();
    if (!t || t->minutes > listes::dernieresMinutes || t->secondes > listes::dernieresSecondes) {
        return Issue::echec(QCoreApplication::translate("ValeursCourse",
                                           "temps « %1 » refusé : [[h:]m:]s[,cc], les heures à 0 ou 1, les minutes et "
                                           "les secondes de 0 à 59, les centièmes en deux chiffres au plus après une "
                                           "virgule ou un point (4:30,50 ou 4:30.50)")
            .arg(visible(texte)));
    }
    if (t->heures >= heuresOffertes.size()) {
        const QString lu = QCoreApplication::translate("ValeursCourse", "temps « %1 » refusé : il se lit %2, et les heures vont de 0 à %3")
                               .arg(visible(texte), enClair(*t), QString::number(heuresOffertes.size() - 1));
        // Hours that a minute count can stand for: the text is most likely "m:ss" taken
        // for hours and minutes, and saying so is what lets the user write it again.
        if (formeTableur(*t) && t->heures <= 59) {
            const QString minutes = QString::number(t->heures);
            const QString secondes = format00(t->minutes);
            return Issue::echec(lu
                   + QCoreApplication::translate("ValeursCourse",
                                                 " ; un tableur écrit ainsi « %1:%2 » tapé dans une cellule, qu'il prend "
                                                 "pour %1 h %2 min : pour %1 min %2 s, écrivez %1:%2,00 ou 0:%3:%2")
                         .arg(minutes, secondes, format00(t->heures)));
        }
        return Issue::echec(lu + QCoreApplication::translate("ValeursCourse", " : %1:59:59,99 au plus").arg(QString::number(heuresOffertes.size() - 1)));
    }
    course.heures = heuresOffertes.at(t->heures);
    course.minutes = format00(t->minutes);
    course.secondes = format00(t->secondes);
    course.centiemes = format00(t->centiemes);
    return Issue::faite();
}

QString noteLectureTemps(const QString &texte)
{
    const std::optional<TempsLu> t = decouperTemps(texte);
    if (!t || !formeTableur(*t) || t->heures >= listes::heuresListe().size() || t->minutes > listes::dernieresMinutes)
        return {};
    return QCoreApplication::translate("ValeursCourse", "lu : %1").arg(enClair(*t));
}

Issue lirePourcentage(ListesCourse &course, const QString &texte)
{
    const QString lu = texte.trimmed();
    if (!listes::pourcentages().contains(lu))
        return Issue::echec(QCoreApplication::translate("ValeursCourse", "pourcentage « %1 » refusé : un nombre entier %2").arg(visible(texte), pourcentagesAcceptes()));
    course.pourcentage = lu;
    return Issue::faite();
}
