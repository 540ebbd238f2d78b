#include "commandes_enregistrer.h"

#include "boite.h"
#include "boites_impression.h"
#include "bureau_impression.h"
#include "classeur.h"
#include "ecritures.h"
#include "enregistrement.h"
#include "rapport.h"

#include <QDateTime>
#include <QIODevice>

namespace {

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

bool CommandesEnregistrer::grilleVideRefusee(const FeuilleCourse &feuille)
{
    if (grilleCalculee(feuille))
        return false;
    m_dialogues.afficher(boiteRienAImprimer());
    return true;
}

void CommandesEnregistrer::enregistrerPdf(const FeuilleCourse &feuille, const QImage &logo)
{
    if (grilleVideRefusee(feuille))
        return;
    const QString chemin = m_bureau.fichierPdf(fichierPropose(nomFichierCourse(feuille.listes, QStringLiteral("pdf"))));
    if (!chemin.isEmpty())
        enregistrerRapport(m_dialogues, chemin, feuille, logo, m_ceder, Document::RapportEnregistre);
}

void CommandesEnregistrer::exporterTableau(const FeuilleCourse &feuille)
{
    if (grilleVideRefusee(feuille))
        return;
    const FichierTableau fichier = m_bureau.fichierTableau(fichierPropose(nomFichierCourse(feuille.listes, QStringLiteral("xlsx"))));
    if (fichier.chemin.isEmpty())
        return;
    const FormatTableau format = formatEcrit(fichier);
    enregistrer(m_dialogues, fichier.chemin, Document::Tableau, [&](QIODevice &sortie) {
        QByteArray octets;
        if (format == FormatTableau::Csv) {
            octets = csv(feuille, notationCsvDuBureau());
        } else {
            Classeur produit = classeur(feuille, QDateTime::currentDateTime());
            if (produit.octets.isEmpty())
                return Issue::echec(produit.raison);
            octets = std::move(produit.octets);
        }
        // A write the file refuses is kept by the checked device and told when the file is
        // put in place.
        sortie.write(octets);
        return Issue::faite();
    });
}
