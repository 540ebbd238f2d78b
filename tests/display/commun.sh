# Sourced by the display test scripts: checks that report "ok"/"FAIL" and count failures,
# copies of the program started in the background and stopped for good at the end, and
# the search for their windows with xdotool.
#
# The script sets `programme` (the executable) and `dossier` (a private folder, removed at
# the end) before sourcing this file.

attente=20   # seconds allowed for a window to appear or a copy to end

. "$(dirname "${BASH_SOURCE[0]}")/../common/verifications.sh"

# The private folder becomes the copies' runtime folder, so that the lock is ours alone and
# a copy the user runs elsewhere does not interfere; the copies go to the X server.
prendreDossierExecution() {
    chmod 0700 "$dossier"
    export XDG_RUNTIME_DIR=$dossier
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    verrou=$dossier/lanepacev1.lock
}

vivant() { kill -0 "$1" 2>/dev/null; }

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

# The program's own command-line arguments for the copies that lancer and executer start.
options=()

# Starts a copy in the background, its output in $dossier/sortie.<name> and
# $dossier/erreurs.<name>; its PID goes to the variable named by $1. Arguments after the
# name are `env` arguments (-u NAME, NAME=value).
lancer() {
    local -n _pid=$1
    local nom=$1
    shift
    env "$@" "$programme" "${options[@]}" >"$dossier/sortie.$nom" 2>"$dossier/erreurs.$nom" &
    _pid=$!
    processus+=("$_pid")
}

# Stops a copy for good, as a crash would: the lock stays behind.
tuer() {
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# The visible "LANEPACEv1" window of a process, waiting for it to appear. xdotool may give
# up early, on an X error about a window that another client's end was destroying while
# it searched: it is asked again until the time is out.
attendreFenetre() {
    local limite=$((SECONDS + attente)) f= reste
    while :; do
        reste=$((limite - SECONDS))
        [ "$reste" -gt 0 ] || break
        f=$(timeout "$reste" xdotool search --sync --onlyvisible --all --pid "$1" --name '^LANEPACEv1$' 2>/dev/null | head -n 1)
        [ -n "$f" ] && break
        sleep 0.1
    done
    echo "$f"
}

fenetresVisibles() {
    xdotool search --onlyvisible --name '^LANEPACEv1$' 2>/dev/null | sort
}

# Runs a copy in the foreground until it ends (or `attente` runs out); its status goes to
# `code`, its duration in milliseconds to `duree`, its output to $dossier/sortie.<name>
# and $dossier/erreurs.<name>.
executer() {   # executer name [env arguments...]
    local nom=$1 debut
    shift
    debut=$(date +%s%N)
    env "$@" timeout "$attente" "$programme" "${options[@]}" >"$dossier/sortie.$nom" 2>"$dossier/erreurs.$nom"
    code=$?
    duree=$((($(date +%s%N) - debut) / 1000000))
}

# Needs DISPLAY naming a live X server and xdotool: skipped (77) otherwise.
exigerServeurX() {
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
}

bilan() {
    if [ "$echecs" -ne 0 ]; then
        echo "$echecs check(s) failed"
        exit 1
    fi
    echo "all checks passed"
    exit 0
}
