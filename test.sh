#!/usr/bin/env bash
# Installs what the tests need on Debian 12, builds, and runs the whole suite: core
# tests, widget tests under the offscreen platform, display tests under a private Xvfb
# and Wayland tests on a private headless weston, both started and stopped by this
# script. Between the build and the tests, the program, its tests and benchmarks are
# built once more with Clang through clazy, Qt's own checker, where any warning stops
# the script (LANEPACE_CLAZY=0 leaves that build out). Then the same suite again on the
# sanitize build (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer);
# LANEPACE_SANITIZE=0 leaves that pass out. Arguments go to both ctest runs (-L core,
# -R name ...).
set -euo pipefail
cd "$(dirname "$0")"
. packaging/dependances.sh
installer_paquets "${PAQUETS_CONSTRUCTION[@]}" "${PAQUETS_TESTS[@]}"
# A French desktop (decimal comma, French texts), a German one (decimal comma, English texts)
# and an English one: the tests that write or read numbers run under them as well as under C.
preparer_locales fr_FR.UTF-8 de_DE.UTF-8 en_US.UTF-8

preset=${LANEPACE_PRESET:-debug}
cmake --preset "$preset" -DLANEPACE_BUILD_TESTS=ON -DLANEPACE_BUILD_BENCH=ON >/dev/null
cmake --build --preset "$preset"

# Only built: the preset makes every warning, Clang's and clazy's, an error.
if [ "${LANEPACE_CLAZY:-1}" != 0 ]; then
    cmake --preset clazy >/dev/null
    cmake --build --preset clazy
fi

# A free display number: no lock file and no socket for it.
numero=90
while [ -e "/tmp/.X${numero}-lock" ] || [ -e "/tmp/.X11-unix/X${numero}" ]; do
    numero=$((numero + 1))
done
xvfb=
weston=
wayland=
arreter() {
    local p
    for p in $xvfb $weston; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    [ -z "$wayland" ] || rm -rf "$wayland"
}
trap arreter EXIT
Xvfb ":${numero}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${numero}" ] && break
    sleep 0.1
done
[ -e "/tmp/.X11-unix/X${numero}" ] || { echo "Xvfb n'a pas démarré sur :${numero}" >&2; exit 1; }

# A private headless Wayland compositor for the tests that run the program natively on
# Wayland (label wayland): its own runtime folder and socket, named to them by
# LANEPACE_WAYLAND_DISPLAY. If it cannot start, those tests are skipped and say why.
wayland=$(mktemp -d /tmp/lanepace-wayland.XXXXXX)
prise=$wayland/execution/lanepace-wayland
bash tests/common/compositeur_wayland.sh "$wayland/execution" lanepace-wayland >"$wayland/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
    [ -S "$prise" ] || ! kill -0 "$weston" 2>/dev/null && break
    sleep 0.1
done
environnement=(DISPLAY=":${numero}")
if [ -S "$prise" ] && kill -0 "$weston" 2>/dev/null; then
    environnement+=(LANEPACE_WAYLAND_DISPLAY="$prise")
else
    raison="weston n'a pas démarré : $(tail -n 3 "$wayland/weston.log" | tr '\n' ' ')"
    echo "$raison ; les tests Wayland seront sautés" >&2
    environnement+=(LANEPACE_WAYLAND_ABSENT="$raison")
fi

env "${environnement[@]}" ctest --preset "$preset" "$@"

if [ "${LANEPACE_SANITIZE:-1}" != 0 ] && [ "$preset" != sanitize ]; then
    cmake --preset sanitize -DLANEPACE_BUILD_TESTS=ON >/dev/null
    cmake --build --preset sanitize
    env "${environnement[@]}" ctest --preset sanitize "$@"
fi
