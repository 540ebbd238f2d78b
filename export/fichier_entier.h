#pragma once

#include "ecriture_verifiee.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Puts a file in place only once every byte of it was written: it is written beside its
// place and renamed over it at the end (FichierComplet, the one checked write the program
// has), so a failure (a folder that refuses, a full disk) leaves no part of it and whatever
// file was there untouched. The answer is the reason for a failure, in words for the user;
// none when the file is in place. `mode` says how it meets what is already at that name.
std::optional<QString> ecrireFichierEntier(const QString &chemin, const std::function<bool(QIODevice &)> &ecrire,
                                           ModeEcriture mode = {});
// The same into a file the caller keeps, to ask it afterwards why it was not put in place.
std::optional<QString> ecrireFichierEntier(FichierComplet &fichier, const std::function<bool(QIODevice &)> &ecrire);
std::optional<QString> ecrireFichierEntier(const QString &chemin, const QByteArray &octets, ModeEcriture mode = {});
