#!/usr/bin/env bash
# The real executable on a real X server: it opens its window, a second copy leaves
# quietly while the first keeps running, a lock left behind by a copy that died does not
# keep the next one from starting, and without a display it says so and fails.
#
# usage: instance_unique.sh <path to LANEPACEv1>
# Needs DISPLAY (an X server without window manager will do) and xdotool; xev, if
# present, also watches that the second copy never maps a window.

set -u

programme=${1:?usage: instance_unique.sh <path to LANEPACEv1>}
attente=20   # seconds allowed for a window to appear or a copy to end

if [ ! -x "$programme" ]; then
    echo "FAIL: $programme is not an executable" >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: DISPLAY is not set; start an X server (Xvfb) and export DISPLAY" >&2
    exit 77
fi
if ! command -v xdotool >/dev/null; then
    echo "SKIP: xdotool is not installed" >&2
    exit 77
fi
if ! timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "FAIL: cannot reach the X server $DISPLAY" >&2
    exit 1
fi

# A private runtime directory, so that the lock is ours alone and a copy the user runs
# elsewhere does not interfere.
dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-instance.XXXXXX") || exit 1
chmod 0700 "$dossier"
export XDG_RUNTIME_DIR=$dossier
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
verrou=$dossier/lanepacev1.lock

processus=()
nettoyer() {
    local p
    for p in "${processus[@]}"; do
        kill -9 "$p" 2>/dev/null
    done
    for p in "${processus[@]}"; do
        wait "$p" 2>/dev/null
    done
    rm -rf "$dossier"
}
trap nettoyer EXIT
trap 'exit 130' INT TERM

echecs=0
verifier() {   # verifier "what is expected" command...
    local attendu=$1
    shift
    if "$@"; then
        echo "ok   - $attendu"
    else
        echo "FAIL - $attendu"
        echecs=$((echecs + 1))
    fi
}

# Starts a copy in the background; its PID goes to the variable named by $1.
lancer() {
    local -n _pid=$1
    "$programme" >"$dossier/sortie.$1" 2>&1 &
    _pid=$!
    processus+=("$_pid")
}

# The visible "LANEPACEv1" window of a process, waiting for it to appear.
attendreFenetre() {
    timeout "$attente" xdotool search --sync --onlyvisible --all --pid "$1" --name '^LANEPACEv1$' 2>/dev/null | head -n 1
}

fenetresVisibles() {
    xdotool search --onlyvisible --name '^LANEPACEv1$' 2>/dev/null | sort
}

vivant() { kill -0 "$1" 2>/dev/null; }

premiereLigneVerrou() { head -n 1 "$verrou" 2>/dev/null; }

egal() { [ "$1" = "$2" ]; }

# Stops a copy for good, as a crash would: the lock stays behind.
tuer() {
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# A PID that names no process: one of a process that has just ended.
pidLibre() {
    local p
    sh -c 'exit 0' &
    p=$!
    wait "$p"
    while vivant "$p"; do
        p=$((p + 1))
    done
    echo "$p"
}

# A lock as Qt 6 writes it: PID, process name, host name, machine id, boot id. Older Qt
# wrote only the first three lines, which is what a lock from an older build holds.
ecrireVerrou() {   # ecrireVerrou pid name lines
    local machine boot
    machine=$(cat /etc/machine-id 2>/dev/null || cat /var/lib/dbus/machine-id 2>/dev/null)
    boot=$(cat /proc/sys/kernel/random/boot_id 2>/dev/null)
    if [ "$3" = 3 ]; then
        printf '%s\n%s\n%s\n' "$1" "$2" "$(hostname)" >"$verrou"
    else
        printf '%s\n%s\n%s\n%s\n%s\n' "$1" "$2" "$(hostname)" "$machine" "$boot" >"$verrou"
    fi
}

# Starting over a given lock: the copy opens its window and takes the lock over.
demarreMalgreVerrou() {   # demarreMalgreVerrou "description"
    local p f
    lancer p
    f=$(attendreFenetre "$p")
    verifier "$1: the copy opens its window" test -n "$f"
    verifier "$1: the copy now holds the lock" egal "$(premiereLigneVerrou)" "$p"
    tuer "$p"
}

echo "# first copy"
lancer premier
fenetre=$(attendreFenetre "$premier")
verifier "the first copy shows a visible window titled LANEPACEv1" test -n "$fenetre"
if [ -z "$fenetre" ]; then
    echo "output of the first copy:"
    cat "$dossier/sortie.premier"
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
verifier "the window is 783 pixels wide (got $WIDTH)" egal "$WIDTH" 783
verifier "the window is 550 pixels high plus a menu bar (got $HEIGHT)" test "$HEIGHT" -gt 560
verifier "the first copy holds the lock" egal "$(premiereLigneVerrou)" "$premier"

echo "# second copy while the first runs"
espion=
if command -v xev >/dev/null; then
    xev -root -event substructure >"$dossier/xev" 2>&1 &
    espion=$!
    processus+=("$espion")
    sleep 0.5
fi
debut=$(date +%s%N)
"$programme" >"$dossier/sortie.second" 2>&1 &
second=$!
processus+=("$second")
limite=$((SECONDS + attente))
while vivant "$second" && [ "$SECONDS" -lt "$limite" ]; do
    sleep 0.02
done
vivant "$second" && kill -9 "$second"
wait "$second"
code=$?
duree=$((($(date +%s%N) - debut) / 1000000))
verifier "the second copy ends with status 0 (got $code, after $duree ms)" egal "$code" 0
verifier "the second copy ends within 5 s (took $duree ms)" test "$duree" -lt 5000
verifier "the second copy prints nothing" test ! -s "$dossier/sortie.second"
if [ -n "$espion" ]; then
    sleep 0.3
    kill "$espion" 2>/dev/null
    wait "$espion" 2>/dev/null
    verifier "the second copy maps no window (xev saw no MapNotify)" test "$(grep -c '^MapNotify' "$dossier/xev")" -eq 0
else
    echo "# xev not found: map events not watched"
fi
verifier "the first copy is still running" vivant "$premier"
verifier "the first copy's window is still visible" egal "$(attendreFenetre "$premier")" "$fenetre"
verifier "its window is the only LANEPACEv1 window" egal "$(fenetresVisibles)" "$fenetre"
verifier "the lock still names the first copy" egal "$(premiereLigneVerrou)" "$premier"

echo "# a copy that crashed"
tuer "$premier"
verifier "a copy killed with SIGKILL leaves its lock behind" egal "$(premiereLigneVerrou)" "$premier"
verifier "its window is gone" test -z "$(fenetresVisibles)"
demarreMalgreVerrou "lock of a killed copy"

echo "# locks written by hand"
for lignes in 5 3; do
    ecrireVerrou "$(pidLibre)" LANEPACEv1 "$lignes"
    demarreMalgreVerrou "$lignes-line lock naming a PID that does not exist"
done
# After a restart the PID may now belong to another program: that is no copy of ours.
sleep 300 &
autre=$!
processus+=("$autre")
ecrireVerrou "$autre" LANEPACEv1 5
demarreMalgreVerrou "lock naming a live process that is not LANEPACEv1"
kill "$autre" 2>/dev/null

echo "# no display"
rm -f "$verrou"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$attente" "$programme" >"$dossier/sortie.sans" 2>&1
code=$?
verifier "without DISPLAY the program fails (status $code)" test "$code" -ne 0 -a "$code" -ne 124
verifier "without DISPLAY it says why" grep -q 'DISPLAY' "$dossier/sortie.sans"
verifier "without DISPLAY it takes no lock" test ! -e "$verrou"
echo "  message: $(head -n 1 "$dossier/sortie.sans")"

if [ "$echecs" -ne 0 ]; then
    echo "$echecs check(s) failed"
    exit 1
fi
echo "all checks passed"
