#pragma once

#include "groupe.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>

#include <atomic>
#include <memory>

class BureauImpression;
class Dialogues;

// The File menu's "Feuilles d'un groupe…": a squad file and a folder chosen, the questions
// its lines raise asked once for all of them, then every swimmer's sheet written in the
// folder, and all of them in one more file to print at once, off the window's thread under
// a progress with its Annuler; a summary says what was written and what was not.
class CommandeGroupe : public QObject
{
    Q_OBJECT

public:
    CommandeGroupe(Dialogues &dialogues, BureauImpression &bureau, QObject *parent = nullptr);
    // A run still going is stopped: the sheet in hand is not put in place.
    ~CommandeGroupe() override;

    // Returns as soon as the writing has started (or was given up); enCours() until its
    // summary has been shown.
    void executer(const QImage &logo);
    bool enCours() const { return m_enCours; }

signals:
    void enCoursChange(bool enCours);

private:
    // Each step answers false when the run stops there (the user gave up, or was told why).
    bool choisir(QString &fichierLot, QString &dossier, Lot &lot);
    bool poserQuestions(QList<NageurGroupe> &nageurs);
    bool demanderRemplacement(const QList<NageurGroupe> &nageurs, const QString &dossier, const QString &groupe);
    void ecrire(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options);
    void termine();
    void setEnCours(bool enCours);

    Dialogues &m_dialogues;
    BureauImpression &m_bureau;
    bool m_enCours = false;
    QString m_dossier;
    QList<NageurGroupe> m_nageurs;
    QString m_fichierGroupe;
    QString m_lecture;   // which text the squad file was read as, said in the summary
    std::shared_ptr<std::atomic<bool>> m_arret;
    QFutureWatcher<BilanGroupe> m_travail;
};
