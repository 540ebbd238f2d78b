#include "fenetre_principale.h"

#include "boite.h"
#include "calcul_course.h"
#include "commande_groupe.h"
#include "commande_imprimer.h"
#include "commandes_enregistrer.h"
#include "controles.h"
#include "feuille.h"
#include "courrier.h"
#include "disposition.h"
#include "fabrique_controles.h"
#include "garde_erreur.h"
#include "grille_resultats.h"
#include "images.h"
#include "instance_unique.h"
#include "listes.h"
#include "longueurs.h"
#include "marqueur_impression.h"
#include "nombres.h"
#include "notice.h"
#include "site_web.h"
#include "tableau.h"
#include "temps.h"
#include "textes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QSessionManager>

#include <algorithm>
#include <optional>

namespace {

// A number read from a list as a 16-bit field; none when the text's number is too large
// to read or the result does not fit.
template<typename Lecture>
std::optional<std::int16_t> entier16(Lecture lecture)
{
    try {
        return versEntier16(lecture());
    } catch (const ErreurOutil &) {
        return std::nullopt;
    }
}

} // namespace

void substituerPoliceFenetre()
{
    // The window's face was designed in a narrow sans serif; of the fonts a Linux desktop
    // has, Liberation Sans keeps the captions and grid heads inside their controls where
    // the wider DejaVu Sans would cut them.
    QFont::insertSubstitution(QLatin1String(disposition::policeFenetre), QStringLiteral("Liberation Sans"));
}

FenetrePrincipale::FenetrePrincipale(const Plateforme &plateforme, QWidget *parent)
    : QMainWindow(parent), m_plateforme(plateforme), m_dialogues(plateforme.dialogues)
{
    setWindowTitle(QLatin1String(textes::titreFenetre));
    QIcon icone;
    for (const int cote : ressources::cotesIcone)
        icone.addPixmap(imageSvg(ressources::icone, QSize(cote, cote), devicePixelRatioF()));
    setWindowIcon(icone);

    construireControles();
    construireCommandes();
    relierBoutons();
    construireImpression();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    relierControles();
    relierSession();
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::construireControles()
{
    using disposition::Id;
    const Controles controles = fabriquerControles(this);
    setCentralWidget(controles[disposition::rang(Id::ZoneClient)]);

    constexpr std::array<Id, listes::nombre> idsListes{Id::ListeDistance, Id::ListeHeures,      Id::ListeMinutes, Id::ListeSecondes,
                                                      Id::ListeCentiemes, Id::ListePourcentage, Id::ListeBassin};
    for (std::size_t liste = 0; liste < m_listes.size(); ++liste)
        m_listes[liste] = controle<QComboBox>(controles, idsListes[liste]);
    prendreControles<QLabel>(controles, {{&m_longueurs, Id::Longueurs},
                                         {&m_tempsCible, Id::TempsCible},
                                         {&m_avertissement, Id::Avertissement},
                                         {&m_adresseWeb, Id::AdresseWeb}});
    prendreControles<QCheckBox>(controles, {{&m_masquer12m5, Id::Masquer12m5}, {&m_masquer25m, Id::Masquer25m}});
    prendreControles<BoutonImage>(controles, {{&m_boutonCalculer, Id::BoutonCalculer},
                                              {&m_boutonInitialiser, Id::BoutonInitialiser},
                                              {&m_boutonImprimer, Id::BoutonImprimer}});
    m_cadreTemps = controle<QGroupBox>(controles, Id::CadreTemps);
    m_logo = controle<ImageCliquable>(controles, Id::Logo);
    m_grille = controle<GrilleResultats>(controles, Id::Grille);

    // The web address waits for the grid or the logo to show it.
    m_adresseWeb->hide();
}

void FenetrePrincipale::relierControles()
{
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
}

void FenetrePrincipale::relierSession()
{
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

// ---------------------------------------------------------------------------------------
// Start-up

bool FenetrePrincipale::demarrer()
{
    if (m_plateforme.instance.autreCopieEnCours())
        return false;

    ecrireEntetes(1, 0);
    remplirListes();
    // A freshly started window counts as untouched, whatever the list reactions set.
    m_saisieModifiee = false;
    return true;
}

void FenetrePrincipale::remplirListes()
{
    // Each first selection runs the list's reaction, as a choice of the user would: that
    // sets the time frame's caption, the lengths label and the highlighted distance.
    m_listes[listes::distance]->addItems(listes::distancesFixes() + listes::distancesLongues());
    selectionner(listes::distance, 0);
    m_listes[listes::bassin]->addItems(listes::bassins());
    selectionner(listes::bassin, 0);
    const QStringList temps[] = {listes::heuresListe(), listes::deuxChiffres(listes::dernieresMinutes),
                                 listes::deuxChiffres(listes::dernieresSecondes), listes::deuxChiffres(listes::derniersCentiemes)};
    for (int liste = listes::heures; liste <= listes::centiemes; ++liste) {
        m_listes[liste]->addItems(temps[liste - listes::heures]);
        selectionner(liste, 0);
    }
    m_listes[listes::pourcentage]->addItems(listes::pourcentagesComplets());
    m_listes[listes::pourcentage]->removeItem(listes::positionRetiree);
    selectionner(listes::pourcentage, 0);
}

void FenetrePrincipale::selectionner(int liste, int position)
{
    m_listes[liste]->setCurrentIndex(position);
    // A selection made by the program raises the same reaction as the user's choice,
    // even when the item was already selected.
    listeChoisie(liste);
}

void FenetrePrincipale::ecrireEntetes(int premiereColonne, int pourcentage)
{
    for (int colonne = premiereColonne; colonne < colonnesGrille; ++colonne)
        m_grille->setEntete(colonne, enteteResultats(colonne, pourcentage));
}

// ---------------------------------------------------------------------------------------
// Reactions to the lists. Nothing here can fail but reading a number: a number too large
// counts as 0, as an unreadable list text would, and leaves the lengths label as it was.

void FenetrePrincipale::listeChoisie(int liste)
{
    // A result on show no longer matches the inputs.
    if (!m_grilleEffacee) {
        effacerGrille();
        m_grilleEffacee = true;
    }
    // A change of pool alone does not count as touching the inputs.
    if (liste != listes::bassin)
        m_saisieModifiee = true;

    switch (liste) {
    case listes::distance: {
        const QString distance = m_listes[listes::distance]->currentText();
        m_cadreTemps->setTitle(textes::titreCadreTemps(distance));
        majLongueurs();
        m_grille->setRangeeDistance(entier16([&] { return ligneDeMetres(lireNombre(distance)); }).value_or(0));
        break;
    }
    case listes::pourcentage:
        ecrireEntetes(3, entier16([this] { return lireNombre(m_listes[listes::pourcentage]->currentText()); }).value_or(0));
        break;
    case listes::bassin:
        majLongueurs();
        break;
    default:
        break;
    }
}

void FenetrePrincipale::majLongueurs()
{
    try {
        if (const auto libelle = libelleLongueurs(m_listes[listes::distance]->currentText(), m_listes[listes::bassin]->currentIndex(), QLocale()))
            m_longueurs->setText(*libelle);
    } catch (const ErreurOutil &) {
        // A length count past what the label can say: the label stays as it was.
    }
}

// ---------------------------------------------------------------------------------------
// Row display options

void FenetrePrincipale::masquerRangees()
{
    QList<int> masquees;
    for (int r = 1; r < lignesGrille; ++r) {
        if (ligneMasquee(r, m_masquer12m5->isChecked(), m_masquer25m->isChecked()))
            masquees << r;
    }
    m_grille->setRangeesMasquees(masquees);
}

// ---------------------------------------------------------------------------------------
// Commands

void FenetrePrincipale::calculer()
{
    // The grid still shows the result of these very inputs.
    if (!m_grilleEffacee)
        return;
    calcul();
    m_saisieModifiee = true;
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
    if (rienAInitialiser || !m_saisieModifiee)
        return;
    if (m_dialogues.afficher(textes::questionInitialiser()) != Reponse::Ok)
        return;

    initSaisie();
    effacerGrille();
    // After initSaisie: its list changes went through the reactions, which set both flags.
    m_grilleEffacee = true;
    m_saisieModifiee = false;
}

void FenetrePrincipale::imprimer()
{
    m_commandeImprimer->executer(feuilleAffichee(), logoRapport());
}

void FenetrePrincipale::enregistrerPdf()
{
    m_commandesEnregistrer->enregistrerPdf(feuilleAffichee(), logoRapport());
}

void FenetrePrincipale::exporterTableau()
{
    m_commandesEnregistrer->exporterTableau(feuilleAffichee());
}

void FenetrePrincipale::feuillesGroupe()
{
    // No chooser over a print's boxes or its wait.
    if (impressionEnCours())
        return;
    m_commandeGroupe->executer(logoRapport());
}

FeuilleCourse FenetrePrincipale::feuilleAffichee() const
{
    // Every list change and every reset clears the grid and the result with it: while a
    // table is shown, the lists are those it was calculated from.
    return feuilleCalculee(listesCourse(), m_saisie, m_resultat, QLocale());
}

ListesCourse FenetrePrincipale::listesCourse() const
{
    ListesCourse course;
    course.distance = m_listes[listes::distance]->currentText();
    course.bassin = listes::longueursBassin.at(std::size_t(std::max(m_listes[listes::bassin]->currentIndex(), 0)));
    course.heures = m_listes[listes::heures]->currentText();
    course.minutes = m_listes[listes::minutes]->currentText();
    course.secondes = m_listes[listes::secondes]->currentText();
    course.centiemes = m_listes[listes::centiemes]->currentText();
    course.pourcentage = m_listes[listes::pourcentage]->currentText();
    return course;
}

void FenetrePrincipale::lireEntrees(bool avecDistance)
{
    lireSaisie(m_saisie, listesCourse(), avecDistance);
}

void FenetrePrincipale::calcul()
{
    // Reading a list into a 16-bit field and the fixed-point arithmetic can fail; what was
    // written before the failure stays and the grid keeps no stale result.
    garder(m_dialogues, textes::titreErreur(), [this] {
        m_grilleEffacee = false;
        const ResultatCalcul resultat = calculCourse(
            m_saisie, listesCourse(), [this](const Controle &controle) { return m_dialogues.afficher(controle.boite); }, QLocale());
        if (resultat.arrete) {
            arreterCalcul();
            return;
        }
        // Calculate runs only on a cleared grid: the table is handed over whole, and the
        // grid repaints once for all its rows.
        m_tempsCible->setText(resultat.tempsCible);
        m_resultat = resultat;
        m_grille->afficherTableau(resultat.tableau);
    });
}

void FenetrePrincipale::arreterCalcul()
{
    effacerGrille();
    m_grilleEffacee = true;
}

void FenetrePrincipale::effacerGrille()
{
    m_grille->effacer();
    m_resultat = ResultatCalcul();
}

void FenetrePrincipale::initSaisie()
{
    // Every list but the pool's back on its first entry, each through its reaction.
    for (int liste = listes::distance; liste <= listes::pourcentage; ++liste)
        selectionner(liste, 0);
    m_tempsCible->setText(QString::fromUtf8(textes::tempsNul));
}

// ---------------------------------------------------------------------------------------
// Grid help and focus

void FenetrePrincipale::afficherAideGrille()
{
    m_dialogues.afficher(textes::informationGrille());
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
    return m_dialogues.afficher(textes::questionQuitter()) != Reponse::Annuler;
}

void FenetrePrincipale::closeEvent(QCloseEvent *evenement)
{
    if (m_fermetureAcceptee || confirmerFermeture())
        evenement->accept();
    else
        evenement->ignore();
}
