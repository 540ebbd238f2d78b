/*
 * Builds one PDF report on a device the caller owns: the constructor sets A4 portrait within the
 * given margins, ajouterPage begins the painter on the first page and adds a sheet for each later
 * one, and terminer ends the painter to close the file. ajouterRapport draws the pages
 * pagesRapport plans, and the logo is made opaque once and reused for as long as its cache key
 * holds.
 */
#include "pdf_rapport.h"

#include "erreur.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPageSize>

PdfRapport::PdfRapport(QIODevice &sortie, const QMarginsF &marges) : m_sortie(sortie), m_pdf(&sortie)
{
    m_pdf.setCreator(QStringLiteral("LANEPACEv1"));
    m_pdf.setTitle(QStringLiteral("LANEPACEv1"));
    m_pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, marges, QPageLayout::Point));
}

PdfRapport::~PdfRapport()
{
    if (m_peintre.isActive())
        m_peintre.end();
}

void PdfRapport::ajouterPage(const FeuilleCourse &feuille, const DemandePage &page, const QImage &logo,
                             const std::function<void()> &ceder)
{
    verifierDemande(feuille, page);
    // The first page begins the painter, which already stands on a page, and only later pages call
    // newPage, so no blank sheet leads the PDF.
    if (!m_peintre.isActive()) {
        if (!m_sortie.isWritable() || !m_peintre.begin(&m_pdf))
            throw ErreurOutil(erreurImprimante,
                              QCoreApplication::translate("PdfRapport", "Le fichier PDF ne peut pas être écrit."));
    } else if (!m_pdf.newPage()) {
        throw ErreurOutil(erreurImprimante,
                          QCoreApplication::translate("PdfRapport", "Une nouvelle page ne peut pas être ajoutée au fichier PDF."));
    }
    dessinerPage(m_peintre, feuille, page, logoPrepare(logo), ceder);
}

void PdfRapport::ajouterRapport(const FeuilleCourse &feuille, const QImage &logo, const QString &nageur,
                                const std::function<void()> &ceder)
{
    for (DemandePage page : pagesRapport(feuille.lignes.size())) {
        if (page.total > 1 && ceder)
            ceder();
        page.dateHeure = QDateTime::currentDateTime();
        page.nageur = nageur;
        ajouterPage(feuille, page, logo, ceder);
    }
}

Issue PdfRapport::terminer()
{
    if (!m_peintre.isActive() || !m_peintre.end())
        return Issue::echec(QCoreApplication::translate("PdfRapport", "Le fichier PDF n'a pas pu être terminé."));
    return Issue::faite();
}

const QImage &PdfRapport::logoPrepare(const QImage &logo)
{
    // A logo with the same cache key as the last one is not laid on white again, so every page
    // draws the same image.
    if (logo.cacheKey() != m_cleLogo) {
        m_logo = logoSurBlanc(logo);
        m_cleLogo = logo.cacheKey();
    }
    return m_logo;
}
