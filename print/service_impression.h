#pragma once

#include "arret.h"
#include "issue.h"
#include "travaux.h"

#include <QList>
#include <QMarginsF>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

// A print queue as the service describes it.
struct FileImpression
{
    QString nom;
    QString port;       // where the queue sends its jobs (its device URI)
    std::optional<QMarginsF> marges;   // the printable area of an A4 sheet, in points, as the queue gives it

    friend bool operator==(const FileImpression &, const FileImpression &) = default;
};

// What the service said about its queues.
struct ListeFiles
{
    bool repond = false;                       // false: no connection, or no answer in time
    QList<FileImpression> files;               // the queues one can print on
    std::optional<FileImpression> parDefaut;   // the default one, if any is chosen
};

// How long the window waits for the service.
struct DelaisImpression
{
    std::chrono::milliseconds liste{std::chrono::seconds(5)};    // listing the queues
    std::chrono::milliseconds remise{std::chrono::seconds(45)};  // handing over one page
};

// The print service as the Print command uses it: its queues, the folder the pages' job files
// are drawn in, and the hand-over of each finished job file. The tasks run away from the
// window's thread, each over a connection of its own.
class ServiceImpression
{
public:
    virtual ~ServiceImpression() = default;

    virtual DelaisImpression delais() const { return {}; }
    virtual Tache<ListeFiles> lister() = 0;
    // Where job files are drawn; the temporary folder when empty.
    virtual QString dossierTravaux() const = 0;
    // Hands the job file `travail`, a finished PDF of one page, to `file`; the task holds the
    // file until it is done with it. Its answer: Faite, the queue holds the job; Echec, it did
    // not go (the service's own status and message); SansReponse, no connection, or it broke
    // before the service answered; Abandonnee, stopped by the user or the time limit, and
    // nothing of it prints.
    virtual Tache<Issue> remettre(std::shared_ptr<const FichierTravail> travail, const FileImpression &file) = 0;
};
