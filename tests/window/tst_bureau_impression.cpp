#include "bureau_impression_qt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(ChoixSortie::Sortie)

// The print dialogs as Qt shows them over the window: the sign that the print service is
// awaited, with its Cancel, the choice of a queue when none is the default, and the file
// dialogs that save the report and the table.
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
    QTest::addColumn<int>("ligne");        // the entry chosen; -1: the dialog closed
    QTest::addColumn<ChoixSortie::Sortie>("sortie");
    QTest::addColumn<QString>("file");

    QTest::newRow("the second queue") << 1 << ChoixSortie::Sortie::File << u"lanepace_test"_s;
    QTest::newRow("the PDF, the last entry") << 2 << ChoixSortie::Sortie::Pdf << QString();
    QTest::newRow("closed: nothing") << -1 << ChoixSortie::Sortie::Aucune << QString();
}

void TestBureauImpression::choixSortie()
{
    QFETCH(int, ligne);
    QFETCH(ChoixSortie::Sortie, sortie);
    QFETCH(QString, file);

    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    QStringList entrees;
    QString libelle;
    QTimer::singleShot(0, &fenetre, [&] {
        auto *d = fenetre.findChild<QInputDialog *>();
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        libelle = d->labelText();
        auto *liste = d->findChild<QComboBox *>();
        QVERIFY(liste);
        for (int i = 0; i < liste->count(); ++i)
            entrees << liste->itemText(i);
        if (ligne < 0) {
            d->reject();
            return;
        }
        liste->setCurrentIndex(ligne);
        d->accept();
    });
    const ChoixSortie choix = bureau.choisirSortie(u"Aucune imprimante par défaut n'est choisie."_s + QChar(13) + u"Choisissez :"_s,
                                                   {u"lanepace_autre"_s, u"lanepace_test"_s});

    QCOMPARE(entrees, (QStringList{u"lanepace_autre"_s, u"lanepace_test"_s, u"Enregistrer le rapport dans un fichier PDF"_s}));
    QCOMPARE(libelle, u"Aucune imprimante par défaut n'est choisie.\nChoisissez :"_s);
    QCOMPARE(choix.sortie, sortie);
    QCOMPARE(choix.file, file);
}

void TestBureauImpression::fichier_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("filtre");

    QTest::newRow("the report, saved") << true << true << u"LANEPACEv1 - Enregistrer le rapport"_s << u"Documents PDF (*.pdf)"_s;
    QTest::newRow("the table, saved") << false << true << u"LANEPACEv1 - Exporter le tableau"_s << u"Fichiers CSV (*.csv)"_s;
    QTest::newRow("the table, given up") << false << false << u"LANEPACEv1 - Exporter le tableau"_s << u"Fichiers CSV (*.csv)"_s;
}

void TestBureauImpression::fichier()
{
    QFETCH(bool, pdf);
    QFETCH(bool, accepte);
    QFETCH(QString, titre);
    QFETCH(QString, filtre);

    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    QTemporaryDir dossier;
    const QString propose = dossier.filePath(pdf ? u"LANEPACEv1 - 100 m à 95 %.pdf"_s : u"LANEPACEv1 - 100 m à 95 %.csv"_s);
    QString titreVu;
    QStringList filtresVus;
    QStringList choisis;
    QTimer::singleShot(0, &fenetre, [&] {
        QFileDialog *d = nullptr;
        QTRY_VERIFY((d = fenetre.findChild<QFileDialog *>()) && d->isVisible());
        titreVu = d->windowTitle();
        filtresVus = d->nameFilters();
        choisis = d->selectedFiles();
        // As OK and Cancel do; QFileDialog's own accept() checks the name typed.
        if (accepte)
            static_cast<QDialog *>(d)->accept();
        else
            d->reject();
    });
    const QString chemin = pdf ? bureau.fichierPdf(propose) : bureau.fichierCsv(propose);

    QCOMPARE(titreVu, titre);
    QCOMPARE(filtresVus, QStringList{filtre});
    QCOMPARE(choisis, QStringList{propose});
    QCOMPARE(chemin, accepte ? propose : QString());
}

void TestBureauImpression::extensionAjoutee_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("PDF, no extension") << true << u"rapport"_s << u"rapport.pdf"_s;
    QTest::newRow("PDF, its extension kept") << true << u"rapport.pdf"_s << u"rapport.pdf"_s;
    QTest::newRow("CSV, no extension") << false << u"tableau"_s << u"tableau.csv"_s;
    QTest::newRow("CSV, another extension kept") << false << u"tableau.txt"_s << u"tableau.txt"_s;
}

void TestBureauImpression::extensionAjoutee()
{
    QFETCH(bool, pdf);
    QFETCH(QString, tape);
    QFETCH(QString, attendu);

    QMainWindow fenetre;
    fenetre.show();
    BureauImpressionQt bureau(&fenetre);
    QTemporaryDir dossier;
    QTimer::singleShot(0, &fenetre, [&] {
        QFileDialog *d = nullptr;
        QTRY_VERIFY((d = fenetre.findChild<QFileDialog *>()) && d->isVisible());
        // The name as the user types it over the proposed one.
        d->selectFile(dossier.filePath(tape));
        static_cast<QDialog *>(d)->accept();
    });
    const QString propose = dossier.filePath(pdf ? u"propose.pdf"_s : u"propose.csv"_s);
    const QString chemin = pdf ? bureau.fichierPdf(propose) : bureau.fichierCsv(propose);
    QCOMPARE(chemin, dossier.filePath(attendu));
}

QTEST_MAIN(TestBureauImpression)
#include "tst_bureau_impression.moc"
