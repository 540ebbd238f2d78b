#pragma once

#include "dialogues_script.h"
#include "doubles_bureau.h"
#include "doubles_impression.h"
#include "instance_script.h"
#include "fenetre_principale.h"
#include "grille_resultats.h"
#include "listes.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <array>
#include <memory>

// The window's font substitution, made once at start-up as the program makes it.
Q_COREAPP_STARTUP_FUNCTION(substituerPoliceFenetre)

// A started window with scripted boxes, as a user finds it after start-up, and the
// gestures a user makes on it: choosing list items, clicking buttons, menu commands.
struct FenetreTest
{
    DialoguesScript dialogues;
    InstanceScript instance;
    OuvreurEnregistre ouvreur;
    SessionEnregistree courrier;
    ServiceScript imprimantes;
    ChoixScript choixFichier;
    std::unique_ptr<FenetrePrincipale> fenetre;
    bool demarre = false;

    // `autresImprimantes` in place of the scripted one: the real print service, say.
    explicit FenetreTest(bool montrer = true, ServiceImpression *autresImprimantes = nullptr)
    {
        fenetre = std::make_unique<FenetrePrincipale>(Plateforme{dialogues, instance, ouvreur, courrier,
                                                                 autresImprimantes ? *autresImprimantes : imprimantes,
                                                                 choixFichier});
        demarre = fenetre->demarrer();
        if (montrer) {
            fenetre->show();
            (void)QTest::qWaitForWindowExposed(fenetre.get());
        }
    }

    template<typename T = QWidget>
    T *controle(const QString &nom) const
    {
        return fenetre->findChild<T *>(nom);
    }

    // The lists by the listes:: constants.
    QComboBox *liste(int indice) const
    {
        static const std::array<QString, 7> noms{QStringLiteral("listeDistance"),  QStringLiteral("listeHeures"),
                                                 QStringLiteral("listeMinutes"),   QStringLiteral("listeSecondes"),
                                                 QStringLiteral("listeCentiemes"), QStringLiteral("listePourcentage"),
                                                 QStringLiteral("listeBassin")};
        return controle<QComboBox>(noms.at(indice));
    }

    QAction *action(const QString &nom) const { return controle<QAction>(nom); }
    GrilleResultats *grille() const { return controle<GrilleResultats>(QStringLiteral("grille")); }
    QString tempsCible() const { return controle<QLabel>(QStringLiteral("tempsCible"))->text(); }

    // The rows of the grid that show a result: the calculated table runs from row 1 down.
    int rangeesRemplies() const
    {
        int n = 0;
        while (n + 1 < lignesGrille && !grille()->texte(n + 1, 1).isEmpty())
            ++n;
        return n;
    }

    // Chooses an item as the user does: the list raises its reaction.
    void choisir(int indice, const QString &item)
    {
        QComboBox *l = liste(indice);
        const int position = l->findText(item);
        QVERIFY2(position >= 0, qPrintable(item));
        l->setCurrentIndex(position);
        emit l->activated(position);
    }

    void choisirTemps(const QString &distance, const QString &h, const QString &m, const QString &s, const QString &c,
                      const QString &pourcentage)
    {
        choisir(listes::distance, distance);
        choisir(listes::heures, h);
        choisir(listes::minutes, m);
        choisir(listes::secondes, s);
        choisir(listes::centiemes, c);
        choisir(listes::pourcentage, pourcentage);
    }

    void cliquer(const QString &bouton)
    {
        auto *b = controle<QAbstractButton>(bouton);
        QVERIFY2(b, qPrintable(bouton));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void calculer() { cliquer(QStringLiteral("boutonCalculer")); }
    void initialiser() { cliquer(QStringLiteral("boutonInitialiser")); }

    // Whether Calculate does anything when clicked now, as the user finds out: when it runs
    // it shows a box or writes the target time; it stays still while the grid shows the
    // result of these very inputs. The window is left as the click leaves it.
    bool calculerAgit()
    {
        auto *etiquette = controle<QLabel>(QStringLiteral("tempsCible"));
        const QString avant = etiquette->text();
        const QString marque = QStringLiteral("<not written>");
        etiquette->setText(marque);
        const qsizetype boitesAvant = dialogues.boites.size();
        calculer();
        const bool agit = dialogues.boites.size() > boitesAvant || etiquette->text() != marque;
        if (etiquette->text() == marque)
            etiquette->setText(avant);
        return agit;
    }

    // Whether Initialise asks its question now. The question is answered Cancel and taken
    // off the record, so nothing changes.
    bool initialiserDemande()
    {
        const qsizetype boitesAvant = dialogues.boites.size();
        const QList<Reponse> reponsesAvant = dialogues.reponses;
        dialogues.reponses = {Reponse::Annuler};
        initialiser();
        dialogues.reponses = reponsesAvant;
        const bool demande = dialogues.boites.size() > boitesAvant;
        if (demande)
            dialogues.boites.removeLast();
        return demande;
    }

    // The squad's sheets through the File menu, `lot` and `dossier` given to the choosers,
    // until its summary, the last box, has shown (titled `titre`) and the command is free
    // again; false when that does not come within 30 s.
    bool feuillesGroupe(const QString &lot, const QString &dossier, const QString &titre)
    {
        choixFichier.reponseGroupe = lot;
        choixFichier.reponseDossier = dossier;
        const qsizetype avant = dialogues.boites.size();
        QAction *commande = action(QStringLiteral("actionFeuillesGroupe"));
        commande->trigger();
        return QTest::qWaitFor(
                   [&] {
                       return dialogues.boites.size() > avant && dialogues.boites.constLast().boutons == Boutons::Ok
                           && dialogues.boites.constLast().titre == titre;
                   },
                   30000)
            && QTest::qWaitFor([&] { return commande->isEnabled(); }, 5000);
    }
};
