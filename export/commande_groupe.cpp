#include "commande_groupe.h"

#include "boite.h"
#include "bureau_impression.h"
#include "enregistrement.h"
#include "valeurs_course.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QString titreGroupe()
{
    return titreBoite(CommandeGroupe::tr("Feuilles d'un groupe"));
}

QString affiche(const QString &chemin)
{
    return visible(QDir::toNativeSeparators(chemin));
}

QString nomFeuille(const NageurGroupe &nageur)
{
    return CommandeGroupe::tr("ligne %1, %2, %3 m").arg(nageur.numero).arg(visible(nageur.nom), nageur.distance);
}

bool existe(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() || info.isSymLink();
}

// The lines of the summary for the swimmers without a sheet, and why.
QStringList lignesSansFeuille(const QList<NageurGroupe> &nageurs, const BilanGroupe &bilan)
{
    QStringList lignes;
    for (const NageurGroupe &nageur : nageurs) {
        if (!nageur.refus.isEmpty())
            lignes << CommandeGroupe::tr("%1 : %2").arg(ligneNommee(nageur), nageur.refus);
    }
    for (const FeuilleEcrite &feuille : bilan.feuilles) {
        const auto nageur = std::find_if(nageurs.cbegin(), nageurs.cend(), [&](const NageurGroupe &n) { return n.numero == feuille.numero; });
        const QString fichier = affiche(QFileInfo(nageur->fichier).fileName());
        if (feuille.issue.genre() == Issue::Genre::NomPris)
            lignes << CommandeGroupe::tr("%1 : le fichier « %2 » existe déjà, il est gardé")
                          .arg(ligneNommee(*nageur), fichier);
        else if (!feuille.issue.ok())
            lignes << CommandeGroupe::tr("%1 : le fichier « %2 » n'a pas pu être écrit : %3")
                          .arg(ligneNommee(*nageur), fichier, feuille.issue.raison());
    }
    return lignes;
}

// What the group's own file became.
QString texteFichierGroupe(const BilanGroupe &bilan, const QString &groupe)
{
    const QString nom = affiche(QFileInfo(groupe).fileName());
    if (groupe.isEmpty())
        return {};
    if (bilan.annule)
        return CommandeGroupe::tr("Le fichier du groupe entier n'est pas écrit.");
    if (bilan.groupe.ok())
        return CommandeGroupe::tr("Le groupe entier, pour l'imprimer en une fois : « %1 »").arg(nom);
    if (bilan.groupe.genre() == Issue::Genre::NomPris)
        return CommandeGroupe::tr("Le fichier du groupe entier « %1 » existe déjà, il est gardé.").arg(nom);
    return CommandeGroupe::tr("Le fichier du groupe entier « %1 » n'a pas pu être écrit : %2").arg(nom, bilan.groupe.raison());
}

// The first lines of a list in a box's text, so that the box stays within the screen
// whatever the squad's length; all of them, under `titre`, in its details.
QString premieresLignes(const QStringList &lignes, const QString &titre, QString &details)
{
    constexpr qsizetype montrees = 10;
    QString texte = QStringList(lignes.mid(0, montrees)).join(retourChariot);
    if (lignes.size() > montrees) {
        texte += retourChariot + CommandeGroupe::tr("… et %n de plus (voir les détails)", nullptr, int(lignes.size() - montrees));
        details = titre + retourChariot + lignes.join(retourChariot);
    }
    return texte;
}

Boite boiteBilan(const QList<NageurGroupe> &nageurs, const BilanGroupe &bilan, const QString &dossier, const QString &groupe,
                 const QString &lecture)
{
    const auto ecrites = std::count_if(bilan.feuilles.cbegin(), bilan.feuilles.cend(), [](const FeuilleEcrite &f) { return f.issue.ok(); });
    // The count chooses the English plural: the sheets written when stopped, else the total.
    QString debut;
    if (bilan.disquePlein)
        debut = CommandeGroupe::tr("Le disque est plein : les lignes suivantes ne sont pas écrites. Feuilles écrites : %n, dans le dossier :",
                                   nullptr, int(ecrites));
    else if (bilan.annule)
        debut = CommandeGroupe::tr("Écriture arrêtée : %1 feuille(s) écrite(s) dans le dossier :", nullptr, int(ecrites)).arg(ecrites);
    else
        debut = CommandeGroupe::tr("%1 feuille(s) écrite(s) sur %2 dans le dossier :", nullptr, int(nageurs.size()))
                    .arg(ecrites)
                    .arg(nageurs.size());
    QString texte = debut + retourChariot + affiche(dossier);
    if (const QString fichier = texteFichierGroupe(bilan, groupe); !fichier.isEmpty())
        texte += QString(2, retourChariot) + fichier;
    texte += QString(2, retourChariot) + lecture;
    const QStringList sansFeuille = lignesSansFeuille(nageurs, bilan);
    QString details;
    if (!sansFeuille.isEmpty()) {
        const QString titre = CommandeGroupe::tr("Lignes sans feuille :");
        texte += QString(2, retourChariot) + titre + retourChariot + premieresLignes(sansFeuille, titre, details);
    }
    const auto enEchec = [](const Issue &issue) {
        return issue.genre() == Issue::Genre::Echec || issue.genre() == Issue::Genre::PlusDePlace;
    };
    const bool echec = std::any_of(bilan.feuilles.cbegin(), bilan.feuilles.cend(), [&](const FeuilleEcrite &f) { return enEchec(f.issue); })
                       || (!bilan.annule && !groupe.isEmpty() && enEchec(bilan.groupe));
    Boite boite{texte, titreGroupe(), echec ? Icone::Critique : Icone::Information, Boutons::Ok, Reponse::Ok};
    boite.details = details;
    return boite;
}

} // namespace

CommandeGroupe::CommandeGroupe(Dialogues &dialogues, BureauImpression &bureau, QObject *parent)
    : QObject(parent), m_dialogues(dialogues), m_bureau(bureau)
{
    // The drawing's thread ends with its run, and with it what it kept for itself (the
    // fonts it drew with), rather than idling with them for half a minute.
    m_fils.setExpiryTimeout(0);
}

CommandeGroupe::~CommandeGroupe()
{
    if (!m_travail)
        return;
    m_arret->store(true);
    // At most the sheet in hand: it is not put in place.
    m_travail->waitForFinished();
}

void CommandeGroupe::setEnCours(bool enCours)
{
    m_enCours = enCours;
    emit enCoursChange(enCours);
}

template<typename T>
void CommandeGroupe::horsFenetre(const QString &texte, QFuture<T> tache, std::function<void(T)> suite)
{
    auto *veilleur = new QFutureWatcher<T>(this);
    m_etape = veilleur;
    connect(veilleur, &QFutureWatcherBase::finished, this, [this, veilleur, suite = std::move(suite)] {
        m_etape = nullptr;
        veilleur->deleteLater();
        m_bureau.finProgression();
        suite(veilleur->result());
    });
    m_bureau.debutProgression(0, [this, veilleur] {
        // Told from the progress's own signal: dealt with once that has returned. The task
        // runs on to its end, which nobody hears: a file that does not answer keeps nothing
        // waiting.
        QMetaObject::invokeMethod(
            this,
            [this, veilleur] {
                if (m_etape != veilleur)
                    return;
                m_etape = nullptr;
                delete veilleur;
                m_bureau.finProgression();
                fin();
            },
            Qt::QueuedConnection);
    });
    m_bureau.progression(0, texte);
    veilleur->setFuture(tache);
}

void CommandeGroupe::executer(const QImage &logo)
{
    if (m_enCours)
        return;
    const QString fichierLot = m_bureau.fichierGroupe(QFileInfo(fichierPropose(QStringLiteral("groupe.csv"))).absolutePath());
    if (fichierLot.isEmpty())
        return;
    m_logo = logo;
    m_fichierLot = fichierLot;
    setEnCours(true);
    horsFenetre<LotLu>(tr("Lecture du fichier du groupe « %1 »…").arg(affiche(QFileInfo(fichierLot).fileName())),
                       QtConcurrent::run([fichierLot] {
                           LotLu lu;
                           lu.issue = lireFichierLot(fichierLot, lu.lot);
                           return lu;
                       }),
                       [this](LotLu resultat) { lu(std::move(resultat)); });
}

void CommandeGroupe::lu(LotLu lu)
{
    if (!lu.issue.ok()) {
        m_dialogues.afficher(Boite{tr("Le fichier du groupe ne peut pas servir :") + retourChariot + lu.issue.raison(),
                                   titreGroupe(), Icone::Critique, Boutons::Ok, Reponse::Ok});
        fin();
        return;
    }
    const QString dossier = m_bureau.dossierFeuilles(QFileInfo(m_fichierLot).absolutePath());
    if (dossier.isEmpty()) {
        fin();
        return;
    }
    // A folder typed that does not exist yet is made, as the command line makes its --dossier.
    if (const Issue cree = creerDossier(dossier); !cree.ok()) {
        m_dialogues.afficher(Boite{tr("Le dossier « %1 » n'a pas pu être créé :").arg(affiche(dossier)) + retourChariot + cree.raison(),
                                   titreGroupe(), Icone::Critique, Boutons::Ok, Reponse::Ok});
        fin();
        return;
    }
    m_dossier = dossier;
    m_lecture = texteEncodage(lu.lot.encodage, affiche(QFileInfo(m_fichierLot).fileName()));
    horsFenetre<QList<NageurGroupe>>(tr("Contrôle des lignes du groupe…"),
                                     QtConcurrent::run([lot = std::move(lu.lot), dossier, locale = QLocale()] {
                                         return preparerGroupe(lot, dossier, locale);
                                     }),
                                     [this](QList<NageurGroupe> nageurs) { prepare(std::move(nageurs)); });
}

bool CommandeGroupe::poserQuestions(QList<NageurGroupe> &nageurs)
{
    QStringList lignes;
    for (const NageurGroupe &nageur : nageurs) {
        if (nageur.refus.isEmpty()) {
            for (const QString &question : nageur.questions)
                lignes << tr("%1 : %2").arg(nomFeuille(nageur), question);
        }
    }
    if (lignes.isEmpty())
        return true;
    // One box for the whole group, not one a line: OK as the window's OK to each question.
    const QString titre = tr("Les contrôles posent une question pour ces lignes :");
    QString details;
    const QString premieres = premieresLignes(lignes, titre, details);
    Boite question{titre + retourChariot + retourChariot + premieres + retourChariot + retourChariot
                       + tr("OK : écrire aussi leurs feuilles.") + retourChariot + tr("Annuler : passer ces lignes."),
                   titreGroupe(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
    question.details = details;
    const Reponse reponse = m_dialogues.afficher(question);
    if (reponse == Reponse::Annuler) {
        for (NageurGroupe &nageur : nageurs) {
            if (nageur.refus.isEmpty() && !nageur.questions.isEmpty())
                nageur.refus = tr("passée : %1").arg(nageur.questions.constFirst());
        }
    }
    return true;
}

bool CommandeGroupe::demanderRemplacement(const QList<NageurGroupe> &nageurs, const QString &dossier, const QString &groupe)
{
    QStringList existants;
    for (const NageurGroupe &nageur : nageurs) {
        if (nageur.refus.isEmpty() && existe(nageur.fichier))
            existants << affiche(QFileInfo(nageur.fichier).fileName());
    }
    if (existe(groupe))
        existants << affiche(QFileInfo(groupe).fileName());
    if (existants.isEmpty())
        return false;
    // One question for the whole run; a long list is cut, the count says the rest.
    constexpr qsizetype montres = 12;
    QString liste = QStringList(existants.mid(0, montres)).join(retourChariot);
    if (existants.size() > montres)
        liste += retourChariot + tr("… et %1 autre(s)", nullptr, int(existants.size() - montres)).arg(existants.size() - montres);
    return m_dialogues.afficher(
               Boite{tr("%1 fichier(s) existe(nt) déjà dans le dossier :", nullptr, int(existants.size())).arg(existants.size())
                         + retourChariot
                         + affiche(dossier) + retourChariot + retourChariot + liste + retourChariot + retourChariot
                         + tr("OK : les remplacer.") + retourChariot
                         + tr("Annuler : les garder (ces feuilles-là ne sont pas écrites)."),
                     titreGroupe(), Icone::Information, Boutons::OkAnnuler, Reponse::Annuler})
           == Reponse::Ok;
}

void CommandeGroupe::prepare(QList<NageurGroupe> nageurs)
{
    poserQuestions(nageurs);
    const bool aEcrire = std::any_of(nageurs.cbegin(), nageurs.cend(), [](const NageurGroupe &n) { return n.refus.isEmpty(); });
    const QString groupe = aEcrire ? fichierGroupe(m_dossier, m_fichierLot) : QString();
    OptionsGroupe options;
    options.remplacer = demanderRemplacement(nageurs, m_dossier, groupe);
    options.fichierGroupe = groupe;
    options.modeGroupe = ModeEcriture{ModeEcriture::Nom::Dossier, options.remplacer, false};
    m_fichierGroupe = groupe;
    ecrire(nageurs, options);
}

void CommandeGroupe::ecrire(const QList<NageurGroupe> &nageurs, const OptionsGroupe &options)
{
    m_nageurs = nageurs;
    // The progress counts swimmers: a swimmer is done once its sheet, and its pages in the
    // group's file when there is one, are drawn.
    const int total = int(std::count_if(nageurs.cbegin(), nageurs.cend(), [](const NageurGroupe &n) { return n.refus.isEmpty(); }));
    const bool avecGroupe = !options.fichierGroupe.isEmpty();
    auto arret = std::make_shared<std::atomic<bool>>(false);
    m_arret = arret;
    OptionsGroupe suivies = options;
    suivies.arret = arret;
    setEnCours(true);
    m_bureau.debutProgression(total, [arret] { arret->store(true); });
    // Told to the window's thread as it goes; the work itself touches nothing of the window.
    // Called from the two threads that draw, the sheets' and the group file's.
    auto feuilles = std::make_shared<std::atomic<int>>(0);
    auto pages = std::make_shared<std::atomic<int>>(0);
    const auto avancer = [this, arret, feuilles, pages, total, avecGroupe](const NageurGroupe &nageur, bool groupe) {
        if (arret->load())
            return false;
        if (!nageur.refus.isEmpty())
            return true;
        const int rang = (groupe ? pages : feuilles)->fetch_add(1);
        const int faits = avecGroupe ? std::min(groupe ? feuilles->load() : rang, groupe ? rang : pages->load()) : rang;
        // The group's file is named once the sheets are all drawn and it is still going.
        if (groupe && feuilles->load() < total)
            return true;
        const QString texte = (groupe ? tr("Fichier du groupe entier : %1 (%2 sur %3)…") : tr("Feuille de %1 (%2 sur %3)…"))
                                  .arg(visible(nageur.nom))
                                  .arg(rang + 1)
                                  .arg(total);
        QMetaObject::invokeMethod(this, [this, faits, texte] { m_bureau.progression(faits, texte); }, Qt::QueuedConnection);
        return true;
    };
    auto *travail = new QFutureWatcher<BilanGroupe>(this);
    m_travail = travail;
    connect(travail, &QFutureWatcherBase::finished, this, [this, travail] {
        m_travail = nullptr;
        travail->deleteLater();
        termine(travail->result());
    });
    travail->setFuture(QtConcurrent::run(&m_fils, [nageurs, logo = m_logo, suivies, avancer] {
        return ecrireGroupe(nageurs, logo, suivies, avancer);
    }));
}

void CommandeGroupe::termine(const BilanGroupe &bilan)
{
    m_arret.reset();
    m_bureau.finProgression();
    if (std::any_of(bilan.feuilles.cbegin(), bilan.feuilles.cend(), [](const FeuilleEcrite &f) { return f.issue.ok(); }))
        retenirDossier(m_dossier);
    m_dialogues.afficher(boiteBilan(m_nageurs, bilan, m_dossier, m_fichierGroupe, m_lecture));
    fin();
}

// Nothing of the run is kept once it is over: a long session of squads holds no more than
// a window that never ran one.
void CommandeGroupe::fin()
{
    m_nageurs = {};
    m_logo = {};
    m_fichierLot.clear();
    m_dossier.clear();
    m_fichierGroupe.clear();
    setEnCours(false);
#ifdef __GLIBC__
    // The C library keeps the memory the drawing freed, in each thread's arena, for its own
    // reuse; handed back here, a squad leaves the window as it found it.
    malloc_trim(0);
#endif
}
