#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// Caption of the lengths label for a distance item and the pool list's selected position
// (0: 25 m pool, 1: 50 m pool). No caption (the label stays as it is) for any other position.
// A distance whose length count does not fit a 64-bit integer ("1e308", "3e20") raises the
// overflow error (ErreurOutil 6), as one too large for a double already does.
std::optional<QString> libelleLongueurs(QStringView texteDistance, int positionBassin, const QLocale &locale);
