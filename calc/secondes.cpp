#include "secondes.h"

#include "erreur.h"

#include <QtNumeric>

#include <charconv>
#include <cmath>
#include <string_view>

SecondesFixes SecondesFixes::depuisEntier(std::int64_t secondes)
{
    std::int64_t n = 0;
    if (qMulOverflow(secondes, parSeconde, &n))
        erreurs::depassementCapacite();
    return SecondesFixes(n);
}

SecondesFixes SecondesFixes::depuisDouble(double secondes)
{
    // Multiplying by 10000 and rounding would round twice (once in the product, once to
    // the integer) and lands on the wrong side of near-ties. A correctly rounded
    // fixed-point text of the double is exact, so the digits are taken from it.
    if (!std::isfinite(secondes) || std::fabs(secondes) >= 922337203685477.0)
        erreurs::depassementCapacite();

    char texte[64];
    const auto [fin, ec] = std::to_chars(texte, texte + sizeof texte, secondes, std::chars_format::fixed, 4);
    if (ec != std::errc())
        erreurs::depassementCapacite();

    std::string_view chiffres(texte, static_cast<std::size_t>(fin - texte));
    const bool negatif = !chiffres.empty() && chiffres.front() == '-';
    if (negatif)
        chiffres.remove_prefix(1);

    std::int64_t n = 0;
    for (const char c : chiffres) {
        if (c == '.')
            continue;
        if (qMulOverflow(n, std::int64_t{10}, &n) || qAddOverflow(n, std::int64_t{c - '0'}, &n))
            erreurs::depassementCapacite();
    }
    return SecondesFixes(negatif ? -n : n);
}

double SecondesFixes::versDouble() const
{
    return static_cast<double>(m_dixMilliemes) / static_cast<double>(parSeconde);
}

SecondesFixes SecondesFixes::operator+(SecondesFixes autre) const
{
    std::int64_t n = 0;
    if (qAddOverflow(m_dixMilliemes, autre.m_dixMilliemes, &n))
        erreurs::depassementCapacite();
    return SecondesFixes(n);
}

SecondesFixes SecondesFixes::operator-(SecondesFixes autre) const
{
    std::int64_t n = 0;
    if (qSubOverflow(m_dixMilliemes, autre.m_dixMilliemes, &n))
        erreurs::depassementCapacite();
    return SecondesFixes(n);
}

SecondesFixes SecondesFixes::operator*(std::int64_t facteur) const
{
    std::int64_t n = 0;
    if (qMulOverflow(m_dixMilliemes, facteur, &n))
        erreurs::depassementCapacite();
    return SecondesFixes(n);
}
