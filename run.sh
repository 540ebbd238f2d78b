#!/usr/bin/env bash
# Builds LANEPACEv1 (installing what it needs on Debian 12) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. packaging/dependances.sh
installer_paquets "${PAQUETS_CONSTRUCTION[@]}"

cmake --preset release -DLANEPACE_BUILD_TESTS=OFF -DLANEPACE_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "LANEPACEv1 est construit (build/release/LANEPACEv1), mais aucun affichage n'est disponible :" >&2
    echo "lancez-le depuis une session graphique." >&2
    exit 1
fi
exec ./build/release/LANEPACEv1 "$@"
