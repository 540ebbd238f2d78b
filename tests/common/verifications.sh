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

egal() { [ "$1" = "$2" ]; }
correspond() { [[ $1 =~ $2 ]]; }
contient() { grep -qF -- "$2" "$1"; }
