#!/usr/bin/env bash
# Times a first build of the program as run.sh makes it (tests and benchmarks off), in a folder
# of its own and with no compiler cache: the configuration, then the build, each as wall time
# and as processor time (user + system, the compilers' included), which another load on the
# machine disturbs far less than the wall time.
#   bench/temps_construction.sh debug|release [runs]
# JOURNAL_NINJA=<prefix> keeps each build's .ninja_log as <prefix>.<type>.<run>.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
debug) genre=Debug ;;
release) genre=Release ;;
*)
    echo "usage : $0 debug|release [essais]" >&2
    exit 2
    ;;
esac
essais=${2:-1}
command -v /usr/bin/time >/dev/null || { echo "/usr/bin/time manque (paquet time)" >&2; exit 1; }

for essai in $(seq "$essais"); do
    dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-construction.XXXXXX")
    env -u CMAKE_CXX_COMPILER_LAUNCHER /usr/bin/time -f "%e %U %S" -o "$dossier/configuration" \
        cmake -S . -B "$dossier/arbre" -G Ninja -DCMAKE_BUILD_TYPE="$genre" \
        -DLANEPACE_BUILD_TESTS=OFF -DLANEPACE_BUILD_BENCH=OFF >/dev/null
    /usr/bin/time -f "%e %U %S" -o "$dossier/construction" cmake --build "$dossier/arbre" >/dev/null
    read -r cmur cuser csys <"$dossier/configuration"
    read -r bmur buser bsys <"$dossier/construction"
    printf '%s, essai %d : configuration %s s (processeur %.1f s), construction %s s (processeur %.1f s : user %s + sys %s), charge %s\n' \
        "$1" "$essai" "$cmur" "$(awk "BEGIN { print $cuser + $csys }")" "$bmur" "$(awk "BEGIN { print $buser + $bsys }")" "$buser" "$bsys" \
        "$(cut -d' ' -f1-3 /proc/loadavg)"
    # The build's own log (each step's start and end) for whoever studies its order.
    [ -z "${JOURNAL_NINJA:-}" ] || cp "$dossier/arbre/.ninja_log" "$JOURNAL_NINJA.$1.$essai"
    rm -rf "$dossier"
done
