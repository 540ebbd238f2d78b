#pragma once

#include "feuille.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The sheet as a workbook (.xlsx) for a coach's spreadsheet, made with libxlsxwriter. One
// worksheet: a block naming the race (its line as the report writes it, then the distance,
// the pool, the lengths, the reference time, the percentage, the time to swim and `date`),
// then the grid's heads and one row per 12.5 m mark. Every time is a duration value (days,
// as spreadsheets count time) equal to the hundredths the grid shows, written as a coach
// reads it: minutes, seconds and hundredths, with hours only when there are any; every
// distance is a number. The head row stays on screen when the table scrolls and is
// repeated on each printed page; the page is A4, one page wide.
struct Classeur
{
    QByteArray octets;   // the whole file; empty when it could not be made
    QString raison;      // why not, in words for the user
};

// The sheet must be a computed one (no check stopped it). `date`, the block's, is kept to the
// second (and shown to the minute): the same sheet at the same second gives the same bytes.
Classeur classeur(const FeuilleCourse &feuille, const QDateTime &date);
