#pragma once

#include "imprimante_peinte.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

class QTemporaryFile;

// The system's default printer, as it is when the object is made. Each document is drawn
// into a private file and handed to the CUPS queue only when it ends: Qt's CUPS engine
// cannot abort (QPrinter::abort() answers false and the page would still print when the
// painter closes), and handing it over ourselves tells us whether the queue took it.
class ImprimanteSysteme : public ImprimantePeinte
{
public:
    ImprimanteSysteme();
    ~ImprimanteSysteme() override;

    bool finirDocument() override;
    void abandonnerDocument() override;
    std::optional<QString> nomPeripherique() const override;
    // The queue's device URI, as CUPS holds it.
    std::optional<QString> port() const override;

protected:
    QPagedPaintDevice &peripherique() override { return m_printer; }
    bool commencerDocument() override;

private:
    QPrinterInfo m_info;
    QPrinter m_printer;
    std::unique_ptr<QTemporaryFile> m_travail;
};
