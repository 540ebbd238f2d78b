#!/usr/bin/env bash
# Bursts of seven copies of the real executable let go at the same instant over the lock
# that a copy killed with SIGKILL left behind, round after round: each time exactly one
# keeps running, holds the lock and shows its window, the six others end with status 0
# without a word, and the lock file is the one that was there (never removed and made
# again, which lets two starts each lock a file of their own). The one left is then killed in turn, so that every round starts over a
# dead copy's lock.
#
# usage: instance_rafales.sh <path to LANEPACEv1> [rounds]
# Needs DISPLAY (an X server without window manager will do) and xdotool. The number of
# rounds may also come from LANEPACE_RAFALES.

set -u

programme=${1:?usage: instance_rafales.sh <path to LANEPACEv1> [rounds]}
tours=${2:-${LANEPACE_RAFALES:-40}}
copies=7
dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-rafales.XXXXXX") || exit 1
. "$(dirname "$0")/commun.sh"
exigerServeurX

prendreDossierExecution
depart=$dossier/depart
mkfifo "$depart"
# Held open for reading and writing by this script, the FIFO never blocks a copy opening it.
exec 3<>"$depart"

premiereLigneVerrou() { head -n 1 "$verrou" 2>/dev/null; }

echo "# a copy killed while it holds the lock"
lancer premiere
verifier "the first copy shows its window" test -n "$(attendreFenetre "$premiere")"
verifier "the first copy holds the lock" egal "$(premiereLigneVerrou)" "$premiere"
tuer "$premiere"
verifier "its lock is left behind" egal "$(premiereLigneVerrou)" "$premiere"
# Held open here, that file cannot be replaced unseen: removed, it has no link left.
exec 4<"$verrou"
memeFichier() { [ "$(stat -L -c %i:%h "/proc/$$/fd/4")" = "$(stat -c %i "$verrou" 2>/dev/null):1" ]; }

echo "# $tours bursts of $copies copies"
rates=0
for tour in $(seq "$tours"); do
    # Each copy waits for a line on the FIFO; the lines are written together once all are
    # started, so that they leave that wait at once.
    rafale=()
    for i in $(seq 0 $((copies - 1))); do
        (
            exec 3>&- 4<&-
            read -r _ <"$depart"
            exec "$programme"
        ) >"$dossier/sortie.$i" 2>&1 &
        rafale+=("$!")
        processus+=("$!")
    done
    printf '\n%.0s' $(seq "$copies") >&3

    # The others leave at once; a copy that wrongly goes on never leaves, so the wait ends
    # at the time limit with more than one running.
    limite=$((SECONDS + attente))
    while :; do
        vivants=()
        for p in "${rafale[@]}"; do
            vivant "$p" && vivants+=("$p")
        done
        [ ${#vivants[@]} -le 1 ] || [ "$SECONDS" -ge "$limite" ] && break
        sleep 0.05
    done
    survivant=${vivants[0]:-}
    bon=1
    if [ ${#vivants[@]} -ne 1 ]; then
        bon=0
        echo "FAIL - round $tour: ${#vivants[@]} copies still running after ${attente} s"
    elif [ -z "$(attendreFenetre "$survivant")" ]; then
        bon=0
        echo "FAIL - round $tour: the copy left shows no window"
    elif [ "$(premiereLigneVerrou)" != "$survivant" ]; then
        bon=0
        echo "FAIL - round $tour: the lock names $(premiereLigneVerrou), not the copy left ($survivant)"
    fi
    if ! memeFichier; then
        bon=0
        echo "FAIL - round $tour: the lock file was removed or replaced"
        exec 4<"$verrou"
    fi
    for i in "${!rafale[@]}"; do
        p=${rafale[$i]}
        [ "$p" = "$survivant" ] && continue
        if vivant "$p"; then
            tuer "$p"
            continue
        fi
        wait "$p"
        code=$?
        if [ "$code" -ne 0 ] || [ -s "$dossier/sortie.$i" ]; then
            bon=0
            echo "FAIL - round $tour: a copy that left ended with status $code, saying: $(head -c 300 "$dossier/sortie.$i")"
        fi
    done
    # The next round starts over the lock of this one, killed.
    [ -n "$survivant" ] && tuer "$survivant"
    [ "$bon" = 1 ] || rates=$((rates + 1))
done
verifier "every burst left exactly one copy, holding the lock and showing its window, and the same lock file ($rates of $tours rounds did not)" \
    egal "$rates" 0

bilan
