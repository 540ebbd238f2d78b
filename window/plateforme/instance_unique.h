#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Tells whether another copy of the tool is already running.
class TestInstance
{
public:
    virtual ~TestInstance() = default;
    virtual bool autreCopieEnCours() = 0;
};

// What a start finds at the lock path when it cannot create the lock there.
struct EtatVerrou
{
    bool dossier = false;        // a directory stands at the lock path
    bool verrouille = false;     // an open file of another process holds the kernel lock on it
    bool lisible = false;        // its first line is a process id
    bool copieVivante = false;   // that process runs, is this program, and is not us
    qint64 ageMs = 0;            // since it was last written
};

enum class DecisionVerrou {
    autreCopie,   // a live copy holds the lock: this start ends
    patienter,    // a copy may be writing it right now: look again shortly
    reprendre,    // nobody holds it: take it over
};

// A copy writes the lock within a few milliseconds of creating it; an unreadable lock
// younger than this may be one being written, older it is what a crash or power cut left.
inline constexpr qint64 delaiEcritureVerrouMs = 1000;

DecisionVerrou deciderVerrou(const EtatVerrou &etat);

// Looks at the lock path: kernel lock, contents, age.
EtatVerrou constaterVerrou(const QString &chemin);

// A lock file in the user's private runtime folder, held for the life of the process. Only
// a running copy of this program keeps another start from going on: a lock left by a copy
// that died, an empty or garbled one (a power cut while it was written), one naming a
// process of another program, or an empty directory in its place is taken over; when the
// lock cannot be taken at all the tool starts without it.
class VerrouInstance : public TestInstance
{
public:
    explicit VerrouInstance(QString chemin = cheminParDefaut());
    ~VerrouInstance() override;

    bool autreCopieEnCours() override;

    // Whether this copy holds the lock (a start that could not take it runs without).
    bool tenu() const;

    static QString cheminParDefaut();

private:
    bool enleverVerrouAbandonne();

    QString m_chemin;
    std::unique_ptr<QLockFile> m_verrou;
};
