#pragma once

#include "feuille.h"

#include <QLocale>
#include <QString>

// A race as the lists would give it.
inline ListesCourse listesCourse(const QString &distance, int bassin, const QString &heures, const QString &minutes,
                                 const QString &secondes, const QString &centiemes, const QString &pourcentage)
{
    ListesCourse l;
    l.distance = distance;
    l.bassin = bassin;
    l.heures = heures;
    l.minutes = minutes;
    l.secondes = secondes;
    l.centiemes = centiemes;
    l.pourcentage = pourcentage;
    return l;
}

// The sheet of a race whose every question is answered OK, as a click on OK would.
inline FeuilleCourse feuilleAcceptee(const ListesCourse &listes, const QLocale &locale)
{
    return feuilleCourse(listes, [](const Controle &) { return Reponse::Ok; }, locale);
}
