#!/bin/bash
# Instructions of one start-up, from the command to the window painted, counted by callgrind:
# repeatable whatever else the machine runs, unlike a start's wall time. The program is ended
# by the plugin quitter_apres_affichage once its window is painted, on the offscreen platform.
#   bench/compter_demarrage.sh <build folder> [locale]
# prints the program's count and the bare window's (bench/fenetre_nue.cpp), in millions.
set -euo pipefail
construction=$(realpath "${1:?usage: compter_demarrage.sh <build folder> [locale]}")
locale=${2:-fr_FR.UTF-8}
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }

execution=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-compte.XXXXXX")
trap 'rm -rf "$execution"' EXIT
chmod 700 "$execution"

compter() {   # compter <program>: the count of instructions, in millions
    local sortie=$execution/callgrind.out
    env -u LANGUAGE -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY \
        LC_ALL="$locale" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$execution" \
        QT_QPA_GENERIC_PLUGINS=quitterapresaffichage QT_PLUGIN_PATH="$construction/bench/greffons" \
        valgrind --tool=callgrind --callgrind-out-file="$sortie" "$1" >/dev/null 2>&1
    awk '/^summary:/ { printf "%.2f\n", $2 / 1e6 }' "$sortie"
    rm -f "$sortie" "$execution"/lanepacev1.lock
}

echo "locale $locale"
echo "programme   $(compter "$construction/lanepacev1") M"
echo "fenetre_nue $(compter "$construction/bench/lanepace_fenetre_nue") M"
