<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>LigneCommande</name>
    <message>
        <source>Essayez « %1 --help » pour en savoir plus.</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
</context>
</TS>
