/*
 * Builds the message boxes and texts of the Print command. Each wording is translated under the
 * BoitesImpression context, sentences are joined with carriage returns, and each box gets its
 * icon, buttons and title. File boxes take their title from titreDocument, so the Print offer, the
 * PDF save and the table export each name their own command. Every other box is titled as Print.
 */
#include "boites_impression.h"

#include "lanepace_version.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Translates at call time. QT_TRANSLATE_NOOP at the call sites only marks each literal for
// extraction and hands it through unchanged, so the context given there must match this one.
QString texte(const char *source)
{
    return QCoreApplication::translate("BoitesImpression", source);
}

QString titreImpression()
{
    return titreBoite(texte(QT_TRANSLATE_NOOP("BoitesImpression", "Impression")));
}

QString offrePdf()
{
    return texte(QT_TRANSLATE_NOOP("BoitesImpression", "Voulez-vous enregistrer le rapport dans un fichier PDF ?"));
}

// Said alike wherever the service fails to answer, so that the user knows the case.
QString serviceMuet()
{
    return texte(QT_TRANSLATE_NOOP("BoitesImpression", "Le service d'impression ne répond pas."));
}

// What a file's box says of it, in a whole sentence for each document.
QString phraseDocument(Document document, const char *rapport, const char *tableau)
{
    // Rapport and RapportEnregistre both take the report sentence; only Tableau takes the table
    // one.
    return texte(document == Document::Tableau ? tableau : rapport);
}

// Print's offer keeps Print's title; the File menu's commands are titled after themselves.
QString titreDocument(Document document)
{
    // Rapport breaks out of the switch on purpose and ends with Print's title below, since it is
    // the report offered by Print.
    switch (document) {
    case Document::Rapport:
        break;
    case Document::RapportEnregistre:
        return titreBoite(texte(QT_TRANSLATE_NOOP("BoitesImpression", "Enregistrer en PDF")));
    case Document::Tableau:
        return titreBoite(texte(QT_TRANSLATE_NOOP("BoitesImpression", "Exporter le tableau")));
    }
    return titreImpression();
}

} // namespace

QString ligneVersion()
{
    // The product name and the release years, joined by " - ".
    return QLatin1String(lanepace::nomProduit) + QStringLiteral(" - ") + QLatin1String(lanepace::anneesVersions);
}

Boite boiteMessageCache()
{
    // Two carriage returns leave an empty line between the sentence and the version line.
    return Boite{texte(QT_TRANSLATE_NOOP("BoitesImpression", "Bravo, vous avez trouvé le message caché:")) + retourChariot
                     + retourChariot + ligneVersion(),
                 titreBoite(texte(QT_TRANSLATE_NOOP("BoitesImpression", "Copyright"))), Icone::Information, Boutons::Ok,
                 Reponse::Ok};
}

Boite boiteRienAImprimer()
{
    return Boite{texte(QT_TRANSLATE_NOOP("BoitesImpression", "Il n'y a aucunes données à imprimer !")), titreImpression(),
                 Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite boiteQuestion(bool deuxPages, const QString &nom, const QString &port, bool parDefaut)
{
    // Only two wordings exist: "Pages 1/2 et 2/2" when the report has more than one page, "Page
    // 1/1" otherwise.
    const QString pages = deuxPages ? texte(QT_TRANSLATE_NOOP("BoitesImpression", "Impression des Pages 1/2 et 2/2."))
                                    : texte(QT_TRANSLATE_NOOP("BoitesImpression", "Impression de la Page 1/1."));
    const QString imprimante = parDefaut ? texte(QT_TRANSLATE_NOOP("BoitesImpression", "Imprimante par défaut: %1"))
                                         : texte(QT_TRANSLATE_NOOP("BoitesImpression", "Imprimante choisie: %1"));
    // The name is filled into its own sentence before the port sentence is added. A "%1" inside a
    // queue name therefore cannot be taken for the port's placeholder.
    return Boite{pages + retourChariot + retourChariot + imprimante.arg(nom) + retourChariot
                     + texte(QT_TRANSLATE_NOOP("BoitesImpression", "Port: %1")).arg(port),
                 titreImpression(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteSansImprimante()
{
    // OK is the answer that leads to saving the PDF; Cancel drops the print.
    return Boite{texte(QT_TRANSLATE_NOOP("BoitesImpression", "Aucune imprimante n'est installée sur cet ordinateur."))
                     + retourChariot + retourChariot + offrePdf(),
                 titreImpression(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

QString texteSansDefaut()
{
    // Plain text, not a box: the queue chooser shows it above the list of queues.
    return texte(QT_TRANSLATE_NOOP("BoitesImpression", "Aucune imprimante par défaut n'est choisie sur cet ordinateur."))
           + retourChariot
           + texte(QT_TRANSLATE_NOOP("BoitesImpression",
                                     "Choisissez l'imprimante de cette impression, ou enregistrez le rapport dans un fichier PDF :"));
}

Boite boiteServiceMuet()
{
    // The case where the queues could not be listed: nothing was sent, so only the PDF is offered.
    return Boite{serviceMuet() + retourChariot
                     + texte(QT_TRANSLATE_NOOP("BoitesImpression", "La liste des imprimantes ne peut pas être lue.")) + retourChariot
                     + retourChariot + offrePdf(),
                 titreImpression(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteServiceMuet(int page, int pages, const QString &file, bool delaiDepasse)
{
    // The resume sentence appears only when the time limit passed, because only then may the
    // service still hold the page.
    const QString reprise = delaiDepasse
        ? retourChariot + texte(QT_TRANSLATE_NOOP("BoitesImpression", "S'il reprend, il peut encore l'imprimer."))
        : QString();
    // The multi-argument arg() fills all three places in one pass, so a "%2" in a queue name stays
    // as typed. Page 2 of 2 on "Bureau" reads "La page 2 sur 2 n'a pas été remise à l'imprimante «
    // Bureau »."
    return Boite{serviceMuet() + retourChariot
                     + texte(QT_TRANSLATE_NOOP("BoitesImpression", "La page %1 sur %2 n'a pas été remise à l'imprimante « %3 »."))
                           .arg(QString::number(page), QString::number(pages), file)
                     + reprise + retourChariot + retourChariot + offrePdf(),
                 titreImpression(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteFichierNonEcrit(const QString &chemin, const QString &raison, Document document)
{
    // The path is shown with the platform's separators, and the reason follows after an empty
    // line. The critical icon sets this failure apart from the success box.
    return Boite{phraseDocument(document,
                                QT_TRANSLATE_NOOP("BoitesImpression", "Le rapport n'a pas pu être enregistré dans le fichier :"),
                                QT_TRANSLATE_NOOP("BoitesImpression", "Le tableau n'a pas pu être enregistré dans le fichier :"))
                     + retourChariot + QDir::toNativeSeparators(chemin) + retourChariot + retourChariot + raison,
                 titreDocument(document), Icone::Critique, Boutons::Ok, Reponse::Ok};
}

Boite boiteFichierEcrit(const QString &chemin, Document document)
{
    // Same wording scheme as the failure box, with the information icon and no reason line.
    return Boite{phraseDocument(document, QT_TRANSLATE_NOOP("BoitesImpression", "Le rapport est enregistré dans le fichier :"),
                                QT_TRANSLATE_NOOP("BoitesImpression", "Le tableau est enregistré dans le fichier :"))
                     + retourChariot + QDir::toNativeSeparators(chemin),
                 titreDocument(document), Icone::Information, Boutons::Ok, Reponse::Ok};
}

QString titreErreurImprimante()
{
    // Only the title is given here; garder() builds the box itself with the error number.
    return titreBoite(texte(QT_TRANSLATE_NOOP("BoitesImpression", "ERREUR D'IMPRIMANTE")));
}
