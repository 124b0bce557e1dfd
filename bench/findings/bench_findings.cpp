// The findings of a generated five-year logging (one-minute records, 30
// channels, daily files, outages and clock changes) against the plug-in's
// ReadLog() of the same files: one pass over the records without an
// allocation per record must cost no more than reading them. The logging is
// clean, so every Warnung or Fehler is a false alarm. Prints "name: value"
// lines.
//
// Times are process CPU time (the machine is shared). The files are generated
// once into /tmp and kept (about 175 MB).

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <vector>

#include "befunde.h"
#include "benchsupport.h"
#include "benchzeit.h"
#include "betriebsanalyse.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "element.h"
#include "ladevorgang.h"
#include "orte.h"

namespace {

constexpr int Kanaele = 30;
constexpr int FuenfJahre = 365 * 5 + 1; // 2023 to 2027, 2024 a leap year
constexpr quint64 Saat = 29;
constexpr int Lesungen = 3;
constexpr int Pruefungen = 3;

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString defs = QDir::tempPath() + QStringLiteral("/heliada-bench-findings-defs");
  QDir().mkpath(defs);
  Orte orte = Orte::unter(QStringLiteral(HELIADA_BUILD_DIR));
  orte.definitionen = defs;
  Orte::umlenken(orte);

  // Its own folder: with outages, which the other benchmarks' years lack.
  qint64 erzeugtMs = -1;
  dlfgen::Options o = bench::yearOptions(FuenfJahre, Kanaele, Saat);
  o.gapRate = 0.05;
  const QStringList dateien =
      bench::generated(QDir::tempPath() + QStringLiteral("/heliada-bench-findings-5y"), o, false, &erzeugtMs);
  if (dateien.size() != FuenfJahre)
    return 1;

  std::vector<double> lesenMs, pruefenMs;
  int saetze = 0, hinweise = 0, fehlalarme = 0, nichtGeprueft = 0;
  for (int runde = 0; runde < Lesungen; ++runde) {
    DLLVerwaltung verwaltung(QStringLiteral(HELIADA_BUILD_DIR "/Formate"));
    Dozuzivging *plugin = verwaltung.hasFormats() ? verwaltung.nextFormat() : nullptr;
    if (!plugin || !plugin->OpenFile(dateien)) {
      std::fprintf(stderr, "cannot open the loggings\n");
      return 1;
    }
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
    if (!lader.zeitachseBerechnen()) {
      std::fprintf(stderr, "no time axis\n");
      return 1;
    }

    const befunde::Eingabe e =
        befunde::eingabeAus(lader, lader.zeitraum.tage.first().datum, lader.zeitraum.tage.last().datum);
    for (int i = 0; i < Pruefungen; ++i) {
      const double t1 = bench::cpuMs();
      const befunde::Ergebnis r = befunde::pruefe(e);
      pruefenMs.push_back(bench::cpuMs() - t1);
      saetze = e.anzahl;
      hinweise = r.anzahl(befunde::Schwere::Hinweis);
      fehlalarme = r.anzahl(befunde::Schwere::Warnung) + r.anzahl(befunde::Schwere::Fehler);
      nichtGeprueft = r.nichtGeprueft.size();
      if (runde == 0 && i == 0)
        for (const befunde::Befund &b : r.befunde)
          if (b.schwere != befunde::Schwere::Hinweis)
            std::fprintf(stderr, "false alarm: %s %s %s\n", qPrintable(befunde::regelId(b.regel)),
                         qPrintable(b.von.toString(Qt::ISODate)), qPrintable(befunde::kennzahlMaschine(b)));
    }
    lader.freigeben();
    verwaltung.releaseFormat(plugin);
  }

  std::printf("findings_generate_5y_ms: %lld\n", (long long)erzeugtMs);
  std::printf("findings_records_5y: %d\n", saetze);
  std::printf("findings_rules_not_checked: %d\n", nichtGeprueft);
  std::printf("findings_notes_clean_5y: %d\n", hinweise);
  std::printf("findings_readlog_5y_ms: %.0f\n", bench::median(lesenMs));
  std::printf("findings_check_5y_ms: %.0f\n", bench::median(pruefenMs));
  std::printf("findings_ratio_vs_read: %.3f\n", bench::median(pruefenMs) / bench::median(lesenMs));
  std::printf("findings_false_alarms_clean_5y: %d\n", fehlalarme);
  return 0;
}
