#!/usr/bin/env bash
# The manual pages as man reads them: the French page and the English one beside it are
# each formatted by groff without a warning, give man and lexgrog (which feeds whatis and
# apropos) their NAME line, carry the program's version, and document the same options.
#
# usage: pages_manuel.sh <French page> <English page> <expected version>

set -u

francaise=${1:?usage: pages_manuel.sh <French page> <English page> <version>}
anglaise=${2:?usage: pages_manuel.sh <French page> <English page> <version>}
version=${3:?usage: pages_manuel.sh <French page> <English page> <version>}

. "$(dirname "$0")/../common/verifications.sh"
exiger_outils groff man lexgrog

dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-man.XXXXXX") || exit 1
trap 'rm -rf "$dossier"' EXIT

# The long options a page names, one a line, sorted: "\-\-distance" in the source.
options() { grep -o '\\-\\-[a-z]\+' "$1" | sed 's/\\-/-/g' | sort -u; }

for page in "$francaise" "$anglaise"; do
    echo "# $page"
    groff -man -ww -z -Tutf8 "$page" >"$dossier/groff.log" 2>&1
    statut=$?
    sed 's/^/  /' "$dossier/groff.log"
    verifier "groff -man -ww formats it (status $statut)" egal "$statut" 0
    verifier "groff has no warning" test ! -s "$dossier/groff.log"
    MANWIDTH=80 man --warnings -l -Tutf8 "$page" >/dev/null 2>"$dossier/man.log"
    statut=$?
    sed 's/^/  /' "$dossier/man.log"
    verifier "man --warnings reads it (status $statut)" egal "$statut" 0
    verifier "man has no warning" test ! -s "$dossier/man.log"
    ligne=$(lexgrog "$page" 2>&1)
    verifier "lexgrog finds the NAME line ($ligne)" correspond "$ligne" '"lanepacev1 - .+"$'
    verifier "the page is that of LANEPACEv1 $version" correspond "$(head -n 1 "$page")" "\"LANEPACEv1 $version\""
done

echo "# the two pages"
verifier "the French page's NAME line is French" correspond "$(lexgrog "$francaise")" 'temps de passage'
verifier "the English page's NAME line is English" correspond "$(lexgrog "$anglaise")" 'split times'
options "$francaise" >"$dossier/francaises"
options "$anglaise" >"$dossier/anglaises"
verifier "both pages name the same options ($(tr '\n' ' ' <"$dossier/francaises"))" \
    cmp -s "$dossier/francaises" "$dossier/anglaises"
diff "$dossier/francaises" "$dossier/anglaises" | sed 's/^/  /'
verifier "the pages name the options of a calculation and a squad" \
    egal "$(grep -c -x -e --distance -e --lot -e --remplacer "$dossier/anglaises")" 3

if [ "$echecs" -ne 0 ]; then
    echo "$echecs check(s) failed"
    exit 1
fi
echo "all checks passed"
