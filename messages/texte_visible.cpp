/*
 * Walks the text one UTF-16 unit at a time and replaces each control or direction mark with an
 * escape; everything else is copied unchanged.
 */
#include "texte_visible.h"

QString visible(const QString &texte)
{
    QString affiche;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        const bool marqueSens = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E
                                || u == 0x200F || u == 0x061C;
        if (u < 0x20 || u == 0x7F)
            affiche += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else if ((u >= 0x80 && u < 0xA0) || marqueSens)
            affiche += QStringLiteral("\\u{") + QString::number(u, 16).toUpper() + QLatin1Char('}');
        else
            affiche += c;
    }
    return affiche;
}
