#include "avertissement.h"
#include "bandes_rapport.h"
#include "langue.h"
#include "lecture_pdf.h"
#include "sources_catalogue.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace bandes_rapport;

Q_DECLARE_METATYPE(FeuilleCourse)
Q_DECLARE_METATYPE(DemandePage)

// The printed report in English: every text of the page English, none of the catalogue's
// French left, and each still inside its band, across no rule and over no other text, the
// summary's included.
class TestRapportAnglais : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page_data();
    void page();
    void rapportEntier();

private:
    QTemporaryDir m_dossier;
    QList<SourceFrancaise> m_francais;
};

namespace {

QDateTime moment()
{
    return QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9));
}

// Every French text a page shows, one a line.
QStringList francaisDeLaPage(const PagePdf &page, const QList<SourceFrancaise> &sources)
{
    QStringList trouves;
    for (const TextePdf &t : page.textes)
        for (const QString &source : francaisDans(t.texte, sources))
            trouves << t.texte + u"  <-  "_s + source;
    return trouves;
}

} // namespace

void TestRapportAnglais::initTestCase()
{
    substituerPoliceRapport();
    // A British user: the date in the header as they write it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(installerTraductions(Langue::Anglais));
    QVERIFY(m_dossier.isValid());
    m_francais = sourcesFrancaises({u"Rapport"_s, u"TableauTemps"_s, u"Listes"_s, u"LibelleLongueurs"_s, u"AvertissementResultats"_s});
    QVERIFY(m_francais.size() > 15);
}

void TestRapportAnglais::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestRapportAnglais::page_data()
{
    QTest::addColumn<FeuilleCourse>("feuille");
    QTest::addColumn<DemandePage>("demande");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("enTete");
    QTest::addColumn<QLocale>("locale");
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);

    // The longest race text of the lists, which ran into the time in French.
    const FeuilleCourse longue = feuilleTest(u"762.50"_s, 0, 12, 30, 0, 90);
    QTest::newRow("762.5 m, 25 m pool: page 1 of 2") << longue << DemandePage{0, 60, 1, 2, moment(), {}}
                                                     << u"762.50 m - 25 m pool - 30 length(s)"_s
                                                     << u"13/12/2026 14:05   -  Page 1 of 2"_s << gb;
    QTest::newRow("762.5 m: its last row alone, page 2 of 2") << longue << DemandePage{60, 1, 2, 2, moment(), {}}
                                                              << u"762.50 m - 25 m pool - 30 length(s)"_s
                                                              << u"13/12/2026 14:05   -  Page 2 of 2"_s << gb;
    QTest::newRow("37.5 m, 50 m pool, a swimmer's sheet")
        << feuilleTest(u"37.50"_s, 0, 0, 25, 0, 143, 50) << DemandePage{0, 3, 1, 1, moment(), u"Emma Wilson"_s}
        << u"37.50 m - 50 m pool - 3/4 length"_s << u"13/12/2026 14:05   -  Page 1 of 1"_s << gb;
    QTest::newRow("no rows") << sansResultat(feuilleTest(u"100"_s, 0, 1, 0, 0, 90)) << DemandePage{0, 0, 1, 1, moment(), {}}
                             << u"100 m - 25 m pool - 4 length(s)"_s << u"13/12/2026 14:05   -  Page 1 of 1"_s << gb;
    // An American user: the date and time as they write them, the header's longest.
    QTest::newRow("US date and time") << feuilleTest(u"1500"_s, 0, 20, 0, 0, 90) << DemandePage{60, 60, 2, 2, moment(), {}}
                                      << u"1500 m - 25 m pool - 60 length(s)"_s << u"12/13/26 2:05 PM   -  Page 2 of 2"_s
                                      << QLocale(QLocale::English, QLocale::UnitedStates);
    // An English page keeps the desktop's formats: the C locale's English words, a German
    // desktop's numbers (it gets the English texts).
    QTest::newRow("C locale's date") << feuilleTest(u"100"_s, 0, 1, 0, 0, 90) << DemandePage{0, 8, 1, 1, moment(), {}}
                                     << u"100 m - 25 m pool - 4 length(s)"_s << u"13 Dec 2026 14:05:09   -  Page 1 of 1"_s
                                     << QLocale::c();
    QTest::newRow("German desktop's date") << feuilleTest(u"100"_s, 0, 1, 0, 0, 90) << DemandePage{0, 8, 1, 1, moment(), {}}
                                           << u"100 m - 25 m pool - 4 length(s)"_s << u"13.12.26 14:05   -  Page 1 of 1"_s
                                           << QLocale(QLocale::German, QLocale::Germany);
}

void TestRapportAnglais::page()
{
    QFETCH(FeuilleCourse, feuille);
    QFETCH(DemandePage, demande);
    QFETCH(QString, course);
    QFETCH(QString, enTete);
    QFETCH(QLocale, locale);

    QLocale::setDefault(locale);
    const auto retour = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); });
    const PagePdf page = dessiner(m_dossier.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_s), feuille, demande);
    const QStringList francais = francaisDeLaPage(page, m_francais);
    QVERIFY2(francais.isEmpty(), qPrintable(francais.join(u'\n')));

    // Every text in its band, as many as in French, and nothing runs into anything.
    const QList<Rect> b = boitesAvecTableau(page);
    QCOMPARE(b.size(), 5);
    QCOMPARE(textesDans(page, b[0]).size(), demande.nageur.isEmpty() ? 2 : 3);
    QCOMPARE(textesDans(page, b[1]).size(), 3);
    QCOMPARE(textesDans(page, b[2]).size(), 6);
    QCOMPARE(textesDans(page, b[3]).size(), 5 * demande.lignes);
    QCOMPARE(textesDans(page, b[4]).size(), 1);
    QCOMPARE(page.textes.size(), (demande.nageur.isEmpty() ? 2 : 3) + 3 + 6 + 5 * demande.lignes + 1);
    const QStringList chevauches = chevauchements(page);
    QVERIFY2(chevauches.isEmpty(), qPrintable(chevauches.join(u'\n')));

    // Each head within its own column, in the order a reader expects.
    QList<TextePdf> tetes = textesDans(page, b[2]);
    std::sort(tetes.begin(), tetes.end(), [](const TextePdf &a, const TextePdf &c) { return a.x < c.x; });
    const QString pourcentage = feuille.listes.pourcentage;
    const QStringList attendues{u"m\\Time"_s,
                                u"12.5 m split at 100%"_s,
                                u"Cumulative split at 100%"_s,
                                u"12.5 m split at "_s + pourcentage + u'%',
                                u"Cumulative split at "_s + pourcentage + u'%',
                                u"Notes:"_s};
    for (qsizetype k = 0; k < tetes.size(); ++k) {
        QCOMPARE(tetes[k].texte, attendues[k]);
        QCOMPARE(colonneDe(page, tetes[k]), k);
    }

    QVERIFY(textePdf(page, enTete));
    QVERIFY(textePdf(page, course));
    QVERIFY(textePdf(page, u"Time:  "_s + texteTempsReference(feuille.listes)));
    // With no table the target time is empty: the text ends on its colon.
    const QString nager = u"Swim at "_s + pourcentage + u" % :"_s;
    QVERIFY(std::any_of(page.textes.cbegin(), page.textes.cend(),
                        [&](const TextePdf &t) { return t.texte.startsWith(nager) && t.texte.endsWith(feuille.tempsCible); }));
    QCOMPARE(textesDans(page, b[4]).constFirst().texte, avertissementTraduit());
    // The same words as the window's warning line.
    QCOMPARE(avertissementTraduit(), QCoreApplication::translate("Disposition", avertissementResultats));
    QVERIFY(avertissementTraduit().startsWith(u"WARNING! If you use"_s));
}

void TestRapportAnglais::rapportEntier()
{
    // The 1500 m report as a reader's tool extracts it: two pages, English words only.
    const FeuilleCourse feuille = feuilleTest(u"1500"_s, 0, 20, 0, 0, 90);
    const QString chemin = m_dossier.filePath(u"1500.pdf"_s);
    {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        PdfRapport pdf(fichier);
        pdf.ajouterRapport(feuille, logoTest());
        QVERIFY(pdf.terminer().ok());
    }
    const QStringList pages = pagesPdf(chemin);
    QCOMPARE(pages.size(), 2);
    for (qsizetype k = 0; k < pages.size(); ++k) {
        const QString page = resserre(pages[k]);
        QVERIFY2(francaisDans(page, m_francais).isEmpty(), qPrintable(francaisDans(page, m_francais).join(u'\n')));
        QVERIFY(page.contains(u"Page %1 of 2"_s.arg(k + 1)));
        QVERIFY(page.contains(u"1500 m - 25 m pool - 60 length(s)"_s));
    }
}

QTEST_MAIN(TestRapportAnglais)
#include "tst_rapport_anglais.moc"
