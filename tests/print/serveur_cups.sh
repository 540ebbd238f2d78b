#!/usr/bin/env bash
# A private CUPS server for the tests: everything it reads and writes lives under one
# directory, it listens on a Unix socket only, and its default queue keeps every job's
# document (<dir>/spool/d<job>-001) so tests can read back exactly what was printed.
# The machine's own /etc/cups, its cupsd and the user's ~/.cups are never touched.
#
#   serveur_cups.sh demarrer <dir> <socket> <ppd> [files]
#                                                   start it (stops an earlier one first);
#                                                   files: "une" (the default queue, the
#                                                   usual), "aucune" (a service with no
#                                                   queue), "deux" (two queues, neither
#                                                   of them the default)
#   serveur_cups.sh arreter <dir>                   stop it
#   serveur_cups.sh environnement <dir> <socket>    the variables a client needs, as sh lines
#
# A client needs CUPS_SERVER=<socket>, CUPS_SERVERROOT=<dir>/client (empty, so no
# client.conf applies), HOME=<dir>/home (no ~/.cups/lpoptions), and PRINTER and LPDEST
# unset, since either would override the server's default queue.
set -euo pipefail

file_imprimante=lanepace_test
autre_file=lanepace_autre

arreter() {
    local dir=$1 pid
    [ -f "$dir/cupsd.pid" ] || return 0
    pid=$(cat "$dir/cupsd.pid")
    rm -f "$dir/cupsd.pid"
    # Only the cupsd this script started: its pid and its own configuration file.
    if [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "$dir/cupsd.conf"; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || return 0
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
}

environnement() {
    local dir=$1 socket=$2
    printf 'export CUPS_SERVER=%q\n' "$socket"
    printf 'export CUPS_SERVERROOT=%q\n' "$dir/client"
    printf 'export HOME=%q\n' "$dir/home"
    printf 'unset PRINTER LPDEST\n'
}

demarrer() {
    local dir=$1 socket=$2 ppd=$3 files=${4:-une}
    case "$files" in
    une | aucune | deux) ;;
    *)
        echo "serveur_cups: files inconnues : $files" >&2
        exit 2
        ;;
    esac
    for outil in cupsd lpadmin lpstat; do
        command -v "$outil" >/dev/null 2>&1 || [ -x "/usr/sbin/$outil" ] || {
            echo "serveur_cups: $outil introuvable (paquets cups, cups-client)" >&2
            exit 1
        }
    done
    export PATH="$PATH:/usr/sbin"
    arreter "$dir"
    rm -rf "$dir"
    mkdir -p "$dir"/{spool,tmp,state,cache,log,client,home,out,ssl}
    rm -f "$socket"

    local groupe=""
    [ "$(id -u)" -eq 0 ] && groupe="SystemGroup root"
    cat >"$dir/cups-files.conf" <<FIN
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
StateDir $dir/state
CacheDir $dir/cache
ServerKeychain $dir/ssl
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice Yes
CreateSelfSignedCerts No
$groupe
FIN
    cat >"$dir/cupsd.conf" <<FIN
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel warn
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
FIN

    cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"

    export CUPS_SERVER=$socket CUPS_SERVERROOT=$dir/client HOME=$dir/home
    unset PRINTER LPDEST
    local pret=""
    for _ in $(seq 100); do
        if lpstat -r 2>/dev/null | grep -q "is running"; then
            pret=1
            break
        fi
        kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$pret" ]; then
        echo "serveur_cups: cupsd n'a pas démarré" >&2
        cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null >&2 || true
        arreter "$dir"
        exit 1
    fi

    [ "$files" = aucune ] && return 0
    # lpadmin warns that PPD drivers are deprecated: shown only if it fails.
    local sortie
    if ! sortie=$(lpadmin -p "$file_imprimante" -E -v "file://$dir/out/travail.pdf" -P "$ppd" 2>&1); then
        echo "serveur_cups: lpadmin a échoué : $sortie" >&2
        arreter "$dir"
        exit 1
    fi
    if [ "$files" = deux ]; then
        if ! sortie=$(lpadmin -p "$autre_file" -E -v "file://$dir/out/autre.pdf" -P "$ppd" 2>&1); then
            echo "serveur_cups: lpadmin a échoué : $sortie" >&2
            arreter "$dir"
            exit 1
        fi
        # A new server names no default of its own; none must have been made one.
        if lpstat -d | grep -q "system default destination:"; then
            echo "serveur_cups: une file par défaut existe : $(lpstat -d)" >&2
            arreter "$dir"
            exit 1
        fi
        return 0
    fi
    if ! sortie=$(lpadmin -d "$file_imprimante" 2>&1); then
        echo "serveur_cups: lpadmin a échoué : $sortie" >&2
        arreter "$dir"
        exit 1
    fi
    lpstat -d | grep -q "$file_imprimante" || {
        echo "serveur_cups: la file $file_imprimante n'est pas la file par défaut" >&2
        arreter "$dir"
        exit 1
    }
}

case "${1:-}" in
demarrer) demarrer "$2" "$3" "$4" "${5:-une}" ;;
arreter) arreter "$2" ;;
environnement) environnement "$2" "$3" ;;
*)
    echo "usage: $0 demarrer <dir> <socket> <ppd> [une|aucune|deux] | arreter <dir> | environnement <dir> <socket>" >&2
    exit 2
    ;;
esac
