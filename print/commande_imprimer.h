#pragma once

#include "rapport.h"
#include "service_impression.h"

#include <cstdint>
#include <functional>

class BureauImpression;
class Dialogues;
class Imprimante;
class MarqueurImpression;
struct Boite;

// The Print command: the hidden message, the refusal of an empty table, the question
// naming the default printer, one job per page of at most 60 rows. When the print
// service has no queue, or does not answer, it offers to save the report as a PDF file
// instead; when none of its queues is the default, the user picks one for this print, or
// the PDF. The marker is set for the whole run, and a Print asked for while one runs is
// refused.
class CommandeImprimer
{
public:
    // `ceder` lets the window handle its pending events at the command's fixed points.
    CommandeImprimer(Dialogues &dialogues, MarqueurImpression &marqueur, ServiceImpression &service,
                     BureauImpression &bureau, std::function<void()> ceder);

    // `contenu` as the window shows it now (its page request is written here);
    // `nombreLignes` the rows of the last calculation; `logo` the picture of the header.
    void executer(ContenuRapport contenu, std::int16_t nombreLignes, const QImage &logo);

private:
    // No queue is the default: the user picks one for this print, or the PDF.
    void choisirFile(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo, const QList<FileImpression> &files);
    // `parDefaut`: the default queue, or one the user chose because none is the default.
    void imprimerSurFile(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo, const FileImpression &file,
                         bool parDefaut);
    // Shows `offre`; on OK, saves the report as PDF.
    void proposerPdf(const Boite &offre, ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo);
    // Asks for a file and writes the whole report into it.
    void enregistrerPdf(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo);

    Dialogues &m_dialogues;
    MarqueurImpression &m_marqueur;
    ServiceImpression &m_service;
    BureauImpression &m_bureau;
    std::function<void()> m_ceder;
};
