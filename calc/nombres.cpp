/*
 * Converts between numbers and the texts of the lists and the grid. lireNombre reads list items
 * without any locale. formatGroupe writes fixed-decimal, thousands-grouped text through to_chars
 * and localiser, and lireFixe and lireDouble read such text back through delocaliser. The
 * six-decimal rounding is a round trip through these two sides: write the text, then read it back.
 * Values that do not fit, infinite values and locale text that is not a number are reported
 * through the erreurs functions.
 */
#include "nombres.h"

#include "erreur.h"

#include <QtNumeric>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool estChiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Groups the integer digits of a plain "-123456.789" text by thousands and swaps in the
// locale's symbols.
QString localiser(std::string_view brut, const QLocale &locale)
{
    const bool negatif = !brut.empty() && brut.front() == '-';
    if (negatif)
        brut.remove_prefix(1);
    const auto point = brut.find('.');
    const std::string_view entier = brut.substr(0, point);
    const std::string_view decimales = point == std::string_view::npos ? std::string_view() : brut.substr(point + 1);

    QString texte;
    if (negatif)
        texte += locale.negativeSign();
    for (std::size_t i = 0; i < entier.size(); ++i) {
        // A separator goes before digit i when the number of digits still to come is a multiple of
        // 3. For "1234567", that is before i = 1 (6 left) and i = 4 (3 left), giving "1,234,567".
        if (i > 0 && (entier.size() - i) % 3 == 0)
            texte += locale.groupSeparator();
        texte += QLatin1Char(entier[i]);
    }
    if (point != std::string_view::npos) {
        texte += locale.decimalPoint();
        texte += QLatin1String(decimales.data(), static_cast<qsizetype>(decimales.size()));
    }
    return texte;
}

// Turns a locale text back into "-123456.789" (ASCII), refusing anything else.
std::string delocaliser(QStringView texte, const QLocale &locale)
{
    const QString groupe = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    const QString moins = locale.negativeSign();
    const QString trimmed = texte.trimmed().toString();

    std::string brut;
    bool pointVu = false;
    qsizetype i = 0;
    // Both the locale's minus sign and an ASCII '-' are accepted. The locale's sign is tested
    // first to get the length to skip.
    if (trimmed.startsWith(moins) || trimmed.startsWith(QLatin1Char('-'))) {
        brut += '-';
        i = trimmed.startsWith(moins) ? moins.size() : 1;
    }
    bool chiffreVu = false;
    while (i < trimmed.size()) {
        const QStringView reste = QStringView(trimmed).mid(i);
        if (estChiffre(trimmed[i])) {
            brut += static_cast<char>(trimmed[i].unicode());
            chiffreVu = true;
            ++i;
        } else if (!pointVu && reste.startsWith(point)) {
            brut += '.';
            pointVu = true;
            i += point.size();
        } else if (!pointVu && !groupe.isEmpty() && reste.startsWith(groupe)) {
            i += groupe.size();
        } else {
            erreurs::texteNonNumerique(texte.toString());
        }
    }
    // A text that is empty or holds only a sign is refused.
    if (!chiffreVu)
        erreurs::texteNonNumerique(texte.toString());
    return brut;
}

} // namespace

namespace {

// The digits from `i` on, appended to `brut`; whether there was any.
bool lireChiffres(QStringView texte, qsizetype &i, std::string &brut)
{
    bool chiffres = false;
    while (i < texte.size() && estChiffre(texte[i])) {
        brut += static_cast<char>(texte[i++].unicode());
        chiffres = true;
    }
    return chiffres;
}

// An exponent at `i` ("e-3"), appended to `brut` only when it has digits: "2e" reads as 2.
void lireExposant(QStringView texte, qsizetype i, std::string &brut)
{
    if (i >= texte.size() || (texte[i] != QLatin1Char('e') && texte[i] != QLatin1Char('E')))
        return;
    std::string exposant = "e";
    qsizetype j = i + 1;
    if (j < texte.size() && (texte[j] == QLatin1Char('-') || texte[j] == QLatin1Char('+')))
        exposant += static_cast<char>(texte[j++].unicode());
    if (lireChiffres(texte, j, exposant))
        brut += exposant;
}

} // namespace

double lireNombre(QStringView texte)
{
    qsizetype i = 0;
    // Leading blanks are skipped and a '+' sign is dropped. Anything after the number is ignored,
    // so "12.50 m" reads as 12.5.
    while (i < texte.size() && texte[i].isSpace())
        ++i;

    std::string brut;
    if (i < texte.size() && (texte[i] == QLatin1Char('-') || texte[i] == QLatin1Char('+'))) {
        if (texte[i] == QLatin1Char('-'))
            brut += '-';
        ++i;
    }
    bool chiffres = lireChiffres(texte, i, brut);
    if (i < texte.size() && texte[i] == QLatin1Char('.')) {
        brut += '.';
        ++i;
        // Digits may stand on either side of the point: ".5" reads 0.5, "5." reads 5, and a lone
        // "." has no digits.
        chiffres = lireChiffres(texte, i, brut) || chiffres;
    }
    // A text with no digits, such as "abc" or "-", gives 0.
    if (!chiffres)
        return 0.0;
    lireExposant(texte, i, brut);
    double valeur = 0.0;
    const auto [fin, ec] = std::from_chars(brut.data(), brut.data() + brut.size(), valeur);
    // A value too large for a double, such as "1e400", raises the overflow error instead of giving
    // 0.
    if (ec == std::errc::result_out_of_range)
        erreurs::depassementCapacite();
    if (ec != std::errc())
        return 0.0;
    return valeur;
}

double arrondiPair(double x)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; rint/round would not both give 12 for 12.5.
    return std::nearbyint(x);
}

std::int16_t versEntier16(double x)
{
    // Rounding comes before the range check. 32767.5 rounds to the even 32768 and fails. A NaN
    // fails too, because both comparisons are false.
    const double r = arrondiPair(x);
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        erreurs::depassementCapacite();
    return static_cast<std::int16_t>(r);
}

std::int16_t versEntier16(std::int64_t n)
{
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        erreurs::depassementCapacite();
    return static_cast<std::int16_t>(n);
}

QString format00(std::int64_t n)
{
    // A negative value keeps the two-digit padding after the sign: -5 gives "-05".
    if (n < 0)
        return QLatin1Char('-') + format00(-n);
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

QString format00(SecondesFixes t)
{
    // Halves go to the even whole number. The hundredths value 45 prints as "45".
    return format00(static_cast<std::int64_t>(arrondiPair(t.versDouble())));
}

QString formatGroupe(double x, int decimales, const QLocale &locale)
{
    if (!std::isfinite(x))
        erreurs::depassementCapacite();
    // to_chars fails when the fixed text does not fit in this buffer, for example a huge value
    // with many decimals. That failure is reported as an overflow.
    char texte[400];
    const auto [fin, ec] = std::to_chars(texte, texte + sizeof texte, x, std::chars_format::fixed, decimales);
    if (ec != std::errc())
        erreurs::depassementCapacite();
    std::string_view brut(texte, static_cast<std::size_t>(fin - texte));
    // -0.000000 would print a sign the value does not have.
    if (brut.front() == '-' && brut.find_first_not_of("-0.") == std::string_view::npos)
        brut.remove_prefix(1);
    return localiser(brut, locale);
}

QString formatGroupe(SecondesFixes t, int decimales, const QLocale &locale)
{
    // Exact: a fixed-point value has four decimals, so at four or more places only zeros are added.
    if (decimales < 4)
        return formatGroupe(t.versDouble(), decimales, locale);
    const std::int64_t n = t.dixMilliemes();
    // Taking the magnitude as unsigned avoids negating the smallest int64 in signed arithmetic.
    const std::uint64_t absolu = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string brut = n < 0 ? "-" : "";
    brut += std::to_string(absolu / SecondesFixes::parSeconde);
    std::string fraction = std::to_string(absolu % SecondesFixes::parSeconde);
    brut += '.';
    // The fraction is padded to four digits, then zeros are added for the extra places. For
    // example, -123450 at six decimals gives "-12.345000".
    brut += std::string(4 - fraction.size(), '0') + fraction + std::string(static_cast<std::size_t>(decimales - 4), '0');
    return localiser(brut, locale);
}

SecondesFixes lireFixe(QStringView texte, const QLocale &locale)
{
    const std::string brut = delocaliser(texte, locale);
    // delocaliser never returns an empty text, because it refuses text without a digit. That makes
    // front() valid here.
    const bool negatif = brut.front() == '-';
    const std::string_view chiffres = std::string_view(brut).substr(negatif ? 1 : 0);
    const auto point = chiffres.find('.');
    const std::string_view entier = chiffres.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : chiffres.substr(point + 1);

    std::int64_t n = 0;
    auto ajouter = [&n](char c) {
        if (qMulOverflow(n, std::int64_t{10}, &n) || qAddOverflow(n, std::int64_t{c - '0'}, &n))
            erreurs::depassementCapacite();
    };
    // Builds the count of ten-thousandths digit by digit, treating missing decimals as zeros. For
    // example, "12.3456789" gives 123456 and leaves "789".
    for (const char c : entier)
        ajouter(c);
    for (std::size_t i = 0; i < 4; ++i)
        ajouter(i < fraction.size() ? fraction[i] : '0');

    if (fraction.size() > 4) {
        // Round half to even on the decimal digits themselves.
        const std::string_view reste = fraction.substr(4);
        // "789" starts above 5, so the count rounds up to 123457. A tail of exactly "5" followed
        // by zeros is a tie: 1 with tail "50" becomes 2, and 0 with tail "50" stays 0.
        const bool auDessus = reste[0] > '5' || (reste[0] == '5' && reste.find_first_not_of('0', 1) != std::string_view::npos);
        const bool egal = reste[0] == '5' && reste.find_first_not_of('0', 1) == std::string_view::npos;
        if (auDessus || (egal && (n % 2) != 0)) {
            if (qAddOverflow(n, std::int64_t{1}, &n))
                erreurs::depassementCapacite();
        }
    }
    // The sign is applied only after the unsigned count is complete.
    return SecondesFixes::depuisDixMilliemes(negatif ? -n : n);
}

double lireDouble(QStringView texte, const QLocale &locale)
{
    const std::string brut = delocaliser(texte, locale);
    double valeur = 0.0;
    const auto [fin, ec] = std::from_chars(brut.data(), brut.data() + brut.size(), valeur);
    // Every from_chars failure, out of range included, is reported as an overflow.
    if (ec != std::errc())
        erreurs::depassementCapacite();
    return valeur;
}

QString texteSixDecimales(double x, const QLocale &locale)
{
    return formatGroupe(x, 6, locale);
}

SecondesFixes arrondiSixDecimales(double x, const QLocale &locale)
{
    // This rounds twice: first to six decimals in text, then to four with ties to even. The double
    // 12.34565 writes as "12.345650" and reads back as 12.3456.
    return lireFixe(texteSixDecimales(x, locale), locale);
}

SecondesFixes arrondiSixDecimales(SecondesFixes t, const QLocale &locale)
{
    // The fixed value's four decimals are padded with "00", and the tail "00" never rounds. The
    // result therefore equals t: 12.3456 writes "12.345600" and reads back 123456 ten-thousandths.
    return lireFixe(formatGroupe(t, 6, locale), locale);
}

QString texteCourt(double x, const QLocale &locale)
{
    char texte[64];
    // Fixed notation without a precision gives the shortest text that reads back to the same
    // double: 25 gives "25", 12.5 gives "12.5".
    const auto [fin, ec] = std::to_chars(texte, texte + sizeof texte, x, std::chars_format::fixed);
    if (ec != std::errc())
        erreurs::depassementCapacite();
    QString resultat = QString::fromLatin1(texte, fin - texte);
    resultat.replace(QLatin1Char('.'), locale.decimalPoint());
    resultat.replace(QLatin1Char('-'), locale.negativeSign());
    return resultat;
}
