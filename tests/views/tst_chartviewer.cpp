// The viewer widgets: ChartViewer (the two stacked charts of the 2-D view,
// cross-hair label, zoom rectangle, hand scrolling, wheel, context menu) and
// QChartViewer (one chart with a view port, tool tips, wheel and right click),
// driven by mouse events on small charts made by the chart engine.

#include <QAction>
#include <QMenu>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>

#include "chartgeometrie.h"
#include "charttime.h"
#include "chartviewer.h"
#include "element.h"
#include "qchartviewer.h"
#include "xychart.h"

namespace {

// Builds one hour of seven records as small line and step-line charts and hands them, with their
// image maps, to a ChartViewer (Ansicht) or a QChartViewer (EinzelAnsicht). The tests then send
// mouse, wheel and key events and check the signals, labels, tool tips, cursors and view port that
// result. Both fixtures share zeiten, this title format and the plot geometry. So every hot-spot
// title holds the value to two places, the time and "$$" with the data set on three lines, and its
// centre lands on fixed pixels such as x 210 for 14:30. Each test builds its own fixture, so no
// state passes between rows.
const QString kTitelFormat = QStringLiteral("title='{value|2}\n{x|hh:nn:ss  dd.mm.yy}\n$${dataSet}'");
// The expected zoom number when the rectangle's top offset in the plot is 0, as in the lower-chart
// row of zoomRechteck.
const double kInf = std::numeric_limits<double>::infinity();

// Both charts 400 wide: the upper one 200 high with its plot at (60, 10)
// 300 x 150, the lower one 100 high with its plot at (60, 5) 300 x 60. In the
// widget the lower plot spans y 205 to 265.
const ChartGeometrie kOben{400, 200, 300, 150, 10, 0, 60, 40};
// The setPlotArea calls in Ansicht repeat these plot rectangles, so change both together or hot
// spots stop landing at the pixels the tests compute.
const ChartGeometrie kUnten{400, 100, 300, 60, 5, 0, 60, 40};

// Seven records, 10 minutes apart from 14:00; the charts show 14:00 to 15:00,
// so 14:30 lies at x 210.
QVector<double> zeiten(const QDate &tag) {
  // Adding 600 per record gives the ten-minute spacing, so ChartTime values count in seconds.
  QVector<double> x;
  for (int i = 0; i < 7; ++i)
    x.append(chart::ChartTime::fromDateTime(tag, QTime(14, 0)) + 600 * i);
  return x;
}

// One channel as Ansicht turns it into an Element. wert fills all seven records, and typ, teiler
// and texte default to 1, 1 and no texts.
struct Kanal {
  Kanal(const QString &n, const QString &e, bool ein, double w, int t = 1, double tl = 1,
        const QList<WertText> &wt = {})
      : name(n), einheit(e), eingang(ein), wert(w), typ(t), teiler(tl), texte(wt) {}
  QString name;
  QString einheit;
  bool eingang;
  double wert; // every record holds it
  int typ;
  double teiler;
  QList<WertText> texte;
};

// Delivered with sendEvent, so the handler has run when this returns. Tests holding a button use
// QTest::mouseMove instead.
void bewege(QWidget *w, const QPoint &p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A vertical turn of delta angle units (120 per notch in Qt) with no pixel delta, no scroll phase
// and no inversion, sent synchronously.
void drehe(QWidget *w, const QPoint &p, int delta, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, tasten, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

// The hot spot of data set `satz` at 14:30.
QPoint spotUm1430(const chart::ImageMap &karte, int satz) {
  // The leading newline anchors the match, so data set 2 cannot also match a title ending in $$12.
  const QString ende = QStringLiteral("\n$$%1").arg(satz);
  // Ids run from 1 to count(); the first title with the wanted set and the time 14:30:00 wins.
  for (int id = 1; id <= karte.count(); ++id) {
    const QString titel = karte.value(id, QStringLiteral("title"));
    if (titel.endsWith(ende) && titel.contains(QLatin1String("\n14:30:00  ")))
      return karte.hotSpot(id)->centre;
  }
  // No such hot spot; labelAmSpot turns this into a clear failure by checking x 210 first.
  return QPoint(-1, -1);
}

// A ChartViewer showing the channels as the 2-D view draws them: inputs as
// lines in the upper chart (y 0 to 100), the i-th output in band i of the
// lower chart (100 + 9 n apart, ten times its value with divisor 10).
struct Ansicht {
  // Declared before viewer so it is destroyed after it, because the viewer gets raw pointers to
  // these Elements through setKanaele.
  std::vector<std::unique_ptr<Element>> elemente;
  ChartViewer viewer;
  chart::ImageMap oben, unten;

  explicit Ansicht(const QVector<Kanal> &kanaele, const QDate &tag = QDate(2024, 3, 5)) {
    // Outputs are counted before building anything because the band spacing depends on their
    // total: one output gives 109, four give 136.
    int ausgaenge = 0;
    for (const Kanal &k : kanaele)
      ausgaenge += k.eingang ? 0 : 1;
    const int band = 100 + 9 * ausgaenge;
    chart::XYChart o(kOben.breite, kOben.hoehe), u(kUnten.breite, kUnten.hoehe);
    o.setPlotArea(60, 10, 300, 150);
    u.setPlotArea(60, 5, 300, 60);
    chart::Layer &linien = o.addLineLayer();
    chart::Layer &stufen = u.addStepLineLayer();
    QVector<Element *> zeiger;
    // Inputs and outputs number their data sets separately, each from 0, in the order they are
    // added to the line and step layers.
    int eingaenge = 0, ausgang = 0;
    for (const Kanal &k : kanaele) {
      auto e = std::make_unique<Element>();
      e->setBezeichnung(k.name);
      e->setEinheit(k.einheit);
      e->setEingang(k.eingang);
      e->setTyp(quint8(k.typ));
      e->setTeiler(k.teiler);
      for (const WertText &w : k.texte)
        e->addWertText(w);
      if (k.eingang) {
        e->setDatenSatzIndex(eingaenge++);
        linien.addDataSet(QVector<double>(7, k.wert), 0x0000ff, k.name);
      } else {
        e->setDatenSatzIndex(ausgang);
        // For Ventil in labelAmSpot, the third output, this is 28 + 136 * 2 = 300, or 2.8 * 10 +
        // 272 = 300 with divisor 10. The test expects the label to show 28 or 2.8.
        const double gezeichnet = k.wert * (k.teiler == 10 ? 10 : 1) + band * ausgang++;
        stufen.addDataSet(QVector<double>(7, gezeichnet), 0xff0000, k.name);
      }
      zeiger.append(e.get());
      elemente.push_back(std::move(e));
    }
    const QVector<double> x = zeiten(tag);
    linien.setXData(x);
    stufen.setXData(x);
    // Both x axes span exactly 14:00 to 15:00 over 300 pixels, so records lie 50 pixels apart and
    // 14:30 falls at 60 + 150 = 210.
    o.xAxis().setDateScale(x.first(), x.first() + 3600);
    u.xAxis().setDateScale(x.first(), x.first() + 3600);
    o.yAxis().setLinearScale(0, 100);
    // Two units of margin on each side; with one output (band 109) the scale runs from -2 to 111.
    u.yAxis().setLinearScale(-2, band * ausgaenge + 2);
    // The same title format on both maps lets spotUm1430 search either one.
    oben = o.imageMap(QStringLiteral("clickable"), kTitelFormat);
    unten = u.imageMap(QStringLiteral("clickable"), kTitelFormat);

    viewer.setKanaele(zeiger);
    viewer.setAusgangAnzahl(ausgaenge);
    viewer.setCharts(o, kOben, u, kUnten);
    // The boolean picks the upper chart (true) or the lower one (false).
    viewer.setImageMap(oben, true);
    viewer.setImageMap(unten, false);
    // 300 high: the upper chart's 200 stacked on the lower chart's 100.
    viewer.resize(400, 300);
    viewer.show();
  }

  // In widget coordinates.
  QPoint spot(bool obenChart, int satz) const {
    // Lower hot spots are in the lower chart's own coordinates, so they shift down by the upper
    // chart's 200 pixels.
    return obenChart ? spotUm1430(oben, satz) : spotUm1430(unten, satz) + QPoint(0, kOben.hoehe);
  }
};

// The smallest mix: input Kollektor at 61.25 as upper data set 0, and output Pumpe 1 at 1 as lower
// data set 0 in band 0.
QVector<Kanal> zweiKanaele() {
  return {{QStringLiteral("Kollektor"), QStringLiteral("°C"), true, 61.25},
          {QStringLiteral("Pumpe 1"), QStringLiteral("%"), false, 1}};
}

// A QChartViewer with one line at 50 (y 0 to 100) through the seven records
// of `tag`; 14:30 lies at (210, 85).
struct EinzelAnsicht {
  // Declared before viewer, which receives its address in the constructor, so the chart outlives
  // the viewer.
  chart::XYChart chart{400, 200};
  QChartViewer viewer;
  chart::ImageMap karte;

  explicit EinzelAnsicht(const QDate &tag = QDate(2024, 3, 5)) {
    chart.setPlotArea(60, 10, 300, 150);
    chart::Layer &l = chart.addLineLayer();
    const QVector<double> x = zeiten(tag);
    l.addDataSet(QVector<double>(7, 50), 0x0000ff, QStringLiteral("Kollektor"));
    l.setXData(x);
    chart.xAxis().setDateScale(x.first(), x.first() + 3600);
    chart.yAxis().setLinearScale(0, 100);
    viewer.setChart(&chart);
    karte = chart.imageMap(QStringLiteral("clickable"), kTitelFormat);
    viewer.setImageMap(karte);
    viewer.show();
  }
};

// The time of the middle record, which the hot spots at x 210 report.
const QDateTime k1430(QDate(2024, 3, 5), QTime(14, 30));

} // namespace

class TestChartViewer : public QObject {
  Q_OBJECT

private slots:
  // QSignalSpy can only record arguments of types known to the meta-type system.
  void initTestCase() { qRegisterMetaType<QMouseEvent *>(); }

  void zoomRechteck_data() {
    QTest::addColumn<int>("modus");
    QTest::addColumn<QPoint>("druck");
    QTest::addColumn<QPoint>("los"); // released here
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QVector<double>>("zoom"); // the four numbers, empty: no zoom

    // The first two rows pin the size limits: 8 pixels wide or 13 high zoom nothing, while 9 by 14
    // does.
    QTest::newRow("a rectangle 8 pixels wide zooms nothing")
        << 3 << QPoint(100, 50) << QPoint(108, 70) << false << QVector<double>();
    QTest::newRow("a rectangle 13 pixels high zooms nothing")
        << 3 << QPoint(100, 50) << QPoint(130, 63) << false << QVector<double>();
    // The four numbers are the plot height over the rectangle's bottom and top offsets from y 10,
    // then the plot width over its left offset from x 60 and over its inclusive width. For (100,
    // 50) to (109, 64) that gives 150/54, 150/40, 300/40 and 300/10.
    QTest::newRow("a rectangle of 9 by 14 pixels zooms to its part of the plot")
        << 3 << QPoint(100, 50) << QPoint(109, 64) << false
        << QVector<double>{150.0 / 54, 150.0 / 40, 300.0 / 40, 300.0 / 10};
    QTest::newRow("a rectangle drawn up and to the left gives the same numbers")
        << 3 << QPoint(109, 64) << QPoint(100, 50) << false
        << QVector<double>{150.0 / 54, 150.0 / 40, 300.0 / 40, 300.0 / 10};
    // Released at (390, 190), the rectangle is clamped to x 360 and y 160. Bottom offset 150 gives
    // 1, left offset 240 gives 300/240, and columns 300 to 360 give 300/61.
    QTest::newRow("a rectangle dragged out of the plot stops at its edges")
        << 3 << QPoint(300, 100) << QPoint(390, 190) << false
        << QVector<double>{1.0, 150.0 / 90, 300.0 / 240, 300.0 / 61};
    // Here the y pair is 1 and infinity, the whole range, while x from 100 to 160 gives 300/40 and
    // 300/61.
    QTest::newRow("a rectangle in the lower chart keeps the whole y range")
        << 3 << QPoint(100, 230) << QPoint(160, 240) << false
        << QVector<double>{1.0, kInf, 300.0 / 40, 300.0 / 61};
    QTest::newRow("escape drops the rectangle")
        << 3 << QPoint(100, 50) << QPoint(200, 120) << true << QVector<double>();
    // Mode 1 is the hand mode that handScroll uses, so the same drag sends no ChartZoomDrag.
    QTest::newRow("hand scrolling draws no rectangle")
        << 1 << QPoint(100, 50) << QPoint(200, 120) << false << QVector<double>();
  }

  void zoomRechteck() {
    QFETCH(int, modus);
    QFETCH(QPoint, druck);
    QFETCH(QPoint, los);
    QFETCH(bool, escape);
    QFETCH(QVector<double>, zoom);
    Ansicht a(zweiKanaele());
    a.viewer.setModus(modus);
    QSignalSpy spy(&a.viewer, &ChartViewer::ChartZoomDrag);
    QTest::mousePress(&a.viewer, Qt::LeftButton, {}, druck);
    // A midway move precedes the final one, so the drag passes through more than one move event.
    QTest::mouseMove(&a.viewer, (druck + los) / 2);
    QTest::mouseMove(&a.viewer, los);
    if (escape) {
      // Key events need an active window, so the test waits for one before pressing Escape while
      // the button is still down.
      QVERIFY(QTest::qWaitForWindowActive(&a.viewer));
      QTest::keyClick(&a.viewer, Qt::Key_Escape);
    }
    QTest::mouseRelease(&a.viewer, Qt::LeftButton, {}, los);
    QCOMPARE(spy.count(), zoom.isEmpty() ? 0 : 1);
    if (zoom.isEmpty())
      return;
    for (int i = 0; i < 4; ++i)
      QCOMPARE(spy[0][i].toDouble(), zoom[i]);
  }

  void labelAmSpot_data() {
    QTest::addColumn<bool>("obenChart");
    QTest::addColumn<int>("satz");
    QTest::addColumn<double>("teiler");     // of the output "Ventil"
    QTest::addColumn<double>("statusWert"); // of the status channel
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("kanal");
    QTest::addColumn<bool>("status"); // the time goes out instead of the location

    QTest::newRow("an input shows its value and unit")
        << true << 0 << 1.0 << 2.0 << "Kollektor:  61.25 °C\n\n14:30:00  05.03.24" << 0 << false;
    // The lower rows point at data set 2, Ventil, which is index 5 in the channel list. The label
    // leaves out its 272 band offset.
    QTest::newRow("an output shows its value without its band's offset")
        << false << 2 << 1.0 << 2.0 << "Ventil:  28 %\n\n14:30:00  05.03.24" << 5 << false;
    QTest::newRow("an output with divisor 10 shows a tenth of what is drawn")
        << false << 2 << 10.0 << 2.0 << "Ventil:  2.8 %\n\n14:30:00  05.03.24" << 5 << false;
    // The status input (typ 4, texts Ein for 1 and Aus for 2) shows the text for value 2 followed
    // by a space. Its hover sends MouseDateChanged instead of MouseLocation.
    QTest::newRow("a status channel shows the text of its value and gives its time")
        << true << 2 << 1.0 << 2.0 << "Status:  Aus \n\n14:30:00  05.03.24" << 2 << true;
    // Value 3 has no text, so the label stays empty, yet the channel and time are still reported.
    QTest::newRow("a status value without a text shows no label")
        << true << 2 << 1.0 << 3.0 << "" << 2 << true;
  }

  // Four outputs: bands 136 apart, "Ventil" in band 2 drawn at 300.
  void labelAmSpot() {
    QFETCH(bool, obenChart);
    QFETCH(int, satz);
    QFETCH(double, teiler);
    QFETCH(double, statusWert);
    QFETCH(QString, label);
    QFETCH(int, kanal);
    QFETCH(bool, status);
    const QList<WertText> texte{{QStringLiteral("Ein"), 1}, {QStringLiteral("Aus"), 2}};
    // Three inputs become upper data sets 0 to 2, and four outputs become lower data sets 0 to 3
    // in bands 136 apart.
    Ansicht a({{QStringLiteral("Kollektor"), QStringLiteral("°C"), true, 61.25},
               {QStringLiteral("Speicher"), QStringLiteral("°C"), true, 40.5},
               {QStringLiteral("Status"), QString(), true, statusWert, 4, 1, texte},
               {QStringLiteral("Pumpe 1"), QStringLiteral("%"), false, 1},
               {QStringLiteral("Pumpe 2"), QStringLiteral("%"), false, 0},
               {QStringLiteral("Ventil"), QStringLiteral("%"), false, teiler == 10 ? 2.8 : 28, 1, teiler},
               {QStringLiteral("Pumpe 3"), QStringLiteral("%"), false, 1}});
    QSignalSpy ort(&a.viewer, &ChartViewer::MouseLocation);
    QSignalSpy zeit(&a.viewer, &ChartViewer::MouseDateChanged);
    const QPoint p = a.spot(obenChart, satz);
    // Checking x 210 first turns a missing hot spot, (-1, -1), into a clear failure.
    QCOMPARE(p.x(), 210);
    bewege(&a.viewer, p);
    QCOMPARE(a.viewer.getLabelText(), label);
    QCOMPARE(a.viewer.hotSpotKanal(), kanal);
    QCOMPARE(a.viewer.hotSpotZeit(), k1430);
    QCOMPARE(ort.count(), status ? 0 : 1);
    QCOMPARE(zeit.count(), status ? 1 : 0);
    if (status)
      QCOMPARE(zeit[0][0].toDateTime(), k1430);
    else
      QCOMPARE(ort[0][0].toDouble(), 2.0); // 300 / (210 - 60)
  }

  void mausOrt_data() {
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<double>("ort"); // 0: no signal
    // The location is the plot width over the distance from x 60: 300/150 = 2 in the middle,
    // 300/75 = 4 at x 135 and 300/299 in the last column. At x 60 the distance is 0 and no signal
    // goes out.
    QTest::newRow("the middle of the upper plot") << QPoint(210, 40) << 2.0;
    QTest::newRow("a quarter into the lower plot") << QPoint(135, 230) << 4.0;
    QTest::newRow("the last column of the plot") << QPoint(359, 40) << 300.0 / 299;
    QTest::newRow("the left edge of the plot is outside") << QPoint(60, 40) << 0.0;
    // y 185 is below the upper plot, which ends at 160, and above the lower one, which starts at
    // 205.
    QTest::newRow("the gap between the charts is outside") << QPoint(210, 185) << 0.0;
  }

  void mausOrt() {
    QFETCH(QPoint, p);
    QFETCH(double, ort);
    Ansicht a(zweiKanaele());
    QSignalSpy spy(&a.viewer, &ChartViewer::MouseLocation);
    bewege(&a.viewer, p);
    QCOMPARE(spy.count(), ort == 0 ? 0 : 1);
    if (ort != 0)
      QCOMPARE(spy[0][0].toDouble(), ort);
  }

  void leereKarteOhneSpots() {
    Ansicht a(zweiKanaele());
    const QPoint p = a.spot(true, 0);
    bewege(&a.viewer, p);
    // With the map in place, the same point yields both a label and a menu.
    QVERIFY(!a.viewer.getLabelText().isEmpty());
    QVERIFY(a.viewer.kontextMenue(p));

    // Only the upper map is replaced, and the empty one removes every upper hot spot.
    a.viewer.setImageMap(chart::ImageMap(), true);
    bewege(&a.viewer, p + QPoint(1, 0));
    QCOMPARE(a.viewer.getLabelText(), QString());
    QVERIFY(!a.viewer.kontextMenue(p));
  }

  void handScroll_data() {
    QTest::addColumn<QPoint>("druck");
    QTest::addColumn<QVector<QPoint>>("wege");
    QTest::addColumn<QVector<double>>("letzte"); // DirectionX, DirectionY, ScrollPercentX, ScrollPercentY

    // Direction X is 3 for a drag right and 2 otherwise; direction Y is 0 for up and 1 otherwise.
    // Each percent is the plot size over the pixels moved since the previous event, so 50 right
    // gives 300/50 = 6 and 30 down gives 150/30 = 5.
    QTest::newRow("dragging right shows earlier times")
        << QPoint(200, 80) << QVector<QPoint>{{250, 80}} << QVector<double>{3, 1, 6, 0};
    QTest::newRow("dragging left shows later times")
        << QPoint(200, 80) << QVector<QPoint>{{150, 80}} << QVector<double>{2, 1, 6, 0};
    QTest::newRow("dragging down in the upper plot shows higher values")
        << QPoint(200, 80) << QVector<QPoint>{{200, 110}} << QVector<double>{2, 1, 0, 5};
    QTest::newRow("dragging up shows lower values")
        << QPoint(200, 80) << QVector<QPoint>{{200, 50}} << QVector<double>{2, 0, 0, 5};
    // In the lower plot the 20 pixels down are ignored, and 30 right gives 300/30 = 10.
    QTest::newRow("dragging in the lower plot moves the time only")
        << QPoint(200, 230) << QVector<QPoint>{{230, 250}} << QVector<double>{3, 1, 10, 0};
    // The second move is 10 pixels from the first, so the last signal carries 300/10 = 30, not a
    // total counted from the press.
    QTest::newRow("each step counts from the one before")
        << QPoint(200, 80) << QVector<QPoint>{{250, 80}, {260, 80}} << QVector<double>{3, 1, 30, 0};
    // x 30 is left of both plots, which start at 60.
    QTest::newRow("a press outside the plots drags nothing")
        << QPoint(30, 80) << QVector<QPoint>{{80, 80}} << QVector<double>();
  }

  void handScroll() {
    QFETCH(QPoint, druck);
    QFETCH(QVector<QPoint>, wege);
    QFETCH(QVector<double>, letzte);
    Ansicht a(zweiKanaele());
    a.viewer.setModus(1);
    QSignalSpy spy(&a.viewer, &ChartViewer::ChartMouseScroll);
    QTest::mousePress(&a.viewer, Qt::LeftButton, {}, druck);
    for (const QPoint &p : wege)
      QTest::mouseMove(&a.viewer, p);
    QTest::mouseRelease(&a.viewer, Qt::LeftButton, {}, wege.last());
    // One ChartMouseScroll per move event; only the last one is compared.
    QCOMPARE(spy.count(), letzte.isEmpty() ? 0 : wege.size());
    if (letzte.isEmpty())
      return;
    const QList<QVariant> &s = spy.last();
    QCOMPARE(s[0].toInt(), int(letzte[0]));
    QCOMPARE(s[1].toInt(), int(letzte[1]));
    QCOMPARE(s[2].toDouble(), letzte[2]);
    QCOMPARE(s[3].toDouble(), letzte[3]);
  }

  void rad_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("schritt");
    // In these rows each 120 of delta becomes a step of 1.
    QTest::newRow("a turn forward") << 120 << 1.0;
    QTest::newRow("a turn back") << -120 << -1.0;
  }

  void rad() {
    QFETCH(int, delta);
    QFETCH(double, schritt);
    Ansicht a(zweiKanaele());
    QSignalSpy spy(&a.viewer, &ChartViewer::WheelScroll);
    drehe(&a.viewer, QPoint(200, 80), delta);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toDouble(), schritt);
  }

  void kontextMenue_data() {
    QTest::addColumn<bool>("zweiKanaele");
    QTest::newRow("with two channels one can be hidden") << true;
    QTest::newRow("the only channel cannot be hidden") << false;
  }

  // The output comes first in the vector: the menu names the channel at its
  // position there, found through the chart under the mouse.
  void kontextMenue() {
    QFETCH(bool, zweiKanaele);
    // Prepending the output puts Kollektor, upper data set 0, at index 1 of the channel list, so
    // hiding it sends 1. With one channel, hiding is disabled.
    QVector<Kanal> kanaele{{QStringLiteral("Kollektor"), QStringLiteral("°C"), true, 61.25}};
    if (zweiKanaele)
      kanaele.prepend({QStringLiteral("Pumpe 1"), QStringLiteral("%"), false, 1});
    Ansicht a(kanaele);
    const QPoint p = a.spot(true, 0);
    bewege(&a.viewer, p);
    // (200, 30) is inside the upper plot but far from the line, which runs at y 85.
    QVERIFY(!a.viewer.kontextMenue(QPoint(200, 30))); // no hot spot there
    const std::unique_ptr<QMenu> menue = a.viewer.kontextMenue(p);
    QVERIFY(menue);
    const QList<QAction *> eintraege = menue->actions();
    QCOMPARE(eintraege.size(), 3);
    QCOMPARE(eintraege[0]->text(), QStringLiteral("\"Kollektor\" ausblenden"));
    QCOMPARE(eintraege[0]->isEnabled(), zweiKanaele);
    QVERIFY(eintraege[1]->isSeparator());
    QCOMPARE(eintraege[2]->text(), QStringLiteral("Wert in Tabelle anzeigen"));
    QVERIFY(menue->styleSheet().contains(QLatin1String("rgb(6, 89, 105)")));

    QSignalSpy ausblenden(&a.viewer, &ChartViewer::Kanalausblenden);
    QSignalSpy tabelle(&a.viewer, &ChartViewer::dataPoint);
    // Triggering the disabled hide entry sends nothing; the table entry sends the hot spot's time.
    eintraege[0]->trigger();
    eintraege[2]->trigger();
    QCOMPARE(ausblenden.count(), zweiKanaele ? 1 : 0);
    if (zweiKanaele)
      QCOMPARE(ausblenden[0][0].toInt(), 1);
    QCOMPARE(tabelle.count(), 1);
    QCOMPARE(tabelle[0][0].toDateTime(), k1430);
  }

  void einzelRad_data() {
    QTest::addColumn<int>("tasten");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("signal"); // which signal, empty: none
    QTest::addColumn<int>("wert");
    QTest::addColumn<double>("breite"); // of the view port afterwards
    QTest::addColumn<int>("zoomRichtung");
    QTest::addColumn<int>("scrollRichtung");

    // Modifiers travel as int in the data column and are rebuilt into KeyboardModifiers in
    // einzelRad.
    const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
    // A plain notch sends wheelScroll with 12500000 per 120 of delta. The view port stays whole,
    // zoom direction stays 0 and scroll direction reads 2.
    QTest::newRow("a plain turn forward scrolls") << 0 << 120 << "wheelScroll" << 12500000 << 1.0 << 0 << 2;
    QTest::newRow("a plain turn back scrolls back")
        << 0 << -120 << "wheelScroll" << -12500000 << 1.0 << 0 << 2;
    QTest::newRow("Ctrl steps a day forward") << ctrl << 120 << "WheelScrollDays" << 1 << 1.0 << 0 << 2;
    QTest::newRow("Ctrl steps a day back") << ctrl << -120 << "WheelScrollDays" << -1 << 1.0 << 0 << 2;
    // Ctrl+Alt leaves the view port alone but sets the scroll direction to 0.
    QTest::newRow("Ctrl+Alt zooms and scrolls sideways only")
        << (ctrl | alt) << -120 << "wheelZoom" << -1 << 1.0 << 0 << 0;
    // Forward halves the width to 0.5 and sets zoom direction 2. Backward from the whole chart
    // cannot widen any further, so no spy fires.
    QTest::newRow("Shift+Ctrl zooms the view port in at the mouse")
        << (ctrl | shift) << 120 << "viewPortChanged" << 0 << 0.5 << 2 << 2;
    QTest::newRow("Shift+Ctrl cannot zoom out beyond the whole chart")
        << (ctrl | shift) << -120 << "" << 0 << 1.0 << 2 << 2;
  }

  void einzelRad() {
    QFETCH(int, tasten);
    QFETCH(int, delta);
    QFETCH(QString, signal);
    QFETCH(int, wert);
    QFETCH(double, breite);
    QFETCH(int, zoomRichtung);
    QFETCH(int, scrollRichtung);
    EinzelAnsicht a;
    // Zoom direction starts at 0, so the Shift+Ctrl rows can see it change to 2.
    a.viewer.setZoomDirection(0);
    QSignalSpy scroll(&a.viewer, &QChartViewer::wheelScroll);
    QSignalSpy tage(&a.viewer, &QChartViewer::WheelScrollDays);
    QSignalSpy zoom(&a.viewer, &QChartViewer::wheelZoom);
    QSignalSpy port(&a.viewer, &QChartViewer::viewPortChanged);
    drehe(&a.viewer, QPoint(210, 85), delta, Qt::KeyboardModifiers(tasten));
    // Exactly the named spy must fire once and the others never. The value is checked only where
    // the signal carries a single argument.
    const QList<std::pair<QString, QSignalSpy *>> spione{{"wheelScroll", &scroll},
                                                         {"WheelScrollDays", &tage},
                                                         {"wheelZoom", &zoom},
                                                         {"viewPortChanged", &port}};
    for (const auto &[name, spion] : spione) {
      QCOMPARE(spion->count(), name == signal ? 1 : 0);
      if (name == signal && spion->first().size() == 1)
        QCOMPARE(spion->first()[0].toInt(), wert);
    }
    QCOMPARE(a.viewer.viewPortWidth(), breite);
    QCOMPARE(a.viewer.getZoomDirection(), zoomRichtung);
    QCOMPARE(a.viewer.getScrollDirection(), scrollRichtung);
  }

  void einzelRechtsklick_data() {
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QDateTime>("zeit"); // invalid: no signal
    QTest::newRow("the time of the hot spot under the mouse")
        << QDate(2024, 3, 5) << QPoint(210, 85) << QDateTime(QDate(2024, 3, 5), QTime(14, 30));
    // Titles print the year with two digits. This row expects 29.02.00 to come back as 2000-02-29,
    // a date that exists only if the century is right.
    QTest::newRow("a leap day of a two-digit year reads back")
        << QDate(2000, 2, 29) << QPoint(210, 85) << QDateTime(QDate(2000, 2, 29), QTime(14, 30));
    // (210, 40) lies above the line at y 85, away from every hot spot.
    QTest::newRow("beside the hot spots nothing") << QDate(2024, 3, 5) << QPoint(210, 40) << QDateTime();
  }

  void einzelRechtsklick() {
    QFETCH(QDate, tag);
    QFETCH(QPoint, p);
    QFETCH(QDateTime, zeit);
    EinzelAnsicht a(tag);
    QSignalSpy spy(&a.viewer, &QChartViewer::rightclick);
    QTest::mouseClick(&a.viewer, Qt::RightButton, {}, p);
    QCOMPARE(spy.count(), zeit.isValid() ? 1 : 0);
    if (zeit.isValid())
      QCOMPARE(spy[0][0].toDateTime(), zeit);
  }

  // Where there is no hot spot, and after an empty image map everywhere, the
  // default tool tip shows.
  void einzelToolTip() {
    EinzelAnsicht a;
    a.viewer.setDefaultToolTip(QStringLiteral("Kein Wert"));
    bewege(&a.viewer, QPoint(210, 85));
    // The tool tip is the hot spot's title: the value to two places, the time, and $$ with data
    // set 0.
    QCOMPARE(a.viewer.toolTip(), QStringLiteral("50.00\n14:30:00  05.03.24\n$$0"));
    bewege(&a.viewer, QPoint(210, 40));
    QCOMPARE(a.viewer.toolTip(), QStringLiteral("Kein Wert"));
    bewege(&a.viewer, QPoint(210, 85));
    // After an empty map, even the old hot spot's spot (one pixel down) shows the default.
    a.viewer.setImageMap(chart::ImageMap());
    QCOMPARE(a.viewer.getImageMap().count(), 0);
    bewege(&a.viewer, QPoint(210, 86));
    QCOMPARE(a.viewer.toolTip(), QStringLiteral("Kein Wert"));
  }

  void einzelMaus_data() {
    QTest::addColumn<int>("nutzung");
    QTest::addColumn<QPoint>("druck");
    QTest::addColumn<QPoint>("los");
    QTest::addColumn<double>("links"); // view port afterwards
    QTest::addColumn<double>("breite");
    QTest::addColumn<int>("klicks");

    // The view port starts at 0.25, 0.5 wide; the plot is 300 wide from 60.
    QTest::newRow("a short drag is a click") << 1 << QPoint(200, 80) << QPoint(204, 80) << 0.25 << 0.5 << 1;
    // 60 of the 300 plot pixels is a fifth of the visible 0.5, so the left edge moves back by 0.1
    // to 0.15.
    QTest::newRow("dragging 60 pixels right shows earlier data")
        << 1 << QPoint(200, 80) << QPoint(260, 80) << 0.15 << 0.5 << 0;
    // x 210 is the middle of the view port, at 0.25 + 0.25 = 0.5; a width of 0.25 centred there
    // starts at 0.375.
    QTest::newRow("a zoom-in click halves the width around the point")
        << 3 << QPoint(210, 85) << QPoint(210, 85) << 0.375 << 0.25 << 0;
    // x 110 to 170 are plot offsets 50 to 110: the left edge is 0.25 + 50/300 * 0.5 and the width
    // is 60/300 * 0.5 = 0.1.
    QTest::newRow("a zoom rectangle shows its part")
        << 3 << QPoint(110, 50) << QPoint(170, 120) << 0.25 + 0.5 / 6 << 0.1 << 0;
    // Clamped at x 360, offsets 240 to 300 give a left edge of 0.25 + 0.4 and a width of 0.1.
    QTest::newRow("a zoom rectangle dragged beyond the plot stops at its edge")
        << 3 << QPoint(300, 50) << QPoint(395, 120) << 0.25 + 0.4 << 0.1 << 0;
    // Doubling 0.5 reaches 1, the whole chart, which leaves 0 as the only left edge.
    QTest::newRow("a zoom-out click shows at most the whole chart")
        << 4 << QPoint(210, 85) << QPoint(210, 85) << 0.0 << 1.0 << 0;
  }

  void einzelMaus() {
    QFETCH(int, nutzung);
    QFETCH(QPoint, druck);
    QFETCH(QPoint, los);
    QFETCH(double, links);
    QFETCH(double, breite);
    QFETCH(int, klicks);
    EinzelAnsicht a;
    a.viewer.setUpdateInterval(0);
    a.viewer.setMouseUsage(nutzung);
    a.viewer.setZoomDirection(0);
    a.viewer.setScrollDirection(0);
    // Starting at half the width leaves room to scroll and to zoom both ways.
    a.viewer.setViewPort(0.25, 0, 0.5, 1);
    QSignalSpy port(&a.viewer, &QChartViewer::viewPortChanged);
    QSignalSpy klick(&a.viewer, &QChartViewer::clicked);
    QTest::mousePress(&a.viewer, Qt::LeftButton, {}, druck);
    QTest::mouseMove(&a.viewer, los);
    QTest::mouseRelease(&a.viewer, Qt::LeftButton, {}, los);
    QCOMPARE(a.viewer.viewPortLeft(), links);
    QCOMPARE(a.viewer.viewPortWidth(), breite);
    QCOMPARE(klick.count(), klicks);
    // Each row either reports a click or changes the view port, never both.
    QCOMPARE(port.count() > 0, klicks == 0);
  }

  // The zoom cursors are our 32 x 32 bitmaps with the hot spot at (15, 15);
  // where no zoom is possible another one shows.
  void einzelZeiger() {
    EinzelAnsicht a;
    a.viewer.setMouseUsage(QChartViewer::MouseUsageZoomIn);
    bewege(&a.viewer, QPoint(210, 85));
    const QCursor zoom = a.viewer.cursor();
    QCOMPARE(zoom.shape(), Qt::BitmapCursor);
    QCOMPARE(zoom.hotSpot(), QPoint(15, 15));
    QCOMPARE(zoom.bitmap().size(), QSize(32, 32));

    // After these limits, a move to another point is expected to show a different bitmap.
    a.viewer.setZoomInLimits(1, 1);
    bewege(&a.viewer, QPoint(211, 85));
    const QCursor keinZoom = a.viewer.cursor();
    QCOMPARE(keinZoom.shape(), Qt::BitmapCursor);
    QVERIFY(keinZoom.bitmap().toImage() != zoom.bitmap().toImage());

    // x 20 is left of the plot, which starts at 60, so the ordinary arrow shows.
    bewege(&a.viewer, QPoint(20, 85)); // beside the plot
    QCOMPARE(a.viewer.cursor().shape(), Qt::ArrowCursor);
  }
};

// QTEST_MAIN creates the application the widgets need and runs every private slot, feeding each
// test its _data slot's rows one by one.
QTEST_MAIN(TestChartViewer)
#include "tst_chartviewer.moc"
