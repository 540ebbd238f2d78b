#include "ecriture_verifiee.h"
#include "issue_texte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cctype>
#include <climits>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// A file is put in place only whole: on any failure no part of it is left and an earlier
// file keeps its content.
class TestFichierEntier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ecritEtRemplace();
    void dossierImpossible();
    void disquePlein_data();
    void disquePlein();
    void contenuInacheve();
    void sansRemplacerCourse();
    void tubeSansLecteur();
    void sansNomPendantLEcriture_data();
    void sansNomPendantLEcriture();
    void temporairesAbandonnes();
    void lienEtFichierEchanges();

private:
    QByteArray lire(const QString &nom) const;
    QStringList fichiers() const;

    std::unique_ptr<QTemporaryDir> m_dossier;
};

namespace {

// The whole of `octets` written into the file.
std::function<Issue(QIODevice &)> octets(const QByteArray &contenu)
{
    return [contenu](QIODevice &sortie) {
        sortie.write(contenu);
        return Issue::faite();
    };
}

} // namespace

void TestFichierEntier::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dossier->isValid());
}

QByteArray TestFichierEntier::lire(const QString &nom) const
{
    QFile f(m_dossier->filePath(nom));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

QStringList TestFichierEntier::fichiers() const
{
    return QDir(m_dossier->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void TestFichierEntier::ecritEtRemplace()
{
    const QString chemin = m_dossier->filePath(u"a.csv"_s);
    QCOMPARE(ecrireFichier(chemin, octets("premier"_ba)), Issue::faite());
    QCOMPARE(lire(u"a.csv"_s), "premier"_ba);
    QCOMPARE(ecrireFichier(chemin, octets("second"_ba)), Issue::faite());
    QCOMPARE(lire(u"a.csv"_s), "second"_ba);
    QCOMPARE(fichiers(), QStringList{u"a.csv"_s});
}

void TestFichierEntier::dossierImpossible()
{
    // A folder that is a file: refused even to root, as a read-only folder is to a user.
    QVERIFY(QFile(m_dossier->filePath(u"pas_un_dossier"_s)).open(QIODevice::WriteOnly));
    const Issue issue = ecrireFichier(m_dossier->filePath(u"pas_un_dossier/a.csv"_s), octets("x"_ba));
    QCOMPARE(issue.genre(), Issue::Genre::Echec);
    QVERIFY(!issue.raison().isEmpty());
    QCOMPARE(fichiers(), QStringList{u"pas_un_dossier"_s});
}

void TestFichierEntier::disquePlein_data()
{
    QTest::addColumn<QList<int>>("blocs");   // none: the bytes at once, their count checked
    QTest::addColumn<int>("place");          // bytes the disk takes
    QTest::addColumn<QString>("raison");

    // The system's reason, in French as the window gives it, however the bytes were handed over.
    const QString tropGros = u"Fichier trop volumineux"_s;
    QTest::newRow("the bytes at once") << QList<int>{} << 8192 << tropGros;
    // As QPdfWriter writes: no look at what each write answers. Small blocks wait in the
    // file's buffer and fail only when it is emptied; a large block goes in part first.
    QTest::newRow("small blocks, answers ignored") << QList<int>(70, 200) << 8192 << tropGros;
    QTest::newRow("one large block, answer ignored") << QList<int>{29730} << 8192 << tropGros;
    QTest::newRow("no room at all") << QList<int>{29730} << 0 << tropGros;
}

void TestFichierEntier::disquePlein()
{
    QFETCH(QList<int>, blocs);
    QFETCH(int, place);
    QFETCH(QString, raison);
    // A file size limit makes writing fail part-way as a full disk does, for root too.
    const QString chemin = m_dossier->filePath(u"rapport.pdf"_s);
    QCOMPARE(ecrireFichier(chemin, octets("ancien"_ba)), Issue::faite());

    rlimit avant{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
    const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = avant;
    limite.rlim_cur = rlim_t(place);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const Issue dite = blocs.isEmpty()
        ? ecrireFichier(chemin, [](QIODevice &sortie) {
              // The writer that checks what the device took stops on the failure itself.
              const QByteArray tout(200'000, 'x');
              return sortie.write(tout) == tout.size() ? Issue::faite() : Issue::echec({});
          })
        : ecrireFichier(chemin, [&](QIODevice &sortie) {
              for (const int taille : blocs)
                  sortie.write(QByteArray(taille, 'x'));
              return Issue::faite();
          });
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);

    QCOMPARE(dite, Issue::echec(raison));
    QCOMPARE(lire(u"rapport.pdf"_s), "ancien"_ba);
    QCOMPARE(fichiers(), QStringList{u"rapport.pdf"_s});
}

void TestFichierEntier::contenuInacheve()
{
    const QString chemin = m_dossier->filePath(u"rapport.pdf"_s);
    QCOMPARE(ecrireFichier(chemin, octets("ancien"_ba)), Issue::faite());
    // A writer that stops without a reason of its own.
    const Issue issue = ecrireFichier(chemin, [](QIODevice &sortie) {
        sortie.write("début de page");
        return Issue::echec({});
    });
    QCOMPARE(issue, Issue::echec(u"le contenu n'a pas pu être produit en entier"_s));
    // One that gives up on purpose is said to have.
    QCOMPARE(ecrireFichier(chemin, [](QIODevice &sortie) {
                 sortie.write("début de page");
                 return Issue::abandonnee();
             }),
             Issue::abandonnee());
    QCOMPARE(lire(u"rapport.pdf"_s), "ancien"_ba);
    QCOMPARE(fichiers(), QStringList{u"rapport.pdf"_s});
}

void TestFichierEntier::sansRemplacerCourse()
{
    // Two writers that both found the name free: the first to finish takes it, the second
    // is told the name is taken and leaves the first's file whole.
    const QString chemin = m_dossier->filePath(u"Lea - 400 m.pdf"_s);
    const ModeEcriture sansRemplacer{ModeEcriture::Nom::Dossier, false, false};
    Issue second;
    const Issue premier = ecrireFichier(
        chemin,
        [&](QIODevice &sortie) {
            sortie.write("premier");
            // The second writer starts once the first has opened, and ends first.
            second = ecrireFichier(chemin, octets("second"_ba), sansRemplacer);
            return Issue::faite();
        },
        sansRemplacer);
    QCOMPARE(second, Issue::faite());
    QCOMPARE(premier, Issue::nomPris(u"Le fichier existe déjà"_s));
    QCOMPARE(lire(u"Lea - 400 m.pdf"_s), "second"_ba);
    QCOMPARE(fichiers(), QStringList{u"Lea - 400 m.pdf"_s});

    // Allowed to replace, the last one wins whole.
    QCOMPARE(ecrireFichier(chemin, octets("remplacant"_ba), ModeEcriture{ModeEcriture::Nom::Dossier, true, false}), Issue::faite());
    QCOMPARE(lire(u"Lea - 400 m.pdf"_s), "remplacant"_ba);
}

void TestFichierEntier::tubeSansLecteur()
{
    // The window must not hang on a pipe no program reads: refused at once, still a pipe.
    const QString tube = m_dossier->filePath(u"tube"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    QCOMPARE(ecrireFichier(tube, octets("x"_ba)), Issue::echec(u"aucun programme ne lit le tube « "_s + tube + u" »"_s));
    struct stat etat{};
    QCOMPARE(::lstat(QFile::encodeName(tube).constData(), &etat), 0);
    QVERIFY(S_ISFIFO(etat.st_mode));
}

Q_DECLARE_METATYPE(ModeEcriture)

void TestFichierEntier::sansNomPendantLEcriture_data()
{
    QTest::addColumn<ModeEcriture>("mode");
    QTest::addColumn<bool>("existant");   // an earlier file at the name, of mode 0640

    QTest::newRow("a name the user gave, new") << ModeEcriture{} << false;
    QTest::newRow("a name the user gave, replacing its file") << ModeEcriture{} << true;
    QTest::newRow("a squad's sheet, new") << ModeEcriture{ModeEcriture::Nom::Dossier, false, false} << false;
    QTest::newRow("a squad's sheet, replacing its file") << ModeEcriture{ModeEcriture::Nom::Dossier, true, false} << true;
}

void TestFichierEntier::sansNomPendantLEcriture()
{
    // While the content is written, the folder holds nothing new: a run stopped at that
    // moment, even killed outright, leaves nothing behind (the file system of the temporary
    // folder holds files without a name).
    QFETCH(ModeEcriture, mode);
    QFETCH(bool, existant);
    const QString chemin = m_dossier->filePath(u"Lea - 400 m.pdf"_s);
    if (existant) {
        QCOMPARE(ecrireFichier(chemin, octets("ancien"_ba)), Issue::faite());
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    const QStringList avant = fichiers();
    QStringList pendant;
    const Issue issue = ecrireFichier(
        chemin,
        [&](QIODevice &sortie) {
            sortie.write("nouveau");
            pendant = fichiers();
            return Issue::faite();
        },
        mode);

    QCOMPARE(issue, Issue::faite());
    QCOMPARE(pendant, avant);
    QCOMPARE(lire(u"Lea - 400 m.pdf"_s), "nouveau"_ba);
    QCOMPARE(fichiers(), QStringList{u"Lea - 400 m.pdf"_s});
    // A file replaced keeps who may read it; a new one gets what the umask leaves of 0666.
    struct stat etat{};
    QCOMPARE(::stat(QFile::encodeName(chemin).constData(), &etat), 0);
    const mode_t masque = ::umask(0);
    ::umask(masque);
    QCOMPARE(etat.st_mode & 0777, existant ? mode_t(0640) : mode_t(0666 & ~masque));
}

void TestFichierEntier::temporairesAbandonnes()
{
    // A run killed where temporary files have names leaves them, named for it. The next run
    // writing in that folder removes those of a process gone on this machine, and no other.
    char texte[HOST_NAME_MAX + 1] = {};
    QCOMPARE(::gethostname(texte, sizeof texte - 1), 0);
    const QByteArray hote(texte);
    for (const char c : hote) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            QSKIP("this machine's name holds characters a temporary file's name writes otherwise");
    }
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0)
        ::_exit(0);
    QCOMPARE(::waitpid(enfant, nullptr, 0), enfant);
    const QString mort = QString::number(enfant);
    const QString nous = QString::number(::getpid());
    const QString ici = QString::fromLatin1(hote);

    const QString abandonne = u".lanepacev1-%1-%2-k3x9.tmp"_s.arg(ici, mort);
    const QStringList gardes{
        u".lanepacev1-%1-%2-a1.tmp"_s.arg(ici, nous),               // this very run's
        u".lanepacev1-%1-1-a2.tmp"_s.arg(ici),                     // a running process's
        u".lanepacev1-autre-machine-%1-a3.tmp"_s.arg(mort),        // another machine's, sharing the folder
        u".lanepacev1-0r4b1w.tmp"_s,                               // no run named in it
        u".lanepacev1-%1-%2.pdf"_s.arg(ici, mort),                 // not a temporary file's name
    };
    const QStringList poses = QStringList(gardes) << abandonne;
    for (const QString &nom : poses)
        QVERIFY(QFile(m_dossier->filePath(nom)).open(QIODevice::WriteOnly));
    // A link under such a name is not a file this program made.
    const QString lien = u".lanepacev1-%1-%2-l1.tmp"_s.arg(ici, mort);
    QVERIFY(QFile::link(u"cible"_s, m_dossier->filePath(lien)));

    QCOMPARE(ecrireFichier(m_dossier->filePath(u"a.csv"_s), octets("x"_ba)), Issue::faite());

    QStringList attendus = QStringList(gardes) << u"a.csv"_s;
    attendus.sort();
    QCOMPARE(fichiers(), attendus);
    QVERIFY(QFileInfo(m_dossier->filePath(lien)).isSymLink());
}

void TestFichierEntier::lienEtFichierEchanges()
{
    // Another program swaps the name between a link to a file and a file of its own, again
    // and again, while it is written as a name the user gave: each write goes through.
    const QByteArray nom = QFile::encodeName(m_dossier->filePath(u"sortie.csv"_s));
    const QByteArray lien = QFile::encodeName(m_dossier->filePath(u"lien.tmp"_s));
    const QByteArray fichier = QFile::encodeName(m_dossier->filePath(u"fichier.tmp"_s));
    QVERIFY(QFile(m_dossier->filePath(u"cible.csv"_s)).open(QIODevice::WriteOnly));
    std::atomic<bool> fin{false};
    std::thread echangeur([&] {
        while (!fin.load()) {
            ::symlink("cible.csv", lien.constData());
            ::rename(lien.constData(), nom.constData());
            if (const int d = ::open(fichier.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); d >= 0)
                ::close(d);
            ::rename(fichier.constData(), nom.constData());
        }
    });
    QStringList echecs;
    for (int i = 0; i < 600; ++i) {
        const Issue issue = ecrireFichier(QFile::decodeName(nom), octets("contenu"_ba));
        if (!issue.ok())
            echecs << QString::number(i) + u": "_s + issue.raison();
    }
    fin = true;
    echangeur.join();
    QVERIFY2(echecs.isEmpty(), qPrintable(echecs.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestFichierEntier)
#include "tst_fichier_entier.moc"
