#include "courrier_bureau.h"

#include <QProcess>
#include <QStringList>

CourrierBureau::CourrierBureau(OuvreurAdresses &ouvreur, std::chrono::milliseconds delaiRequete)
    : m_ouvreur(ouvreur), m_delaiRequete(delaiRequete)
{
}

// openUrl cannot tell whether a mail program exists: it answers true as soon as xdg-open
// has started, and xdg-open, finding no handler, falls back on a browser. So the session
// asks first, the same way xdg-open itself will.
IssueCourrier CourrierBureau::gestionnaireMailto() const
{
    QProcess requete;
    requete.setProgram(QStringLiteral("xdg-mime"));
    requete.setArguments({QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/mailto")});
    requete.setStandardInputFile(QProcess::nullDevice());
    requete.setStandardErrorFile(QProcess::nullDevice());
    const int delai = int(m_delaiRequete.count());
    requete.start(QIODevice::ReadOnly);
    if (!requete.waitForStarted(delai))
        return IssueCourrier::SansProgramme;   // xdg-utils is not installed
    if (!requete.waitForFinished(delai)) {
        requete.kill();
        requete.waitForFinished(delai);
        return IssueCourrier::Echec;
    }
    if (requete.exitStatus() != QProcess::NormalExit)
        return IssueCourrier::Echec;
    // It prints the handler's desktop entry, or nothing when there is none.
    if (requete.readAllStandardOutput().trimmed().isEmpty())
        return IssueCourrier::SansProgramme;
    return IssueCourrier::Montre;
}

IssueCourrier CourrierBureau::proposer(const Courriel &courriel)
{
    if (const IssueCourrier gestionnaire = gestionnaireMailto(); gestionnaire != IssueCourrier::Montre)
        return gestionnaire;
    const QUrl adresse = adresseMailto(courriel.destinataire, courriel.objet, courriel.texte);
    if (!adresse.isValid())
        return IssueCourrier::Echec;
    return m_ouvreur.ouvrir(adresse) ? IssueCourrier::Montre : IssueCourrier::Echec;
}
