# Sourced by run.sh and test.sh: installs the Debian packages given as arguments that
# are not installed yet. Uses apt-get directly as root, through sudo otherwise.
installer_paquets() {
    local manquants=() paquet
    for paquet in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
            manquants+=("$paquet")
        fi
    done
    [ ${#manquants[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
            sudo=(sudo)
        else
            echo "Paquets manquants : ${manquants[*]}" >&2
            echo "Installez-les avec : sudo apt-get install -y ${manquants[*]}" >&2
            echo "(ou relancez cette commande en tant que root)" >&2
            return 1
        fi
    fi
    echo "Installation des paquets : ${manquants[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${manquants[@]}"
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
# The sources of the locales, which a test compiles with localedef into a folder of its own
# (a German locale, whose decimal comma must not reach the workbook).
PAQUETS_TESTS+=(locales)
# The exported CSV read back by the spreadsheet itself, headless.
PAQUETS_TESTS+=(libreoffice-calc-nogui)
# clazy, Qt's own checker, as a Clang plugin: it brings Clang with it.
PAQUETS_TESTS+=(clazy)
