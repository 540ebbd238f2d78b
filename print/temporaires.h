#pragma once

#include <QByteArray>

// Named temporary files, where a folder's file system cannot write a file without a name
// (no O_TMPFILE): their names say which run of the program made them, so that none is left
// behind in the user's folder, whether the run ends by a signal or is killed outright.

// A temporary file's name in `dossier`: ".lanepacev1-<host>-<pid>-<random>.tmp".
QByteArray nomTemporaire(const QByteArray &dossier);

// Until the place is given back, the file at `chemin` is removed should SIGINT, SIGTERM or
// SIGHUP end the program (where the signal would end it: one the program ignores or handles
// otherwise is left alone). The handler only unlinks, which a signal handler may do; the
// signal then ends the program as it would have. -1 when every place is taken: the file is
// then left to the next run's cleanup.
int inscrireTemporaire(const QByteArray &chemin);
void retirerTemporaire(int place);

// Removes once, the first time this run writes in `dossier`, the temporary files that a run of
// this program on this machine left there when it was killed: its process is gone, and the
// files are the user's own. Those of a run still going, or of another machine sharing the
// folder, stay.
void nettoyerTemporairesAbandonnes(const QByteArray &dossier);
