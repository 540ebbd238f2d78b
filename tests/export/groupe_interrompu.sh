#!/usr/bin/env bash
# A squad of many 1500 m sheets interrupted from outside on the real program: Ctrl-C
# (SIGINT), a logout (SIGTERM, SIGHUP) or a kill (SIGKILL) leaves no temporary file in the
# sheets' folder. Where the folder's file system cannot hold a file without a name (FUSE,
# here bindfs), the named temporary files go with the first three signals, and those a
# killed run left go with the next run in that folder, while a running one's stay. A folder
# made read-only mid-way keeps the temporaries it no longer lets go: the run names each.
#
# usage: groupe_interrompu.sh <path to lanepacev1>

set -u

programme=${1:?usage: groupe_interrompu.sh <programme>}
if [ ! -x "$programme" ]; then
    echo "FAIL: $programme is not an executable" >&2
    exit 1
fi

dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-interrompu.XXXXXX") || exit 1
montage=
nettoyer() {
    if [ -n "$montage" ]; then
        fusermount -u "$montage" 2>/dev/null || umount -l "$montage" 2>/dev/null
    fi
    chmod -R u+rwx "$dossier" 2>/dev/null
    rm -rf "$dossier"
}
trap nettoyer EXIT
trap 'exit 130' INT TERM
# Background jobs keep SIGINT as the program would get it from a terminal: without job
# control, a shell starts them with SIGINT ignored.
set -m

. "$(dirname "$0")/../common/verifications.sh"

mkdir "$dossier/maison"
chmod 0755 "$dossier" "$dossier/maison"

# A squad of $1 swimmers, each a 1500 m race (two pages), into $2.
ecrire_groupe() {
    local i
    echo "nom;distance;bassin;temps;pourcentage" >"$2"
    for ((i = 1; i <= $1; i++)); do
        echo "Nageur $i;1500;50;17:45,30;90"
    done >>"$2"
}
total=300
ecrire_groupe "$total" "$dossier/long.csv"
ecrire_groupe 1 "$dossier/court.csv"

# Starts the long squad into the folder $1 (its group file beside the sheets) in the
# background, as user $2 when given; its pid in $pid.
lancer_en_fond() {
    local -a utilisateur=()
    [ $# -ge 2 ] && utilisateur=(setpriv --reuid="$2" --regid="$2" --clear-groups)
    "${utilisateur[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$dossier/maison" \
        "$programme" --lot "$dossier/long.csv" --dossier "$1" --oui --pdf "$1/groupe.pdf" \
        >"$dossier/sortie" 2>"$dossier/erreurs" &
    pid=$!
}

feuilles() { find "$1" -maxdepth 1 -name 'Nageur *.pdf' | wc -l; }
temporaires() { find "$1" -maxdepth 1 -name '.lanepacev1-*' -printf '%f\n' | sort; }

# Waits, at most a minute, until $2 sheets are in place in $1.
attendre_feuilles() {
    local essai
    for ((essai = 0; essai < 600; essai++)); do
        [ "$(feuilles "$1")" -ge "$2" ] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The long squad into $1, stopped by signal $2 once two sheets are in place; its status in
# $statut (128 + the signal's number when the signal ended it).
interrompre() {
    mkdir -p "$1"
    lancer_en_fond "$1"
    if ! attendre_feuilles "$1" 2; then
        echo "FAIL - $2: the squad did not write its first sheets"
        echecs=$((echecs + 1))
    fi
    kill -"$2" "$pid"
    wait "$pid"
    statut=$?
}

# --- A file system that holds files without a name (the temporary folder's) ---
for signal in INT TERM HUP KILL; do
    lieu="$dossier/disque-$signal"
    interrompre "$lieu" "$signal"
    verifier "SIG$signal: the run ended by the signal (status $statut)" egal "$statut" $((128 + $(kill -l "$signal")))
    verifier "SIG$signal: stopped mid-way ($(feuilles "$lieu") sheets of $total)" test "$(feuilles "$lieu")" -lt "$total"
    verifier "SIG$signal: no temporary file left ($(temporaires "$lieu" | tr '\n' ' '))" egal "$(temporaires "$lieu")" ""
    verifier "SIG$signal: no group file" test ! -e "$lieu/groupe.pdf"
done

# --- A file system without such files: FUSE through bindfs ---
sansFuse=
if [ ! -c /dev/fuse ]; then
    sansFuse="no /dev/fuse here"
elif ! command -v bindfs >/dev/null; then
    sansFuse="bindfs is missing (the test command installs it with the test packages)"
else
    mkdir "$dossier/dessous" "$dossier/fuse"
    chmod 0755 "$dossier/dessous"
    # Open to every user (root may ask it), so that a user's run can be tried below.
    options=()
    [ "$(id -u)" -eq 0 ] && options=(-o allow_other)
    if bindfs "${options[@]}" "$dossier/dessous" "$dossier/fuse" 2>"$dossier/bindfs"; then
        montage="$dossier/fuse"
    else
        sansFuse="bindfs cannot mount here: $(head -n 1 "$dossier/bindfs")"
    fi
fi

if [ -n "$sansFuse" ]; then
    echo "skip - the runs on a file system without unnamed files: $sansFuse"
else
    for signal in INT TERM HUP; do
        lieu="$montage/$signal"
        interrompre "$lieu" "$signal"
        verifier "FUSE, SIG$signal: the run ended by the signal (status $statut)" egal "$statut" $((128 + $(kill -l "$signal")))
        verifier "FUSE, SIG$signal: stopped mid-way ($(feuilles "$lieu") sheets of $total)" test "$(feuilles "$lieu")" -lt "$total"
        verifier "FUSE, SIG$signal: the named temporary files removed ($(temporaires "$lieu" | tr '\n' ' '))" \
            egal "$(temporaires "$lieu")" ""
    done

    # Killed outright, the run leaves its temporaries, named for it; the next run in that
    # folder removes them, and not one of a process still running.
    lieu="$montage/KILL"
    interrompre "$lieu" KILL
    tue=$pid
    laisses=$(temporaires "$lieu")
    verifier "FUSE, SIGKILL: the killed run left its named temporary files ($laisses)" correspond "$laisses" "-$tue-"
    hote=$(sed -n "s/^\.lanepacev1-\(.*\)-$tue-.*\.tmp$/\1/p" <<<"$laisses" | head -n 1)
    vivant=".lanepacev1-$hote-$$-encours.tmp"
    : >"$lieu/$vivant"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$dossier/maison" timeout 120 \
        "$programme" --lot "$dossier/court.csv" --dossier "$lieu" --oui --remplacer >/dev/null 2>"$dossier/erreurs"
    statut=$?
    verifier "FUSE, the next run: status 0 (got $statut)" egal "$statut" 0
    verifier "FUSE, the next run: the killed run's temporaries removed, a running one's kept ($(temporaires "$lieu" | tr '\n' ' '))" \
        egal "$(temporaires "$lieu")" "$vivant"

    # A folder made read-only by its owner mid-way: a temporary file that can no longer be
    # renamed nor removed stays, and the run names it. Tried as a user, whom the mode stops.
    if [ "$(id -u)" -ne 0 ]; then
        echo "skip - the folder made read-only mid-way: it needs root, to run the squad as another user"
    else
        lieu="$montage/lecture-seule"
        mkdir "$lieu"
        chown 65534:65534 "$lieu"
        lancer_en_fond "$lieu" 65534
        attendre_feuilles "$lieu" 2 || echo "FAIL - read-only: the squad did not write its first sheets"
        chmod 0555 "$lieu"
        wait "$pid"
        statut=$?
        laisses=$(temporaires "$lieu")
        verifier "read-only mid-way: status 1 (got $statut)" egal "$statut" 1
        verifier "read-only mid-way: the group file's temporary stays ($laisses)" test -n "$laisses"
        for laisse in $laisses; do
            verifier "read-only mid-way: $laisse is named on the error stream" contient "$dossier/erreurs" "$laisse » n'a pas pu être supprimé"
        done
        chmod 0755 "$lieu"
    fi
fi

[ "$echecs" -eq 0 ]
