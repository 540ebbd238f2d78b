#pragma once

#include <QString>

// Outside text (a value, a field, a path) as a message quotes it: control characters, and
// the marks that reorder a line on screen, written as escapes ("\x1B", "\u{202E}"), so that
// what a file or an argument holds cannot act on the user's terminal or disguise itself.
QString visible(const QString &texte);
