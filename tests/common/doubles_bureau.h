#pragma once

#include "courrier.h"
#include "dialogues_script.h"
#include "ouvreur.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// Records the addresses it is asked to open and answers `reponse`; `pendantOuverture`, when
// set, runs inside the call (to make it fail).
class OuvreurEnregistre : public OuvreurAdresses
{
public:
    bool ouvrir(const QUrl &adresse) override
    {
        adresses.append(adresse);
        if (pendantOuverture)
            pendantOuverture();
        return reponse;
    }

    QList<QUrl> adresses;
    bool reponse = true;
    std::function<void()> pendantOuverture;
};

// The mail program, recording each message it is handed in `proposes` and answering
// `issue`.
class SessionEnregistree : public SessionCourrier
{
public:
    IssueCourrier proposer(const Courriel &courriel) override
    {
        proposes.append(courriel);
        return issue;
    }

    QList<Courriel> proposes;
    IssueCourrier issue = IssueCourrier::Montre;
};
