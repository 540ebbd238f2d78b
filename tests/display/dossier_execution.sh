#!/usr/bin/env bash
# The real executable with a runtime directory it cannot use (XDG_RUNTIME_DIR unset,
# missing, a file, a directory of mode 0755) and with a good one: every start prints
# nothing, the second copy included, and the lock lies in a private folder of the user
# that exists, so that the second copy still finds the first.
#
# usage: dossier_execution.sh <path to LANEPACEv1>
# Needs DISPLAY naming a live X server and xdotool.

set -u

programme=${1:?usage: dossier_execution.sh <path to LANEPACEv1>}
dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-execution.XXXXXX") || exit 1
. "$(dirname "$0")/commun.sh"
exigerServeurX

chmod 0700 "$dossier"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
utilisateur=$(id -un 2>/dev/null || id -u)

# One start over a given runtime directory: the first copy opens its window without a
# word, its lock is in `attendu`, a second copy leaves at once without a word.
demarrer() {   # demarrer "description" expected-lock-folder [env arguments...]
    local description=$1 attendu=$2 p f
    shift 2
    lancer p "$@"
    f=$(attendreFenetre "$p")
    verifier "$description: the copy opens its window" test -n "$f"
    # Qt's runtime-directory warnings come at start-up, long before the window shows.
    verifier "$description: the copy prints nothing" test ! -s "$dossier/erreurs.p" -a ! -s "$dossier/sortie.p"
    [ -s "$dossier/erreurs.p" ] && echo "  stderr: $(head -c 600 "$dossier/erreurs.p")"
    verifier "$description: its lock is in $attendu" egal "$(head -n 1 "$attendu/lanepacev1.lock" 2>/dev/null)" "$p"
    executer seconde "$@"
    verifier "$description: a second copy ends with status 0 (got $code)" egal "$code" 0
    verifier "$description: a second copy prints nothing" test ! -s "$dossier/erreurs.seconde" -a ! -s "$dossier/sortie.seconde"
    [ -s "$dossier/erreurs.seconde" ] && echo "  stderr: $(head -c 600 "$dossier/erreurs.seconde")"
    tuer "$p"
    rm -f "$attendu/lanepacev1.lock"
}

temporaire=$dossier/tmp
mkdir "$temporaire"
repli=$temporaire/runtime-$utilisateur

echo "# runtime directories that cannot be used"
demarrer "XDG_RUNTIME_DIR unset" "$repli" -u XDG_RUNTIME_DIR TMPDIR="$temporaire"
verifier "the fallback folder is private (mode $(stat -c %a "$repli"))" egal "$(stat -c %a "$repli")" 700
demarrer "XDG_RUNTIME_DIR missing" "$repli" XDG_RUNTIME_DIR="$dossier/absent" TMPDIR="$temporaire"
: >"$dossier/fichier"
demarrer "XDG_RUNTIME_DIR missing, under a file" "$repli" XDG_RUNTIME_DIR="$dossier/fichier/absent" TMPDIR="$temporaire"
demarrer "XDG_RUNTIME_DIR a file" "$repli" XDG_RUNTIME_DIR="$dossier/fichier" TMPDIR="$temporaire"
mkdir -m 0755 "$dossier/ouvert"
demarrer "XDG_RUNTIME_DIR of mode 0755" "$repli" XDG_RUNTIME_DIR="$dossier/ouvert" TMPDIR="$temporaire"
verifier "the 0755 directory is left as it was" egal "$(stat -c %a "$dossier/ouvert")" 755

echo "# a good runtime directory"
mkdir -m 0700 "$dossier/prive"
demarrer "XDG_RUNTIME_DIR private" "$dossier/prive" XDG_RUNTIME_DIR="$dossier/prive" TMPDIR="$temporaire"

# Someone else's folder under the fallback name: the user's cache folder takes its place.
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
    rm -rf "$repli"
    mkdir -m 0700 "$repli"
    chown nobody "$repli"
    mkdir -m 0700 "$dossier/maison"
    demarrer "fallback folder owned by another user" "$dossier/maison/.cache/lanepacev1" \
        -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME TMPDIR="$temporaire" HOME="$dossier/maison"
    verifier "the other user's folder is left alone" egal "$(stat -c %U "$repli")" nobody
else
    echo "# fallback folder owned by another user: not tried (needs root and the user nobody)"
fi

bilan
