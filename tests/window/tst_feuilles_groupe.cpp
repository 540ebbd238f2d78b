#include "fenetre_test.h"
#include "langue_test.h"
#include "lecture_pdf.h"
#include "pouls.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// "Feuilles d'un groupe…" from the File menu, with the choosers scripted: a squad file and a
// folder, the questions of its lines in one box, the sheets written off the window's thread
// under a progress that can be cancelled, one file with the whole group, and the summary.
class TestFeuillesGroupe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void menu();
    void groupeEcrit();
    void questionsPassees();
    void annulerEnCours_data();
    void annulerEnCours();
    void fichiersExistants_data();
    void fichiersExistants();
    void fichierInutilisable_data();
    void fichierInutilisable();
    void pasUnFichier_data();
    void pasUnFichier();
    void groupeWindows1252();
    void annulerLecture();
    void fichierQuiNeRepondPas();
    void dossierNouveau();
    void dossierImpossible();
    void bilanDansLEcran();
    void questionsDansLEcran();

private:
    // Chooses the squad file and the folder, then waits for the summary box.
    QString feuilles() const { return m_dossier->filePath(u"feuilles"_s); }
    QStringList contenu() const
    {
        return QDir(feuilles()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_dossier;
    QString m_lot;
};

namespace {

// Five lines: one written as it is, one whose time is too slow (a question), one refused,
// two more. The 1500 m sheet has two pages.
QByteArray groupe()
{
    return QByteArrayLiteral("nom;distance;bassin;temps;pourcentage\n"
                             "Léa Martin;1500;50;17:45,30;90\n"
                             "Lent;100;25;3:06,01;90\n"
                             "Faux;13;25;1:00;90\n"
                             "Hugo Petit;200;50;2:31,00;95\n"
                             "Zoé;50;25;0:30;90\n");
}

const QString titre = u"LANEPACEv1 - Feuilles d'un groupe"_s;

QString questionLent()
{
    return u"ligne 3, Lent, 100 m : 00  :  03' :  06'':  01  ?   Pst ... Pst ...! un peu lent pour un 100m, non ? "
           u"Voulez-vous quand même afficher les résultats ? [Les calculs seront peut-être incohérents au regard de "
           u"l'épreuve proposée qui sera certainement irréalisable]"_s;
}

} // namespace

void TestFeuillesGroupe::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dossier->isValid());
    QVERIFY(QDir().mkpath(feuilles()));
    m_lot = m_dossier->filePath(u"nageurs.csv"_s);
    QFile f(m_lot);
    const QByteArray contenu = groupe();
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size());
    QSettings().clear();
}

void TestFeuillesGroupe::menu()
{
    // After "Exporter le tableau…" in the File menu, its mnemonic free there.
    FenetreTest f;
    const QMenu *fichier = f.fenetre->findChild<QMenu *>(u"menuFichier"_s);
    QVERIFY(fichier);
    QStringList legendes;
    for (const QAction *action : fichier->actions())
        legendes << action->text();
    const qsizetype position = legendes.indexOf(u"Feuilles d'un &groupe…"_s);
    QCOMPARE(position, legendes.indexOf(u"E&xporter le tableau…"_s) + 1);
    for (const QString &legende : legendes) {
        if (legende != legendes.at(position))
            QVERIFY2(!legende.contains(u"&g"_s, Qt::CaseInsensitive), qPrintable(legende));
    }
}

void TestFeuillesGroupe::groupeEcrit()
{
    FenetreTest f;
    // The question box answered OK: the slow swimmer's sheet is written as well.
    f.dialogues.reponses = {Reponse::Ok};
    Pouls pouls;
    pouls.demarrer();
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));
    pouls.arreter();

    // The choosers start where the user would look.
    QCOMPARE(f.choixFichier.dossiersFeuilles, QStringList{m_dossier->path()});
    QCOMPARE(f.dialogues.boites.size(), 2);
    const Boite &question = f.dialogues.boites.at(0);
    QCOMPARE(question.boutons, Boutons::OkAnnuler);
    QVERIFY2(question.texte.contains(questionLent()), qPrintable(question.texte));

    const QStringList attendus{u"Hugo Petit - 200 m à 95 %.pdf"_s, u"Lent - 100 m à 90 %.pdf"_s,
                               u"Léa Martin - 1500 m à 90 %.pdf"_s, u"Zoé - 50 m à 90 %.pdf"_s, u"nageurs - feuilles.pdf"_s};
    QCOMPARE(contenu(), attendus);
    // The whole group in the file's order, each sheet from a new page.
    const QStringList pages = pagesPdf(QDir(feuilles()).filePath(u"nageurs - feuilles.pdf"_s));
    const QList<std::pair<QString, QString>> ordre{{u"Léa Martin"_s, u"Page 1 sur 2"_s}, {u"Léa Martin"_s, u"Page 2 sur 2"_s},
                                                   {u"Lent"_s, u"Page 1 sur 1"_s}, {u"Hugo Petit"_s, u"Page 1 sur 1"_s},
                                                   {u"Zoé"_s, u"Page 1 sur 1"_s}};
    QCOMPARE(pages.size(), ordre.size());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString page = resserre(pages.at(p));
        QVERIFY2(page.contains(ordre.at(p).first) && page.contains(ordre.at(p).second), qPrintable(page.left(200)));
    }
    QCOMPARE(pagesPdf(QDir(feuilles()).filePath(u"Léa Martin - 1500 m à 90 %.pdf"_s)).size(), 2);

    // The progress counts swimmers, four to write: each sheet named in turn with its rank.
    // The group's file, drawn meanwhile, is named only should it still be going once the
    // sheets are all written. The file was read and its lines checked under progresses of
    // their own first.
    QCOMPARE(f.choixFichier.totalProgression, 4);
    QStringList feuillesVues;
    QList<int> rangs;
    static const QRegularExpression forme(u"^(Feuille de |Fichier du groupe entier : )(.*) \\(([1-4]) sur 4\\)…$"_s);
    for (const QString &texte : std::as_const(f.choixFichier.progressions)) {
        const QRegularExpressionMatch m = forme.match(texte);
        QVERIFY2(m.hasMatch(), qPrintable(texte));
        if (m.captured(1) == u"Feuille de "_s) {
            feuillesVues << m.captured(2);
            rangs << m.captured(3).toInt();
        }
    }
    QCOMPARE(feuillesVues, (QStringList{u"Léa Martin"_s, u"Lent"_s, u"Hugo Petit"_s, u"Zoé"_s}));
    QCOMPARE(rangs, (QList<int>{1, 2, 3, 4}));
    QCOMPARE(f.choixFichier.finsProgression, 3);

    const Boite &bilan = f.dialogues.boites.at(1);
    QCOMPARE(bilan.icone, Icone::Information);
    QVERIFY2(bilan.texte.startsWith(u"4 feuille(s) écrite(s) sur 5 dans le dossier :"_s + QChar(13) + feuilles()),
             qPrintable(bilan.texte));
    QVERIFY(bilan.texte.contains(u"Le groupe entier, pour l'imprimer en une fois : « nageurs - feuilles.pdf »"_s));
    QVERIFY(bilan.texte.contains(u"« nageurs.csv » lu en UTF-8"_s));
    QVERIFY(bilan.texte.contains(u"Lignes sans feuille :"_s + QChar(13) + u"ligne 4, Faux : distance « 13 » refusée"_s));
    // The window went on handling its events all along, and proposes the folder next time.
    QVERIFY2(pouls.plusLongSilence() < 500ms, qPrintable(QString::number(pouls.plusLongSilence().count())));
    QCOMPARE(QSettings().value(u"impression/dossierPdf"_s).toString(), feuilles());
}

void TestFeuillesGroupe::questionsPassees()
{
    FenetreTest f;
    f.dialogues.reponses = {Reponse::Annuler};
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));
    QCOMPARE(contenu(), (QStringList{u"Hugo Petit - 200 m à 95 %.pdf"_s, u"Léa Martin - 1500 m à 90 %.pdf"_s,
                                     u"Zoé - 50 m à 90 %.pdf"_s, u"nageurs - feuilles.pdf"_s}));
    QCOMPARE(pagesPdf(QDir(feuilles()).filePath(u"nageurs - feuilles.pdf"_s)).size(), 4);
    const Boite &bilan = f.dialogues.boites.constLast();
    QVERIFY2(bilan.texte.startsWith(u"3 feuille(s) écrite(s) sur 5"_s), qPrintable(bilan.texte));
    QVERIFY2(bilan.texte.contains(u"ligne 3, Lent : passée : 00  :  03' :  06'':  01  ?"_s), qPrintable(bilan.texte));
}

void TestFeuillesGroupe::annulerEnCours_data()
{
    QTest::addColumn<int>("etape");   // the progress step at which Annuler is pressed; -1: as it opens

    QTest::newRow("as the progress opens") << -1;
    QTest::newRow("during the sheets") << 1;
}

void TestFeuillesGroupe::annulerEnCours()
{
    QFETCH(int, etape);
    FenetreTest f;
    f.dialogues.reponses = {Reponse::Ok};
    if (etape < 0) {
        // The writing's progress, which counts its swimmers.
        f.choixFichier.auDebutProgression = [&] {
            if (f.choixFichier.totalProgression > 0)
                f.choixFichier.annulerProgression();
        };
    } else {
        f.choixFichier.pendantProgression = [&](int fait, const QString &) {
            if (fait == etape)
                f.choixFichier.annulerProgression();
        };
    }
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));
    // The sheets written before stay, in the file's order; the one in hand and the group's
    // file are not put in place, and nothing half-written is left (no temporary file either).
    // How far the work went before the cancel reached it depends on the machine, unless it
    // came before any work.
    const QStringList ordre{u"Léa Martin - 1500 m à 90 %.pdf"_s, u"Lent - 100 m à 90 %.pdf"_s,
                            u"Hugo Petit - 200 m à 95 %.pdf"_s, u"Zoé - 50 m à 90 %.pdf"_s};
    const QStringList restent = contenu();
    QStringList attendus = ordre.mid(0, restent.size());
    attendus.sort();
    QCOMPARE(restent, attendus);
    if (etape < 0)
        QCOMPARE(restent, QStringList{});
    for (const QString &feuille : restent)
        QVERIFY(!pagesPdf(QDir(feuilles()).filePath(feuille)).isEmpty());
    const Boite &bilan = f.dialogues.boites.constLast();
    QVERIFY2(bilan.texte.startsWith(u"Écriture arrêtée : %1 feuille(s) écrite(s)"_s.arg(restent.size())), qPrintable(bilan.texte));
    QVERIFY(bilan.texte.contains(u"Le fichier du groupe entier n'est pas écrit."_s));
}

void TestFeuillesGroupe::fichiersExistants_data()
{
    QTest::addColumn<Reponse>("reponse");
    QTest::newRow("kept") << Reponse::Annuler;
    QTest::newRow("replaced") << Reponse::Ok;
}

void TestFeuillesGroupe::fichiersExistants()
{
    QFETCH(Reponse, reponse);
    const QString ancienne = QDir(feuilles()).filePath(u"Zoé - 50 m à 90 %.pdf"_s);
    QFile f0(ancienne);
    QVERIFY(f0.open(QIODevice::WriteOnly) && f0.write("ancienne") == 8);
    f0.close();

    FenetreTest f;
    f.dialogues.reponses = {Reponse::Ok, reponse};
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));
    // One question for the whole run, naming the file.
    QCOMPARE(f.dialogues.boites.size(), 3);
    const Boite &question = f.dialogues.boites.at(1);
    QVERIFY2(question.texte.startsWith(u"1 fichier(s) existe(nt) déjà dans le dossier :"_s), qPrintable(question.texte));
    QVERIFY(question.texte.contains(u"Zoé - 50 m à 90 %.pdf"_s));
    QCOMPARE(question.boutonParDefaut, Reponse::Annuler);

    QVERIFY(f0.open(QIODevice::ReadOnly));
    const QByteArray apres = f0.readAll();
    const Boite &bilan = f.dialogues.boites.constLast();
    if (reponse == Reponse::Annuler) {
        QCOMPARE(apres, "ancienne"_ba);
        QVERIFY2(bilan.texte.contains(u"ligne 6, Zoé : le fichier « Zoé - 50 m à 90 %.pdf » existe déjà, il est gardé"_s),
                 qPrintable(bilan.texte));
    } else {
        QCOMPARE(pagesPdf(ancienne).size(), 1);
        QVERIFY2(bilan.texte.startsWith(u"4 feuille(s) écrite(s) sur 5"_s), qPrintable(bilan.texte));
    }
}

void TestFeuillesGroupe::fichierInutilisable_data()
{
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<QString>("titreBoite");
    QTest::addColumn<QString>("raison");
    QTest::newRow("français") << Langue::Francais << titre
                              << u"ligne 1 : l'en-tête attendu est « nom;distance;bassin;temps;pourcentage »"_s;
    QTest::newRow("English") << Langue::Anglais << u"LANEPACEv1 - Squad sheets"_s
                             << u"The squad file cannot be used:\n'%1': line 1: the heading expected is "
                                u"'name;distance;pool;time;percentage', or in French "
                                u"'nom;distance;bassin;temps;pourcentage' (commas or tabs may stand for the semicolons)"_s;
}

void TestFeuillesGroupe::fichierInutilisable()
{
    QFETCH(Langue, langue);
    QFETCH(QString, titreBoite);
    QFETCH(QString, raison);
    const LangueTest enCours(langue);
    QCOMPARE(enCours.anglais(), langue == Langue::Anglais);
    QFile f0(m_lot);
    QVERIFY(f0.open(QIODevice::WriteOnly) && f0.write("name;distance\nA;50\n") > 0);
    f0.close();
    FenetreTest f;
    f.choixFichier.reponseGroupe = m_lot;
    f.action(u"actionFeuillesGroupe"_s)->trigger();
    // Said once the file is read, off the window's thread, and no folder asked for.
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogues.boites.size(), 1, 5000);
    const Boite &boite = f.dialogues.boites.first();
    QCOMPARE(boite.titre, titreBoite);
    QCOMPARE(boite.icone, Icone::Critique);
    const QString attendue = QString(raison).replace(u'\n', retourChariot).arg(m_lot);
    QVERIFY2(boite.texte.contains(attendue), qPrintable(boite.texte));
    QVERIFY(f.choixFichier.dossiersFeuilles.isEmpty());
    QCOMPARE(contenu(), QStringList{});
    QTRY_VERIFY(f.action(u"actionFeuillesGroupe"_s)->isEnabled());
}

void TestFeuillesGroupe::annulerLecture()
{
    // Annuler while the file is read: nothing more is asked nor written, and the command is
    // free again.
    FenetreTest f;
    f.choixFichier.auDebutProgression = [&] { f.choixFichier.annulerProgression(); };
    f.choixFichier.reponseGroupe = m_lot;
    QAction *commande = f.action(u"actionFeuillesGroupe"_s);
    commande->trigger();
    QTRY_VERIFY(commande->isEnabled());
    QTest::qWait(200);
    QVERIFY(f.dialogues.boites.isEmpty());
    QVERIFY(f.choixFichier.dossiersFeuilles.isEmpty());
    QCOMPARE(f.choixFichier.finsProgression, 1);
    QCOMPARE(contenu(), QStringList{});
}

void TestFeuillesGroupe::fichierQuiNeRepondPas()
{
    // A squad "file" that gives nothing (a pipe nobody writes to): the window goes on
    // handling its events. The file is refused at once, or read off the window's thread
    // under a progress whose Annuler frees the command.
    const QString tube = m_dossier->filePath(u"tube.csv"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    FenetreTest f;
    f.choixFichier.reponseGroupe = tube;
    QAction *commande = f.action(u"actionFeuillesGroupe"_s);
    Pouls pouls;
    pouls.demarrer();
    commande->trigger();
    const bool refuse = QTest::qWaitFor([&] { return !f.dialogues.boites.isEmpty(); }, 1500);
    if (!refuse) {
        QVERIFY(f.choixFichier.enProgression());
        f.choixFichier.annulerProgression();
    }
    QTRY_VERIFY(commande->isEnabled());
    pouls.arreter();
    // The reading, if it still waits, is given the end of the file.
    if (const int ecrivain = ::open(QFile::encodeName(tube).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); ecrivain >= 0)
        ::close(ecrivain);
    QVERIFY2(pouls.plusLongSilence() < 500ms, qPrintable(QString::number(pouls.plusLongSilence().count())));
    QVERIFY(f.choixFichier.dossiersFeuilles.isEmpty());
}

void TestFeuillesGroupe::dossierNouveau()
{
    // A folder typed in the chooser that does not exist yet, two levels deep: made, and the
    // sheets written in it.
    const QString nouveau = m_dossier->filePath(u"saison/groupe A"_s);
    FenetreTest f;
    f.dialogues.reponses = {Reponse::Ok};
    QVERIFY(f.feuillesGroupe(m_lot, nouveau, titre));
    QCOMPARE(QDir(nouveau).entryList(QDir::Files, QDir::Name),
             (QStringList{u"Hugo Petit - 200 m à 95 %.pdf"_s, u"Lent - 100 m à 90 %.pdf"_s, u"Léa Martin - 1500 m à 90 %.pdf"_s,
                          u"Zoé - 50 m à 90 %.pdf"_s, u"nageurs - feuilles.pdf"_s}));
    QVERIFY2(f.dialogues.boites.constLast().texte.startsWith(u"4 feuille(s) écrite(s) sur 5 dans le dossier :"_s + QChar(13) + nouveau),
             qPrintable(f.dialogues.boites.constLast().texte));
}

void TestFeuillesGroupe::dossierImpossible()
{
    // A folder that cannot be made (a file stands in the way): said, and nothing written.
    const QString bloque = m_dossier->filePath(u"nageurs.csv/feuilles"_s);
    FenetreTest f;
    QVERIFY(f.feuillesGroupe(m_lot, bloque, titre));
    const Boite &boite = f.dialogues.boites.constLast();
    QCOMPARE(boite.icone, Icone::Critique);
    QCOMPARE(boite.texte, u"Le dossier « %1 » n'a pas pu être créé :"_s.arg(bloque) + QChar(13)
                              + u"Un élément du chemin n'est pas un dossier"_s);
    QCOMPARE(f.choixFichier.totalProgression, 0);
}

void TestFeuillesGroupe::bilanDansLEcran()
{
    // Three hundred lines refused: the summary gives the count and the first lines, so that
    // the box stays within the screen, and every line in its details.
    QByteArray lignes = "nom;distance;bassin;temps;pourcentage\nZoé;50;25;0:30;90\n";
    for (int i = 0; i < 300; ++i)
        lignes += "Faux " + QByteArray::number(i) + ";13;25;1:00;90\n";
    QFile f0(m_lot);
    QVERIFY(f0.open(QIODevice::WriteOnly) && f0.write(lignes) == lignes.size());
    f0.close();
    FenetreTest f;
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));
    const Boite &bilan = f.dialogues.boites.constLast();
    QVERIFY2(bilan.texte.startsWith(u"1 feuille(s) écrite(s) sur 301 dans le dossier :"_s), qPrintable(bilan.texte));
    const QStringList texte = bilan.texte.split(QChar(13));
    QVERIFY2(texte.size() <= 20, qPrintable(bilan.texte));
    const qsizetype debut = texte.indexOf(u"Lignes sans feuille :"_s);
    QVERIFY2(debut > 0, qPrintable(bilan.texte));
    for (int i = 0; i < 10; ++i)
        QVERIFY2(texte.value(debut + 1 + i).startsWith(u"ligne %1, Faux %2 : distance « 13 » refusée"_s.arg(i + 3).arg(i)), qPrintable(bilan.texte));
    QCOMPARE(texte.constLast(), u"… et 290 de plus (voir les détails)"_s);
    const QStringList details = bilan.details.split(QChar(13));
    QCOMPARE(details.size(), 301);
    QCOMPARE(details.constFirst(), u"Lignes sans feuille :"_s);
    for (int i = 0; i < 300; ++i)
        QVERIFY2(details.at(i + 1).startsWith(u"ligne %1, Faux %2 : distance « 13 » refusée"_s.arg(i + 3).arg(i)), qPrintable(details.at(i + 1)));
}

void TestFeuillesGroupe::questionsDansLEcran()
{
    // Twelve lines that each raise a question: the box asks once, with the first ten in its
    // text and all twelve in its details.
    QByteArray lignes = "nom;distance;bassin;temps;pourcentage\n";
    for (int i = 1; i <= 12; ++i)
        lignes += "Lent " + QByteArray::number(i) + ";100;25;3:06,01;90\n";
    QFile f0(m_lot);
    QVERIFY(f0.open(QIODevice::WriteOnly) && f0.write(lignes) == lignes.size());
    f0.close();
    FenetreTest f;
    f.dialogues.reponses = {Reponse::Annuler};
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));
    const Boite &question = f.dialogues.boites.constFirst();
    QCOMPARE(question.boutons, Boutons::OkAnnuler);
    const QStringList texte = question.texte.split(QChar(13));
    QCOMPARE(texte.size(), 16);
    QCOMPARE(texte.at(0), u"Les contrôles posent une question pour ces lignes :"_s);
    QVERIFY2(texte.at(2).startsWith(u"ligne 2, Lent 1, 100 m : 00  :  03' :  06'':  01  ?"_s), qPrintable(texte.at(2)));
    QCOMPARE(texte.at(12), u"… et 2 de plus (voir les détails)"_s);
    QCOMPARE(texte.constLast(), u"Annuler : passer ces lignes."_s);
    const QStringList details = question.details.split(QChar(13));
    QCOMPARE(details.size(), 13);
    QVERIFY2(details.constLast().startsWith(u"ligne 13, Lent 12, 100 m : "_s), qPrintable(details.constLast()));
    // Annuler passes every one of them, the two the box did not show included.
    QVERIFY2(f.dialogues.boites.constLast().texte.startsWith(u"0 feuille(s) écrite(s) sur 12"_s),
             qPrintable(f.dialogues.boites.constLast().texte));
}

void TestFeuillesGroupe::pasUnFichier_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("raison");
    QTest::newRow("a FIFO nobody writes to") << u"tube"_s << u"un tube nommé"_s;
    QTest::newRow("a folder") << u"dossier"_s << u"un dossier"_s;
}

// Chosen as the squad file, what is not a regular file is refused at once in the box, and
// the window goes on: a FIFO nobody writes to is not waited on.
void TestFeuillesGroupe::pasUnFichier()
{
    QFETCH(QString, genre);
    QFETCH(QString, raison);
    QVERIFY(QFile::remove(m_lot));
    if (genre == u"tube"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(m_lot).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(m_lot));
    FenetreTest f;
    f.choixFichier.reponseGroupe = m_lot;
    f.action(u"actionFeuillesGroupe"_s)->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !f.dialogues.boites.isEmpty(); }, 5000));
    const Boite &boite = f.dialogues.boites.first();
    QCOMPARE(boite.icone, Icone::Critique);
    QCOMPARE(boite.texte, u"Le fichier du groupe ne peut pas servir :"_s + QChar(13) + u"« "_s + m_lot
                              + u" » n'est pas un fichier ordinaire mais "_s + raison + u" : un groupe se lit dans un fichier CSV"_s);
    QVERIFY(f.choixFichier.dossiersFeuilles.isEmpty());
    QCOMPARE(contenu(), QStringList{});
}

// A squad saved by a French Excel: Windows-1252, CRLF, a percentage cell, and one swimmer
// at two paces. The summary says how the file was read.
void TestFeuillesGroupe::groupeWindows1252()
{
    QFile f0(m_lot);
    const QByteArray excel = "nom;distance;bassin;temps;pourcentage\r\nIn\xE8s Roy;100;25;1:05,20;90\xA0%\r\n"
                             "In\xE8s Roy;100;25;1:05,20;95%\r\nL\xE9o;100;25;;90%\r\n"_ba;
    QVERIFY(f0.open(QIODevice::WriteOnly) && f0.write(excel) == excel.size());
    f0.close();
    FenetreTest f;
    QVERIFY(f.feuillesGroupe(m_lot, feuilles(), titre));
    QCOMPARE(contenu(), (QStringList{u"Inès Roy - 100 m à 90 %.pdf"_s, u"Inès Roy - 100 m à 95 %.pdf"_s,
                                     u"nageurs - feuilles.pdf"_s}));
    const Boite &bilan = f.dialogues.boites.constLast();
    QVERIFY2(bilan.texte.startsWith(u"2 feuille(s) écrite(s) sur 3 dans le dossier :"_s), qPrintable(bilan.texte));
    QVERIFY2(bilan.texte.contains(u"« nageurs.csv » n'est pas en UTF-8 : lu en Windows-1252, comme l'écrit un Excel en "
                                  u"français ; si des lettres sont fausses, enregistrez-le en CSV UTF-8 depuis le tableur"_s),
             qPrintable(bilan.texte));
    QVERIFY2(bilan.texte.endsWith(u"Lignes sans feuille :"_s + QChar(13) + u"ligne 4, Léo : temps vide"_s),
             qPrintable(bilan.texte));
    QVERIFY(resserre(pagesPdf(QDir(feuilles()).filePath(u"Inès Roy - 100 m à 95 %.pdf"_s)).value(0)).contains(u"Inès Roy"_s));
}

QTEST_MAIN(TestFeuillesGroupe)
#include "tst_feuilles_groupe.moc"
