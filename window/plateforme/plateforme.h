#pragma once

class Dialogues;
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
};
