#pragma once

#include <QString>

#include <stdexcept>

// The one error type of the tool. Every failure that the user may be told about
// carries a number and a description in the user's language, shown under "Erreur N° <n>" in
// the error box.
class ErreurOutil : public std::runtime_error
{
public:
    ErreurOutil(int numero, const QString &description)
        : std::runtime_error(description.toStdString()), m_numero(numero), m_description(description)
    {
    }

    int numero() const { return m_numero; }
    const QString &description() const { return m_description; }

private:
    int m_numero;
    QString m_description;
};

// Numbers and wordings of the failures the tool can meet, in the runtime's usual numbering.
namespace erreurs {
inline constexpr int memoireInsuffisante = 7;
inline constexpr int depassement = 6;
inline constexpr int divisionParZero = 11;
inline constexpr int typeIncompatible = 13;
inline constexpr int erreurInterne = 51;
inline constexpr int rangeeIncorrecte = 30009;
inline constexpr int colonneIncorrecte = 30010;

[[noreturn]] void depassementCapacite();
[[noreturn]] void divisionNulle();
[[noreturn]] void texteNonNumerique(const QString &texte);
} // namespace erreurs
