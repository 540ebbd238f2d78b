#include "courrier.h"

#include "contact.h"
#include "hors_impression.h"

namespace {

void preparerCourriel(SessionCourrier &session, Dialogues &dialogues)
{
    int erreur = session.ouvrirSession();
    if (erreur == erreursCourrier::aucune)
        erreur = session.rattacherMessage();
    if (erreur != erreursCourrier::aucune) {
        // Any other failure (the user giving up a logon dialog, say) is the user's own
        // doing or has nothing useful to say: silence.
        if (erreur == erreursCourrier::echecConnexion)
            dialogues.afficher(boiteEchecConnexion());
        return;
    }

    // From here on answers are dropped: a message the user abandons in the mail program
    // is no failure of ours, and the session must be closed whatever happened to it.
    session.composer();
    session.definirDestinataire(QString::fromUtf8(contact::adresseCourriel));
    session.definirObjet(objetCourriel.toString());
    session.definirTexte(texteCourriel.toString());
    session.envoyer(true);
    session.fermerSession();
}

} // namespace

Boite boiteEchecConnexion()
{
    return Boite{QStringLiteral("Annuler la connection"), QStringLiteral("LANEPACEv1 - ERREUR/Mailing"),
                 Icone::Critique, Boutons::Ok, Reponse::Ok};
}

QUrl adresseMailto(const QString &destinataire, const QString &objet, const QString &texte)
{
    // Everything but the unreserved characters is encoded: QUrlQuery would leave "'", ":",
    // "+" and "&" as they are, and some mail programs read a bare "+" as a space. The "@"
    // of the address stays, as RFC 6068 writes it. QUrl keeps these escapes untouched in
    // its encoded form, which is what xdg-open receives.
    QByteArray encodee = QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(destinataire, QByteArrayLiteral("@"));
    char separateur = '?';
    const auto ajouter = [&](const char *champ, const QString &valeur) {
        if (valeur.isEmpty())
            return;
        encodee += separateur;
        encodee += champ;
        encodee += '=';
        encodee += QUrl::toPercentEncoding(valeur);
        separateur = '&';
    };
    ajouter("subject", objet);
    ajouter("body", texte);
    return QUrl::fromEncoded(encodee, QUrl::StrictMode);
}

void envoyerMail(SessionCourrier &session, Dialogues &dialogues, bool impressionEnCours)
{
    horsImpression(impressionEnCours, [&] { preparerCourriel(session, dialogues); });
}
