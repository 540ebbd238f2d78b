#pragma once

#include "bureau_impression.h"
#include "dialogues_script.h"
#include "marqueur_impression.h"
#include "service_impression.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>

// The marker with its history of changes.
class MarqueurTest : public MarqueurImpression
{
public:
    bool impressionEnCours() const override { return enCours; }
    void setImpressionEnCours(bool valeur) override
    {
        enCours = valeur;
        historique.append(valeur);
    }

    bool enCours = false;
    QList<bool> historique;
};

// How a task that hung learned that it had to stop.
enum class ArretVu { Aucun, Annule, Depasse };

// A task that hangs as a silent print service does, until it is told to stop; `vu` then
// says why. It answers what a task answers when nothing came back (no listing, no hand-over).
template<typename R>
Tache<R> tacheMuette(std::shared_ptr<std::atomic<ArretVu>> vu = {})
{
    return [vu](const Arret &arret) {
        while (!arret.arrete())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (vu)
            vu->store(arret.annule() ? ArretVu::Annule : ArretVu::Depasse);
        // As the service's own hand-over answers once told to stop.
        if constexpr (std::is_same_v<R, Issue>)
            return Issue::abandonnee();
        else
            return R{};
    };
}

// A print service for tests. Its queues are `liste` (by default one, the default queue
// "Imprimante de test" on file:///dev/null); its job files are drawn in `dossier` (a folder
// of its own unless a test names one); every hand-over asked for is kept in `remises` with
// the job file's bytes as they were handed over, and answered by `reponseRemise` (accepted
// when empty), which holds the job file while it runs, as the real service's task does.
// `pendantListe`, when set, stands in for the listing task, as a service that hangs would.
class ServiceScript : public ServiceImpression
{
public:
    struct DemandeRemise
    {
        QString file;
        QString chemin;   // the job file, gone once the hand-over is over
        QByteArray pdf;   // what it held
    };

    static FileImpression fileDeTest()
    {
        return FileImpression{QStringLiteral("Imprimante de test"), QStringLiteral("file:///dev/null"), std::nullopt};
    }

    DelaisImpression delais() const override { return delaisTest; }

    Tache<ListeFiles> lister() override
    {
        ++listes;
        if (pendantListe)
            return pendantListe;
        return [liste = liste](const Arret &) { return liste; };
    }

    QString dossierTravaux() const override { return dossier.isEmpty() ? m_dossier.path() : dossier; }

    Tache<Issue> remettre(std::shared_ptr<const FichierTravail> travail, const FileImpression &file) override
    {
        QFile document(travail->chemin());
        remises.append(DemandeRemise{file.nom, travail->chemin(), document.open(QIODevice::ReadOnly) ? document.readAll() : QByteArray()});
        return [travail, reponse = reponseRemise](const Arret &arret) {
            return reponse ? reponse(arret) : Issue::faite();
        };
    }

    ListeFiles liste{true, {fileDeTest()}, fileDeTest()};
    Tache<ListeFiles> pendantListe;
    Tache<Issue> reponseRemise;
    DelaisImpression delaisTest;
    QString dossier;
    QList<DemandeRemise> remises;
    int listes = 0;

private:
    QTemporaryDir m_dossier;
};

// The pages handed over to the service, each written out as a PDF file in `dossier` so that
// the tools can read it back.
inline QStringList pagesRemises(const ServiceScript &service, const QString &dossier)
{
    QStringList chemins;
    for (const ServiceScript::DemandeRemise &remise : service.remises) {
        QFile fichier(QDir(dossier).filePath(QStringLiteral("remise-%1.pdf").arg(chemins.size() + 1)));
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write(remise.pdf);
        chemins << fichier.fileName();
    }
    return chemins;
}

// The print dialogs, scripted. The file dialogs keep the proposed path (the PDF's in
// `proposes`, the table's in `proposesTableau`) and answer with `reponse`, the table's with
// the type `formatTableau` as chosen in the dialog; the choice of a queue keeps what it was
// shown and answers with `sortie`; the
// sign of a wait keeps its texts, calls `pendantAttente` once shown, and annulerAttente()
// is the user's Cancel.
class ChoixScript : public BureauImpression
{
public:
    ChoixScript()
    {
        m_annulation.setSingleShot(true);
        m_annulation.callOnTimeout([this] { annulerAttente(); });
    }

    QString fichierPdf(const QString &propose) override
    {
        proposes.append(propose);
        return reponse;
    }

    FichierTableau fichierTableau(const QString &propose) override
    {
        proposesTableau.append(propose);
        return FichierTableau{reponse, formatTableau};
    }

    ChoixSortie choisirSortie(const QString &texte, const QStringList &files) override
    {
        textesSortie.append(texte);
        filesProposees.append(files);
        return sortie;
    }

    void debutAttente(const QString &texte, std::function<void()> annuler) override
    {
        attentes.append(texte);
        m_annuler = std::move(annuler);
        if (pendantAttente)
            pendantAttente(texte);
    }

    void finAttente() override
    {
        m_annuler = nullptr;
        ++finsAttente;
    }

    QString fichierGroupe(const QString &dossierPropose) override
    {
        dossiersGroupe.append(dossierPropose);
        return reponseGroupe;
    }

    QString dossierFeuilles(const QString &dossierPropose) override
    {
        dossiersFeuilles.append(dossierPropose);
        return reponseDossier;
    }

    void debutProgression(int total, std::function<void()> annuler) override
    {
        totalProgression = total;
        m_annulerProgression = std::move(annuler);
        progressions.clear();
        if (auDebutProgression)
            auDebutProgression();
    }

    void progression(int fait, const QString &texte) override
    {
        progressions.append(texte);
        if (pendantProgression)
            pendantProgression(fait, texte);
    }

    void finProgression() override
    {
        m_annulerProgression = nullptr;
        ++finsProgression;
    }

    bool enProgression() const { return bool(m_annulerProgression); }
    void annulerProgression()
    {
        if (const std::function<void()> annuler = std::exchange(m_annulerProgression, nullptr))
            annuler();
    }

    bool enAttente() const { return bool(m_annuler); }
    void annulerAttente()
    {
        if (const std::function<void()> annuler = std::exchange(m_annuler, nullptr))
            annuler();
    }
    // The user's Cancel `delai` from now, on the timer of this double: it goes with the
    // double, so a wait that ended first never leaves it to fire on a destroyed test bench.
    void annulerDans(std::chrono::milliseconds delai)
    {
        m_annulation.start(delai);
    }
    // The user's Cancel `delai` after the wait whose text starts with `debut` has shown.
    void annulerAttenteApres(const QString &debut, std::chrono::milliseconds delai)
    {
        pendantAttente = [this, debut, delai](const QString &texte) {
            if (texte.startsWith(debut))
                annulerDans(delai);
        };
    }

    QStringList proposes;
    QStringList proposesTableau;
    QString reponse;
    FormatTableau formatTableau = FormatTableau::Classeur;
    QStringList textesSortie;
    QList<QStringList> filesProposees;
    ChoixSortie sortie;
    QStringList attentes;
    int finsAttente = 0;
    std::function<void(const QString &)> pendantAttente;
    // A squad: the folders proposed, the answers, the steps shown; `auDebutProgression` is
    // called as the progress opens, before any work, `pendantProgression` as each step is shown.
    QStringList dossiersGroupe;
    QStringList dossiersFeuilles;
    QString reponseGroupe;
    QString reponseDossier;
    int totalProgression = 0;
    QStringList progressions;
    int finsProgression = 0;
    std::function<void(int, const QString &)> pendantProgression;
    std::function<void()> auDebutProgression;

private:
    std::function<void()> m_annuler;
    QTimer m_annulation;
    std::function<void()> m_annulerProgression;
};
