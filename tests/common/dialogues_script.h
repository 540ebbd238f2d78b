#pragma once

#include "boite.h"

#include <QList>

#include <functional>

// Message boxes for tests: records every box shown and answers from a script. With the
// script empty, a box is answered with its default button, as Enter would.
class DialoguesScript : public Dialogues
{
public:
    Reponse afficher(const Boite &boite) override
    {
        boites.append(boite);
        if (pendantAffichage)
            pendantAffichage(boite);
        if (reponses.isEmpty())
            return boite.boutonParDefaut == Reponse::Annuler && boite.boutons == Boutons::OkAnnuler ? Reponse::Annuler : Reponse::Ok;
        return reponses.takeFirst();
    }

    QList<Boite> boites;
    QList<Reponse> reponses;
    std::function<void(const Boite &)> pendantAffichage;
};

// Failure messages that show the box, not just "Compared values are not the same".
inline char *toString(const Boite &b)
{
    QString texte = b.texte;
    texte.replace(retourChariot, QStringLiteral("\\r"));
    texte.replace(QChar(10), QStringLiteral("\\n"));
    return qstrdup(QStringLiteral("{\"%1\", \"%2\", %3, %4, défaut %5}")
                       .arg(texte, b.titre, b.icone == Icone::Critique ? QStringLiteral("critique") : QStringLiteral("information"),
                            b.boutons == Boutons::OkAnnuler ? QStringLiteral("OK/Annuler") : QStringLiteral("OK"),
                            b.boutonParDefaut == Reponse::Annuler ? QStringLiteral("Annuler") : QStringLiteral("OK"))
                       .toUtf8()
                       .constData());
}
