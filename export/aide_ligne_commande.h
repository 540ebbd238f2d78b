#pragma once

#include <QString>

// What --help and --version answer. The help's lists of values are those of the window's
// lists, as the calculation accepts them.
QString texteAide(const QString &commande);
QString texteVersion();
