#pragma once

#include "secondes.h"

#include <cstdint>

// The race inputs as read from the lists, and the rows of the table they last gave. Every
// field starts at zero.
struct SaisieCourse
{
    std::int16_t distance = 0;   // whole metres
    std::int16_t heures = 0;
    std::int16_t minutes = 0;
    std::int16_t secondes = 0;
    SecondesFixes centiemes;     // a whole number of hundredths: the entry "45" is the value 45
    std::int16_t pourcentage = 0;
    std::int16_t nombreLignes = 0;   // 12.5 m marks of the last calculated table
};
