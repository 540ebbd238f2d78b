/*
 * Sends the command line's text to two devices. FluxStandard writes bytes straight to a file
 * descriptor, with no buffer, and remembers whether its last failure was a closed stream. Terminal
 * puts results and --help or --version answers on one device, and messages on the other, naming
 * the command before its own errors. After the first failed result, it writes no more results. The
 * helpers word paths and failed files for those messages.
 */
#include "terminal.h"

#include "boite.h"
#include "valeurs_course.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

#include <unistd.h>

namespace {

struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(LigneCommande)
};

} // namespace

FluxStandard::FluxStandard(int descripteur) : m_descripteur(descripteur)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 FluxStandard::writeData(const char *donnees, qint64 taille)
{
    // write may take fewer bytes than asked, so this loops until all are written, retrying on
    // EINTR. A return of zero counts as EIO.
    qint64 fait = 0;
    while (fait < taille) {
        const ssize_t n = ::write(m_descripteur, donnees + fait, size_t(taille - fait));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int erreur = n == 0 ? EIO : errno;
            // Set on every failure, so it describes only the last one.
            m_fermee = erreur == EBADF;
            setErrorString(m_fermee ? Textes::tr("la sortie est fermée") : raisonSysteme(erreur));
            return -1;
        }
        fait += n;
    }
    return taille;
}

Terminal::Terminal(QIODevice &sortie, QIODevice &erreurs, QString commande)
    : m_sortie(sortie), m_erreurs(erreurs), m_commande(std::move(commande))
{
}

bool Terminal::resultat(const QByteArray &octets)
{
    // After one failure no result is tried again, so the failure is said only once.
    if (!m_sortieEnEchec && m_sortie.write(octets) == octets.size())
        return true;
    if (!m_sortieEnEchec)
        erreur(Textes::tr("la sortie standard n'a pas pu être écrite : %1").arg(m_sortie.errorString()));
    m_sortieEnEchec = true;
    return false;
}

bool Terminal::reponse(const QByteArray &octets)
{
    if (m_sortie.write(octets) == octets.size())
        return true;
    // Only a FluxStandard can tell that the stream is closed; any other device gives its own
    // errorString.
    const auto *flux = dynamic_cast<const FluxStandard *>(&m_sortie);
    const QString raison = flux && flux->fermee() ? Textes::tr("la sortie standard est fermée") : m_sortie.errorString();
    erreur(Textes::tr("erreur d'écriture : %1").arg(raison));
    return false;
}

void Terminal::erreur(const QString &texte)
{
    // French sets its colon apart, English does not.
    message(Textes::tr("%1 : %2").arg(m_commande, texte));
}

void Terminal::message(const QString &texte)
{
    m_erreurs.write((texte + QLatin1Char('\n')).toUtf8());
}

QString texteTerminal(const QString &texte)
{
    QString t = texte;
    t.replace(retourChariot, QLatin1Char('\n'));
    return t;
}

QString cheminCite(const QString &fichier)
{
    return visible(QDir::toNativeSeparators(fichier));
}

QString fichierNonEcrit(const QString &fichier, const QString &raison)
{
    return Textes::tr("le fichier « %1 » n'a pas pu être écrit : %2").arg(cheminCite(fichier), raison);
}

QString reponseOui()
{
    return Textes::tr("(relancez avec --oui pour y répondre OK)");
}
