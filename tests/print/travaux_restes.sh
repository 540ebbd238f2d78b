#!/usr/bin/env bash
# Print jobs are drawn in the user's private runtime folder. A job file there that a run
# left behind (it was killed before handing the job over) is removed when the program next
# starts, once it knows it is the only copy; a second copy, which leaves at once, touches
# nothing of the first one's. Other files of the folder are left alone.
#
# usage: travaux_restes.sh <path to LANEPACEv1>
# Needs DISPLAY naming a live X server and xdotool.

set -u

programme=${1:?usage: travaux_restes.sh <path to LANEPACEv1>}
dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-travaux.XXXXXX") || exit 1
. "$(dirname "$0")/../display/commun.sh"
exigerServeurX

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
prive=$dossier/execution
mkdir -m 0700 "$prive"
: >"$prive/lanepace-k3Xq9Z.travail"
: >"$prive/autre-programme.travail"
: >"$prive/lanepace-notes.txt"

lancer premiere XDG_RUNTIME_DIR="$prive"
f=$(attendreFenetre "$premiere")
verifier "the program opens its window" test -n "$f"
verifier "the job file left by an earlier run is gone" test ! -e "$prive/lanepace-k3Xq9Z.travail"
verifier "another program's file is kept" test -e "$prive/autre-programme.travail"
verifier "a file of another kind is kept" test -e "$prive/lanepace-notes.txt"

# A job of the running copy, as it stands while the print service is awaited.
: >"$prive/lanepace-Enc0rs.travail"
executer seconde XDG_RUNTIME_DIR="$prive"
verifier "a second copy ends with status 0 (got $code)" egal "$code" 0
verifier "the running copy's job file is left to it" test -e "$prive/lanepace-Enc0rs.travail"
tuer "$premiere"

bilan
