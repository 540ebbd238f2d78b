#include "chargement_bibliotheque.h"
#include "programme_lance.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

// A library loaded when a feature first needs it: filled whole, or refused with the dynamic
// loader's own reason (a file missing, a file that is no library, a function missing), never
// "Unknown error"; and the real program's workbook over a library of that kind.
class TestBibliotheque : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chargement_data();
    void chargement();
    void classeurSansBibliotheque_data();
    void classeurSansBibliotheque();

private:
    QTemporaryDir m_dossier;
    QString m_pasUneBibliotheque;
};

namespace {

using Fonction = void (*)();

struct Table
{
    std::vector<Fonction> fonctions;
};

// zlib is there wherever the program builds: a real library with functions of its own.
constexpr const char *zlib = "libz.so.1";

} // namespace

void TestBibliotheque::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    m_pasUneBibliotheque = m_dossier.filePath(u"libtexte.so.1"_s);
    QFile texte(m_pasUneBibliotheque);
    QVERIFY(texte.open(QIODevice::WriteOnly));
    QVERIFY(texte.write(QByteArray(4096, 'x')) == 4096);
}

void TestBibliotheque::chargement_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QStringList>("fonctions");
    QTest::addColumn<QStringList>("raison");   // the fragments of the reason; none when loaded whole

    const QString absente = m_dossier.filePath(u"libabsente.so.1"_s);
    QTest::newRow("loaded whole") << QString::fromLatin1(zlib) << QStringList{u"zlibVersion"_s, u"deflate"_s} << QStringList{};
    QTest::newRow("no such file") << absente << QStringList{u"zlibVersion"_s}
                                  << QStringList{absente, QString::fromLocal8Bit(std::strerror(ENOENT))};
    QTest::newRow("a file that is no library") << m_pasUneBibliotheque << QStringList{u"zlibVersion"_s}
                                               << QStringList{m_pasUneBibliotheque, u"ELF"_s};
    QTest::newRow("a function missing") << QString::fromLatin1(zlib) << QStringList{u"zlibVersion"_s, u"workbook_new_opt"_s}
                                        << QStringList{QString::fromLatin1(zlib), u"workbook_new_opt"_s};
}

void TestBibliotheque::chargement()
{
    QFETCH(QString, fichier);
    QFETCH(QStringList, fonctions);
    QFETCH(QStringList, raison);

    const QByteArray nom = QFile::encodeName(fichier);
    QList<QByteArray> noms;
    for (const QString &f : fonctions)
        noms << f.toLatin1();
    const BibliothequeChargee<Table> chargee = chargerBibliotheque<Table>(nom.constData(), [&](BibliothequeDynamique &b, Table &t) {
        t.fonctions.resize(std::size_t(noms.size()));
        for (qsizetype i = 0; i < noms.size(); ++i) {
            if (!resoudre(b, t.fonctions[std::size_t(i)], noms.at(i).constData()))
                return false;
        }
        return true;
    });

    QString raisonDonnee;
    const Table *table = chargee.table(&raisonDonnee);
    if (raison.isEmpty()) {
        QVERIFY2(table, qPrintable(raisonDonnee));
        QCOMPARE(table->fonctions.size(), std::size_t(fonctions.size()));
        // The functions are the library's: zlib says its version.
        const auto version = reinterpret_cast<const char *(*)()>(table->fonctions.front());
        QVERIFY(QByteArray(version()).startsWith("1."));
        return;
    }
    QVERIFY(!table);
    QCOMPARE(raisonDonnee, chargee.raison);
    for (const QString &fragment : std::as_const(raison))
        QVERIFY2(raisonDonnee.contains(fragment), qPrintable(raisonDonnee + u" lacks "_s + fragment));
    QVERIFY2(!raisonDonnee.contains(u"Unknown error"_s), qPrintable(raisonDonnee));
}

void TestBibliotheque::classeurSansBibliotheque_data()
{
    QTest::addColumn<QString>("copie");      // what stands for libxlsxwriter.so.4
    QTest::addColumn<QStringList>("raison");
    const QString fausse = u"/libxlsxwriter.so.4"_s;
    QTest::newRow("a corrupt file") << m_pasUneBibliotheque << QStringList{fausse, u"ELF"_s};
    // Another library under its name: the loader names the first function the workbook lacks.
    QTest::newRow("a library without its functions") << QString() << QStringList{fausse, u"format_set_align"_s};
}

// The real program asked for a workbook, the loader finding a broken libxlsxwriter first: the
// file is not written, and the loader's reason is in the message.
void TestBibliotheque::classeurSansBibliotheque()
{
    QFETCH(QString, copie);
    QFETCH(QStringList, raison);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString bibliotheques = dossier.filePath(u"lib"_s);
    QVERIFY(QDir().mkpath(bibliotheques));
    const QString fausse = bibliotheques + u"/libxlsxwriter.so.4"_s;
    if (copie.isEmpty()) {
        BibliothequeDynamique z(zlib);
        QVERIFY(z.ouverte());
        Dl_info info{};
        QVERIFY(dladdr(z.symbole("zlibVersion"), &info) != 0);
        QVERIFY(QFile::copy(QFile::decodeName(info.dli_fname), fausse));
    } else {
        QVERIFY(QFile::copy(copie, fausse));
    }

    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(u"LD_LIBRARY_PATH"_s, bibliotheques);
    environnement.insert(u"XDG_RUNTIME_DIR"_s, dossier.path());
    environnement.remove(u"DISPLAY"_s);
    environnement.remove(u"WAYLAND_DISPLAY"_s);
    const Execution r = executerProgramme(QStringLiteral(LANEPACE_PROGRAMME),
                                          {u"--distance"_s, u"100"_s, u"--temps"_s, u"1:00"_s, u"--pourcentage"_s,
                                           u"90"_s, u"--format"_s, u"xlsx"_s, u"--sortie"_s, u"tableau.xlsx"_s},
                                          environnement, dossier.path());
    QCOMPARE(r.statut, 1);
    QVERIFY2(r.erreurs.contains(u"la bibliothèque libxlsxwriter n'a pas pu être chargée ("_s), qPrintable(r.erreurs));
    for (const QString &fragment : std::as_const(raison))
        QVERIFY2(r.erreurs.contains(fragment), qPrintable(r.erreurs + u" lacks "_s + fragment));
    QVERIFY2(!r.erreurs.contains(u"Unknown error"_s), qPrintable(r.erreurs));
    QVERIFY(!QFile::exists(dossier.filePath(u"tableau.xlsx"_s)));
}

QTEST_GUILESS_MAIN(TestBibliotheque)
#include "tst_bibliotheque.moc"
