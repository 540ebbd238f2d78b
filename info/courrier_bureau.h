#pragma once

#include "courrier.h"
#include "ouvreur.h"

#include <QString>

#include <chrono>

// The desktop's own mail program. It asks xdg-mime which program handles mailto: addresses,
// then hands the message to that program as a mailto: address, where the user finishes,
// sends or abandons it.
//
// No program registered for mailto:, or no xdg-mime at all (xdg-utils missing), is
// IssueCourrier::SansProgramme. xdg-mime crashing or not answering within `delaiRequete`,
// or an opener that cannot hand the address over, is IssueCourrier::Echec.
class CourrierBureau : public SessionCourrier
{
public:
    explicit CourrierBureau(OuvreurAdresses &ouvreur,
                            std::chrono::milliseconds delaiRequete = std::chrono::seconds(5));

    IssueCourrier proposer(const Courriel &courriel) override;

private:
    IssueCourrier gestionnaireMailto() const;

    OuvreurAdresses &m_ouvreur;
    std::chrono::milliseconds m_delaiRequete;
};
