#!/usr/bin/env bash
# Builds LANEPACEv1 (installing what it needs on Debian 12) and starts it.
set -euo pipefail
cd "$(dirname "$0")"

programme=build/release/lanepacev1
affichage=1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # Said before the build, which takes a while: the window cannot open here.
    affichage=0
    echo "Aucun affichage disponible (ni DISPLAY ni WAYLAND_DISPLAY) : LANEPACEv1 sera construit" >&2
    echo "mais pas lancé ; lancez-le ensuite depuis une session graphique." >&2
fi

. packaging/dependances.sh
installer_paquets "${PAQUETS_CONSTRUCTION[@]}"

cmake --preset release -DLANEPACE_BUILD_TESTS=OFF -DLANEPACE_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release

if [ "$affichage" -eq 0 ]; then
    echo "LANEPACEv1 est construit : $PWD/$programme" >&2
    echo "Aucun affichage disponible : lancez-le depuis une session graphique." >&2
    exit 1
fi
exec "./$programme" "$@"
