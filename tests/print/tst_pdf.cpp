/*
 * Qt Test suite that drives ImprimantePdf into a memory buffer or a file in the shared temporary
 * folder m_dossier, then reads the PDF back through helper readers and external poppler tools to
 * check page count, text, positions, images and abandonment. initTestCase must run first: it swaps
 * in the report font and fails the whole suite if pdftotext cannot be found. The positions rows
 * share one PDF, written by the first row and reused by the others.
 */
#include "boite.h"
#include "contenu_rapport_test.h"
#include "doubles_impression.h"
#include "imprimante_pdf.h"
#include "lecture_pdf.h"

#include <QBuffer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rapportDeuxPages();
    void positions_data();
    void positions();
    void suiteDeTextes();
    void imageSurBlanc();
    void abandon();

private:
    QTemporaryDir m_dossier;
};

namespace {

// PDF user space is 1/72 inch, so one centimetre is about 28.35 points; 9 cm becomes 255.12 pt.
constexpr double pointsParCm = 72.0 / 2.54;
constexpr double marge = 12.0;   // the PDF's printable area starts 12 pt in

// Returns the first word whose text matches exactly, so with duplicates the earliest listed wins;
// gives nullopt when nothing matches.
std::optional<MotPdf> chercher(const QList<MotPdf> &liste, const QString &texte)
{
    for (const auto &m : liste)
        if (m.texte == texte)
            return m;
    return std::nullopt;
}

// Builds a computed report, then overrides the paging fields: decalage is the row offset, lignes
// the row count, numero and total the "Page n sur m" values, each narrowed to int16.
ContenuRapport contenuPage(const QString &distance, int decalage, int lignes, int numero, int total)
{
    ContenuRapport c = contenuCalcule(distance, 0, 20, 0, 0, 90);
    c.decalagePage = std::int16_t(decalage);
    c.lignesPage = std::int16_t(lignes);
    c.numeroPage = std::int16_t(numero);
    c.nombrePages = std::int16_t(total);
    // A fixed print time keeps the header text the same on every run.
    c.dateHeure = QDateTime(QDate(2026, 12, 13), QTime(9, 30));
    return c;
}

} // namespace

void TestPdf::initTestCase()
{
    substituerPoliceRapport();
    QVERIFY(m_dossier.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext est absent (paquet poppler-utils)");
}

void TestPdf::rapportDeuxPages()
{
    // 1500 m into memory: both pages in one PDF, each a complete report.
    QBuffer memoire;
    // Both pages go to the same ImprimantePdf, so one PDF ends up holding two pages.
    memoire.open(QIODevice::WriteOnly);
    DialoguesScript dialogues;
    const ContenuRapport page1 = contenuPage(QStringLiteral("1500"), 0, 60, 1, 2);
    const ContenuRapport page2 = contenuPage(QStringLiteral("1500"), 60, 60, 2, 2);
    {
        ImprimantePdf pdf(memoire);
        QVERIFY(imprimer(page1, logoTest(), pdf, dialogues, [] {}));
        QVERIFY(imprimer(page2, logoTest(), pdf, dialogues, [] {}));
        QVERIFY(pdf.terminer());
    }
    // An empty list means printing raised no dialog box.
    QVERIFY(dialogues.boites.isEmpty());
    QVERIFY(memoire.data().startsWith("%PDF-"));

    // pagesPdf reads from a path, so the buffer is first written to disk.
    const QString chemin = m_dossier.filePath(QStringLiteral("1500.pdf"));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(memoire.data());
    fichier.close();

    const QStringList pages = pagesPdf(chemin);
    QCOMPARE(pages.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const QString texte = resserre(pages[k]);
        const ContenuRapport &c = k == 0 ? page1 : page2;
        QVERIFY(texte.contains(QStringLiteral("https://www.lanepacev1.fr")));
        QVERIFY2(texte.contains(QStringLiteral("Page %1 sur 2").arg(k + 1)), qPrintable(texte));
        QVERIFY(texte.contains(QStringLiteral("1500 m - Bassin de 25 m - 60 Longueur(s)")));
        QVERIFY(texte.contains(QStringLiteral("Temps: 00 : 20 ' : 00 '' : 00")));
        QVERIFY(texte.contains(QStringLiteral("Nager à 90 % : ") + c.tempsCible));
        QVERIFY(texte.contains(QStringLiteral("m\\Tps. Ecart théorique à 100% Tps de pass. théor. à 100% Ecart "
                                              "théorique à 90% Tps de pass. théor. à 90% Observations:")));
        for (int i = 1; i <= 60; ++i) {
            // Page k carries grid rows 60k+1 to 60k+60; for example k=1, i=1 reads grille[61].
            // Index 0 is never checked.
            const auto &r = c.grille[std::size_t(60 * k + i)];
            const QString ligne = QStringList{r.begin(), r.end()}.join(QLatin1Char(' '));
            // A row is accepted either at the start of an extracted line, trimmed, or after a
            // space, since the extractor may join it to earlier text.
            QVERIFY2(texte.contains(QLatin1Char('\n') + ligne.trimmed()) || texte.contains(QLatin1Char(' ') + ligne),
                     qPrintable(ligne));
        }
        QVERIFY(texte.contains(c.avertissement));
    }
}

void TestPdf::positions_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<double>("xCm");
    QTest::addColumn<double>("yCm");

    // Expected top-left corners in centimetres from the printable area's corner; positions()
    // converts them with marge and pointsParCm.
    QTest::newRow("web address") << QStringLiteral("https://www.lanepacev1.fr") << 9.0 << 0.6;
    QTest::newRow("summary") << QStringLiteral("100") << 0.2 << 1.45;
    QTest::newRow("first head") << QStringLiteral("m\\Tps.") << 0.3 << 2.05;
    QTest::newRow("last head") << QStringLiteral("Observations:") << 17.7 << 2.05;
    QTest::newRow("row 1, distance") << QStringLiteral("12,5") << 0.6 << 2.54;
    QTest::newRow("row 8, distance") << QStringLiteral("100,") << 0.6 << 5.34;
    QTest::newRow("warning") << QStringLiteral("ATTENTION") << 1.2 << 5.89;
}

void TestPdf::positions()
{
    QFETCH(QString, mot);
    QFETCH(double, xCm);
    QFETCH(double, yCm);

    const QString chemin = m_dossier.filePath(QStringLiteral("100.pdf"));
    // Only the first data row writes 100.pdf; later rows read the same file. The French default
    // locale is active only while the page is printed.
    if (!QFile::exists(chemin)) {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        ImprimantePdf pdf(fichier);
        DialoguesScript dialogues;
        ContenuRapport c = contenuPage(QStringLiteral("100"), 0, 8, 1, 1);
        // Row 8's distance becomes "100," so the lookup does not stop on the summary's "100",
        // which chercher would otherwise return first.
        c.grille[8][0] = QStringLiteral("100,");   // told apart from the summary's "100"
        QVERIFY(imprimer(c, logoTest(), pdf, dialogues, [] {}));
        QVERIFY(pdf.terminer());
        QLocale::setDefault(QLocale::c());
    }

    // The top-left corner of the text's line, from the printable area's corner.
    const auto m = chercher(motsPdf(chemin, 1), mot);
    QVERIFY2(m, qPrintable(mot));
    // 0.3 pt tolerance; the web-address row expects 12 + 9.0 × 28.35 ≈ 267.1 pt.
    QVERIFY2(qAbs(m->x - (marge + xCm * pointsParCm)) < 0.3, qPrintable(QString::number(m->x)));
    QVERIFY2(qAbs(m->y - (marge + yCm * pointsParCm)) < 0.3, qPrintable(QString::number(m->y)));
}

void TestPdf::suiteDeTextes()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("suite.pdf"));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    {
        ImprimantePdf pdf(fichier);
        // With centimetre units, setX(3) and setY(4) put the first text 3 cm and 4 cm in from the
        // printable corner.
        pdf.setUnite(Unite::Centimetre);
        pdf.setPolice(QStringLiteral("ARIAL"));
        pdf.setTaille(8);
        pdf.setX(3);
        pdf.setY(4);
        // Without a line end the next text follows on; with one, it starts the next line.
        QVERIFY(pdf.imprimerTexte(QStringLiteral("Premier"), false));
        QVERIFY(pdf.imprimerTexte(QStringLiteral("Second"), true));
        QVERIFY(pdf.imprimerTexte(QStringLiteral("Suivant"), false));
        QVERIFY(pdf.finirDocument());
        QVERIFY(pdf.terminer());
    }
    fichier.close();

    // pdftotext joins the first two into one word only if the second starts where the
    // first ends, on the same line.
    const QList<MotPdf> liste = motsPdf(chemin, 1);
    const auto ligne = chercher(liste, QStringLiteral("PremierSecond"));
    const auto suivant = chercher(liste, QStringLiteral("Suivant"));
    QVERIFY(ligne && suivant);
    // Expected x is 12 + 3 × 28.35 ≈ 97.0 pt.
    QVERIFY(qAbs(ligne->x - (marge + 3 * pointsParCm)) < 0.3);
    // After the line end, text restarts at the printable area's left edge, not at the 3 cm set by
    // setX.
    QVERIFY(qAbs(suivant->x - marge) < 0.3);
    // The next line: 8 points of Liberation Sans take about 9.2 points.
    QVERIFY2(suivant->y - ligne->y > 8.5 && suivant->y - ligne->y < 10.0,
             qPrintable(QString::number(suivant->y - ligne->y)));
}

void TestPdf::imageSurBlanc()
{
    // A picture with transparent corners and a half-transparent layer, as the logo has:
    // the PDF holds it laid on the page's white, pixel for pixel, and nothing transparent
    // that would make a PostScript queue paint the page as one picture.
    const QImage logo = logoTest();
    const QString chemin = m_dossier.filePath(QStringLiteral("logo.pdf"));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    {
        ImprimantePdf pdf(fichier);
        pdf.setUnite(Unite::Centimetre);
        // Places the logo 0.1 cm and 0.3 cm in, sized 2.4 by 0.8 cm.
        QVERIFY(pdf.dessinerImage(logo, 0.1f, 0.3f, 2.4f, 0.8f));
        QVERIFY(pdf.finirDocument());
        QVERIFY(pdf.terminer());
    }
    fichier.close();

    // An empty list from transparences means the file holds no transparency.
    QCOMPARE(transparences(chemin), QStringList{});
    const QList<ImagePdf> images = imagesPdf(chemin);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().genre, QStringLiteral("image"));
    QCOMPARE(images.first().codage, QStringLiteral("image"));   // Flate, not JPEG

    QProcess extraction;
    // pdfimages names its first extracted image logo-000.png in the temporary folder.
    extraction.start(QStringLiteral("pdfimages"),
                     {QStringLiteral("-png"), chemin, m_dossier.filePath(QStringLiteral("logo"))});
    QVERIFY(extraction.waitForFinished(30000) && extraction.exitCode() == 0);
    const QImage extraite(m_dossier.filePath(QStringLiteral("logo-000.png")));
    // Expected pixels are the logo composited over white in RGB32, with no alpha, compared
    // exactly.
    QImage attendue(logo.size(), QImage::Format_RGB32);
    attendue.fill(Qt::white);
    QPainter(&attendue).drawImage(QPoint(0, 0), logo);
    QCOMPARE(extraite.convertToFormat(QImage::Format_RGB32), attendue);
    // The transparent corner must come out white, not black.
    QCOMPARE(extraite.pixelColor(0, 0), QColor(Qt::white));
}

void TestPdf::abandon()
{
    // A PDF cannot give a page back: abandoning gives up the whole file, and later
    // drawing says so.
    QBuffer memoire;
    memoire.open(QIODevice::WriteOnly);
    ImprimantePdf pdf(memoire);
    pdf.setUnite(Unite::Centimetre);
    // Drawing succeeds before the abandon, so the later failure is caused by abandonnerDocument
    // alone.
    QVERIFY(pdf.tracerLigne(1, 1, 2, 2, Qt::black));
    pdf.abandonnerDocument();
    QVERIFY(!pdf.tracerLigne(1, 1, 2, 2, Qt::black));
    QCOMPARE(pdf.erreur(), QStringLiteral("Le fichier PDF a été abandonné après une erreur."));
    // terminer also fails once the document has been abandoned.
    QVERIFY(!pdf.terminer());
}

QTEST_MAIN(TestPdf)
#include "tst_pdf.moc"
