#pragma once

#include "issue.h"

#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// A print job's file, a PDF of one page waiting to be handed to the print service: removed
// when the last one holding it lets it go, since the hand-over that reads it may outlive the
// command that drew it.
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

// A new job file in `dossier` (the temporary folder when empty), written whole through the
// checked write by `ecrire`. Raises ErreurOutil (482, the printer's) naming the folder when
// no file can be made there, or the file when its content could not all be written: no job
// file is then left.
std::shared_ptr<FichierTravail> ecrireTravail(const QString &dossier, const std::function<Issue(QIODevice &sortie)> &ecrire);

// Job files left by a run that ended before handing them over (a crash, a kill): removed at
// the next start, once this copy is known to be the only one.
void nettoyerTravaux(const QString &dossierTravaux);
