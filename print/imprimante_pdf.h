#pragma once

#include "imprimante_peinte.h"

#include <QPdfWriter>

#include <functional>

class Dialogues;
class QIODevice;
class QImage;
struct ContenuRapport;

// A PDF written to a device opened for writing (a file, or memory). Every document the
// report ends becomes one page of the same PDF; terminer() closes it. Abandoning a
// document gives up the whole PDF: a page cannot be taken back out of it.
class ImprimantePdf : public ImprimantePeinte
{
public:
    explicit ImprimantePdf(QIODevice &sortie);
    ~ImprimantePdf() override;

    // Closes the PDF; false when nothing or only part of it could be written.
    bool terminer();

    bool finirDocument() override;
    void abandonnerDocument() override;
    std::optional<QString> nomPeripherique() const override;
    // The file written, or empty text for memory.
    std::optional<QString> port() const override;

protected:
    QPagedPaintDevice &peripherique() override { return m_pdf; }
    bool commencerDocument() override;

private:
    QIODevice &m_sortie;
    QPdfWriter m_pdf;
    bool m_abandonne = false;
};

enum class IssuePdf { Ecrit, PageEchouee, NonTermine };

// The whole report for `nombreLignes` rows, its pages laid out as printing lays them out,
// as one PDF on `sortie` (opened for writing; the caller decides how the file is put in
// place). A page that fails has shown its box through `dialogues`, and no more is written.
IssuePdf ecrireRapportPdf(ContenuRapport &contenu, int nombreLignes, const QImage &logo, QIODevice &sortie,
                          Dialogues &dialogues, const std::function<void()> &ceder);
