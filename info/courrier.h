#pragma once

#include "boite.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// A text of the contact e-mail: its French source, in the application's language once read.
struct TexteCourriel
{
    const char *source;
    QString toString() const { return QCoreApplication::translate("Courrier", source); }
};

inline constexpr TexteCourriel objetCourriel{QT_TRANSLATE_NOOP("Courrier", "À PROPOS D'LANEPACv1")};
inline constexpr TexteCourriel texteCourriel{QT_TRANSLATE_NOOP("Courrier", "CRITIQUE CONSTRUCTIVE :")};

// A message to show in the user's mail program.
struct Courriel
{
    QString destinataire;
    QString objet;
    QString texte;
};

// What became of a message handed to the mail program.
enum class IssueCourrier {
    Montre,          // the mail program shows it: the user edits, sends or abandons it there
    SansProgramme,   // no mail program is set for the desktop
    Echec,           // the desktop did not answer, or could not hand the message to the program
};

// The user's mail program, one message at a time.
class SessionCourrier
{
public:
    virtual ~SessionCourrier() = default;
    virtual IssueCourrier proposer(const Courriel &courriel) = 0;
};

// "Annuler la connection": no mail program is set.
Boite boiteEchecConnexion();

// The mail program could not be opened: the address to write to all the same.
Boite boiteCourrielNonOuvert();

// A mailto: address (RFC 6068): the recipient in the path, then subject= and body= when
// they are not empty, as percent-encoded UTF-8.
QUrl adresseMailto(const QString &destinataire, const QString &objet, const QString &texte);

// Prepares the contact e-mail to the author in the user's mail program. Does nothing while
// a print is in progress. A mail program that is not set, or that could not be opened, is
// told in a box; what the user does in the mail program (a message abandoned) is the user's.
void envoyerMail(SessionCourrier &session, Dialogues &dialogues, bool impressionEnCours);
