#include "groupe.h"

#include "ecritures.h"
#include "erreur.h"
#include "pdf_rapport.h"
#include "valeurs_course.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Groupe)
};

// The swimmer's name as a file name and the race's four inputs, from the line's fields;
// the refusal of the first that is wrong.
Issue lireLigne(const LigneLot &ligne, NageurGroupe &nageur)
{
    if (!ligne.refus.isEmpty())
        return Issue::echec(ligne.refus);
    nageur.nom = ligne.champs.at(0);
    if (nageur.nom.trimmed().isEmpty())
        return Issue::echec(Textes::tr("nom vide"));
    if (nomDeFichier(nageur.nom).isEmpty())
        return Issue::echec(Textes::tr("ce nom ne donne aucun nom de fichier"));
    ListesCourse course;
    qsizetype champ = 1;
    for (const auto &[option, lire] : lecteursCourse) {
        if (Issue lu = lire(course, ligne.champs.at(champ++)); !lu.ok())
            return lu;
    }
    nageur.listes = course;
    nageur.distance = course.distance;
    nageur.pourcentage = course.pourcentage;
    return Issue::faite();
}

// The race's sheet calculated, every question answered OK and, when asked, kept; the text of
// a check that stops it, or of the error that did.
Issue calculer(const ListesCourse &listes, const QLocale &locale, FeuilleCourse &feuille, QStringList *questions = nullptr)
{
    QString arret;
    const RepondreControle repondre = [&](const Controle &controle) {
        const QString texte = surUneLigne(controle.boite.texte);
        if (controle.arrete)
            arret = texte;
        else if (questions)
            *questions << texte;
        return Reponse::Ok;
    };
    try {
        feuille = feuilleCourse(listes, repondre, locale);
    } catch (const ErreurOutil &e) {
        return Issue::echec(erreurSurUneLigne(e));
    }
    if (feuille.arretee)
        return Issue::echec(arret);
    return Issue::faite();
}

// What the group's file waits to hear from the sheets, drawn at the same time: whether they
// all went in place, or stopped, or need the room the group's file holds.
class FinFeuilles
{
public:
    enum class Etat { EnCours, Finies, Arretees, PlaceReprise };

    // Said once: what is said after goes unheard.
    void dire(Etat etat)
    {
        {
            const std::lock_guard verrou(m_garde);
            if (m_etat != Etat::EnCours)
                return;
            m_etat = etat;
        }
        m_change.notify_all();
    }
    Etat etat() const
    {
        const std::lock_guard verrou(m_garde);
        return m_etat;
    }
    Etat attendre() const
    {
        std::unique_lock verrou(m_garde);
        m_change.wait(verrou, [this] { return m_etat != Etat::EnCours; });
        return m_etat;
    }

private:
    mutable std::mutex m_garde;
    mutable std::condition_variable m_change;
    Etat m_etat = Etat::EnCours;
};

// The group's file, drawn on a thread of its own while the sheets are written, and put in
// place only once every sheet is in its file, so that a cancel until then leaves no group's
// file. Each sheet is calculated for its pages and let go. A device that refuses bytes (a full
// disk) stops the drawing at once, so that its temporary file gives its room back now rather
// than at the end of the run.
Issue dessinerGroupe(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                     const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer, const FinFeuilles &fin)
{
    const auto dessiner = [&](QIODevice &sortie) {
        PdfRapport pdf(sortie);
        for (const NageurGroupe &nageur : nageurs) {
            if (!nageur.refus.isEmpty())
                continue;
            const FinFeuilles::Etat etat = fin.etat();
            if (etat == FinFeuilles::Etat::Arretees || etat == FinFeuilles::Etat::PlaceReprise || !avancer(nageur, true))
                return Issue::abandonnee();
            FeuilleCourse feuille;
            if (const Issue calcul = calculer(nageur.listes, options.locale, feuille); !calcul.ok())
                return calcul;
            if (const Issue ajout = ajouterAuPdf(pdf, feuille, logo, nageur.nom); !ajout.ok())
                return ajout;
            if (sortieRefusee(sortie))
                return Issue::echec({});
        }
        if (const Issue termine = pdf.terminer(); !termine.ok())
            return termine;
        if (sortieRefusee(sortie))
            return Issue::echec({});
        return fin.attendre() == FinFeuilles::Etat::Finies ? Issue::faite() : Issue::abandonnee();
    };
    return ecrireFichier(options.fichierGroupe, dessiner, options.modeGroupe);
}

bool existe(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() || info.isSymLink();
}

// What a file that is not a regular one is, as the refusal names it.
QString genreFichier(mode_t mode)
{
    if (S_ISDIR(mode))
        return Textes::tr("un dossier");
    if (S_ISFIFO(mode))
        return Textes::tr("un tube nommé");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Textes::tr("un périphérique");
    return Textes::tr("un fichier spécial");
}

// Closes a descriptor when it goes.
struct Fermeture
{
    explicit Fermeture(int d) : descripteur(d) {}
    Fermeture(const Fermeture &) = delete;
    Fermeture &operator=(const Fermeture &) = delete;
    ~Fermeture() { ::close(descripteur); }
    const int descripteur;
};

// The squad file's bytes, from a regular file of at most tailleMaxLot bytes; otherwise why
// not, naming the file as `nom`. Opened here rather than by QFile, whose reasons are in
// English, and without waiting: a FIFO nobody writes to would hold the open until a writer
// came.
Issue lireOctetsLot(const QString &chemin, const QString &nom, QByteArray &octets)
{
    const auto illisible = [&](int erreur) {
        return Issue::echec(Textes::tr("le fichier « %1 » n'a pas pu être lu : %2").arg(nom, raisonSysteme(erreur)));
    };
    const int descripteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descripteur < 0)
        return illisible(errno);
    const Fermeture fermeture(descripteur);
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0)
        return illisible(errno);
    if (!S_ISREG(etat.st_mode))
        return Issue::echec(Textes::tr("« %1 » n'est pas un fichier ordinaire mais %2 : un groupe se lit dans un fichier CSV")
                                .arg(nom, genreFichier(etat.st_mode)));
    const auto tropGros = [&] {
        return Issue::echec(Textes::tr("« %1 » dépasse %2 Mo, bien plus que le fichier CSV de tout groupe")
                                .arg(nom)
                                .arg(tailleMaxLot / 1'000'000));
    };
    if (etat.st_size > tailleMaxLot)
        return tropGros();
    // The size said is only a hint (a file still being written grows, one of /proc says 0):
    // what is read is bounded by itself, one byte past the bound telling that it is exceeded.
    octets.clear();
    octets.reserve(qsizetype(etat.st_size));
    char tampon[64 * 1024];
    while (octets.size() <= tailleMaxLot) {
        const auto voulus = std::min<qint64>(sizeof tampon, tailleMaxLot + 1 - octets.size());
        const ssize_t lus = ::read(descripteur, tampon, size_t(voulus));
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0)
            return illisible(errno);
        if (lus == 0)
            break;
        octets.append(tampon, lus);
    }
    if (octets.size() > tailleMaxLot)
        return tropGros();
    return Issue::faite();
}

} // namespace

QString ligneNommee(const NageurGroupe &nageur)
{
    if (nageur.nom.trimmed().isEmpty())
        return Textes::tr("ligne %1").arg(nageur.numero);
    return Textes::tr("ligne %1, %2").arg(nageur.numero).arg(visible(nageur.nom.trimmed()));
}

QString fichierFeuille(const QString &dossier, const QString &nom, const QString &distance, const QString &pourcentage)
{
    return QDir(dossier).filePath(Textes::tr("%1 - %2 m à %3 %.pdf").arg(nomDeFichier(nom), distance, pourcentage));
}

QString fichierGroupe(const QString &dossier, const QString &fichierLot)
{
    const QString nom = nomDeFichier(QFileInfo(fichierLot).completeBaseName());
    return QDir(dossier).filePath(Textes::tr("%1 - feuilles.pdf").arg(nom.isEmpty() ? Textes::tr("groupe") : nom));
}

Issue lireFichierLot(const QString &chemin, Lot &lot)
{
    const QString nom = visible(QDir::toNativeSeparators(chemin));
    QByteArray octets;
    if (const Issue lu = lireOctetsLot(chemin, nom, octets); !lu.ok())
        return lu;
    lot = lireLot(octets);
    if (!lot.refus.isEmpty())
        return Issue::echec(Textes::tr("« %1 » : %2").arg(nom, lot.refus));
    if (lot.lignes.isEmpty())
        return Issue::echec(Textes::tr("« %1 » ne donne aucun nageur").arg(nom));
    return Issue::faite();
}

QList<NageurGroupe> preparerGroupe(const Lot &lot, const QString &dossier, const QLocale &locale)
{
    QList<NageurGroupe> nageurs;
    QHash<QString, int> fichiers;   // each sheet's file, and the line that names it first
    for (const LigneLot &ligne : lot.lignes) {
        NageurGroupe nageur;
        nageur.numero = ligne.numero;
        if (const Issue lue = lireLigne(ligne, nageur); !lue.ok()) {
            nageur.refus = lue.raison();
        } else {
            nageur.fichier = fichierFeuille(dossier, nageur.nom, nageur.distance, nageur.pourcentage);
            // Only the checks are kept: the sheet goes at once, to be calculated again when drawn.
            FeuilleCourse feuille;
            if (const auto premiere = fichiers.constFind(nageur.fichier); premiere != fichiers.cend())
                nageur.refus = Textes::tr("même fichier « %1 » que la ligne %2")
                                   .arg(visible(QDir::toNativeSeparators(nageur.fichier)))
                                   .arg(*premiere);
            else if (const Issue calcul = calculer(nageur.listes, locale, feuille, &nageur.questions); !calcul.ok())
                nageur.refus = calcul.raison();
            fichiers.insert(nageur.fichier, nageur.numero);
        }
        nageurs.append(nageur);
    }
    return nageurs;
}

Issue ecrireFeuille(const QString &chemin, ModeEcriture mode, const FeuilleCourse &feuille, const QImage &logo,
                    const QString &nageur, const std::function<bool()> &abandonner)
{
    return ecrireFichier(
        chemin,
        [&](QIODevice &sortie) {
            const Issue dessin = ecrirePdf(feuille, logo, sortie, nageur);
            if (dessin.ok() && abandonner && abandonner())
                return Issue::abandonnee();
            return dessin;
        },
        mode);
}

namespace {

// A swimmer's sheet calculated and drawn into its file, then let go.
Issue ecrireFeuilleNageur(const NageurGroupe &nageur, const QImage &logo, const OptionsGroupe &options,
                          const std::function<bool()> &arrete)
{
    FeuilleCourse feuille;
    if (const Issue calcul = calculer(nageur.listes, options.locale, feuille); !calcul.ok())
        return calcul;
    const ModeEcriture mode{ModeEcriture::Nom::Dossier, options.remplacer, false};
    return ecrireFeuille(nageur.fichier, mode, feuille, logo, nageur.nom, arrete);
}

// Each swimmer's sheet in its file, in order, until the end, a cancel or a full disk.
// `reprendrePlace` lets the group's file go with the room it holds, and says whether it did.
void ecrireFeuilles(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                    const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer,
                    const std::function<void(const NageurGroupe &nageur, const FeuilleEcrite &ecrite)> &ecrite,
                    const std::function<bool()> &reprendrePlace, BilanGroupe &bilan)
{
    const auto arrete = [&] { return options.arret && options.arret->load(); };
    for (const NageurGroupe &nageur : nageurs) {
        if (!avancer(nageur, false)) {
            bilan.annule = true;
            return;
        }
        if (!nageur.refus.isEmpty())
            continue;
        FeuilleEcrite feuille{nageur.numero, Issue::nomPris(raisonSysteme(EEXIST))};
        // An existing file that may not be replaced is not even drawn.
        if (options.remplacer || !existe(nageur.fichier)) {
            feuille.issue = ecrireFeuilleNageur(nageur, logo, options, arrete);
            if (feuille.issue.genre() == Issue::Genre::PlusDePlace && !arrete() && reprendrePlace())
                feuille.issue = ecrireFeuilleNageur(nageur, logo, options, arrete);
            if (!feuille.issue.ok() && arrete()) {
                bilan.annule = true;
                return;
            }
        }
        bilan.feuilles.append(feuille);
        if (ecrite)
            ecrite(nageur, feuille);
        // Every sheet after it would find no room either.
        if (feuille.issue.genre() == Issue::Genre::PlusDePlace) {
            bilan.disquePlein = true;
            return;
        }
    }
}

} // namespace

BilanGroupe ecrireGroupe(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                         const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer,
                         const std::function<void(const NageurGroupe &nageur, const FeuilleEcrite &ecrite)> &ecrite)
{
    BilanGroupe bilan;
    // The two files of a sheet are drawn at once, one thread each: the machine has the cores,
    // and a coach waits for the whole group. The drawing holds its own share of what it waits
    // on; should the sheets' loop raise, it is told to stop before the future waits for it.
    const auto fin = std::make_shared<FinFeuilles>();
    std::future<Issue> groupe;
    const auto finDite = qScopeGuard([&] { fin->dire(FinFeuilles::Etat::Arretees); });
    if (!options.fichierGroupe.isEmpty()) {
        groupe = std::async(std::launch::async, [&nageurs, &logo, &options, &avancer, fin] {
            return dessinerGroupe(nageurs, logo, options, avancer, *fin);
        });
    }
    bool placeReprise = false;
    const auto reprendrePlace = [&] {
        // A drawing already ended, whatever its end, holds no room any more.
        if (!groupe.valid() || placeReprise || groupe.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return false;
        fin->dire(FinFeuilles::Etat::PlaceReprise);
        placeReprise = fin->etat() == FinFeuilles::Etat::PlaceReprise;
        // Its temporary file is gone once the drawing has ended.
        groupe.wait();
        return placeReprise;
    };
    ecrireFeuilles(nageurs, logo, options, avancer, ecrite, reprendrePlace, bilan);
    const bool arrete = options.arret && options.arret->load();
    fin->dire(!bilan.annule && !bilan.disquePlein && !arrete ? FinFeuilles::Etat::Finies : FinFeuilles::Etat::Arretees);
    if (!groupe.valid())
        return bilan;
    bilan.groupe = groupe.get();
    if (bilan.annule || arrete) {
        // Dropped with its temporary file when anything stopped the run.
        bilan.annule = true;
        bilan.groupe = Issue::abandonnee();
    } else if (bilan.groupe.genre() == Issue::Genre::Abandonnee && (placeReprise || bilan.disquePlein)) {
        bilan.groupe = Issue::plusDePlace(raisonSysteme(ENOSPC));
    } else if (bilan.groupe.genre() == Issue::Genre::Abandonnee) {
        bilan.annule = true;
    }
    return bilan;
}
