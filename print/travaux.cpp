#include "travaux.h"

#include "ecriture_verifiee.h"
#include "erreur.h"
#include "rapport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

namespace {

// Not a ".pdf" name: a stray job file is recognised as ours, and nothing opens it by
// mistake.
constexpr QLatin1String prefixeTravail("lanepace-");
constexpr QLatin1String suffixeTravail(".travail");

QString nomTravail()
{
    return prefixeTravail + QString::number(QRandomGenerator::global()->generate64(), 36) + suffixeTravail;
}

// The printer's error for a job file whose folder, `lieu`, takes none.
ErreurOutil dossierRefuse(const QDir &lieu, const QString &raison)
{
    return ErreurOutil(erreurImprimante,
                       QCoreApplication::translate("Travaux", "Le document ne peut pas être préparé dans le dossier « %1 » : %2")
                           .arg(QDir::toNativeSeparators(lieu.path()), raison));
}

} // namespace

FichierTravail::~FichierTravail()
{
    QFile::remove(m_chemin);
}

std::shared_ptr<FichierTravail> ecrireTravail(const QString &dossier, const std::function<Issue(QIODevice &sortie)> &ecrire)
{
    const QDir lieu(dossier.isEmpty() ? QDir::tempPath() : dossier);
    // A name never replaced: one taken meanwhile, however unlikely, gets another.
    for (int essai = 0; essai < 10; ++essai) {
        const QString chemin = lieu.filePath(nomTravail());
        bool commence = false;
        const Issue issue = ecrireFichier(
            chemin,
            [&](QIODevice &sortie) {
                commence = true;
                return ecrire(sortie);
            },
            ModeEcriture{ModeEcriture::Nom::Dossier, false, false});
        if (issue.ok())
            return std::make_shared<FichierTravail>(chemin);
        if (issue.genre() == Issue::Genre::NomPris)
            continue;
        if (!commence)
            throw dossierRefuse(lieu, issue.raison());
        throw ErreurOutil(erreurImprimante,
                          QCoreApplication::translate("Travaux", "Le document n'a pas pu être écrit dans le fichier « %1 » : %2")
                              .arg(QDir::toNativeSeparators(chemin), issue.raison()));
    }
    throw dossierRefuse(lieu, raisonSysteme(EEXIST));
}

void nettoyerTravaux(const QString &dossierTravaux)
{
    if (dossierTravaux.isEmpty())
        return;
    // Names compared as they are: a name filter would build a pattern matcher, which every
    // start would pay for.
    QDirIterator entrees(dossierTravaux, QDir::Files | QDir::Hidden | QDir::System);
    while (entrees.hasNext()) {
        const QString chemin = entrees.next();
        const QString nom = entrees.fileName();
        if (nom.startsWith(prefixeTravail) && nom.endsWith(suffixeTravail))
            QFile::remove(chemin);
    }
}
