#include "service_cups.h"

#include "bibliotheque_cups.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <climits>

namespace {

// How often, in seconds, a wait for the service stops to read the task's stop signal.
constexpr double pasAttente = 0.2;

// How long a task that was stopped with its page sent may still wait for the job's number,
// to cancel the job.
constexpr std::chrono::seconds sursisAnnulation{3};

int continuerAttente(http_t *, void *arret)
{
    return static_cast<const Arret *>(arret)->arrete() ? 0 : 1;
}

// A connection to the print service of the task's own: connecting gives up at the time
// limit, and every later wait as soon as the stop signal is raised.
class Connexion
{
public:
    Connexion(const BibliothequeCups &cups, const Arret &arret)
        : m_cups(cups)
    {
        const int msec = int(std::clamp<long long>(arret.restant().count(), 1, INT_MAX));
        m_http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1, msec, nullptr);
        if (m_http)
            surveiller(arret);
    }
    ~Connexion()
    {
        if (m_http)
            m_cups.httpClose(m_http);
    }
    Connexion(const Connexion &) = delete;
    Connexion &operator=(const Connexion &) = delete;

    void surveiller(const Arret &arret) { m_cups.httpSetTimeout(m_http, pasAttente, continuerAttente, const_cast<Arret *>(&arret)); }
    http_t *http() const { return m_http; }

private:
    const BibliothequeCups &m_cups;
    http_t *m_http = nullptr;
};

QString option(const BibliothequeCups &cups, const cups_dest_t &destination, const char *nom)
{
    const char *valeur = cups.cupsGetOption(nom, destination.num_options, destination.options);
    return valeur ? QString::fromUtf8(valeur) : QString();
}

// What the question calls the port: where the queue sends its jobs; for a class, which has
// no device of its own, its address on the service.
QString port(const BibliothequeCups &cups, const cups_dest_t &destination)
{
    const QString uri = option(cups, destination, "device-uri");
    return uri.isEmpty() ? option(cups, destination, "printer-uri-supported") : uri;
}

// A printer seen on the network, which is no queue of the service's own.
bool decouverte(const BibliothequeCups &cups, const cups_dest_t &destination)
{
    return (option(cups, destination, "printer-type").toULong() & CUPS_PRINTER_DISCOVERED) != 0;
}

std::optional<QMarginsF> margesA4(const BibliothequeCups &cups, http_t *http, cups_dest_t *destination)
{
    cups_dinfo_t *info = cups.cupsCopyDestInfo(http, destination);
    if (!info)
        return std::nullopt;
    cups_size_t taille{};
    const bool trouve = cups.cupsGetDestMediaByName(http, destination, info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &taille) != 0;
    cups.cupsFreeDestInfo(info);
    if (!trouve)
        return std::nullopt;
    // Hundredths of a millimetre.
    const auto points = [](int valeur) { return valeur * 72.0 / 2540.0; };
    return QMarginsF(points(taille.left), points(taille.top), points(taille.right), points(taille.bottom));
}

// The service's own queues among `destinations`, into `liste`; the default one's name.
QString collecterFiles(const BibliothequeCups &cups, const cups_dest_t *destinations, int nombre, ListeFiles &liste)
{
    QString defaut;
    for (int i = 0; i < nombre; ++i) {
        const cups_dest_t &destination = destinations[i];
        if (destination.is_default)
            defaut = QString::fromUtf8(destination.name);
        if (!destination.instance && !decouverte(cups, destination))
            liste.files.append(FileImpression{QString::fromUtf8(destination.name), port(cups, destination), std::nullopt});
    }
    return defaut;
}

// The printable area of the queue the page will be drawn for: the default, or any of them
// when the user is to choose. False when the task was stopped meanwhile.
bool lireMarges(const BibliothequeCups &cups, http_t *http, cups_dest_t *destinations, int nombre, const QString &defaut,
                const Arret &arret, ListeFiles &liste)
{
    const bool defautConnu
        = std::any_of(liste.files.cbegin(), liste.files.cend(), [&](const FileImpression &f) { return f.nom == defaut; });
    for (FileImpression &file : liste.files) {
        if (defautConnu && file.nom != defaut)
            continue;
        file.marges = margesA4(cups, http, cups.cupsGetDest(file.nom.toUtf8().constData(), nullptr, nombre, destinations));
        if (arret.arrete())
            return false;
        if (file.nom == defaut)
            liste.parDefaut = file;
    }
    return true;
}

ListeFiles listerFiles(const Arret &arret)
{
    const BibliothequeCups *bibliotheque = bibliothequeCups();
    if (!bibliotheque)
        return {};
    const BibliothequeCups &cups = *bibliotheque;
    Connexion connexion(cups, arret);
    if (!connexion.http())
        return {};
    cups_dest_t *destinations = nullptr;
    const int nombre = cups.cupsGetDests2(connexion.http(), &destinations);
    const auto liberer = qScopeGuard([&] { cups.cupsFreeDests(nombre, destinations); });
    // No queue at all is an answer ("not found"); any other error without a queue is not.
    const ipp_status_t statut = cups.cupsLastError();
    if (arret.arrete() || (nombre == 0 && statut != IPP_STATUS_ERROR_NOT_FOUND && statut > IPP_STATUS_OK_EVENTS_COMPLETE))
        return {};
    ListeFiles liste;
    const QString defaut = collecterFiles(cups, destinations, nombre, liste);
    if (!lireMarges(cups, connexion.http(), destinations, nombre, defaut, arret, liste))
        return {};
    liste.repond = true;
    return liste;
}

QString statutCups(const BibliothequeCups &cups)
{
    const ipp_status_t statut = cups.cupsLastError();
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(cups.cupsLastErrorString()), QString::fromUtf8(cups.ippErrorString(statut)));
}

// The Print-Job request for queue `file`: a PDF document, on A4, one-sided.
ipp_t *requeteImpression(const BibliothequeCups &cups, const QByteArray &file)
{
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(), "/printers/%s",
                     file.constData());
    ipp_t *requete = cups.ippNewRequest(IPP_OP_PRINT_JOB);
    cups.ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    cups.ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "LANEPACEv1");
    cups.ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    int nombreOptions = 0;
    cups_option_t *options = nullptr;
    nombreOptions = cups.cupsAddOption("media", "A4", nombreOptions, &options);
    nombreOptions = cups.cupsAddOption("sides", "one-sided", nombreOptions, &options);
    cups.cupsEncodeOptions2(requete, nombreOptions, options, IPP_TAG_OPERATION);
    cups.cupsEncodeOptions2(requete, nombreOptions, options, IPP_TAG_JOB);
    cups.cupsFreeOptions(nombreOptions, options);
    return requete;
}

// The window has stopped waiting and told the user that the page did not go, but the whole
// request was sent: the service may still make a job of it. It gets a short while more to
// give the job's number (in `reponse`, which the caller frees), and the job is cancelled.
void annulerTravailPris(const BibliothequeCups &cups, Connexion &connexion, ipp_t *&reponse, const QByteArray &file,
                        const QByteArray &ressource)
{
    const Arret sursis(sursisAnnulation);
    connexion.surveiller(sursis);
    if (!reponse)
        reponse = cups.cupsGetResponse(connexion.http(), ressource.constData());
    const bool pris = reponse && cups.cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
    const int travail = pris ? cups.ippGetInteger(cups.ippFindAttribute(reponse, "job-id", IPP_TAG_INTEGER), 0) : 0;
    if (travail > 0)
        cups.cupsCancelJob2(connexion.http(), file.constData(), travail, 0);
}

// The request's body after its head: the document, block by block, while the service takes it.
http_status_t envoyerDocument(const BibliothequeCups &cups, http_t *http, QFile &document, http_status_t etat, QString &raison)
{
    char tampon[32768];
    while (etat == HTTP_STATUS_CONTINUE && !document.atEnd()) {
        const qint64 lus = document.read(tampon, sizeof tampon);
        if (lus <= 0) {
            raison = QCoreApplication::translate("ServiceCups", "Le document ne peut pas être relu : %1").arg(document.errorString());
            return HTTP_STATUS_ERROR;
        }
        etat = cups.cupsWriteRequestData(http, tampon, size_t(lus));
    }
    return etat;
}

// The service's answer to a request sent whole.
Issue lireReponse(const BibliothequeCups &cups, Connexion &connexion, const QByteArray &file, const Arret &arret)
{
    const QByteArray ressource = QByteArrayLiteral("/printers/") + file;
    ipp_t *reponse = cups.cupsGetResponse(connexion.http(), ressource.constData());
    const auto libererReponse = qScopeGuard([&] { cups.ippDelete(reponse); });
    if (arret.arrete()) {
        annulerTravailPris(cups, connexion, reponse, file, ressource);
        return Issue::abandonnee();
    }
    if (!reponse)
        return cups.httpError(connexion.http()) != 0 ? Issue::sansReponse() : Issue::echec(statutCups(cups));
    if (cups.cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        return Issue::echec(statutCups(cups));
    return Issue::faite();
}

// One Print-Job request, the document inside it: the service makes a job only of a
// request it has read whole, so one that is broken off leaves nothing in the queue.
Issue remettreDocument(const QByteArray &file, const QString &chemin, const Arret &arret)
{
    QString raison;
    const BibliothequeCups *bibliotheque = bibliothequeCups(&raison);
    if (!bibliotheque)
        return Issue::echec(
            QCoreApplication::translate("ServiceCups", "La bibliothèque d'impression ne peut pas être chargée : %1").arg(raison));
    const BibliothequeCups &cups = *bibliotheque;
    QFile document(chemin);
    if (!document.open(QIODevice::ReadOnly))
        return Issue::echec(
            QCoreApplication::translate("ServiceCups", "Le document ne peut pas être relu : %1").arg(document.errorString()));
    Connexion connexion(cups, arret);
    if (!connexion.http())
        return arret.arrete() ? Issue::abandonnee() : Issue::sansReponse();

    ipp_t *requete = requeteImpression(cups, file);
    const auto liberer = qScopeGuard([&] { cups.ippDelete(requete); });
    const QByteArray ressource = QByteArrayLiteral("/printers/") + file;
    // The length of the whole body: the request, then the document.
    const http_status_t debut = cups.cupsSendRequest(connexion.http(), requete, ressource.constData(),
                                                     cups.ippLength(requete) + size_t(document.size()));
    const http_status_t etat = envoyerDocument(cups, connexion.http(), document, debut, raison);
    if (!raison.isEmpty())
        return Issue::echec(raison);
    if (etat != HTTP_STATUS_CONTINUE) {
        if (arret.arrete())
            return Issue::abandonnee();
        return etat == HTTP_STATUS_ERROR ? Issue::sansReponse() : Issue::echec(statutCups(cups));
    }
    return lireReponse(cups, connexion, file, arret);
}

} // namespace

ServiceCups::ServiceCups(QString dossierTravaux, DelaisImpression delais)
    : m_dossierTravaux(std::move(dossierTravaux)), m_delais(delais)
{
}

ServiceCups::~ServiceCups()
{
    // Only the files handed to this service: the folder may hold another copy's, which
    // starts and ends while this one prints.
    for (const QString &chemin : std::as_const(m_remis))
        QFile::remove(chemin);
}

void ServiceCups::prendreDossierTravaux()
{
    nettoyerTravaux(m_dossierTravaux);
}

Tache<ListeFiles> ServiceCups::lister()
{
    return &listerFiles;
}

Tache<Issue> ServiceCups::remettre(std::shared_ptr<const FichierTravail> travail, const FileImpression &file)
{
    m_remis.removeIf([](const QString &chemin) { return !QFile::exists(chemin); });
    if (travail)
        m_remis.append(travail->chemin());
    // The queue without an lpoptions instance ("queue/instance").
    const QByteArray nom = file.nom.section(QLatin1Char('/'), 0, 0).toUtf8();
    return [travail = std::move(travail), nom](const Arret &arret) {
        if (!travail)
            return Issue::echec(QCoreApplication::translate("ServiceCups", "Aucun document n'attend d'être imprimé."));
        return remettreDocument(nom, travail->chemin(), arret);
    };
}
