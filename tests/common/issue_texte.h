#pragma once

#include "issue.h"

#include <QByteArray>
#include <QString>

// Failure messages that show an outcome, not just "Compared values are not the same".
inline char *toString(const Issue &issue)
{
    static const char *const genres[] = {"faite", "échec", "plus de place", "nom pris", "sans réponse", "abandonnée"};
    return qstrdup((QString::fromUtf8(genres[int(issue.genre())]) + QStringLiteral(" « ") + issue.raison() + QStringLiteral(" »"))
                       .toUtf8()
                       .constData());
}
