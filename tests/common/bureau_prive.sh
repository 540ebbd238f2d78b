#!/bin/sh
# A private desktop for the tests that go through the real xdg-open: a recording program
# stands in for the mail program and the browser, so no real one ever starts, and the
# user's own mail and browser settings are never read.
#
# usage: bureau_prive.sh <folder> [scheme...]
#   e.g. bureau_prive.sh /tmp/bureau mailto https
#
# In <folder> it writes:
#   enregistreur                          the recording program: appends the address it is
#                                         given to the file named first, one line each, and exits
#   config/mimeapps.list                  names the recorder for x-scheme-handler/<scheme>, for
#                                         each scheme given and no other
#   donnees/applications/lanepace-enregistreur.desktop   the recorder's desktop entry
#   systeme/                              empty stand-in for the system-wide XDG folders
#   recus.txt                             (filled later) addresses that reached the recorder
#                                         through the scheme handlers
#   navigateur.txt                        (filled later) addresses xdg-open could only hand to
#                                         its last resort, $BROWSER
# and prints, one NAME=value a line, the environment under which xdg-open and xdg-mime see
# only that desktop. A line with a name and no '=' is a variable to unset.
#
# Why each variable: XDG_CURRENT_DESKTOP=X-Generic makes xdg-open and xdg-mime use their
# generic (freedesktop) mode whatever the machine runs, without probing D-Bus or the X root
# window; the four XDG folders keep out every mimeapps.list, defaults.list, mimeinfo.cache
# and desktop entry of the machine and the user; BROWSER is xdg-open's fallback when no
# handler matches, pointed at the recorder so that a stray address is seen, not opened in a
# real browser. xdg-open consults the scheme handlers only when DISPLAY or WAYLAND_DISPLAY is
# set: the caller must provide a display (Xvfb will do). DE, the session markers and SNAP
# are unset so that neither xdg-open nor Qt takes another path.
set -eu

dossier=${1:?usage: bureau_prive.sh <folder> [scheme...]}
shift

case "$dossier" in
    /*) ;;
    *) dossier="$(pwd)/$dossier" ;;
esac
# xdg-open splits the Exec line and $BROWSER on white space, and $BROWSER on ':' too.
case "$dossier" in
    *[[:space:]:%]*)
        echo "bureau_prive.sh: the folder path must not hold spaces, ':' or '%': $dossier" >&2
        exit 2
        ;;
esac

mkdir -p "$dossier/config" "$dossier/donnees/applications" "$dossier/systeme/applications"
: > "$dossier/recus.txt"
: > "$dossier/navigateur.txt"

cat > "$dossier/enregistreur" <<'FIN'
#!/bin/sh
# usage: enregistreur <record file> <address>
printf '%s\n' "$2" >> "$1"
FIN
chmod 755 "$dossier/enregistreur"

types=
for schema in "$@"; do
    types="${types}x-scheme-handler/${schema};"
done

{
    echo "[Desktop Entry]"
    echo "Type=Application"
    echo "Name=Enregistreur LANEPACEv1"
    echo "Exec=$dossier/enregistreur $dossier/recus.txt %u"
    echo "Terminal=false"
    echo "NoDisplay=true"
    [ -n "$types" ] && echo "MimeType=$types"
} > "$dossier/donnees/applications/lanepace-enregistreur.desktop"

{
    echo "[Default Applications]"
    for schema in "$@"; do
        echo "x-scheme-handler/${schema}=lanepace-enregistreur.desktop"
    done
} > "$dossier/config/mimeapps.list"

echo "XDG_CURRENT_DESKTOP=X-Generic"
echo "XDG_CONFIG_HOME=$dossier/config"
echo "XDG_CONFIG_DIRS=$dossier/systeme"
echo "XDG_DATA_HOME=$dossier/donnees"
echo "XDG_DATA_DIRS=$dossier/systeme"
echo "BROWSER=$dossier/enregistreur $dossier/navigateur.txt"
for variable in DE KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID DESKTOP_SESSION \
                LXQT_SESSION_CONFIG XDG_MENU_PREFIX DEFAULT_BROWSER SNAP; do
    echo "$variable"
done
