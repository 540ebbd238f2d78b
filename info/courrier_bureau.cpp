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
int CourrierBureau::gestionnaireMailto() const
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
        return erreursCourrier::echecConnexion;   // xdg-utils is not installed
    if (!requete.waitForFinished(delai)) {
        requete.kill();
        requete.waitForFinished(delai);
        return erreursCourrier::echec;
    }
    if (requete.exitStatus() != QProcess::NormalExit)
        return erreursCourrier::echec;
    // It prints the handler's desktop entry, or nothing when there is none.
    if (requete.readAllStandardOutput().trimmed().isEmpty())
        return erreursCourrier::echecConnexion;
    return erreursCourrier::aucune;
}

int CourrierBureau::ouvrirSession()
{
    const int erreur = gestionnaireMailto();
    m_sessionOuverte = erreur == erreursCourrier::aucune;
    m_brouillon = {};
    return erreur;
}

int CourrierBureau::rattacherMessage()
{
    return m_sessionOuverte ? erreursCourrier::aucune : erreursCourrier::echec;
}

int CourrierBureau::composer()
{
    if (!m_sessionOuverte)
        return erreursCourrier::echec;
    m_brouillon = {};
    return erreursCourrier::aucune;
}

int CourrierBureau::definirDestinataire(const QString &adresse)
{
    if (!m_sessionOuverte)
        return erreursCourrier::echec;
    m_brouillon.destinataire = adresse;
    return erreursCourrier::aucune;
}

int CourrierBureau::definirObjet(const QString &objet)
{
    if (!m_sessionOuverte)
        return erreursCourrier::echec;
    m_brouillon.objet = objet;
    return erreursCourrier::aucune;
}

int CourrierBureau::definirTexte(const QString &texte)
{
    if (!m_sessionOuverte)
        return erreursCourrier::echec;
    m_brouillon.texte = texte;
    return erreursCourrier::aucune;
}

int CourrierBureau::envoyer(bool avecDialogue)
{
    // A mailto: address can only be shown to the user, never sent unseen.
    if (!m_sessionOuverte || !avecDialogue)
        return erreursCourrier::echec;
    const QUrl adresse = adresseMailto(m_brouillon.destinataire, m_brouillon.objet, m_brouillon.texte);
    if (!adresse.isValid())
        return erreursCourrier::echec;
    return m_ouvreur.ouvrir(adresse) ? erreursCourrier::aucune : erreursCourrier::echecConnexion;
}

int CourrierBureau::fermerSession()
{
    if (!m_sessionOuverte)
        return erreursCourrier::echec;
    m_sessionOuverte = false;
    m_brouillon = {};
    return erreursCourrier::aucune;
}
