#pragma once

#include "boite.h"

#include <QString>
#include <QUrl>


// Error numbers of a mail session, in the numbering of the simple mail interface.
namespace erreursCourrier {
inline constexpr int aucune = 0;
inline constexpr int echec = 32002;           // any failure without a number of its own
inline constexpr int echecConnexion = 32003;  // no mail program could be reached
} // namespace erreursCourrier

inline constexpr QStringView objetCourriel = u"À PROPOS D'LANEPACv1";
inline constexpr QStringView texteCourriel = u"CRITIQUE CONSTRUCTIVE :";

// A session with the user's mail program, one outgoing message at a time. Every
// operation answers erreursCourrier::aucune or the number of its failure.
class SessionCourrier
{
public:
    virtual ~SessionCourrier() = default;
    virtual int ouvrirSession() = 0;
    // The message that follows is built in the session just opened.
    virtual int rattacherMessage() = 0;
    virtual int composer() = 0;
    virtual int definirDestinataire(const QString &adresse) = 0;
    virtual int definirObjet(const QString &objet) = 0;
    virtual int definirTexte(const QString &texte) = 0;
    // With the dialog, the message is shown in the mail program, where the user edits,
    // sends or abandons it.
    virtual int envoyer(bool avecDialogue) = 0;
    virtual int fermerSession() = 0;
};

// "Annuler la connection": the only mail failure the user is told about.
Boite boiteEchecConnexion();

// A mailto: address (RFC 6068): the recipient in the path, then subject= and body= when
// they are not empty, as percent-encoded UTF-8.
QUrl adresseMailto(const QString &destinataire, const QString &objet, const QString &texte);

// Prepares the contact e-mail to the author in the user's mail program. Does nothing while
// a print is in progress. Only a failed connection (erreursCourrier::echecConnexion) while
// opening the session is shown; once the session is open every failure is dropped and the
// session is closed all the same.
void envoyerMail(SessionCourrier &session, Dialogues &dialogues, bool impressionEnCours);
