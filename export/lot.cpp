#include "lot.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <optional>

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

// The file's text without its byte-order mark, one line per entry; nothing when it is not UTF-8.
std::optional<QStringList> lignesDuFichier(const QByteArray &octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(octets);
    if (utf8.hasError())
        return std::nullopt;
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texte.split(QLatin1Char('\n'));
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
    const std::optional<QStringList> lignes = lignesDuFichier(octets);
    if (!lignes) {
        lot.refus = Textes::tr("le fichier n'est pas écrit en UTF-8");
        return lot;
    }

    const QString &tete = lignes->constFirst();
    const QChar separateur = tete.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    QStringList champs;
    decouper(tete, separateur, champs);
    for (QString &champ : champs)
        champ = champ.toLower();
    if (champs != enteteAttendue() && champs != enteteAnglaise()) {
        lot.refus = Textes::tr("ligne 1 : l'en-tête attendu est « %1 » (ou séparé par des virgules)")
                        .arg(enteteAttendue().join(QLatin1Char(';')));
        return lot;
    }

    for (qsizetype i = 1; i < lignes->size(); ++i) {
        if (!lignes->at(i).trimmed().isEmpty())
            lot.lignes.append(lireLigneLot(lignes->at(i), int(i + 1), separateur, champs));
    }
    return lot;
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
