#pragma once

#include "secondes.h"

#include <QString>

#include <cstdint>

// One race as the lists offer it: each input is the text of one of their items, the pool
// its length in metres. Built from nothing, it holds what a freshly started window shows.
// The window, the command line, a squad's line and the printed report all take it.
struct ListesCourse
{
    ListesCourse();

    QString distance;      // "12.50", "25", ... "1500"
    int bassin = 25;       // 25 or 50
    QString heures;        // "00" or "01"
    QString minutes;       // "00" .. "59"
    QString secondes;      // "00" .. "59"
    QString centiemes;     // "00" .. "99"
    QString pourcentage;   // "0" .. "200", never "100"
};

// The race inputs as read from the lists' texts. Every field starts at zero.
struct SaisieCourse
{
    std::int16_t distance = 0;   // whole metres
    std::int16_t heures = 0;
    std::int16_t minutes = 0;
    std::int16_t secondes = 0;
    SecondesFixes centiemes;     // a whole number of hundredths: the entry "45" is the value 45
    std::int16_t pourcentage = 0;
};
