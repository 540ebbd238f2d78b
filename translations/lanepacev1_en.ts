<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Affichage</name>
    <message>
        <source>« %1 »</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>X11 (module Qt %1 absent)</source>
        <translation>X11 (Qt plugin %1 missing)</translation>
    </message>
    <message>
        <source>X11 (DISPLAY n&apos;est pas défini)</source>
        <translation>X11 (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>X11 sur %1</source>
        <translation>X11 on %1</translation>
    </message>
    <message>
        <source>Wayland sur %1 (module Qt %2 absent)</source>
        <translation>Wayland on %1 (Qt plugin %2 missing)</translation>
    </message>
    <message>
        <source>Wayland sur %1</source>
        <translation>Wayland on %1</translation>
    </message>
    <message>
        <source>plateforme Qt %1 (module absent)</source>
        <translation>Qt platform %1 (plugin missing)</translation>
    </message>
    <message>
        <source>LANEPACEv1 : aucun affichage graphique n&apos;est joignable (essayé : %1) ; lancez l&apos;outil depuis une session graphique.</source>
        <translation>LANEPACEv1: no graphical display can be reached (tried: %1); start the tool from a graphical session.</translation>
    </message>
</context>
<context>
    <name>AideLigneCommande</name>
    <message>
        <source>Calculs de Temps en Natation</source>
        <translation>Swimming Time Calculations</translation>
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
        <translation>texte (the default), csv (the desktop&apos;s spreadsheet),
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
        <source>DOSSIER</source>
        <translation>FOLDER</translation>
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
    <message>
        <source>[[h:]m:]s[,cc] : heures %1, minutes et secondes de 0
à 59, centièmes en deux chiffres au plus, après une
virgule ou un point (4:30,50 ou 4:30.50) ; une heure
ou plus s&apos;écrit avec ses centièmes (1:05:00,00)</source>
        <translation>[[h:]m:]s[,cc]: hours %1, minutes and seconds from 0
to 59, at most two digits of hundredths, after a comma
or a point (4:30,50 or 4:30.50); an hour or more is
written with its hundredths (1:05:00.00)</translation>
    </message>
    <message>
        <source>un nombre entier %1, comme la liste
de la fenêtre (90, 90 % ou 90,00 % d&apos;un tableur)</source>
        <translation>a whole number, %1, as in the window&apos;s
list (90, or a spreadsheet&apos;s 90 % or 90.00 %)</translation>
    </message>
    <message>
        <source>une ligne d&apos;en-tête nom;distance;bassin;temps;
pourcentage puis un nageur par ligne (« ; », « , » ou
tabulation), en UTF-8, UTF-16 ou Windows-1252 (Excel)</source>
        <translation>a heading line name;distance;pool;time;percentage
then one swimmer per line (&apos;;&apos;, &apos;,&apos; or a tab), in
UTF-8, UTF-16 or Windows-1252 (Excel)</translation>
    </message>
    <message>
        <source>écrit « &lt;nom&gt; - &lt;distance&gt; m à &lt;pourcentage&gt; %.pdf »
dans DOSSIER</source>
        <translation>writes &apos;&lt;name&gt; - &lt;distance&gt; m at &lt;percentage&gt; %.pdf&apos;
in FOLDER</translation>
    </message>
    <message>
        <source>Utilisation : %1 [option]
              %1 --distance D --bassin B --temps T --pourcentage P [--oui]
                 [--format %2] [--sortie FICHIER] [--pdf FICHIER]
              %1 --lot GROUPE.csv --dossier DOSSIER [--oui] [--remplacer]
                 [--pdf FICHIER]
</source>
        <translation>Usage: %1 [option]
       %1 --distance D --bassin B --temps T --pourcentage P [--oui]
          [--format %2] [--sortie FILE] [--pdf FILE]
       %1 --lot SQUAD.csv --dossier FOLDER [--oui] [--remplacer]
          [--pdf FILE]
</translation>
    </message>
    <message>
        <source>écrit aussi toutes les feuilles dans FICHIER, dans l&apos;ordre
du groupe, chacune sur une nouvelle page</source>
        <translation>also writes every sheet to FILE, in the squad&apos;s order,
each on a new page</translation>
    </message>
</context>
<context>
    <name>ArchiveZip</name>
    <message>
        <source>l&apos;archive est incomplète ou abîmée</source>
        <translation>the archive is incomplete or damaged</translation>
    </message>
    <message>
        <source>un fichier de l&apos;archive est abîmé</source>
        <translation>a file in the archive is damaged</translation>
    </message>
    <message>
        <source>un fichier de l&apos;archive est chiffré</source>
        <translation>a file in the archive is encrypted</translation>
    </message>
    <message>
        <source>la bibliothèque minizip n&apos;a pas pu être chargée (%1)</source>
        <translation>the minizip library could not be loaded (%1)</translation>
    </message>
</context>
<context>
    <name>AvertissementResultats</name>
    <message>
        <source>ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours l&apos;exactitude et la cohérence des résultats des calculs.</source>
        <translation>WARNING! If you use this product for teaching or any other purpose, always check that the results of the calculations are accurate and consistent.</translation>
    </message>
</context>
<context>
    <name>BoitesImpression</name>
    <message>
        <source>Impression</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer le rapport dans un fichier PDF ?</source>
        <translation>Do you want to save the report as a PDF file?</translation>
    </message>
    <message>
        <source>Le service d&apos;impression ne répond pas.</source>
        <translation>The print service is not responding.</translation>
    </message>
    <message>
        <source>Enregistrer en PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Exporter le tableau</source>
        <translation>Export the table</translation>
    </message>
    <message>
        <source>Bravo, vous avez trouvé le message caché:</source>
        <translation>Well done, you found the hidden message:</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Il n&apos;y a aucunes données à imprimer !</source>
        <translation>There is nothing to print!</translation>
    </message>
    <message>
        <source>Impression des Pages 1/2 et 2/2.</source>
        <translation>Printing pages 1/2 and 2/2.</translation>
    </message>
    <message>
        <source>Impression de la Page 1/1.</source>
        <translation>Printing page 1/1.</translation>
    </message>
    <message>
        <source>Imprimante par défaut: %1</source>
        <translation>Default printer: %1</translation>
    </message>
    <message>
        <source>Imprimante choisie: %1</source>
        <translation>Chosen printer: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée sur cet ordinateur.</source>
        <translation>No printer is installed on this computer.</translation>
    </message>
    <message>
        <source>Aucune imprimante par défaut n&apos;est choisie sur cet ordinateur.</source>
        <translation>No default printer is set on this computer.</translation>
    </message>
    <message>
        <source>Choisissez l&apos;imprimante de cette impression, ou enregistrez le rapport dans un fichier PDF :</source>
        <translation>Choose the printer for this print, or save the report as a PDF file:</translation>
    </message>
    <message>
        <source>La liste des imprimantes ne peut pas être lue.</source>
        <translation>The list of printers cannot be read.</translation>
    </message>
    <message>
        <source>S&apos;il reprend, il peut encore l&apos;imprimer.</source>
        <translation>If it comes back, it may still print it.</translation>
    </message>
    <message>
        <source>La page %1 sur %2 n&apos;a pas été remise à l&apos;imprimante « %3 ».</source>
        <translation>Page %1 of %2 was not handed to the printer “%3”.</translation>
    </message>
    <message>
        <source>Le rapport n&apos;a pas pu être enregistré dans le fichier :</source>
        <translation>The report could not be saved to the file:</translation>
    </message>
    <message>
        <source>Le tableau n&apos;a pas pu être enregistré dans le fichier :</source>
        <translation>The table could not be saved to the file:</translation>
    </message>
    <message>
        <source>Le rapport est enregistré dans le fichier :</source>
        <translation>The report was saved to the file:</translation>
    </message>
    <message>
        <source>Le tableau est enregistré dans le fichier :</source>
        <translation>The table was saved to the file:</translation>
    </message>
    <message>
        <source>ERREUR D&apos;IMPRIMANTE</source>
        <translation>PRINTER ERROR</translation>
    </message>
</context>
<context>
    <name>BureauImpressionQt</name>
    <message>
        <source>Enregistrer le rapport</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Exporter le tableau</source>
        <translation>Export the table</translation>
    </message>
    <message>
        <source>Classeurs Excel (*.xlsx)</source>
        <translation>Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>Fichiers CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Enregistrer le rapport dans un fichier PDF</source>
        <translation>Save the report as a PDF file</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Feuilles d&apos;un groupe : le fichier du groupe</source>
        <translation>Squad sheets: the squad file</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Feuilles d&apos;un groupe : le dossier des feuilles</source>
        <translation>Squad sheets: the folder for the sheets</translation>
    </message>
    <message>
        <source>Feuilles d&apos;un groupe</source>
        <translation>Squad sheets</translation>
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
    <message>
        <source>la bibliothèque libxlsxwriter n&apos;a pas pu être chargée (%1)</source>
        <translation>the libxlsxwriter library could not be loaded (%1)</translation>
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
    <message>
        <source>%1 : le fichier « %2 » existe déjà, il est gardé</source>
        <translation>%1: the file &apos;%2&apos; already exists and is kept</translation>
    </message>
    <message>
        <source>%1 : le fichier « %2 » n&apos;a pas pu être écrit : %3</source>
        <translation>%1: the file &apos;%2&apos; could not be written: %3</translation>
    </message>
    <message numerus="yes">
        <source>Le disque est plein : les lignes suivantes ne sont pas écrites. Feuilles écrites : %n, dans le dossier :</source>
        <translation>
            <numerusform>The disk is full: the lines after it are not written. %n sheet written, to the folder:</numerusform>
            <numerusform>The disk is full: the lines after it are not written. %n sheets written, to the folder:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… et %n de plus (voir les détails)</source>
        <translation>
            <numerusform>… and %n more (see the details)</numerusform>
            <numerusform>… and %n more (see the details)</numerusform>
        </translation>
    </message>
    <message>
        <source>Lecture du fichier du groupe « %1 »…</source>
        <translation>Reading the squad file &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>Le dossier « %1 » n&apos;a pas pu être créé :</source>
        <translation>The folder &apos;%1&apos; could not be made:</translation>
    </message>
    <message>
        <source>Contrôle des lignes du groupe…</source>
        <translation>Checking the squad&apos;s lines…</translation>
    </message>
</context>
<context>
    <name>CommandeImprimer</name>
    <message>
        <source>Recherche des imprimantes…</source>
        <translation>Looking for printers…</translation>
    </message>
    <message>
        <source>Envoi de la page %1 sur %2 à l&apos;imprimante « %3 »…</source>
        <translation>Sending page %1 of %2 to the printer “%3”…</translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » n&apos;a pas accepté le document : %2</source>
        <translation>The printer “%1” did not accept the document: %2</translation>
    </message>
</context>
<context>
    <name>Controles</name>
    <message>
        <source>Cohérence espace/temps</source>
        <translation>Distance/time check</translation>
    </message>
    <message>
        <source>Voulez-vous quand même afficher les résultats ?</source>
        <translation>Do you still want to see the results?</translation>
    </message>
    <message>
        <source>[Les calculs seront peut-être incohérents au regard de l&apos;épreuve proposée qui sera certainement irréalisable]</source>
        <translation>[The results may not make sense for this race, which will almost certainly be impossible to swim]</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas proposé de temps !</source>
        <translation>You haven&apos;t entered a time!</translation>
    </message>
    <message>
        <source>Saisie des données</source>
        <translation>Data entry</translation>
    </message>
    <message>
        <source>Pst ... Pst ...! un peu trop rapide pour un %1m, non ?</source>
        <translation>Psst ... psst ...! a bit too fast for a %1m, isn&apos;t it?</translation>
    </message>
    <message>
        <source>Quel pourcentage !</source>
        <translation>What a percentage!</translation>
    </message>
    <message>
        <source>[L&apos;épreuve proposée sera certainement irréalisable]</source>
        <translation>[This race will almost certainly be impossible to swim]</translation>
    </message>
    <message>
        <source>Pourcentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>%1  ?   Pst ... Pst ...! un peu rapide pour un %2m, non ?</source>
        <translation>%1  ?   Psst ... psst ...! a bit fast for a %2m, isn&apos;t it?</translation>
    </message>
    <message>
        <source>%1  ?   Pst ... Pst ...! un peu lent pour un %2m, non ?</source>
        <translation>%1  ?   Psst ... psst ...! a bit slow for a %2m, isn&apos;t it?</translation>
    </message>
</context>
<context>
    <name>Courrier</name>
    <message>
        <source>Annuler la connection</source>
        <translation>Connection cancelled</translation>
    </message>
    <message>
        <source>ERREUR/Mailing</source>
        <translation>ERROR/Mailing</translation>
    </message>
    <message>
        <source>À PROPOS D&apos;LANEPACv1</source>
        <translation>ABOUT LANEPACv1</translation>
    </message>
    <message>
        <source>CRITIQUE CONSTRUCTIVE :</source>
        <translation>CONSTRUCTIVE FEEDBACK:</translation>
    </message>
    <message>
        <source>Le programme de courrier n&apos;a pas pu être ouvert.
Écrivez à l&apos;adresse : %1</source>
        <translation>The mail program could not be opened.
Write to: %1</translation>
    </message>
</context>
<context>
    <name>CoursesUtilisables</name>
    <message>
        <source>relais de %1 nageurs : l&apos;outil calcule les courses individuelles</source>
        <translation>relay of %1 swimmers: the tool calculates individual races</translation>
    </message>
    <message>
        <source>bassin inconnu : ni la réunion ni la compétition ne le donnent</source>
        <translation>unknown pool: neither the session nor the meet gives it</translation>
    </message>
    <message>
        <source>bassin en yards (%1) : les temps ne sont jamais convertis</source>
        <translation>pool in yards (%1): times are never converted</translation>
    </message>
    <message>
        <source>bassin « %1 » : l&apos;outil ne calcule que dans les bassins de %2 et de %3 m</source>
        <translation>pool &apos;%1&apos;: the tool calculates only in %2 m and %3 m pools</translation>
    </message>
    <message>
        <source>%1 m : une distance que l&apos;outil ne propose pas</source>
        <translation>%1 m: a distance the tool does not offer</translation>
    </message>
    <message>
        <source>sans temps</source>
        <translation>no time</translation>
    </message>
    <message>
        <source>temps « %1 » illisible : HH:MM:SS.cc attendu</source>
        <translation>time &apos;%1&apos; unreadable: HH:MM:SS.hh expected</translation>
    </message>
    <message>
        <source>temps « %1 » : l&apos;outil calcule les temps de moins de %2 h</source>
        <translation>time &apos;%1&apos;: the tool calculates times under %2 h</translation>
    </message>
    <message>
        <source>passage à %1 m : %2</source>
        <translation>split at %1 m: %2</translation>
    </message>
    <message>
        <source>passage à %1 m, au-delà des %2 m de la course</source>
        <translation>split at %1 m, past the race&apos;s %2 m</translation>
    </message>
    <message>
        <source>le passage à l&apos;arrivée, à %1 m (%2), diffère du temps final (%3)</source>
        <translation>the split at the finish, at %1 m (%2), differs from the final time (%3)</translation>
    </message>
    <message>
        <source>deux passages à %1 m</source>
        <translation>two splits at %1 m</translation>
    </message>
    <message>
        <source>le passage à %1 m (%2) ne vient pas après celui de %3 m (%4)</source>
        <translation>the split at %1 m (%2) does not come after the one at %3 m (%4)</translation>
    </message>
    <message>
        <source>le passage à %1 m (%2) ne vient pas avant l&apos;arrivée (%3)</source>
        <translation>the split at %1 m (%2) does not come before the finish (%3)</translation>
    </message>
    <message>
        <source>épreuve %1 absente du fichier</source>
        <translation>event %1 missing from the file</translation>
    </message>
</context>
<context>
    <name>Disposition</name>
    <message>
        <source>ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours l&apos;exactitude et la cohérence des résultats des calculs.</source>
        <translation>WARNING! If you use this product for teaching or any other purpose, always check that the results of the calculations are accurate and consistent.</translation>
    </message>
    <message>
        <source>Attention aux anomalies statistiques !</source>
        <translation>Beware of statistical anomalies!</translation>
    </message>
    <message>
        <source>LANEPACEv1 - Licence</source>
        <translation>LANEPACEv1 - License</translation>
    </message>
    <message>
        <source>Site Web</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Distance en mètres</source>
        <translation>Distance in metres</translation>
    </message>
    <message>
        <source>Bassin</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Longueur(s)</source>
        <translation>Length(s)</translation>
    </message>
    <message>
        <source>Nombre de longueur(s)</source>
        <translation>Number of lengths</translation>
    </message>
    <message>
        <source>Masquer tout les ...</source>
        <translation>Hide every ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>12.5 M</source>
        <translation>12.5 M</translation>
    </message>
    <message>
        <source>25 M</source>
        <translation>25 M</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconde</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Centième</source>
        <translation>Hundredths</translation>
    </message>
    <message>
        <source>Nager à ...</source>
        <translation>Swim at ...</translation>
    </message>
    <message>
        <source>Pourcentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Temps à effectuer en fonction du pourcentage</source>
        <translation>Time to swim at this percentage</translation>
    </message>
    <message>
        <source>Calculs (Estimations) - Infos: Double-Cliquer !</source>
        <translation>Calculations (estimates) - Info: double-click!</translation>
    </message>
    <message>
        <source>Avertissement aux utilisateurs</source>
        <translation>Warning to users</translation>
    </message>
</context>
<context>
    <name>EcritureVerifiee</name>
    <message>
        <source>une partie du contenu n&apos;a pas pu être écrite (disque plein ?)</source>
        <translation>part of the content could not be written (disk full?)</translation>
    </message>
    <message>
        <source>Autorisation refusée</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Aucun fichier ou dossier</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Aucun espace disponible sur le disque</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts simultanément</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Quota d&apos;espace disque dépassé</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Système de fichiers en lecture seule</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Nom de fichier trop long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>C&apos;est un dossier</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>Fichier trop volumineux</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie du périphérique</source>
        <translation>Input/output error on the device</translation>
    </message>
    <message>
        <source>Trop de liens symboliques à suivre</source>
        <translation>Too many symbolic links to follow</translation>
    </message>
    <message>
        <source>Le programme qui lisait s&apos;est arrêté</source>
        <translation>The program that was reading has stopped</translation>
    </message>
    <message>
        <source>Le fichier existe déjà</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Fichier ou périphérique occupé</source>
        <translation>File or device busy</translation>
    </message>
    <message>
        <source>Périphérique absent</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Descripteur de fichier non ouvert</source>
        <translation>File descriptor not open</translation>
    </message>
    <message>
        <source>Erreur du système n° %1 (%2)</source>
        <translation>System error %1 (%2)</translation>
    </message>
    <message>
        <source>« %1 » est un disque, qui n&apos;est pas écrit</source>
        <translation>“%1” is a disk, which is not written to</translation>
    </message>
    <message>
        <source>aucun programme ne lit le tube « %1 »</source>
        <translation>no program is reading the pipe “%1”</translation>
    </message>
    <message>
        <source>le contenu n&apos;a pas pu être produit en entier</source>
        <translation>the content could not be produced in full</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>« %1 » change sans cesse d&apos;un lien symbolique à un fichier ; il n&apos;est pas écrit</source>
        <translation>&apos;%1&apos; keeps changing between a symbolic link and a file; it is not written</translation>
    </message>
    <message>
        <source>le fichier temporaire « %1 » n&apos;a pas pu être supprimé : %2</source>
        <translation>the temporary file &apos;%1&apos; could not be removed: %2</translation>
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
    <name>Enregistrement</name>
    <message>
        <source>LANEPACEv1 - %1 m à %2 %.%3</source>
        <translation>LANEPACEv1 - %1 m at %2 %.%3</translation>
    </message>
</context>
<context>
    <name>ErreurOutil</name>
    <message>
        <source>Dépassement de capacité</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Division par zéro</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Type incompatible : « %1 »</source>
        <translation>Type mismatch: “%1”</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Out of memory</translation>
    </message>
</context>
<context>
    <name>FenetrePrincipale</name>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Calculs</source>
        <translation>&amp;Calculations</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Enregistrer en &amp;PDF…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xporter le tableau…</source>
        <translation>E&amp;xport Table…</translation>
    </message>
    <message>
        <source>Feuilles d&apos;un &amp;groupe…</source>
        <translation>&amp;Squad Sheets…</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>C&amp;alculer</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>I&amp;nitialiser</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>À &amp;propos de LANEPACEv1</source>
        <translation>&amp;About LANEPACEv1</translation>
    </message>
    <message>
        <source>Contact  -  &amp;E-Mail</source>
        <translation>Contact  -  &amp;E-mail</translation>
    </message>
    <message>
        <source>Site &amp;Web</source>
        <translation>&amp;Website</translation>
    </message>
</context>
<context>
    <name>GardeErreur</name>
    <message>
        <source>Erreur N° %1</source>
        <translation>Error No. %1</translation>
    </message>
</context>
<context>
    <name>GrilleResultats</name>
    <message>
        <source>Valeur de Row incorrecte</source>
        <translation>Incorrect Row value</translation>
    </message>
    <message>
        <source>Valeur de Col incorrecte</source>
        <translation>Incorrect Col value</translation>
    </message>
</context>
<context>
    <name>Groupe</name>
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
        <source>nom vide</source>
        <translation>empty name</translation>
    </message>
    <message>
        <source>ce nom ne donne aucun nom de fichier</source>
        <translation>this name gives no file name</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>un fichier spécial</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un fichier ordinaire mais %2 : un groupe se lit dans un fichier CSV</source>
        <translation>&apos;%1&apos; is not a regular file but %2: a squad is read from a CSV file</translation>
    </message>
    <message>
        <source>« %1 » dépasse %2 Mo, bien plus que le fichier CSV de tout groupe</source>
        <translation>&apos;%1&apos; is over %2 MB, far more than any squad&apos;s CSV file</translation>
    </message>
    <message>
        <source>ligne %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>ligne %1, %2</source>
        <translation>line %1, %2</translation>
    </message>
    <message>
        <source>%1 - %2 m à %3 %.pdf</source>
        <translation>%1 - %2 m at %3 %.pdf</translation>
    </message>
    <message>
        <source>enregistrez-le en CSV UTF-8 depuis le tableur</source>
        <translation>save it as CSV UTF-8 from the spreadsheet</translation>
    </message>
    <message>
        <source>le fichier commence comme un texte UTF-16 mais n&apos;en est pas un : %1</source>
        <translation>the file begins as UTF-16 text but is not: %1</translation>
    </message>
    <message>
        <source>le fichier commence comme un texte UTF-8 mais n&apos;en est pas un : %1</source>
        <translation>the file begins as UTF-8 text but is not: %1</translation>
    </message>
    <message>
        <source>le fichier contient des caractères nuls, ce n&apos;est pas un texte CSV : %1</source>
        <translation>the file holds null characters, it is no CSV text: %1</translation>
    </message>
    <message>
        <source>ligne 1 : l&apos;en-tête attendu est « %1 » (ou séparé par des virgules ou des tabulations)</source>
        <translation>line 1: the heading expected is &apos;name;distance;pool;time;percentage&apos;, or in French &apos;%1&apos; (commas or tabs may stand for the semicolons)</translation>
    </message>
    <message>
        <source>« %1 » lu en UTF-8</source>
        <translation>&apos;%1&apos; read as UTF-8</translation>
    </message>
    <message>
        <source>« %1 » lu en UTF-16 (« Texte Unicode »)</source>
        <translation>&apos;%1&apos; read as UTF-16 (&apos;Unicode Text&apos;)</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas en UTF-8 : lu en Windows-1252, comme l&apos;écrit un Excel en français ; si des lettres sont fausses, %2</source>
        <translation>&apos;%1&apos; is not in UTF-8: read as Windows-1252, as a French Excel writes it; if letters are wrong, %2</translation>
    </message>
</context>
<context>
    <name>Langue</name>
    <message>
        <source>français</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>LectureCompetition</name>
    <message>
        <source>le fichier ne contient aucune compétition</source>
        <translation>the file holds no meet</translation>
    </message>
    <message>
        <source>le fichier déclare des entités XML (une DTD), ce que ne fait aucun fichier Lenex</source>
        <translation>the file declares XML entities (a DTD), which no Lenex file does</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier Lenex : son document commence par « %1 » au lieu de « LENEX »</source>
        <translation>not a Lenex file: its document starts with &apos;%1&apos; instead of &apos;LENEX&apos;</translation>
    </message>
    <message>
        <source>l&apos;attribut « %1 » de la ligne %2 dépasse %3 caractères</source>
        <translation>the attribute &apos;%1&apos; on line %2 is longer than %3 characters</translation>
    </message>
    <message>
        <source>le fichier déclare l&apos;encodage %1 mais il est écrit en UTF-8 (ligne %2)</source>
        <translation>the file declares the encoding %1 but is written in UTF-8 (line %2)</translation>
    </message>
    <message>
        <source>plus de %L1 nageurs, engagements, résultats et passages : ce n&apos;est pas le fichier d&apos;une compétition</source>
        <translation>more than %L1 swimmers, entries, results and splits: not a meet&apos;s file</translation>
    </message>
    <message>
        <source>%1, statut %2</source>
        <translation>%1, status %2</translation>
    </message>
    <message>
        <source>passage à une distance illisible (« %1 »)</source>
        <translation>split at an unreadable distance (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>plus de %1 Mo de données : ce n&apos;est pas le fichier d&apos;une compétition</source>
        <translation>more than %1 MB of data: not a meet&apos;s file</translation>
    </message>
    <message>
        <source>le fichier ne déclare pas d&apos;encodage et n&apos;est pas écrit en UTF-8</source>
        <translation>the file declares no encoding and is not written in UTF-8</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas écrit dans l&apos;encodage qu&apos;il déclare, %1</source>
        <translation>the file is not written in the encoding it declares, %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier Lenex : ni une archive .lxf, ni un document XML</source>
        <translation>not a Lenex file: neither a .lxf archive nor an XML document</translation>
    </message>
    <message>
        <source>le fichier est coupé avant sa fin (ligne %1)</source>
        <translation>the file is cut short (line %1)</translation>
    </message>
    <message>
        <source>XML incorrect ligne %1, colonne %2 : %3</source>
        <translation>incorrect XML on line %1, column %2: %3</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu en entier</source>
        <translation>the file could not be read whole</translation>
    </message>
    <message>
        <source>l&apos;archive contient plusieurs fichiers .lef</source>
        <translation>the archive holds several .lef files</translation>
    </message>
    <message>
        <source>l&apos;archive ne contient aucun fichier .lef</source>
        <translation>the archive holds no .lef file</translation>
    </message>
    <message>
        <source>« %1 » : %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>LibelleLongueurs</name>
    <message>
        <source>1/4 de Longueur(s)</source>
        <translation>1/4 length</translation>
    </message>
    <message>
        <source>1/2 Longueur(s)</source>
        <translation>1/2 length</translation>
    </message>
    <message>
        <source>3/4 de Longueur(s)</source>
        <translation>3/4 length</translation>
    </message>
    <message>
        <source>1 Longueur(s) 1/4</source>
        <translation>1 1/4 lengths</translation>
    </message>
    <message>
        <source>1 Longueur(s) 1/2</source>
        <translation>1 1/2 lengths</translation>
    </message>
    <message>
        <source>1 Longueur(s) 3/4</source>
        <translation>1 3/4 lengths</translation>
    </message>
    <message>
        <source>2 Longueur(s) 1/2</source>
        <translation>2 1/2 lengths</translation>
    </message>
    <message>
        <source>3 Longueur(s) 1/2</source>
        <translation>3 1/2 lengths</translation>
    </message>
    <message>
        <source>%1 Longueur(s)</source>
        <translation>%1 length(s)</translation>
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
    <message>
        <source>%1 : %2 → répondu OK (--oui)</source>
        <translation>%1: %2 → answered OK (--oui)</translation>
    </message>
    <message>
        <source>%1 : le fichier « %2 » existe déjà (--remplacer pour le remplacer)</source>
        <translation>%1: the file &apos;%2&apos; already exists (--remplacer to replace it)</translation>
    </message>
    <message numerus="yes">
        <source>le disque est plein, les lignes suivantes ne sont pas écrites ; feuilles écrites : %n</source>
        <translation>
            <numerusform>the disk is full, the lines after it are not written; %n sheet written</numerusform>
            <numerusform>the disk is full, the lines after it are not written; %n sheets written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Listes</name>
    <message>
        <source>Bassin de %1</source>
        <translation>%1 m pool</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Calculs de Temps en Natation</source>
        <translation>Swimming Time Calculations</translation>
    </message>
    <message>
        <source>Ce logiciel est protégé par la loi relative au droit d&apos;auteur et par les
conventions internationales ; toute personne ne respectant pas ces dispositions
se rend coupable du délit de contrefaçon, passible des peines prévues par la loi.</source>
        <translation>This software is protected by copyright law and by international
treaties; anyone who does not comply with these provisions is guilty
of infringement, punishable by the penalties provided for by law.</translation>
    </message>
    <message>
        <source>Ce logiciel est fourni sans aucune garantie, de quelque nature que ce soit.
L&apos;auteur ne pourra être tenu pour responsable d&apos;aucun dommage, incident
ou accident subi par l&apos;utilisateur ou par des tiers et résultant
directement ou indirectement de l&apos;utilisation de ce logiciel,
y compris la perte de données ou toute perte financière,
ni de l&apos;impossibilité de l&apos;utiliser, même s&apos;il a été averti
de l&apos;éventualité de tels dommages.
En tout état de cause, la responsabilité de l&apos;auteur ne saurait être engagée.</source>
        <translation>This software is provided without any warranty of any kind whatsoever.
The author cannot be held liable for any damage, incident
or accident suffered by the user or by third parties and resulting
directly or indirectly from the use of this software,
including the loss of data or any financial loss,
nor from the inability to use it, even if advised
of the possibility of such damage.
In no event shall the author be held liable.</translation>
    </message>
    <message>
        <source>L&apos;utilisation de ce programme vaut acceptation des clauses ci-dessus,
qui ne peuvent en aucun cas être modifiées.</source>
        <translation>Using this program means accepting the terms above,
which may not be changed in any way.</translation>
    </message>
    <message>
        <source>L&apos;auteur de LANEPACEv1</source>
        <translation>The author of LANEPACEv1</translation>
    </message>
    <message>
        <source>CONTRAT DE LICENCE UTILISATEUR FINAL</source>
        <translation>END USER LICENSE AGREEMENT</translation>
    </message>
</context>
<context>
    <name>PdfRapport</name>
    <message>
        <source>Le fichier PDF ne peut pas être écrit.</source>
        <translation>The PDF file cannot be written.</translation>
    </message>
    <message>
        <source>Une nouvelle page ne peut pas être ajoutée au fichier PDF.</source>
        <translation>A new page cannot be added to the PDF file.</translation>
    </message>
    <message>
        <source>Le fichier PDF n&apos;a pas pu être terminé.</source>
        <translation>The PDF file could not be finished.</translation>
    </message>
</context>
<context>
    <name>Rapport</name>
    <message>
        <source>%1   -  Page %2 sur %3</source>
        <translation>%1   -  Page %2 of %3</translation>
    </message>
    <message>
        <source>m\Tps.</source>
        <translation>m\Time</translation>
    </message>
    <message>
        <source>Observations:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>%1 m - %2 m - %3</source>
        <translation>%1 m - %2 - %3</translation>
    </message>
    <message>
        <source>Temps:  %1</source>
        <translation>Time:  %1</translation>
    </message>
    <message>
        <source>Nager à %1 % :  %2</source>
        <translation>Swim at %1 % :  %2</translation>
    </message>
    <message>
        <source>Valeur de Row incorrecte</source>
        <translation>Invalid Row value</translation>
    </message>
</context>
<context>
    <name>ServiceCups</name>
    <message>
        <source>Le document ne peut pas être relu : %1</source>
        <translation>The document cannot be read back: %1</translation>
    </message>
    <message>
        <source>La bibliothèque d&apos;impression ne peut pas être chargée : %1</source>
        <translation>The print library cannot be loaded: %1</translation>
    </message>
    <message>
        <source>Aucun document n&apos;attend d&apos;être imprimé.</source>
        <translation>No document is waiting to be printed.</translation>
    </message>
</context>
<context>
    <name>SiteWeb</name>
    <message>
        <source>ERREUR/Navigateur</source>
        <translation>ERROR/Browser</translation>
    </message>
    <message>
        <source>Aucun navigateur n&apos;a pu ouvrir le site web.
Son adresse : %1</source>
        <translation>No browser could open the web site.
Its address: %1</translation>
    </message>
</context>
<context>
    <name>TableauTemps</name>
    <message>
        <source>METRES\TEMPS</source>
        <translation>METRES\TIME</translation>
    </message>
    <message>
        <source>Ecart théorique à %1%</source>
        <translation>12.5 m split at %1%</translation>
    </message>
    <message>
        <source>Tps de pass. théor. à %1%</source>
        <translation>Cumulative split at %1%</translation>
    </message>
</context>
<context>
    <name>TextesFenetre</name>
    <message>
        <source>ERREUR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>TEMPS au %1 m (100%)</source>
        <translation>TIME for %1 m (100%)</translation>
    </message>
    <message>
        <source>Rentrer des données cohérentes.</source>
        <translation>Enter consistent data.</translation>
    </message>
    <message>
        <source>Attention aux anomalies statistiques.</source>
        <translation>Beware of statistical anomalies.</translation>
    </message>
    <message>
        <source>Toutes les incohérences et anomalies statistiques ne sont pas taitées et/ou signalées !</source>
        <translation>Not every inconsistency or statistical anomaly is dealt with and/or reported!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Effacer toutes les données et/ou initialiser.</source>
        <translation>Clear all the data and/or reset.</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Quitter LANEPACEv1 !</source>
        <translation>Quit LANEPACEv1!</translation>
    </message>
    <message>
        <source>Quitter la session</source>
        <translation>End the session</translation>
    </message>
</context>
<context>
    <name>Travaux</name>
    <message>
        <source>Le document ne peut pas être préparé dans le dossier « %1 » : %2</source>
        <translation>The document cannot be prepared in the folder “%1”: %2</translation>
    </message>
    <message>
        <source>Le document n&apos;a pas pu être écrit dans le fichier « %1 » : %2</source>
        <translation>The document could not be written to the file “%1”: %2</translation>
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
        <source>pourcentage « %1 » refusé : un nombre entier %2</source>
        <translation>percentage &apos;%1&apos; refused: a whole number, %2</translation>
    </message>
    <message>
        <source>distance vide</source>
        <translation>empty distance</translation>
    </message>
    <message>
        <source>bassin vide</source>
        <translation>empty pool</translation>
    </message>
    <message>
        <source>temps vide</source>
        <translation>empty time</translation>
    </message>
    <message>
        <source>pourcentage vide</source>
        <translation>empty percentage</translation>
    </message>
    <message>
        <source>pourcentage « %1 » refusé : les pourcentages sont des nombres entiers, comme dans la liste de la fenêtre, %2</source>
        <translation>percentage &apos;%1&apos; refused: percentages are whole numbers, as in the window&apos;s list, %2</translation>
    </message>
    <message>
        <source>temps « %1 » refusé : un tableur écrit ainsi « %2:%3 » tapé dans une cellule, qu&apos;il prend pour %2 h %3 min : pour %2 min %3 s, écrivez %2:%3,00 ou 0:%4:%3 ; une durée d&apos;une heure ou plus s&apos;écrit avec ses centièmes, de 1:00:00,00 à %5:59:59,99</source>
        <translation>time &apos;%1&apos; refused: that is how a spreadsheet writes &apos;%2:%3&apos; typed in a cell, taking it for %2 h %3 min: for %2 min %3 s, write %2:%3.00 or 0:%4:%3; a time of an hour or more is written with its hundredths, 1:00:00.00 to %5:59:59.99</translation>
    </message>
    <message>
        <source>temps « %1 » refusé : il se lit %2, et les heures vont de 0 à %3 : %3:59:59,99 au plus</source>
        <translation>time &apos;%1&apos; refused: it reads as %2, and hours go from 0 to %3: at most %3:59:59.99</translation>
    </message>
</context>
</TS>
