#pragma once

#include <QString>

// The user's private folder for the lock, chosen without QStandardPaths, which warns on
// stderr about every runtime directory it does not like: XDG_RUNTIME_DIR when it is a
// directory of ours with mode 0700; otherwise a folder of ours, mode 0700, under the
// temporary directory ("runtime-<user>", where Qt itself would fall back), and failing that
// under the user's cache folder. Empty when none can be had.
QString dossierExecution();

// Chooses that folder and, when XDG_RUNTIME_DIR is unusable, points XDG_RUNTIME_DIR at it, so
// that Qt's own look-ups of the runtime directory (at start-up and when opening a link)
// find a good one and stay quiet. A relative WAYLAND_DISPLAY names a socket in the old
// directory: it is made absolute so that the Wayland connection is not lost. Called
// before the application object exists; returns the folder.
QString preparerDossierExecution();

// True when `chemin` is a directory owned by us with mode 0700 (the rule for XDG_RUNTIME_DIR).
bool dossierPrive(const QString &chemin);
