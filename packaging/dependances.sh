# Sourced by run.sh and test.sh: installs the Debian packages given as arguments that
# are not installed yet, and (test.sh) the locales the tests run under. Uses apt-get and
# localedef directly as root, through sudo otherwise.

# Sets ADMINISTRATEUR to the command prefix that runs as root (nothing as root, sudo
# otherwise); when neither is possible, says what to run by hand (`$1`) and fails.
administrateur() {
    ADMINISTRATEUR=()
    [ "$(id -u)" -eq 0 ] && return 0
    if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
        ADMINISTRATEUR=(sudo)
        return 0
    fi
    echo "$1" >&2
    echo "(ou relancez cette commande en tant que root)" >&2
    return 1
}

installer_paquets() {
    local manquants=() paquet
    for paquet in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
            manquants+=("$paquet")
        fi
    done
    [ ${#manquants[@]} -eq 0 ] && return 0

    administrateur "Paquets manquants : ${manquants[*]}
Installez-les avec : sudo apt-get install -y ${manquants[*]}" || return 1
    echo "Installation des paquets : ${manquants[*]}"
    "${ADMINISTRATEUR[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${ADMINISTRATEUR[@]}" apt-get install -y -qq "${manquants[@]}"
}

# Compiles, from the sources of the package locales, each locale given ("fr_FR.UTF-8") that
# the C library does not have yet.
preparer_locales() {
    local manquantes=() locale
    for locale in "$@"; do
        if [ -n "$(LC_ALL="$locale" locale 2>&1 >/dev/null)" ]; then
            manquantes+=("$locale")
        fi
    done
    [ ${#manquantes[@]} -eq 0 ] && return 0

    administrateur "Locales manquantes : ${manquantes[*]}
Préparez-les avec : sudo localedef -i <langue_PAYS> -f UTF-8 <langue_PAYS>.UTF-8 (pour chacune)" || return 1
    for locale in "${manquantes[@]}"; do
        echo "Préparation de la locale ${locale}"
        "${ADMINISTRATEUR[@]}" localedef -i "${locale%%.*}" -f UTF-8 "$locale"
    done
}

# xdg-utils: the contact e-mail and the web link reach the user's mail program and browser
# through xdg-mime and xdg-open. libxcb1-dev: the display is tried before Qt starts;
# qt6-wayland: a Wayland session is used natively. libxlsxwriter-dev: the table exported as a
# workbook; zlib1g-dev: its pkg-config file links zlib. libminizip-dev: zip archives read through
# minizip, the zip library libxlsxwriter links: a meet's .lxf and the workbook read back.
# qt6-tools-dev: CMake's Qt6LinguistTools package; qt6-l10n-tools: the lupdate and lrelease it
# runs, which make the English catalogue built into the program.
PAQUETS_CONSTRUCTION=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-wayland libcups2-dev
                      libxcb1-dev fonts-liberation2 fonts-dejavu-core xdg-utils libxlsxwriter-dev zlib1g-dev
                      libminizip-dev qt6-tools-dev qt6-l10n-tools)
PAQUETS_TESTS=(cups cups-client cups-bsd poppler-utils ghostscript xvfb xauth xdotool x11-utils libbenchmark-dev)
# weston: a headless Wayland compositor, and its screenshooter, for the native Wayland tests.
PAQUETS_TESTS+=(weston)
# Building the Debian package and judging it as a user's system would.
PAQUETS_TESTS+=(dpkg-dev desktop-file-utils appstream lintian file)
# The manual pages read as man reads them (groff, lexgrog).
PAQUETS_TESTS+=(man-db)
# The sources of the locales: test.sh compiles the French, German and American ones, under which
# the tests that write or read numbers run as well as under C (a decimal comma must reach
# none of the files), and a test compiles the German one into a folder of its own.
PAQUETS_TESTS+=(locales)
# The exported CSV read back by the spreadsheet itself, headless.
PAQUETS_TESTS+=(libreoffice-calc-nogui)
# A FUSE file system (bindfs), which has no files without a name: a squad's named temporary
# files, left by a run that a signal ends, tried where they are made.
PAQUETS_TESTS+=(bindfs)
# clazy, Qt's own checker, as a Clang plugin: it brings Clang with it.
PAQUETS_TESTS+=(clazy)
