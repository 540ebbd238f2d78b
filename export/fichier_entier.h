#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Puts a file in place only once every byte of it was written: it is written beside its
// place and renamed over it at the end (FichierComplet, the one checked write the program
// has), so a failure (a folder that refuses, a full disk) leaves no part of it and whatever
// file was there untouched. The answer is the reason for a failure, in words for the user;
// none when the file is in place.
std::optional<QString> ecrireFichierEntier(const QString &chemin, const std::function<bool(QIODevice &)> &ecrire);
std::optional<QString> ecrireFichierEntier(const QString &chemin, const QByteArray &octets);
