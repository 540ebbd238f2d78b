#pragma once

class ChoixFichier;
class Dialogues;
class FabriqueImprimante;
class OuvreurAdresses;
class SessionCourrier;
class TestInstance;

// The desktop services the window works through, each behind a small interface so that
// tests give their own.
struct Plateforme
{
    Dialogues &dialogues;
    TestInstance &instance;
    OuvreurAdresses &ouvreur;
    SessionCourrier &courrier;
    FabriqueImprimante &imprimantes;   // the default printer, as it is when Print is chosen
    ChoixFichier &choixFichier;        // where to save the report when there is no printer
};
