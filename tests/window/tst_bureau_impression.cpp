#include "bureau_impression_qt.h"
#include "dialogue_pilote.h"
#include "langue_test.h"

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(ChoixSortie::Sortie)
Q_DECLARE_METATYPE(FormatTableau)

// The print dialogs as Qt shows them over the window: the sign that the print service is
// awaited, with its Cancel, the choice of a queue when none is the default, and the file
// dialogs that save the report and export the table (a workbook first, or CSV).
class TestBureauImpression : public QObject
{
    Q_OBJECT

private slots:
    void attente();
    void attenteBreve();
    void choixSortie_data();
    void choixSortie();
    void fichier_data();
    void fichier();
    void extensionAjoutee_data();
    void extensionAjoutee();
    void dossierFeuilles_data();
    void dossierFeuilles();
};

namespace {

QProgressDialog *attenteVisible(const QWidget &fenetre)
{
    for (QProgressDialog *d : fenetre.findChildren<QProgressDialog *>())
        if (d->isVisible())
            return d;
    return nullptr;
}

} // namespace

void TestBureauImpression::attente()
{
    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    int annulations = 0;
    bureau.debutAttente(u"Envoi de la page 1 sur 2 à l'imprimante « lanepace_test »…"_s, [&] { ++annulations; });

    QTRY_VERIFY(attenteVisible(fenetre));
    QProgressDialog *d = attenteVisible(fenetre);
    QCOMPARE(d->windowTitle(), u"LANEPACEv1 - Impression"_s);
    QCOMPARE(d->labelText(), u"Envoi de la page 1 sur 2 à l'imprimante « lanepace_test »…"_s);
    // The window stays usable while the service is awaited.
    QCOMPARE(d->windowModality(), Qt::NonModal);
    QVERIFY(fenetre.isEnabled());

    QPushButton *annuler = nullptr;
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text() == u"Annuler"_s)
            annuler = b;
    QVERIFY(annuler);
    QTest::mouseClick(annuler, Qt::LeftButton);
    QCOMPARE(annulations, 1);

    bureau.finAttente();
    QVERIFY(!attenteVisible(fenetre));
    QCOMPARE(annulations, 1);
}

void TestBureauImpression::attenteBreve()
{
    // An answer that comes at once: nothing flashes on the screen.
    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    bool annulee = false;
    bureau.debutAttente(u"Recherche des imprimantes…"_s, [&] { annulee = true; });
    bureau.finAttente();
    QTest::qWait(800);
    QVERIFY(!attenteVisible(fenetre));
    QVERIFY(!annulee);
}

void TestBureauImpression::choixSortie_data()
{
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<int>("ligne");        // the entry chosen; -1: the dialog closed
    QTest::addColumn<ChoixSortie::Sortie>("sortie");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("entreePdf");

    const QString titre = u"LANEPACEv1 - Impression"_s;
    const QString pdf = u"Enregistrer le rapport dans un fichier PDF"_s;
    QTest::newRow("the second queue") << Langue::Francais << 1 << ChoixSortie::Sortie::File << u"lanepace_test"_s << titre << pdf;
    QTest::newRow("the PDF, the last entry") << Langue::Francais << 2 << ChoixSortie::Sortie::Pdf << QString() << titre << pdf;
    QTest::newRow("closed: nothing") << Langue::Francais << -1 << ChoixSortie::Sortie::Aucune << QString() << titre << pdf;
    // The PDF entry is told from the queues by its place, whatever its words.
    QTest::newRow("English: the PDF") << Langue::Anglais << 2 << ChoixSortie::Sortie::Pdf << QString()
                                      << u"LANEPACEv1 - Printing"_s << u"Save the report as a PDF file"_s;
}

void TestBureauImpression::choixSortie()
{
    QFETCH(Langue, langue);
    QFETCH(int, ligne);
    QFETCH(ChoixSortie::Sortie, sortie);
    QFETCH(QString, file);
    QFETCH(QString, titre);
    QFETCH(QString, entreePdf);
    const LangueTest enCours(langue);
    QCOMPARE(enCours.anglais(), langue == Langue::Anglais);

    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    QStringList entrees;
    QString libelle;
    QString titreVu;
    quandOuvert<QInputDialog>(&fenetre, [&](QInputDialog &d) {
        libelle = d.labelText();
        titreVu = d.windowTitle();
        auto *liste = d.findChild<QComboBox *>();
        if (!liste)
            return;
        for (int i = 0; i < liste->count(); ++i)
            entrees << liste->itemText(i);
        // Closed without a choice by the helper when -1.
        if (ligne < 0)
            return;
        liste->setCurrentIndex(ligne);
        d.accept();
    });
    const ChoixSortie choix = bureau.choisirSortie(u"Aucune imprimante par défaut n'est choisie."_s + QChar(13) + u"Choisissez :"_s,
                                                   {u"lanepace_autre"_s, u"lanepace_test"_s});

    QCOMPARE(entrees, (QStringList{u"lanepace_autre"_s, u"lanepace_test"_s, entreePdf}));
    QCOMPARE(libelle, u"Aucune imprimante par défaut n'est choisie.\nChoisissez :"_s);
    QCOMPARE(titreVu, titre);
    QCOMPARE(choix.sortie, sortie);
    QCOMPARE(choix.file, file);
}

void TestBureauImpression::fichier_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QStringList>("filtres");   // the first is the one selected

    const QStringList tableau{u"Classeurs Excel (*.xlsx)"_s, u"Fichiers CSV (*.csv)"_s};
    QTest::newRow("the report, saved") << true << true << u"LANEPACEv1 - Enregistrer le rapport"_s
                                       << QStringList{u"Documents PDF (*.pdf)"_s};
    QTest::newRow("the table, saved") << false << true << u"LANEPACEv1 - Exporter le tableau"_s << tableau;
    QTest::newRow("the table, given up") << false << false << u"LANEPACEv1 - Exporter le tableau"_s << tableau;
}

void TestBureauImpression::fichier()
{
    QFETCH(bool, pdf);
    QFETCH(bool, accepte);
    QFETCH(QString, titre);
    QFETCH(QStringList, filtres);

    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    QTemporaryDir dossier;
    const QString propose = dossier.filePath(pdf ? u"LANEPACEv1 - 100 m à 95 %.pdf"_s : u"LANEPACEv1 - 100 m à 95 %.xlsx"_s);
    QString titreVu;
    QStringList filtresVus;
    QString filtreChoisi;
    QStringList choisis;
    quandOuvert<QFileDialog>(&fenetre, [&](QFileDialog &d) {
        titreVu = d.windowTitle();
        filtresVus = d.nameFilters();
        filtreChoisi = d.selectedNameFilter();
        choisis = d.selectedFiles();
        // As OK and Cancel do; QFileDialog's own accept() checks the name typed.
        if (accepte)
            static_cast<QDialog &>(d).accept();
        else
            d.reject();
    });
    FichierTableau tableau;
    const QString chemin = pdf ? bureau.fichierPdf(propose) : (tableau = bureau.fichierTableau(propose)).chemin;

    QCOMPARE(titreVu, titre);
    QCOMPARE(filtresVus, filtres);
    QCOMPARE(filtreChoisi, filtres.constFirst());
    QCOMPARE(choisis, QStringList{propose});
    QCOMPARE(chemin, accepte ? propose : QString());
    if (!pdf && accepte)
        QCOMPARE(tableau.format, FormatTableau::Classeur);
}

void TestBureauImpression::extensionAjoutee_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<int>("type");       // the table's type chosen in the dialog; -1: left as offered
    QTest::addColumn<QString>("tape");   // empty: the proposed name kept
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<FormatTableau>("format");

    QTest::newRow("PDF, no extension") << true << -1 << u"rapport"_s << u"rapport.pdf"_s << FormatTableau::Classeur;
    QTest::newRow("PDF, its extension kept") << true << -1 << u"rapport.pdf"_s << u"rapport.pdf"_s << FormatTableau::Classeur;
    QTest::newRow("table, no extension: a workbook") << false << -1 << u"tableau"_s << u"tableau.xlsx"_s << FormatTableau::Classeur;
    QTest::newRow("table, CSV chosen, no extension") << false << 1 << u"tableau"_s << u"tableau.csv"_s << FormatTableau::Csv;
    QTest::newRow("table, CSV chosen, another extension kept") << false << 1 << u"tableau.txt"_s << u"tableau.txt"_s
                                                               << FormatTableau::Csv;
    QTest::newRow("table, CSV chosen: the proposed name follows") << false << 1 << QString() << u"propose.csv"_s
                                                                  << FormatTableau::Csv;
    QTest::newRow("table, CSV then the workbook chosen again") << false << 0 << u"tableau"_s << u"tableau.xlsx"_s
                                                               << FormatTableau::Classeur;
}

void TestBureauImpression::extensionAjoutee()
{
    QFETCH(bool, pdf);
    QFETCH(int, type);
    QFETCH(QString, tape);
    QFETCH(QString, attendu);
    QFETCH(FormatTableau, format);

    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    QTemporaryDir dossier;
    bool typesTrouves = type < 0;
    bool nomTrouve = tape.isEmpty();
    quandOuvert<QFileDialog>(&fenetre, [&](QFileDialog &d) {
        if (type >= 0) {
            // The type taken from the dialog's list, as the user does (the workbook again
            // means CSV first, then back).
            auto *types = d.findChild<QComboBox *>(u"fileTypeCombo"_s);
            if (!(typesTrouves = types))
                return;
            // What a click on an entry does: both signals, in QComboBox's order.
            for (const int i : type == 0 ? QList<int>{1, 0} : QList<int>{type}) {
                types->setCurrentIndex(i);
                emit types->activated(i);
                emit types->textActivated(types->itemText(i));
            }
        }
        // The name as the user types it over the proposed one, into the name's field.
        // selectFile() would leave the field as it is once the field has the focus, which
        // the dialog gets when it is shown, sooner or later.
        if (!tape.isEmpty()) {
            auto *nom = d.findChild<QLineEdit *>(u"fileNameEdit"_s);
            if (!(nomTrouve = nom))
                return;
            nom->setText(dossier.filePath(tape));
        }
        static_cast<QDialog &>(d).accept();
    });
    const QString propose = dossier.filePath(pdf ? u"propose.pdf"_s : u"propose.xlsx"_s);
    if (pdf) {
        QCOMPARE(bureau.fichierPdf(propose), dossier.filePath(attendu));
        QVERIFY(nomTrouve);
        return;
    }
    const FichierTableau choisi = bureau.fichierTableau(propose);
    QVERIFY(typesTrouves);
    QVERIFY(nomTrouve);
    QCOMPARE(choisi.chemin, dossier.filePath(attendu));
    QCOMPARE(choisi.format, format);
}

void TestBureauImpression::dossierFeuilles_data()
{
    QTest::addColumn<QString>("tape");      // typed in the chooser, in the proposed folder
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("attendu");   // in the proposed folder; empty: nothing chosen

    QTest::newRow("a folder that exists") << u"existant"_s << true << u"existant"_s;
    QTest::newRow("a new folder, not made yet") << u"groupe A"_s << true << u"groupe A"_s;
    QTest::newRow("a new folder two levels down") << u"saison/groupe B"_s << true << u"saison/groupe B"_s;
    QTest::newRow("given up") << u"groupe A"_s << false << QString();
}

void TestBureauImpression::dossierFeuilles()
{
    // The squad's folder, typed by the coach: a name that does not exist yet is taken as it
    // is (the squad makes the folder), where Qt's chooser would say it cannot find it.
    QFETCH(QString, tape);
    QFETCH(bool, accepte);
    QFETCH(QString, attendu);

    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir(u"existant"_s));
    QString titreVu;
    bool nomTrouve = false;
    int refus = 0;
    quandOuvert<QFileDialog>(&fenetre, [&](QFileDialog &d) {
        titreVu = d.windowTitle();
        auto *nom = d.findChild<QLineEdit *>(u"fileNameEdit"_s);
        if (!(nomTrouve = nom))
            return;
        nom->setText(tape);
        // A refusal box, should one come, is closed and counted.
        quandOuvert<QMessageBox>(&fenetre, [&](QMessageBox &) { ++refus; }, 2s);
        // As the Choose button does: the dialog's own accept() checks the name typed.
        if (accepte)
            static_cast<QDialog &>(d).accept();
        else
            d.reject();
    });
    const QString choisi = bureau.dossierFeuilles(dossier.path());

    QCOMPARE(titreVu, u"LANEPACEv1 - Feuilles d'un groupe : le dossier des feuilles"_s);
    QVERIFY(nomTrouve);
    QCOMPARE(refus, 0);
    QCOMPARE(choisi, attendu.isEmpty() ? QString() : dossier.filePath(attendu));
    // Nothing is made by the chooser itself.
    QVERIFY(!QFileInfo::exists(dossier.filePath(u"groupe A"_s)));
}

QTEST_MAIN(TestBureauImpression)
#include "tst_bureau_impression.moc"
