// The service report of a generated year (one-minute records, 30 channels,
// daily files) with the default contents, against the plug-in's ReadLog()
// of the same files: the report may cost a small multiple of reading. Also
// the report of the demo month and the chart PDF of one week. Prints
// "name: value" lines; times are process CPU time (the machine is shared).

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchsupport.h"
#include "benchzeit.h"
#include "charttime.h"
#include "diagrammbau.h"
#include "diagrammdruck.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "element.h"
#include "ladevorgang.h"
#include "orte.h"
#include "servicebericht.h"

namespace {

constexpr int Tage = 365;
constexpr int Kanaele = 30;
constexpr int Runden = 3;

struct Gelesen {
  double lesenMs = 0;
  double berichtMs = 0;
  int seiten = 0;
  qint64 bytes = 0;
  double wocheMs = 0;
  qint64 wocheBytes = 0;
  double wechselMs = 0;
  qint64 wechselBytes = 0;
};

bool miss(const QStringList &dateien, const QString &defs, const QString &ziel, Gelesen *g) {
  DLLVerwaltung verwaltung(QStringLiteral(HELIADA_BUILD_DIR "/Formate"));
  Dozuzivging *plugin = verwaltung.hasFormats() ? verwaltung.nextFormat() : nullptr;
  if (!plugin || !plugin->OpenFile(dateien))
    return false;
  const QString definition = defs + QStringLiteral("/tmp.bin");
  plugin->setDefPfad(definition);
  Ladevorgang lader;
  const double t0 = bench::cpuMs();
  if (!lader.lesen(plugin))
    return false;
  g->lesenMs = bench::cpuMs() - t0;
  // The steps after the read, as Ladevorgang::laden takes them.
  lader.kanaeleErzeugen(definition);
  if (lader.zuVieleGruppen())
    lader.gruppen.clear();
  if (!lader.zeitachseBerechnen())
    return false;
  lader.infoKanaeleTrennen();
  lader.reglerInfoBilden();
  lader.zeitraumBilden();

  servicebericht::Angaben a;
  a.kanaele = lader.kanaele;
  // Every channel that is on, as heliada-cli draws them without a group choice.
  for (Element *k : lader.kanaele)
    if (k->getAktiv())
      a.sichtbar.append(k);
  a.zeitraum = lader.zeitraum;
  a.zeitachse = lader.alleKanaele.first()->getZeitachse();
  a.von = lader.zeitraum.tage.first().datum;
  a.bis = lader.zeitraum.tage.last().datum;
  a.dateien = dateien;
  a.heute = QDate(2024, 1, 15);
  const double t1 = bench::cpuMs();
  QString fehler;
  const bool ok = servicebericht::schreibe(ziel, a, &g->seiten, &fehler);
  g->berichtMs = bench::cpuMs() - t1;
  if (!ok) {
    std::fprintf(stderr, "report failed: %s\n", qPrintable(fehler));
    return false;
  }
  g->bytes = QFileInfo(ziel).size();

  // The chart PDF of the first week.
  diagrammbau::Eingabe e;
  e.kanaele = diagrammbau::gezeichnet(a.sichtbar);
  e.liveEintraege = diagrammbau::hatLiveEintraege(a.sichtbar);
  e.zeitachse = a.zeitachse;
  e.anzahl = a.zeitraum.anzahl;
  e.t0 = chart::ChartTime::fromDateTime(a.von);
  e.t1 = chart::ChartTime::fromDateTime(a.von.addDays(7));
  const QString woche = ziel + QStringLiteral(".woche.pdf");
  const double t2 = bench::cpuMs();
  const bool wocheOk =
      diagrammdruck::schreibePdf(woche, diagrammdruck::baue(e, QStringLiteral("Bench")), QImage());
  g->wocheMs = bench::cpuMs() - t2;
  g->wocheBytes = QFileInfo(woche).size();
  // The chart PDF of one day in which the first output toggles every
  // minute: the print charts summarise per pixel column, so such a page
  // stays quick.
  Element *ausgang = nullptr;
  for (Element *k : a.sichtbar)
    if (!k->getEingang() && k->getRohwerte()) {
      ausgang = k;
      break;
    }
  if (ausgang && a.zeitraum.anzahl >= 1440) {
    // The array is the loader's own heap memory; the bench changes it for this page only.
    double *werte = const_cast<double *>(ausgang->getRohwerte());
    std::vector<double> alt(werte, werte + 1440);
    for (int i = 0; i < 1440; ++i)
      werte[i] = i % 2 ? 100 : 0;
    e.t1 = chart::ChartTime::fromDateTime(a.von.addDays(1));
    const QString tag = ziel + QStringLiteral(".wechsel.pdf");
    const double t3 = bench::cpuMs();
    diagrammdruck::schreibePdf(tag, diagrammdruck::baue(e, QStringLiteral("Bench")), QImage());
    g->wechselMs = bench::cpuMs() - t3;
    g->wechselBytes = QFileInfo(tag).size();
    std::copy(alt.begin(), alt.end(), werte);
  }
  lader.freigeben();
  verwaltung.releaseFormat(plugin);
  return wocheOk;
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir tmp;
  const QString defs = tmp.filePath(QStringLiteral("defs"));
  QDir().mkpath(defs);
  Orte orte = Orte::unter(QStringLiteral(HELIADA_BUILD_DIR));
  orte.definitionen = defs;
  Orte::umlenken(orte);

  // The same year as the read benchmark: generated once and kept.
  qint64 erzeugtMs = -1;
  const QStringList jahr = bench::generatedYear(QDir::tempPath() + QStringLiteral("/heliada-bench-read"),
                                                Tage, Kanaele, 2023, false, &erzeugtMs);
  if (jahr.size() != Tage) {
    std::fprintf(stderr, "cannot generate the year\n");
    return 1;
  }
  std::vector<double> lesen, bericht;
  Gelesen g;
  for (int r = 0; r < Runden; ++r) {
    if (!miss(jahr, defs, tmp.filePath(QStringLiteral("jahr.pdf")), &g))
      return 1;
    lesen.push_back(g.lesenMs);
    bericht.push_back(g.berichtMs);
  }
  std::printf("report_generate_year_ms: %lld\n", (long long)erzeugtMs);
  std::printf("report_read_year_ms: %.0f\n", bench::median(lesen));
  std::printf("report_year_ms: %.0f\n", bench::median(bericht));
  std::printf("report_year_pages: %d\n", g.seiten);
  std::printf("report_year_kb: %lld\n", (long long)(g.bytes / 1024));
  std::printf("report_year_ratio_vs_read: %.2f\n", bench::median(bericht) / qMax(1.0, bench::median(lesen)));
  std::printf("report_week_chart_pdf_ms: %.0f\n", g.wocheMs);
  std::printf("report_week_chart_pdf_kb: %lld\n", (long long)(g.wocheBytes / 1024));
  std::printf("report_toggling_day_chart_pdf_ms: %.0f\n", g.wechselMs);
  std::printf("report_toggling_day_chart_pdf_kb: %lld\n", (long long)(g.wechselBytes / 1024));

  const QString demo = tmp.filePath(QStringLiteral("demo"));
  dlfgen::Options o; // the demo month: dlfgen demo
  o.days = 30;
  o.gapRate = 0.05;
  const dlfgen::Result monat = dlfgen::write(o, demo);
  if (monat.ok && miss(monat.files, defs, tmp.filePath(QStringLiteral("monat.pdf")), &g)) {
    std::printf("report_month_ms: %.0f\n", g.berichtMs);
    std::printf("report_month_pages: %d\n", g.seiten);
    std::printf("report_month_kb: %lld\n", (long long)(g.bytes / 1024));
  }
  return 0;
}
