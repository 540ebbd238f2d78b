#include "imprimante_systeme.h"

#include <QDir>
#include <QTemporaryFile>

#include <cups/cups.h>

ImprimanteSysteme::ImprimanteSysteme()
    : m_info(QPrinterInfo::defaultPrinter()), m_printer(m_info, QPrinter::HighResolution)
{
    m_printer.setCreator(QStringLiteral("LANEPACEv1"));
    m_printer.setDocName(QStringLiteral("LANEPACEv1"));
}

ImprimanteSysteme::~ImprimanteSysteme()
{
    abandonnerDocument();
}

std::optional<QString> ImprimanteSysteme::nomPeripherique() const
{
    if (m_info.isNull())
        return std::nullopt;
    return m_info.printerName();
}

std::optional<QString> ImprimanteSysteme::port() const
{
    cups_dest_t *destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!destination)
        return std::nullopt;
    std::optional<QString> uri;
    if (const char *valeur = cupsGetOption("device-uri", destination->num_options, destination->options))
        uri = QString::fromUtf8(valeur);
    cupsFreeDests(1, destination);
    return uri;
}

bool ImprimanteSysteme::commencerDocument()
{
    if (m_info.isNull())
        return echouer(QStringLiteral("Aucune imprimante par défaut n'est installée."));

    // Not a ".pdf" name: QPrinter would switch to its plain PDF engine and lose the
    // printer's paper and printable area.
    m_travail = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/lanepace-XXXXXX.travail"));
    if (!m_travail->open()) {
        const QString raison = m_travail->errorString();
        m_travail.reset();
        return echouer(QStringLiteral("Le document ne peut pas être préparé dans le dossier temporaire : %1").arg(raison));
    }
    m_travail->close();
    m_printer.setOutputFileName(m_travail->fileName());
    if (!m_peintre.begin(&m_printer)) {
        m_travail.reset();
        return echouer(QStringLiteral("Le document ne peut pas être commencé sur l'imprimante « %1 ».")
                           .arg(m_info.printerName()));
    }
    return true;
}

bool ImprimanteSysteme::finirDocument()
{
    if (!documentOuvert())
        return true;
    documentFerme();
    const bool ecrit = m_peintre.end();
    const std::unique_ptr<QTemporaryFile> travail = std::move(m_travail);
    if (!ecrit)
        return echouer(QStringLiteral("Le document n'a pas pu être terminé."));

    // The queue name without an lpoptions instance ("queue/instance").
    const QByteArray file = m_info.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray chemin = QFile::encodeName(travail->fileName());
    const QByteArray papier = m_printer.pageLayout().pageSize().key().toLatin1();
    int nombreOptions = 0;
    cups_option_t *options = nullptr;
    nombreOptions = cupsAddOption("media", papier.constData(), nombreOptions, &options);
    nombreOptions = cupsAddOption("sides", "one-sided", nombreOptions, &options);
    const int travailCups = cupsPrintFile(file.constData(), chemin.constData(), "LANEPACEv1", nombreOptions, options);
    cupsFreeOptions(nombreOptions, options);
    if (travailCups == 0)
        return echouer(QStringLiteral("L'imprimante « %1 » n'a pas accepté le document : %2")
                           .arg(m_info.printerName(), QString::fromUtf8(cupsLastErrorString())));
    return true;
}

void ImprimanteSysteme::abandonnerDocument()
{
    if (!documentOuvert())
        return;
    documentFerme();
    // Qt's CUPS engine answers false here; closing the painter then only writes the
    // private file, which goes away with m_travail and never reaches the queue.
    m_printer.abort();
    m_peintre.end();
    m_travail.reset();
}
