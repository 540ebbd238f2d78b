#!/usr/bin/env bash
# The real executable on a real X server: it opens its window, a second copy leaves
# quietly while the first keeps running, and only a live copy stops a start: a lock left
# behind by a copy that died, an empty or garbled lock file, a directory at the lock path
# or a lock that cannot be taken at all does not keep the next one from starting. Many
# copies started at once leave one running (instance_rafales.sh presses that harder).
# Without a display it says so and fails.
#
# usage: instance_unique.sh <path to LANEPACEv1>
# Needs DISPLAY (an X server without window manager will do) and xdotool; xev, if
# present, also watches that the second copy never maps a window.

set -u

programme=${1:?usage: instance_unique.sh <path to LANEPACEv1>}
# A private runtime directory, so that the lock is ours alone and a copy the user runs
# elsewhere does not interfere.
dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-instance.XXXXXX") || exit 1
. "$(dirname "$0")/commun.sh"
exigerServeurX

prendreDossierExecution

premiereLigneVerrou() { head -n 1 "$verrou" 2>/dev/null; }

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
    cat "$dossier/sortie.premier" "$dossier/erreurs.premier"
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

echo "# locks that no copy holds"
# What a power cut while the lock is written leaves behind: an empty or garbled file,
# written long before this start.
: >"$verrou"
touch -d '1 hour ago' "$verrou"
demarreMalgreVerrou "empty lock file"
printf '\001\377pas un verrou\n\n' >"$verrou"
touch -d '1 hour ago' "$verrou"
demarreMalgreVerrou "lock file holding garbage"
# Just written, by nobody that holds it: only the kernel lock says a copy is there.
: >"$verrou"
demarreMalgreVerrou "empty lock file written a moment ago"
rm -f "$verrou"
mkdir "$verrou"
demarreMalgreVerrou "empty directory at the lock path"

echo "# a lock that cannot be taken"
rm -rf "$verrou"
mkdir -p "$verrou/contenu"
lancer sansVerrou
f=$(attendreFenetre "$sansVerrou")
verifier "non-empty directory at the lock path: the copy opens its window" test -n "$f"
verifier "non-empty directory at the lock path: the directory is left as it was" test -d "$verrou/contenu"
tuer "$sansVerrou"
rm -rf "$verrou"
# A copy whose runtime folder is read-only, in a private mount namespace; its PID in
# lectureSeule.
lancerLectureSeule() {
    unshare -m bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2"' _ "$dossier" "$programme" \
        >"$dossier/sortie.lectureSeule" 2>&1 &
    lectureSeule=$!
    processus+=("$lectureSeule")
}

# A read-only runtime folder: only as root, in a private mount namespace.
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
    lancerLectureSeule
    f=$(attendreFenetre "$lectureSeule")
    verifier "read-only runtime folder: the copy opens its window" test -n "$f"
    verifier "read-only runtime folder: no lock was written" test ! -e "$verrou"
    tuer "$lectureSeule"
    # The lock file a copy left, in a folder that has since become read-only: it is still
    # locked, through a descriptor opened for reading.
    printf '%s\n' "$(pidLibre)" >"$verrou"
    lancerLectureSeule
    f=$(attendreFenetre "$lectureSeule")
    verifier "read-only runtime folder holding a lock file: the copy opens its window" test -n "$f"
    executer surLectureSeule
    verifier "read-only runtime folder holding a lock file: a second copy ends with status 0 (got $code)" egal "$code" 0
    verifier "read-only runtime folder holding a lock file: the first copy still runs" vivant "$lectureSeule"
    tuer "$lectureSeule"
    rm -f "$verrou"
else
    echo "# read-only runtime folder not tried: needs root and a private mount namespace"
fi

echo "# many copies at once over a lock nobody holds"
for tour in 1 2 3; do
    : >"$verrou"
    touch -d '1 hour ago' "$verrou"
    copies=()
    for _ in 1 2 3 4 5 6; do
        "$programme" >/dev/null 2>&1 &
        copies+=("$!")
        processus+=("$!")
    done
    # The losers leave at once; give the winner the time to show its window.
    limite=$((SECONDS + attente))
    restants=6
    while [ "$restants" -gt 1 ] && [ "$SECONDS" -lt "$limite" ]; do
        sleep 0.1
        restants=0
        for p in "${copies[@]}"; do
            vivant "$p" && restants=$((restants + 1))
        done
    done
    survivant=
    statuts=0
    for p in "${copies[@]}"; do
        if vivant "$p"; then
            survivant=$p
        else
            wait "$p"
            [ $? -eq 0 ] || statuts=$((statuts + 1))
        fi
    done
    verifier "round $tour: exactly one copy keeps running" egal "$restants" 1
    verifier "round $tour: every other copy ended with status 0" egal "$statuts" 0
    if [ -n "$survivant" ]; then
        verifier "round $tour: the one left holds the lock" egal "$(premiereLigneVerrou)" "$survivant"
        verifier "round $tour: and shows its window" test -n "$(attendreFenetre "$survivant")"
    fi
    for p in "${copies[@]}"; do
        tuer "$p"
    done
done

echo "# a live copy whose lock file was emptied"
rm -f "$verrou"
lancer vivante
verifier "the copy shows its window" test -n "$(attendreFenetre "$vivante")"
: >"$verrou"
executer apresVidage
verifier "a second copy still ends with status 0 (got $code)" egal "$code" 0
verifier "a second copy still ends within 5 s (took $duree ms)" test "$duree" -lt 5000
verifier "a second copy prints nothing" test ! -s "$dossier/erreurs.apresVidage" -a ! -s "$dossier/sortie.apresVidage"
tuer "$vivante"

echo "# no display"
rm -f "$verrou"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$attente" "$programme" >"$dossier/sortie.sans" 2>&1
code=$?
verifier "without DISPLAY the program fails (status $code)" test "$code" -ne 0 -a "$code" -ne 124
verifier "without DISPLAY it says why" grep -q 'DISPLAY' "$dossier/sortie.sans"
verifier "without DISPLAY it takes no lock" test ! -e "$verrou"
echo "  message: $(head -n 1 "$dossier/sortie.sans")"

bilan
