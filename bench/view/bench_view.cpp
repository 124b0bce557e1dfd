// The 2-D chart on a generated year (365 daily files of one-minute data, 30
// channels): the first chart after opening against ReadLog alone, builds
// while stepping a one-week window with the wheel against the chart engine
// alone, a year's build against a day's, and how many builds a burst of
// wheel turns causes. Prints "name: value" lines.
//
// The opening and ReadLog run in child processes of their own ("--mode
// read", "--mode view"), as in the open benchmark.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchsupport.h"
#include "benchzeit.h"
#include "datei.h"
#include "diagramm.h"
#include "diagrammbau.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "orte.h"
#include "scriptedresponder.h"

namespace {

constexpr int Tage = bench::JahrTage;

QStringList jahr() {
  return bench::gemeinsamesJahr();
}

double msSeit(const QElapsedTimer &t) {
  return double(t.nsecsElapsed()) / 1e6;
}

int lesen(const QStringList &dateien) {
  DLLVerwaltung v(QStringLiteral(HELIADA_BUILD_DIR "/Formate"));
  Dozuzivging *p = v.hasFormats() ? v.nextFormat() : nullptr;
  if (!p)
    return 1;
  QElapsedTimer uhr;
  uhr.start();
  if (!p->OpenFile(dateien))
    return 1;
  p->setDefPfad(QString());
  LogDaten d = p->ReadLog();
  const double ms = msSeit(uhr);
  for (double *w : std::as_const(d.kanalWerte))
    delete[] w;
  delete[] d.zeitstempel;
  v.releaseFormat(p);
  std::printf("%.1f\n", ms);
  return 0;
}

// The engine alone for the window the view just drew: both charts built and
// rendered, no image maps, no pixmaps, no panel.
double nurEngine(Diagramm &d, const QSize &groesse) {
  diagrammbau::Eingabe e;
  e.kanaele = d.gezeichneteKanaele();
  e.zeitachse = d.zeitAchse();
  e.anzahl = d.satzAnzahl();
  e.t0 = d.fenster().t0();
  e.t1 = d.fenster().t1();
  e.groesse = groesse;
  static diagrammbau::Zusammenfassungen zusammenfassungen;
  e.zusammenfassungen = &zusammenfassungen;
  QElapsedTimer uhr;
  uhr.start();
  diagrammbau::Ergebnis r = diagrammbau::baue(e);
  if (r.oben && r.unten) {
    QImage a = r.oben->makeImage();
    QImage b = r.unten->makeImage();
    Q_UNUSED(a);
    Q_UNUSED(b);
  }
  return msSeit(uhr);
}

int ansicht(const QStringList &dateien) {
  Orte orte = Orte::unter(QStringLiteral(HELIADA_BUILD_DIR));
  orte.definitionen = QDir::tempPath() + QStringLiteral("/heliada-bench-view-defs");
  QDir().mkpath(orte.definitionen);
  Orte::umlenken(orte);
  ScriptedResponder antworten;
  antworten.push({{"index", 0}}); // go on without definition, should one be missing
  {
    // The window has loaded its plug-ins before anything is opened.
    DLLVerwaltung fenster(orte.formate);
    if (fenster.hasFormats())
      while (Dozuzivging *p = fenster.nextFormat())
        fenster.releaseFormat(p);
  }
  Datei datei;
  datei.resize(1280, 900);
  datei.show();
  QElapsedTimer uhr;
  uhr.start();
  if (!datei.oeffnen(dateien))
    return 1;
  Diagramm *d = datei.findChild<Diagramm *>();
  while (!d || d->bauAnzahl() < 1) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (datei.getSchritt() == 0 || uhr.elapsed() > 600000)
      return 1;
    QThread::usleep(200);
  }
  QCoreApplication::processEvents(); // the chart is painted
  const double erstesMs = msSeit(uhr);

  // A week stepped through the year with the wheel, built at once each time.
  const QSize groesse = d->findChild<QWidget *>(QStringLiteral("frame"))->size();
  d->fenster().waehleBereich(10);
  d->bauenSofort();
  // A build makes both charts with legends, image maps, pixmaps and the
  // live panel's place; painting them onto the screen follows (timed apart).
  std::vector<double> ansichtMs, engineMs, malenMs;
  for (int i = 0; i < 200; ++i) {
    d->onWheelScroll(-1.0);
    QElapsedTimer b;
    b.start();
    d->bauenSofort();
    ansichtMs.push_back(msSeit(b));
    b.restart();
    QCoreApplication::processEvents();
    malenMs.push_back(msSeit(b));
    engineMs.push_back(nurEngine(*d, groesse));
  }
  double summeAnsicht = 0, summeEngine = 0, summeMalen = 0;
  for (size_t i = 0; i < ansichtMs.size(); ++i) {
    summeAnsicht += ansichtMs[i];
    summeEngine += engineMs[i];
    summeMalen += malenMs[i];
  }

  // A year's build against a day's.
  auto bau = [&](int bereich) {
    d->fenster().waehleBereich(bereich);
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
      QElapsedTimer b;
      b.start();
      d->bauenSofort();
      ms.push_back(msSeit(b));
    }
    return bench::median(ms);
  };
  const double tagMs = bau(7);
  const double jahrMs = bau(d->fenster().bereichAnzahl() - 1);

  // A burst of 50 wheel turns within 20 ms.
  d->fenster().waehleBereich(10);
  d->bauenSofort();
  const int vorher = d->bauAnzahl();
  QElapsedTimer burst;
  burst.start();
  for (int i = 0; i < 50; ++i) {
    d->onWheelScroll(i % 2 ? 1.0 : -1.0);
    QCoreApplication::processEvents();
    while (burst.nsecsElapsed() < qint64(i + 1) * 400000)
      QThread::usleep(20);
  }
  QElapsedTimer warten;
  warten.start();
  while (warten.elapsed() < 300)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  const int gebaut = d->bauAnzahl() - vorher;

  std::printf("%.1f %.3f %.3f %.3f %.3f %d %.3f\n", erstesMs, summeAnsicht / 200.0, summeEngine / 200.0,
              jahrMs, tagMs, gebaut, summeMalen / 200.0);
  return 0;
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QStringList dateien = jahr();
  if (dateien.size() != Tage)
    return 1;
  const int m = int(args.indexOf(QStringLiteral("--mode")));
  if (m > 0 && m + 1 < args.size())
    return args[m + 1] == QLatin1String("read") ? lesen(dateien) : ansicht(dateien);

  // Best of three runs each, alternating.
  double lesenMs = 0, erstesMs = 0;
  QList<QByteArray> besteAnsicht;
  for (int i = 0; i < 3; ++i) {
    const QList<QByteArray> l = bench::kindLauf(QStringLiteral("read"));
    const QList<QByteArray> a = bench::kindLauf(QStringLiteral("view"));
    if (l.size() != 1 || a.size() != 7)
      return 1;
    if (i == 0 || l[0].toDouble() < lesenMs)
      lesenMs = l[0].toDouble();
    if (i == 0 || a[0].toDouble() < erstesMs) {
      erstesMs = a[0].toDouble();
      besteAnsicht = a;
    }
  }
  std::printf("read_ms: %.0f\n", lesenMs);
  std::printf("view_first_chart_ms: %.0f\n", erstesMs);
  std::printf("view_first_chart_ratio_vs_read: %.2f\n", erstesMs / lesenMs);
  std::printf("view_build_ms: %.2f\n", besteAnsicht[1].toDouble());
  std::printf("engine_build_ms: %.2f\n", besteAnsicht[2].toDouble());
  std::printf("view_build_ratio_vs_engine: %.2f\n", besteAnsicht[1].toDouble() / besteAnsicht[2].toDouble());
  std::printf("view_paint_ms: %.2f\n", besteAnsicht[6].toDouble());
  std::printf("view_year_build_ms: %.2f\n", besteAnsicht[3].toDouble());
  std::printf("view_day_build_ms: %.2f\n", besteAnsicht[4].toDouble());
  std::printf("view_year_vs_day_build_ratio: %.2f\n",
              besteAnsicht[3].toDouble() / besteAnsicht[4].toDouble());
  std::printf("view_coalesced_builds: %d\n", besteAnsicht[5].toInt());
  return 0;
}
