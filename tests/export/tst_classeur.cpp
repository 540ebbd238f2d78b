#include "archive_zip.h"
#include "classeur.h"
#include "course_test.h"
#include "dossier_refusant.h"
#include "lecture_tableur.h"
#include "rapport.h"
#include "temps.h"

#include <QDateTime>
#include <QDir>
#include <QThread>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

// The workbook as LibreOffice Calc itself reads it, headless: the race's block, the grid's
// heads repeated on each printed page, every distance a number and every time a duration
// equal to the table's to the hundredth, shown with hours only when it has some; the page
// (A4, one page wide) and the head row frozen, read from the workbook itself. And a working
// folder that fills up never gives a workbook cut short.
class TestClasseur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lu_data();
    void lu();
    void page_data();
    void page();
    void dossierDeTravailPlein();
    void nombresSousVirguleDecimale_data();
    void nombresSousVirguleDecimale();

private:
    QTemporaryDir m_dossier;
    QList<FeuilleCourse> m_feuilles;
    QList<QDateTime> m_dates;
    QList<QByteArray> m_classeurs;
};

namespace {

FeuilleCourse calculee(const QString &distance, int bassin, const QString &h, const QString &m, const QString &s,
                       const QString &c, const QString &pourcentage)
{
    // The user's locale does not matter to the file: write the grid in German to show it.
    return feuilleAcceptee(listesCourse(distance, bassin, h, m, s, c, pourcentage), QLocale(QLocale::German, QLocale::Germany));
}

// A duration as Calc writes it back, "PT01H02M03.45S", in seconds; negative for another text.
double secondes(const QString &duree)
{
    static const QRegularExpression iso(u"^PT(\\d+)H(\\d+)M(\\d+(?:\\.\\d+)?)S$"_s);
    const QRegularExpressionMatch m = iso.match(duree);
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toDouble() * 3600 + m.captured(2).toDouble() * 60 + m.captured(3).toDouble();
}

// A time as a coach reads it: minutes, seconds and hundredths, the hours in front only when
// there are any ("04:57.00", "1:02:03.45"); Calc's decimal separator read as a point.
QString lisible(std::int64_t centiemes)
{
    const std::int64_t heures = centiemes / 360'000;
    const QString minutes = u"%1:%2.%3"_s.arg(centiemes / 6000 % 60, 2, 10, QLatin1Char('0'))
                                .arg(centiemes / 100 % 60, 2, 10, QLatin1Char('0'))
                                .arg(centiemes % 100, 2, 10, QLatin1Char('0'));
    return heures > 0 ? QString::number(heures) + u':' + minutes : minutes;
}

QString point(QString texte)
{
    return texte.replace(u',', u'.');
}

// A duration cell equal to a time of the grid, to the hundredth, and shown as a coach reads it.
void verifierDuree(const CelluleLue &cellule, const QString &notation, const char *ou)
{
    const std::optional<std::int64_t> centiemes = centiemesAffiches(notation);
    QVERIFY2(centiemes, ou);
    QVERIFY2(cellule.type == u"time", qPrintable(u"%1: %2 %3"_s.arg(QLatin1String(ou), cellule.type, cellule.texte)));
    const double lu = secondes(cellule.duree);
    QVERIFY2(std::abs(lu - double(*centiemes) / 100) < 0.0005,
             qPrintable(u"%1: %2 against %3"_s.arg(QLatin1String(ou), cellule.duree, notation)));
    QCOMPARE(point(cellule.texte), lisible(*centiemes));
}

// The row whose first cell says `libelle`, and its value, two columns to the right.
const CelluleLue *valeurBloc(const TableurLu &lu, const QString &libelle)
{
    for (const QList<CelluleLue> &ligne : lu.lignes) {
        if (!ligne.isEmpty() && ligne.constFirst().texte == libelle)
            return ligne.size() == 3 && ligne.at(1).type.isEmpty() ? &ligne.at(2) : nullptr;
    }
    return nullptr;
}

// The frozen pane of the workbook's one sheet: the number of rows kept on screen.
int lignesFigees(const QByteArray &classeur)
{
    const std::optional<QHash<QString, QByteArray>> parties = lireArchiveZip(classeur);
    if (!parties)
        return -1;
    QXmlStreamReader xml(parties->value(u"xl/worksheets/sheet1.xml"_s));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"pane") {
            // Rows only: no column is frozen.
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(u"state"_s) != u"frozen" || a.hasAttribute(u"xSplit"_s))
                return -1;
            return a.value(u"ySplit"_s).toInt();
        }
    }
    return -1;
}

// Column widths in Excel's units: characters of the default font's widest digit, 7 pixels
// at 96 dpi for Calibri 11, with 5 pixels of margin.
QList<double> largeursColonnes(const QByteArray &classeur)
{
    QList<double> largeurs;
    const std::optional<QHash<QString, QByteArray>> parties = lireArchiveZip(classeur);
    if (!parties)
        return largeurs;
    QXmlStreamReader xml(parties->value(u"xl/worksheets/sheet1.xml"_s));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"col")
            largeurs << xml.attributes().value(u"width"_s).toDouble();
    }
    return largeurs;
}

double enMillimetres(const QString &longueur)
{
    if (longueur.endsWith(u"in"))
        return longueur.chopped(2).toDouble() * 25.4;
    if (longueur.endsWith(u"cm"))
        return longueur.chopped(2).toDouble() * 10;
    if (longueur.endsWith(u"mm"))
        return longueur.chopped(2).toDouble();
    return -1;
}

// The numbers of a workbook's first sheet as written in its XML, in order.
QStringList valeursEcrites(const QByteArray &classeur)
{
    QStringList valeurs;
    const std::optional<QHash<QString, QByteArray>> parties = lireArchiveZip(classeur);
    if (!parties)
        return valeurs;
    QXmlStreamReader xml(parties->value(u"xl/worksheets/sheet1.xml"_s));
    bool nombre = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"c")
            nombre = xml.attributes().value(u"t"_s).isEmpty();
        else if (xml.isStartElement() && xml.name() == u"v" && nombre)
            valeurs << xml.readElementText();
    }
    return valeurs;
}

// A number as the C library's printf writes it under its current locale.
QString texteC(double x)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.1f", x);
    return QString::fromLatin1(texte);
}

// The C library's numeric locale of the whole process set to `nom` until the end of the scope;
// empty when this system does not have it.
class NumeriqueProcessus
{
public:
    explicit NumeriqueProcessus(const char *nom) : m_avant(std::setlocale(LC_NUMERIC, nullptr))
    {
        m_prise = std::setlocale(LC_NUMERIC, nom) != nullptr;
    }
    ~NumeriqueProcessus() { std::setlocale(LC_NUMERIC, m_avant.c_str()); }
    NumeriqueProcessus(const NumeriqueProcessus &) = delete;
    NumeriqueProcessus &operator=(const NumeriqueProcessus &) = delete;

    bool prise() const { return m_prise; }

private:
    std::string m_avant;
    bool m_prise = false;
};

} // namespace

void TestClasseur::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    // No hours anywhere; a 50 m pool above 100 %; 1500 m whose reference time, passing times
    // past the hour and every time at 0 % (the reference doubled) have hours, its splits none.
    m_feuilles = {calculee(u"100"_s, 25, u"00"_s, u"01"_s, u"01"_s, u"23"_s, u"90"_s),
                  calculee(u"87.50"_s, 50, u"00"_s, u"01"_s, u"01"_s, u"23"_s, u"143"_s),
                  calculee(u"1500"_s, 25, u"01"_s, u"59"_s, u"59"_s, u"99"_s, u"0"_s)};
    m_dates = {QDateTime(QDate(2026, 5, 21), QTime(14, 3, 7)), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)),
               QDateTime(QDate(2027, 1, 2), QTime(0, 0, 0))};
    QStringList fichiers;
    for (qsizetype i = 0; i < m_feuilles.size(); ++i) {
        const Classeur c = classeur(m_feuilles.at(i), m_dates.at(i));
        QVERIFY2(c.raison.isEmpty() && !c.octets.isEmpty(), qPrintable(c.raison));
        m_classeurs << c.octets;
        QFile f(m_dossier.filePath(u"course%1.xlsx"_s.arg(i)));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(c.octets) == c.octets.size());
        fichiers << f.fileName();
    }
    const QString erreur = convertirEnFods(m_dossier.path(), {}, fichiers, m_dossier.filePath(u"lus"_s));
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
}

void TestClasseur::lu_data()
{
    QTest::addColumn<int>("course");
    QTest::newRow("100 m at 90 %") << 0;
    QTest::newRow("87.50 m in a 50 m pool at 143 %") << 1;
    QTest::newRow("1500 m in 1:59:59.99 at 0 %") << 2;
}

void TestClasseur::lu()
{
    QFETCH(int, course);
    const FeuilleCourse &f = m_feuilles.at(course);
    const TableurLu lu = lireTableur(QDir(m_dossier.filePath(u"lus"_s)).filePath(u"course%1.fods"_s.arg(course)));
    QVERIFY(!lu.lignes.isEmpty());

    // The race: its line as the report writes it, then each value as a value.
    QCOMPARE(lu.lignes.constFirst().size(), 1);
    QCOMPARE(lu.lignes.constFirst().constFirst().texte, resumeRapport(f).course);
    const CelluleLue *distance = valeurBloc(lu, u"Distance"_s);
    QVERIFY(distance);
    QCOMPARE(distance->type, u"float"_s);
    QCOMPARE(distance->valeur.toDouble(), f.listes.distance.toDouble());
    QCOMPARE(point(distance->texte), QString::number(f.listes.distance.toDouble()) + u" m"_s);
    const CelluleLue *bassin = valeurBloc(lu, u"Bassin"_s);
    QVERIFY(bassin);
    QCOMPARE(bassin->type, u"float"_s);
    QCOMPARE(bassin->valeur.toInt(), f.listes.bassin);
    QCOMPARE(bassin->texte, QString::number(f.listes.bassin) + u" m"_s);
    const CelluleLue *longueurs = valeurBloc(lu, u"Longueurs"_s);
    QVERIFY(longueurs);
    QCOMPARE(longueurs->type, u"string"_s);
    QCOMPARE(longueurs->texte, f.longueurs);
    const CelluleLue *reference = valeurBloc(lu, u"Temps de référence"_s);
    QVERIFY(reference);
    verifierDuree(*reference, texteTempsReference(f.listes), "reference time");
    const CelluleLue *pourcentage = valeurBloc(lu, u"Pourcentage"_s);
    QVERIFY(pourcentage);
    QCOMPARE(pourcentage->type, u"float"_s);
    QCOMPARE(pourcentage->valeur.toInt(), f.listes.pourcentage.toInt());
    QCOMPARE(pourcentage->texte, f.listes.pourcentage + u" %"_s);
    const CelluleLue *nager = valeurBloc(lu, u"Nager à "_s + f.listes.pourcentage + u" %"_s);
    QVERIFY(nager);
    verifierDuree(*nager, f.tempsCible, "time to swim");
    const CelluleLue *date = valeurBloc(lu, u"Date"_s);
    QVERIFY(date);
    QCOMPARE(date->type, u"date"_s);
    QCOMPARE(QDateTime::fromString(date->date, Qt::ISODate), m_dates.at(course));

    // The heads, the only row printed again on each page, then one row per 12.5 m mark.
    QCOMPARE(lu.lignesRepetees.size(), 1);
    const qsizetype tetes = lu.lignesRepetees.constFirst();
    QCOMPARE(lu.lignes.size(), tetes + 1 + f.lignes.size());
    QCOMPARE(lu.lignes.at(tetes).size(), colonnesGrille);
    for (int c = 0; c < colonnesGrille; ++c) {
        QCOMPARE(lu.lignes.at(tetes).at(c).type, u"string"_s);
        QCOMPARE(lu.lignes.at(tetes).at(c).texte, f.entetes[std::size_t(c)]);
    }
    for (qsizetype r = 0; r < f.lignes.size(); ++r) {
        const QList<CelluleLue> &ligne = lu.lignes.at(tetes + 1 + r);
        QCOMPARE(ligne.size(), colonnesGrille);
        QCOMPARE(ligne.at(0).type, u"float"_s);
        QCOMPARE(ligne.at(0).valeur.toDouble(), double(r + 1) * 12.5);
        for (int c = 1; c < colonnesGrille; ++c)
            verifierDuree(ligne.at(c), f.lignes.at(r)[std::size_t(c)], qPrintable(u"row %1, column %2"_s.arg(r + 1).arg(c)));
    }
    // The frozen rows end with the heads.
    QCOMPARE(lignesFigees(m_classeurs.at(course)), tetes + 1);
}

void TestClasseur::page_data()
{
    lu_data();
}

void TestClasseur::page()
{
    QFETCH(int, course);
    const TableurLu lu = lireTableur(QDir(m_dossier.filePath(u"lus"_s)).filePath(u"course%1.fods"_s.arg(course)));

    // A4 upright, scaled to one page wide and as many pages tall as the rows need.
    const double largeur = enMillimetres(lu.page.value(u"fo:page-width"_s));
    QVERIFY2(std::abs(largeur - 210) < 0.5, qPrintable(lu.page.value(u"fo:page-width"_s)));
    QVERIFY2(std::abs(enMillimetres(lu.page.value(u"fo:page-height"_s)) - 297) < 0.5, qPrintable(lu.page.value(u"fo:page-height"_s)));
    QCOMPARE(lu.page.value(u"style:print-orientation"_s), u"portrait"_s);
    QCOMPARE(lu.page.value(u"style:scale-to-X"_s), u"1"_s);
    QVERIFY(!lu.page.contains(u"style:scale-to-Y"_s) || lu.page.value(u"style:scale-to-Y"_s) == u"0"_s);

    // The five columns fit that page's width between its margins at full size in Excel's
    // measure, so that the page needs no shrinking there; and each is wider than the longest
    // time, distance or date it shows (the block's texts run over the empty cells beside them).
    const QList<double> largeurs = largeursColonnes(m_classeurs.at(course));
    QCOMPARE(largeurs.size(), colonnesGrille);
    double pixels = 0;
    for (const double l : largeurs)
        pixels += l * 7 + 5;
    const double imprimable = largeur - enMillimetres(lu.page.value(u"fo:margin-left"_s)) - enMillimetres(lu.page.value(u"fo:margin-right"_s));
    QVERIFY2(pixels / 96 * 25.4 <= imprimable, qPrintable(u"%1 mm of columns, %2 mm of page"_s.arg(pixels / 96 * 25.4).arg(imprimable)));
    for (const QList<CelluleLue> &ligne : lu.lignes) {
        for (qsizetype c = 0; c < ligne.size(); ++c) {
            if (ligne.at(c).type == u"float" || ligne.at(c).type == u"time" || ligne.at(c).type == u"date")
                QVERIFY2(ligne.at(c).texte.size() + 1 <= largeurs.at(c), qPrintable(ligne.at(c).texte));
        }
    }
}

void TestClasseur::dossierDeTravailPlein()
{
    // libxlsxwriter does not check its writes into its working files: on a full disk a part
    // of the workbook comes out cut short and the workbook is said to be made. At every
    // amount of room left in the working folder, the workbook is either refused with a
    // reason or exactly the one made with room to spare.
    const FeuilleCourse &f = m_feuilles.at(2);
    const QDateTime date = m_dates.at(2);
    const QByteArray entier = m_classeurs.at(2);
    int refus = 0;
    int faits = 0;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    for (qint64 libre = 0; libre <= 60 * 1024; libre += 2 * 1024) {
        DossierRefusant plein;
        if (const QString raison = plein.remplir(libre); !raison.isEmpty())
            QSKIP(qPrintable(raison));
        qputenv("TMPDIR", QFile::encodeName(plein.chemin()));
        const Classeur c = classeur(f, date);
        if (tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
        const QString ou = u"%1 bytes free"_s.arg(libre);
        if (c.octets.isEmpty()) {
            ++refus;
            QVERIFY2(c.raison.startsWith(u"le classeur n'a pas pu être produit : "_s), qPrintable(ou + u": "_s + c.raison));
        } else {
            ++faits;
            QVERIFY2(c.octets == entier, qPrintable(ou + u": a workbook that is not the whole one"_s));
        }
        // Nothing of the working folder is left behind.
        QCOMPARE(plein.fichiers(), QStringList{u"remplissage"_s});
        QCOMPARE(QDir(plein.chemin()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    }
    // The room ran from too little to enough.
    QVERIFY(refus > 0);
    QVERIFY(faits > 0);
}

void TestClasseur::nombresSousVirguleDecimale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("autreFil");
    QTest::newRow("French, on the caller's thread") << "fr_FR.UTF-8"_ba << false;
    QTest::newRow("German, on the caller's thread") << "de_DE.UTF-8"_ba << false;
    QTest::newRow("French, on another thread, as a squad is written") << "fr_FR.UTF-8"_ba << true;
}

// A Qt application sets the C library's locale from the desktop's, and libxlsxwriter prints
// its numbers through it: under a decimal comma, "12,5" reached the XML, which a spreadsheet
// reads as 12 or not at all. Whoever calls the workbook, and from whichever thread, its numbers
// are the same bytes as under C.
void TestClasseur::nombresSousVirguleDecimale()
{
    QFETCH(QByteArray, locale);
    QFETCH(bool, autreFil);
    const FeuilleCourse &f = m_feuilles.at(1);
    const QDateTime date = m_dates.at(1);
    Classeur reference;
    {
        const NumeriqueProcessus c("C");
        reference = classeur(f, date);
    }
    QVERIFY2(reference.raison.isEmpty(), qPrintable(reference.raison));

    const NumeriqueProcessus numerique(locale.constData());
    QVERIFY2(numerique.prise(), qPrintable(u"the locale %1 is missing: test.sh makes it (localedef -i %2 -f UTF-8 %1)"_s
                                               .arg(QString::fromLatin1(locale), QString::fromLatin1(locale.first(5)))));
    // The locale really writes a decimal comma.
    QCOMPARE(texteC(12.5), u"12,5"_s);

    Classeur c;
    if (autreFil) {
        std::unique_ptr<QThread> fil(QThread::create([&] { c = classeur(f, date); }));
        fil->start();
        QVERIFY(fil->wait(QDeadlineTimer(120'000)));
    } else {
        c = classeur(f, date);
    }
    QVERIFY2(c.raison.isEmpty(), qPrintable(c.raison));
    const QStringList valeurs = valeursEcrites(c.octets);
    // The distances of 12.5 m and the times in days have decimals.
    QVERIFY(std::any_of(valeurs.cbegin(), valeurs.cend(), [](const QString &v) { return v.contains(u'.'); }));
    for (const QString &valeur : valeurs) {
        bool nombre = false;
        valeur.toDouble(&nombre);
        QVERIFY2(nombre, qPrintable(valeur));
    }
    QCOMPARE(valeurs, valeursEcrites(reference.octets));
    QCOMPARE(c.octets, reference.octets);
    // The process's locale is left as the caller set it.
    QCOMPARE(texteC(12.5), u"12,5"_s);
}

QTEST_GUILESS_MAIN(TestClasseur)
#include "tst_classeur.moc"
