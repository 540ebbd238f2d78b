#include "enregistrement.h"

#include "boite.h"
#include "ecriture_verifiee.h"
#include "garde_erreur.h"
#include "pdf_rapport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Where the last file was saved. The key keeps the name it had when only the report was
// saved, so that a folder remembered then is still proposed.
QString cleDossier()
{
    return QStringLiteral("impression/dossierPdf");
}

} // namespace

QString fichierPropose(const QString &nom)
{
    QString dossier = QSettings().value(cleDossier()).toString();
    // A folder since removed, or a Documents folder that was never made, would leave the
    // dialog somewhere else.
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        dossier = QDir::homePath();
    return dossier + QLatin1Char('/') + nom;
}

void retenirDossier(const QString &dossier)
{
    QSettings().setValue(cleDossier(), dossier);
}

QString nomFichierCourse(const ListesCourse &listes, const QString &extension)
{
    return QCoreApplication::translate("Enregistrement", "LANEPACEv1 - %1 m à %2 %.%3")
        .arg(listes.distance, listes.pourcentage, extension);
}

bool enregistrer(Dialogues &dialogues, const QString &chemin, Document document,
                 const std::function<Issue(QIODevice &sortie)> &ecrire)
{
    // Put in place only once every byte is on the disk: a file that fails half-way leaves
    // whatever file was there untouched, and nothing new.
    const Issue issue = ecrireFichier(chemin, ecrire);
    if (!issue.ok()) {
        dialogues.afficher(boiteFichierNonEcrit(chemin, issue.raison(), document));
        return false;
    }
    retenirDossier(QFileInfo(chemin).absolutePath());
    dialogues.afficher(boiteFichierEcrit(chemin, document));
    return true;
}

bool enregistrerRapport(Dialogues &dialogues, const QString &chemin, const FeuilleCourse &feuille, const QImage &logo,
                        const std::function<void()> &ceder, Document document)
{
    bool enregistre = false;
    garder(dialogues, titreErreurImprimante(), [&] {
        enregistre = enregistrer(dialogues, chemin, document, [&](QIODevice &sortie) {
            PdfRapport pdf(sortie);
            pdf.ajouterRapport(feuille, logo, {}, ceder);
            return pdf.terminer();
        });
    });
    return enregistre;
}
