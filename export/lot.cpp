#include "lot.h"

#include <QCoreApplication>
#include <QStringDecoder>


namespace {

struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Groupe)
};

QStringList enteteAttendue()
{
    return {QStringLiteral("nom"), QStringLiteral("distance"), QStringLiteral("bassin"), QStringLiteral("temps"),
            QStringLiteral("pourcentage")};
}

// The same fields, in the same order, as an English-speaking coach names them.
QStringList enteteAnglaise()
{
    return {QStringLiteral("name"), QStringLiteral("distance"), QStringLiteral("pool"), QStringLiteral("time"),
            QStringLiteral("percentage")};
}

// One line's fields; false when a quote is left open.
bool decouper(QStringView ligne, QChar separateur, QStringList &champs)
{
    champs.clear();
    QString champ;
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const QChar c = ligne.at(i);
        if (entreGuillemets) {
            if (c == QLatin1Char('"') && i + 1 < ligne.size() && ligne.at(i + 1) == QLatin1Char('"')) {
                champ += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                entreGuillemets = false;
            } else {
                champ += c;
            }
        } else if (c == QLatin1Char('"')) {
            entreGuillemets = true;
        } else if (c == separateur) {
            champs << champ.trimmed();
            champ.clear();
        } else {
            champ += c;
        }
    }
    champs << champ.trimmed();
    return !entreGuillemets;
}

// Windows-1252 is Latin-1 but for 0x80-0x9F, which it gives to typography (‘’ “” – — …), the
// euro and a few letters (Œ œ Š Ÿ). The five bytes it leaves undefined read as the C1
// controls Windows itself maps them to, which a message then shows escaped.
constexpr char16_t windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString depuisWindows1252(const QByteArray &octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar *c = texte.data();
    for (const char octet : octets) {
        const auto u = static_cast<unsigned char>(octet);
        *c++ = QChar(u >= 0x80 && u < 0xA0 ? windows1252[u - 0x80] : char16_t(u));
    }
    return texte;
}

// Every surrogate in its pair: Qt's UTF-16 decoder lets a lone one through.
bool pairesCompletes(QStringView texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte.at(i).isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
            ++i;
        else if (texte.at(i).isSurrogate())
            return false;
    }
    return true;
}

struct TexteLot
{
    QString texte;   // without its byte-order mark
    Encodage encodage = Encodage::Utf8;
    QString refus;   // why the bytes give no text
};

QString enregistrerEnUtf8()
{
    return Textes::tr("enregistrez-le en CSV UTF-8 depuis le tableur");
}

// The file's bytes as text: by its byte-order mark when it has one, as UTF-8 when they are
// UTF-8, else as Windows-1252, whose every byte is a character.
TexteLot texteDuFichier(const QByteArray &octets)
{
    TexteLot lu;
    const auto decoder = [&](QStringDecoder::Encoding encodage, qsizetype marque) {
        QStringDecoder decodeur(encodage, QStringDecoder::Flag::Stateless);
        lu.texte = decodeur.decode(QByteArrayView(octets).sliced(marque));
        return !decodeur.hasError();
    };
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF")) {
        lu.encodage = Encodage::Utf16;
        const bool petitBoutiste = octets.startsWith("\xFF\xFE");
        // An odd byte is half a character, which the decoder would drop unsaid.
        if (!decoder(petitBoutiste ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, 2) || octets.size() % 2 != 0
            || !pairesCompletes(lu.texte))
            lu.refus =
                Textes::tr("le fichier commence comme un texte UTF-16 mais n'en est pas un : %1").arg(enregistrerEnUtf8());
    } else if (octets.startsWith("\xEF\xBB\xBF")) {
        // The mark says UTF-8: bytes that are not are a file spoilt, not another encoding.
        if (!decoder(QStringDecoder::Utf8, 3))
            lu.refus =
                Textes::tr("le fichier commence comme un texte UTF-8 mais n'en est pas un : %1").arg(enregistrerEnUtf8());
    } else if (!decoder(QStringDecoder::Utf8, 0)) {
        lu.encodage = Encodage::Windows1252;
        lu.texte = depuisWindows1252(octets);
    }
    // No text holds a null character: this is a workbook, a picture, or text in UTF-16 or
    // UTF-32 without its mark.
    if (lu.refus.isEmpty() && lu.texte.contains(QChar(0)))
        lu.refus =
            Textes::tr("le fichier contient des caractères nuls, ce n'est pas un texte CSV : %1").arg(enregistrerEnUtf8());
    return lu;
}

// A swimmer's line cut into its fields, or why it cannot be; the head as the file writes it
// (its language, its separator) is named when the count is wrong.
LigneLot lireLigneLot(const QString &texte, int numero, QChar separateur, const QStringList &tete)
{
    LigneLot ligne;
    ligne.numero = numero;
    if (!decouper(texte, separateur, ligne.champs))
        ligne.refus = Textes::tr("guillemet non refermé");
    else if (ligne.champs.size() != champsLot)
        ligne.refus = Textes::tr("%1 champs au lieu de %2 (%3)", nullptr, int(ligne.champs.size()))
                          .arg(ligne.champs.size())
                          .arg(champsLot)
                          .arg(tete.join(separateur));
    if (!ligne.refus.isEmpty())
        ligne.champs.clear();
    return ligne;
}

} // namespace

Lot lireLot(const QByteArray &octets)
{
    Lot lot;
    TexteLot lu = texteDuFichier(octets);
    lot.encodage = lu.encodage;
    if (!lu.refus.isEmpty()) {
        lot.refus = lu.refus;
        return lot;
    }
    lu.texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lignes = lu.texte.split(QLatin1Char('\n'));

    const QString &tete = lignes.constFirst();
    // Excel's "Texte Unicode" separates its fields by tabs.
    const QChar separateur = tete.contains(QLatin1Char(';'))    ? QLatin1Char(';')
                             : tete.contains(QLatin1Char('\t')) ? QLatin1Char('\t')
                                                                 : QLatin1Char(',');
    QStringList champs;
    decouper(tete, separateur, champs);
    for (QString &champ : champs)
        champ = champ.toLower();
    if (champs != enteteAttendue() && champs != enteteAnglaise()) {
        lot.refus = Textes::tr("ligne 1 : l'en-tête attendu est « %1 » (ou séparé par des virgules ou des tabulations)")
                        .arg(enteteAttendue().join(QLatin1Char(';')));
        return lot;
    }

    for (qsizetype i = 1; i < lignes.size(); ++i) {
        if (!lignes.at(i).trimmed().isEmpty())
            lot.lignes.append(lireLigneLot(lignes.at(i), int(i + 1), separateur, champs));
    }
    return lot;
}

QString texteEncodage(Encodage encodage, const QString &nom)
{
    switch (encodage) {
    case Encodage::Utf8:
        return Textes::tr("« %1 » lu en UTF-8").arg(nom);
    case Encodage::Utf16:
        return Textes::tr("« %1 » lu en UTF-16 (« Texte Unicode »)").arg(nom);
    case Encodage::Windows1252:
        return Textes::tr("« %1 » n'est pas en UTF-8 : lu en Windows-1252, comme l'écrit un Excel en français ; "
                          "si des lettres sont fausses, %2")
            .arg(nom, enregistrerEnUtf8());
    }
    return {};
}

QString nomDeFichier(const QString &nom)
{
    QString propre;
    // One spelling of each accented letter: "é" typed as one character or as "e" and its
    // accent would give two files whose names look the same.
    const QString compose = nom.normalized(QString::NormalizationForm_C);
    for (const QChar c : compose) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            propre += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            propre += c;
    }
    propre = propre.simplified();
    qsizetype debut = 0;
    while (debut < propre.size() && (propre.at(debut) == QLatin1Char('.') || propre.at(debut).isSpace()))
        ++debut;
    return propre.mid(debut);
}
