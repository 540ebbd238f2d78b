#include "courrier.h"

#include "contact.h"
#include "hors_impression.h"

namespace {

void preparerCourriel(SessionCourrier &session, Dialogues &dialogues)
{
    const Courriel courriel{QString::fromUtf8(contact::adresseCourriel), objetCourriel.toString(), texteCourriel.toString()};
    switch (session.proposer(courriel)) {
    case IssueCourrier::Montre:
        break;
    case IssueCourrier::SansProgramme:
        dialogues.afficher(boiteEchecConnexion());
        break;
    case IssueCourrier::Echec:
        dialogues.afficher(boiteCourrielNonOuvert());
        break;
    }
}

} // namespace

Boite boiteEchecConnexion()
{
    return Boite{QCoreApplication::translate("Courrier", "Annuler la connection"),
                 titreBoite(QCoreApplication::translate("Courrier", "ERREUR/Mailing")),
                 Icone::Critique, Boutons::Ok, Reponse::Ok};
}

Boite boiteCourrielNonOuvert()
{
    QString texte = QCoreApplication::translate("Courrier", "Le programme de courrier n'a pas pu être ouvert.\n"
                                                            "Écrivez à l'adresse : %1")
                        .arg(QString::fromUtf8(contact::adresseCourriel));
    texte.replace(QLatin1Char('\n'), retourChariot);
    return Boite{texte, titreBoite(QCoreApplication::translate("Courrier", "ERREUR/Mailing")), Icone::Critique,
                 Boutons::Ok, Reponse::Ok};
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
