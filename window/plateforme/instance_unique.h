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

// A lock file in the user's runtime directory, held for the life of the process. A lock
// left by a copy that crashed names a process that no longer exists and is taken over.
class VerrouInstance : public TestInstance
{
public:
    explicit VerrouInstance(QString chemin = cheminParDefaut());
    ~VerrouInstance() override;

    bool autreCopieEnCours() override;

    static QString cheminParDefaut();

private:
    QString m_chemin;
    std::unique_ptr<QLockFile> m_verrou;
};
