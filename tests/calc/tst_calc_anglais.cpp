/*
 * Checks, with the English translations installed, that the calculation's sheet, its check boxes
 * and its error boxes show the expected English texts and contain no French source string from the
 * listed translation contexts. Each pair of slots is data-driven: the _data slot builds rows of
 * race lists and expected texts, and the matching slot builds the sheet or runs the failure, then
 * compares. initTestCase must run first, since it installs the translations and loads the French
 * sources that every check searches.
 */
#include "avertissement.h"
#include "course_test.h"
#include "dialogues_script.h"
#include "garde_erreur.h"
#include "langue.h"
#include "listes.h"
#include "longueurs.h"
#include "nombres.h"
#include "sources_catalogue.h"

#include <QTest>

#include <functional>
#include <new>

using namespace Qt::StringLiterals;

using Echec = std::function<void()>;
// Lets a call that is expected to fail be carried as a column of QTest's data table.
Q_DECLARE_METATYPE(Echec)
Q_DECLARE_METATYPE(ListesCourse)

// The calculation's texts in English: the checks' boxes, the pool list, the grid's heads, the
// lengths, the warning and the error boxes, each one English and none of them French.
class TestCalcAnglais : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controles_data();
    void controles();
    void feuille_data();
    void feuille();
    void erreurs_data();
    void erreurs();

private:
    // The French source strings of the listed contexts, loaded once. A text holding any of them
    // was left untranslated.
    QList<SourceFrancaise> m_francais;
};

namespace {

const QChar cr = retourChariot;

// Every text a box shows.
QStringList textes(const Boite &boite)
{
    // Both the body and the title must be free of French.
    return {boite.texte, boite.titre};
}

} // namespace

void TestCalcAnglais::initTestCase()
{
    // Without the English catalogues every text would stay French, and each check would fail for
    // that reason alone.
    QVERIFY(installerTraductions(Langue::Anglais));
    m_francais = sourcesFrancaises({u"Listes"_s, u"TableauTemps"_s, u"LibelleLongueurs"_s, u"Controles"_s,
                                    u"AvertissementResultats"_s, u"ErreurOutil"_s, u"GardeErreur"_s});
    // A near-empty list would mean the lookup found nothing, and every "no French" check would
    // then pass without testing anything.
    QVERIFY(m_francais.size() > 20);
}

void TestCalcAnglais::controles_data()
{
    QTest::addColumn<ListesCourse>("listes");
    QTest::addColumn<QList<Boite>>("boites");

    // Two line breaks before the question and one after it, as the question boxes end.
    const QString afficher = cr + (cr + u"Do you still want to see the results?"_s) + cr;
    const QString coherence = u"LANEPACEv1 - Distance/time check"_s;
    const QString pasSens = u"[The results may not make sense for this race, which will almost certainly be impossible to swim]"_s;
    // A question box carries OK and Cancel, with Cancel as its answer; an information box carries
    // OK alone.
    const auto question = [](const QString &texte, const QString &titre) {
        return Boite{texte, titre, Icone::Information, Boutons::OkAnnuler, Reponse::Annuler};
    };
    const auto information = [](const QString &texte, const QString &titre) {
        return Boite{texte, titre, Icone::Information, Boutons::Ok, Reponse::Ok};
    };

    QTest::newRow("1: no time") << listesCourse(u"100"_s, 25, u"00"_s, u"00"_s, u"00"_s, u"00"_s, u"90"_s)
                                << QList{information(u"You haven't entered a time!"_s, u"LANEPACEv1 - Data entry"_s)};
    QTest::newRow("2: under a second") << listesCourse(u"12.50"_s, 25, u"00"_s, u"00"_s, u"00"_s, u"50"_s, u"90"_s)
                                       << QList{information(u"Psst ... psst ...! a bit too fast for a 12.50m, isn't it?"_s, coherence)};
    // One race can raise two boxes, and the list comparison below also checks their order: the
    // percentage question comes before the slowness one.
    QTest::newRow("3 then 5: percentage, too slow")
        << listesCourse(u"50"_s, 50, u"01"_s, u"00"_s, u"00"_s, u"00"_s, u"150"_s)
        << QList{question(u"What a percentage!"_s + afficher + u"[This race will almost certainly be impossible to swim]"_s,
                          u"LANEPACEv1 - Percentage"_s),
                 question(u"01  :  00' :  00'':  00  ?   Psst ... psst ...! a bit slow for a 50m, isn't it?"_s + afficher + pasSens,
                          coherence)};
    QTest::newRow("4: too fast") << listesCourse(u"1500"_s, 50, u"00"_s, u"05"_s, u"00"_s, u"00"_s, u"90"_s)
                                 << QList{question(u"00  :  05' :  00'':  00  ?   Psst ... psst ...! a bit fast for a 1500m, isn't it?"_s
                                                       + afficher + pasSens,
                                                   coherence)};
}

void TestCalcAnglais::controles()
{
    QFETCH(ListesCourse, listes);
    QFETCH(QList<Boite>, boites);

    // The C locale keeps number formatting fixed, so only the translation varies.
    const FeuilleCourse feuille = feuilleAcceptee(listes, QLocale::c());
    QList<Boite> posees;
    for (const Controle &controle : feuille.controles) {
        posees << controle.boite;
        // Checked box by box so that a failure prints the French strings found.
        for (const QString &texte : textes(controle.boite))
            QVERIFY2(francaisDans(texte, m_francais).isEmpty(), qPrintable(francaisDans(texte, m_francais).join(u'\n')));
    }
    QCOMPARE(posees, boites);
}

void TestCalcAnglais::feuille_data()
{
    QTest::addColumn<ListesCourse>("listes");
    QTest::addColumn<QString>("bassin");
    QTest::addColumn<QString>("longueurs");
    QTest::addColumn<QString>("pourcentage");

    // Race distances that are not whole lengths give fractions: 12.5 m in a 50 m pool is 1/4
    // length, 37.5 m in a 25 m pool is 1 1/2 lengths, and 1500 m in a 25 m pool is 60 whole
    // lengths.
    QTest::newRow("12.5 m, 50 m pool: a quarter") << listesCourse(u"12.50"_s, 50, u"00"_s, u"00"_s, u"06"_s, u"00"_s, u"90"_s)
                                                  << u"50 m pool"_s << u"1/4 length"_s << u"90"_s;
    QTest::newRow("37.5 m, 25 m pool: one and a half") << listesCourse(u"37.50"_s, 25, u"00"_s, u"00"_s, u"20"_s, u"00"_s, u"105"_s)
                                                       << u"25 m pool"_s << u"1 1/2 lengths"_s << u"105"_s;
    QTest::newRow("1500 m, 25 m pool: whole lengths") << listesCourse(u"1500"_s, 25, u"00"_s, u"18"_s, u"00"_s, u"00"_s, u"80"_s)
                                                      << u"25 m pool"_s << u"60 length(s)"_s << u"80"_s;
}

void TestCalcAnglais::feuille()
{
    QFETCH(ListesCourse, listes);
    QFETCH(QString, bassin);
    QFETCH(QString, longueurs);
    QFETCH(QString, pourcentage);

    const FeuilleCourse f = feuilleAcceptee(listes, QLocale::c());
    QVERIFY(!f.lignes.isEmpty());
    QCOMPARE(f.bassin, bassin);
    QCOMPARE(f.longueurs, longueurs);
    QCOMPARE(listes::bassins(), (QStringList{u"25 m pool"_s, u"50 m pool"_s}));
    // The split heads say 12.5 m in every row, even for the 1500 m race; only the percentage
    // changes, so 80 gives "Cumulative split at 80%".
    const RangeeFeuille entetes{u"METRES\\TIME"_s, u"12.5 m split at 100%"_s, u"Cumulative split at 100%"_s,
                                u"12.5 m split at "_s + pourcentage + u'%', u"Cumulative split at "_s + pourcentage + u'%'};
    QCOMPARE(f.entetes, entetes);
    // The distances and times are values: as in French.
    QCOMPARE(f.lignes.constFirst()[0], u"12.5"_s);

    // Every text the sheet can show is gathered and searched for French, including the boxes a row
    // raises.
    QStringList montres{f.bassin, f.longueurs, avertissementTraduit()};
    montres << listes::bassins() << QStringList(f.entetes.begin(), f.entetes.end());
    for (const Controle &controle : f.controles)
        montres << textes(controle.boite);
    for (const QString &texte : std::as_const(montres))
        QVERIFY2(francaisDans(texte, m_francais).isEmpty(), qPrintable(texte));
    // The same words as the window's warning line.
    QCOMPARE(avertissementTraduit(), QCoreApplication::translate("Disposition", avertissementResultats));
    // Guards against a translation that equals the French source and thus contains no French
    // string from the list.
    QVERIFY(avertissementTraduit().startsWith(u"WARNING! If you use"_s));
}

void TestCalcAnglais::erreurs_data()
{
    QTest::addColumn<Echec>("echec");
    QTest::addColumn<QString>("texte");

    // Each row fails in its own way, and the row's number is the one the error box must show: a
    // text that is no number gives 13, an overflowing length count 6, a division by zero 11,
    // exhausted memory 7.
    QTest::newRow("13: a text that is no number") << Echec([] { lireDouble(u"12 m", QLocale::c()); })
                                                       << u"Error No. 13\nType mismatch: “12 m”"_s;
    QTest::newRow("6: a length count past 64 bits") << Echec([] { libelleLongueurs(u"3e20", 0, QLocale::c()); })
                                                    << u"Error No. 6\nOverflow"_s;
    QTest::newRow("11: an interval over no row") << Echec([] { texteEcart(SecondesFixes::depuisEntier(60), 0, QLocale::c()); })
                                                 << u"Error No. 11\nDivision by zero"_s;
    QTest::newRow("7: memory") << Echec([] { throw std::bad_alloc(); }) << u"Error No. 7\nOut of memory"_s;
}

void TestCalcAnglais::erreurs()
{
    QFETCH(Echec, echec);
    QFETCH(QString, texte);

    DialoguesScript dialogues;
    // garder runs the call under the error guard, with boxes going to the scripted dialogues;
    // since each call fails, it returns false.
    QVERIFY(!garder(dialogues, u"LANEPACEv1 - ERROR"_s, echec));
    QCOMPARE(dialogues.boites.size(), 1);
    // Exactly one critical box with OK alone, under the given title.
    QCOMPARE(dialogues.boites.constFirst(), (Boite{texte, u"LANEPACEv1 - ERROR"_s, Icone::Critique, Boutons::Ok, Reponse::Ok}));
    QVERIFY(francaisDans(texte, m_francais).isEmpty());
}

// No window is needed: every box goes to the scripted dialogues.
QTEST_GUILESS_MAIN(TestCalcAnglais)
#include "tst_calc_anglais.moc"
