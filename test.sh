#!/usr/bin/env bash
# Installs what the tests need on Debian 12, builds, and runs the whole suite: core
# tests, widget tests under the offscreen platform, and display tests under a private
# Xvfb that this script starts and stops. Then the same suite again on the sanitize
# build (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer); LANEPACE_SANITIZE=0
# leaves that pass out. Arguments go to both ctest runs (-L core, -R name ...).
set -euo pipefail
cd "$(dirname "$0")"
. packaging/dependances.sh
installer_paquets "${PAQUETS_CONSTRUCTION[@]}" "${PAQUETS_TESTS[@]}"

preset=${LANEPACE_PRESET:-debug}
cmake --preset "$preset" -DLANEPACE_BUILD_TESTS=ON -DLANEPACE_BUILD_BENCH=ON >/dev/null
cmake --build --preset "$preset"

# A free display number: no lock file and no socket for it.
numero=90
while [ -e "/tmp/.X${numero}-lock" ] || [ -e "/tmp/.X11-unix/X${numero}" ]; do
    numero=$((numero + 1))
done
Xvfb ":${numero}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${numero}" ] && break
    sleep 0.1
done
[ -e "/tmp/.X11-unix/X${numero}" ] || { echo "Xvfb n'a pas démarré sur :${numero}" >&2; exit 1; }

DISPLAY=":${numero}" ctest --preset "$preset" "$@"

if [ "${LANEPACE_SANITIZE:-1}" != 0 ] && [ "$preset" != sanitize ]; then
    cmake --preset sanitize -DLANEPACE_BUILD_TESTS=ON >/dev/null
    cmake --build --preset sanitize
    DISPLAY=":${numero}" ctest --preset sanitize "$@"
fi
