#pragma once

#include <QString>

// Tells whether another copy of the tool is already running.
class InstanceUnique
{
public:
    virtual ~InstanceUnique() = default;
    virtual bool autreCopieEnCours() = 0;
};

// One lock file in the user's private runtime folder, held with the kernel's flock for the
// life of the object and never removed: the start that holds it is the running copy, and
// the kernel lets go of it when that copy ends, however it ends. Whatever the file holds
// (a dead copy's PID, nothing, garbage) means nothing to the decision; the holder writes
// its PID there for whoever looks. An empty directory in its place is cleared away. When
// no lock can be had at all (a non-empty directory there, a folder where nothing can be
// created, a file system without locks) the tool starts without it.
class VerrouInstance : public InstanceUnique
{
public:
    explicit VerrouInstance(QString chemin = cheminParDefaut());
    ~VerrouInstance() override;
    VerrouInstance(const VerrouInstance &) = delete;
    VerrouInstance &operator=(const VerrouInstance &) = delete;

    bool autreCopieEnCours() override;

    // Whether this copy holds the lock (a start that could not take it runs without).
    bool tenu() const { return m_descripteur >= 0; }

    static QString cheminParDefaut();

private:
    QString m_chemin;
    int m_descripteur = -1;
};
