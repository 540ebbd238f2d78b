#pragma once

#include "service_impression.h"

#include <QString>
#include <QStringList>

// The system's print service, CUPS. Each task opens a connection of its own, on which
// every wait for the service gives up as soon as the task's stop signal is raised, and
// closes it when done: libcups alone would wait minutes on a service that does not answer.
class ServiceCups : public ServiceImpression
{
public:
    // Job files are drawn in `dossierTravaux` (the program's private runtime folder; the
    // temporary folder when empty).
    explicit ServiceCups(QString dossierTravaux = {}, DelaisImpression delais = {});
    // A hand-over the window stopped waiting for may still hold its job file in a task that
    // will not finish before the program does: the files handed over go with the service.
    ~ServiceCups() override;

    // Called by the copy known to be the only one: a job file still in the folder was left
    // by a run that ended before handing it over, and is removed. A second copy, which leaves
    // at once, never calls it and touches nothing of the running copy's.
    void prendreDossierTravaux();

    DelaisImpression delais() const override { return m_delais; }
    Tache<ListeFiles> lister() override;
    QString dossierTravaux() const override { return m_dossierTravaux; }
    Tache<Issue> remettre(std::shared_ptr<const FichierTravail> travail, const FileImpression &file) override;

private:
    QString m_dossierTravaux;
    DelaisImpression m_delais;
    QStringList m_remis;   // the job files handed over that may still be there
};
