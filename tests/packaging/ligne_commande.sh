#!/usr/bin/env bash
# The program's command line, as a terminal user meets it: --help and --version answer
# without any display, window or lock, and fail with status 1 when the answer cannot be
# written; what the program does not know is refused with a French message and status 2;
# Qt's own options still reach Qt.
#
# usage: ligne_commande.sh <path to lanepacev1> <expected version>

set -u

programme=${1:?usage: ligne_commande.sh <programme> <version>}
version=${2:?usage: ligne_commande.sh <programme> <version>}

if [ ! -x "$programme" ]; then
    echo "FAIL: $programme is not an executable" >&2
    exit 1
fi

# Private runtime and temporary folders: a lock, wherever the program would put it, lands
# in one of them.
dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-commande.XXXXXX") || exit 1
chmod 0700 "$dossier"
mkdir "$dossier/runtime" "$dossier/tmp"
chmod 0700 "$dossier/runtime"
verrou=$dossier/runtime/lanepacev1.lock
gardien=
nettoyer() {
    if [ -n "$gardien" ]; then
        kill -9 "$gardien" 2>/dev/null
        wait "$gardien" 2>/dev/null
    fi
    rm -rf "$dossier"
}
trap nettoyer EXIT
trap 'exit 130' INT TERM

. "$(dirname "$0")/../common/verifications.sh"

# Runs the program without any display; its status, output and errors go to $statut,
# $dossier/sortie and $dossier/erreurs.
lancer() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$dossier/runtime" TMPDIR="$dossier/tmp" \
        timeout 20 "$programme" "$@" >"$dossier/sortie" 2>"$dossier/erreurs"
    statut=$?
}

vide() { [ ! -s "$1" ]; }

version_attendue="LANEPACEv1 $version"

# A copy that holds the lock for the whole test, its window on Qt's offscreen platform: a
# command line read after the single-instance test would end quietly instead of answering.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$dossier/runtime" TMPDIR="$dossier/tmp" \
    "$programme" >"$dossier/sortie.gardien" 2>&1 &
gardien=$!
for _ in $(seq 100); do
    [ "$(head -n 1 "$verrou" 2>/dev/null)" = "$gardien" ] && break
    kill -0 "$gardien" 2>/dev/null || break
    sleep 0.1
done
if [ "$(head -n 1 "$verrou" 2>/dev/null)" != "$gardien" ]; then
    echo "FAIL: the copy meant to hold the lock did not take it; its output:"
    cat "$dossier/sortie.gardien"
    exit 1
fi
echo "# another copy holds the lock (PID $gardien)"

# name | arguments (one word each, space-separated)
while IFS='|' read -r nom arguments; do
    read -r -a mots <<<"$arguments"
    lancer "${mots[@]}"
    verifier "$nom: status 0 (got $statut)" egal "$statut" 0
    verifier "$nom: prints exactly '$version_attendue'" egal "$(cat "$dossier/sortie")" "$version_attendue"
    verifier "$nom: nothing on the error stream" vide "$dossier/erreurs"
done <<'CAS'
long version option|--version
short version option|-v
Qt's -platform with its value before --version|-platform offscreen --version
Qt's -style=value before -v|-style=fusion -v
version with a calculation's options|--distance 400 --pdf r.pdf -v
CAS

while IFS='|' read -r nom arguments; do
    read -r -a mots <<<"$arguments"
    lancer "${mots[@]}"
    verifier "$nom: status 0 (got $statut)" egal "$statut" 0
    verifier "$nom: the usage line names the command" contient "$dossier/sortie" "Utilisation : lanepacev1"
    verifier "$nom: the help describes --version in French" contient "$dossier/sortie" "--version   affiche la version et quitte"
    verifier "$nom: the help describes --help in French" contient "$dossier/sortie" "--help      affiche cette aide et quitte"
    verifier "$nom: nothing on the error stream" vide "$dossier/erreurs"
done <<'CAS'
long help option|--help
short help option|-h
help wins over version|--version --help
help with a calculation's options|--lot g.csv --help
CAS

# name | arguments | expected message
while IFS='|' read -r nom arguments message; do
    read -r -a mots <<<"$arguments"
    lancer "${mots[@]}"
    verifier "$nom: status 2 (got $statut)" egal "$statut" 2
    verifier "$nom: says « $message »" contient "$dossier/erreurs" "$message"
    verifier "$nom: points to --help" contient "$dossier/erreurs" "Essayez « lanepacev1 --help »"
    verifier "$nom: nothing on the output stream" vide "$dossier/sortie"
done <<'CAS'
unknown long option|--inconnue|lanepacev1 : option inconnue « --inconnue »
unknown short option|-x|lanepacev1 : option inconnue « -x »
unknown option with a value|--piscine=50|lanepacev1 : option inconnue « --piscine »
unknown option after a good one|--version --verbose|lanepacev1 : option inconnue « --verbose »
a file name|course.txt|lanepacev1 : argument inattendu « course.txt »
Qt's -style without its value|-style|lanepacev1 : ligne de commande incorrecte
a value given to --version|--version=2|lanepacev1 : ligne de commande incorrecte
CAS

# An answer that cannot be written is an error, as for other commands: a full device, a
# closed standard output.
# name | arguments | where the output goes | expected reason
while IFS='|' read -r nom arguments sortie raison; do
    read -r -a mots <<<"$arguments"
    case "$sortie" in
    plein) env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$dossier/runtime" TMPDIR="$dossier/tmp" \
        timeout 20 "$programme" "${mots[@]}" >/dev/full 2>"$dossier/erreurs" ;;
    ferme) env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$dossier/runtime" TMPDIR="$dossier/tmp" \
        timeout 20 "$programme" "${mots[@]}" >&- 2>"$dossier/erreurs" ;;
    esac
    statut=$?
    verifier "$nom: status 1 (got $statut)" egal "$statut" 1
    verifier "$nom: says « lanepacev1 : erreur d'écriture : $raison »" \
        egal "$(cat "$dossier/erreurs")" "lanepacev1 : erreur d'écriture : $raison"
done <<'CAS'
--version to a full device|--version|plein|Aucun espace disponible sur le disque
--help to a full device|--help|plein|Aucun espace disponible sur le disque
--version with standard output closed|--version|ferme|la sortie standard est fermée
-h with standard output closed|-h|ferme|la sortie standard est fermée
CAS

# A calculation is answered whatever copy holds the lock: it opens no window.
lancer --distance 100 --temps 1:01.23 --pourcentage 90 --format json
verifier "a calculation beside the running copy: status 0 (got $statut)" egal "$statut" 0
verifier "a calculation beside the running copy: its table" contient "$dossier/sortie" "\"temps_cible\": \"00 : 01 ' : 07 '' : 35\""
verifier "a calculation beside the running copy: nothing on the error stream" vide "$dossier/erreurs"

verifier "the lock still names the copy that holds it" egal "$(head -n 1 "$verrou")" "$gardien"
verifier "that copy still runs" kill -0 "$gardien"
verifier "no run wrote into the temporary folder" test -z "$(ls -A "$dossier/tmp")"

if [ "$echecs" -ne 0 ]; then
    echo "$echecs check(s) failed"
    exit 1
fi
echo "all checks passed"
