/*
 * Prepares each printed document as a PDF job file in the job folder, or in the system's temporary
 * folder when none is given. The first writer, made on an empty file name, only holds the
 * resolution and page layout. commencerDocument() opens a named temporary file, routes it through
 * a SortieVerifiee and makes a new writer that copies them. finirDocument() checks that every byte
 * reached the file and hands the path over as a FichierTravail, which prendreDocument() takes. A
 * failure or an abandon deletes the job file.
 */
#include "imprimante_systeme.h"

#include "ecriture_verifiee.h"

#include <QDir>
#include <QPageSize>
#include <QTemporaryFile>

namespace {

// Not a ".pdf" name: a stray job file is recognised as ours, and nothing opens it by
// mistake.
QString prefixeTravail()
{
    return QStringLiteral("lanepace-");
}

QString suffixeTravail()
{
    return QStringLiteral(".travail");
}

// The printable area most laser printers give, for a queue that does not say its own.
constexpr QMarginsF margesHabituelles{12, 12, 12, 12};

QString dossierOuTemporaire(const QString &dossier)
{
    return dossier.isEmpty() ? QDir::tempPath() : dossier;
}

} // namespace

FichierTravail::~FichierTravail()
{
    // Every holder of the hand-over shares one FichierTravail, so the file goes when the last one
    // releases it.
    QFile::remove(m_chemin);
}

ImprimanteSysteme::ImprimanteSysteme(FileImpression file, QString dossierTravaux)
    : m_file(std::move(file)), m_dossier(dossierOuTemporaire(dossierTravaux)), m_pdf(std::make_unique<QPdfWriter>(QString()))
{
    m_pdf->setPageSize(QPageSize(QPageSize::A4));
    m_pdf->setPageMargins(m_file.marges.value_or(margesHabituelles), QPageLayout::Point);
}

ImprimanteSysteme::~ImprimanteSysteme()
{
    abandonnerDocument();
}

std::optional<QString> ImprimanteSysteme::nomPeripherique() const
{
    if (m_file.nom.isEmpty())
        return std::nullopt;
    return m_file.nom;
}

std::optional<QString> ImprimanteSysteme::port() const
{
    if (m_file.port.isEmpty())
        return std::nullopt;
    return m_file.port;
}

bool ImprimanteSysteme::commencerDocument()
{
    // QTemporaryFile replaces XXXXXX with characters that make the name unique in the folder.
    auto fichier = std::make_unique<QTemporaryFile>(m_dossier + QLatin1Char('/') + prefixeTravail()
                                                    + QStringLiteral("XXXXXX") + suffixeTravail());
    // Removed by jeterDocument() or by the FichierTravail that the hand-over holds.
    fichier->setAutoRemove(false);
    if (!fichier->open())
        return echouer(QStringLiteral("Le document ne peut pas être préparé dans le dossier « %1 » : %2")
                           .arg(QDir::toNativeSeparators(m_dossier), fichier->errorString()));
    m_fichier = std::move(fichier);
    m_sortie = std::make_unique<SortieVerifiee>(*m_fichier);
    m_sortie->open(QIODevice::WriteOnly);

    auto pdf = std::make_unique<QPdfWriter>(m_sortie.get());
    pdf->setCreator(QStringLiteral("LANEPACEv1"));
    pdf->setTitle(QStringLiteral("LANEPACEv1"));
    // The page layout and resolution set before this document carry over to its new writer.
    pdf->setResolution(m_pdf->resolution());
    pdf->setPageLayout(m_pdf->pageLayout());
    m_pdf = std::move(pdf);
    if (!m_peintre.begin(m_pdf.get())) {
        jeterDocument();
        return echouer(QStringLiteral("Le document ne peut pas être commencé pour l'imprimante « %1 ».").arg(m_file.nom));
    }
    return true;
}

bool ImprimanteSysteme::finirDocument()
{
    if (!documentOuvert())
        return true;
    // The document is closed before anything can fail, so that after a failure the next drawing
    // begins a new document.
    documentFerme();
    if (!m_peintre.end()) {
        jeterDocument();
        return echouer(QStringLiteral("Le document n'a pas pu être terminé."));
    }
    // An end that succeeded says nothing of the disk; SortieVerifiee checks that every byte is in
    // the file.
    if (!m_sortie->terminer()) {
        const QString raison = QStringLiteral("Le document n'a pas pu être écrit dans le fichier « %1 » : %2")
                                   .arg(QDir::toNativeSeparators(m_fichier->fileName()), m_sortie->raison());
        jeterDocument();
        return echouer(raison);
    }
    const QString chemin = m_fichier->fileName();
    // The checking device holds the file by reference, so it is released first.
    m_sortie.reset();
    m_fichier.reset();
    // An earlier document not yet taken is released here, and its file is removed unless another
    // owner holds it.
    m_pret = std::make_shared<FichierTravail>(chemin);
    return true;
}

void ImprimanteSysteme::abandonnerDocument()
{
    if (!documentOuvert())
        return;
    documentFerme();
    m_peintre.end();
    jeterDocument();
}

std::shared_ptr<FichierTravail> ImprimanteSysteme::prendreDocument()
{
    return std::exchange(m_pret, nullptr);
}

void ImprimanteSysteme::jeterDocument()
{
    m_sortie.reset();
    if (!m_fichier)
        return;
    // Closed first, and removed by name: QFile::remove() keeps a file whose last flush
    // failed, which is just the file to throw away on a full disk.
    const QString chemin = m_fichier->fileName();
    m_fichier.reset();
    QFile::remove(chemin);
}

void nettoyerTravaux(const QString &dossierTravaux)
{
    // An empty name sweeps nothing, though the constructor takes an empty name as the temporary
    // folder.
    if (dossierTravaux.isEmpty())
        return;
    QDir dossier(dossierTravaux);
    const QStringList restes
        = dossier.entryList({prefixeTravail() + QLatin1Char('*') + suffixeTravail()}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &nom : restes)
        dossier.remove(nom);
}
