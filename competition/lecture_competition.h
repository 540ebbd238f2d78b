#pragma once

#include "competition.h"
#include "issue.h"

#include <QIODevice>
#include <QString>

#include <atomic>
#include <cstdint>

// Reading a meet file: a .lef (Lenex XML) or a .lxf (a zip archive holding one .lef), told
// apart by their content rather than their name. The caller opens `source` for reading, as
// it opens every file it reads, so that a file that cannot be opened is told the way the
// caller tells the others; `nom` is the name the messages give the file.
//
// The XML is read in the encoding it declares (UTF-8 when it declares none). A file that is
// not a whole, well-formed Lenex document within the bounds below gives Issue::echec() with
// the reason, naming the file, and `fichier` is left as it was. Within a readable file, an
// entry or a result the tool cannot use does not stop the reading: it keeps why in its
// `utilisable`, and the rest goes on.
//
// `arret`, when given, is looked at as the bytes come: once raised, the reading stops and
// answers Issue::abandonnee(), so that a window may give up a long read of a large archive.
Issue lireCompetition(QIODevice &source, const QString &nom, FichierCompetition &fichier,
                      const std::atomic<bool> *arret = nullptr);

namespace lectureCompetition {
// Real meets give a few megabytes at most (3.5 MB for the largest results seen). Past this,
// read or inflated, a file is no meet's, and it is not read further: an archive member that
// would inflate to gigabytes is never held.
inline constexpr std::int64_t octetsMaximum = std::int64_t(200) << 20;
// A name or a code is a few dozen characters; an attribute far longer is no meet's either,
// and would end up on every sheet and line that shows it.
inline constexpr int caracteresAttributMaximum = 1000;
// Swimmers, entries, results and splits together: a large meet holds some twenty thousand.
// The bound keeps a file of millions of tiny elements, within the byte bound, from taking the
// machine's memory.
inline constexpr int elementsMaximum = 500'000;
} // namespace lectureCompetition
