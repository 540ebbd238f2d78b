# Sourced by the shell tests: one line per check ("ok   - ..." or "FAIL - ..."), and the
# count of failures in `echecs` for the script's exit status.

echecs=0
verifier() {   # verifier "what is expected" command...
    local attendu=$1
    shift
    if "$@"; then
        echo "ok   - $attendu"
    else
        echo "FAIL - $attendu"
        echecs=$((echecs + 1))
    fi
}

# Stops the script at once when a tool it needs is missing.
exiger_outils() {   # exiger_outils tool...
    local outil
    for outil in "$@"; do
        if ! command -v "$outil" >/dev/null; then
            echo "FAIL: $outil is missing (the test command installs it with the test packages)" >&2
            exit 1
        fi
    done
}

egal() { [ "$1" = "$2" ]; }
correspond() { [[ $1 =~ $2 ]]; }
contient() { grep -qF -- "$2" "$1"; }
