#include "groupe.h"

#include "ecritures.h"
#include "erreur.h"
#include "fichier_entier.h"
#include "valeurs_course.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <future>

#include <fcntl.h>

namespace {

// The swimmer's name as a file name and the race's four inputs, from the line's fields;
// the refusal of the first that is wrong.
std::optional<QString> lireLigne(const LigneLot &ligne, NageurGroupe &nageur)
{
    if (!ligne.refus.isEmpty())
        return ligne.refus;
    nageur.nom = ligne.champs.at(0);
    if (nomDeFichier(nageur.nom).isEmpty())
        return QStringLiteral("le nom « %1 » ne donne aucun nom de fichier").arg(visible(nageur.nom));
    ListesCourse course;
    qsizetype champ = 1;
    for (const auto &[option, lire] : lecteursCourse) {
        if (std::optional<QString> refus = lire(course, ligne.champs.at(champ++)))
            return refus;
    }
    nageur.feuille.listes = course;
    nageur.distance = course.distance;
    nageur.temps = ligne.champs.at(3);
    return std::nullopt;
}

// The race calculated, every question answered OK and kept; the text of a check that stops
// it, or of the error that did.
std::optional<QString> calculer(NageurGroupe &nageur, const QLocale &locale)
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
        return QStringLiteral("Erreur N° %1 : %2").arg(e.numero()).arg(e.description());
    }
    if (nageur.feuille.arretee)
        return arret;
    return std::nullopt;
}

// The group's file, drawn on a thread of its own while the sheets are written, and not yet
// put in place: that waits until every sheet is in its file, so that a cancel until then
// leaves no group's file.
struct DessinGroupe
{
    std::unique_ptr<FichierComplet> fichier;
    std::optional<QString> raison;   // why it cannot be put in place
    bool arrete = false;             // stopped before its last page
};

// A drawing that stopped because its device refused the bytes says the device's reason.
std::optional<QString> raisonDessin(FichierComplet &fichier, const std::optional<QString> &dessin)
{
    if (!dessin || fichier.sortie().raison().isEmpty())
        return dessin;
    return fichier.sortie().raison();
}

DessinGroupe dessinerGroupe(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                            const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer,
                            const std::atomic<bool> &abandon)
{
    DessinGroupe dessin{std::make_unique<FichierComplet>(options.fichierGroupe, options.modeGroupe), {}, false};
    if (!dessin.fichier->ouvrir()) {
        dessin.raison = dessin.fichier->raison();
        return dessin;
    }
    PdfGroupe pdf(dessin.fichier->sortie());
    for (const NageurGroupe &nageur : nageurs) {
        if (!nageur.refus.isEmpty())
            continue;
        if (abandon.load() || !avancer(nageur, true)) {
            dessin.arrete = true;
            return dessin;
        }
        if ((dessin.raison = raisonDessin(*dessin.fichier, pdf.ajouter(nageur.feuille, logo, nageur.nom))))
            return dessin;
    }
    dessin.raison = raisonDessin(*dessin.fichier, pdf.terminer());
    return dessin;
}

} // namespace

QString fichierFeuille(const QString &dossier, const QString &nom, const QString &distance)
{
    return QDir(dossier).filePath(nomDeFichier(nom) + QStringLiteral(" - ") + distance + QStringLiteral(" m.pdf"));
}

QString fichierGroupe(const QString &dossier, const QString &fichierLot)
{
    const QString nom = nomDeFichier(QFileInfo(fichierLot).completeBaseName());
    return QDir(dossier).filePath((nom.isEmpty() ? QStringLiteral("groupe") : nom) + QStringLiteral(" - feuilles.pdf"));
}

std::optional<QString> lireFichierLot(const QString &chemin, Lot &lot)
{
    const QString nom = visible(QDir::toNativeSeparators(chemin));
    // Opened here rather than by QFile, whose reasons are in English.
    QFile fichier;
    const int descripteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (descripteur < 0 || !fichier.open(descripteur, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QStringLiteral("le fichier « %1 » n'a pas pu être lu : %2").arg(nom, raisonSysteme(errno));
    lot = lireLot(fichier.readAll());
    if (!lot.refus.isEmpty())
        return QStringLiteral("« %1 » : %2").arg(nom, lot.refus);
    if (lot.lignes.isEmpty())
        return QStringLiteral("« %1 » ne donne aucun nageur").arg(nom);
    return std::nullopt;
}

QList<NageurGroupe> preparerGroupe(const Lot &lot, const QString &dossier, const QLocale &locale)
{
    QList<NageurGroupe> nageurs;
    QHash<QString, int> fichiers;   // each sheet's file, and the line that names it first
    for (const LigneLot &ligne : lot.lignes) {
        NageurGroupe nageur;
        nageur.numero = ligne.numero;
        if (std::optional<QString> refus = lireLigne(ligne, nageur)) {
            nageur.refus = *refus;
        } else {
            nageur.note = noteLectureTemps(nageur.temps);
            nageur.fichier = fichierFeuille(dossier, nageur.nom, nageur.distance);
            if (const auto premiere = fichiers.constFind(nageur.fichier); premiere != fichiers.cend())
                nageur.refus = QStringLiteral("même fichier « %1 » que la ligne %2")
                                   .arg(visible(QDir::toNativeSeparators(nageur.fichier)))
                                   .arg(*premiere);
            else if (std::optional<QString> refus = calculer(nageur, locale))
                nageur.refus = *refus;
            fichiers.insert(nageur.fichier, nageur.numero);
        }
        nageurs.append(nageur);
    }
    return nageurs;
}

std::optional<QString> ecrireFeuille(FichierComplet &fichier, const FeuilleCourse &feuille, const QImage &logo,
                                     const QString &nageur, const std::function<bool()> &abandonner)
{
    if (!fichier.ouvrir())
        return fichier.raison();
    if (const std::optional<QString> dessin = ecrirePdf(feuille, logo, fichier.sortie(), nageur)) {
        // A device that refused its bytes says more than the drawing that stopped on it.
        const QString appareil = fichier.sortie().raison();
        return appareil.isEmpty() ? dessin : appareil;
    }
    if (abandonner && abandonner())
        return QStringLiteral("abandonnée");
    if (!fichier.valider())
        return fichier.raison();
    return std::nullopt;
}

BilanGroupe ecrireGroupe(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                         const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer,
                         const std::function<void(const NageurGroupe &nageur, const FeuilleEcrite &ecrite)> &ecrite)
{
    BilanGroupe bilan;
    const auto arrete = [&] { return options.arret && options.arret->load(); };
    // The two files of a sheet are drawn at once, one thread each: the machine has the cores,
    // and a coach waits for the whole group.
    std::atomic<bool> abandon{false};
    std::future<DessinGroupe> groupe;
    if (!options.fichierGroupe.isEmpty())
        groupe = std::async(std::launch::async, [&] { return dessinerGroupe(nageurs, logo, options, avancer, abandon); });

    const ModeEcriture mode{ModeEcriture::Nom::Dossier, options.remplacer, false};
    for (const NageurGroupe &nageur : nageurs) {
        if (!avancer(nageur, false)) {
            bilan.annule = true;
            break;
        }
        if (!nageur.refus.isEmpty())
            continue;
        FeuilleEcrite feuille{nageur.numero, FeuilleEcrite::Issue::Ecrite, {}};
        const QFileInfo existant(nageur.fichier);
        if (!options.remplacer && (existant.exists() || existant.isSymLink())) {
            feuille.issue = FeuilleEcrite::Issue::Existe;
        } else {
            FichierComplet fichier(nageur.fichier, mode);
            const std::optional<QString> raison = ecrireFeuille(fichier, nageur.feuille, logo, nageur.nom, arrete);
            if (raison && arrete()) {
                bilan.annule = true;
                break;
            }
            if (raison) {
                feuille.issue = fichier.existeDeja() ? FeuilleEcrite::Issue::Existe : FeuilleEcrite::Issue::Echec;
                feuille.raison = *raison;
            }
        }
        bilan.feuilles.append(feuille);
        if (ecrite)
            ecrite(nageur, feuille);
    }
    if (!groupe.valid())
        return bilan;
    abandon.store(bilan.annule);
    DessinGroupe dessin = groupe.get();
    // Dropped with its temporary file when anything stopped the run.
    if (bilan.annule || dessin.arrete || arrete()) {
        bilan.annule = true;
        return bilan;
    }
    if (!dessin.raison && !dessin.fichier->valider())
        dessin.raison = dessin.fichier->raison();
    bilan.groupeEcrit = !dessin.raison;
    bilan.groupeExiste = dessin.fichier->existeDeja();
    bilan.raisonGroupe = dessin.raison;
    return bilan;
}
