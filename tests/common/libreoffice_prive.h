#pragma once

// LibreOffice headless for a test: a profile and a home of its own under `dossier`, so that
// neither the user's nor another test's is read or changed, and a time limit, past which the
// whole process group is ended (soffice runs soffice.bin as its child) and the test fails
// rather than hangs. `echec` is empty once soffice has finished with status 0, or says why
// not; `messages` is what it printed. soffice may end with 0 without writing what it was
// asked (its messages then say why): the caller checks its files.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <csignal>
#include <unistd.h>

struct LancementLibreOffice
{
    QString echec;
    QString messages;
};

inline LancementLibreOffice lancerLibreOffice(const QString &dossier, const QStringList &arguments,
                                              const QProcessEnvironment &ajouts = {}, int delaiMs = 240'000)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {QStringLiteral("soffice not found: install libreoffice-calc-nogui"), {}};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dossier + QStringLiteral("/maison"));
    env.insert(ajouts);
    QProcess processus;
    processus.setProcessEnvironment(env);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    processus.setChildProcessModifier([] { ::setsid(); });
    processus.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=")
                                             + QUrl::fromLocalFile(dossier + QStringLiteral("/profil")).toString(),
                                         QStringLiteral("--headless"), QStringLiteral("--norestore")}
                                 + arguments);
    if (!processus.waitForStarted())
        return {QStringLiteral("soffice did not start: ") + processus.errorString(), {}};
    if (!processus.waitForFinished(delaiMs)) {
        ::kill(-pid_t(processus.processId()), SIGKILL);
        processus.waitForFinished(10'000);
        const QString messages = QString::fromLocal8Bit(processus.readAll());
        return {QStringLiteral("soffice did not finish in %1 s: ").arg(delaiMs / 1000) + messages, messages};
    }
    const QString messages = QString::fromLocal8Bit(processus.readAll());
    if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0)
        return {QStringLiteral("soffice failed with status %1: ").arg(processus.exitCode()) + messages, messages};
    return {QString(), messages};
}
