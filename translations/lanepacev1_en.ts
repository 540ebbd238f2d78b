<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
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
    <name>GardeErreur</name>
    <message>
        <source>Erreur N° %1</source>
        <translation>Error No. %1</translation>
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
