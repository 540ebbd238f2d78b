#include "langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// "C", "POSIX", "C.UTF-8", "POSIX@x": the locale of no language, whose texts are the program's own.
bool localeNeutre(QByteArrayView locale)
{
    qsizetype fin = 0;
    while (fin < locale.size() && locale.at(fin) != '.' && locale.at(fin) != '@')
        ++fin;
    const QByteArrayView nom = locale.first(fin);
    return nom.isEmpty() || nom == "C" || nom == "POSIX";
}

// The language subtag of a BCP 47 or POSIX name: "en" for "en-Latn-GB" or "en_GB".
QString langueDe(const QString &nom)
{
    qsizetype fin = 0;
    while (fin < nom.size() && nom.at(fin) != u'-' && nom.at(fin) != u'_')
        ++fin;
    return nom.first(fin).toLower();
}

// The variable Qt and gettext read the messages' locale from.
QByteArray localeDesMessages()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QByteArray valeur = qgetenv(variable);
        if (!valeur.isEmpty())
            return valeur;
    }
    return {};
}

} // namespace

Langue choisirLangue(const QStringList &languesInterface, QByteArrayView localeMessages)
{
    if (localeNeutre(localeMessages) || languesInterface.isEmpty())
        return Langue::Francais;
    for (const QString &nom : languesInterface) {
        const QString langue = langueDe(nom);
        if (langue == u"fr" || langue == u"c" || langue == u"posix")
            return Langue::Francais;
        if (langue == u"en")
            return Langue::Anglais;
    }
    return Langue::Anglais;
}

Langue langueDuBureau()
{
    const QByteArray locale = localeDesMessages();
    // QLocale::system() is built once per process: a C locale needs no look at it.
    if (localeNeutre(locale))
        return Langue::Francais;
    return choisirLangue(QLocale::system().uiLanguages(), locale);
}

Langue langueDesTextes()
{
    // The name of the texts' language, which the catalogue translates with the others.
    static const char *const nom = QT_TRANSLATE_NOOP("Langue", "français");
    return QCoreApplication::translate("Langue", nom) == QString::fromUtf8(nom) ? Langue::Francais : Langue::Anglais;
}

QTranslator *installerTraductions(Langue langue)
{
    auto *traducteur = new QTranslator(QCoreApplication::instance());
    // French is what the texts are written in; only Qt's own buttons and dialogs need
    // translating. In English they stay as Qt writes them, and the program's texts come from
    // its catalogue, a resource of the program, so that an installed copy and one in the build
    // tree read the same.
    const bool charge = langue == Langue::Francais
        ? traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        : traducteur->load(QStringLiteral(":/lanepace/traductions/lanepacev1_en.qm"));
    if (!charge || !QCoreApplication::installTranslator(traducteur)) {
        delete traducteur;
        return nullptr;
    }
    return traducteur;
}
