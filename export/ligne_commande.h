#pragma once

#include "lecture_ligne_commande.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>

class QIODevice;

// Answers on the terminal what the command line (the program's name first) asks without the
// window: --help, --version, a calculation (one race, or one PDF per swimmer of a squad
// file), or the refusal of a line the program cannot follow. Results and answers go to
// `sortie`, messages to `erreurs`. `logo`, the picture of the report's header band, is asked
// for only once a PDF is to be drawn. Answers the exit status; nothing when the line asks for
// the window.
std::optional<int> repondreLigneCommande(const QStringList &arguments, QIODevice &sortie, QIODevice &erreurs,
                                         const std::function<QImage()> &logo);

// The same for main(), on the standard streams, before any application, display connection
// or lock exists. In French it makes no application for a table; in English (langueDuBureau)
// it makes the one the answer needs and installs the program's catalogue on it, since Qt
// translates only through a running application.
std::optional<int> repondreLigneCommande(int argc, char *argv[], const std::function<QImage()> &logo);
