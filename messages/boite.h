#pragma once

#include <QChar>
#include <QString>

enum class Icone { Information, Critique };
enum class Boutons { Ok, OkAnnuler };

// What the user answered; the numbers are those the boxes have always given.
enum class Reponse { Ok = 1, Annuler = 2 };

// A modal message box as the tool describes it; a carriage return (13) in the text
// breaks the line.
struct Boite
{
    QString texte;
    QString titre;
    Icone icone = Icone::Information;
    Boutons boutons = Boutons::Ok;
    Reponse boutonParDefaut = Reponse::Ok;   // Annuler only for a box that has that button
    // A list too long for the screen, in full, shown on demand below the text (which gives
    // its first lines); none when empty.
    QString details = {};

    friend bool operator==(const Boite &, const Boite &) = default;
};

// Shows a box and answers with the button the user chose.
class Dialogues
{
public:
    virtual ~Dialogues() = default;
    virtual Reponse afficher(const Boite &boite) = 0;
};

inline constexpr QChar retourChariot = QChar(13);

// Every box and dialog of the tool is titled "LANEPACEv1 - <what it is about>"; the caller
// gives `sujet` already translated, the product's name staying as it is in every language.
inline QString titreBoite(QStringView sujet)
{
    return QStringLiteral("LANEPACEv1 - ") + sujet.toString();
}
