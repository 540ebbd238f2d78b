/*
 * Runs the real window and feuilleCourse on the same lists, under the same default locale, and
 * compares them piece by piece. Every question is answered OK on both sides. The test compares the
 * boxes the window showed with the sheet's checks, the lengths and pool labels, and the grid's
 * head row with the sheet's heads. When the run did not stop, it also compares the red target
 * time, the row count and every grid cell.
 */
#include "feuille.h"
#include "fenetre_test.h"

#include <QLabel>

using namespace Qt::StringLiterals;

// The sheet the command line writes against what the real window shows for the same lists,
// so the two can never drift apart: the lengths label, the red time, the checks' boxes, the
// grid's heads and every computed row.
class TestFeuilleFenetre : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void commeLaFenetre_data();
    void commeLaFenetre();
};

void TestFeuilleFenetre::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestFeuilleFenetre::commeLaFenetre_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("bassin");
    QTest::addColumn<QStringList>("temps");   // hours, minutes, seconds, hundredths
    QTest::addColumn<QString>("pourcentage");

    QTest::newRow("100 m, 1:01.23, 90 %") << u"C"_s << u"100"_s << 25 << QStringList{u"00"_s, u"01"_s, u"01"_s, u"23"_s} << u"90"_s;
    QTest::newRow("12.50 m, too slow and 111 %, in French")
        << u"fr_FR"_s << u"12.50"_s << 25 << QStringList{u"00"_s, u"00"_s, u"25"_s, u"00"_s} << u"111"_s;
    QTest::newRow("62.50 m in a 50 m pool, in French")
        << u"fr_FR"_s << u"62.50"_s << 50 << QStringList{u"00"_s, u"00"_s, u"40"_s, u"17"_s} << u"75"_s;
    QTest::newRow("800 m, two pages' worth") << u"C"_s << u"800"_s << 50 << QStringList{u"00"_s, u"09"_s, u"30"_s, u"05"_s}
                                             << u"143"_s;
    QTest::newRow("1500 m, 1:59:59.99, 0 %") << u"fr_FR"_s << u"1500"_s << 25
                                             << QStringList{u"01"_s, u"59"_s, u"59"_s, u"99"_s} << u"0"_s;
    QTest::newRow("hundredths only: stopped") << u"C"_s << u"25"_s << 25 << QStringList{u"00"_s, u"00"_s, u"00"_s, u"45"_s}
                                              << u"50"_s;
}

void TestFeuilleFenetre::commeLaFenetre()
{
    QFETCH(QString, locale);
    QFETCH(QString, distance);
    QFETCH(int, bassin);
    QFETCH(QStringList, temps);
    QFETCH(QString, pourcentage);
    // feuilleCourse is given QLocale(), which is this default, so the window and the sheet read
    // and write with the same locale.
    QLocale::setDefault(QLocale(locale));

    FenetreTest f(false);
    QVERIFY(f.demarre);
    f.choisir(listes::bassin, u"Bassin de "_s + QString::number(bassin));
    f.choisirTemps(distance, temps.at(0), temps.at(1), temps.at(2), temps.at(3), pourcentage);
    // Every question answered OK, as --oui does.
    f.dialogues.reponses = {Reponse::Ok, Reponse::Ok, Reponse::Ok};
    f.calculer();

    ListesCourse listes;
    listes.distance = distance;
    listes.bassin = bassin;
    listes.heures = temps.at(0);
    listes.minutes = temps.at(1);
    listes.secondes = temps.at(2);
    listes.centiemes = temps.at(3);
    listes.pourcentage = pourcentage;
    const FeuilleCourse feuille = feuilleCourse(listes, [](const Controle &) { return Reponse::Ok; }, QLocale());

    QList<Boite> boites;
    for (const Controle &c : feuille.controles)
        boites << c.boite;
    QCOMPARE(boites, f.dialogues.boites);
    QCOMPARE(feuille.longueurs, f.controle<QLabel>(u"longueurs"_s)->text());
    QCOMPARE(feuille.bassin, f.liste(listes::bassin)->currentText());

    const GrilleResultats *grille = f.grille();
    for (int c = 0; c < GrilleResultats::colonnes; ++c)
        QCOMPARE(feuille.entetes[std::size_t(c)], grille->texte(0, c));
    // Row 0 of the grid holds the heads, and cell (1, 1) stays empty when the calculation stopped,
    // so this ties the sheet's stop flag to the window.
    QCOMPARE(feuille.arretee, grille->texte(1, 1).isEmpty());
    if (feuille.arretee)
        return;
    QCOMPARE(feuille.tempsCible, f.tempsCible());
    QCOMPARE(int(feuille.lignes.size()), int(f.fenetre->saisieCourse().nombreLignes));
    // Rows past the sheet's last row must have empty time columns. Their column 0 is not compared.
    for (int r = 1; r < GrilleResultats::rangees; ++r) {
        for (int c = 0; c < GrilleResultats::colonnes; ++c) {
            const QString attendu = r <= feuille.lignes.size() ? feuille.lignes.at(r - 1)[std::size_t(c)] : QString();
            if (r <= feuille.lignes.size() || c > 0)
                QCOMPARE(attendu, grille->texte(r, c));
        }
    }
}

QTEST_MAIN(TestFeuilleFenetre)
#include "tst_feuille_fenetre.moc"
