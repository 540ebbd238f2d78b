#pragma once

class BureauImpression;
class Dialogues;
class OuvreurAdresses;
class ServiceImpression;
class SessionCourrier;
class InstanceUnique;

// The desktop services the window works through, each behind a small interface so that
// tests give their own.
struct Plateforme
{
    Dialogues &dialogues;
    InstanceUnique &instance;
    OuvreurAdresses &ouvreur;
    SessionCourrier &courrier;
    ServiceImpression &imprimantes;    // the print service and its queues
    BureauImpression &bureauImpression;   // the print dialogs: where to save the PDF, which queue
};
