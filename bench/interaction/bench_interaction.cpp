// Interaction measured end to end: the real main window at 1600 x 1000
// (offscreen) with the shared generated year (365 daily files, 30 channels)
// gets real input events (keys, wheel, mouse) and each is timed from the
// event to the end of the repaint that shows its result: an event filter on
// the widget that shows it notes the first paint after the result is there,
// and events are processed until then. 50 times each; prints the 95th
// percentile per interaction as "interaction_<name>_p95_ms: value", the
// worst of them, and the interactions behind a coalescing timer once more
// without it ("..._nodelay_p95_ms").
//
// The 3-D drag of five years opens a second generated logging of 1825 daily
// files (8 channels: the 3-D view shows one channel at a time).
//
// "--only NAME" runs the measurements whose names start with NAME (for a
// profile of one of them).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "benchsupport.h"
#include "benchzeit.h"
#include "chart3d.h"
#include "chartviewer.h"
#include "copytable.h"
#include "datei.h"
#include "diagramm.h"
#include "mainwindow.h"
#include "orte.h"
#include "qchartviewer.h"
#include "scriptedresponder.h"
#include "tabelle.h"

namespace {

int Wiederholungen = 50;

// Notes the first paint of `ziel` at which `fertig` holds.
class MalWaechter : public QObject {
public:
  QWidget *ziel = nullptr;
  std::function<bool()> fertig;
  bool erreicht = false;

  bool eventFilter(QObject *objekt, QEvent *event) override {
    if (objekt == ziel && event->type() == QEvent::Paint && fertig && fertig())
      erreicht = true;
    return false;
  }
};

double p95(std::vector<double> v) {
  if (v.empty())
    return -1;
  std::sort(v.begin(), v.end());
  const size_t i = size_t(std::ceil(0.95 * double(v.size()))) - 1;
  return v[std::min(i, v.size() - 1)];
}

// Processes events for `ms` milliseconds (timers, repaints).
void ruhen(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Messung {
  MalWaechter waechter;

  // Runs `vorbereiten` (not timed) and `aktion`, then processes events until
  // `widget` was painted with `fertig` true; the times in milliseconds.
  std::vector<double> cpu;        // process CPU time of the last messen(), per event
  QString name;                   // of the next measurement
  QString nur;                    // "--only NAME": the measurements whose names start so
  std::function<void()> auskunft; // what a measurement without result reports

  std::vector<double> messen(QWidget *widget, const std::function<void(int)> &vorbereiten,
                             const std::function<void(int)> &aktion, const std::function<bool()> &fertig) {
    const int n = Wiederholungen;
    std::vector<double> ms;
    cpu.clear();
    if (!nur.isEmpty() && !name.startsWith(nur))
      return ms;
    widget->installEventFilter(&waechter);
    for (int i = 0; i < n; ++i) {
      if (vorbereiten)
        vorbereiten(i);
      ruhen(80);
      waechter.ziel = widget;
      // Set before the event: its result may be painted while it is handled
      // (the table fills with events processed between rows).
      waechter.fertig = fertig;
      waechter.erreicht = false;
      QElapsedTimer t;
      t.start();
      const double cpuStart = bench::cpuMs();
      aktion(i);
      while (!waechter.erreicht && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
      if (!waechter.erreicht) {
        std::fprintf(stderr, "%s: no result after 20 s\n", qPrintable(name));
        if (auskunft)
          auskunft();
        ms.push_back(20000);
        continue;
      }
      ms.push_back(double(t.nsecsElapsed()) / 1e6);
      cpu.push_back(bench::cpuMs() - cpuStart);
    }
    widget->removeEventFilter(&waechter);
    waechter.fertig = nullptr;
    return ms;
  }
};

void maus(QWidget *w, QEvent::Type art, const QPoint &p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
  QMouseEvent e(art, p, w->mapToGlobal(p), knopf, knoepfe, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void rad(QWidget *w, const QPoint &p, int delta) {
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

bool warteAufDokument(MainWindow &fenster) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 900000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Datei *datei = fenster.findChild<Datei *>();
    Diagramm *d = datei ? datei->findChild<Diagramm *>() : nullptr;
    if (datei && datei->getSchritt() == 3 && d && d->bauAnzahl() > 0 && !d->bauAusstehend())
      return true;
  }
  return false;
}

struct Ergebnis {
  QString name;
  double wert;
  double cpuMedian; // process CPU time per event, less moved by other load
  bool ziel;        // counts for the worst figure
};

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList jahr = bench::gemeinsamesJahr();
  if (jahr.size() != bench::JahrTage)
    return 1;
  const QStringList fuenfJahre = bench::generatedYear(
      QDir::tempPath() + QStringLiteral("/heliada-bench-five-years"), 5 * 365, 8, 17, false);
  if (fuenfJahre.size() != 5 * 365)
    return 1;

  Orte orte = Orte::unter(QStringLiteral(HELIADA_BUILD_DIR));
  orte.definitionen = QDir::tempPath() + QStringLiteral("/heliada-bench-interaction-defs");
  QDir().mkpath(orte.definitionen);
  Orte::umlenken(orte);
  ScriptedResponder antworten;
  for (int i = 0; i < 4; ++i)
    antworten.push({{"index", 0}}); // go on without definition

  MainWindow fenster;
  fenster.init();
  fenster.resize(1600, 1000);
  fenster.show();
  fenster.activateWindow();
  if (!QTest::qWaitForWindowActive(&fenster) || !fenster.openLogging(jahr) || !warteAufDokument(fenster))
    return 1;

  Datei *datei = fenster.findChild<Datei *>();
  auto *tabs = datei->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
  Diagramm *d = datei->findChild<Diagramm *>();
  ChartViewer *viewer = d->viewer();
  auto *tagListe = d->findChild<QComboBox *>(QStringLiteral("comboBox"));
  auto *bereichListe = d->findChild<QComboBox *>(QStringLiteral("comboBox_XAchse"));
  Tabelle *tabelle = datei->findChild<Tabelle *>();
  Chart3D *chart3d = datei->findChild<Chart3D *>();
  auto *viewer3d = chart3d->findChild<QChartViewer *>(QStringLiteral("Chart"));
  ruhen(300);

  Messung m;
  std::vector<Ergebnis> ergebnisse;
  const int nurArg = int(app.arguments().indexOf(QStringLiteral("--only")));
  if (nurArg > 0)
    m.nur = app.arguments().value(nurArg + 1);
  const int malArg = int(app.arguments().indexOf(QStringLiteral("--times")));
  if (malArg > 0)
    Wiederholungen = qMax(1, app.arguments().value(malArg + 1).toInt());
  const auto melden = [&](const QString &name, const std::vector<double> &ms, bool ziel = true) {
    if (ms.empty())
      return;
    ergebnisse.push_back({name, p95(ms), bench::median(m.cpu), ziel});
    std::fprintf(stderr, "%s: p95 %.1f ms, median %.1f ms\n", qPrintable(name), p95(ms), bench::median(ms));
  };
  int vorher = 0;
  const auto eintrag = [bereichListe](int bereich) { return bereichListe->findData(bereich); };
  const auto bereich = [&](int b) {
    bereichListe->setCurrentIndex(eintrag(b));
    ruhen(60);
  };

  // Day steps with the arrow keys while the day list has the focus.
  bereich(DiagrammFenster::StartBereich);
  d->zeigeTag(QDate(2023, 6, 1));
  tagListe->setFocus();
  m.name = QStringLiteral("day_step");
  melden(m.name, m.messen(
                     viewer, [&](int) { vorher = d->bauAnzahl(); },
                     [&](int i) { QTest::keyClick(tagListe, i % 2 ? Qt::Key_Left : Qt::Key_Right); },
                     [&] { return d->bauAnzahl() > vorher; }));

  // The range list, with the focus on it: one step down to "1 Woche" and to
  // the whole year ("1 Jahr" is as long as this logging: the list offers the
  // whole logging instead).
  const QList<int> angeboten = d->fenster().angeboteneBereiche();
  const int woche = 10;
  const int davorWoche = angeboten.at(angeboten.indexOf(woche) - 1);
  const int davorJahr = angeboten.at(angeboten.size() - 2);
  bereichListe->setFocus();
  m.name = QStringLiteral("range_week");
  melden(m.name, m.messen(
                     viewer,
                     [&](int) {
                       bereich(davorWoche);
                       vorher = d->bauAnzahl();
                     },
                     [&](int) { QTest::keyClick(bereichListe, Qt::Key_Down); },
                     [&] { return d->bauAnzahl() > vorher; }));
  m.name = QStringLiteral("range_year");
  melden(m.name, m.messen(
                     viewer,
                     [&](int) {
                       bereich(davorJahr);
                       vorher = d->bauAnzahl();
                     },
                     [&](int) { QTest::keyClick(bereichListe, Qt::Key_Down); },
                     [&] { return d->bauAnzahl() > vorher; }));

  // The wheel over a week (it moves the window by an eighth), with and
  // without the 27 ms coalescing of bursts.
  const QRect plot = viewer->obererPlotBereich();
  const QPoint mitte = plot.center();
  bereich(woche);
  d->zeigeTag(QDate(2023, 6, 1));
  const auto radMessen = [&] {
    return m.messen(
        viewer, [&](int) { vorher = d->bauAnzahl(); }, [&](int i) { rad(viewer, mitte, i % 2 ? -120 : 120); },
        [&] { return d->bauAnzahl() > vorher; });
  };
  m.name = QStringLiteral("wheel");
  melden(m.name, radMessen());
  d->setBauVerzoegerung(0);
  m.name = QStringLiteral("wheel_nodelay");
  melden(m.name, radMessen(), false);
  d->setBauVerzoegerung(27);

  // A zoom rectangle over the middle half of a day (timed from the release).
  const QPoint von(plot.left() + plot.width() / 4, plot.top() + 10);
  const QPoint bis(plot.left() + 3 * plot.width() / 4, plot.bottom() - 10);
  m.name = QStringLiteral("zoom_rectangle");
  melden(m.name,
         m.messen(
             viewer,
             [&](int) {
               bereich(DiagrammFenster::StartBereich);
               d->zeigeTag(QDate(2023, 6, 1));
               ruhen(60);
               maus(viewer, QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
               maus(viewer, QEvent::MouseMove, bis, Qt::NoButton, Qt::LeftButton);
               vorher = d->bauAnzahl();
             },
             [&](int) { maus(viewer, QEvent::MouseButtonRelease, bis, Qt::LeftButton, Qt::NoButton); },
             [&] { return d->bauAnzahl() > vorher; }));

  // Hover: the readout follows the mouse between two places of a day.
  bereich(DiagrammFenster::StartBereich);
  QString kopf;
  m.name = QStringLiteral("hover");
  melden(m.name, m.messen(
                     viewer, [&](int) { kopf = viewer->auslesungKopf(); },
                     [&](int i) {
                       const QPoint p(plot.left() + (i % 2 ? 3 : 6) * plot.width() / 10, mitte.y());
                       maus(viewer, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
                     },
                     [&] { return !viewer->auslesung().isEmpty() && viewer->auslesungKopf() != kopf; }));
  maus(viewer, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);

  // Tab switches by a click on the tab, back to the chart in between.
  QTabBar *leiste = tabs->tabBar();
  m.auskunft = [&] {
    std::fprintf(stderr, "table %s visible %d filling %d, chart %s, tab %d\n",
                 qPrintable(tabelle->aktuellerTag().toString()), tabelle->isVisible(),
                 tabelle->fuelltGerade(), qPrintable(d->fenster().aktuellerTag().toString()),
                 tabs->currentIndex());
  };
  m.name = QStringLiteral("tab_table");
  melden(m.name,
         m.messen(
             tabelle->tabellenWidget()->viewport(), [&](int) { tabs->setCurrentIndex(0); },
             [&](int) { QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(2).center()); },
             // The table fills its day row by row, painting as it goes: the
             // first paint of the chart's day counts.
             [&] { return tabelle->isVisible() && tabelle->aktuellerTag() == d->fenster().aktuellerTag(); }));
  int baue3d = 0;
  m.name = QStringLiteral("tab_3d");
  melden(m.name, m.messen(
                     viewer3d,
                     [&](int) {
                       tabs->setCurrentIndex(0);
                       baue3d = chart3d->bauAnzahl();
                     },
                     [&](int) { QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(1).center()); },
                     [&] { return chart3d->bauAnzahl() > baue3d; }));

  // Dragging the 3-D surface: one move of 25 pixels across and 10 up or down
  // after the press, to and fro, so that the view swings about the same
  // angles in every run (what a turn costs depends much on the angle).
  const auto ziehen = [&](bool mitVerzoegerung) {
    chart3d->setBauVerzoegerung(mitVerzoegerung ? 50 : 0);
    tabs->setCurrentIndex(1);
    ruhen(200);
    const QPoint start = viewer3d->rect().center();
    std::vector<double> ms = m.messen(
        viewer3d,
        [&](int) {
          maus(viewer3d, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
          ruhen(20);
          maus(viewer3d, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
          baue3d = chart3d->bauAnzahl();
        },
        [&](int i) {
          maus(viewer3d, QEvent::MouseMove, start + QPoint(i % 2 ? -25 : 25, i % 2 ? -10 : 10), Qt::NoButton,
               Qt::LeftButton);
        },
        [&] { return chart3d->bauAnzahl() > baue3d; });
    maus(viewer3d, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    chart3d->setBauVerzoegerung(50);
    return ms;
  };
  m.name = QStringLiteral("drag3d_year");
  melden(m.name, ziehen(true));
  m.name = QStringLiteral("drag3d_year_nodelay");
  melden(m.name, ziehen(false), false);

  const bool fuenfJahreMessen = m.nur.isEmpty() || QStringLiteral("drag3d_five_years").startsWith(m.nur);
  if (fuenfJahreMessen) {
    if (!fenster.openLogging(fuenfJahre) || !warteAufDokument(fenster))
      return 1;
    datei = fenster.findChild<Datei *>();
    tabs = datei->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    chart3d = datei->findChild<Chart3D *>();
    viewer3d = chart3d->findChild<QChartViewer *>(QStringLiteral("Chart"));
    m.name = QStringLiteral("drag3d_five_years");
    melden(m.name, ziehen(true));
    m.name = QStringLiteral("drag3d_five_years_nodelay");
    melden(m.name, ziehen(false), false);
  }

  double schlechteste = 0;
  for (const Ergebnis &e : ergebnisse) {
    std::printf("interaction_%s_p95_ms: %.1f\n", qPrintable(e.name), e.wert);
    std::printf("interaction_%s_cpu_median_ms: %.1f\n", qPrintable(e.name), e.cpuMedian);
    if (e.ziel)
      schlechteste = std::max(schlechteste, e.wert);
  }
  std::printf("interaction_worst_p95_ms: %.1f\n", schlechteste);
  return 0;
}
