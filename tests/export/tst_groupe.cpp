#include "dossier_refusant.h"
#include "groupe.h"
#include "issue_texte.h"
#include "lecture_pdf.h"
#include "ligne_commande.h"
#include "rapport_test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/statvfs.h>

using namespace Qt::StringLiterals;

// A squad's sheets on a disk that fills up (as root, a small tmpfs of the test's own): the
// sheets come first, the group's file gives its room back at once, and the run stops at the
// first sheet for which there is none, saying how many were written.
class TestGroupe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void disquePlein();
    void groupeRendSaPlace();
    void disquePleinEnLigne();

private:
    // A squad of `n` swimmers of 50 m (one page each), their sheets and the group's file to
    // go on the small disk.
    QList<NageurGroupe> preparer(int n, const QString &dossier);
    OptionsGroupe options() const;
    qint64 libre() const;

    DossierRefusant m_disque{"256k"};
    Lot m_lot;
};

namespace {

QByteArray groupe(int n)
{
    QByteArray csv = "nom;distance;bassin;temps;pourcentage\n";
    for (int i = 0; i < n; ++i)
        csv += "Nageur " + QByteArray::number(i + 1) + ";50;25;0:30;90\n";
    return csv;
}

} // namespace

void TestGroupe::init()
{
    if (const QString raison = m_disque.sansRemplissage(); !raison.isEmpty())
        QSKIP(qPrintable(raison));
    for (const QString &nom : QDir(m_disque.chemin()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(QFile::remove(m_disque.filePath(nom)));
}

QList<NageurGroupe> TestGroupe::preparer(int n, const QString &dossier)
{
    m_lot = lireLot(groupe(n));
    return preparerGroupe(m_lot, dossier, QLocale());
}

OptionsGroupe TestGroupe::options() const
{
    OptionsGroupe options;
    options.fichierGroupe = m_disque.filePath(u"groupe - feuilles.pdf"_s);
    return options;
}

qint64 TestGroupe::libre() const
{
    struct statvfs etat{};
    return ::statvfs(QFile::encodeName(m_disque.chemin()).constData(), &etat) == 0 ? qint64(etat.f_bavail) * qint64(etat.f_bsize) : -1;
}

void TestGroupe::disquePlein()
{
    // Twelve sheets of about 40 kB for 256 kB: the sheets that fit are written, whole, the
    // first that does not stops the run, and nothing else is left on the disk.
    const QList<NageurGroupe> nageurs = preparer(12, m_disque.chemin());
    QList<int> dites;
    const BilanGroupe bilan = ecrireGroupe(
        nageurs, logoTest(), options(), [](const NageurGroupe &, bool) { return true; },
        [&](const NageurGroupe &nageur, const FeuilleEcrite &) { dites << nageur.numero; });

    QVERIFY(bilan.disquePlein);
    QVERIFY(!bilan.annule);
    QVERIFY2(bilan.feuilles.size() > 1 && bilan.feuilles.size() < 12, qPrintable(QString::number(bilan.feuilles.size())));
    const FeuilleEcrite &arret = bilan.feuilles.constLast();
    QCOMPARE(arret.issue, Issue::plusDePlace(u"Aucun espace disponible sur le disque"_s));
    QStringList attendus;
    for (qsizetype i = 0; i + 1 < bilan.feuilles.size(); ++i) {
        QCOMPARE(bilan.feuilles.at(i).issue, Issue::faite());
        attendus << u"Nageur %1 - 50 m à 90 %.pdf"_s.arg(i + 1);
    }
    // Told of each sheet up to the one that stopped the run, and of none after it.
    QCOMPARE(dites.size(), bilan.feuilles.size());
    QCOMPARE(dites.constLast(), arret.numero);
    QCOMPARE(bilan.groupe.genre(), Issue::Genre::PlusDePlace);
    attendus.sort();
    QCOMPARE(m_disque.fichiers(), attendus);
    for (const QString &feuille : std::as_const(attendus))
        QCOMPARE(pagesPdf(m_disque.filePath(feuille)).size(), 1);
    // The group's file gave its room to the sheets: what is left could not hold one more.
    const qint64 feuille = QFileInfo(m_disque.filePath(attendus.constFirst())).size();
    QVERIFY2(libre() < feuille, qPrintable(u"%1 bytes free, a sheet takes %2"_s.arg(libre()).arg(feuille)));
}

void TestGroupe::groupeRendSaPlace()
{
    // Room for the five sheets, not for the group's file as well: the group's file is the one
    // not written, and its temporary file leaves no trace. The room is measured on the same
    // squad written where room is no concern.
    QTemporaryDir ailleurs;
    QVERIFY(ailleurs.isValid());
    OptionsGroupe mesure;
    mesure.fichierGroupe = ailleurs.filePath(u"groupe - feuilles.pdf"_s);
    const BilanGroupe temoin = ecrireGroupe(preparer(5, ailleurs.path()), logoTest(), mesure, [](const NageurGroupe &, bool) { return true; });
    QVERIFY(temoin.groupe.ok());
    qint64 feuilles = 0;
    for (const QString &nom : QDir(ailleurs.path()).entryList({u"Nageur*"_s}, QDir::Files))
        feuilles += (QFileInfo(ailleurs.filePath(nom)).size() / 4096 + 1) * 4096;
    const qint64 groupe = QFileInfo(mesure.fichierGroupe).size();
    QVERIFY2(groupe > 16384, qPrintable(QString::number(groupe)));
    QCOMPARE(m_disque.remplir(feuilles + 8192), QString());

    const BilanGroupe bilan = ecrireGroupe(preparer(5, m_disque.chemin()), logoTest(), options(),
                                           [](const NageurGroupe &, bool) { return true; });

    QVERIFY(!bilan.disquePlein);
    QCOMPARE(bilan.feuilles.size(), 5);
    for (const FeuilleEcrite &feuille : bilan.feuilles)
        QCOMPARE(feuille.issue, Issue::faite());
    QCOMPARE(bilan.groupe, Issue::plusDePlace(u"Aucun espace disponible sur le disque"_s));
    QCOMPARE(m_disque.fichiers(), (QStringList{u"Nageur 1 - 50 m à 90 %.pdf"_s, u"Nageur 2 - 50 m à 90 %.pdf"_s,
                                              u"Nageur 3 - 50 m à 90 %.pdf"_s, u"Nageur 4 - 50 m à 90 %.pdf"_s,
                                              u"Nageur 5 - 50 m à 90 %.pdf"_s, u"remplissage"_s}));
}

void TestGroupe::disquePleinEnLigne()
{
    // On the command line: the line whose sheet found no room says so, then one line says the
    // disk is full and how many sheets were written; the lines after it say nothing.
    const QString lot = m_disque.filePath(u"groupe.csv"_s);
    QFile fichier(lot);
    QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write(groupe(12)) > 0);
    fichier.close();
    QBuffer sortie;
    QBuffer erreurs;
    sortie.open(QIODevice::WriteOnly);
    erreurs.open(QIODevice::WriteOnly);
    const std::optional<int> statut = repondreLigneCommande(
        {u"/usr/bin/lanepacev1"_s, u"--lot"_s, lot, u"--dossier"_s, m_disque.chemin()}, sortie, erreurs, &logoTest);

    QCOMPARE(statut, std::optional<int>(1));
    const QStringList ecrites = QString::fromUtf8(sortie.data()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList dites = QString::fromUtf8(erreurs.data()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(ecrites.size() > 1 && ecrites.size() < 12, qPrintable(ecrites.join(u'\n')));
    const int ligne = int(ecrites.size()) + 2;   // the first sheet without room, the head line being 1
    QCOMPARE(dites, (QStringList{
                        u"« %1 » lu en UTF-8"_s.arg(lot),
                        u"ligne %1, Nageur %2 : le fichier « %3 » n'a pas pu être écrit : Aucun espace disponible sur le disque"_s
                            .arg(ligne)
                            .arg(ligne - 1)
                            .arg(m_disque.filePath(u"Nageur %1 - 50 m à 90 %.pdf"_s.arg(ligne - 1))),
                        u"lanepacev1 : le disque est plein, les lignes suivantes ne sont pas écrites ; feuilles écrites : %1"_s.arg(
                            ecrites.size())}));
}

QTEST_MAIN(TestGroupe)
#include "tst_groupe.moc"
