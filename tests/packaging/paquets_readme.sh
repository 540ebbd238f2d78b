#!/usr/bin/env bash
# The README's install commands for coaches, in French and in English, name every package the
# build and the Debian package need, and no other: the build packages of
# packaging/dependances.sh and dpkg-dev, the one more package cpack needs.
#
# usage: paquets_readme.sh <source folder>

set -u
source=${1:?usage: paquets_readme.sh <source folder>}
. "$(dirname "$0")/../common/verifications.sh"
. "$source/packaging/dependances.sh"

attendus=$(printf '%s\n' "${PAQUETS_CONSTRUCTION[@]}" dpkg-dev | sort -u | tr '\n' ' ')
# Each "sudo apt install" command of the README that installs more than a package or two,
# its continued lines joined, one command a line.
commandes=$(sed -e ':a' -e '/\\$/N; s/\\\n//; ta' "$source/README.md" | grep -E '^sudo apt install [a-z0-9+.-]+ [a-z0-9+.-]+ ')
verifier "the README holds the French and the English install command" egal "$(printf '%s\n' "$commandes" | grep -c .)" 2
while IFS= read -r commande; do
    nommes=$(printf '%s\n' ${commande#sudo apt install } | sort -u | tr '\n' ' ')
    verifier "it names the build packages and dpkg-dev ($nommes)" egal "$nommes" "$attendus"
done <<<"$commandes"

if [ "$echecs" -ne 0 ]; then
    echo "$echecs check(s) failed"
    exit 1
fi
echo "all checks passed"
