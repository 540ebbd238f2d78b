#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the real program answered: its exit status (-1 when it did not end normally within
// 60 s) and its two streams.
struct Execution
{
    int statut = -1;
    QString sortie;
    QString erreurs;
};

// Runs `programme` to its end with `environnement`, in `dossier` when given; its standard
// output goes to `fichierSortie` instead when given.
inline Execution executerProgramme(const QString &programme, const QStringList &arguments,
                                   const QProcessEnvironment &environnement, const QString &dossier = {},
                                   const QString &fichierSortie = {})
{
    QProcess processus;
    processus.setProcessEnvironment(environnement);
    if (!dossier.isEmpty())
        processus.setWorkingDirectory(dossier);
    if (!fichierSortie.isEmpty())
        processus.setStandardOutputFile(fichierSortie);
    processus.start(programme, arguments);
    Execution r;
    if (!processus.waitForFinished(60000) || processus.exitStatus() != QProcess::NormalExit)
        return r;
    r.statut = processus.exitCode();
    r.sortie = QString::fromUtf8(processus.readAllStandardOutput());
    r.erreurs = QString::fromUtf8(processus.readAllStandardError());
    return r;
}
