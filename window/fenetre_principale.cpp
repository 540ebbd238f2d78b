#include "fenetre_principale.h"

#include "boite.h"
#include "commande_imprimer.h"
#include "marqueur_impression.h"
#include "controles.h"
#include "courrier.h"
#include "garde_erreur.h"
#include "disposition.h"
#include "grille_resultats.h"
#include "images.h"
#include "instance_unique.h"
#include "listes.h"
#include "longueurs.h"
#include "nombres.h"
#include "notice.h"
#include "rapport.h"
#include "site_web.h"
#include "tableau.h"
#include "temps.h"
#include "twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QSessionManager>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using disposition::Id;
using Widgets = std::array<QWidget *, disposition::nombreIds>;

const QString titreErreur = QStringLiteral("LANEPACEv1 - ERREUR");
const QString tempsNul = QStringLiteral("00 : 00 ' : 00 '' : 00");

// The lists in the order of the listes:: constants.
constexpr std::array<Id, 7> idsListes{Id::ListeDistance, Id::ListeHeures,      Id::ListeMinutes, Id::ListeSecondes,
                                      Id::ListeCentiemes, Id::ListePourcentage, Id::ListeBassin};

QString texte(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

Boite boiteInformationGrille()
{
    return Boite{QStringLiteral("Rentrer des données cohérentes.") + retourChariot + retourChariot
                     + QStringLiteral("Attention aux anomalies statistiques.") + retourChariot + retourChariot
                     + QStringLiteral("Toutes les incohérences et anomalies statistiques ne sont pas taitées et/ou signalées !"),
                 QStringLiteral("LANEPACEv1 - Information"), Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite questionInitialiser()
{
    return Boite{QStringLiteral("Effacer toutes les données et/ou initialiser."), QStringLiteral("LANEPACEv1 - Initialisation"),
                 Icone::Information, Boutons::OkAnnuler, Reponse::Annuler};
}

Boite questionQuitter()
{
    return Boite{QStringLiteral("Quitter LANEPACEv1 !"), QStringLiteral("LANEPACEv1 - Quitter la session"), Icone::Information,
                 Boutons::OkAnnuler, Reponse::Annuler};
}

// Lets the window paint what changed before a step that may block (handing a document
// to the print service). User input stays queued until the command returns: a click
// handled here would start a command inside the one that is still running.
void ceder()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The print in progress as the window shows it: the Print action (and so its button)
// disabled for the whole run.
class MarqueurAction : public MarqueurImpression
{
public:
    explicit MarqueurAction(QAction *action) : m_action(action) {}
    bool impressionEnCours() const override { return !m_action->isEnabled(); }
    void setImpressionEnCours(bool enCours) override { m_action->setEnabled(!enCours); }

private:
    QAction *m_action;
};

// A list's number as a 16-bit field; none when it does not fit.
std::optional<std::int16_t> entier16(double x)
{
    try {
        return versEntier16(x);
    } catch (const ErreurOutil &) {
        return std::nullopt;
    }
}

QFont policeControle(const disposition::Controle &c)
{
    QFont police(QLatin1String(disposition::policeFenetre));
    police.setPointSizeF(c.points);
    police.setBold(c.gras);
    return police;
}

void colorer(QWidget *widget, const disposition::Controle &c)
{
    QPalette p = widget->palette();
    // A label's "control default" text is the ordinary black, not its frame's navy.
    const QColor texteParDefaut = c.genre == disposition::Genre::Etiquette ? QColor(Qt::black) : QColor();
    if (const auto t = disposition::couleur(c.couleurTexte).value_or(texteParDefaut); t.isValid()) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, t);
    }
    if (const auto f = disposition::couleur(c.couleurFond)) {
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, *f);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
}

QWidget *creer(const disposition::Controle &c, QWidget *conteneur)
{
    switch (c.genre) {
    case disposition::Genre::Image:
        return new ImageCliquable(ressources::logo, ressources::tailleLogo, conteneur);
    case disposition::Genre::Etiquette: {
        auto *etiquette = new QLabel(texte(c.legende), conteneur);
        etiquette->setAlignment(c.alignement);
        if (c.bordure)
            etiquette->setFrameStyle(QFrame::Box | QFrame::Plain);
        return etiquette;
    }
    case disposition::Genre::Bouton: {
        const QString base = QStringLiteral(":/lanepace/") + QLatin1String(c.image);
        return new BoutonImage(base + QStringLiteral(".svg"), base + QStringLiteral("_enfonce.svg"),
                               c.imageInactive ? base + QStringLiteral("_inactif.svg") : QString(), conteneur);
    }
    case disposition::Genre::Cadre:
        return new QGroupBox(texte(c.legende), conteneur);
    case disposition::Genre::Liste:
        return new QComboBox(conteneur);
    case disposition::Genre::Case:
        return new QCheckBox(texte(c.legende), conteneur);
    case disposition::Genre::Grille:
        return new GrilleResultats(QLocale(), conteneur);
    }
    Q_UNREACHABLE();
}

template<typename T>
T *widget(const Widgets &widgets, Id id)
{
    auto *w = qobject_cast<T *>(widgets[disposition::rang(id)]);
    Q_ASSERT(w);
    return w;
}

} // namespace

FenetrePrincipale::FenetrePrincipale(const Plateforme &plateforme, QWidget *parent)
    : QMainWindow(parent), m_plateforme(plateforme), m_dialogues(plateforme.dialogues)
{
    // The window's face was designed in a narrow sans serif; of the fonts a Linux desktop
    // has, Liberation Sans keeps the captions and grid heads inside their controls where
    // the wider DejaVu Sans would cut them.
    QFont::insertSubstitution(QLatin1String(disposition::policeFenetre), QStringLiteral("Liberation Sans"));
    setWindowTitle(QStringLiteral("LANEPACEv1"));
    QIcon icone;
    for (const int cote : {16, 24, 32, 48})
        icone.addPixmap(imageSvg(ressources::icone, QSize(cote, cote), devicePixelRatioF()));
    setWindowIcon(icone);

    construireControles();
    construireCommandes();
    m_marqueurImpression = std::make_unique<MarqueurAction>(m_actionImprimer);
    m_commandeImprimer = std::make_unique<CommandeImprimer>(m_dialogues, *m_marqueurImpression, m_plateforme.imprimantes,
                                                            m_plateforme.bureauImpression, &ceder);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (int liste = 0; liste < int(m_listes.size()); ++liste)
        connect(m_listes[liste], &QComboBox::activated, this, [this, liste] { listeChoisie(liste); });
    connect(m_masquer12m5, &QCheckBox::clicked, this, &FenetrePrincipale::masquerRangees);
    connect(m_masquer25m, &QCheckBox::clicked, this, &FenetrePrincipale::masquerRangees);
    connect(m_grille, &GrilleResultats::doubleClique, this, &FenetrePrincipale::afficherAideGrille);
    connect(m_grille, &GrilleResultats::caractereTape, this, &FenetrePrincipale::afficherAideGrille);
    connect(m_grille, &GrilleResultats::focusChange, this, &FenetrePrincipale::grilleActive);
    connect(m_logo, &ImageCliquable::survole, this, &FenetrePrincipale::montrerAdresseWeb);
    connect(m_logo, &ImageCliquable::clique, this, &FenetrePrincipale::afficherNotice);
    m_adresseWeb->setMouseTracking(true);
    m_adresseWeb->installEventFilter(this);
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &session) {
        if (!isVisible() || !session.allowsInteraction())
            return;
        const bool fermer = confirmerFermeture();
        session.release();
        if (fermer)
            m_fermetureAcceptee = true;
        else
            session.cancel();
    });
#endif
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::construireControles()
{
    auto *fond = new ImageFond(ressources::fond, ressources::tailleFond, this);
    fond->setObjectName(QStringLiteral("zoneClient"));
    fond->setFixedSize(twips::enPixels(disposition::zoneClientTwips.width()), twips::enPixels(disposition::zoneClientTwips.height()));
    setCentralWidget(fond);

    Widgets widgets{};
    widgets[disposition::rang(Id::ZoneClient)] = fond;
    const QCursor main = curseurMain();
    std::vector<std::pair<int, QWidget *>> ordreTabulation;
    for (const disposition::Controle &c : disposition::controles()) {
        QWidget *w = creer(c, widgets[disposition::rang(c.conteneur)]);
        widgets[disposition::rang(c.id)] = w;
        w->setObjectName(QLatin1String(c.nomObjet));
        w->setGeometry(twips::enPixels(c.gauche, c.haut, c.largeur, c.hauteur));
        w->setFont(policeControle(c));
        colorer(w, c);
        w->setToolTip(texte(c.infobulle));
        // Labels, frames and lists are read by what they show (their tooltip becomes the
        // description); a picture has nothing to read but its tooltip.
        if (c.genre == disposition::Genre::Bouton || c.genre == disposition::Genre::Image)
            w->setAccessibleName(texte(c.infobulle));
        if (c.mainPointee)
            w->setCursor(main);
        if (c.tabulation >= 0 && w->focusPolicy() != Qt::NoFocus)
            ordreTabulation.emplace_back(c.tabulation, w);
    }

    for (std::size_t liste = 0; liste < m_listes.size(); ++liste)
        m_listes[liste] = widget<QComboBox>(widgets, idsListes[liste]);
    m_longueurs = widget<QLabel>(widgets, Id::Longueurs);
    m_tempsCible = widget<QLabel>(widgets, Id::TempsCible);
    m_avertissement = widget<QLabel>(widgets, Id::Avertissement);
    m_adresseWeb = widget<QLabel>(widgets, Id::AdresseWeb);
    m_cadreTemps = widget<QGroupBox>(widgets, Id::CadreTemps);
    m_masquer12m5 = widget<QCheckBox>(widgets, Id::Masquer12m5);
    m_masquer25m = widget<QCheckBox>(widgets, Id::Masquer25m);
    m_boutonCalculer = widget<BoutonImage>(widgets, Id::BoutonCalculer);
    m_boutonInitialiser = widget<BoutonImage>(widgets, Id::BoutonInitialiser);
    m_boutonImprimer = widget<BoutonImage>(widgets, Id::BoutonImprimer);
    m_logo = widget<ImageCliquable>(widgets, Id::Logo);
    m_grille = widget<GrilleResultats>(widgets, Id::Grille);

    m_adresseWeb->hide();

    std::stable_sort(ordreTabulation.begin(), ordreTabulation.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < ordreTabulation.size(); ++i)
        setTabOrder(ordreTabulation[i - 1].second, ordreTabulation[i].second);
    if (!ordreTabulation.empty())
        ordreTabulation.front().second->setFocus(Qt::OtherFocusReason);
}

void FenetrePrincipale::construireCommandes()
{
    enum Menu { Fichier, Calculs, Aide };
    struct Commande
    {
        QAction *FenetrePrincipale::*action;
        const char *nomObjet;
        Menu menu;
        const char *legende;
        void (FenetrePrincipale::*executer)();   // none yet for the commands still to come
    };
    static const Commande commandes[] = {
        {&FenetrePrincipale::m_actionImprimer, "actionImprimer", Fichier, "&Imprimer", &FenetrePrincipale::imprimer},
        {&FenetrePrincipale::m_actionQuitter, "actionQuitter", Fichier, "&Quitter", nullptr},
        {&FenetrePrincipale::m_actionCalculer, "actionCalculer", Calculs, "C&alculer", &FenetrePrincipale::calculer},
        {&FenetrePrincipale::m_actionInitialiser, "actionInitialiser", Calculs, "I&nitialiser", &FenetrePrincipale::initialiser},
        {&FenetrePrincipale::m_actionAPropos, "actionAPropos", Aide, "À &propos d'LANEPACEv1", &FenetrePrincipale::afficherNotice},
        {&FenetrePrincipale::m_actionContact, "actionContact", Aide, "Contact  -  &E-Mail", &FenetrePrincipale::envoyerMail},
        {&FenetrePrincipale::m_actionSiteWeb, "actionSiteWeb", Aide, "Site &Web", &FenetrePrincipale::ouvrirSiteWeb},
    };

    const std::array menus{menuBar()->addMenu(QStringLiteral("&Fichier")), menuBar()->addMenu(QStringLiteral("&Calculs")),
                           menuBar()->addMenu(QStringLiteral("&?"))};
    menus[Fichier]->setObjectName(QStringLiteral("menuFichier"));
    menus[Calculs]->setObjectName(QStringLiteral("menuCalculs"));
    menus[Aide]->setObjectName(QStringLiteral("menuAide"));
    m_menuAide = menus[Aide];

    for (const Commande &c : commandes) {
        QAction *action = menus[c.menu]->addAction(texte(c.legende));
        action->setObjectName(QLatin1String(c.nomObjet));
        if (c.executer)
            connect(action, &QAction::triggered, this, c.executer);
        this->*c.action = action;
    }
    connect(m_actionQuitter, &QAction::triggered, this, &QWidget::close);

    // Each button is its command's action: it triggers it and is enabled with it.
    for (const auto &[bouton, action] : {std::pair{m_boutonCalculer, m_actionCalculer}, std::pair{m_boutonInitialiser, m_actionInitialiser},
                                         std::pair{m_boutonImprimer, m_actionImprimer}}) {
        connect(bouton, &QAbstractButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, bouton, &QWidget::setEnabled);
    }
}

// ---------------------------------------------------------------------------------------
// Start-up

bool FenetrePrincipale::demarrer()
{
    if (m_plateforme.instance.autreCopieEnCours())
        return false;

    for (int colonne = 1; colonne < GrilleResultats::colonnes; ++colonne)
        m_grille->setEntete(colonne, enteteResultats(colonne, 0));

    // Each first selection runs the list's reaction, as a choice of the user would: that
    // sets the time frame's caption, the lengths label and the highlighted distance.
    m_listes[listes::distance]->addItems(listes::distancesFixes() + listes::distancesLongues());
    selectionner(listes::distance, 0);
    m_listes[listes::bassin]->addItems(listes::bassins());
    selectionner(listes::bassin, 0);
    const QStringList temps[] = {listes::heuresListe(), listes::deuxChiffres(59), listes::deuxChiffres(59), listes::deuxChiffres(99)};
    for (int liste = listes::heures; liste <= listes::centiemes; ++liste) {
        m_listes[liste]->addItems(temps[liste - listes::heures]);
        selectionner(liste, 0);
    }
    m_listes[listes::pourcentage]->addItems(listes::pourcentagesComplets());
    m_listes[listes::pourcentage]->removeItem(listes::positionRetiree);
    selectionner(listes::pourcentage, 0);

    // A freshly started window counts as untouched, whatever the reactions above set.
    m_saisie.saisieModifiee = false;
    return true;
}

void FenetrePrincipale::selectionner(int liste, int position)
{
    m_listes[liste]->setCurrentIndex(position);
    // A selection made by the program raises the same reaction as the user's choice,
    // even when the item was already selected.
    listeChoisie(liste);
}

// ---------------------------------------------------------------------------------------
// Reactions to the lists. Nothing here can fail but reading a number, which leaves its
// value at 0, as an unreadable list text would.

void FenetrePrincipale::listeChoisie(int liste)
{
    const int n = entier16(lireNombre(m_listes[listes::distance]->currentText()) / 12.5).value_or(0);
    const int p = entier16(lireNombre(m_listes[listes::pourcentage]->currentText())).value_or(0);

    if (!m_saisie.grilleEffacee) {
        m_grille->setVisible(false);
        effacerGrille();
        m_grille->setVisible(true);
        m_saisie.grilleEffacee = true;
    }

    switch (liste) {
    case listes::distance:
        m_saisie.grilleEffacee = true;
        m_saisie.saisieModifiee = true;
        m_cadreTemps->setTitle(QStringLiteral("TEMPS au ") + m_listes[listes::distance]->currentText() + QStringLiteral(" m (100%)"));
        majLongueurs();
        m_grille->setRangeeDistance(n);
        break;
    case listes::heures:
    case listes::minutes:
    case listes::secondes:
    case listes::centiemes:
        m_saisie.grilleEffacee = true;
        m_saisie.saisieModifiee = true;
        break;
    case listes::pourcentage:
        m_saisie.grilleEffacee = true;
        m_saisie.saisieModifiee = true;
        m_grille->setEntete(3, enteteResultats(3, p));
        m_grille->setEntete(4, enteteResultats(4, p));
        break;
    case listes::bassin:
        // A change of pool alone does not count as touching the inputs.
        majLongueurs();
        break;
    default:
        break;
    }
}

void FenetrePrincipale::majLongueurs()
{
    if (const auto libelle = libelleLongueurs(m_listes[listes::distance]->currentText(), m_listes[listes::bassin]->currentIndex(), QLocale()))
        m_longueurs->setText(*libelle);
}

// ---------------------------------------------------------------------------------------
// Row display options: "12.5 M" hides the odd rows, "25 M" the odd multiples of 25 m
// (rows 2, 6, 10 ...). The two sets never meet, so each box acts on its own rows only.

void FenetrePrincipale::masquerRangees()
{
    const bool masquer12m5 = m_masquer12m5->isChecked();
    const bool masquer25m = m_masquer25m->isChecked();
    QList<int> masquees;
    for (int r = 1; r < GrilleResultats::rangees; ++r) {
        if ((masquer12m5 && r % 2 == 1) || (masquer25m && r % 4 == 2))
            masquees << r;
    }
    m_grille->setRangeesMasquees(masquees);
}

// ---------------------------------------------------------------------------------------
// Commands

void FenetrePrincipale::calculer()
{
    // The grid still shows the result of these very inputs.
    if (!m_saisie.grilleEffacee)
        return;
    m_grille->setVisible(false);
    calcul();
    m_grille->setVisible(true);
    m_saisie.saisieModifiee = true;
}

void FenetrePrincipale::initialiser()
{
    try {
        lireEntrees(false);
    } catch (const ErreurOutil &) {
        // The fields keep what was read before the one that does not fit.
    }
    const SecondesFixes somme = SecondesFixes::depuisEntier(sommeEntiere(m_saisie.heures, m_saisie.minutes, m_saisie.secondes))
        + m_saisie.centiemes + SecondesFixes::depuisEntier(m_saisie.pourcentage);
    const bool rienAInitialiser = somme == SecondesFixes() && m_listes[listes::distance]->currentIndex() == 0;
    if (rienAInitialiser || !m_saisie.saisieModifiee)
        return;
    if (m_dialogues.afficher(questionInitialiser()) != Reponse::Ok)
        return;

    m_grille->setVisible(false);
    initSaisie();
    effacerGrille();
    m_grille->setVisible(true);
    // After initSaisie: its list changes went through the reactions, which set both flags.
    m_saisie.grilleEffacee = true;
    m_saisie.saisieModifiee = false;
}

void FenetrePrincipale::imprimer()
{
    m_commandeImprimer->executer(contenuRapport(), m_saisie.nombreLignes, logoRapport());
}

ContenuRapport FenetrePrincipale::contenuRapport() const
{
    // What the window shows now, hidden grid rows included: the report is printed from the
    // texts, whatever the lists held when the table was calculated.
    ContenuRapport contenu;
    contenu.distance = m_listes[listes::distance]->currentText();
    contenu.heures = m_listes[listes::heures]->currentText();
    contenu.minutes = m_listes[listes::minutes]->currentText();
    contenu.secondes = m_listes[listes::secondes]->currentText();
    contenu.centiemes = m_listes[listes::centiemes]->currentText();
    contenu.pourcentage = m_listes[listes::pourcentage]->currentText();
    contenu.bassin = m_listes[listes::bassin]->currentText();
    contenu.longueurs = m_longueurs->text();
    contenu.tempsCible = m_tempsCible->text();
    contenu.avertissement = m_avertissement->text();
    for (int r = 0; r < GrilleResultats::rangees; ++r) {
        for (int c = 0; c < GrilleResultats::colonnes; ++c)
            contenu.grille[std::size_t(r)][std::size_t(c)] = m_grille->texte(r, c);
    }
    return contenu;
}

void FenetrePrincipale::lireEntrees(bool avecDistance)
{
    // Field by field, so that a failure leaves the fields read before it.
    if (avecDistance)
        m_saisie.distance = versEntier16(lireNombre(m_listes[listes::distance]->currentText()));
    m_saisie.heures = versEntier16(lireNombre(m_listes[listes::heures]->currentText()));
    m_saisie.minutes = versEntier16(lireNombre(m_listes[listes::minutes]->currentText()));
    m_saisie.secondes = versEntier16(lireNombre(m_listes[listes::secondes]->currentText()));
    m_saisie.centiemes = SecondesFixes::depuisDouble(lireNombre(m_listes[listes::centiemes]->currentText()));
    m_saisie.pourcentage = versEntier16(lireNombre(m_listes[listes::pourcentage]->currentText()));
}

void FenetrePrincipale::calcul()
{
    // Reading a list into a 16-bit field and the fixed-point arithmetic can fail; what was
    // written before the failure stays and the grid keeps no stale result.
    garder(m_dialogues, titreErreur, [this] {
        m_saisie.grilleEffacee = false;
        lireEntrees(true);
        const QString echo = texteSaisie(m_saisie.heures, m_saisie.minutes, m_saisie.secondes, m_saisie.centiemes);
        const QString texteDistance = m_listes[listes::distance]->currentText();

        for (const Controle &controle : controlesSaisie(m_saisie, echo, texteDistance)) {
            const Reponse reponse = m_dialogues.afficher(controle.boite);
            if (controle.arrete || reponse != Reponse::Ok) {
                arreterCalcul();
                return;
            }
        }

        effacerGrille();
        const QLocale locale;
        const SecondesFixes tc = tempsReference(m_saisie.heures, m_saisie.minutes, m_saisie.secondes, m_saisie.centiemes, locale);
        const SecondesFixes tx = tempsPourcentage(tc, m_saisie.pourcentage, locale);
        m_tempsCible->setText(texteTemps(tx));
        const TableauTemps tableau = tableauTemps(tc, tx, m_saisie.distance, locale);
        m_saisie.nombreLignes = tableau.lignes;
        m_grille->afficherTableau(tableau);
    });
}

void FenetrePrincipale::arreterCalcul()
{
    effacerGrille();
    m_saisie.grilleEffacee = true;
}

void FenetrePrincipale::effacerGrille()
{
    m_grille->effacer();
}

void FenetrePrincipale::initSaisie()
{
    // Every list but the pool's back on its first entry, each through its reaction.
    for (int liste = listes::distance; liste <= listes::pourcentage; ++liste)
        selectionner(liste, 0);
    m_tempsCible->setText(tempsNul);
}

// ---------------------------------------------------------------------------------------
// Grid help and focus

void FenetrePrincipale::afficherAideGrille()
{
    m_dialogues.afficher(boiteInformationGrille());
}

void FenetrePrincipale::grilleActive(bool active)
{
    m_adresseWeb->setVisible(active);
}

// ---------------------------------------------------------------------------------------
// The web address: the pointer over the logo shows it; the pointer over the address hides
// it and drops the "?" menu down, where "Site Web" opens it. A hidden label sees no more
// moves, so the menu drops once per appearance of the address.

void FenetrePrincipale::montrerAdresseWeb()
{
    m_adresseWeb->show();
}

bool FenetrePrincipale::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_adresseWeb && evenement->type() == QEvent::MouseMove && m_adresseWeb->isVisible()) {
        m_adresseWeb->hide();
        // Once the move is handled, as a menu opened from the keyboard would be.
        QMetaObject::invokeMethod(
            this, [this] { menuBar()->setActiveAction(m_menuAide->menuAction()); }, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------------------------------
// Information and contact

void FenetrePrincipale::afficherNotice()
{
    m_dialogues.afficher(boiteNotice());
}

void FenetrePrincipale::envoyerMail()
{
    ::envoyerMail(m_plateforme.courrier, m_dialogues, impressionEnCours());
}

void FenetrePrincipale::ouvrirSiteWeb()
{
    ::ouvrirSiteWeb(m_plateforme.ouvreur, m_dialogues, impressionEnCours());
}

bool FenetrePrincipale::impressionEnCours() const
{
    return m_marqueurImpression->impressionEnCours();
}

// ---------------------------------------------------------------------------------------
// Closing

bool FenetrePrincipale::confirmerFermeture()
{
    return m_dialogues.afficher(questionQuitter()) != Reponse::Annuler;
}

void FenetrePrincipale::closeEvent(QCloseEvent *evenement)
{
    if (m_fermetureAcceptee || confirmerFermeture())
        evenement->accept();
    else
        evenement->ignore();
}
