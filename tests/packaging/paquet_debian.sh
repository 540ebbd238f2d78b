#!/usr/bin/env bash
# The Debian package as a user would receive it: cpack builds it from the build tree, it
# is unpacked with dpkg-deb -x into a temporary folder (never installed on this machine),
# its control data and files are checked, the unpacked program answers --version, and
# lintian, desktop-file-validate and appstreamcli judge it.
#
# usage: paquet_debian.sh <cpack> <CPackConfig.cmake> <expected version>

set -u

cpack=${1:?usage: paquet_debian.sh <cpack> <CPackConfig.cmake> <version>}
configuration=${2:?usage: paquet_debian.sh <cpack> <CPackConfig.cmake> <version>}
version=${3:?usage: paquet_debian.sh <cpack> <CPackConfig.cmake> <version>}

. "$(dirname "$0")/../common/verifications.sh"
exiger_outils dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian file

dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-paquet.XXXXXX") || exit 1
trap 'rm -rf "$dossier"' EXIT

echo "# building the package"
if ! "$cpack" -G DEB --config "$configuration" -B "$dossier/sortie" >"$dossier/cpack.log" 2>&1; then
    cat "$dossier/cpack.log"
    echo "FAIL - cpack -G DEB builds the package"
    exit 1
fi
paquet=$dossier/sortie/lanepacev1_${version}_$(dpkg --print-architecture).deb
verifier "cpack writes $(basename "$paquet")" test -f "$paquet"
[ -f "$paquet" ] || { ls "$dossier/sortie"; exit 1; }

echo "# control data"
champ() { dpkg-deb -f "$paquet" "$1"; }
verifier "Package is lanepacev1" egal "$(champ Package)" lanepacev1
verifier "Version is $version" egal "$(champ Version)" "$version"
verifier "Maintainer is a name and an address ($(champ Maintainer))" correspond "$(champ Maintainer)" '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$'
verifier "Section is education" egal "$(champ Section)" education
verifier "Priority is optional" egal "$(champ Priority)" optional
verifier "Homepage is given" correspond "$(champ Homepage)" '^https://'
depends=$(champ Depends)
echo "  Depends: $depends"
for dependance in xdg-utils fonts-liberation2 libqt6widgets6 libqt6svg6 libqt6gui6 libqt6core6 libcups2 libxcb1 libxlsxwriter4 libminizip1 libc6; do
    verifier "Depends names $dependance" correspond ", $depends," ", $dependance[ ,(]"
done

echo "# files"
racine=$dossier/racine
dpkg-deb -x "$paquet" "$racine"
dpkg-deb -c "$paquet" | awk '{print $6}' >"$dossier/contenu"
verifier "every file lies under /usr" test -z "$(grep -v '^\./$' "$dossier/contenu" | grep -v '^\./usr/')"
verifier "usr/bin holds the program alone" egal "$(ls "$racine/usr/bin")" lanepacev1
verifier "the program is executable" test -x "$racine/usr/bin/lanepacev1"
verifier "the program is stripped" contient <(file -b "$racine/usr/bin/lanepacev1") ", stripped"
bureau=$racine/usr/share/applications/lanepacev1.desktop
metainfo=$racine/usr/share/metainfo/fr.lanepacev1.LANEPACEv1.metainfo.xml
verifier "the desktop entry is there" test -f "$bureau"
verifier "the AppStream metainfo is there" test -f "$metainfo"
verifier "the desktop entry starts the packaged program" contient "$bureau" "Exec=lanepacev1"
verifier "the metainfo launches that desktop entry" contient "$metainfo" '<launchable type="desktop-id">lanepacev1.desktop</launchable>'
verifier "the metainfo's first release is $version" \
    egal "$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)" "<release version=\"$version\""
verifier "the scalable icon is there" test -f "$racine/usr/share/icons/hicolor/scalable/apps/lanepacev1.svg"
for taille in 16 32 48 64 128 256; do
    png=$racine/usr/share/icons/hicolor/${taille}x${taille}/apps/lanepacev1.png
    verifier "the ${taille} px icon is a ${taille} x ${taille} PNG with transparency" \
        correspond "$(file -b "$png" 2>&1)" "^PNG image data, $taille x $taille, 8-bit/color RGBA"
done
copyright=$racine/usr/share/doc/lanepacev1/copyright
verifier "the copyright file is machine-readable" correspond "$(head -n 1 "$copyright")" '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
verifier "the copyright file names the program's own licence" contient "$copyright" "License: LicenseRef-proprietary"
verifier "the copyright file carries the licence text" contient "$copyright" " Ce logiciel est fourni sans aucune garantie"
verifier "the changelog is there, compressed" correspond "$(file -b "$racine/usr/share/doc/lanepacev1/changelog.gz")" '^gzip compressed data, max compression'
verifier "the changelog's entry is $version" correspond "$(zcat "$racine/usr/share/doc/lanepacev1/changelog.gz" | head -n 1)" "^lanepacev1 \\($version\\) "
verifier "the manual page is there, compressed" test -f "$racine/usr/share/man/man1/lanepacev1.1.gz"
verifier "the English manual page is there, compressed" test -f "$racine/usr/share/man/en/man1/lanepacev1.1.gz"
for page in man1/lanepacev1.1.gz en/man1/lanepacev1.1.gz; do
    MANWIDTH=80 man --warnings -l -Tutf8 "$racine/usr/share/man/$page" >/dev/null 2>"$dossier/man.log"
    statut=$?
    sed 's/^/  /' "$dossier/man.log"
    verifier "man --warnings reads $page without a word (status $statut)" \
        test "$statut" -eq 0 -a ! -s "$dossier/man.log"
done
verifier "the English manual page is English" \
    correspond "$(lexgrog "$racine/usr/share/man/en/man1/lanepacev1.1.gz")" '"lanepacev1 - theoretical split times'

echo "# English beside French"
# The French values are the untranslated ones; an English desktop shows the [en] ones.
for cle in Name GenericName Comment Keywords; do
    verifier "the desktop entry has $cle in French and $cle[en]" \
        test -n "$(grep "^$cle=." "$bureau")" -a -n "$(grep "^$cle\[en\]=." "$bureau")"
done
verifier "the English generic name is not the French one" \
    test "$(grep '^GenericName=' "$bureau" | cut -d= -f2-)" != "$(grep '^GenericName\[en\]=' "$bureau" | cut -d= -f2-)"
verifier "the metainfo has an English summary" contient "$metainfo" '<summary xml:lang="en">'
for balise in p li caption; do
    francaises=$(grep -c "<$balise>" "$metainfo")
    anglaises=$(grep -c "<$balise xml:lang=\"en\">" "$metainfo")
    verifier "each of the metainfo's $francaises French <$balise> has its English one ($anglaises)" \
        test "$francaises" -gt 0 -a "$francaises" -eq "$anglaises"
done

echo "# the unpacked program"
sortie=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$dossier" \
             timeout 20 "$racine/usr/bin/lanepacev1" --version 2>&1)
statut=$?
verifier "lanepacev1 --version ends with status 0 (got $statut)" egal "$statut" 0
verifier "lanepacev1 --version prints 'LANEPACEv1 $version' (got '$sortie')" egal "$sortie" "LANEPACEv1 $version"

echo "# validators"
desktop-file-validate "$bureau" >"$dossier/desktop.log" 2>&1
statut=$?
sed 's/^/  /' "$dossier/desktop.log"
verifier "desktop-file-validate passes (status $statut)" egal "$statut" 0
verifier "desktop-file-validate has nothing to say" test ! -s "$dossier/desktop.log"

appstreamcli validate --no-net --no-color "$metainfo" >"$dossier/appstream.log" 2>&1
statut=$?
sed 's/^/  /' "$dossier/appstream.log"
verifier "appstreamcli validate --no-net passes (status $statut)" egal "$statut" 0
verifier "appstreamcli reports no error, warning or info" \
    test -z "$(grep -E '^[EWI]: ' "$dossier/appstream.log")"

lintian --fail-on error --display-info "$paquet" >"$dossier/lintian.log" 2>&1
statut=$?
sed 's/^/  /' "$dossier/lintian.log"
verifier "lintian reports no error (status $statut)" egal "$statut" 0
verifier "lintian's report has no E: line" test -z "$(grep '^E: ' "$dossier/lintian.log")"

if [ "$echecs" -ne 0 ]; then
    echo "$echecs check(s) failed"
    exit 1
fi
echo "all checks passed"
