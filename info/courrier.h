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
    SansProgramme,   // no mail program could be reached: the one failure the user is told
    Echec,           // anything else (the mail program did not take it, the desktop did not answer)
};

// The user's mail program, one message at a time.
class SessionCourrier
{
public:
    virtual ~SessionCourrier() = default;
    virtual IssueCourrier proposer(const Courriel &courriel) = 0;
};

// "Annuler la connection": the only mail failure the user is told about.
Boite boiteEchecConnexion();

// A mailto: address (RFC 6068): the recipient in the path, then subject= and body= when
// they are not empty, as percent-encoded UTF-8.
QUrl adresseMailto(const QString &destinataire, const QString &objet, const QString &texte);

// Prepares the contact e-mail to the author in the user's mail program. Does nothing while
// a print is in progress. Only a mail program that cannot be reached is told; any other
// failure is the user's own doing (a message abandoned) or has nothing useful to say.
void envoyerMail(SessionCourrier &session, Dialogues &dialogues, bool impressionEnCours);
