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

#include <cerrno>
#include <chrono>
#include <future>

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
    nageur.feuille.listes = course;
    nageur.distance = course.distance;
    nageur.pourcentage = course.pourcentage;
    return Issue::faite();
}

// The race calculated, every question answered OK and kept; the text of a check that stops
// it, or of the error that did.
Issue calculer(NageurGroupe &nageur, const QLocale &locale)
{
    QString arret;
    const RepondreControle repondre = [&](const Controle &controle) {
        const QString texte = surUneLigne(controle.boite.texte);
        if (controle.arrete)
            arret = texte;
        else
            nageur.questions << texte;
        return Reponse::Ok;
    };
    try {
        nageur.feuille = feuilleCourse(nageur.feuille.listes, repondre, locale);
    } catch (const ErreurOutil &e) {
        return Issue::echec(erreurSurUneLigne(e));
    }
    if (nageur.feuille.arretee)
        return Issue::echec(arret);
    return Issue::faite();
}

// Whether the sheets' writing said how it ended, and how: true when it went to its end.
bool finConnue(const std::shared_future<bool> &fin)
{
    return fin.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The group's file, drawn on a thread of its own while the sheets are written, and put in
// place only once every sheet is in its file (`fin` then says the run went to its end), so
// that a cancel until then leaves no group's file.
Issue dessinerGroupe(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                     const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer,
                     const std::shared_future<bool> &fin)
{
    const auto dessiner = [&](QIODevice &sortie) {
        PdfRapport pdf(sortie);
        for (const NageurGroupe &nageur : nageurs) {
            if (!nageur.refus.isEmpty())
                continue;
            if ((finConnue(fin) && !fin.get()) || !avancer(nageur, true))
                return Issue::abandonnee();
            if (const Issue ajout = ajouterAuPdf(pdf, nageur.feuille, logo, nageur.nom); !ajout.ok())
                return ajout;
        }
        if (const Issue termine = pdf.terminer(); !termine.ok())
            return termine;
        return fin.get() ? Issue::faite() : Issue::abandonnee();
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
            if (const auto premiere = fichiers.constFind(nageur.fichier); premiere != fichiers.cend())
                nageur.refus = Textes::tr("même fichier « %1 » que la ligne %2")
                                   .arg(visible(QDir::toNativeSeparators(nageur.fichier)))
                                   .arg(*premiere);
            else if (const Issue calcul = calculer(nageur, locale); !calcul.ok())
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

// Each swimmer's sheet in its file, in order, until the end or a cancel.
void ecrireFeuilles(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                    const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer,
                    const std::function<void(const NageurGroupe &nageur, const FeuilleEcrite &ecrite)> &ecrite,
                    BilanGroupe &bilan)
{
    const auto arrete = [&] { return options.arret && options.arret->load(); };
    const ModeEcriture mode{ModeEcriture::Nom::Dossier, options.remplacer, false};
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
            feuille.issue = ecrireFeuille(nageur.fichier, mode, nageur.feuille, logo, nageur.nom, arrete);
            if (!feuille.issue.ok() && arrete()) {
                bilan.annule = true;
                return;
            }
        }
        bilan.feuilles.append(feuille);
        if (ecrite)
            ecrite(nageur, feuille);
    }
}

} // namespace

BilanGroupe ecrireGroupe(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                         const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer,
                         const std::function<void(const NageurGroupe &nageur, const FeuilleEcrite &ecrite)> &ecrite)
{
    BilanGroupe bilan;
    // The two files of a sheet are drawn at once, one thread each: the machine has the cores,
    // and a coach waits for the whole group. Declared before the promise the drawing waits
    // on: should the sheets' loop raise, the promise goes first, broken, and the drawing
    // ends before the future waits for it.
    std::future<Issue> groupe;
    std::promise<bool> finFeuilles;
    if (!options.fichierGroupe.isEmpty()) {
        groupe = std::async(std::launch::async, [&, fin = finFeuilles.get_future().share()] {
            return dessinerGroupe(nageurs, logo, options, avancer, fin);
        });
    }
    ecrireFeuilles(nageurs, logo, options, avancer, ecrite, bilan);
    const bool arrete = options.arret && options.arret->load();
    finFeuilles.set_value(!bilan.annule && !arrete);
    if (!groupe.valid())
        return bilan;
    bilan.groupe = groupe.get();
    // Dropped with its temporary file when anything stopped the run.
    if (bilan.annule || arrete || bilan.groupe.genre() == Issue::Genre::Abandonnee) {
        bilan.annule = true;
        bilan.groupe = Issue::abandonnee();
    }
    return bilan;
}
