#pragma once

#include "boite.h"
#include "controles.h"
#include "saisie_course.h"
#include "tableau.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>

// Reads the lists' texts into the record in the lists' order, field by field (the pool plays
// no part): a text whose number does not fit its field raises ErreurOutil and leaves the
// fields before it read.
void lireSaisie(SaisieCourse &saisie, const ListesCourse &listes, bool avecDistance);

// How a check is answered: by the button a user chose in its box, or by a rule fixed in advance.
using RepondreControle = std::function<Reponse(const Controle &controle)>;

struct ResultatCalcul
{
    QList<Controle> controles;   // the checks that fired, in the order they were asked
    bool arrete = false;         // the last of them stopped the calculation: no time, no table
    QString tempsCible;          // the time at the percentage, in result notation
    TableauTemps tableau;
};

// The calculation from the reading of the lists to the table: the checks in their order, each
// answered through `repondre` (checks 1 and 2 stop whatever the answer, 3 to 5 stop unless
// answered OK), then the reference time, the time at the percentage and the four result
// columns. Failures raise ErreurOutil, for the caller's guard; the record keeps what was read.
ResultatCalcul calculCourse(SaisieCourse &saisie, const ListesCourse &listes, const RepondreControle &repondre,
                            const QLocale &locale);
