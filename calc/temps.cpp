/*
 * Writes and reads the time notation "hh : mm ' : ss '' : cc" and builds the reference and
 * percentage times from the 16-bit list inputs. The whole-second arithmetic checks each step
 * against 16 bits and raises the overflow error when a step does not fit. The reference time is
 * the total rounded to six decimals. The percentage time is derived from that reference.
 */
#include "temps.h"

#include "erreur.h"
#include "nombres.h"

#include <QRegularExpression>

QString texteTemps(SecondesFixes t)
{
    const std::int64_t n = t.dixMilliemes();
    // Whole seconds are truncated and must fit 16 bits. The hundredths are truncated too: 12.3456
    // s gives w = 12 and 3456 / 100 = 34.
    const std::int16_t w = versEntier16(n / SecondesFixes::parSeconde);
    const std::int64_t centiemes = (n - std::int64_t{w} * SecondesFixes::parSeconde) / 100;
    // For example, 3725.5 s splits into h 1, m 2, s 5, written "01 : 02 ' : 05 '' : 50".
    const int h = w / 3600;
    const int reste = w - 3600 * h;
    const int m = reste / 60;
    const int s = reste - 60 * m;
    return format00(h) + QStringLiteral(" : ") + format00(m) + QStringLiteral(" ' : ") + format00(s)
        + QStringLiteral(" '' : ") + format00(centiemes);
}

std::optional<std::int64_t> centiemesAffiches(QStringView texte)
{
    static const QRegularExpression notation(QStringLiteral(R"(^(\d{2,}) : (\d{2}) ' : (\d{2}) '' : (\d{2})$)"));
    const QRegularExpressionMatch m = notation.match(texte);
    if (!m.hasMatch())
        return std::nullopt;
    const std::int64_t minutes = m.capturedView(2).toLongLong();
    const std::int64_t secondes = m.capturedView(3).toLongLong();
    // Minutes or seconds above 59 are not the notation.
    if (minutes > 59 || secondes > 59)
        return std::nullopt;
    bool ok = false;
    // Hours with too many digits for a long long fail to convert and give no value.
    const std::int64_t heures = m.capturedView(1).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // "01 : 02 ' : 05 '' : 50" gives 372550 hundredths.
    return ((heures * 60 + minutes) * 60 + secondes) * 100 + m.capturedView(4).toLongLong();
}

QString texteSaisie(std::int16_t heures, std::int16_t minutes, std::int16_t secondes, SecondesFixes centiemes)
{
    return format00(heures) + QStringLiteral("  :  ") + format00(minutes) + QStringLiteral("' :  ") + format00(secondes)
        + QStringLiteral("'':  ") + format00(centiemes);
}

std::int16_t secondesEntieres(std::int16_t heures, std::int16_t minutes, std::int16_t secondes)
{
    // Each partial result is a 16-bit value in its own right: an overflow anywhere is an error.
    const std::int16_t h = versEntier16(std::int64_t{heures} * 3600);
    const std::int16_t m = versEntier16(std::int64_t{minutes} * 60);
    const std::int16_t hm = versEntier16(std::int64_t{h} + m);
    return versEntier16(std::int64_t{hm} + secondes);
}

std::int16_t sommeEntiere(std::int16_t heures, std::int16_t minutes, std::int16_t secondes)
{
    // Adds the raw fields without scaling them, and checks both partial sums.
    return versEntier16(std::int64_t{versEntier16(std::int64_t{heures} + minutes)} + secondes);
}

double tempsTotal(std::int16_t heures, std::int16_t minutes, std::int16_t secondes, SecondesFixes centiemes)
{
    // centiemes holds whole hundredths as its value, so 45 becomes 0.45 s.
    return static_cast<double>(secondesEntieres(heures, minutes, secondes)) + centiemes.versDouble() / 100.0;
}

SecondesFixes tempsReference(std::int16_t heures, std::int16_t minutes, std::int16_t secondes,
                             SecondesFixes centiemes, const QLocale &locale)
{
    return arrondiSixDecimales(tempsTotal(heures, minutes, secondes, centiemes), locale);
}

SecondesFixes tempsPourcentage(SecondesFixes tc, std::int16_t pourcentage, const QLocale &locale)
{
    SecondesFixes tx;
    // Above 100 the share is subtracted, otherwise it is added. With tc = 60 s, 110 gives 54 s and
    // 90 gives 66 s. At 100 the share is zero. The product is exact in ten-thousandths, and
    // depuisDouble rounds the division by 100.
    if (pourcentage > 100) {
        const SecondesFixes d = SecondesFixes::depuisDouble((tc * (pourcentage - 100)).versDouble() / 100.0);
        tx = tc - d;
    } else {
        const SecondesFixes d = SecondesFixes::depuisDouble((tc * (100 - pourcentage)).versDouble() / 100.0);
        tx = tc + d;
    }
    return arrondiSixDecimales(tx, locale);
}
