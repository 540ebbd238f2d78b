#include "commandes_enregistrer.h"

#include "boite.h"
#include "boites_impression.h"
#include "bureau_impression.h"
#include "ecritures.h"
#include "enregistrement.h"
#include "feuille.h"

#include <QIODevice>

namespace {

// The distance and the percentage as the lists show them, so that the files of several
// races saved in one folder are told apart.
QString nomFichier(const ContenuRapport &contenu, const QString &extension)
{
    return QStringLiteral("LANEPACEv1 - %1 m à %2 %.%3").arg(contenu.distance, contenu.pourcentage, extension);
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
    const QString chemin = m_bureau.fichierCsv(fichierPropose(nomFichier(contenu, QStringLiteral("csv"))));
    if (chemin.isEmpty())
        return;
    const QByteArray octets = csv(feuilleAffichee(contenu, nombreLignes));
    // A write the file refuses is kept by the checked device and told when the file is
    // put in place.
    enregistrer(m_dialogues, chemin, Document::Tableau, [&octets](QIODevice &sortie, QString &) {
        sortie.write(octets);
        return true;
    });
}
