#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>

class QCommandLineParser;
class QIODevice;

// The options of a calculation on the command line; `valeur` names the value an option
// takes, none for a switch. The program's own parser accepts them so that --help and
// --version still answer when they are given too.
struct OptionCalcul
{
    const char *nom;
    const char *valeur;
};
inline constexpr OptionCalcul optionsCalcul[] = {
    {"distance", "D"},  {"bassin", "B"},         {"temps", "T"},      {"pourcentage", "P"},
    {"oui", nullptr},   {"format", "F"},         {"sortie", "FICHIER"}, {"pdf", "FICHIER"},
    {"lot", "GROUPE"},  {"dossier", "DOSSIER"}, {"remplacer", nullptr},
};

// Declares those options, with their values' names, to a parser.
void declarerOptionsCalcul(QCommandLineParser &analyseur);

// Exit statuses of a calculation on the command line.
namespace statuts {
inline constexpr int ok = 0;
inline constexpr int echec = 1;      // a file not read or not written, a squad line in error
inline constexpr int usage = 2;      // an option or a value refused
inline constexpr int controle = 3;   // a plausibility check stopped the calculation
} // namespace statuts

// Runs the calculation that the arguments (the program's name first) ask for: one race
// written as text, CSV, JSON or a workbook (to a file only) and, if asked, its report as PDF; or one PDF per swimmer of a
// squad file. Results go to `sortie`, messages to `erreurs`. `logo`, the picture of the
// report's header band, is asked for only once a PDF is to be drawn. Answers the exit status.
int executerCalcul(const QStringList &arguments, QIODevice &sortie, QIODevice &erreurs,
                   const std::function<QImage()> &logo);

// For the program's main(): when the command line names one of the options above and
// neither --help nor --version, runs it on the terminal, without any display, and answers
// its exit status; nothing for any other command line.
std::optional<int> calculEnLigneDeCommande(int argc, char *argv[], const std::function<QImage()> &logo);
