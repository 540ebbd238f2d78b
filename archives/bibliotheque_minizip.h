#pragma once

#include <QString>

// Types and constants only: every minizip function the archives call goes through the table
// below.
#include <unzip.h>

// The functions of minizip the archives call. Loaded with the first archive read, as
// libxlsxwriter is with the first workbook: one library more at every start costs the dynamic
// loader half a million instructions. libxlsxwriter links the same library, so that whichever
// comes first, the process holds one copy of it.
#define LANEPACE_FONCTIONS_MINIZIP(X)                                                                                       \
    X(unzClose)                                                                                                             \
    X(unzCloseCurrentFile)                                                                                                  \
    X(unzGetCurrentFileInfo64)                                                                                              \
    X(unzGetFilePos64)                                                                                                      \
    X(unzGoToFilePos64)                                                                                                     \
    X(unzGoToFirstFile)                                                                                                     \
    X(unzGoToNextFile)                                                                                                      \
    X(unzOpen2_64)                                                                                                          \
    X(unzOpenCurrentFile)                                                                                                   \
    X(unzReadCurrentFile)

struct BibliothequeMinizip
{
#define LANEPACE_DECLARER(fonction) decltype(&::fonction) fonction = nullptr;
    LANEPACE_FONCTIONS_MINIZIP(LANEPACE_DECLARER)
#undef LANEPACE_DECLARER
};

// The table, loaded on the first call from any thread and kept for the program's life;
// nullptr when minizip cannot be loaded or lacks one of the functions, `raison` then says why.
const BibliothequeMinizip *bibliothequeMinizip(QString *raison = nullptr);
