#pragma once

#include "feuille.h"

#include <QImage>

#include <functional>

class BureauImpression;
class Dialogues;

// The window's two ways of keeping its table in a file: the report as a PDF, page for page
// as printing lays it out, and the table as a workbook or a CSV file for a spreadsheet,
// whichever type the user chose in the dialog (the workbook is offered first). Both refuse an
// empty grid with Print's box, propose "LANEPACEv1 - <distance> m à <pourcentage> %" in the
// folder the last file was saved in, and put the file in place only when it is whole.
class CommandesEnregistrer
{
public:
    // `ceder` lets the window paint between the report's bands, as Print does.
    CommandesEnregistrer(Dialogues &dialogues, BureauImpression &bureau, std::function<void()> ceder);

    // `feuille` the sheet the window shows now, rows included when it holds a table.
    void enregistrerPdf(const FeuilleCourse &feuille, const QImage &logo);
    void exporterTableau(const FeuilleCourse &feuille);

private:
    // An empty grid gets Print's box, and nothing is saved.
    bool grilleVideRefusee(const FeuilleCourse &feuille);

    Dialogues &m_dialogues;
    BureauImpression &m_bureau;
    std::function<void()> m_ceder;
};
