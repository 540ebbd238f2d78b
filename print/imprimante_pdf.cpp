/*
 * Writes the report as one PDF on a device the caller supplies. The painter begins on the first
 * drawing and stays active across documents, so each later document opens a new page, and only
 * terminer() ends it. An abandon marks the whole PDF lost, so any later drawing and terminer()
 * both fail.
 */
#include "imprimante_pdf.h"

#include "rapport.h"

#include <QFileDevice>
#include <QMarginsF>

namespace {

// The printable area of a common laser printer, so the PDF page sits on the sheet as a
// printed one does.
constexpr QMarginsF margesPoints{12, 12, 12, 12};

} // namespace

ImprimantePdf::ImprimantePdf(QIODevice &sortie) : m_sortie(sortie), m_pdf(&sortie)
{
    m_pdf.setCreator(QStringLiteral("LANEPACEv1"));
    m_pdf.setTitle(QStringLiteral("LANEPACEv1"));
    m_pdf.setPageMargins(margesPoints, QPageLayout::Point);
}

ImprimantePdf::~ImprimantePdf()
{
    if (m_peintre.isActive())
        m_peintre.end();
}

bool ImprimantePdf::commencerDocument()
{
    if (m_abandonne)
        return echouer(QStringLiteral("Le fichier PDF a été abandonné après une erreur."));
    // A painter still active means an earlier document of this PDF was finished, so this one
    // becomes a new page of it.
    if (m_peintre.isActive()) {
        if (!m_pdf.newPage())
            return echouer(QStringLiteral("Une nouvelle page ne peut pas être ajoutée au fichier PDF."));
        return true;
    }
    if (!m_sortie.isWritable() || !m_peintre.begin(&m_pdf))
        return echouer(QStringLiteral("Le fichier PDF ne peut pas être écrit."));
    return true;
}

bool ImprimantePdf::finirDocument()
{
    // The painter stays active, so the next document is added as a page rather than starting a new
    // PDF.
    documentFerme();
    return true;
}

void ImprimantePdf::abandonnerDocument()
{
    documentFerme();
    m_abandonne = true;
    if (m_peintre.isActive())
        m_peintre.end();
}

bool ImprimantePdf::terminer()
{
    // A painter that never began means no page was drawn, and an empty PDF counts as not written.
    if (m_abandonne || !m_peintre.isActive())
        return false;
    return m_peintre.end();
}

std::optional<QString> ImprimantePdf::nomPeripherique() const
{
    return QStringLiteral("PDF");
}

std::optional<QString> ImprimantePdf::port() const
{
    if (const auto *fichier = qobject_cast<const QFileDevice *>(&m_sortie))
        return fichier->fileName();
    return QString();
}

IssuePdf ecrireRapportPdf(ContenuRapport &contenu, int nombreLignes, const QImage &logo, QIODevice &sortie,
                          Dialogues &dialogues, const std::function<void()> &ceder)
{
    ImprimantePdf pdf(sortie);
    // One file for every page: after a failed page there is no whole report to keep.
    bool complet = true;
    // Each page's result feeds complet, and the first page not drawn stops the rest.
    imprimerPages(contenu, nombreLignes, logo, pdf, dialogues, ceder, [&](int, int, bool dessinee) {
        complet = complet && dessinee;
        return dessinee ? SuitePages::Continuer : SuitePages::Arreter;
    });
    if (!complet)
        return IssuePdf::PageEchouee;
    return pdf.terminer() ? IssuePdf::Ecrit : IssuePdf::NonTermine;
}
