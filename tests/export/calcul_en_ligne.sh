#!/usr/bin/env bash
# A calculation on the installed program's command line, as a terminal user or a script meets
# it: no display, no runtime folder, no window and no lock; the statuses; the files put in
# place only whole when the disk fills up; the squad with a bad line and hostile names.
#
# usage: calcul_en_ligne.sh <path to lanepacev1>

set -u

programme=${1:?usage: calcul_en_ligne.sh <programme>}
if [ ! -x "$programme" ]; then
    echo "FAIL: $programme is not an executable" >&2
    exit 1
fi

dossier=$(mktemp -d "${TMPDIR:-/tmp}/lanepace-calcul.XXXXXX") || exit 1
trap 'rm -rf "$dossier"' EXIT
trap 'exit 130' INT TERM
mkdir "$dossier/maison" "$dossier/travail"
cd "$dossier/travail" || exit 1

. "$(dirname "$0")/../common/verifications.sh"

# No display of any kind and no runtime folder: the calculation needs neither. Its status,
# output and errors go to $statut, $dossier/sortie and $dossier/erreurs.
lancer() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR HOME="$dossier/maison" \
        timeout 60 "$programme" "$@" >"$dossier/sortie" 2>"$dossier/erreurs"
    statut=$?
}
vide() { [ ! -s "$1" ]; }
lignes() { [ "$(wc -l <"$1")" -eq "$2" ]; }
pages() { [ "$(pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p')" = "$2" ]; }

# --- One race on the terminal ---
lancer --distance 1500 --bassin 50 --temps 16:00.01 --pourcentage 110 --format json
verifier "1500 m as JSON: status 0 (got $statut)" egal "$statut" 0
verifier "1500 m as JSON: nothing on the error stream" vide "$dossier/erreurs"
verifier "1500 m as JSON: the target time" contient "$dossier/sortie" "\"temps_cible\": \"00 : 14 ' : 24 '' : 00\","
verifier "1500 m as JSON: the reference time" contient "$dossier/sortie" "\"temps_reference\": \"00 : 16 ' : 00 '' : 01\","
verifier "1500 m as JSON: the pool list's text" contient "$dossier/sortie" '"bassin": "Bassin de 50",'
verifier "1500 m as JSON: the last row" contient "$dossier/sortie" '["1500", "00 : 00 '"'"' : 08 '"''"' : 00"'
verifier "1500 m as JSON: 120 rows and 12 other lines" lignes "$dossier/sortie" 132

lancer --distance 100 --temps 1:01.23 --pourcentage 90
verifier "text by default: status 0 (got $statut)" egal "$statut" 0
verifier "text by default: the lengths" contient "$dossier/sortie" "100 m - Bassin de 25 m - 4 Longueur(s)"
verifier "text by default: the time to swim" contient "$dossier/sortie" "Nager à 90 % :  00 : 01 ' : 07 '' : 35"

# As a French spreadsheet writes the values: decimal commas.
lancer --distance 87,5 --temps 1:05,2 --pourcentage 90
verifier "decimal commas: status 0 (got $statut)" egal "$statut" 0
verifier "decimal commas: the distance" contient "$dossier/sortie" "87.50 m - Bassin de 25 m"
verifier "decimal commas: the time, ,2 as 20 hundredths" contient "$dossier/sortie" "Temps:  00 : 01 ' : 05 '' : 20"

# name | arguments | status | expected on the error stream
while IFS='|' read -r nom arguments attendu message; do
    read -r -a mots <<<"$arguments"
    lancer "${mots[@]}"
    verifier "$nom: status $attendu (got $statut)" egal "$statut" "$attendu"
    verifier "$nom: says « $message »" contient "$dossier/erreurs" "$message"
    verifier "$nom: nothing on the output stream" vide "$dossier/sortie"
done <<'CAS'
a distance the list does not offer|--distance 13|2|lanepacev1 : distance « 13 » refusée : une distance de la liste
a time with two hours|--temps 2:00:00|2|lanepacev1 : temps « 2:00:00 » refusé :
100 %, which the list leaves out|--temps 30 --pourcentage 100|2|lanepacev1 : pourcentage « 100 » refusé : un nombre entier de 0 à 200, sauf 100
no time: the first check|--distance 400|3|Vous n'avez pas proposé de temps !
hundredths only, even with --oui|--temps 0.45 --oui|3|Pst ... Pst ...! un peu trop rapide pour un 12.50m, non ?
111 % without --oui|--distance 400 --temps 4:30 --pourcentage 111|3|Quel pourcentage !
too fast without --oui|--distance 100 --temps 40|3|Pst ... Pst ...! un peu rapide pour un 100m, non ?
CAS
lancer --distance 13
verifier "a refused value is one line" lignes "$dossier/erreurs" 1

lancer --distance 400 --temps 4:30 --pourcentage 111 --oui --format csv
verifier "111 % with --oui: status 0 (got $statut)" egal "$statut" 0
verifier "111 % with --oui: the question is answered, not asked" vide "$dossier/erreurs"
verifier "111 % with --oui: the CSV's heads" contient "$dossier/sortie" "METRES\\TEMPS;Ecart théorique à 100%;Tps de pass. théor. à 100%;Ecart théorique à 111%"
verifier "111 % with --oui: the CSV's last row, in seconds" contient "$dossier/sortie" "400;8,43;270,00;7,50;240,30"

# --- Files ---
lancer --distance 1500 --temps 16:00.01 --pourcentage 90 --pdf rapport.pdf --sortie tableau.txt
verifier "PDF and text file: status 0 (got $statut)" egal "$statut" 0
verifier "PDF and text file: nothing on either stream, not even Qt's warnings" vide "$dossier/erreurs"
verifier "PDF and text file: the output stream left alone" vide "$dossier/sortie"
verifier "the 1500 m report has two pages" pages rapport.pdf 2
verifier "the text file holds the table" contient tableau.txt "1500          00 : 00 ' : 08 '' : 00"
pdftotext -layout rapport.pdf - | tr -s ' ' >"$dossier/rapport.txt"
verifier "the report reads back: the time to swim" contient "$dossier/rapport.txt" "Nager à 90 % : 00 : 17 ' : 36 '' : 01"
verifier "the report reads back: page 2 of 2" contient "$dossier/rapport.txt" "Page 2 sur 2"

# The workbook goes to a file only: on the terminal it is refused before any calculation.
lancer --distance 400 --temps 4:30 --pourcentage 90 --format xlsx --sortie tableau.xlsx
verifier "workbook file: status 0 (got $statut)" egal "$statut" 0
verifier "workbook file: nothing on either stream" test ! -s "$dossier/sortie" -a ! -s "$dossier/erreurs"
verifier "workbook file: a zip container (Office Open XML)" egal "$(head -c 4 tableau.xlsx | od -An -tx1 | tr -d ' ')" 504b0304
lancer --distance 400 --temps 4:30 --pourcentage 90 --format xlsx
verifier "workbook to the terminal: status 2 (got $statut)" egal "$statut" 2
verifier "workbook to the terminal: says why" contient "$dossier/erreurs" "lanepacev1 : le format xlsx s'écrit dans un fichier : ajoutez --sortie FICHIER"
verifier "workbook to the terminal: nothing on the output stream" vide "$dossier/sortie"
rm tableau.xlsx

# A full disk, as a file size limit gives it even to root: the earlier file stays whole and
# nothing is left beside it.
printf 'ancien' >plein.pdf
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR HOME="$dossier/maison" \
    bash -c 'trap "" XFSZ; ulimit -f 8; exec "$0" "$@"' "$programme" \
    --distance 1500 --temps 16:00.01 --pourcentage 90 --pdf plein.pdf >"$dossier/sortie" 2>"$dossier/erreurs"
statut=$?
verifier "disk full: status 1 (got $statut)" egal "$statut" 1
verifier "disk full: the message names the file" contient "$dossier/erreurs" "lanepacev1 : le fichier « plein.pdf » n'a pas pu être écrit : "
verifier "disk full: the earlier file is untouched" egal "$(cat plein.pdf)" ancien
verifier "disk full: nothing left beside it" egal "$(ls -A | sort | tr '\n' ' ')" "plein.pdf rapport.pdf tableau.txt "

env -u DISPLAY HOME="$dossier/maison" "$programme" --distance 100 --temps 1:00 --format json >/dev/full 2>"$dossier/erreurs"
statut=$?
verifier "a full output stream: status 1 (got $statut)" egal "$statut" 1
verifier "a full output stream: said" contient "$dossier/erreurs" "lanepacev1 : la sortie standard n'a pas pu être écrite"

# --- Devices, pipes and descriptors: written to, never replaced by a file ---
sans_affichage() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR HOME="$dossier/maison" "$@"; }
course=(--distance 400 --temps 4:30 --pourcentage 90)
sans_affichage "$programme" "${course[@]}" >attendu.txt

sans_affichage "$programme" "${course[@]}" --sortie /dev/stdout 2>"$dossier/erreurs" | cat >"$dossier/sortie"
verifier "/dev/stdout into a pipe: the reader gets the table" egal "$(cat "$dossier/sortie")" "$(cat attendu.txt)"
sans_affichage "$programme" "${course[@]}" --sortie /dev/stdout >par_stdout.txt 2>"$dossier/erreurs"
verifier "/dev/stdout into a file: the file holds the table" egal "$(cat par_stdout.txt)" "$(cat attendu.txt)"
sans_affichage "$programme" "${course[@]}" --sortie >(gzip >substitution.gz) 2>"$dossier/erreurs"
statut=$?
wait $!
verifier "a process substitution: status 0 (got $statut)" egal "$statut" 0
verifier "a process substitution: gzip gets the table" egal "$(gzip -dc substitution.gz)" "$(cat attendu.txt)"

mkfifo tube
cat tube >recu_tube.txt &
lecteur=$!
lancer "${course[@]}" --sortie tube
wait "$lecteur"
verifier "a pipe: status 0 (got $statut)" egal "$statut" 0
verifier "a pipe: its reader gets the table" egal "$(cat recu_tube.txt)" "$(cat attendu.txt)"
verifier "a pipe: still a pipe" test -p tube
rm -f tube recu_tube.txt substitution.gz par_stdout.txt attendu.txt

# Copies of /dev/null and /dev/full, made in the test's folder: the machine's own are never
# put at risk. Only root can make them.
if mknod nul c 1 3 2>/dev/null && mknod plein_dev c 1 7; then
    lancer "${course[@]}" --pdf nul
    verifier "a PDF to a null device: status 0 (got $statut)" egal "$statut" 0
    verifier "a PDF to a null device: still a character device" test -c nul
    lancer "${course[@]}" --sortie plein_dev
    verifier "a table to a full device: status 1 (got $statut)" egal "$statut" 1
    verifier "a table to a full device: says why, in French" contient "$dossier/erreurs" \
        "lanepacev1 : le fichier « plein_dev » n'a pas pu être écrit : Aucun espace disponible sur le disque"
    verifier "a table to a full device: still a character device" test -c plein_dev
    verifier "devices: nothing left beside them" egal "$(ls -A | sort | tr '\n' ' ')" "nul plein.pdf plein_dev rapport.pdf tableau.txt "
    rm -f nul plein_dev
else
    echo "SKIP: device nodes can only be made by root"
fi

# --- A squad ---
cat >groupe.csv <<'CSV'
nom;distance;bassin;temps;pourcentage
Paul;400;25;4:30;90
../x;100;50;1:00;95
/etc/x;50;25;0:30;90
.cache;12.5;25;0:10;90
Faux;13;25;1:00;90
CSV
lancer --lot groupe.csv --dossier feuilles
verifier "squad with a bad line: status 1 (got $statut)" egal "$statut" 1
verifier "squad with a bad line: the line is named with its swimmer" contient "$dossier/erreurs" "ligne 6, Faux : distance « 13 » refusée"
verifier "squad: says which text the file was read as" contient "$dossier/erreurs" "« groupe.csv » lu en UTF-8"
verifier "squad with a bad line: nothing else on the error stream" lignes "$dossier/erreurs" 2
verifier "squad: the other lines are written, inside the folder" \
    egal "$(ls -A feuilles | tr '\n' '|')" "Paul - 400 m à 90 %.pdf|cache - 12.50 m à 90 %.pdf|etc x - 50 m à 90 %.pdf|x - 100 m à 95 %.pdf|"
verifier "squad: nothing outside the folder" test ! -e "../x - 100 m à 95 %.pdf"
verifier "squad: each PDF has its page" pages "feuilles/x - 100 m à 95 %.pdf" 1
lancer --lot groupe.csv --dossier feuilles
verifier "squad again without --remplacer: status 1 (got $statut)" egal "$statut" 1
verifier "squad again: an existing file is not replaced" contient "$dossier/erreurs" "ligne 2, Paul : le fichier « feuilles/Paul - 400 m à 90 %.pdf » existe déjà"

head -n 2 groupe.csv >deux.csv
env -u DISPLAY HOME="$dossier/maison" "$programme" --lot deux.csv --dossier pleine --remplacer >/dev/full 2>"$dossier/erreurs"
statut=$?
verifier "squad with a full output stream: status 1 (got $statut)" egal "$statut" 1
verifier "squad with a full output stream: said once" egal "$(grep -c "la sortie standard n'a pas pu être écrite" "$dossier/erreurs")" 1
verifier "squad with a full output stream: nothing else but how the file was read" lignes "$dossier/erreurs" 2
verifier "squad with a full output stream: the sheet is written all the same" pages "pleine/Paul - 400 m à 90 %.pdf" 1

# Only a regular file is read, at once: an endless device and a FIFO nobody writes to are
# refused in a line, well before the time limit.
lancer --lot /dev/zero --dossier rien
verifier "squad from /dev/zero: status 1 (got $statut)" egal "$statut" 1
verifier "squad from /dev/zero: says what it is" contient "$dossier/erreurs" \
    "lanepacev1 : « /dev/zero » n'est pas un fichier ordinaire mais un périphérique : un groupe se lit dans un fichier CSV"
mkfifo tube.csv
lancer --lot tube.csv --dossier rien
verifier "squad from a FIFO: status 1 (got $statut)" egal "$statut" 1
verifier "squad from a FIFO: says what it is" contient "$dossier/erreurs" \
    "lanepacev1 : « tube.csv » n'est pas un fichier ordinaire mais un tube nommé : un groupe se lit dans un fichier CSV"
verifier "squad not read: no folder made" test ! -e rien
rm -f tube.csv

# A French Excel's CSV: Windows-1252, CRLF, a percentage cell.
printf 'nom;distance;bassin;temps;pourcentage\r\nIn\xe8s;100;25;1:05,20;90\xa0%%\r\n' >excel.csv
lancer --lot excel.csv --dossier excel
verifier "Windows-1252 squad: status 0 (got $statut)" egal "$statut" 0
verifier "Windows-1252 squad: says how it was read" contient "$dossier/erreurs" "« excel.csv » n'est pas en UTF-8 : lu en Windows-1252"
verifier "Windows-1252 squad: the sheet under its name" pages "excel/Inès - 100 m à 90 %.pdf" 1

# Two squads at once into one folder, without --remplacer: each sheet is written by one of
# them only, and holds the time of the run that says it wrote it.
{
    echo "nom;distance;bassin;temps;pourcentage"
    for i in $(seq 1 60); do echo "Nageur $i;400;25;4:30;90"; done
} >premier.csv
sed 's/4:30;90/4:40;90/' premier.csv >second.csv
sans_affichage "$programme" --lot premier.csv --dossier ensemble >ecrits_premier 2>erreurs_premier &
un=$!
sans_affichage "$programme" --lot second.csv --dossier ensemble >ecrits_second 2>erreurs_second &
deux=$!
wait "$un" "$deux"
verifier "two squads at once: 60 sheets in all" egal "$(ls ensemble | wc -l)" 60
verifier "two squads at once: no sheet said written twice" egal "$(sort ecrits_premier ecrits_second | uniq -d | wc -l)" 0
verifier "two squads at once: every sheet said written once" egal "$(cat ecrits_premier ecrits_second | wc -l)" 60
verifier "two squads at once: the others are told it exists" egal \
    "$(cat erreurs_premier erreurs_second | grep -c "existe déjà (--remplacer pour le remplacer)")" 60
melanges=0
while IFS= read -r feuille; do
    pdftotext "$feuille" - | grep -q "Temps: 00 : 04 ' : 30" || melanges=$((melanges + 1))
done <ecrits_premier
while IFS= read -r feuille; do
    pdftotext "$feuille" - | grep -q "Temps: 00 : 04 ' : 40" || melanges=$((melanges + 1))
done <ecrits_second
verifier "two squads at once: each sheet holds its own run's time" egal "$melanges" 0

# --- The help ---
lancer --help
verifier "--help names the squad's options" contient "$dossier/sortie" "--lot GROUPE.csv"
verifier "--help names the formats" contient "$dossier/sortie" "texte (par défaut), csv (tableur en français), json"
verifier "--help names the workbook" contient "$dossier/sortie" "xlsx (classeur, avec --sortie)"

if [ "$echecs" -ne 0 ]; then
    echo "$echecs check(s) failed"
    exit 1
fi
echo "all checks passed"
