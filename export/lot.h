#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A squad file: UTF-8, fields separated by ";" or "," (the head line says which), a head line
// "nom;distance;bassin;temps;pourcentage" or, in English, "name;distance;pool;time;percentage"
// (in any case), then one swimmer per line. Fields may be quoted ("..."), as spreadsheets
// write them.
struct LigneLot
{
    int numero = 0;       // the line's number in the file, the head line being 1
    QStringList champs;   // empty when `refus` says why the line cannot be read
    QString refus;
};

struct Lot
{
    QString refus;           // why the file as a whole cannot be read; then no lines
    QList<LigneLot> lignes;  // the lines after the head, blank ones left out
};

inline constexpr int champsLot = 5;

Lot lireLot(const QByteArray &octets);

// A swimmer's name made a file name that stays in its folder: put in Unicode's composed
// form (NFC), control characters dropped, path separators made blanks, then no leading dot
// or blank. Empty when nothing is left.
QString nomDeFichier(const QString &nom);
