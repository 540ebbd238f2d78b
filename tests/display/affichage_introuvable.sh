#!/usr/bin/env bash
# The real executable where no display answers: an X server that is not there, a DISPLAY
# that means nothing, a Wayland session without Qt's Wayland plugin, a platform asked for
# by name (in the environment or with Qt's own -platform and -display options) that
# cannot be had. Each time it says in one French line that no graphical display can be
# reached and which one it tried, and ends with status 1, never with an abort. Where one
# display of several answers, it starts on that one without a word.
#
# usage: affichage_introuvable.sh <path to LANEPACEv1>
# Needs DISPLAY naming a live X server and xdotool. Hiding an installed Wayland plugin
# needs root and a private mount namespace; that case is reported as not tried otherwise.

set -u

programme=${1:?usage: affichage_introuvable.sh <path to LANEPACEv1>}
dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-affichage.XXXXXX") || exit 1
. "$(dirname "$0")/commun.sh"
exigerServeurX

chmod 0700 "$dossier"
export XDG_RUNTIME_DIR=$dossier
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE
verrou=$dossier/lanepacev1.lock

# A display number with no server behind it.
numero=199
while [ -e "/tmp/.X${numero}-lock" ] || [ -e "/tmp/.X11-unix/X${numero}" ]; do
    numero=$((numero + 1))
done

# A Wayland socket that accepts connections (perl is part of every Debian system); the
# program must not get as far as speaking to it when the plugin is missing.
prise=wayland-lanepace
perl -MSocket -MIO::Socket::UNIX -e \
    'my $s = IO::Socket::UNIX->new(Type => SOCK_STREAM, Local => $ARGV[0], Listen => 5) or die "$!\n"; sleep 600' \
    "$dossier/$prise" &
processus+=("$!")
for _ in $(seq 50); do
    [ -S "$dossier/$prise" ] && break
    sleep 0.1
done

# Runs a copy that must find no display; `motif` is what the message must name.
sansAffichage() {   # sansAffichage name "description" motif [env arguments...]
    local nom=$1 description=$2 motif=$3
    shift 3
    rm -f "$verrou"
    executer "$nom" "$@"
    verifier "$description: status 1 (got $code)" egal "$code" 1
    verifier "$description: one line on stderr" egal "$(wc -l <"$dossier/erreurs.$nom")" 1
    verifier "$description: nothing on stdout" test ! -s "$dossier/sortie.$nom"
    verifier "$description: says that no graphical display can be reached" \
        grep -q "aucun affichage graphique n'est joignable" "$dossier/erreurs.$nom"
    verifier "$description: names what it tried" grep -qE "$motif" "$dossier/erreurs.$nom"
    verifier "$description: takes no lock" test ! -e "$verrou"
    echo "  message: $(head -c 400 "$dossier/erreurs.$nom")"
}

# Starts a copy that must open its window on the X server, saying nothing.
surX11() {   # surX11 name "description" [env arguments...]
    local nom=$1 description=$2 p f
    shift 2
    rm -f "$verrou"
    lancer p "$@"
    f=$(attendreFenetre "$p")
    verifier "$description: opens its window on the X server" test -n "$f"
    verifier "$description: prints nothing" test ! -s "$dossier/erreurs.p" -a ! -s "$dossier/sortie.p"
    [ -s "$dossier/erreurs.p" ] && echo "  stderr: $(head -c 400 "$dossier/erreurs.p")"
    tuer "$p"
}

echo "# X11"
sansAffichage absent "X server :$numero that is not there" "X11 sur « :$numero »" DISPLAY=":$numero"
sansAffichage nimporte "DISPLAY holding garbage" "X11 sur « n'importe quoi »" "DISPLAY=n'importe quoi"

echo "# Wayland"
sansAffichage waylandMort "Wayland socket with no compositor, no DISPLAY" \
    "Wayland sur « wayland-lanepace-mort ».*X11 \(DISPLAY n'est pas défini\)" -u DISPLAY WAYLAND_DISPLAY=wayland-lanepace-mort

# Qt's platform plugins folder, and the Wayland plugins in it.
plateformes=
modules=()
for d in /usr/lib/*/qt6/plugins/platforms /usr/lib/qt6/plugins/platforms; do
    if [ -d "$d" ]; then
        plateformes=$d
        break
    fi
done
for m in "$plateformes"/libqwayland-*.so; do
    [ -e "$m" ] && modules+=("$m")
done
description="Wayland session without Qt's Wayland plugin, no DISPLAY"
motif="Wayland sur « $prise » \(module Qt « wayland » absent\)"
if [ ${#modules[@]} -eq 0 ]; then
    sansAffichage sansModule "$description" "$motif" -u DISPLAY WAYLAND_DISPLAY=$prise
elif [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
    # The plugins folder without the Wayland ones is put in its place, in a mount
    # namespace of this run only.
    mkdir "$dossier/platforms"
    for m in "$plateformes"/*; do
        case "$m" in
        */libqwayland-*) ;;
        *) cp -p "$m" "$dossier/platforms/" ;;
        esac
    done
    programmeReel=$programme
    programme=$dossier/sans-wayland.sh
    printf '#!/usr/bin/env bash\nexec unshare -m bash -c %q _ %q %q %q\n' \
        'mount --bind "$1" "$2" || exit 97; exec "$3"' "$dossier/platforms" "$plateformes" "$programmeReel" >"$programme"
    chmod +x "$programme"
    sansAffichage sansModule "$description" "$motif" -u DISPLAY WAYLAND_DISPLAY=$prise
    programme=$programmeReel
else
    echo "# $description: not tried (the plugin is installed; hiding it needs root and a private mount namespace)"
fi

echo "# a platform asked for by name"
sansAffichage xcbExplicite "QT_QPA_PLATFORM=xcb with no X server, a Wayland socket at hand" "X11 sur « :$numero »" \
    QT_QPA_PLATFORM=xcb DISPLAY=":$numero" WAYLAND_DISPLAY=$prise
verifier "QT_QPA_PLATFORM=xcb: Wayland is not tried" bash -c '! grep -q Wayland "$1"' _ "$dossier/erreurs.xcbExplicite"
sansAffichage inconnue "QT_QPA_PLATFORM naming no installed platform" "plateforme Qt « inconnue » \(module absent\)" \
    QT_QPA_PLATFORM=inconnue

echo "# Qt's own options on the command line"
# Qt reads -platform over QT_QPA_PLATFORM and -display over DISPLAY, with one dash or
# two; the program also takes the -name=value form that its command line accepts.
# name | arguments | expected motif
while IFS='|' read -r nom arguments motif; do
    read -r -a options <<<"$arguments"
    sansAffichage "$nom" "$arguments" "$motif" QT_QPA_PLATFORM=xcb
done <<CAS
plateformeInconnue|-platform bogus|plateforme Qt « bogus » \(module absent\)
plateformeDeuxTirets|--platform bogus|plateforme Qt « bogus » \(module absent\)
plateformeEgal|-platform=bogus|plateforme Qt « bogus » \(module absent\)
plateformeListe|-platform bogus;autre|plateforme Qt « bogus » \(module absent\), plateforme Qt « autre » \(module absent\)
displayAbsent|-display :$numero|X11 sur « :$numero »
displayDeuxTirets|--display :$numero|X11 sur « :$numero »
displayEgal|-display=:$numero|X11 sur « :$numero »
xcbSurDisplayAbsent|-platform xcb -display :$numero|X11 sur « :$numero »
CAS
verifier "-platform bogus: X11, which answers, is not tried" bash -c '! grep -q X11 "$1"' _ "$dossier/erreurs.plateformeInconnue"
options=()

echo "# Qt's own options naming a display that answers"
# name | arguments | env arguments
while IFS='|' read -r nom arguments environnement; do
    read -r -a options <<<"$arguments"
    read -r -a env_args <<<"$environnement"
    surX11 "$nom" "$arguments" "${env_args[@]}"
done <<CAS
xcbDemande|-platform xcb|DISPLAY=$DISPLAY
derniereGagne|-platform bogus -platform xcb|QT_QPA_PLATFORM=inconnue
displayVivant|-display $DISPLAY|DISPLAY=:$numero
displayEgalVivant|-display=$DISPLAY|-u DISPLAY
CAS
options=()
rm -f "$verrou"
options=(-platform offscreen)
lancer horsEcranOption -u DISPLAY
sleep 3
verifier "-platform offscreen without DISPLAY: the copy runs" vivant "$horsEcranOption"
verifier "-platform offscreen without DISPLAY: the copy holds the lock" egal "$(head -n 1 "$verrou" 2>/dev/null)" "$horsEcranOption"
tuer "$horsEcranOption"
options=()

echo "# one display of several answers"
surX11 waylandPuisX11 "dead Wayland socket, live X server" WAYLAND_DISPLAY=wayland-lanepace-mort
surX11 listeQpa "QT_QPA_PLATFORM=wayland;xcb, dead Wayland socket" "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=wayland-lanepace-mort
surX11 sessionWayland "XDG_SESSION_TYPE=wayland without a Wayland display" XDG_SESSION_TYPE=wayland

# offscreen needs no display at all: asked for, it is used (Qt may chat about it on stderr).
rm -f "$verrou"
lancer horsEcran -u DISPLAY QT_QPA_PLATFORM=offscreen
sleep 3
verifier "QT_QPA_PLATFORM=offscreen without DISPLAY: the copy runs" vivant "$horsEcran"
verifier "QT_QPA_PLATFORM=offscreen without DISPLAY: the copy holds the lock" egal "$(head -n 1 "$verrou" 2>/dev/null)" "$horsEcran"
tuer "$horsEcran"

bilan
