// How long a meet's results file takes to open: a file of the size real meets give (2.4 MB,
// 3,000 results, 11,550 splits, with the rankings, heats and attributes meet software
// writes), read into values against a bare QXmlStreamReader pass over the same bytes, which
// is the least any reading of them costs. Goal: at most 1.5 × that pass. The same file in a
// .lxf archive as well, for the inflating's share.

#include "archive_ecrite.h"
#include "lancer_bancs.h"
#include "lecture_competition.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

namespace {

// Formats hundredths as HH:MM:SS.cc. For example, 6045 gives 0 hours, 6045/6000 = 1 minute,
// 6045/100 % 60 = 0 seconds and 45, so "00:01:00.45".
QByteArray temps(std::int64_t centiemes)
{
    return QStringLiteral("%1:%2:%3.%4")
        .arg(centiemes / 360000, 2, 10, QLatin1Char('0'))
        .arg(centiemes / 6000 % 60, 2, 10, QLatin1Char('0'))
        .arg(centiemes / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(centiemes % 100, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

struct Epreuve
{
    int distance;
    const char *nage;
    std::int64_t base;   // a typical time, in hundredths
};

// The events of a two-day meet in the 50 m pool, each swum by 150 swimmers.
constexpr Epreuve epreuves[] = {
    {50, "FREE", 2800},   {100, "FREE", 6000},   {200, "FREE", 13000},   {400, "FREE", 28000},
    {100, "BACK", 6800},  {200, "BACK", 14500},  {100, "BREAST", 7500},  {200, "BREAST", 16000},
    {100, "FLY", 6500},   {200, "FLY", 14500},   {200, "MEDLEY", 15000}, {400, "MEDLEY", 32000},
    {50, "BACK", 3200},   {50, "BREAST", 3500},  {100, "FLY", 6600},     {800, "FREE", 58000},
    {400, "FREE", 28500}, {200, "FREE", 13200},  {100, "BACK", 6900},    {400, "MEDLEY", 32500},
};
// Twenty events in all.
constexpr int nombreEpreuves = int(std::size(epreuves));
constexpr int nombreClubs = 50;
constexpr int nageursParClub = 30;
// 50 clubs × 30 swimmers × 2 results gives 3000 results.
constexpr int resultatsParNageur = 2;

QByteArray sessions()
{
    QByteArray xml = "      <SESSIONS>\n";
    // Two sessions, each taking half of the events: session 1 holds events 0–9 and session 2 holds
    // events 10–19.
    for (int s = 0; s < 2; ++s) {
        xml += "        <SESSION number=\"" + QByteArray::number(s + 1) + "\" date=\"2024-06-1" + QByteArray::number(5 + s)
               + "\" daytime=\"09:00\" warmupfrom=\"08:00\" warmupuntil=\"08:45\">\n          <EVENTS>\n";
        for (int e = s * nombreEpreuves / 2; e < (s + 1) * nombreEpreuves / 2; ++e) {
            const QByteArray id = QByteArray::number(e + 1);
            // Gender alternates with the event index, with odd indexes being F.
            xml += "            <EVENT eventid=\"" + id + "\" number=\"" + id + "\" gender=\"" + (e % 2 ? "F" : "M")
                   + "\" round=\"TIM\" daytime=\"09:30\">\n              <SWIMSTYLE distance=\""
                   + QByteArray::number(epreuves[e].distance) + "\" relaycount=\"1\" stroke=\"" + epreuves[e].nage
                   + "\" />\n              <AGEGROUPS>\n                <AGEGROUP agegroupid=\"" + id
                   + "\" agemax=\"-1\" agemin=\"-1\">\n                  <RANKINGS>\n";
            // 3000 / 20 = 150 rankings for each event.
            for (int r = 0; r < nombreClubs * nageursParClub * resultatsParNageur / nombreEpreuves; ++r)
                xml += "                    <RANKING order=\"" + QByteArray::number(r + 1) + "\" place=\"" + QByteArray::number(r + 1)
                       + "\" resultid=\"" + QByteArray::number(e * 1000 + r) + "\" />\n";
            xml += "                  </RANKINGS>\n                </AGEGROUP>\n              </AGEGROUPS>\n              <HEATS>\n";
            // 19 heats per event, with ids e*100+h. Results pick heat e*100 + numero%19, which
            // always falls among them.
            for (int h = 0; h < 19; ++h)
                xml += "                <HEAT heatid=\"" + QByteArray::number(e * 100 + h) + "\" number=\"" + QByteArray::number(h + 1)
                       + "\" daytime=\"10:00\" />\n";
            xml += "              </HEATS>\n            </EVENT>\n";
        }
        xml += "          </EVENTS>\n        </SESSION>\n";
    }
    return xml + "      </SESSIONS>\n";
}

// One result, its splits every 50 m; every other file writes the final time as the last one.
QByteArray resultat(int numero, int e, std::int64_t final)
{
    // The lane numero%8+1 stays within the pool's 1 to 8. Points run from 400 to 899 and reaction
    // times from +60 to +79.
    QByteArray xml = "                <RESULT resultid=\"" + QByteArray::number(numero) + "\" eventid=\"" + QByteArray::number(e + 1)
                     + "\" swimtime=\"" + temps(final) + "\" lane=\"" + QByteArray::number(numero % 8 + 1)
                     + "\" heatid=\"" + QByteArray::number(e * 100 + numero % 19) + "\" points=\""
                     + QByteArray::number(400 + numero % 500) + "\" reactiontime=\"+" + QByteArray::number(60 + numero % 20)
                     + "\">\n                  <SPLITS>\n";
    const int distance = epreuves[e].distance;
    // An odd result ends its splits at the full distance; an even one stops 50 m short. For
    // example, on a 100 m event result 3 has splits at 50 and 100, and result 4 only at 50.
    const int dernier = numero % 2 ? distance : distance - 50;
    for (int d = 50; d <= dernier; d += 50) {
        // An intermediate split is the proportional share of the final time minus 60, or minus 20
        // beyond the first 50 m. For example, a final of 13000 on 200 m gives 6500 − 60 + 40 =
        // 6480 at 100 m.
        const std::int64_t t = d == distance ? final : final * d / distance - 60 + (d == 50 ? 0 : 40);
        xml += "                    <SPLIT distance=\"" + QByteArray::number(d) + "\" swimtime=\"" + temps(t) + "\" />\n";
    }
    return xml + "                  </SPLITS>\n                </RESULT>\n";
}

// numero is passed by reference, so numbering runs on across swimmers and clubs; each swimmer
// takes resultatsParNageur numbers.
QByteArray nageur(int club, int n, int &numero)
{
    // club*100+n is unique because n stays below 30.
    const QByteArray id = QByteArray::number(club * 100 + n);
    QByteArray xml = "            <ATHLETE athleteid=\"" + id + "\" firstname=\"Prénom" + id + "\" lastname=\"Nom de famille " + id
                     + "\" gender=\"" + (n % 2 ? "F" : "M") + "\" birthdate=\"20" + QByteArray::number(5 + n % 6).rightJustified(2, '0')
                     + "-0" + QByteArray::number(1 + n % 9) + "-1" + QByteArray::number(n % 10) + "\" license=\"" + id
                     + "0042\" nation=\"FRA\">\n              <ENTRIES>\n";
    // Entries and results fill two buffers in one loop, so that ENTRIES precede RESULTS within the
    // athlete.
    QByteArray resultats = "              <RESULTS>\n";
    for (int k = 0; k < resultatsParNageur; ++k, ++numero) {
        // Consecutive numbers cycle through the 20 events, so each event receives 150 results.
        const int e = numero % nombreEpreuves;
        // Final times spread up to 699 hundredths above the event's base; the entry time is 45
        // hundredths slower.
        const std::int64_t final = epreuves[e].base + numero % 700;
        xml += "                <ENTRY eventid=\"" + QByteArray::number(e + 1) + "\" entrytime=\"" + temps(final + 45)
               + "\" entrycourse=\"LCM\" heatid=\"" + QByteArray::number(e * 100 + numero % 19) + "\" lane=\""
               + QByteArray::number(numero % 8 + 1) + "\" />\n";
        resultats += resultat(numero, e, final);
    }
    return xml + "              </ENTRIES>\n" + resultats + "              </RESULTS>\n            </ATHLETE>\n";
}

QByteArray fichierResultats()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\">\n  <CONSTRUCTOR name=\"Chronos Bassin\" "
                     "registration=\"Ligue\" version=\"5.0\">\n    <CONTACT name=\"Secrétariat\" email=\"s@example.org\" />\n"
                     "  </CONSTRUCTOR>\n  <MEETS>\n    <MEET name=\"Championnats régionaux d'été\" city=\"Besançon\" "
                     "nation=\"FRA\" course=\"LCM\" timing=\"AUTOMATIC\">\n      <POOL lanemin=\"1\" lanemax=\"8\" />\n";
    xml += sessions();
    xml += "      <CLUBS>\n";
    // Shared by all clubs, so result ids run from 0 to 2999.
    int numero = 0;
    for (int c = 0; c < nombreClubs; ++c) {
        xml += "        <CLUB name=\"Club nautique numéro " + QByteArray::number(c) + "\" code=\"C" + QByteArray::number(c)
               + "\" nation=\"FRA\" type=\"CLUB\">\n          <ATHLETES>\n";
        for (int n = 0; n < nageursParClub; ++n)
            xml += nageur(c, n, numero);
        xml += "          </ATHLETES>\n        </CLUB>\n";
    }
    return xml + "      </CLUBS>\n    </MEET>\n  </MEETS>\n</LENEX>\n";
}

const QByteArray &fichier()
{
    // Built once on first use, so generating the file is never timed and all three benchmarks read
    // the same bytes.
    static const QByteArray octets = fichierResultats();
    return octets;
}

// The baseline: the XML is tokenised without building any value.
void BM_XmlNu(benchmark::State &state)
{
    for (auto _ : state) {
        QXmlStreamReader xml(fichier());
        while (!xml.atEnd())
            xml.readNext();
        benchmark::DoNotOptimize(xml.hasError());
    }
    state.counters["octets"] = double(fichier().size());
    // The trailing space keeps "<SPLITS>" out of the count, so it counts every split written,
    // including final times repeated as the last split.
    state.counters["passages"] = double(fichier().count("<SPLIT "));
}

// Shared by the plain and archived benchmarks, so that they differ only in the bytes given.
void lire(benchmark::State &state, const QByteArray &octets)
{
    int resultats = 0;
    int passages = 0;
    for (auto _ : state) {
        QBuffer source;
        source.setData(octets);
        // A fresh buffer each iteration, so every read starts from the first byte.
        source.open(QIODevice::ReadOnly);
        FichierCompetition lu;
        const Issue issue = lireCompetition(source, QStringLiteral("resultats.lef"), lu);
        if (!issue.ok()) {
            // The skip carries the reader's reason, and return ends the benchmark at once.
            state.SkipWithError(issue.raison().toUtf8().constData());
            return;
        }
        // Reset each iteration, so the counters report one read's totals rather than a sum.
        resultats = passages = 0;
        for (const Club &club : lu.competitions.constFirst().clubs) {
            for (const Nageur &n : club.nageurs) {
                for (const Resultat &r : n.resultats) {
                    // Counts only results whose utilisable issue is done.
                    resultats += r.utilisable.ok();
                    passages += int(r.passages.size());
                }
            }
        }
    }
    // The splits kept: a final time repeated as the last split is not one.
    state.counters["octets"] = double(octets.size());
    state.counters["resultats"] = resultats;
    state.counters["passages"] = passages;
}

void BM_LireResultats(benchmark::State &state)
{
    lire(state, fichier());
}

void BM_LireResultatsLxf(benchmark::State &state)
{
    // The archive is built once, holding the same bytes under the same name, so only reading and
    // inflating are timed.
    static const QByteArray lxf = archiveZip({{QStringLiteral("resultats.lef"), fichier()}});
    lire(state, lxf);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::RegisterBenchmark("BM_XmlNu", BM_XmlNu)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LireResultats", BM_LireResultats)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LireResultatsLxf", BM_LireResultatsLxf)->Unit(benchmark::kMillisecond);
    return lancerBancs(argc, argv);
}
