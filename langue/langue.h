#pragma once

#include <QByteArrayView>
#include <QStringList>

class QTranslator;

// The language the program speaks: French, the language its texts are written in, or English,
// from the program's own catalogue.
enum class Langue { Francais, Anglais };

// The desktop's choice, as gettext makes it: when the messages' locale (the first of LC_ALL,
// LC_MESSAGES and LANG that is set) is C or POSIX, or nothing is set, the texts stay as
// written, in French, and LANGUAGE is not read. Otherwise the first of the languages the user
// asks for (`languesInterface`, QLocale::system().uiLanguages(), LANGUAGE's list first) that
// the program speaks wins: French or English. A list that names neither (German alone) gets
// English, the one translation there is; an empty list gets French.
Langue choisirLangue(const QStringList &languesInterface, QByteArrayView localeMessages);

// choisirLangue on this process's environment.
Langue langueDuBureau();

// The language of the texts the running application shows now: English once the program's
// catalogue is installed, French, the texts' own, otherwise (and with no application at all).
// What a file written for a person follows beside the texts: a CSV's separators, a page's date.
Langue langueDesTextes();

// Installs on the running application what `langue` needs: for French, Qt's own French texts
// (its buttons and dialogs); for English, the program's catalogue, built into the program,
// Qt's own texts staying as Qt writes them. Answers the translator installed, which the
// application owns, or nothing when there was none to load.
QTranslator *installerTraductions(Langue langue);
