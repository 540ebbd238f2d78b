#pragma once

#include "secondes.h"

#include <cstdint>

// The race inputs as read from the lists, the two flags that keep the commands apart,
// and the page request of the printout. Every field starts at zero (false).
struct SaisieCourse
{
    std::int16_t distance = 0;   // whole metres
    std::int16_t heures = 0;
    std::int16_t minutes = 0;
    std::int16_t secondes = 0;
    SecondesFixes centiemes;     // a whole number of hundredths: the entry "45" is the value 45
    std::int16_t pourcentage = 0;
    bool grilleEffacee = false;    // the grid holds no current result: Calculate may run
    bool saisieModifiee = false;   // the inputs were touched since start-up or the last reset
    std::int16_t nombreLignes = 0;
    std::int16_t lignesPage = 0;
    std::int16_t decalagePage = 0;
    std::int16_t numeroPage = 0;
    std::int16_t nombrePages = 0;
};
