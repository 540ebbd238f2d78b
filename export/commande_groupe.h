#pragma once

#include "groupe.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class BureauImpression;
class Dialogues;

// The File menu's "Feuilles d'un groupe…": a squad file and a folder chosen, the questions
// its lines raise asked once for all of them, then every swimmer's sheet written in the
// folder, and all of them in one more file to print at once, under a progress with its
// Annuler; a summary says what was written and what was not. The file is read, its lines
// checked and the sheets written off the window's thread: the window stays usable whatever
// the file and the folder are.
class CommandeGroupe : public QObject
{
    Q_OBJECT

public:
    CommandeGroupe(Dialogues &dialogues, BureauImpression &bureau, QObject *parent = nullptr);
    // A run still going is stopped: the sheet in hand is not put in place.
    ~CommandeGroupe() override;

    // Returns as soon as the file is being read (or was given up); enCours() until its
    // summary has been shown, or the user stopped it before the writing.
    void executer(const QImage &logo);
    bool enCours() const { return m_enCours; }

signals:
    void enCoursChange(bool enCours);

private:
    struct LotLu
    {
        Issue issue;
        Lot lot;
    };

    // The steps, each begun by the one before it once the work off the window's thread is done.
    void lu(LotLu lu);
    void prepare(QList<NageurGroupe> nageurs);
    bool poserQuestions(QList<NageurGroupe> &nageurs);
    bool demanderRemplacement(const QList<NageurGroupe> &nageurs, const QString &dossier, const QString &groupe);
    void ecrire(const QList<NageurGroupe> &nageurs, const OptionsGroupe &options);
    void termine(const BilanGroupe &bilan);
    // `tache` run off the window's thread under a progress that says `texte`; `suite` gets
    // its result, unless the user stopped waiting for it.
    template<typename T>
    void horsFenetre(const QString &texte, QFuture<T> tache, std::function<void(T)> suite);
    void fin();
    void setEnCours(bool enCours);

    Dialogues &m_dialogues;
    BureauImpression &m_bureau;
    bool m_enCours = false;
    QImage m_logo;
    QString m_fichierLot;
    QString m_dossier;
    QList<NageurGroupe> m_nageurs;
    QString m_fichierGroupe;
    QString m_lecture;   // which text the squad file was read as, said in the summary
    std::shared_ptr<std::atomic<bool>> m_arret;
    // The work under way, each with a watcher of its own that goes with it, and its result.
    QFutureWatcherBase *m_etape = nullptr;   // the reading or the checks
    QFutureWatcher<BilanGroupe> *m_travail = nullptr;   // the writing
    QThreadPool m_fils;   // the writing's own, declared last: it ends first, waiting for its thread
};
