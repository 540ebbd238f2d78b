// The window's commands: one QAction per command, in its menu, triggered by its button
// when it has one; the Print command behind the Print action, and the commands that save
// the report and the table in files.

#include "fenetre_principale.h"

#include "commande_groupe.h"
#include "commande_imprimer.h"
#include "commandes_enregistrer.h"
#include "images.h"
#include "marqueur_impression.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <vector>

namespace {

// Lets the window paint what changed before a step that may block (handing a document
// to the print service). User input stays queued until the command returns: a click
// handled here would start a command inside the one that is still running.
void ceder()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The print in progress as the window shows it: the Print action (and so its button)
// disabled for the whole run, with the commands that would open a file chooser over the
// print's boxes and its wait.
class MarqueurAction : public MarqueurImpression
{
public:
    // The first action is Print's.
    explicit MarqueurAction(std::vector<QAction *> actions) : m_actions(std::move(actions)) {}
    bool impressionEnCours() const override { return !m_actions.front()->isEnabled(); }
    void setImpressionEnCours(bool enCours) override
    {
        for (QAction *action : m_actions)
            action->setEnabled(!enCours);
    }

private:
    std::vector<QAction *> m_actions;
};

enum Menu { Fichier, Calculs, Aide };
using Menus = std::array<QMenu *, 3>;

Menus construireMenus(QMenuBar *barre)
{
    const Menus menus{barre->addMenu(FenetrePrincipale::tr("&Fichier")), barre->addMenu(FenetrePrincipale::tr("&Calculs")),
                      barre->addMenu(QStringLiteral("&?"))};
    menus[Fichier]->setObjectName(QStringLiteral("menuFichier"));
    menus[Calculs]->setObjectName(QStringLiteral("menuCalculs"));
    menus[Aide]->setObjectName(QStringLiteral("menuAide"));
    return menus;
}

} // namespace

void FenetrePrincipale::construireCommandes()
{
    struct Commande
    {
        QAction *FenetrePrincipale::*action;
        const char *nomObjet;
        Menu menu;
        const char *legende;   // the French source of its translation
        void (FenetrePrincipale::*executer)();   // none for Quit, which closes the window
    };
    static const Commande commandes[] = {
        {&FenetrePrincipale::m_actionImprimer, "actionImprimer", Fichier, QT_TR_NOOP("&Imprimer"), &FenetrePrincipale::imprimer},
        {&FenetrePrincipale::m_actionEnregistrerPdf, "actionEnregistrerPdf", Fichier, QT_TR_NOOP("Enregistrer en &PDF…"), &FenetrePrincipale::enregistrerPdf},
        {&FenetrePrincipale::m_actionExporterTableau, "actionExporterTableau", Fichier, QT_TR_NOOP("E&xporter le tableau…"), &FenetrePrincipale::exporterTableau},
        {&FenetrePrincipale::m_actionFeuillesGroupe, "actionFeuillesGroupe", Fichier, QT_TR_NOOP("Feuilles d'un &groupe…"), &FenetrePrincipale::feuillesGroupe},
        {&FenetrePrincipale::m_actionQuitter, "actionQuitter", Fichier, QT_TR_NOOP("&Quitter"), nullptr},
        {&FenetrePrincipale::m_actionCalculer, "actionCalculer", Calculs, QT_TR_NOOP("C&alculer"), &FenetrePrincipale::calculer},
        {&FenetrePrincipale::m_actionInitialiser, "actionInitialiser", Calculs, QT_TR_NOOP("I&nitialiser"), &FenetrePrincipale::initialiser},
        {&FenetrePrincipale::m_actionAPropos, "actionAPropos", Aide, QT_TR_NOOP("À &propos de LANEPACEv1"), &FenetrePrincipale::afficherNotice},
        {&FenetrePrincipale::m_actionContact, "actionContact", Aide, QT_TR_NOOP("Contact  -  &E-Mail"), &FenetrePrincipale::envoyerMail},
        {&FenetrePrincipale::m_actionSiteWeb, "actionSiteWeb", Aide, QT_TR_NOOP("Site &Web"), &FenetrePrincipale::ouvrirSiteWeb},
    };

    const Menus menus = construireMenus(menuBar());
    m_menuAide = menus[Aide];
    for (const Commande &c : commandes) {
        QAction *action = menus[c.menu]->addAction(tr(c.legende));
        action->setObjectName(QLatin1String(c.nomObjet));
        if (c.executer)
            connect(action, &QAction::triggered, this, c.executer);
        this->*c.action = action;
    }
    connect(m_actionQuitter, &QAction::triggered, this, &QWidget::close);
}

void FenetrePrincipale::relierBoutons()
{
    // Each button is its command's action: it triggers it and is enabled with it.
    for (const auto &[bouton, action] : {std::pair{m_boutonCalculer, m_actionCalculer}, std::pair{m_boutonInitialiser, m_actionInitialiser},
                                         std::pair{m_boutonImprimer, m_actionImprimer}}) {
        connect(bouton, &QAbstractButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, bouton, &QWidget::setEnabled);
    }
}

void FenetrePrincipale::construireImpression()
{
    m_marqueurImpression
        = std::make_unique<MarqueurAction>(std::vector{m_actionImprimer, m_actionEnregistrerPdf, m_actionExporterTableau});
    m_commandeImprimer = std::make_unique<CommandeImprimer>(m_dialogues, *m_marqueurImpression, m_plateforme.imprimantes,
                                                            m_plateforme.bureauImpression, &ceder);
    m_commandesEnregistrer = std::make_unique<CommandesEnregistrer>(m_dialogues, m_plateforme.bureauImpression, &ceder);
    m_commandeGroupe = std::make_unique<CommandeGroupe>(m_dialogues, m_plateforme.bureauImpression);
    // Greyed while its sheets are written: one squad at a time.
    connect(m_commandeGroupe.get(), &CommandeGroupe::enCoursChange, m_actionFeuillesGroupe,
            [this](bool enCours) { m_actionFeuillesGroupe->setEnabled(!enCours); });
}
