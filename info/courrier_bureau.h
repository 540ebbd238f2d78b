#pragma once

#include "courrier.h"
#include "ouvreur.h"

#include <QString>

#include <chrono>

// A mail session on the desktop's own mail program. Opening the session asks xdg-mime
// which program handles mailto: addresses; sending with the dialog hands the message to
// that program as a mailto: address, where the user finishes, sends or abandons it.
//
// Failures: no program registered for mailto:, or no xdg-mime at all (xdg-utils missing),
// fails the opening with erreursCourrier::echecConnexion, as does an opener that cannot
// hand the address over at sending time. xdg-mime crashing or not answering within
// `delaiRequete` fails it with erreursCourrier::echec. Any operation outside an open
// session fails with erreursCourrier::echec.
class CourrierBureau : public SessionCourrier
{
public:
    explicit CourrierBureau(OuvreurAdresses &ouvreur,
                            std::chrono::milliseconds delaiRequete = std::chrono::seconds(5));

    int ouvrirSession() override;
    int rattacherMessage() override;
    int composer() override;
    int definirDestinataire(const QString &adresse) override;
    int definirObjet(const QString &objet) override;
    int definirTexte(const QString &texte) override;
    int envoyer(bool avecDialogue) override;
    int fermerSession() override;

private:
    int gestionnaireMailto() const;

    OuvreurAdresses &m_ouvreur;
    std::chrono::milliseconds m_delaiRequete;
    bool m_sessionOuverte = false;
    struct Brouillon
    {
        QString destinataire;
        QString objet;
        QString texte;
    } m_brouillon;
};
