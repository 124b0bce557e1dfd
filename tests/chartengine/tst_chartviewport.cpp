// The view port: dragging and zooming arithmetic, limits and validation.
#include "viewport.h"

#include <QtTest>

using namespace chart;

namespace {
// Plot area 400 x 200 at (100, 50).
ViewPortManager manager(double left, double width, double top = 0, double height = 1) {
  ViewPortManager vp;
  ChartMetrics m;
  m.width = 600;
  m.height = 300;
  m.plotLeft = 100;
  m.plotTop = 50;
  m.plotWidth = 400;
  m.plotHeight = 200;
  vp.setChartMetrics(m);
  vp.setZoomInLimits(0.01, 0.01);
  vp.setViewPort(left, top, width, height);
  return vp;
}
} // namespace

class TestChartViewPort : public QObject {
  Q_OBJECT
private slots:
  void horizontal_data();
  void horizontal();
  void verticalAndLimits();
};

void TestChartViewPort::horizontal_data() {
  QTest::addColumn<double>("left");
  QTest::addColumn<double>("width");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QList<double>>("args");
  QTest::addColumn<bool>("changed");
  QTest::addColumn<double>("newLeft");
  QTest::addColumn<double>("newWidth");

  QTest::newRow("drag right by a quarter plot shows earlier data")
      << 0.5 << 0.25 << "drag" << QList<double>{100, 0} << true << 0.4375 << 0.25;
  QTest::newRow("drag left shows later data")
      << 0.5 << 0.25 << "drag" << QList<double>{-200, 0} << true << 0.625 << 0.25;
  QTest::newRow("drag stops at the start")
      << 0.05 << 0.25 << "drag" << QList<double>{200, 0} << true << 0.0 << 0.25;
  QTest::newRow("drag of the whole range changes nothing")
      << 0.0 << 1.0 << "drag" << QList<double>{50, 0} << false << 0.0 << 1.0;
  QTest::newRow("zoom in at the centre")
      << 0.0 << 1.0 << "zoomAt" << QList<double>{300, 100, 2} << true << 0.25 << 0.5;
  QTest::newRow("zoom in at the left edge keeps the start")
      << 0.0 << 1.0 << "zoomAt" << QList<double>{100, 100, 2} << true << 0.0 << 0.5;
  QTest::newRow("zoom in keeps the data under the mouse")
      << 0.2 << 0.4 << "zoomAt" << QList<double>{200, 100, 4} << true << 0.275 << 0.1;
  QTest::newRow("zoom out is clamped to the full range")
      << 0.25 << 0.5 << "zoomAt" << QList<double>{300, 100, 0.25} << true << 0.0 << 1.0;
  QTest::newRow("zoom in stops at the limit")
      << 0.0 << 1.0 << "zoomAt" << QList<double>{300, 100, 1000} << true << 0.495 << 0.01;
  QTest::newRow("zoom to a rectangle")
      << 0.0 << 1.0 << "zoomTo" << QList<double>{200, 60, 300, 240} << true << 0.25 << 0.25;
  QTest::newRow("zoom to a rectangle drawn backwards")
      << 0.5 << 0.5 << "zoomTo" << QList<double>{500, 60, 300, 240} << true << 0.75 << 0.25;
}

void TestChartViewPort::horizontal() {
  QFETCH(double, left);
  QFETCH(double, width);
  QFETCH(QString, action);
  QFETCH(QList<double>, args);
  QFETCH(bool, changed);
  QFETCH(double, newLeft);
  QFETCH(double, newWidth);
  ViewPortManager vp = manager(left, width);
  bool result = false;
  if (action == QLatin1String("drag")) {
    vp.startDrag();
    result = vp.dragTo(ViewPortManager::Horizontal, int(args[0]), int(args[1]));
  } else if (action == QLatin1String("zoomAt")) {
    result = vp.zoomAt(ViewPortManager::Horizontal, int(args[0]), int(args[1]), args[2]);
  } else {
    result = vp.zoomTo(ViewPortManager::Horizontal, int(args[0]), int(args[1]), int(args[2]), int(args[3]));
  }
  QCOMPARE(result, changed);
  QCOMPARE(vp.viewPortLeft() + 1, newLeft + 1); // fuzzy compare near 0
  QCOMPARE(vp.viewPortWidth(), newWidth);
  QCOMPARE(vp.viewPortTop(), 0.0);
  QCOMPARE(vp.viewPortHeight(), 1.0);
}

void TestChartViewPort::verticalAndLimits() {
  ViewPortManager vp = manager(0, 1);
  QVERIFY(vp.inPlotArea(100, 50));
  QVERIFY(!vp.inPlotArea(500, 100)); // one past the right edge
  QVERIFY(!vp.canZoomOut(ViewPortManager::Both));
  QVERIFY(vp.canZoomIn(ViewPortManager::Vertical));

  // Zooming vertically at the lower quarter leaves x alone.
  QVERIFY(vp.zoomAt(ViewPortManager::Vertical, 300, 200, 2));
  QCOMPARE(vp.viewPortWidth(), 1.0);
  QCOMPARE(vp.viewPortHeight(), 0.5);
  QCOMPARE(vp.viewPortTop(), 0.375);
  QVERIFY(vp.canZoomOut(ViewPortManager::Vertical));
  QVERIFY(!vp.canZoomOut(ViewPortManager::Horizontal));

  // Dragging down by half the plot height moves the view port up by a quarter.
  vp.startDrag();
  QVERIFY(vp.dragTo(ViewPortManager::Both, 0, 100));
  QCOMPARE(vp.viewPortTop(), 0.125);

  // Nonsense is brought back into range.
  vp.setViewPort(0.9, -3, 5, qQNaN());
  QCOMPARE(vp.viewPortLeft(), 0.0);
  QCOMPARE(vp.viewPortWidth(), 1.0);
  QCOMPARE(vp.viewPortHeight(), 1.0);
  vp.setViewPort(0.95, 0, 0.2, 1);
  QCOMPARE(vp.viewPortLeft(), 0.8);
}

QTEST_MAIN(TestChartViewPort)
#include "tst_chartviewport.moc"
