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
    <name>AvertissementResultats</name>
    <message>
        <source>ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours l&apos;exactitude et la cohérence des résultats des calculs.</source>
        <translation>WARNING! : whether you use this product for teaching or anything else, always check the calculated results for accuracy and consistency.</translation>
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
        <source>À &amp;propos d&apos;LANEPACEv1</source>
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
</context>
<context>
    <name>TableauTemps</name>
    <message>
        <source>METRES\TEMPS</source>
        <translation>METRES\TIME</translation>
    </message>
    <message>
        <source>Ecart théorique à %1%</source>
        <translation>Theor. interval at %1%</translation>
    </message>
    <message>
        <source>Tps de pass. théor. à %1%</source>
        <translation>Theor. split at %1%</translation>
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
</TS>
