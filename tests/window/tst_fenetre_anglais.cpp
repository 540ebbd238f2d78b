/*
 * Checks that, with English installed by LangueTest, the window, its message boxes, file choosers,
 * progress dialogs and the no-display line show English texts. initTestCase must run first: it
 * installs the language for the whole run and loads the French source texts into m_francais. Each
 * test gathers strings through textesDe, textesFenetre or textesBoite and expects francais() to
 * find none of them in that set. Window tests drive a FenetreTest and read the boxes it records in
 * f.dialogues. The BureauImpressionQt tests use a bare QMainWindow and close each chooser through
 * quandOuvert. The two no-display tests call choisirAffichage in process, then run the real
 * program.
 */
#include "affichage.h"
#include "bureau_impression_qt.h"
#include "dialogue_pilote.h"
#include "fenetre_test.h"
#include "langue_test.h"
#include "textes.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// The window in English, as an English desktop gets it: every text it shows (captions,
// tooltips, what a screen reader reads, the lists, the grid's heads, the menus, its boxes,
// the print dialogs and the line that says no display answers) is the catalogue's English and
// none is one of the French texts the catalogue translates; a few a user notices at once.
class TestFenetreAnglais : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aucunTexteFrancais();
    void textesRemarques_data();
    void textesRemarques();
    void boites();
    void dialoguesFichier_data();
    void dialoguesFichier();
    void attentes();
    void sansAffichage();
    void sansAffichageProgramme();

private:
    // Kept from initTestCase until cleanupTestCase, so every test runs under the English language
    // it sets up.
    std::unique_ptr<LangueTest> m_langue;
    // Filled once in initTestCase; after that it is only read, by francais().
    QSet<QString> m_francais;

    // Those of `textes` that are French texts the catalogue translates.
    QStringList francais(const QStringList &textes) const;
};

namespace {

// What a widget shows or says of itself.
QStringList textesDe(QWidget *w)
{
    // These four are read from every widget, even when empty; textesFenetre drops the empty ones
    // later.
    QStringList textes{w->toolTip(), w->accessibleName(), w->accessibleDescription(), w->windowTitle()};
    if (auto *etiquette = qobject_cast<QLabel *>(w))
        textes << etiquette->text();
    else if (auto *cadre = qobject_cast<QGroupBox *>(w))
        textes << cadre->title();
    else if (auto *bouton = qobject_cast<QAbstractButton *>(w))
        textes << bouton->text();
    else if (auto *menu = qobject_cast<QMenu *>(w))
        textes << menu->title();
    else if (auto *liste = qobject_cast<QComboBox *>(w)) {
        // Every entry of a combo box is read, not only the current one, so an untranslated list
        // item that is not shown is still caught.
        for (int i = 0; i < liste->count(); ++i)
            textes << liste->itemText(i);
    }
    return textes;
}

// Everything the window shows once a time is calculated: its widgets, its actions, the grid's
// heads.
QStringList textesFenetre(const FenetreTest &f)
{
    QStringList textes{f.fenetre->windowTitle()};
    // findChildren searches recursively, so nested widgets, menus and dialogs parented to the
    // window are all included.
    for (QWidget *w : f.fenetre->findChildren<QWidget *>())
        textes << textesDe(w);
    for (const QAction *action : f.fenetre->findChildren<QAction *>())
        textes << action->text() << action->toolTip();
    // The grid's column heads live in the table's model, not in any widget, so they are read
    // column by column through headerData.
    const QAbstractItemModel *modele = f.grille()->findChild<QTableView *>()->model();
    for (int c = 0; c < modele->columnCount(); ++c)
        textes << modele->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    // Unset properties give empty strings; removing them keeps the list to texts that are actually
    // shown.
    textes.removeAll(QString());
    return textes;
}

QStringList textesBoite(const Boite &boite)
{
    // The title, the whole text and each line split on retourChariot are all checked, so a French
    // line is caught whether the catalogue holds the whole text or one line of it; for example
    // "A\r\rB" adds "A" and "B", because SkipEmptyParts drops the blank line.
    return QStringList{boite.titre, boite.texte} + boite.texte.split(retourChariot, Qt::SkipEmptyParts);
}

QPushButton *bouton(const QWidget *dialogue, const QString &texte)
{
    // Returns the first push button whose caption matches exactly, or nullptr; callers only check
    // that a Cancel button exists.
    for (QPushButton *b : dialogue->findChildren<QPushButton *>()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}

} // namespace

void TestFenetreAnglais::initTestCase()
{
    m_langue = std::make_unique<LangueTest>(Langue::Anglais);
    // Stops the run at once if English could not be installed, since every later check would
    // otherwise prove nothing.
    QVERIFY(m_langue->anglais());
    m_francais = sourcesTraduites();
    // Read, with the window's texts in it.
    QVERIFY(m_francais.contains(u"Masquer tout les ..."_s));
    QVERIFY(m_francais.contains(u"Quitter LANEPACEv1 !"_s));
}

void TestFenetreAnglais::cleanupTestCase()
{
    m_langue.reset();
}

// Keeps duplicates and their order, so a failing QCOMPARE against an empty list prints each French
// text found.
QStringList TestFenetreAnglais::francais(const QStringList &textes) const
{
    QStringList trouves;
    for (const QString &texte : textes) {
        if (m_francais.contains(texte))
            trouves << texte;
    }
    return trouves;
}

void TestFenetreAnglais::aucunTexteFrancais()
{
    FenetreTest f;
    f.choisirTemps(u"100"_s, u"00"_s, u"01"_s, u"01"_s, u"23"_s, u"90"_s);
    f.calculer();
    // No box may appear, so the texts below are read from the window in its normal state after a
    // calculation.
    QVERIFY(f.dialogues.boites.isEmpty());
    const QStringList textes = textesFenetre(f);
    // A positive check that English is really in use, so an empty result at the next line cannot
    // come from an empty or unread list.
    QVERIFY(textes.contains(u"&Print"_s));
    QCOMPARE(francais(textes), QStringList());
}

void TestFenetreAnglais::textesRemarques_data()
{
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QByteArray>("propriete");
    QTest::addColumn<QString>("attendu");

    // Each row names an object by objectName and a Qt property, read through QObject::property, so
    // widgets, menus and QActions can all be checked the same way.
    QTest::newRow("time frame") << u"cadreTemps"_s << QByteArray("title") << u"TIME for 100 m (100%)"_s;
    QTest::newRow("distance frame") << u"cadreDistance"_s << QByteArray("title") << u"Distance in metres"_s;
    QTest::newRow("options frame") << u"cadreMasquer"_s << QByteArray("title") << u"Hide every ..."_s;
    QTest::newRow("percentage frame") << u"cadrePourcentage"_s << QByteArray("title") << u"Swim at ..."_s;
    QTest::newRow("target time tooltip") << u"tempsCible"_s << QByteArray("toolTip") << u"Time to swim at this percentage"_s;
    QTest::newRow("grid tooltip") << u"grille"_s << QByteArray("toolTip") << u"Calculations (estimates) - Info: double-click!"_s;
    QTest::newRow("pool list tooltip") << u"listeBassin"_s << QByteArray("toolTip") << u"Pool"_s;
    QTest::newRow("Reset button, read") << u"boutonInitialiser"_s << QByteArray("accessibleName") << u"Reset"_s;
    QTest::newRow("warning line") << u"avertissement"_s << QByteArray("text")
                                  << u"WARNING! If you use this product for teaching or any other purpose, always check that "
                                     u"the results of the calculations are accurate and consistent."_s;
    QTest::newRow("File menu") << u"menuFichier"_s << QByteArray("title") << u"&File"_s;
    QTest::newRow("Save as PDF") << u"actionEnregistrerPdf"_s << QByteArray("text") << u"Save as P&DF…"_s;
    QTest::newRow("squad sheets") << u"actionFeuillesGroupe"_s << QByteArray("text") << u"&Squad Sheets…"_s;
    QTest::newRow("Reset") << u"actionInitialiser"_s << QByteArray("text") << u"&Reset"_s;
    QTest::newRow("About") << u"actionAPropos"_s << QByteArray("text") << u"&About LANEPACEv1"_s;
}

void TestFenetreAnglais::textesRemarques()
{
    QFETCH(QString, objet);
    QFETCH(QByteArray, propriete);
    QFETCH(QString, attendu);

    FenetreTest f;
    f.choisir(listes::distance, u"100"_s);
    // Searching for QObject rather than QWidget also finds actions; QVERIFY2 prints the name that
    // was not found.
    QObject *o = f.fenetre->findChild<QObject *>(objet);
    QVERIFY2(o, qPrintable(objet));
    QCOMPARE(o->property(propriete.constData()).toString(), attendu);
}

void TestFenetreAnglais::boites()
{
    FenetreTest f;
    // The grid's help, the reset question once an input was touched, the notice, the quit
    // question (answered Cancel, its default: the window stays).
    emit f.grille()->doubleClique();
    f.choisir(listes::minutes, u"01"_s);
    f.action(u"actionInitialiser"_s)->trigger();
    f.action(u"actionAPropos"_s)->trigger();
    f.fenetre->close();
    QVERIFY(f.fenetre->isVisible());

    const QList<Boite> &vues = f.dialogues.boites;
    // Four boxes are expected, one for each trigger above and in the same order.
    QCOMPARE(vues.size(), 4);
    QCOMPARE(vues.at(0), (Boite{u"Enter consistent data.\r\rBeware of statistical anomalies.\r\rNot every inconsistency or "
                                u"statistical anomaly is dealt with and/or reported!"_s,
                                u"LANEPACEv1 - Information"_s, Icone::Information, Boutons::Ok, Reponse::Ok}));
    QCOMPARE(vues.at(1), (Boite{u"Clear all the data and/or reset."_s, u"LANEPACEv1 - Reset"_s, Icone::Information,
                                Boutons::OkAnnuler, Reponse::Annuler}));
    // Only the licence box's title is compared here; its text is still checked for French below.
    QCOMPARE(vues.at(2).titre, u"LANEPACEv1 - END USER LICENSE AGREEMENT"_s);
    QCOMPARE(vues.at(3), (Boite{u"Quit LANEPACEv1!"_s, u"LANEPACEv1 - End the session"_s, Icone::Information,
                                Boutons::OkAnnuler, Reponse::Annuler}));
    // The error title is added even though no error box was shown, so that text is checked too.
    QStringList textes{textes::titreErreur()};
    for (const Boite &boite : vues)
        textes << textesBoite(boite);
    QCOMPARE(francais(textes), QStringList());
    QCOMPARE(textes::titreErreur(), u"LANEPACEv1 - ERROR"_s);
}

void TestFenetreAnglais::dialoguesFichier_data()
{
    QTest::addColumn<int>("dialogue");   // the BureauImpressionQt call, in the order below
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QStringList>("filtres");

    QTest::newRow("the report") << 0 << u"LANEPACEv1 - Save the report"_s << QStringList{u"PDF documents (*.pdf)"_s};
    QTest::newRow("the table") << 1 << u"LANEPACEv1 - Export the table"_s
                               << QStringList{u"Excel workbooks (*.xlsx)"_s, u"CSV files (*.csv)"_s};
    QTest::newRow("the squad's file") << 2 << u"LANEPACEv1 - Squad sheets: the squad file"_s
                                      << QStringList{u"CSV files (*.csv)"_s, u"All files (*)"_s};
    QTest::newRow("the sheets' folder") << 3 << u"LANEPACEv1 - Squad sheets: the folder for the sheets"_s << QStringList();
}

void TestFenetreAnglais::dialoguesFichier()
{
    QFETCH(int, dialogue);
    QFETCH(QString, titre);
    QFETCH(QStringList, filtres);

    // Each row builds its own shown window and BureauImpressionQt, so the chooser has a parent
    // that quandOuvert can watch.
    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    QTemporaryDir dossier;
    QString titreVu;
    QStringList filtresVus;
    // When a QFileDialog opens under the window, its title and filters are recorded and the dialog
    // is rejected, so each call below returns an empty path.
    quandOuvert<QFileDialog>(&fenetre, [&](QFileDialog &d) {
        titreVu = d.windowTitle();
        filtresVus = d.nameFilters();
        d.reject();
    });
    // Column value 3 falls to default, the folder chooser.
    switch (dialogue) {
    case 0:
        QCOMPARE(bureau.fichierPdf(dossier.filePath(u"r.pdf"_s)), QString());
        break;
    case 1:
        QCOMPARE(bureau.fichierTableau(dossier.filePath(u"t.xlsx"_s)).chemin, QString());
        break;
    case 2:
        QCOMPARE(bureau.fichierGroupe(dossier.path()), QString());
        break;
    default:
        QCOMPARE(bureau.dossierFeuilles(dossier.path()), QString());
        break;
    }
    QCOMPARE(titreVu, titre);
    // A folder chooser offers no filter to speak of.
    if (!filtres.isEmpty())
        QCOMPARE(filtresVus, filtres);
}

void TestFenetreAnglais::attentes()
{
    // The wait for the print service and the squad's progress, each with its Cancel.
    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    // The cancel callback does nothing; the wait dialog must already exist when the call returns,
    // because findChild runs right after it.
    bureau.debutAttente(u"Looking for printers…"_s, [] {});
    const auto *attente = fenetre.findChild<QProgressDialog *>();
    QVERIFY(attente);
    QCOMPARE(attente->windowTitle(), u"LANEPACEv1 - Printing"_s);
    QVERIFY(bouton(attente, u"Cancel"_s));
    // The wait is ended before the progress starts, because findChild at the next step returns the
    // first QProgressDialog it finds; a left-over wait dialog would be picked instead.
    bureau.finAttente();

    bureau.debutProgression(3, [] {});
    const auto *progression = fenetre.findChild<QProgressDialog *>();
    QVERIFY(progression);
    QCOMPARE(progression->windowTitle(), u"LANEPACEv1 - Squad sheets"_s);
    QVERIFY(bouton(progression, u"Cancel"_s));
    bureau.finProgression();
}

void TestFenetreAnglais::sansAffichage()
{
    // Each kind of try the line names, in English.
    const QByteArray display = qgetenv("DISPLAY");
    // DISPLAY is unset so the X11 attempt fails with "DISPLAY is not set" on any machine; it is
    // restored afterwards only if it had a value.
    qunsetenv("DISPLAY");
    // "bogus;xcb" lists two platforms to try in order, which gives the two attempts in the
    // expected line: a missing plugin, then X11. mots must outlive argv, which points into its
    // data.
    QByteArrayList mots{"lanepacev1", "-platform", "bogus;xcb"};
    QList<char *> argv;
    for (QByteArray &mot : mots)
        argv << mot.data();
    const ChoixAffichage choix = choisirAffichage(int(argv.size()), argv.data());
    if (!display.isEmpty())
        qputenv("DISPLAY", display);

    // An empty platform means no display was chosen.
    QCOMPARE(choix.plateforme, QByteArray());
    QCOMPARE(messageSansAffichage(choix.essais),
             u"LANEPACEv1: no graphical display can be reached (tried: Qt platform 'bogus' (plugin missing), X11 (DISPLAY is "
             u"not set)); start the tool from a graphical session."_s);
}

void TestFenetreAnglais::sansAffichageProgramme()
{
    // The real program started by an English desktop with no display: the line is English
    // there too, although Qt has no application yet when the displays are tried.
    QTemporaryDir dossier;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The locale variables that outrank LANG are removed so that LANG alone decides English; both
    // display variables are removed so that no display can be reached.
    for (const char *nom : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY"})
        environnement.remove(QLatin1String(nom));
    environnement.insert(u"LANG"_s, u"en_US.UTF-8"_s);
    // Only xcb is offered, which matches the single X11 attempt in the expected line.
    environnement.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // Standard error is compared whole, so the child is given a fresh runtime directory and
    // anything else written there would fail the test.
    environnement.insert(u"XDG_RUNTIME_DIR"_s, dossier.path());
    QProcess programme;
    programme.setProcessEnvironment(environnement);
    // LANEPACE_PROGRAMME is a macro giving the program's path; the program is started without
    // arguments.
    programme.start(QStringLiteral(LANEPACE_PROGRAMME), QStringList());
    // Waits up to 60000 ms; exit code 1 and the exact stderr text, ending with a newline, are
    // expected.
    QVERIFY(programme.waitForFinished(60000));
    QCOMPARE(programme.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(programme.readAllStandardError()),
             u"LANEPACEv1: no graphical display can be reached (tried: X11 (DISPLAY is not set)); start the tool from a "
             u"graphical session.\n"_s);
}

// QTEST_MAIN creates the application and runs the slots in declaration order, initTestCase first,
// each test after its _data function.
QTEST_MAIN(TestFenetreAnglais)
#include "tst_fenetre_anglais.moc"
