#pragma once

#ifndef Q_MOC_RUN   // moc of Qt 6.4 cannot parse the C++20 <concepts> header behind <compare>
#include <compare>
#endif
#include <cstdint>

// A time in seconds, kept exactly as a signed count of ten-thousandths of a second.
// Every conversion from a double goes through depuisDouble so that the rounding rule
// (nearest ten-thousandth of the double's exact binary value, ties to even) lives in one place.
class SecondesFixes
{
public:
    static constexpr std::int64_t parSeconde = 10000;

    constexpr SecondesFixes() = default;

    static constexpr SecondesFixes depuisDixMilliemes(std::int64_t n) { return SecondesFixes(n); }
    static SecondesFixes depuisEntier(std::int64_t secondes);
    static SecondesFixes depuisDouble(double secondes);

    constexpr std::int64_t dixMilliemes() const { return m_dixMilliemes; }
    double versDouble() const;

    SecondesFixes operator+(SecondesFixes autre) const;
    SecondesFixes operator-(SecondesFixes autre) const;
    SecondesFixes operator*(std::int64_t facteur) const;

    constexpr auto operator<=>(const SecondesFixes &) const = default;

private:
    constexpr explicit SecondesFixes(std::int64_t n) : m_dixMilliemes(n) {}

    std::int64_t m_dixMilliemes = 0;
};
