#include "bureau_impression_qt.h"

#include "boite.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <array>

BureauImpressionQt::BureauImpressionQt(QWidget *parent) : m_parent(parent)
{
}

BureauImpressionQt::~BureauImpressionQt()
{
    delete m_attente;
}

void BureauImpressionQt::setParent(QWidget *parent)
{
    m_parent = parent;
}

namespace {

// A type of file the save dialog offers: its filter and its extension.
struct TypeFichier
{
    QString filtre;
    QString extension;
};

// The path chosen, and which of `types` was chosen with it (the first unless the user took
// another); an empty path when the user gave up. A name typed without its extension gets
// the chosen type's: a file a coach cannot open by a double click is a file lost.
std::pair<QString, qsizetype> fichierAEnregistrer(QWidget *parent, const QString &titre, const QString &propose,
                                                  const QList<TypeFichier> &types)
{
    QStringList filtres;
    for (const TypeFichier &type : types)
        filtres << type.filtre;
    QFileDialog dialogue(parent, titre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setNameFilters(filtres);
    dialogue.selectNameFilter(filtres.constFirst());
    dialogue.setDefaultSuffix(types.constFirst().extension);
    QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue, [&](const QString &filtre) {
        if (const qsizetype i = filtres.indexOf(filtre); i >= 0)
            dialogue.setDefaultSuffix(types.at(i).extension);
    });
    dialogue.selectFile(propose);
    if (dialogue.exec() != QDialog::Accepted)
        return {};
    return {dialogue.selectedFiles().value(0), std::max<qsizetype>(0, filtres.indexOf(dialogue.selectedNameFilter()))};
}

} // namespace

QString BureauImpressionQt::fichierPdf(const QString &propose)
{
    return fichierAEnregistrer(m_parent, titreBoite(tr("Enregistrer le rapport")), propose,
                               {{tr("Documents PDF (*.pdf)"), QStringLiteral("pdf")}})
        .first;
}

FichierTableau BureauImpressionQt::fichierTableau(const QString &propose)
{
    // The workbook first: it is what a coach opens and prints; the CSV stays for scripts.
    static const std::array formats{FormatTableau::Classeur, FormatTableau::Csv};
    const auto [chemin, type] = fichierAEnregistrer(m_parent, titreBoite(tr("Exporter le tableau")), propose,
                                                    {{tr("Classeurs Excel (*.xlsx)"), QStringLiteral("xlsx")},
                                                     {tr("Fichiers CSV (*.csv)"), QStringLiteral("csv")}});
    return FichierTableau{chemin, formats.at(std::size_t(type))};
}

ChoixSortie BureauImpressionQt::choisirSortie(const QString &texte, const QStringList &files)
{
    // The queues, then the PDF file. Queue names hold no blank: the last entry, in whatever
    // language, cannot be mistaken for one.
    const QStringList entrees = QStringList(files) << tr("Enregistrer le rapport dans un fichier PDF");
    QString libelle = texte;
    libelle.replace(retourChariot, QLatin1Char('\n'));
    bool ok = false;
    const QString choisi = QInputDialog::getItem(m_parent, titreBoite(tr("Impression")), libelle, entrees, 0, false, &ok);
    const qsizetype position = entrees.indexOf(choisi);
    if (!ok || position < 0)
        return {};
    if (position == files.size())
        return ChoixSortie{ChoixSortie::Sortie::Pdf, {}};
    return ChoixSortie{ChoixSortie::Sortie::File, choisi};
}

void BureauImpressionQt::debutAttente(const QString &texte, std::function<void()> annuler)
{
    delete m_attente;
    m_annuler = std::move(annuler);
    auto *attente = new QProgressDialog(texte, tr("Annuler"), 0, 0, m_parent);
    attente->setWindowTitle(titreBoite(tr("Impression")));
    attente->setWindowModality(Qt::NonModal);
    attente->setAutoClose(false);
    attente->setAutoReset(false);
    QObject::connect(attente, &QProgressDialog::canceled, attente, [this] {
        if (const std::function<void()> annuler = std::exchange(m_annuler, nullptr))
            annuler();
    });
    m_attente = attente;
    // A service that answers at once leaves nothing flashing on the screen.
    QTimer::singleShot(std::chrono::milliseconds(400), attente, [attente] { attente->show(); });
}

void BureauImpressionQt::finAttente()
{
    m_annuler = nullptr;
    delete m_attente;
}

QString BureauImpressionQt::fichierGroupe(const QString &dossierPropose)
{
    return QFileDialog::getOpenFileName(m_parent, titreBoite(tr("Feuilles d'un groupe : le fichier du groupe")),
                                        dossierPropose, tr("Fichiers CSV (*.csv)") + QStringLiteral(";;") + tr("Tous les fichiers (*)"));
}

namespace {

// Qt's folder chooser refuses a name that does not exist yet ("Dossier introuvable"). The
// squad's folder is made when it is missing, as the command line's --dossier is: a new name
// typed in it is taken as it is.
class ChoixDossier : public QFileDialog
{
public:
    ChoixDossier(QWidget *parent, const QString &titre, const QString &dossier) : QFileDialog(parent, titre, dossier)
    {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
    }

    QString choisi() const { return m_nouveau.isEmpty() ? selectedFiles().value(0) : m_nouveau; }

protected:
    void accept() override
    {
        const QString nom = selectedFiles().value(0);
        const QFileInfo info(nom);
        if (nom.isEmpty() || info.exists() || info.isSymLink()) {
            QFileDialog::accept();
            return;
        }
        m_nouveau = info.absoluteFilePath();
        QDialog::accept();
    }

private:
    QString m_nouveau;
};

} // namespace

QString BureauImpressionQt::dossierFeuilles(const QString &dossierPropose)
{
    ChoixDossier dialogue(m_parent, titreBoite(tr("Feuilles d'un groupe : le dossier des feuilles")), dossierPropose);
    if (dialogue.exec() != QDialog::Accepted)
        return {};
    return dialogue.choisi();
}

void BureauImpressionQt::debutProgression(int total, std::function<void()> annuler)
{
    delete m_progression;
    m_annulerProgression = std::move(annuler);
    auto *progression = new QProgressDialog(QString(), tr("Annuler"), 0, total, m_parent);
    progression->setWindowTitle(titreBoite(tr("Feuilles d'un groupe")));
    // The window stays usable while the sheets are written, off its thread.
    progression->setWindowModality(Qt::NonModal);
    progression->setAutoClose(false);
    progression->setAutoReset(false);
    progression->setMinimumDuration(400);
    QObject::connect(progression, &QProgressDialog::canceled, progression, [this] {
        if (const std::function<void()> annuler = std::exchange(m_annulerProgression, nullptr))
            annuler();
    });
    m_progression = progression;
}

void BureauImpressionQt::progression(int fait, const QString &texte)
{
    if (!m_progression)
        return;
    m_progression->setLabelText(texte);
    m_progression->setValue(fait);
}

void BureauImpressionQt::finProgression()
{
    m_annulerProgression = nullptr;
    delete m_progression;
}
