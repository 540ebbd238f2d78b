// The notice box: its text is read line by line as the user sees it, the carriage return
// being the only line break.

#include "notice.h"

#include <QTest>

class TestNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boite();
    void lignes_data();
    void lignes();
    void sautsDeLigne();
};

void TestNotice::boite()
{
    const Boite notice = boiteNotice();
    QCOMPARE(notice.titre, QStringLiteral("LANEPACEv1 - CONTRAT DE LICENCE UTILISATEUR FINAL"));
    QCOMPARE(notice.icone, Icone::Information);
    QCOMPARE(notice.boutons, Boutons::Ok);
    QCOMPARE(notice.boutonParDefaut, Reponse::Ok);
}

void TestNotice::lignes_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texte");

    // Line 1 comes from the build's version: a version bump must show here.
    const QList<QString> attendues{
        QStringLiteral("LANEPACEv1 (Version 1.0.1) - Calculs de Temps en Natation"),
        QStringLiteral("Ce logiciel est protégé par la loi relative au droit d'auteur et par les"),
        QStringLiteral("conventions internationales ; toute personne ne respectant pas ces dispositions"),
        QStringLiteral("se rend coupable du délit de contrefaçon, passible des peines prévues par la loi."),
        QString(),
        QStringLiteral("Ce logiciel est fourni sans aucune garantie, de quelque nature que ce soit."),
        QStringLiteral("L'auteur ne pourra être tenu pour responsable d'aucun dommage, incident"),
        QStringLiteral("ou accident subi par l'utilisateur ou par des tiers et résultant"),
        QStringLiteral("directement ou indirectement de l'utilisation de ce logiciel,"),
        QStringLiteral("y compris la perte de données ou toute perte financière,"),
        QStringLiteral("ni de l'impossibilité de l'utiliser, même s'il a été averti"),
        QStringLiteral("de l'éventualité de tels dommages."),
        QStringLiteral("En tout état de cause, la responsabilité de l'auteur ne saurait être engagée."),
        QString(),
        QStringLiteral("L'utilisation de ce programme vaut acceptation des clauses ci-dessus,"),
        QStringLiteral("qui ne peuvent en aucun cas être modifiées."),
        QString(),
        QStringLiteral("L'auteur de LANEPACEv1"),
    };
    for (int i = 0; i < attendues.size(); ++i)
        QTest::addRow("ligne %d", i + 1) << i + 1 << attendues.at(i);
}

void TestNotice::lignes()
{
    QFETCH(int, numero);
    QFETCH(QString, texte);

    const QStringList lignes = boiteNotice().texte.split(retourChariot);
    QCOMPARE(lignes.size(), 18);
    QCOMPARE(lignes.at(numero - 1), texte);
}

void TestNotice::sautsDeLigne()
{
    const QString texte = boiteNotice().texte;
    QCOMPARE(texte.count(retourChariot), 17);
    // A line feed would break the line a second time in the box.
    QVERIFY(!texte.contains(QChar(10)));
    QVERIFY(!texte.startsWith(retourChariot));
    QVERIFY(!texte.endsWith(retourChariot));

    // Two carriage returns in a row make the only empty lines: after lines 4, 13 and 16.
    QList<int> lignesVides;
    const QStringList lignes = texte.split(retourChariot);
    for (int i = 0; i < lignes.size(); ++i) {
        if (lignes.at(i).trimmed().isEmpty())
            lignesVides.append(i + 1);
    }
    QCOMPARE(lignesVides, (QList<int>{5, 14, 17}));
}

QTEST_GUILESS_MAIN(TestNotice)
#include "tst_notice.moc"
