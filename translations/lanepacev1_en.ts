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
    <name>LigneCommande</name>
    <message>
        <source>Essayez « %1 --help » pour en savoir plus.</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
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
    <name>SiteWeb</name>
    <message>
        <source>ERREUR/Navigateur</source>
        <translation>ERROR/Browser</translation>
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
</TS>
