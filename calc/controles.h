#pragma once

#include "boite.h"
#include "saisie_course.h"

#include <QList>
#include <QString>

#include <cstdint>

// Plausible range of a race time for a distance, in single precision as it is compared.
struct BornesVitesse
{
    float e = 0.0f;   // below: too fast
    float f = 0.0f;   // above: too slow
};

BornesVitesse bornesVitesse(std::int16_t distance);

// G: the reference time in single precision.
float tempsSimple(const SaisieCourse &saisie);

struct Controle
{
    int numero = 0;        // 1 to 5
    Boite boite;
    bool arrete = false;   // informs and stops whatever the answer; otherwise Cancel stops, OK goes on
};

// The checks that fire for inputs already read, in the order they are asked. A check that
// stops whatever the answer ends the list.
QList<Controle> controlesSaisie(const SaisieCourse &saisie, const QString &echo, const QString &texteDistance);
