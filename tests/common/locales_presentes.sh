#!/usr/bin/env bash
# Says whether the C library has every locale named ("fr_FR.UTF-8"), and for each missing one
# how to make it: a test run under a missing locale would quietly fall back on C.
set -u
manquantes=0
for locale in "$@"; do
    # locale(1) complains on its error output about a locale the C library cannot set.
    if [ -n "$(LC_ALL="$locale" locale 2>&1 >/dev/null)" ]; then
        echo "locale ${locale} absente : ./test.sh la prépare, ou à la main : localedef -i ${locale%%.*} -f UTF-8 ${locale}" >&2
        manquantes=$((manquantes + 1))
    fi
done
[ "$manquantes" -eq 0 ] || exit 1
echo "locales présentes : $*"
