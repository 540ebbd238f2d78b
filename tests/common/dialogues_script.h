#pragma once

#include "boite.h"

#include <QList>

#include <functional>

// Message boxes for tests: records every box shown and answers from a script. With the
// script empty, a box is answered with its default button, as Enter would.
class DialoguesScript : public Dialogues
{
public:
    int afficher(const Boite &boite) override
    {
        boites.append(boite);
        if (pendantAffichage)
            pendantAffichage(boite);
        if (reponses.isEmpty())
            return boite.boutonParDefaut == 2 && boite.boutons == Boutons::OkAnnuler ? reponseAnnuler : reponseOk;
        return reponses.takeFirst();
    }

    QList<Boite> boites;
    QList<int> reponses;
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
                            b.boutons == Boutons::OkAnnuler ? QStringLiteral("OK/Annuler") : QStringLiteral("OK"))
                       .arg(b.boutonParDefaut)
                       .toUtf8()
                       .constData());
}
