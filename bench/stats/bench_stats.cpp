// The operating analysis of a generated five-year logging (one-minute
// records, 30 channels, daily files) against the plug-in's ReadLog() of the
// same files: one pass over the records without an allocation per record
// must cost no more than reading them. Prints "name: value" lines.
//
// Times are process CPU time (the machine is shared). The five years are the
// ones the table benchmark generates into /tmp and keeps (about 175 MB).

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "benchsupport.h"
#include "benchzeit.h"
#include "betriebsanalyse.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "ladevorgang.h"
#include "orte.h"

namespace {

// The same files, seed and folder as the table benchmark: generated once.
constexpr int Kanaele = 30;
constexpr int FuenfJahre = 365 * 5 + 1; // 2023 to 2027, 2024 a leap year
constexpr quint64 Saat = 23;
constexpr int Lesungen = 3;
constexpr int Analysen = 3;

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString defs = QDir::tempPath() + QStringLiteral("/heliada-bench-stats-defs");
  QDir().mkpath(defs);
  Orte orte = Orte::unter(QStringLiteral(HELIADA_BUILD_DIR));
  orte.definitionen = defs;
  Orte::umlenken(orte);

  qint64 erzeugtMs = -1;
  const QStringList dateien =
      bench::generatedYear(QDir::tempPath() + QStringLiteral("/heliada-bench-table-5y"), FuenfJahre, Kanaele,
                           Saat, false, &erzeugtMs);
  if (dateien.size() != FuenfJahre)
    return 1;

  std::vector<double> lesenMs, analyseMs;
  int saetze = 0, tage = 0, ausgaenge = 0, eingaenge = 0;
  qint64 starts = 0;
  for (int runde = 0; runde < Lesungen; ++runde) {
    DLLVerwaltung verwaltung(QStringLiteral(HELIADA_BUILD_DIR "/Formate"));
    Dozuzivging *plugin = verwaltung.hasFormats() ? verwaltung.nextFormat() : nullptr;
    if (!plugin || !plugin->OpenFile(dateien)) {
      std::fprintf(stderr, "cannot open the loggings\n");
      return 1;
    }
    // The plug-in's default definition of these files, as heliada-cli
    // takes it: it tells outputs from inputs.
    const QString definition = defs + QStringLiteral("/tmp.bin");
    plugin->setDefPfad(definition);
    Ladevorgang lader;
    const double t0 = bench::cpuMs();
    const bool gelesen = lader.lesen(plugin);
    lesenMs.push_back(bench::cpuMs() - t0);
    if (!gelesen) {
      std::fprintf(stderr, "cannot read the loggings\n");
      return 1;
    }
    lader.kanaeleErzeugen(definition);
    lader.infoKanaeleTrennen();
    lader.zeitraumBilden();

    betriebsanalyse::Eingabe e;
    e.kanaele = betriebsanalyse::kanaeleAus(lader.kanaele);
    e.zeitstempel = lader.zeitraum.zeitstempel;
    e.anzahl = lader.zeitraum.anzahl;
    e.intervallSekunden = betriebsanalyse::intervallAus(e.zeitstempel, e.anzahl);
    e.von = lader.zeitraum.tage.first().datum;
    e.bis = lader.zeitraum.tage.last().datum;
    for (int i = 0; i < Analysen; ++i) {
      const double t1 = bench::cpuMs();
      const betriebsanalyse::Ergebnis r = betriebsanalyse::analysiere(e);
      analyseMs.push_back(bench::cpuMs() - t1);
      saetze = e.anzahl;
      tage = r.tage.size();
      ausgaenge = r.ausgaenge.size();
      eingaenge = r.eingaenge.size();
      starts = 0;
      for (const betriebsanalyse::AusgangWerte &w : r.ausgangGesamt)
        starts += w.starts;
    }
    lader.freigeben();
    verwaltung.releaseFormat(plugin);
  }

  std::printf("stats_generate_5y_ms: %lld\n", (long long)erzeugtMs);
  std::printf("stats_records_5y: %d\n", saetze);
  std::printf("stats_days: %d\n", tage);
  std::printf("stats_outputs: %d\n", ausgaenge);
  std::printf("stats_inputs: %d\n", eingaenge);
  std::printf("stats_starts_total: %lld\n", (long long)starts);
  std::printf("stats_readlog_5y_ms: %.0f\n", bench::median(lesenMs));
  std::printf("stats_analysis_5y_ms: %.0f\n", bench::median(analyseMs));
  std::printf("stats_ratio_vs_read: %.3f\n", bench::median(analyseMs) / bench::median(lesenMs));
  return 0;
}
