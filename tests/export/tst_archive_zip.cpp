#include "archive_ecrite.h"
#include "archive_zip.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The reading back of a workbook's package: every member inflated whole and its CRC-32
// compared, so that a part cut short or changed on its way to the disk is never taken for a
// workbook.
class TestArchiveZip : public QObject
{
    Q_OBJECT

private slots:
    void lue_data();
    void lue();
};

namespace {

using Membres = QList<std::pair<QString, QByteArray>>;

// Some text that deflate cannot shrink to nothing, so that a changed byte lands in real data.
QByteArray feuille()
{
    QByteArray xml = "<?xml version=\"1.0\"?><sheetData>";
    for (int i = 0; i < 400; ++i)
        xml += "<row r=\"" + QByteArray::number(i) + "\"><c t=\"s\"><v>" + QByteArray::number(i * 7919 % 1009) + "</v></c></row>";
    return xml + "</sheetData>";
}

} // namespace

void TestArchiveZip::lue_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("entiere");

    const Membres parties{{u"[Content_Types].xml"_s, "<Types/>"}, {u"xl/worksheets/sheet1.xml"_s, feuille()}};
    const QByteArray deflatee = archiveZip(parties);
    const QByteArray stockee = archiveZip(parties, 0);
    QTest::newRow("deflated members") << deflatee << true;
    QTest::newRow("stored members") << stockee << true;

    QByteArray crc = stockee;
    crc.replace("<row r=\"200\">", "<row r=\"201\">");
    QTest::newRow("a stored member changed: its CRC differs") << crc << false;
    QByteArray abimee = deflatee;
    const qsizetype milieu = abimee.indexOf("xl/worksheets/sheet1.xml") + 200;
    for (qsizetype i = milieu; i < milieu + 8; ++i)
        abimee[i] = char(~abimee.at(i));
    QTest::newRow("a deflated member changed in its data") << abimee << false;
    QTest::newRow("cut short") << deflatee.left(deflatee.size() / 2) << false;
    QTest::newRow("cut before its directory") << deflatee.left(deflatee.indexOf("PK\x01\x02")) << false;
    QTest::newRow("an encrypted member") << archiveZip(parties, Z_DEFLATED, "secret") << false;
    ArchiveEcrite grande;
    grande.commencer(u"xl/sharedStrings.xml"_s, Z_DEFLATED, 1);
    for (int i = 0; i < 64; ++i)
        grande.ecrire(QByteArray(1 << 20, ' '));
    grande.ecrire(" ");
    grande.finir();
    QTest::newRow("a member of more than 64 MB") << grande.octets() << false;
    QTest::newRow("not an archive") << QByteArray("<?xml version=\"1.0\"?>") << false;
}

void TestArchiveZip::lue()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, entiere);

    const std::optional<QHash<QString, QByteArray>> parties = lireArchiveZip(octets);
    QCOMPARE(parties.has_value(), entiere);
    if (entiere) {
        QCOMPARE(parties->size(), 2);
        QCOMPARE(parties->value(u"[Content_Types].xml"_s), QByteArray("<Types/>"));
        QCOMPARE(parties->value(u"xl/worksheets/sheet1.xml"_s), feuille());
    }
}

QTEST_GUILESS_MAIN(TestArchiveZip)
#include "tst_archive_zip.moc"
