<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AideLigneCommande</name>
    <message>
        <source>Calculs de Temps en Natation</source>
        <translation>Swimming Time Calculations</translation>
    </message>
    <message>
        <source>Utilisation : %1 [option]
              %1 --distance D --bassin B --temps T --pourcentage P [--oui]
                 [--format %2] [--sortie FICHIER] [--pdf FICHIER]
              %1 --lot GROUPE.csv --dossier DOSSIER [--oui] [--remplacer]
</source>
        <translation>Usage: %1 [option]
       %1 --distance D --bassin B --temps T --pourcentage P [--oui]
          [--format %2] [--sortie FILE] [--pdf FILE]
       %1 --lot SQUAD.csv --dossier FOLDER [--oui] [--remplacer]
</translation>
    </message>
    <message>
        <source>
%1 : temps de passage théoriques d&apos;une course de natation.
Sans option, ouvre la fenêtre de %2.

Options :
</source>
        <translation>
%1: theoretical split times for a swimming race.
With no option, opens the %2 window.

Options:
</translation>
    </message>
    <message>
        <source>affiche cette aide et quitte</source>
        <translation>print this help and exit</translation>
    </message>
    <message>
        <source>affiche la version et quitte</source>
        <translation>print the version and exit</translation>
    </message>
    <message>
        <source>une distance de la liste : %1, puis %2</source>
        <translation>a distance from the list: %1, then %2</translation>
    </message>
    <message>
        <source>[[h:]m:]s[,cc] : heures %1, minutes et secondes de 0
à 59, centièmes en deux chiffres au plus, après une
virgule ou un point (4:30,50 ou 4:30.50)</source>
        <translation>[[h:]m:]s[,cc]: hours %1, minutes and seconds from 0
to 59, at most two digits of hundredths, after a comma
or a point (4:30,50 or 4:30.50)</translation>
    </message>
    <message>
        <source>
Calcul sans fenêtre ni affichage (une option absente prend la valeur de départ
de la fenêtre : %1 m, bassin de %2, temps nul, %3 %) :
</source>
        <translation>
Calculation with no window or display (a missing option takes the window&apos;s
starting value: %1 m, %2 m pool, no time, %3%):
</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>répond OK aux questions des contrôles 3 à 5 (pourcentage
au-delà de 110, temps trop rapide ou trop lent)</source>
        <translation>answers OK to the questions of checks 3 to 5 (percentage
over 110, time too fast or too slow)</translation>
    </message>
    <message>
        <source>texte (par défaut), csv (tableur en français), json ou
xlsx (classeur, avec --sortie)</source>
        <translation>texte (the default), csv (spreadsheet set to French),
json or xlsx (workbook, with --sortie)</translation>
    </message>
    <message>
        <source>écrit le tableau dans FICHIER au lieu de la sortie standard</source>
        <translation>writes the table to FILE instead of standard output</translation>
    </message>
    <message>
        <source>écrit le rapport imprimable, une ou deux pages, en PDF ;
seul, il n&apos;écrit pas le tableau sur la sortie standard</source>
        <translation>writes the printable report, one or two pages, as a PDF;
on its own, it writes no table to standard output</translation>
    </message>
    <message>
        <source>
Feuilles d&apos;un groupe, un PDF par nageur :
</source>
        <translation>
A squad&apos;s sheets, one PDF per swimmer:
</translation>
    </message>
    <message>
        <source>GROUPE.csv</source>
        <translation>SQUAD.csv</translation>
    </message>
    <message>
        <source>en UTF-8, une ligne d&apos;en-tête nom;distance;bassin;temps;
pourcentage puis un nageur par ligne (« ; » ou « , »)</source>
        <translation>in UTF-8, a heading line name;distance;pool;time;
percentage then one swimmer per line (&apos;;&apos; or &apos;,&apos;)</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>écrit « &lt;nom&gt; - &lt;distance&gt; m.pdf » dans DOSSIER</source>
        <translation>writes &apos;&lt;name&gt; - &lt;distance&gt; m.pdf&apos; in FOLDER</translation>
    </message>
    <message>
        <source>remplace les fichiers qui existent déjà</source>
        <translation>replaces the files that already exist</translation>
    </message>
    <message>
        <source>
Codes de retour d&apos;un calcul : %1 tout est écrit ; %2 un fichier n&apos;a pas pu être lu
ou écrit, ou une ligne du groupe est en erreur ; %3 option ou valeur refusée ;
%4 calcul arrêté par un contrôle (message sur la sortie d&apos;erreur).
</source>
        <translation>
Exit codes of a calculation: %1 all written; %2 a file could not be read or
written, or a squad line is in error; %3 option or value refused;
%4 calculation stopped by a check (message on standard error).
</translation>
    </message>
</context>
<context>
    <name>Classeur</name>
    <message>
        <source>le classeur n&apos;a pas pu être produit : %1</source>
        <translation>the workbook could not be made: %1</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>un fichier de travail n&apos;a pas pu être créé dans le dossier temporaire (disque plein ?)</source>
        <translation>a working file could not be created in the temporary folder (disk full?)</translation>
    </message>
    <message>
        <source>un fichier de travail n&apos;a pas pu être relu</source>
        <translation>a working file could not be read back</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être compressé dans le dossier temporaire (disque plein ?)</source>
        <translation>the file could not be compressed in the temporary folder (disk full?)</translation>
    </message>
    <message>
        <source>une valeur a été refusée</source>
        <translation>a value was refused</translation>
    </message>
    <message>
        <source>%1 (libxlsxwriter : %2)</source>
        <translation>%1 (libxlsxwriter: %2)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Bassin</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Longueurs</source>
        <translation>Lengths</translation>
    </message>
    <message>
        <source>Temps de référence</source>
        <translation>Reference time</translation>
    </message>
    <message>
        <source>Pourcentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Nager à %1 %</source>
        <translation>Swim at %1%</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;CPage &amp;P sur &amp;N</source>
        <translation>&amp;CPage &amp;P of &amp;N</translation>
    </message>
    <message>
        <source>LANEPACEv1 - %1 m à %2 %</source>
        <translation>LANEPACEv1 - %1 m at %2%</translation>
    </message>
    <message>
        <source>Temps de passage théoriques</source>
        <translation>Theoretical split times</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Splits</translation>
    </message>
    <message>
        <source>aucun dossier de travail n&apos;a pu être créé dans « %1 » (%2)</source>
        <translation>no working folder could be created in &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>il n&apos;a pas pu être relu (%1)</source>
        <translation>it could not be read back (%1)</translation>
    </message>
    <message>
        <source>il n&apos;a pas pu être relu en entier</source>
        <translation>it could not be read back whole</translation>
    </message>
    <message>
        <source>une de ses parties a été coupée dans le dossier temporaire (disque plein ?)</source>
        <translation>one of its parts was cut short in the temporary folder (disk full?)</translation>
    </message>
</context>
<context>
    <name>CommandeGroupe</name>
    <message>
        <source>Feuilles d&apos;un groupe</source>
        <translation>Squad sheets</translation>
    </message>
    <message>
        <source>ligne %1, %2, %3 m</source>
        <translation>line %1, %2, %3 m</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>ligne %1 : le fichier « %2 » existe déjà, il est gardé</source>
        <translation>line %1: the file &apos;%2&apos; already exists and is kept</translation>
    </message>
    <message>
        <source>ligne %1 : le fichier « %2 » n&apos;a pas pu être écrit : %3</source>
        <translation>line %1: the file &apos;%2&apos; could not be written: %3</translation>
    </message>
    <message>
        <source>Le fichier du groupe entier n&apos;est pas écrit.</source>
        <translation>The whole squad&apos;s file is not written.</translation>
    </message>
    <message>
        <source>Le groupe entier, pour l&apos;imprimer en une fois : « %1 »</source>
        <translation>The whole squad, to print in one go: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le fichier du groupe entier « %1 » existe déjà, il est gardé.</source>
        <translation>The whole squad&apos;s file &apos;%1&apos; already exists and is kept.</translation>
    </message>
    <message>
        <source>Le fichier du groupe entier « %1 » n&apos;a pas pu être écrit : %2</source>
        <translation>The whole squad&apos;s file &apos;%1&apos; could not be written: %2</translation>
    </message>
    <message numerus="yes">
        <source>Écriture arrêtée : %1 feuille(s) écrite(s) dans le dossier :</source>
        <translation>
            <numerusform>Stopped: %1 sheet written to the folder:</numerusform>
            <numerusform>Stopped: %1 sheets written to the folder:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 feuille(s) écrite(s) sur %2 dans le dossier :</source>
        <translation>
            <numerusform>%1 of %2 sheet written to the folder:</numerusform>
            <numerusform>%1 of %2 sheets written to the folder:</numerusform>
        </translation>
    </message>
    <message>
        <source>Lignes sans feuille :</source>
        <translation>Lines without a sheet:</translation>
    </message>
    <message>
        <source>Le fichier du groupe ne peut pas servir :</source>
        <translation>The squad file cannot be used:</translation>
    </message>
    <message>
        <source>Les contrôles posent une question pour ces lignes :</source>
        <translation>The checks raise a question for these lines:</translation>
    </message>
    <message>
        <source>OK : écrire aussi leurs feuilles.</source>
        <translation>OK: write their sheets as well.</translation>
    </message>
    <message>
        <source>Annuler : passer ces lignes.</source>
        <translation>Cancel: skip these lines.</translation>
    </message>
    <message>
        <source>passée : %1</source>
        <translation>skipped: %1</translation>
    </message>
    <message numerus="yes">
        <source>… et %1 autre(s)</source>
        <translation>
            <numerusform>… and %1 more</numerusform>
            <numerusform>… and %1 more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 fichier(s) existe(nt) déjà dans le dossier :</source>
        <translation>
            <numerusform>%1 file already exists in the folder:</numerusform>
            <numerusform>%1 files already exist in the folder:</numerusform>
        </translation>
    </message>
    <message>
        <source>OK : les remplacer.</source>
        <translation>OK: replace them.</translation>
    </message>
    <message>
        <source>Annuler : les garder (ces feuilles-là ne sont pas écrites).</source>
        <translation>Cancel: keep them (those sheets are not written).</translation>
    </message>
    <message>
        <source>Fichier du groupe entier : %1 (%2 sur %3)…</source>
        <translation>Whole squad&apos;s file: %1 (%2 of %3)…</translation>
    </message>
    <message>
        <source>Feuille de %1 (%2 sur %3)…</source>
        <translation>Sheet for %1 (%2 of %3)…</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Ecritures</name>
    <message>
        <source>Erreur N° %1 : %2</source>
        <translation>Error No. %1: %2</translation>
    </message>
</context>
<context>
    <name>Groupe</name>
    <message>
        <source>le nom « %1 » ne donne aucun nom de fichier</source>
        <translation>the name &apos;%1&apos; gives no file name</translation>
    </message>
    <message>
        <source>%1 - feuilles.pdf</source>
        <translation>%1 - sheets.pdf</translation>
    </message>
    <message>
        <source>groupe</source>
        <translation>squad</translation>
    </message>
    <message>
        <source>le fichier « %1 » n&apos;a pas pu être lu : %2</source>
        <translation>the file &apos;%1&apos; could not be read: %2</translation>
    </message>
    <message>
        <source>« %1 » : %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>« %1 » ne donne aucun nageur</source>
        <translation>&apos;%1&apos; gives no swimmer</translation>
    </message>
    <message>
        <source>même fichier « %1 » que la ligne %2</source>
        <translation>same file &apos;%1&apos; as line %2</translation>
    </message>
    <message>
        <source>guillemet non refermé</source>
        <translation>quote left open</translation>
    </message>
    <message numerus="yes">
        <source>%1 champs au lieu de %2 (%3)</source>
        <translation>
            <numerusform>%1 field instead of %2 (%3)</numerusform>
            <numerusform>%1 fields instead of %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas écrit en UTF-8</source>
        <translation>the file is not written in UTF-8</translation>
    </message>
    <message>
        <source>ligne 1 : l&apos;en-tête attendu est « %1 » (ou séparé par des virgules)</source>
        <translation>line 1: the heading expected is &apos;name;distance;pool;time;percentage&apos;, or in French &apos;%1&apos; (commas may stand for the semicolons)</translation>
    </message>
</context>
<context>
    <name>LigneCommande</name>
    <message>
        <source>Essayez « %1 --help » pour en savoir plus.</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>GROUPE</source>
        <translation>SQUAD</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>l&apos;option --%1 demande une valeur (%2)</source>
        <translation>option --%1 needs a value (%2)</translation>
    </message>
    <message>
        <source>option inconnue dans un calcul « %1 »</source>
        <translation>unknown option in a calculation &apos;%1&apos;</translation>
    </message>
    <message>
        <source>l&apos;option --%1 ne prend pas de valeur</source>
        <translation>option --%1 takes no value</translation>
    </message>
    <message>
        <source>ligne de commande incorrecte (valeur manquante après une option)</source>
        <translation>invalid command line (a value is missing after an option)</translation>
    </message>
    <message>
        <source>argument inattendu « %1 »</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>l&apos;option --%1 est donnée deux fois</source>
        <translation>option --%1 is given twice</translation>
    </message>
    <message>
        <source>--lot ne s&apos;emploie pas avec --%1 : chaque ligne du groupe donne sa course</source>
        <translation>--lot does not go with --%1: each line of the squad gives its own race</translation>
    </message>
    <message>
        <source>--lot demande --dossier DOSSIER, où écrire les feuilles</source>
        <translation>--lot needs --dossier FOLDER, where to write the sheets</translation>
    </message>
    <message>
        <source>--%1 ne s&apos;emploie qu&apos;avec --lot</source>
        <translation>--%1 only goes with --lot</translation>
    </message>
    <message>
        <source>format « %1 » refusé : %2</source>
        <translation>format &apos;%1&apos; refused: %2</translation>
    </message>
    <message>
        <source>le format xlsx s&apos;écrit dans un fichier : ajoutez --sortie FICHIER</source>
        <translation>the xlsx format is written to a file: add --sortie FILE</translation>
    </message>
    <message>
        <source>--sortie et --pdf nomment le même fichier « %1 »</source>
        <translation>--sortie and --pdf name the same file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ligne de commande incorrecte (valeur manquante ou en trop après une option)</source>
        <translation>invalid command line (a value missing or in excess after an option)</translation>
    </message>
    <message>
        <source>le dossier « %1 » n&apos;a pas pu être créé : %2</source>
        <translation>the folder &apos;%1&apos; could not be created: %2</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>ligne %1 : %2 → répondu OK (--oui)</source>
        <translation>line %1: %2 → answered OK (--oui)</translation>
    </message>
    <message>
        <source>ligne %1 : temps « %2 » %3</source>
        <translation>line %1: time &apos;%2&apos; %3</translation>
    </message>
    <message>
        <source>ligne %1 : le fichier « %2 » existe déjà (--remplacer pour le remplacer)</source>
        <translation>line %1: the file &apos;%2&apos; already exists (--remplacer to replace it)</translation>
    </message>
    <message>
        <source>la sortie est fermée</source>
        <translation>the output is closed</translation>
    </message>
    <message>
        <source>la sortie standard n&apos;a pas pu être écrite : %1</source>
        <translation>standard output could not be written: %1</translation>
    </message>
    <message>
        <source>la sortie standard est fermée</source>
        <translation>standard output is closed</translation>
    </message>
    <message>
        <source>erreur d&apos;écriture : %1</source>
        <translation>write error: %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>le fichier « %1 » n&apos;a pas pu être écrit : %2</source>
        <translation>the file &apos;%1&apos; could not be written: %2</translation>
    </message>
    <message>
        <source>(relancez avec --oui pour y répondre OK)</source>
        <translation>(run again with --oui to answer OK)</translation>
    </message>
</context>
<context>
    <name>ValeursCourse</name>
    <message>
        <source>%1, puis %2</source>
        <translation>%1, then %2</translation>
    </message>
    <message>
        <source>de %1 à %2 de %3 en %3</source>
        <translation>%1 to %2 in steps of %3</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>de %1 à %2, sauf %3</source>
        <translation>%1 to %2, except %3</translation>
    </message>
    <message>
        <source>distance « %1 » refusée : une distance de la liste, %2 (12,5 ou 12.5 pour 12.50)</source>
        <translation>distance &apos;%1&apos; refused: a distance from the list, %2 (12,5 or 12.5 for 12.50)</translation>
    </message>
    <message>
        <source>bassin « %1 » refusé : %2</source>
        <translation>pool &apos;%1&apos; refused: %2</translation>
    </message>
    <message>
        <source>temps « %1 » refusé : [[h:]m:]s[,cc], les heures à 0 ou 1, les minutes et les secondes de 0 à 59, les centièmes en deux chiffres au plus après une virgule ou un point (4:30,50 ou 4:30.50)</source>
        <translation>time &apos;%1&apos; refused: [[h:]m:]s[,cc], hours 0 or 1, minutes and seconds from 0 to 59, at most two digits of hundredths after a comma or a point (4:30,50 or 4:30.50)</translation>
    </message>
    <message>
        <source>temps « %1 » refusé : il se lit %2, et les heures vont de 0 à %3</source>
        <translation>time &apos;%1&apos; refused: it reads as %2, and hours go from 0 to %3</translation>
    </message>
    <message>
        <source> ; un tableur écrit ainsi « %1:%2 » tapé dans une cellule, qu&apos;il prend pour %1 h %2 min : pour %1 min %2 s, écrivez %1:%2,00 ou 0:%3:%2</source>
        <translation>; that is how a spreadsheet writes &apos;%1:%2&apos; typed in a cell, taking it for %1 h %2 min: for %1 min %2 s, write %1:%2.00 or 0:%3:%2</translation>
    </message>
    <message>
        <source> : %1:59:59,99 au plus</source>
        <translation>: at most %1:59:59.99</translation>
    </message>
    <message>
        <source>lu : %1</source>
        <translation>read as %1</translation>
    </message>
    <message>
        <source>pourcentage « %1 » refusé : un nombre entier %2</source>
        <translation>percentage &apos;%1&apos; refused: a whole number, %2</translation>
    </message>
</context>
</TS>
