#pragma once

#include "attente.h"
#include "rapport.h"
#include "service_impression.h"

#include <QImage>

#include <functional>
#include <optional>

class BureauImpression;
class Dialogues;
class MarqueurImpression;
struct Boite;

// The Print command: the hidden message, the refusal of an empty table, the question
// naming the default printer, one job per page of at most 60 rows. When the print
// service has no queue, or does not answer, it offers to save the report as a PDF file
// instead; when none of its queues is the default, the user picks one for this print, or
// the PDF. The marker is set for the whole run, and a Print asked for while one runs is
// refused. The command owns the tasks it gives the service: when it goes, those still
// running are stopped and waited for.
class CommandeImprimer
{
public:
    // `ceder` lets the window handle its pending events at the command's fixed points.
    CommandeImprimer(Dialogues &dialogues, MarqueurImpression &marqueur, ServiceImpression &service,
                     BureauImpression &bureau, std::function<void()> ceder);

    // `feuille` the sheet the window shows now, rows included when it holds a table; `logo`
    // the picture of the header.
    void executer(const FeuilleCourse &feuille, const QImage &logo);

private:
    // The page the service did not take in time, out of how many, and whether the time
    // limit, rather than a broken connection, ended the wait.
    struct PageMuette
    {
        int numero;
        int total;
        bool delaiDepasse;
    };
    // What becomes of the pages after one: they go on, or they stop (a cancel, or a service
    // that does not answer, `muette` then).
    struct SuitePages
    {
        bool continuer = true;
        std::optional<PageMuette> muette;
    };

    // No queue is the default: the user picks one for this print, or the PDF.
    void choisirFile(const FeuilleCourse &feuille, const QImage &logo, const QList<FileImpression> &files);
    // `parDefaut`: the default queue, or one the user chose because none is the default.
    void imprimerSurFile(const FeuilleCourse &feuille, const QImage &logo, const FileImpression &file, bool parDefaut);
    // Draws page `page` into a job file and hands it to `file`; a page that cannot be drawn,
    // or that the queue refuses, shows the printer's error box and the next one is tried.
    SuitePages imprimerPage(const FeuilleCourse &feuille, const DemandePage &page, const QImage &logo,
                            const FileImpression &file);
    // Hands the job file of page `page` to `file` and waits for it; a refusal raises the
    // printer's error, a service that does not answer stops the pages after it.
    SuitePages remettre(std::shared_ptr<const FichierTravail> travail, const DemandePage &page, const FileImpression &file);
    // Shows `offre`; on OK, saves the report as PDF.
    void proposerPdf(const Boite &offre, const FeuilleCourse &feuille, const QImage &logo);
    // Asks for a file and writes the whole report into it.
    void enregistrerPdf(const FeuilleCourse &feuille, const QImage &logo);

    Dialogues &m_dialogues;
    MarqueurImpression &m_marqueur;
    ServiceImpression &m_service;
    BureauImpression &m_bureau;
    std::function<void()> m_ceder;
    TachesImpression m_taches;
};
