#include "boites_impression.h"

#include "lanepace_version.h"

#include <QDir>

namespace {

QString titreImpression()
{
    return titreBoite(u"Impression");
}

QString offrePdf()
{
    return QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?");
}

// Said alike wherever the service fails to answer, so that the user knows the case.
QString serviceMuet()
{
    return QStringLiteral("Le service d'impression ne répond pas.");
}

QString nomDocument(Document document)
{
    return document == Document::Tableau ? QStringLiteral("Le tableau") : QStringLiteral("Le rapport");
}

// Print's offer keeps Print's title; the File menu's commands are titled after themselves.
QString titreDocument(Document document)
{
    switch (document) {
    case Document::Rapport:
        break;
    case Document::RapportEnregistre:
        return titreBoite(u"Enregistrer en PDF");
    case Document::Tableau:
        return titreBoite(u"Exporter le tableau");
    }
    return titreImpression();
}

} // namespace

QString ligneVersion()
{
    return QLatin1String(lanepace::nomProduit) + QStringLiteral(" - ") + QLatin1String(lanepace::anneesVersions);
}

Boite boiteMessageCache()
{
    return Boite{QStringLiteral("Bravo, vous avez trouvé le message caché:") + retourChariot + retourChariot
                     + ligneVersion(),
                 titreBoite(u"Copyright"), Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite boiteRienAImprimer()
{
    return Boite{QStringLiteral("Il n'y a aucunes données à imprimer !"), titreImpression(), Icone::Information,
                 Boutons::Ok, Reponse::Ok};
}

Boite boiteQuestion(bool deuxPages, const QString &nom, const QString &port, bool parDefaut)
{
    const QString pages = deuxPages ? QStringLiteral("Impression des Pages 1/2 et 2/2.")
                                    : QStringLiteral("Impression de la Page 1/1.");
    const QString imprimante = parDefaut ? QStringLiteral("Imprimante par défaut: ") : QStringLiteral("Imprimante choisie: ");
    return Boite{pages + retourChariot + retourChariot + imprimante + nom
                     + retourChariot + QStringLiteral("Port: ") + port,
                 titreImpression(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteSansImprimante()
{
    return Boite{QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.") + retourChariot + retourChariot
                     + offrePdf(),
                 titreImpression(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

QString texteSansDefaut()
{
    return QStringLiteral("Aucune imprimante par défaut n'est choisie sur cet ordinateur.") + retourChariot
           + QStringLiteral("Choisissez l'imprimante de cette impression, ou enregistrez le rapport dans un fichier PDF :");
}

Boite boiteServiceMuet()
{
    return Boite{serviceMuet() + retourChariot + QStringLiteral("La liste des imprimantes ne peut pas être lue.")
                     + retourChariot + retourChariot + offrePdf(),
                 titreImpression(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteServiceMuet(int page, int pages, const QString &file, bool delaiDepasse)
{
    const QString reprise = delaiDepasse
        ? retourChariot + QStringLiteral("S'il reprend, il peut encore l'imprimer.")
        : QString();
    return Boite{serviceMuet() + retourChariot
                     + QStringLiteral("La page %1 sur %2 n'a pas été remise à l'imprimante « %3 ».").arg(page).arg(pages).arg(file)
                     + reprise + retourChariot + retourChariot + offrePdf(),
                 titreImpression(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteFichierNonEcrit(const QString &chemin, const QString &raison, Document document)
{
    return Boite{nomDocument(document) + QStringLiteral(" n'a pas pu être enregistré dans le fichier :") + retourChariot
                     + QDir::toNativeSeparators(chemin) + retourChariot + retourChariot + raison,
                 titreDocument(document), Icone::Critique, Boutons::Ok, Reponse::Ok};
}

Boite boiteFichierEcrit(const QString &chemin, Document document)
{
    return Boite{nomDocument(document) + QStringLiteral(" est enregistré dans le fichier :") + retourChariot
                     + QDir::toNativeSeparators(chemin),
                 titreDocument(document), Icone::Information, Boutons::Ok, Reponse::Ok};
}

QString titreErreurImprimante()
{
    return titreBoite(u"ERREUR D'IMPRIMANTE");
}
