#pragma once

#include <QString>

enum class Icone { Information, Critique };
enum class Boutons { Ok, OkAnnuler };

inline constexpr int reponseOk = 1;
inline constexpr int reponseAnnuler = 2;

// A modal message box as the tool describes it; a carriage return (13) in the text
// breaks the line.
struct Boite
{
    QString texte;
    QString titre;
    Icone icone = Icone::Information;
    Boutons boutons = Boutons::Ok;
    int boutonParDefaut = 1;   // 1 = the first button (OK), 2 = the second (Cancel)

    friend bool operator==(const Boite &, const Boite &) = default;
};

// Shows a box and answers reponseOk or reponseAnnuler.
class Dialogues
{
public:
    virtual ~Dialogues() = default;
    virtual int afficher(const Boite &boite) = 0;
};

inline constexpr QChar retourChariot = QChar(13);
