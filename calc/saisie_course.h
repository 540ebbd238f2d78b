#pragma once

#include "secondes.h"

#include <cstdint>

// Flags of the record are 16-bit integers holding 0 or -1, as the record has always stored them.
inline constexpr std::int16_t faux = 0;
inline constexpr std::int16_t vrai = -1;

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
    std::int16_t grilleEffacee = faux;   // the grid holds no current result: Calculate may run
    std::int16_t saisieModifiee = faux;  // the inputs were touched since start-up or the last reset
    std::int16_t nombreLignes = 0;
    std::int16_t lignesPage = 0;
    std::int16_t decalagePage = 0;
    std::int16_t numeroPage = 0;
    std::int16_t nombrePages = 0;
};
