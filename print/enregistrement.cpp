#include "enregistrement.h"

#include "boite.h"
#include "ecriture_verifiee.h"
#include "imprimante_pdf.h"
#include "rapport.h"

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

bool enregistrer(Dialogues &dialogues, const QString &chemin, Document document,
                 const std::function<bool(QIODevice &sortie, QString &raison)> &ecrire)
{
    // Put in place only once every byte is on the disk: a file that fails half-way leaves
    // whatever file was there untouched, and nothing new.
    FichierComplet fichier(chemin);
    if (!fichier.ouvrir()) {
        dialogues.afficher(boiteFichierNonEcrit(chemin, fichier.raison(), document));
        return false;
    }
    QString raison;
    if (!ecrire(fichier.sortie(), raison)) {
        if (!raison.isEmpty())
            dialogues.afficher(boiteFichierNonEcrit(chemin, raison, document));
        return false;
    }
    if (!fichier.valider()) {
        dialogues.afficher(boiteFichierNonEcrit(chemin, fichier.raison(), document));
        return false;
    }
    retenirDossier(QFileInfo(chemin).absolutePath());
    dialogues.afficher(boiteFichierEcrit(chemin, document));
    return true;
}

bool enregistrerRapport(Dialogues &dialogues, const QString &chemin, ContenuRapport &contenu, int nombreLignes,
                        const QImage &logo, const std::function<void()> &ceder, Document document)
{
    return enregistrer(dialogues, chemin, document, [&](QIODevice &sortie, QString &raison) {
        switch (ecrireRapportPdf(contenu, nombreLignes, logo, sortie, dialogues, ceder)) {
        case IssuePdf::Ecrit:
            return true;
        case IssuePdf::PageEchouee:
            return false;
        case IssuePdf::NonTermine:
            raison = QStringLiteral("Le fichier PDF n'a pas pu être terminé.");
            return false;
        }
        return false;
    });
}
