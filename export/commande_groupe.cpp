#include "commande_groupe.h"

#include "boite.h"
#include "bureau_impression.h"
#include "enregistrement.h"
#include "valeurs_course.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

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

Boite boiteBilan(const QList<NageurGroupe> &nageurs, const BilanGroupe &bilan, const QString &dossier, const QString &groupe,
                 const QString &lecture)
{
    const auto ecrites = std::count_if(bilan.feuilles.cbegin(), bilan.feuilles.cend(), [](const FeuilleEcrite &f) { return f.issue.ok(); });
    // The count chooses the English plural: the sheets written when stopped, else the total.
    const QString debut =
        bilan.annule ? CommandeGroupe::tr("Écriture arrêtée : %1 feuille(s) écrite(s) dans le dossier :", nullptr, int(ecrites))
                           .arg(ecrites)
                     : CommandeGroupe::tr("%1 feuille(s) écrite(s) sur %2 dans le dossier :", nullptr, int(nageurs.size()))
                           .arg(ecrites)
                           .arg(nageurs.size());
    QString texte = debut + retourChariot + affiche(dossier);
    if (const QString fichier = texteFichierGroupe(bilan, groupe); !fichier.isEmpty())
        texte += QString(2, retourChariot) + fichier;
    texte += QString(2, retourChariot) + lecture;
    const QStringList sansFeuille = lignesSansFeuille(nageurs, bilan);
    if (!sansFeuille.isEmpty())
        texte += QString(2, retourChariot) + CommandeGroupe::tr("Lignes sans feuille :") + retourChariot
                 + sansFeuille.join(retourChariot);
    const auto enEchec = [](const Issue &issue) { return issue.genre() == Issue::Genre::Echec; };
    const bool echec = std::any_of(bilan.feuilles.cbegin(), bilan.feuilles.cend(), [&](const FeuilleEcrite &f) { return enEchec(f.issue); })
                       || (!bilan.annule && !groupe.isEmpty() && enEchec(bilan.groupe));
    return Boite{texte, titreGroupe(), echec ? Icone::Critique : Icone::Information, Boutons::Ok, Reponse::Ok};
}

} // namespace

CommandeGroupe::CommandeGroupe(Dialogues &dialogues, BureauImpression &bureau, QObject *parent)
    : QObject(parent), m_dialogues(dialogues), m_bureau(bureau)
{
    connect(&m_travail, &QFutureWatcher<BilanGroupe>::finished, this, &CommandeGroupe::termine);
}

CommandeGroupe::~CommandeGroupe()
{
    if (!m_arret)
        return;
    m_arret->store(true);
    // At most the sheet in hand: it is not put in place.
    m_travail.waitForFinished();
}

void CommandeGroupe::setEnCours(bool enCours)
{
    m_enCours = enCours;
    emit enCoursChange(enCours);
}

bool CommandeGroupe::choisir(QString &fichierLot, QString &dossier, Lot &lot)
{
    fichierLot = m_bureau.fichierGroupe(QFileInfo(fichierPropose(QStringLiteral("groupe.csv"))).absolutePath());
    if (fichierLot.isEmpty())
        return false;
    if (const Issue lu = lireFichierLot(fichierLot, lot); !lu.ok()) {
        m_dialogues.afficher(Boite{tr("Le fichier du groupe ne peut pas servir :") + retourChariot + lu.raison(),
                                   titreGroupe(), Icone::Critique, Boutons::Ok, Reponse::Ok});
        return false;
    }
    dossier = m_bureau.dossierFeuilles(QFileInfo(fichierLot).absolutePath());
    return !dossier.isEmpty();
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
    const Reponse reponse = m_dialogues.afficher(
        Boite{tr("Les contrôles posent une question pour ces lignes :") + retourChariot + retourChariot
                  + lignes.join(retourChariot) + retourChariot + retourChariot
                  + tr("OK : écrire aussi leurs feuilles.") + retourChariot
                  + tr("Annuler : passer ces lignes."),
              titreGroupe(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok});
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

void CommandeGroupe::executer(const QImage &logo)
{
    if (m_enCours)
        return;
    QString fichierLot;
    QString dossier;
    Lot lot;
    if (!choisir(fichierLot, dossier, lot))
        return;
    QList<NageurGroupe> nageurs = preparerGroupe(lot, dossier, QLocale());
    poserQuestions(nageurs);
    const bool aEcrire = std::any_of(nageurs.cbegin(), nageurs.cend(), [](const NageurGroupe &n) { return n.refus.isEmpty(); });
    const QString groupe = aEcrire ? fichierGroupe(dossier, fichierLot) : QString();
    OptionsGroupe options;
    options.remplacer = demanderRemplacement(nageurs, dossier, groupe);
    options.fichierGroupe = groupe;
    options.modeGroupe = ModeEcriture{ModeEcriture::Nom::Dossier, options.remplacer, false};
    m_dossier = dossier;
    m_fichierGroupe = groupe;
    m_lecture = texteEncodage(lot.encodage, affiche(QFileInfo(fichierLot).fileName()));
    ecrire(nageurs, logo, options);
}

void CommandeGroupe::ecrire(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options)
{
    m_nageurs = nageurs;
    const auto aEcrire = std::count_if(nageurs.cbegin(), nageurs.cend(), [](const NageurGroupe &n) { return n.refus.isEmpty(); });
    const int total = int(aEcrire * (options.fichierGroupe.isEmpty() ? 1 : 2));
    auto arret = std::make_shared<std::atomic<bool>>(false);
    m_arret = arret;
    OptionsGroupe suivies = options;
    suivies.arret = arret;
    setEnCours(true);
    m_bureau.debutProgression(total, [arret] { arret->store(true); });
    // Told to the window's thread as it goes; the work itself touches nothing of the window.
    // Called from the two threads that draw, the sheets' and the group file's.
    auto faits = std::make_shared<std::atomic<int>>(0);
    const auto avancer = [this, arret, faits, total](const NageurGroupe &nageur, bool groupe) {
        if (arret->load())
            return false;
        if (!nageur.refus.isEmpty())
            return true;
        const int fait = faits->fetch_add(1);
        const QString texte = (groupe ? tr("Fichier du groupe entier : %1 (%2 sur %3)…") : tr("Feuille de %1 (%2 sur %3)…"))
                                  .arg(visible(nageur.nom))
                                  .arg(fait + 1)
                                  .arg(total);
        QMetaObject::invokeMethod(this, [this, fait, texte] { m_bureau.progression(fait, texte); }, Qt::QueuedConnection);
        return true;
    };
    m_travail.setFuture(QtConcurrent::run([nageurs, logo, suivies, avancer] {
        return ecrireGroupe(nageurs, logo, suivies, avancer);
    }));
}

void CommandeGroupe::termine()
{
    const BilanGroupe bilan = m_travail.result();
    m_arret.reset();
    m_bureau.finProgression();
    if (std::any_of(bilan.feuilles.cbegin(), bilan.feuilles.cend(), [](const FeuilleEcrite &f) { return f.issue.ok(); }))
        retenirDossier(m_dossier);
    m_dialogues.afficher(boiteBilan(m_nageurs, bilan, m_dossier, m_fichierGroupe, m_lecture));
    setEnCours(false);
}
