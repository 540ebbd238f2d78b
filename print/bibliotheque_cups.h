#pragma once

#include <QString>

// Types and constants only: every libcups function the print service calls goes through
// the table below.
#include <cups/cups.h>

// The functions of libcups the print service calls. libcups brings some twenty libraries
// with it (TLS, Kerberos, Avahi ...); loading them when the first print is asked, on the
// print task's thread, keeps them out of every start, as Qt keeps its own print support
// in a plugin.
#define LANEPACE_FONCTIONS_CUPS(X)                                                                                          \
    X(cupsAddOption)                                                                                                       \
    X(cupsCancelJob2)                                                                                                      \
    X(cupsCopyDestInfo)                                                                                                    \
    X(cupsEncodeOptions2)                                                                                                  \
    X(cupsEncryption)                                                                                                      \
    X(cupsFreeDestInfo)                                                                                                    \
    X(cupsFreeDests)                                                                                                       \
    X(cupsFreeOptions)                                                                                                     \
    X(cupsGetDest)                                                                                                         \
    X(cupsGetDestMediaByName)                                                                                              \
    X(cupsGetDests2)                                                                                                       \
    X(cupsGetOption)                                                                                                       \
    X(cupsGetResponse)                                                                                                     \
    X(cupsLastError)                                                                                                       \
    X(cupsLastErrorString)                                                                                                 \
    X(cupsSendRequest)                                                                                                     \
    X(cupsServer)                                                                                                          \
    X(cupsUser)                                                                                                            \
    X(cupsWriteRequestData)                                                                                                \
    X(httpAssembleURIf)                                                                                                    \
    X(httpClose)                                                                                                           \
    X(httpConnect2)                                                                                                        \
    X(httpError)                                                                                                           \
    X(httpSetTimeout)                                                                                                      \
    X(ippAddString)                                                                                                        \
    X(ippDelete)                                                                                                           \
    X(ippErrorString)                                                                                                      \
    X(ippFindAttribute)                                                                                                    \
    X(ippGetInteger)                                                                                                       \
    X(ippLength)                                                                                                           \
    X(ippNewRequest)                                                                                                       \
    X(ippPort)

struct BibliothequeCups
{
#define LANEPACE_DECLARER(fonction) decltype(&::fonction) fonction = nullptr;
    LANEPACE_FONCTIONS_CUPS(LANEPACE_DECLARER)
#undef LANEPACE_DECLARER
};

// The table, loaded on the first call from any thread and kept for the program's life;
// nullptr when libcups cannot be loaded or lacks one of the functions, `raison` then says
// why.
const BibliothequeCups *bibliothequeCups(QString *raison = nullptr);
