#pragma once

#include "imprimante_peinte.h"
#include "service_impression.h"

#include <QPdfWriter>

#include <memory>

class QTemporaryFile;
class SortieVerifiee;

// A job file, removed when the last one holding it lets it go: the hand-over that reads
// it may outlive the command that drew it.
class FichierTravail
{
public:
    explicit FichierTravail(QString chemin) : m_chemin(std::move(chemin)) {}
    ~FichierTravail();
    FichierTravail(const FichierTravail &) = delete;
    FichierTravail &operator=(const FichierTravail &) = delete;

    const QString &chemin() const { return m_chemin; }

private:
    QString m_chemin;
};

// The surface of one print queue. Each document is drawn as a PDF on the queue's
// printable area into a job file of its own in `dossierTravaux`, checked to the last byte
// when the document ends; whoever asked for the surface then hands it to the queue.
// Nothing here talks to the print service, so the window's thread never waits on it.
class ImprimanteSysteme : public ImprimantePeinte
{
public:
    ImprimanteSysteme(FileImpression file, QString dossierTravaux);
    ~ImprimanteSysteme() override;

    bool finirDocument() override;
    void abandonnerDocument() override;
    std::optional<QString> nomPeripherique() const override;
    // The queue's device URI, as CUPS holds it.
    std::optional<QString> port() const override;

    // The job file of the document finished last, now the caller's; null when none waits.
    std::shared_ptr<FichierTravail> prendreDocument();

protected:
    QPagedPaintDevice &peripherique() override { return *m_pdf; }
    bool commencerDocument() override;

private:
    void jeterDocument();

    FileImpression m_file;
    QString m_dossier;
    // Remade for each document, on a device of its own; the one before a document holds
    // the paper and margins set so far.
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QTemporaryFile> m_fichier;
    std::unique_ptr<SortieVerifiee> m_sortie;
    std::shared_ptr<FichierTravail> m_pret;
};

// Job files left by a run that ended before handing them over (a crash, a kill); removed
// at the next start, once this copy is known to be the only one.
void nettoyerTravaux(const QString &dossierTravaux);
