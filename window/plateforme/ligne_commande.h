#pragma once

#include <optional>

// Answers --help and --version on the terminal and refuses what the program does not
// understand, before any window, display connection or lock exists. An answer that cannot
// be written (a full disk, a closed standard output) ends with status 1 and a line on the
// error stream. Returns the exit status when the program must stop there, nothing when it
// goes on to open its window.
std::optional<int> traiterLigneCommande(int argc, char *argv[]);
