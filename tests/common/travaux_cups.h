#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

// The private server's folder (tests/print/serveur_cups.sh), given by the test's environment.
inline QString dossierCups()
{
    return qEnvironmentVariable("LANEPACE_CUPS_DIR");
}

// The documents the server has received, one file per job (PreserveJobFiles), in the
// order of the jobs: d00001-001, d00002-001 ...
inline QStringList travaux()
{
    QStringList chemins;
    const QDir spool(dossierCups() + QStringLiteral("/spool"));
    for (const QString &nom : spool.entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name))
        chemins.append(spool.filePath(nom));
    return chemins;
}

inline QStringList nouveauxTravaux(const QStringList &avant)
{
    QStringList nouveaux;
    for (const QString &chemin : travaux())
        if (!avant.contains(chemin))
            nouveaux.append(chemin);
    return nouveaux;
}
