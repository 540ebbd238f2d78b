#pragma once

#include "arret.h"

#include <QList>
#include <QMarginsF>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class Imprimante;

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

// How the hand-over of one document went.
struct Remise
{
    enum class Issue {
        Acceptee,     // the queue holds the job
        Echec,        // it did not go: `raison` says why (the service's own status and message)
        SansReponse,  // no connection, or it broke before the service answered
        Interrompue,  // stopped by the user or by the time limit; nothing of it prints
    };
    Issue issue = Issue::SansReponse;
    QString raison;
};

// How long the window waits for the service.
struct DelaisImpression
{
    std::chrono::milliseconds liste{std::chrono::seconds(5)};    // listing the queues
    std::chrono::milliseconds remise{std::chrono::seconds(45)};  // handing over one page
};

// The print service as the Print command uses it: its queues, the surface a page for a
// queue is drawn on, and the hand-over of each finished page. The tasks run away from
// the window's thread, each over a connection of its own; the surface is the window's.
class ServiceImpression
{
public:
    virtual ~ServiceImpression() = default;

    virtual DelaisImpression delais() const { return {}; }
    virtual Tache<ListeFiles> lister() = 0;
    virtual std::unique_ptr<Imprimante> surface(const FileImpression &file) = 0;
    // The document last finished on `surface` (one made by surface()), for `file`.
    virtual Tache<Remise> remettre(Imprimante &surface, const FileImpression &file) = 0;
};
