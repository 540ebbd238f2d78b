#!/usr/bin/env bash
# A private headless Wayland compositor (weston, drawing in memory with pixman) for the tests
# that run the program natively on Wayland. Runs in the foreground in place of this script,
# so the caller's PID for it is weston's: the caller stops it with SIGTERM.
#
# usage: compositeur_wayland.sh <runtime folder> <socket name>
# The runtime folder is created mode 0700 if missing; the socket is <runtime folder>/<socket
# name>. No weston.ini is read, and --debug opens weston's screenshooter to clients, so that
# a test can grab what the compositor shows (weston-screenshooter).

set -eu
dossier=${1:?usage: compositeur_wayland.sh <runtime folder> <socket name>}
prise=${2:?usage: compositeur_wayland.sh <runtime folder> <socket name>}
mkdir -p -m 0700 "$dossier"
chmod 0700 "$dossier"
export XDG_RUNTIME_DIR=$dossier
unset WAYLAND_DISPLAY WAYLAND_SOCKET DISPLAY
exec weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket="$prise" --idle-time=0 --no-config --debug
