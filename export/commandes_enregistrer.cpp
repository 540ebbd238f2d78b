#include "commandes_enregistrer.h"

#include "boite.h"
#include "boites_impression.h"
#include "bureau_impression.h"
#include "classeur.h"
#include "ecritures.h"
#include "enregistrement.h"
#include "feuille.h"

#include <QDateTime>
#include <QIODevice>

namespace {

// The distance and the percentage as the lists show them, so that the files of several
// races saved in one folder are told apart.
QString nomFichier(const ContenuRapport &contenu, const QString &extension)
{
    return QStringLiteral("LANEPACEv1 - %1 m à %2 %.%3").arg(contenu.distance, contenu.pourcentage, extension);
}

// What is written: the type the name's extension says, when it is one of the two, else the
// type chosen in the dialog. A file named .csv that held a workbook, or the reverse, would
// not open where the coach expects it to.
FormatTableau formatEcrit(const FichierTableau &fichier)
{
    if (fichier.chemin.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return FormatTableau::Classeur;
    if (fichier.chemin.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return FormatTableau::Csv;
    return fichier.format;
}

} // namespace

CommandesEnregistrer::CommandesEnregistrer(Dialogues &dialogues, BureauImpression &bureau, std::function<void()> ceder)
    : m_dialogues(dialogues), m_bureau(bureau), m_ceder(std::move(ceder))
{
}

bool CommandesEnregistrer::grilleVideRefusee(const ContenuRapport &contenu)
{
    if (grilleCalculee(contenu))
        return false;
    m_dialogues.afficher(boiteRienAImprimer());
    return true;
}

void CommandesEnregistrer::enregistrerPdf(ContenuRapport contenu, int nombreLignes, const QImage &logo)
{
    if (grilleVideRefusee(contenu))
        return;
    const QString chemin = m_bureau.fichierPdf(fichierPropose(nomFichier(contenu, QStringLiteral("pdf"))));
    if (!chemin.isEmpty())
        enregistrerRapport(m_dialogues, chemin, contenu, nombreLignes, logo, m_ceder, Document::RapportEnregistre);
}

void CommandesEnregistrer::exporterTableau(const ContenuRapport &contenu, int nombreLignes)
{
    if (grilleVideRefusee(contenu))
        return;
    const FichierTableau fichier = m_bureau.fichierTableau(fichierPropose(nomFichier(contenu, QStringLiteral("xlsx"))));
    if (fichier.chemin.isEmpty())
        return;
    const FeuilleCourse feuille = feuilleAffichee(contenu, nombreLignes);
    const FormatTableau format = formatEcrit(fichier);
    enregistrer(m_dialogues, fichier.chemin, Document::Tableau, [&](QIODevice &sortie, QString &raison) {
        QByteArray octets;
        if (format == FormatTableau::Csv) {
            octets = csv(feuille);
        } else {
            Classeur produit = classeur(feuille, QDateTime::currentDateTime());
            if (produit.octets.isEmpty()) {
                raison = produit.raison;
                return false;
            }
            octets = std::move(produit.octets);
        }
        // A write the file refuses is kept by the checked device and told when the file is
        // put in place.
        sortie.write(octets);
        return true;
    });
}
