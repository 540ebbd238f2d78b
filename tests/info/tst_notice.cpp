// The notice box: its title, the line that names the product and its version, its
// paragraphs, and lines that keep the box to a readable width; the carriage return is the
// only line break.

#include "lanepace_version.h"
#include "notice.h"

#include <QTest>

class TestNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boite();
    void premiereEtDerniereLignes();
    void paragraphes();
};

void TestNotice::boite()
{
    const Boite notice = boiteNotice();
    QCOMPARE(notice.titre, QStringLiteral("LANEPACEv1 - CONTRAT DE LICENCE UTILISATEUR FINAL"));
    QCOMPARE(notice.icone, Icone::Information);
    QCOMPARE(notice.boutons, Boutons::Ok);
    QCOMPARE(notice.boutonParDefaut, Reponse::Ok);
}

void TestNotice::premiereEtDerniereLignes()
{
    const QStringList lignes = boiteNotice().texte.split(retourChariot);
    // The product and its version come from the build: a version bump shows here.
    QCOMPARE(lignes.constFirst(), QLatin1String(lanepace::nomProduit) + QStringLiteral(" - ")
                                      + QLatin1String(lanepace::descriptionProgramme));
    QCOMPARE(lignes.constFirst(), QStringLiteral("LANEPACEv1 (Version 1.0.1) - Calculs de Temps en Natation"));
    QCOMPARE(lignes.constLast(), QStringLiteral("L'auteur de LANEPACEv1"));
}

void TestNotice::paragraphes()
{
    const QString texte = boiteNotice().texte;
    // A line feed would break a line a second time in the box.
    QVERIFY(!texte.contains(QChar(10)));
    QVERIFY(!texte.startsWith(retourChariot));
    QVERIFY(!texte.endsWith(retourChariot));

    // Four paragraphs: the product and the law, the warranty, the acceptance, the signature;
    // two carriage returns in a row make the only empty lines between them.
    const QStringList paragraphes = texte.split(QString(2, retourChariot));
    QCOMPARE(paragraphes.size(), 4);
    for (const QString &paragraphe : paragraphes) {
        QVERIFY(!paragraphe.isEmpty());
        QVERIFY(!paragraphe.startsWith(retourChariot) && !paragraphe.endsWith(retourChariot));
    }
    QVERIFY(paragraphes.at(1).startsWith(QStringLiteral("Ce logiciel est fourni sans aucune garantie")));
    // Lines short enough that the box stays narrower than the window it covers.
    for (const QString &ligne : texte.split(retourChariot))
        QVERIFY2(ligne.size() <= 82, qPrintable(ligne));
}

QTEST_GUILESS_MAIN(TestNotice)
#include "tst_notice.moc"
