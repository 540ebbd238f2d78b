#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A squad file as spreadsheets save it: fields separated by ";", "," or a tab (the head line
// says which), a head line "nom;distance;bassin;temps;pourcentage" or, in English,
// "name;distance;pool;time;percentage" (in any case), then one swimmer per line. Fields may
// be quoted ("..."). The text is UTF-8 when its bytes are (with or without a byte-order
// mark), UTF-16 when a byte-order mark says so (Excel's "Texte Unicode"), and otherwise
// Windows-1252, which a French Excel writes its CSV in.
struct LigneLot
{
    int numero = 0;       // the line's number in the file, the head line being 1
    QStringList champs;   // empty when `refus` says why the line cannot be read
    QString refus;
};

// How the file's bytes were read as text.
enum class Encodage { Utf8, Utf16, Windows1252 };

struct Lot
{
    QString refus;           // why the file as a whole cannot be read; then no lines
    Encodage encodage = Encodage::Utf8;
    QList<LigneLot> lignes;  // the lines after the head, blank ones left out
};

inline constexpr int champsLot = 5;

Lot lireLot(const QByteArray &octets);

// Which text the squad file named `nom` was read as, said once to the user beside its lines.
QString texteEncodage(Encodage encodage, const QString &nom);

// A swimmer's name made a file name that stays in its folder: put in Unicode's composed
// form (NFC), control characters dropped, path separators made blanks, then no leading dot
// or blank. Empty when nothing is left.
QString nomDeFichier(const QString &nom);
