#pragma once

#include "issue.h"
#include "rapport.h"

#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

class QIODevice;

// The printable area of a common laser printer, in points: where the page sits on the sheet
// of a PDF file, and on a print queue's sheet when the queue does not give its own.
inline constexpr QMarginsF margesImprimables{12, 12, 12, 12};

// Pages of the report drawn into one PDF written on `sortie`, a device open for writing: A4,
// portrait, laid out in the printable area `marges`, "LANEPACEv1" as its creator and title.
// Each page starts a sheet of its own; terminer() closes the PDF. A page that cannot be added
// raises ErreurOutil: 482 when the PDF cannot take it, 30009 for rows the sheet does not hold;
// what was drawn before stays in the PDF, which the caller then throws away whole.
class PdfRapport
{
public:
    explicit PdfRapport(QIODevice &sortie, const QMarginsF &marges = margesImprimables);
    ~PdfRapport();
    PdfRapport(const PdfRapport &) = delete;
    PdfRapport &operator=(const PdfRapport &) = delete;

    void ajouterPage(const FeuilleCourse &feuille, const DemandePage &page, const QImage &logo,
                     const std::function<void()> &ceder = {});
    // Every page of the sheet's report, each dated as it is drawn; with two pages `ceder` is
    // also called before each, so that the window paints what changed meanwhile.
    void ajouterRapport(const FeuilleCourse &feuille, const QImage &logo, const QString &nageur = {},
                        const std::function<void()> &ceder = {});
    Issue terminer();

private:
    const QImage &logoPrepare(const QImage &logo);

    QIODevice &m_sortie;
    QPdfWriter m_pdf;
    QPainter m_peintre;
    // The logo laid on white once: every page then draws the same picture, which the PDF
    // holds once.
    QImage m_logo;
    qint64 m_cleLogo = 0;
};
