// The value table on a generated five-year logging (one-minute records, 30
// channels, daily files) against a one-day logging of the same kind: filling
// one day must cost about the same, since a day's rows come from its run of
// records and not from a walk over the whole logging. Both loggings are read
// through the plug-in and loaded as the document loads them, and both tables
// are shown, so the fill processes its events and paints as on screen.
// Prints "name: value" lines.
//
// Fill times are process CPU time (the machine is shared); the wall-clock
// time of the five-year fill and the longest stretch without a look at the
// events are printed as well. The five years are generated once into /tmp
// and kept (about 175 MB; the first run takes half a minute more).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "benchsupport.h"
#include "benchzeit.h"
#include "copytable.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "element.h"
#include "ladevorgang.h"
#include "orte.h"
#include "scriptedresponder.h"
#include "tabelle.h"

namespace {

constexpr int Kanaele = 30;
constexpr int FuenfJahre = 365 * 5 + 1; // 2023 to 2027, 2024 a leap year
constexpr int Runden = 7;

// A logging read and loaded as the document does it, with its table.
struct Logging {
  Ladevorgang lader;
  std::unique_ptr<Tabelle> tabelle;
  double lesenMs = 0;

  bool laden(const QStringList &dateien) {
    DLLVerwaltung v(QStringLiteral(HELIADA_BUILD_DIR "/Formate"));
    Dozuzivging *p = v.hasFormats() ? v.nextFormat() : nullptr;
    if (!p)
      return false;
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = p->OpenFile(dateien) && lader.laden(p, QString());
    lesenMs = double(uhr.nsecsElapsed()) / 1e6;
    v.releaseFormat(p);
    if (!ok)
      return false;
    tabelle = std::make_unique<Tabelle>();
    tabelle->resize(1200, 700);
    tabelle->show();
    QCoreApplication::processEvents();
    tabelle->setKanaele(lader.alleKanaele);
    tabelle->setZeitraum(lader.zeitraum);
    return tabelle->tagListe()->count() > 0;
  }

  // One fill of the day in CPU milliseconds; `langsamsterSchritt` receives
  // the longest wall-clock time between two looks at the events.
  double fuellen(const QDate &tag, double *langsamsterSchritt = nullptr, double *wandMs = nullptr) {
    tabelle->setKanaele(lader.alleKanaele); // the next request fills again
    QElapsedTimer schritt;
    double laengster = 0;
    QTimer zeiger;
    zeiger.setInterval(0);
    QObject::connect(&zeiger, &QTimer::timeout, [&] {
      laengster = std::max(laengster, double(schritt.nsecsElapsed()) / 1e6);
      schritt.restart();
    });
    QElapsedTimer wand;
    wand.start();
    const double t0 = bench::cpuMs();
    schritt.start();
    zeiger.start();
    tabelle->zeigeTag(tag);
    const double ms = bench::cpuMs() - t0;
    if (wandMs)
      *wandMs = double(wand.nsecsElapsed()) / 1e6;
    zeiger.stop();
    if (langsamsterSchritt)
      *langsamsterSchritt = laengster;
    return ms;
  }
};

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString defs = QDir::tempPath() + QStringLiteral("/heliada-bench-table-defs");
  QDir().mkpath(defs);
  Orte orte = Orte::unter(QStringLiteral(HELIADA_BUILD_DIR));
  orte.definitionen = defs;
  Orte::umlenken(orte);
  ScriptedResponder antworten; // no dialog may wait

  qint64 erzeugtMs = -1;
  const QStringList jahre = bench::generatedYear(QDir::tempPath() + QStringLiteral("/heliada-bench-table-5y"),
                                                 FuenfJahre, Kanaele, 23, false, &erzeugtMs);
  const QStringList tagDateien = bench::generatedYear(
      QDir::tempPath() + QStringLiteral("/heliada-bench-table-1d"), 1, Kanaele, 23, false);
  if (jahre.size() != FuenfJahre || tagDateien.size() != 1)
    return 1;

  Logging lang, kurz;
  if (!lang.laden(jahre) || !kurz.laden(tagDateien)) {
    std::fprintf(stderr, "cannot load the loggings\n");
    return 1;
  }
  // A day in the middle of the five years, and the first day of each logging
  // (the one-day logging's only day); neither is a day of a clock change.
  const QDate mitte(2025, 7, 2);
  const QDate letzter(2027, 12, 30);
  const QDate ersterKurz(2023, 1, 1);

  // Warm up both (fonts, item allocation), then alternate.
  lang.fuellen(mitte);
  kurz.fuellen(ersterKurz);
  std::vector<double> msLang, msKurz, msLetzter, wandLang;
  double schrittLang = 0;
  for (int i = 0; i < Runden; ++i) {
    double s = 0, w = 0;
    msLang.push_back(lang.fuellen(mitte, &s, &w));
    schrittLang = std::max(schrittLang, s);
    wandLang.push_back(w);
    msKurz.push_back(kurz.fuellen(ersterKurz));
    msLetzter.push_back(lang.fuellen(letzter));
  }
  const int zeilen = lang.tabelle->tabellenWidget()->rowCount();

  std::printf("table_generate_5y_ms: %lld\n", (long long)erzeugtMs);
  std::printf("table_records_5y: %d\n", lang.lader.zeitraum.anzahl);
  std::printf("table_channels: %d\n", int(lang.lader.alleKanaele.size()));
  std::printf("table_load_5y_ms: %.0f\n", lang.lesenMs);
  std::printf("table_day_rows: %d\n", zeilen);
  std::printf("table_day_fill_5y_ms: %.1f\n", bench::median(msLang));
  std::printf("table_day_fill_5y_wall_ms: %.1f\n", bench::median(wandLang));
  std::printf("table_day_fill_5y_last_day_ms: %.1f\n", bench::median(msLetzter));
  std::printf("table_day_fill_1d_ms: %.1f\n", bench::median(msKurz));
  std::printf("table_day_fill_ratio_5y_vs_1d: %.2f\n", bench::median(msLang) / bench::median(msKurz));
  std::printf("table_fill_longest_step_ms: %.1f\n", schrittLang);
  return 0;
}
