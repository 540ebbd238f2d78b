#include "boites_impression.h"
#include "commande_imprimer.h"
#include "contenu_rapport_test.h"
#include "doubles_impression.h"
#include "garde_erreur.h"
#include "lecture_pdf.h"
#include "postscript.h"
#include "pouls.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Genre = ImprimanteEnregistreuse::Genre;
using Etat = ImprimanteEnregistreuse::Etat;

// Why there is no printer to ask about.
enum class SansImprimante { AucuneFile, ServiceMuet, SansNom, SansPort };

Q_DECLARE_METATYPE(ContenuRapport)
Q_DECLARE_METATYPE(SansImprimante)
Q_DECLARE_METATYPE(Remise::Issue)
Q_DECLARE_METATYPE(ChoixSortie::Sortie)

using namespace std::chrono_literals;

class TestCommande : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void boites_data();
    void boites();
    void messageCache();
    void annuler();
    void pages_data();
    void pages();
    void marqueurPendantLaCommande();
    void secondeImpressionRefusee();
    void impressionDejaEnCours();
    void pannePremierePage();
    void remise_data();
    void remise();
    void sansImprimante_data();
    void sansImprimante();
    void dossierRetenu();
    void sansDefaut_data();
    void sansDefaut();
    void serviceQuiSeTait_data();
    void serviceQuiSeTait();
    void fenetreRepondPendantLAttente();

private:
    QTemporaryDir m_maison;
};

namespace {

QString titre()
{
    return QStringLiteral("LANEPACEv1 - Impression");
}
const QChar cr = QChar(13);

struct Banc
{
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    FabriqueEnregistreuse fabrique;
    ChoixScript choix;
    int cessions = 0;
    std::function<void()> pendantCession;
    CommandeImprimer commande{dialogues, marqueur, fabrique, choix, [this] {
                                  ++cessions;
                                  if (pendantCession)
                                      pendantCession();
                              }};

    void imprimer(const ContenuRapport &contenu) { commande.executer(contenu, lignesDe(contenu), logoTest()); }

    QList<ImprimanteEnregistreuse::Document> documents() const
    {
        QList<ImprimanteEnregistreuse::Document> d;
        for (const auto &i : fabrique.imprimantes)
            d += i.documents;
        return d;
    }
};

ContenuRapport sansResultat(ContenuRapport c)
{
    for (int r = 1; r < lignesGrille; ++r)
        for (int col = 1; col < colonnesGrille; ++col)
            c.grille[std::size_t(r)][std::size_t(col)].clear();
    return c;
}

ContenuRapport entreesCachees()
{
    return contenuCalcule(QStringLiteral("800"), 0, 49, 21, 20, 143);
}

Boite question(const QString &pages, const QString &nom = QStringLiteral("Imprimante de test"),
               const QString &port = QStringLiteral("file:///dev/null"), const QString &imprimante = QStringLiteral("Imprimante par défaut: "))
{
    return Boite{pages + cr + cr + imprimante + nom + cr + QStringLiteral("Port: ") + port,
                 titre(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

// What CUPS says of a queue that refuses jobs.
QString raisonCups()
{
    return QStringLiteral("Destination \"Imprimante de test\" is not accepting jobs. (server-error-not-accepting-jobs)");
}

Boite uneQuestion()
{
    return question(QStringLiteral("Impression de la Page 1/1."));
}

Boite deuxQuestion()
{
    return question(QStringLiteral("Impression des Pages 1/2 et 2/2."));
}

Boite rien()
{
    return Boite{QStringLiteral("Il n'y a aucunes données à imprimer !"), titre(), Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite sansImprimanteBoite()
{
    return Boite{QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.") + cr + cr
                     + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                 titre(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite serviceMuetBoite()
{
    return Boite{QStringLiteral("Le service d'impression ne répond pas.") + cr
                     + QStringLiteral("La liste des imprimantes ne peut pas être lue.") + cr + cr
                     + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                 titre(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite fichierEcrit(const QString &chemin)
{
    return Boite{QStringLiteral("Le rapport est enregistré dans le fichier :") + cr + chemin, titre(), Icone::Information,
                 Boutons::Ok, Reponse::Ok};
}

// `delaiDepasse`: the window stopped waiting at the limit, and the service may still have it.
Boite pageNonRemise(int page, int pages, bool delaiDepasse = false)
{
    return Boite{QStringLiteral("Le service d'impression ne répond pas.") + cr
                     + QStringLiteral("La page %1 sur %2 n'a pas été remise à l'imprimante « Imprimante de test ».")
                           .arg(page)
                           .arg(pages)
                     + (delaiDepasse ? cr + QStringLiteral("S'il reprend, il peut encore l'imprimer.") : QString())
                     + cr + cr + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                 titre(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteCachee()
{
    return Boite{QStringLiteral("Bravo, vous avez trouvé le message caché:") + cr + cr + ligneVersion(),
                 QStringLiteral("LANEPACEv1 - Copyright"), Icone::Information, Boutons::Ok, Reponse::Ok};
}

const QString *pageNumero(const ImprimanteEnregistreuse::Document &d)
{
    for (const auto &t : d.textes)
        if (t.texte.contains(QStringLiteral("   -  Page ")))
            return &t.texte;
    return nullptr;
}

} // namespace

void TestCommande::initTestCase()
{
    substituerPoliceRapport();
    // The PDF is proposed in the user's documents folder: a home of the test's own.
    QVERIFY(m_maison.isValid());
    qputenv("HOME", QFile::encodeName(m_maison.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QVERIFY(QDir(m_maison.path()).mkdir(QStringLiteral("Documents")));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty(), "gs est absent (paquet ghostscript)");
}

void TestCommande::init()
{
    // Each case starts with no folder remembered from an earlier save.
    QSettings().clear();
}

void TestCommande::boites_data()
{
    QTest::addColumn<ContenuRapport>("contenu");
    QTest::addColumn<QList<Boite>>("attendues");
    QTest::addColumn<int>("documents");

    const ContenuRapport cent = contenuCalcule(QStringLiteral("100"), 0, 1, 1, 23, 90);
    QTest::newRow("empty grid: nothing to print") << sansResultat(cent) << QList<Boite>{rien()} << 0;
    QTest::newRow("hidden inputs, no calculation: hidden message, then nothing to print")
        << sansResultat(entreesCachees()) << QList<Boite>{boiteCachee(), rien()} << 0;
    QTest::newRow("hidden inputs after calculation: hidden message, then two pages (64 rows)")
        << entreesCachees() << QList<Boite>{boiteCachee(), deuxQuestion()} << 2;
    QTest::newRow("142 % instead of 143: no hidden message")
        << contenuCalcule(QStringLiteral("800"), 0, 49, 21, 20, 142) << QList<Boite>{deuxQuestion()} << 2;
    QTest::newRow("100 m: one page") << cent << QList<Boite>{uneQuestion()} << 1;
    QTest::newRow("750 m: one page of 60 rows") << contenuCalcule(QStringLiteral("750"), 0, 9, 0, 0, 95)
                                                 << QList<Boite>{uneQuestion()} << 1;
    QTest::newRow("1500 m: two pages") << contenuCalcule(QStringLiteral("1500"), 0, 16, 0, 1, 90)
                                       << QList<Boite>{deuxQuestion()} << 2;
}

void TestCommande::boites()
{
    QFETCH(ContenuRapport, contenu);
    QFETCH(QList<Boite>, attendues);
    QFETCH(int, documents);

    Banc banc;
    banc.imprimer(contenu);

    QCOMPARE(banc.dialogues.boites, attendues);
    QCOMPARE(banc.documents().size(), documents);
    for (const auto &d : banc.documents())
        QCOMPARE(d.etat, Etat::Fini);
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::messageCache()
{
    // One line naming the product, its release and the year, and no one else.
    static const QRegularExpression ligne(QStringLiteral("^LANEPACEv1 \\(Version \\d+\\.\\d+\\.\\d+\\) - \\d{4}$"));
    QVERIFY2(ligne.match(ligneVersion()).hasMatch(), qPrintable(ligneVersion()));
}

void TestCommande::annuler()
{
    Banc banc;
    banc.dialogues.reponses = {Reponse::Annuler};
    banc.imprimer(contenuCalcule(QStringLiteral("800"), 0, 9, 0, 0, 90));

    QCOMPARE(banc.dialogues.boites, QList<Boite>{deuxQuestion()});
    QCOMPARE(banc.fabrique.imprimantes.size(), 1);
    QVERIFY(banc.fabrique.imprimantes.first().operations.isEmpty());
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::pages_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QList<int>>("premieresRangees");
    QTest::addColumn<QList<int>>("lignes");

    QTest::newRow("12.5 m: one row") << QStringLiteral("12.50") << QList<int>{1} << QList<int>{1};
    QTest::newRow("750 m: 60 rows, one page") << QStringLiteral("750") << QList<int>{1} << QList<int>{60};
    QTest::newRow("762.5 m: row 61 alone on page 2") << QStringLiteral("762.50") << QList<int>{1, 61} << QList<int>{60, 1};
    QTest::newRow("800 m: rows 61 to 64 on page 2") << QStringLiteral("800") << QList<int>{1, 61} << QList<int>{60, 4};
    QTest::newRow("1500 m: two pages of 60") << QStringLiteral("1500") << QList<int>{1, 61} << QList<int>{60, 60};
}

void TestCommande::pages()
{
    QFETCH(QString, distance);
    QFETCH(QList<int>, premieresRangees);
    QFETCH(QList<int>, lignes);

    const ContenuRapport contenu = contenuCalcule(distance, 0, 20, 0, 0, 90);
    Banc banc;
    banc.imprimer(contenu);

    // One surface, one document per page.
    QCOMPARE(banc.fabrique.demandes, 1);
    const auto documents = banc.documents();
    QCOMPARE(documents.size(), premieresRangees.size());
    for (qsizetype k = 0; k < documents.size(); ++k) {
        const auto &d = documents[k];
        QCOMPARE(d.etat, Etat::Fini);
        QVERIFY(pageNumero(d));
        QVERIFY2(pageNumero(d)->endsWith(QStringLiteral("Page %1 sur %2").arg(k + 1).arg(documents.size())),
                 qPrintable(*pageNumero(d)));
        QCOMPARE(d.textes.size(), 11 + 5 * lignes[k] + 1);
        // The first row of the page: its distance and its last cell, straight from the grid.
        const auto r = std::size_t(premieresRangees[k]);
        QCOMPARE(d.textes[11].texte, contenu.grille[r][0]);
        QCOMPARE(d.textes[15].texte, contenu.grille[r][4]);
        QCOMPARE(d.textes[11 + 5 * lignes[k] - 1].texte, contenu.grille[r + std::size_t(lignes[k]) - 1][4]);
    }
}

void TestCommande::marqueurPendantLaCommande()
{
    Banc banc;
    QList<bool> pendant;
    banc.pendantCession = [&] { pendant.append(banc.marqueur.enCours); };
    banc.dialogues.pendantAffichage = [&](const Boite &) { pendant.append(banc.marqueur.enCours); };
    banc.imprimer(entreesCachees());

    // Two pages: five yields of the command (three before the question, one before each
    // page), six in each page; and two boxes.
    QCOMPARE(banc.cessions, 5 + 2 * 6);
    QCOMPARE(pendant.size(), banc.cessions + 2);
    QVERIFY(!pendant.contains(false));
    QVERIFY(!banc.marqueur.enCours);
}

void TestCommande::secondeImpressionRefusee()
{
    Banc banc;
    const ContenuRapport premier = contenuCalcule(QStringLiteral("1500"), 0, 16, 0, 1, 90);
    const ContenuRapport second = contenuCalcule(QStringLiteral("100"), 0, 1, 1, 23, 90);
    int tentatives = 0;
    // Print chosen again while page 1 is being drawn.
    banc.pendantCession = [&] {
        if (banc.cessions == 6) {
            ++tentatives;
            banc.imprimer(second);
        }
    };
    banc.imprimer(premier);

    QCOMPARE(tentatives, 1);
    QCOMPARE(banc.dialogues.boites, QList<Boite>{deuxQuestion()});
    QCOMPARE(banc.fabrique.demandes, 1);
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
    const auto documents = banc.documents();
    QCOMPARE(documents.size(), 2);
    QCOMPARE(documents[1].textes[11].texte, premier.grille[61][0]);
    QCOMPARE(documents[1].textes.size(), 11 + 5 * 60 + 1);
}

void TestCommande::impressionDejaEnCours()
{
    Banc banc;
    banc.marqueur.enCours = true;
    banc.imprimer(entreesCachees());

    QVERIFY(banc.dialogues.boites.isEmpty());
    QCOMPARE(banc.cessions, 0);
    QCOMPARE(banc.fabrique.demandes, 0);
    QVERIFY(banc.marqueur.historique.isEmpty());
    QVERIFY(banc.marqueur.enCours);
}

void TestCommande::pannePremierePage()
{
    Banc banc;
    // The printer refuses the first page's logo, then recovers.
    banc.fabrique.preparer = [](ImprimanteEnregistreuse &i) {
        i.echouerSi = [n = 0](const ImprimanteEnregistreuse::Operation &o) mutable {
            return o.genre == Genre::Image && ++n == 1;
        };
    };
    const ContenuRapport contenu = contenuCalcule(QStringLiteral("800"), 0, 9, 0, 0, 90);
    banc.imprimer(contenu);

    QCOMPARE(banc.dialogues.boites.size(), 2);
    QCOMPARE(banc.dialogues.boites[0], deuxQuestion());
    QCOMPARE(banc.dialogues.boites[1],
             (Boite{QStringLiteral("Erreur N° 482\npanne simulée de l'imprimante"),
                    QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"), Icone::Critique, Boutons::Ok, Reponse::Ok}));
    const auto documents = banc.documents();
    QCOMPARE(documents.size(), 1);
    QCOMPARE(documents[0].etat, Etat::Fini);
    QVERIFY(pageNumero(documents[0])->endsWith(QStringLiteral("Page 2 sur 2")));
    QCOMPARE(documents[0].textes[11].texte, contenu.grille[61][0]);
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::remise_data()
{
    using Issue = Remise::Issue;
    QTest::addColumn<QList<Issue>>("issues");   // what the service makes of page 1, then page 2
    QTest::addColumn<QList<Boite>>("attendues");
    QTest::addColumn<int>("remises");

    const Boite refus = boiteErreur(
        ErreurOutil(482, QStringLiteral("L'imprimante « Imprimante de test » n'a pas accepté le document : %1").arg(raisonCups())),
        QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"));
    QTest::newRow("both pages taken") << QList<Issue>{Issue::Acceptee, Issue::Acceptee} << QList<Boite>{deuxQuestion()} << 2;
    QTest::newRow("page 1 refused: the service's own reason, and page 2 still goes")
        << QList<Issue>{Issue::Echec, Issue::Acceptee} << QList<Boite>{deuxQuestion(), refus} << 2;
    QTest::newRow("no answer for page 1: page 2 is not sent, the PDF is offered")
        << QList<Issue>{Issue::SansReponse} << QList<Boite>{deuxQuestion(), pageNonRemise(1, 2)} << 1;
    QTest::newRow("page 2 stopped at the time limit: page 1 printed, the PDF is offered")
        << QList<Issue>{Issue::Acceptee, Issue::Interrompue} << QList<Boite>{deuxQuestion(), pageNonRemise(2, 2, true)} << 2;
}

void TestCommande::remise()
{
    QFETCH(QList<Remise::Issue>, issues);
    QFETCH(QList<Boite>, attendues);
    QFETCH(int, remises);

    Banc banc;
    auto suivante = std::make_shared<int>(0);
    banc.fabrique.reponseRemise = [issues, suivante](const Arret &) {
        const Remise::Issue issue = issues.value((*suivante)++, Remise::Issue::Acceptee);
        return Remise{issue, issue == Remise::Issue::Echec ? raisonCups() : QString()};
    };
    // The question, then Annuler to any PDF offer.
    banc.dialogues.reponses = {Reponse::Ok, Reponse::Annuler};
    banc.imprimer(contenuCalcule(QStringLiteral("800"), 0, 9, 0, 0, 90));

    QCOMPARE(banc.dialogues.boites, attendues);
    // Each page is handed over once drawn, before the next one is drawn.
    QCOMPARE(banc.fabrique.remises.size(), remises);
    for (int k = 0; k < remises; ++k) {
        QCOMPARE(banc.fabrique.remises[k].file, QStringLiteral("Imprimante de test"));
        QCOMPARE(banc.fabrique.remises[k].documents, k + 1);
    }
    QVERIFY(banc.choix.proposes.isEmpty());
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::sansImprimante_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<SansImprimante>("cas");
    QTest::addColumn<QList<Reponse>>("reponses");
    QTest::addColumn<QString>("fichier");   // the dialog's answer, under the test's folder
    QTest::addColumn<int>("pages");         // -1: the file cannot be written
    QTest::addColumn<bool>("dialogue");

    const auto aucune = SansImprimante::AucuneFile;
    const auto muet = SansImprimante::ServiceMuet;
    QTest::newRow("no queue, Annuler: nothing more") << QStringLiteral("800") << aucune << QList<Reponse>{Reponse::Annuler}
                                                     << QString() << 0 << false;
    QTest::newRow("service silent, Annuler: nothing more") << QStringLiteral("800") << muet << QList<Reponse>{Reponse::Annuler}
                                                           << QString() << 0 << false;
    QTest::newRow("file dialog closed: nothing written") << QStringLiteral("800") << muet << QList<Reponse>{}
                                                         << QString() << 0 << true;
    QTest::newRow("no queue, 100 m: one page in the file") << QStringLiteral("100") << aucune << QList<Reponse>{}
                                                           << QStringLiteral("rapport 100.pdf") << 1 << true;
    QTest::newRow("service silent, 800 m: both pages in one file") << QStringLiteral("800") << muet << QList<Reponse>{}
                                                                   << QStringLiteral("rapport 800.pdf") << 2 << true;
    QTest::newRow("a queue with no name: the same offer") << QStringLiteral("12.50") << SansImprimante::SansNom
                                                          << QList<Reponse>{} << QStringLiteral("rapport 12.pdf") << 1 << true;
    QTest::newRow("a name but no port: the same offer") << QStringLiteral("12.50") << SansImprimante::SansPort
                                                         << QList<Reponse>{} << QStringLiteral("rapport 12.pdf") << 1 << true;
    QTest::newRow("folder that does not exist") << QStringLiteral("800") << aucune << QList<Reponse>{}
                                                 << QStringLiteral("absent/rapport.pdf") << -1 << true;
    QTest::newRow("a folder as the file") << QStringLiteral("800") << muet << QList<Reponse>{} << QStringLiteral(".")
                                          << -1 << true;
}

void TestCommande::sansImprimante()
{
    QFETCH(QString, distance);
    QFETCH(SansImprimante, cas);
    QFETCH(QList<Reponse>, reponses);
    QFETCH(QString, fichier);
    QFETCH(int, pages);
    QFETCH(bool, dialogue);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = fichier.isEmpty() ? QString() : QDir::cleanPath(dossier.filePath(fichier));

    Banc banc;
    switch (cas) {
    case SansImprimante::AucuneFile:
        banc.fabrique.liste = ListeFiles{true, {}, std::nullopt};
        break;
    case SansImprimante::ServiceMuet:
        banc.fabrique.liste = ListeFiles{};
        break;
    case SansImprimante::SansNom:
        banc.fabrique.preparer = [](ImprimanteEnregistreuse &i) { i.nom.reset(); };
        break;
    case SansImprimante::SansPort:
        banc.fabrique.preparer = [](ImprimanteEnregistreuse &i) { i.portLu.reset(); };
        break;
    }
    banc.dialogues.reponses = reponses;
    banc.choix.reponse = chemin;
    const ContenuRapport contenu = contenuCalcule(distance, 0, 20, 0, 0, 90);
    banc.imprimer(contenu);

    QCOMPARE(banc.dialogues.boites.first(), cas == SansImprimante::ServiceMuet ? serviceMuetBoite() : sansImprimanteBoite());
    QVERIFY(banc.fabrique.remises.isEmpty());
    QCOMPARE(banc.choix.proposes,
             dialogue ? QStringList{m_maison.path() + QStringLiteral("/Documents/LANEPACEv1 - ") + distance
                                    + QStringLiteral(" m.pdf")}
                      : QStringList{});
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
    // Nothing goes to the printer that is not there.
    for (const auto &i : banc.fabrique.imprimantes)
        QVERIFY(i.operations.isEmpty());

    if (pages < 0) {
        QCOMPARE(banc.dialogues.boites.size(), 2);
        const Boite &erreur = banc.dialogues.boites[1];
        QCOMPARE(erreur.titre, titre());
        QCOMPARE(erreur.icone, Icone::Critique);
        QCOMPARE(erreur.boutons, Boutons::Ok);
        const QString debut = QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier :") + cr + chemin
                              + cr + cr;
        QVERIFY2(erreur.texte.startsWith(debut) && erreur.texte.size() > debut.size(), qPrintable(erreur.texte));
        QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
        return;
    }

    if (pages == 0) {
        QCOMPARE(banc.dialogues.boites.size(), 1);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
        return;
    }
    // Once written, the box says where.
    QCOMPARE(banc.dialogues.boites.size(), 2);
    QCOMPARE(banc.dialogues.boites[1], fichierEcrit(chemin));
    const QStringList texte = pagesPdf(chemin);
    QCOMPARE(texte.size(), pages);
    for (int k = 0; k < pages; ++k) {
        const QString page = resserre(texte[k]);
        QVERIFY2(page.contains(QStringLiteral("Page %1 sur %2").arg(k + 1).arg(pages)), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("https://www.lanepacev1.fr")));
        QVERIFY(page.contains(QStringLiteral("Observations:")));
        QVERIFY(page.contains(QStringLiteral("ATTENTION ! : si vous utilisez ce produit")));
    }
    // The last row of the table, on the last page.
    const int n = lignesDe(contenu);
    const auto &derniere = contenu.grille[std::size_t(n)];
    QVERIFY2(resserre(texte.last()).contains(QStringList{derniere.begin(), derniere.end()}.join(QLatin1Char(' '))),
             qPrintable(texte.last()));
    // The file is the report a PostScript printer gets as well.
    QTemporaryDir postscript;
    QVERIFY(postscript.isValid());
    const QStringList defauts = defautsPostScript(chemin, postscript.path());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

void TestCommande::dossierRetenu()
{
    // The file goes where the user chose; the next offer starts there, until that folder
    // is gone.
    QTemporaryDir ailleurs;
    QVERIFY(ailleurs.isValid());
    const QString sousDossier = ailleurs.filePath(QStringLiteral("rapports"));
    QVERIFY(QDir().mkpath(sousDossier));
    const QString documents = m_maison.path() + QStringLiteral("/Documents/LANEPACEv1 - 100 m.pdf");

    Banc banc;
    banc.fabrique.liste = ListeFiles{};
    const ContenuRapport contenu = contenuCalcule(QStringLiteral("100"), 0, 1, 1, 23, 90);
    banc.choix.reponse = sousDossier + QStringLiteral("/essai.pdf");
    banc.imprimer(contenu);
    QCOMPARE(banc.dialogues.boites, (QList<Boite>{serviceMuetBoite(), fichierEcrit(banc.choix.reponse)}));
    QCOMPARE(pagesPdf(banc.choix.reponse).size(), 1);

    // Given up at the dialog: the folder remembered stays.
    banc.choix.reponse.clear();
    banc.imprimer(contenu);
    banc.imprimer(contenu);
    QCOMPARE(banc.choix.proposes, (QStringList{documents, sousDossier + QStringLiteral("/LANEPACEv1 - 100 m.pdf"),
                                               sousDossier + QStringLiteral("/LANEPACEv1 - 100 m.pdf")}));

    QVERIFY(QDir(sousDossier).removeRecursively());
    banc.imprimer(contenu);
    QCOMPARE(banc.choix.proposes.last(), documents);
}

void TestCommande::sansDefaut_data()
{
    QTest::addColumn<ChoixSortie::Sortie>("sortie");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("remises");
    QTest::addColumn<bool>("fichier");

    QTest::newRow("a queue chosen: the question names it, the page goes to it")
        << ChoixSortie::Sortie::File << QStringLiteral("File B") << 1 << false;
    QTest::newRow("the PDF chosen: straight to the file dialog") << ChoixSortie::Sortie::Pdf << QString() << 0 << true;
    QTest::newRow("given up: nothing more") << ChoixSortie::Sortie::Aucune << QString() << 0 << false;
}

void TestCommande::sansDefaut()
{
    QFETCH(ChoixSortie::Sortie, sortie);
    QFETCH(QString, file);
    QFETCH(int, remises);
    QFETCH(bool, fichier);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    Banc banc;
    const FileImpression a{QStringLiteral("File A"), QStringLiteral("ipp://a.local/ipp/print"), std::nullopt};
    const FileImpression b{QStringLiteral("File B"), QStringLiteral("socket://b.local"), std::nullopt};
    banc.fabrique.liste = ListeFiles{true, {a, b}, std::nullopt};
    banc.choix.sortie = ChoixSortie{sortie, file};
    banc.choix.reponse = dossier.filePath(QStringLiteral("rapport.pdf"));
    banc.imprimer(contenuCalcule(QStringLiteral("100"), 0, 1, 1, 23, 90));

    QCOMPARE(banc.choix.textesSortie,
             QStringList{QStringLiteral("Aucune imprimante par défaut n'est choisie sur cet ordinateur.") + cr
                         + QStringLiteral("Choisissez l'imprimante de cette impression, ou enregistrez le rapport dans un "
                                          "fichier PDF :")});
    QCOMPARE(banc.choix.filesProposees, QList<QStringList>{(QStringList{a.nom, b.nom})});

    QList<Boite> attendues;
    if (sortie == ChoixSortie::Sortie::File)
        attendues << question(QStringLiteral("Impression de la Page 1/1."), b.nom, b.port, QStringLiteral("Imprimante choisie: "));
    if (fichier)
        attendues << fichierEcrit(banc.choix.reponse);
    QCOMPARE(banc.dialogues.boites, attendues);
    QCOMPARE(banc.fabrique.remises.size(), remises);
    for (const auto &remise : banc.fabrique.remises)
        QCOMPARE(remise.file, file);
    QCOMPARE(banc.choix.proposes.size(), fichier ? 1 : 0);
    QCOMPARE(pagesPdf(banc.choix.reponse).size(), fichier ? 1 : 0);
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::serviceQuiSeTait_data()
{
    QTest::addColumn<bool>("pendantRemise");   // false: the listing hangs; true: page 1's hand-over
    QTest::addColumn<bool>("annuler");         // the user cancels the wait
    QTest::addColumn<QList<Boite>>("attendues");
    QTest::addColumn<int>("documents");

    QTest::newRow("the listing hangs: past its limit, the service does not answer") << false << false
                                                                                  << QList<Boite>{serviceMuetBoite()} << 0;
    QTest::newRow("the listing cancelled: nothing more") << false << true << QList<Boite>{} << 0;
    QTest::newRow("page 1 hangs: past its limit, page 2 is not drawn, the PDF is offered")
        << true << false << QList<Boite>{deuxQuestion(), pageNonRemise(1, 2, true)} << 1;
    QTest::newRow("page 1 cancelled: nothing more, page 2 is not drawn") << true << true << QList<Boite>{deuxQuestion()} << 1;
}

void TestCommande::serviceQuiSeTait()
{
    QFETCH(bool, pendantRemise);
    QFETCH(bool, annuler);
    QFETCH(QList<Boite>, attendues);
    QFETCH(int, documents);

    Banc banc;
    banc.fabrique.delaisTest = DelaisImpression{300ms, 300ms};
    auto vu = std::make_shared<std::atomic<ArretVu>>(ArretVu::Aucun);
    if (pendantRemise)
        banc.fabrique.reponseRemise = tacheMuette<Remise>(vu);
    else
        banc.fabrique.pendantListe = tacheMuette<ListeFiles>(vu);
    const QString attendue = pendantRemise ? QStringLiteral("Envoi de la page 1 sur 2 à l'imprimante « Imprimante de test »…")
                                           : QStringLiteral("Recherche des imprimantes…");
    if (annuler) {
        banc.choix.pendantAttente = [&](const QString &texte) {
            if (texte == attendue)
                QTimer::singleShot(100ms, this, [&] { banc.choix.annulerAttente(); });
        };
    }
    // OK to the question, then Annuler to the PDF offer.
    banc.dialogues.reponses = pendantRemise ? QList<Reponse>{Reponse::Ok, Reponse::Annuler} : QList<Reponse>{Reponse::Annuler};
    banc.imprimer(contenuCalcule(QStringLiteral("800"), 0, 9, 0, 0, 90));

    QCOMPARE(banc.dialogues.boites, attendues);
    QCOMPARE(banc.choix.attentes.last(), attendue);
    QCOMPARE(banc.choix.finsAttente, banc.choix.attentes.size());
    QVERIFY(!banc.choix.enAttente());
    QCOMPARE(banc.documents().size(), documents);
    QCOMPARE(banc.fabrique.remises.size(), documents);
    QVERIFY(banc.choix.proposes.isEmpty());
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
    // The hung task was told, and why.
    QTRY_COMPARE(vu->load(), annuler ? ArretVu::Annule : ArretVu::Depasse);
}

void TestCommande::fenetreRepondPendantLAttente()
{
    Banc banc;
    banc.fabrique.delaisTest.liste = 1500ms;
    banc.fabrique.pendantListe = tacheMuette<ListeFiles>();
    banc.dialogues.reponses = {Reponse::Annuler};
    Pouls pouls;
    pouls.demarrer();
    banc.imprimer(contenuCalcule(QStringLiteral("100"), 0, 1, 1, 23, 90));
    pouls.arreter();

    QCOMPARE(banc.dialogues.boites, QList<Boite>{serviceMuetBoite()});
    QVERIFY2(pouls.plusLongSilence() < 1s, qPrintable(QString::number(pouls.plusLongSilence().count())));
    QVERIFY(pouls.battements() >= 10);
}

QTEST_MAIN(TestCommande)
#include "tst_commande.moc"
