#pragma once

class ChoixFichier;
class Dialogues;
class OuvreurAdresses;
class ServiceImpression;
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
    ServiceImpression &imprimantes;    // the print service and its queues
    ChoixFichier &choixFichier;        // where to save the report when there is no printer
};
