// Line and step charts: image size, the fast line mode against drawing every
// point, missing values, hot spots and their hit test.
#include "chartformat.h"
#include "charttime.h"
#include "xychart.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>

using namespace chart;

namespace {
// Marker for an absent reading; the data below put it wherever a line, step or band must break,
// and the y axis has to keep it out of its range.
constexpr double Missing = 1.7e308;

// Times of n readings one minute apart, in seconds from start: minutes(0, 3) gives 0, 60 and 120.
QVector<double> minutes(double start, int n) {
  QVector<double> t(n);
  for (int i = 0; i < n; ++i)
    t[i] = start + 60.0 * i;
  return t;
}

// A chart of the given data sets over [t0, t1] with a fixed y range, so that
// two charts differ only in how their lines are drawn. The data sets start
// at index `first` of the arrays (the records of a window); a summary is
// built over the whole array. An empty image when the chart refuses it.
QImage render(const QVector<double> &x, const QList<QVector<double>> &sets, double t0, double t1, bool fast,
              bool step, int lineWidth = 1, bool summary = false, qsizetype first = 0) {
  // Transparent plot borders and background, and no antialiasing, leave every pixel either white
  // or exactly a line colour, so two renders can be compared pixel for pixel.
  XYChart chart(400, 200, 0xffffff);
  chart.setPlotArea(40, 10, 300, 150, ChartColor::Transparent, ChartColor::Transparent,
                    ChartColor::Transparent);
  chart.setAntialias(false);
  // Between the renders a test compares, only the layer kind, the fast flag, the summary and first
  // change; the plot area and scales stay fixed.
  Layer &layer = step ? chart.addStepLineLayer() : chart.addLineLayer();
  layer.setFastLineMode(fast);
  layer.setLineWidth(lineWidth);
  for (int k = 0; k < sets.size(); ++k) {
    // Each data set sees its array from index first on: with 4320 values and first = 67 it sees
    // 4253 values starting at element 67. The first set is red, the others blue.
    DataSet &set =
        layer.addDataSet(sets[k].constData() + first, sets[k].size() - first, k == 0 ? 0xff0000 : 0x0000ff);
    if (summary) {
      // The summary spans the whole array, not just the window, so the data set has to find its
      // own start inside it; when it cannot, summary() stays null and the empty image returned
      // here fails the caller's comparison.
      set.setSummary(std::make_shared<LineSummary>(sets[k].constData(), sets[k].size()));
      if (!set.summary())
        return QImage();
    }
  }
  // The x data is cut at the same index, so x and y stay paired.
  layer.setXData(x.constData() + first, x.size() - first);
  // Fixed x and y scales keep auto-ranging from making the fast and full renders differ.
  chart.xAxis().setDateScale(t0, t1);
  chart.yAxis().setLinearScale(-50, 150);
  return chart.makeImage();
}
} // namespace

// Qt Test runs each private slot; every slot ending in _data fills a table whose rows the slot of
// the same name reads with QFETCH.
class TestChartLines : public QObject {
  Q_OBJECT
private slots:
  void imageHasRequestedSize_data();
  void imageHasRequestedSize();
  void fastModeDrawsSamePixels_data();
  void fastModeDrawsSamePixels();
  void summaryMatchesScan_data();
  void summaryMatchesScan();
  void summaryServesOnlyValuesItCovers_data();
  void summaryServesOnlyValuesItCovers();
  void missingValuesBreakLineAndStayOutOfRange();
  void bandsTintBetweenTheirEdgesOnce_data();
  void bandsTintBetweenTheirEdgesOnce();
  void hotSpotsFollowTitleFormat();
  void fastHotSpotsAreFewPerColumn();
  void absurdInputStaysBounded_data();
  void absurdInputStaysBounded();
};

void TestChartLines::imageHasRequestedSize_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("withLegend");
  QTest::newRow("screen chart") << 1200 << 306 << true;
  QTest::newRow("print chart") << 1900 << 730 << true;
  // At 40 x 30 the plot area below is -60 px wide and the legend is anchored at x 20, yet the
  // image must keep the requested size.
  QTest::newRow("legend larger than chart") << 40 << 30 << true;
  // A 1 x 1 chart gets a plot area of -99 x -49 px.
  QTest::newRow("one pixel") << 1 << 1 << false;
}

void TestChartLines::imageHasRequestedSize() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(bool, withLegend);
  // One day of minute readings: 1440 points.
  const QVector<double> x = minutes(ChartTime::fromParts(2023, 6, 14), 1440);
  QVector<double> y(1440);
  for (int i = 0; i < y.size(); ++i)
    y[i] = 20 + 10 * std::sin(i / 100.0);
  XYChart chart(width, height);
  chart.setPlotArea(60, 10, width - 100, height - 50);
  Layer &layer = chart.addLineLayer();
  layer.addDataSet(y, 0xff0000, QStringLiteral("Kollektor (°C) "));
  layer.setXData(x);
  chart.xAxis().setDateScale(x.first(), x.last());
  if (withLegend) {
    // layoutLegend runs before makeImage, so the legend is sized and placed before drawing.
    chart.addLegend(width - 20, 5).setReverse();
    chart.layoutLegend();
  }
  const QImage image = chart.makeImage();
  QCOMPARE(image.size(), QSize(width, height));
}

void TestChartLines::fastModeDrawsSamePixels_data() {
  QTest::addColumn<QList<QVector<double>>>("sets");
  QTest::addColumn<bool>("step");
  QTest::addColumn<int>("lineWidth");
  QTest::addColumn<double>("windowDays");
  QTest::addColumn<int>("repeatedHourAt"); // index where the clock is turned back an hour; -1 none

  // Three days of minute readings: 4320 values.
  const int n = 3 * 1440;
  QVector<double> smooth(n), spike(n), gaps(n), noisy(n), onOff(n);
  // A fixed seed makes the random walks the same in every run.
  QRandomGenerator rng(11);
  double walk = 50;
  for (int i = 0; i < n; ++i) {
    smooth[i] = 50 + 40 * std::sin(i / 300.0);
    spike[i] = 20;
    // Whole blocks of 97 readings are missing where i / 97 is 1, 4, 7 and so on: indices 97..193,
    // 388..484 and so on.
    gaps[i] = (i / 97) % 3 == 1 ? Missing : 60 + 30 * std::cos(i / 50.0);
    walk += (rng.generateDouble() - 0.5) * 6;
    noisy[i] = walk;
    // onOff jumps between 0 and 100 every 37 readings, so the step line has a vertical edge at
    // each jump.
    onOff[i] = (i / 37) % 2 ? 100 : 0;
  }
  spike[2000] = 140; // one sample far above its neighbours
  gaps[3000] = 10;   // a lone reading between missing values
  // 3000 / 97 = 30 lies outside the missing blocks, so only these two lines cut reading 3000 off
  // from both neighbours.
  gaps[3001] = Missing;
  gaps[2999] = Missing;

  // 4320 readings across 300 px: about 14.4 per column.
  QTest::newRow("smooth line, a whole day per 300 px")
      << QList<QVector<double>>{smooth} << false << 1 << 3.0 << -1;
  QTest::newRow("one-sample spike") << QList<QVector<double>>{spike} << false << 1 << 3.0 << -1;
  QTest::newRow("missing values and a lone reading")
      << QList<QVector<double>>{gaps} << false << 1 << 3.0 << -1;
  QTest::newRow("noisy lines, two data sets")
      << QList<QVector<double>>{noisy, smooth} << false << 1 << 3.0 << -1;
  // A quarter day holds 360 readings: about 1.2 per column.
  QTest::newRow("window of a quarter day") << QList<QVector<double>>{noisy} << false << 1 << 0.25 << -1;
  // From index 300 on, x is an hour earlier, so reading 300 has the time of reading 240 and x no
  // longer ascends.
  QTest::newRow("clock turned back an hour") << QList<QVector<double>>{noisy} << false << 1 << 0.25 << 300;
  QTest::newRow("step line keeps its steps") << QList<QVector<double>>{onOff} << true << 1 << 3.0 << -1;
  QTest::newRow("step line with spike and gaps")
      << QList<QVector<double>>{spike, gaps} << true << 1 << 3.0 << -1;

  // Hundreds to thousands of points per column: the summary answers from
  // its blocks and reads the values only at the column ends.
  const int year = 365 * 1440;
  // A year of minute readings: 525600 values.
  QVector<double> longNoisy(year);
  for (int i = 0; i < year; ++i) {
    walk += (rng.generateDouble() - 0.5) * 6;
    // 30 readings go missing at the start of every ninth block of 4000: from 16000, 52000, 88000
    // and so on.
    longNoisy[i] = (i / 4000) % 9 == 4 && i % 4000 < 30 ? Missing : walk;
  }
  longNoisy[300000] = walk + 500; // one-sample spikes inside long columns
  longNoisy[400017] = walk - 500;
  // 43200 readings over 300 px is 144 per column; the whole year is 1752 per column.
  QTest::newRow("a month with gaps, long columns")
      << QList<QVector<double>>{longNoisy.mid(0, 30 * 1440)} << false << 1 << 30.0 << -1;
  QTest::newRow("a year with gaps and spikes")
      << QList<QVector<double>>{longNoisy} << false << 1 << 365.0 << -1;
  // The clock goes back right after the spike at 300000.
  QTest::newRow("a year with the clock turned back")
      << QList<QVector<double>>{longNoisy} << false << 1 << 365.0 << 300001;
}

void TestChartLines::fastModeDrawsSamePixels() {
  QFETCH(QList<QVector<double>>, sets);
  QFETCH(bool, step);
  QFETCH(int, lineWidth);
  QFETCH(double, windowDays);
  QFETCH(int, repeatedHourAt);
  const double t0 = ChartTime::fromParts(2023, 3, 1, 6);
  // Every set has as many values as the first one, and x gets one reading per minute.
  QVector<double> x = minutes(t0, int(sets.first().size()));
  if (repeatedHourAt >= 0)
    for (int i = repeatedHourAt; i < x.size(); ++i)
      x[i] -= 3600;
  // The window starts an hour after the first reading, so there are points left of the plot area
  // that the lines must still join correctly.
  const double from = t0 + 3600, to = from + windowDays * 86400;
  const QImage every = render(x, sets, from, to, false, step, lineWidth);
  // Fast mode must give exactly the pixels of drawing every point, first without a summary, then
  // with one.
  QCOMPARE(render(x, sets, from, to, true, step, lineWidth), every);
  QCOMPARE(render(x, sets, from, to, true, step, lineWidth, true), every);
  // Only the records from inside the window on, with the summary of the
  // whole arrays.
  const qsizetype first = std::lower_bound(x.cbegin(), x.cend(), from) - x.cbegin() + 7;
  const QImage window = render(x, sets, from, to, false, step, lineWidth, false, first);
  // The windowed data sets start 67 values into the summary's array, so the summary must answer
  // with that offset.
  QCOMPARE(render(x, sets, from, to, true, step, lineWidth, true, first), window);
}

void TestChartLines::summaryMatchesScan_data() {
  QTest::addColumn<QVector<double>>("values");
  const int n = 5000; // not a whole number of blocks
  QVector<double> noisy(n), plateaus(n), gaps(n);
  QRandomGenerator rng(5);
  for (int i = 0; i < n; ++i) {
    noisy[i] = rng.generateDouble() * 100 - 50;
    plateaus[i] = double((i / 700) % 3); // equal extremes: the first one counts
    // Missing at 33, 1499, 2999 and 4499.
    gaps[i] = i % 1500 == 1499 || i == 33 ? Missing : noisy[i];
  }
  QTest::newRow("noisy values") << noisy;
  QTest::newRow("repeated extremes") << plateaus;
  QTest::newRow("missing values") << gaps;
  // Only 20 values.
  QTest::newRow("shorter than a block") << noisy.mid(0, 20);
}

// Every query the summary answers gives what reading every value gives.
void TestChartLines::summaryMatchesScan() {
  QFETCH(QVector<double>, values);
  const LineSummary summary(values.constData(), values.size());
  const qsizetype n = values.size();
  QList<QPair<qsizetype, qsizetype>> ranges;
  // Ends on, beside and between block boundaries, and ranges of all lengths.
  for (qsizetype a : {0, 1, 31, 32, 33, 1023, 1024, 1025, 2047, 2048})
    for (qsizetype length : {1, 2, 31, 32, 33, 64, 545, 1024, 1025, 2100, 4999, 5000})
      ranges.append({a, a + length - 1});
  QRandomGenerator rng(9);
  for (int k = 0; k < 2000; ++k) {
    const qsizetype a = rng.bounded(int(n));
    // Random ranges: at even k up to 99 values past the start, at odd k up to 2999.
    ranges.append({a, a + rng.bounded(k % 2 ? 3000 : 100)});
  }
  for (const auto &[first, wanted] : std::as_const(ranges)) {
    const qsizetype last = qMin(wanted, n - 1);
    // Skips ranges that start beyond the data: with 20 values, a = 31 gives first 31 and last 19.
    if (first > last)
      continue;
    LineSummary::Range expected;
    expected.lowest = expected.highest = first;
    // The reference scan stops at the first missing value; strict comparisons keep the first of
    // equal extremes.
    for (qsizetype i = first; i <= last && !expected.gap; ++i) {
      expected.gap = isMissingValue(values[i]);
      if (values[i] < values[expected.lowest])
        expected.lowest = i;
      if (values[i] > values[expected.highest])
        expected.highest = i;
    }
    const LineSummary::Range r = summary.query(first, last);
    const QByteArray where = QByteArray::number(first) + ".." + QByteArray::number(last);
    // When the range holds a gap only that flag is compared; lowest and highest are compared only
    // for ranges without one.
    QVERIFY2(r.gap == expected.gap, where);
    if (expected.gap)
      continue;
    QVERIFY2(r.lowest == expected.lowest && r.highest == expected.highest, where);
    // low and high must be the values at the reported indices.
    QVERIFY2(r.low == values[r.lowest] && r.high == values[r.highest], where);
  }
  QCOMPARE(summary.query(n, n + 5).lowest, -1); // past the end: empty
}

void TestChartLines::summaryServesOnlyValuesItCovers_data() {
  QTest::addColumn<int>("first"); // start of the data set in the summary's array; -1: another array
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("offset"); // expected summaryOffset()
  QTest::newRow("the whole array") << 0 << 1000 << 0;
  QTest::newRow("a window inside") << 250 << 500 << 250;
  QTest::newRow("a window up to the end") << 999 << 1 << 999;
  // 600 + 401 = 1001 values, one more than the array holds.
  QTest::newRow("a window reaching past the end") << 600 << 401 << -1;
  QTest::newRow("another array") << -1 << 1000 << -1;
}

void TestChartLines::summaryServesOnlyValuesItCovers() {
  QFETCH(int, first);
  QFETCH(int, count);
  QFETCH(int, offset);
  // Both arrays hold the same values, so the "another array" row shows the summary is matched to
  // its array by address, not by contents.
  const QVector<double> values(1000, 1.0), other(1000, 1.0);
  // A layer on its own, without a chart.
  Layer layer(Layer::Kind::Line);
  DataSet &set = layer.addDataSet(first < 0 ? other.constData() : values.constData() + first, count);
  set.setSummary(std::make_shared<LineSummary>(values.constData(), values.size()));
  QCOMPARE(set.summaryOffset(), qsizetype(offset));
  // An offset of -1 means the summary was refused and summary() is null.
  QCOMPARE(set.summary() != nullptr, offset >= 0);
}

void TestChartLines::missingValuesBreakLineAndStayOutOfRange() {
  const QVector<double> x = minutes(ChartTime::fromParts(2023, 6, 14), 300);
  QVector<double> y(300, 30.0);
  // Readings 100..199 are missing.
  for (int i = 100; i < 200; ++i)
    y[i] = Missing;
  for (bool fast : {false, true}) {
    XYChart chart(400, 200, 0xffffff);
    chart.setPlotArea(40, 10, 300, 150);
    chart.setAntialias(false);
    Layer &layer = chart.addLineLayer();
    layer.setFastLineMode(fast);
    layer.addDataSet(y, 0xff0000);
    layer.setXData(x);
    chart.xAxis().setDateScale(x.first(), x.last());
    // No y scale is set, so layout() picks the y range from the data before it is read.
    chart.layout();
    // The only present value is 30, so a y range that took in the marker would reach far above
    // 100.
    QVERIFY2(chart.yAxis().maxValue() < 100, "the missing-value mark entered the y range");
    const QImage image = chart.makeImage();
    // The same x range, plot area and chosen y range, turned into pixel columns and rows.
    const PixelScale s{x.first(), x.last(), 40, 300, chart.yAxis().minValue(), chart.yAxis().maxValue(),
                       10,        150};
    const int row = s.row(30);
    QCOMPARE(image.pixel(s.column(x[50]), row), qRgb(255, 0, 0));
    // Reading 150 lies mid-gap, where the line must not be drawn and the white background shows.
    QCOMPARE(image.pixel(s.column(x[150]), row), qRgb(255, 255, 255)); // inside the gap
    QCOMPARE(image.pixel(s.column(x[250]), row), qRgb(255, 0, 0));
  }

  XYChart empty(400, 200);
  empty.setPlotArea(40, 10, 300, 150);
  // Every value missing.
  QVector<double> none(300, Missing);
  empty.addLineLayer().addDataSet(none, 0xff0000);
  empty.layer(0).setXData(x);
  empty.xAxis().setDateScale(x.first(), x.last());
  empty.layout();
  // With no present value the y axis falls back to 0..10.
  QCOMPARE(empty.yAxis().minValue(), 0.0);
  QCOMPARE(empty.yAxis().maxValue(), 10.0);
  // Missing values give no hot spots.
  QCOMPARE(empty.imageMap(QString(), QStringLiteral("title='{value}'")).count(), 0);
}

void TestChartLines::bandsTintBetweenTheirEdgesOnce_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<double>("y");
  QTest::addColumn<int>("tints"); // how often a band's colour lies over the white there
  // Band A from 20 to 60 at x 0..4, 6 and 8..10 (5 and 7 missing), band B
  // from 50 to 80 everywhere.
  QTest::newRow("inside a band") << 1.5 << 30.0 << 1;
  // At x 2 the pieces 1..2 and 2..3 of band A meet; the seam must be tinted once, not twice.
  QTest::newRow("where two pieces of a band meet") << 2.0 << 30.0 << 1;
  // At x 9.5 both A (20..60) and B (50..80) cover 55, so it is tinted twice.
  QTest::newRow("where two bands lie over each other") << 9.5 << 55.0 << 2;
  QTest::newRow("above every band") << 1.5 << 90.0 << 0;
  // Between point 4 and missing point 5 band A is not drawn.
  QTest::newRow("a missing point breaks the band") << 4.5 << 30.0 << 0;
  QTest::newRow("a lone point between missing ones is not filled") << 6.0 << 30.0 << 0;
}

void TestChartLines::bandsTintBetweenTheirEdgesOnce() {
  QFETCH(double, x);
  QFETCH(double, y);
  QFETCH(int, tints);
  QVector<double> xs, lowA, highA, lowB, highB;
  for (int i = 0; i <= 10; ++i) {
    // fehlt marks indices 5 and 7, missing in band A only.
    const bool fehlt = i == 5 || i == 7;
    xs << i;
    lowA << (fehlt ? Missing : 20);
    highA << (fehlt ? Missing : 60);
    lowB << 50;
    highB << 80;
  }
  // Both bands use farbe, so an overlap shows as the colour blended in twice.
  const unsigned farbe = ChartColor::bandColor(0x3366cc);
  XYChart chart(400, 200, 0xffffff);
  chart.setPlotArea(40, 10, 300, 150, ChartColor::Transparent, ChartColor::Transparent,
                    ChartColor::Transparent);
  Layer &layer = chart.addBandLayer();
  layer.addBandSet(lowA, highA, farbe);
  layer.addBandSet(lowB, highB, farbe);
  layer.setXData(xs);
  chart.xAxis().setLinearScale(0, 10);
  chart.yAxis().setLinearScale(0, 100);
  // The colour after `n` tints: the painter's own blending.
  const auto getoent = [&](int n) {
    QImage e(1, 1, QImage::Format_ARGB32_Premultiplied);
    e.fill(Qt::white);
    QPainter p(&e);
    for (int i = 0; i < n; ++i)
      p.fillRect(0, 0, 1, 1, ChartColor::toQColor(farbe, Qt::black));
    p.end();
    return e.pixel(0, 0);
  };
  // The chart's own image is blended into directly; another format goes
  // through the painter's polygons. Both show the same inside the bands.
  QImage direkt = chart.makeImage();
  // gemalt is a second image that the chart draws into through a QPainter.
  QImage gemalt(400, 200, QImage::Format_ARGB32);
  gemalt.fill(Qt::white);
  QPainter p(&gemalt);
  chart.draw(p);
  p.end();
  // Plot area 300 x 150 px: x 1.5 and y 30 give column 40 + qRound(44.85) = 85 and row 10 +
  // qRound(104.3) = 114.
  const QPoint punkt(40 + qRound(x * 299 / 10), 10 + qRound((100 - y) * 149 / 100));
  // Compared as hexadecimal strings, so a failure shows both colours readably.
  QCOMPARE(QString::number(direkt.pixel(punkt), 16), QString::number(getoent(tints), 16));
  QCOMPARE(QString::number(gemalt.pixel(punkt), 16), QString::number(getoent(tints), 16));
}

void TestChartLines::hotSpotsFollowTitleFormat() {
  const double t0 = ChartTime::fromParts(2023, 6, 14, 12);
  // Three readings half an hour apart.
  const QVector<double> x = {t0, t0 + 1800, t0 + 3600};
  // The third value of A is missing: six points, five hot spots.
  const QVector<double> a = {12.5, 20, Missing};
  const QVector<double> b = {-3, 1.25, 7};
  XYChart chart(400, 200);
  // 301 x 151 px makes 3600 s span 300 columns and the y range of 50 span 150 rows: 3 rows per
  // unit.
  chart.setPlotArea(40, 10, 301, 151);
  Layer &layer = chart.addLineLayer();
  layer.addDataSet(a, 0xff0000, QStringLiteral("A"));
  layer.addDataSet(b, 0x0000ff, QStringLiteral("B"));
  layer.setXData(x);
  chart.xAxis().setDateScale(t0, t0 + 3600);
  chart.yAxis().setLinearScale(-10, 40);
  const ImageMap map = chart.imageMap(
      QStringLiteral("clickable"), QStringLiteral("title='{value|2}\n{x|hh:nn:ss  dd.mm.yy}\n$${dataSet}'"));
  QCOMPARE(map.count(), 5); // the missing value has no hot spot

  // (12:30, 20) of the first data set lies at column 40 + 150, row 10 + 150 * 20/50.
  const int id = map.hotSpotAt(190, 70);
  QVERIFY(id > 0);
  QCOMPARE(map.value(id, QStringLiteral("title")), QStringLiteral("20.00\n12:30:00  14.06.23\n$$0"));
  QCOMPARE(map.value(id, QStringLiteral("path")), QStringLiteral("clickable"));
  // The hot spot keeps its attributes in order: path first, then title.
  const QList<QPair<QString, QString>> texte{
      {QStringLiteral("path"), QStringLiteral("clickable")},
      {QStringLiteral("title"), map.value(id, QStringLiteral("title"))}};
  QCOMPARE(map.hotSpot(id)->values, texte);
  // Column 342 is two past the last point; row 10 + (40 - 7) * 3 = 109.
  const int idB = map.hotSpotAt(342, 10 + 99); // near (13:00, 7) of the second set
  QCOMPARE(map.value(idB, QStringLiteral("title")), QStringLiteral("7.00\n13:00:00  14.06.23\n$$1"));
  // Far from every point the hit test gives id 0, which has no title.
  QCOMPARE(map.hotSpotAt(100, 190), 0);
  QCOMPARE(map.value(0, QStringLiteral("title")), QString());

  // A round trip through HTML keeps every hot spot and its title.
  const ImageMap back = ImageMap::fromHtml(map.toHtml());
  QCOMPARE(back.count(), map.count());
  QCOMPARE(back.value(back.hotSpotAt(190, 70), QStringLiteral("title")),
           map.value(id, QStringLiteral("title")));
}

void TestChartLines::fastHotSpotsAreFewPerColumn() {
  // 60 days of minute readings, 86400 values over 400 px: 216 per column.
  const QVector<double> x = minutes(ChartTime::fromParts(2023, 1, 1), 60 * 1440);
  QVector<double> y(x.size());
  for (int i = 0; i < y.size(); ++i)
    y[i] = std::sin(i * 0.37) * 50;
  XYChart chart(500, 200);
  chart.setPlotArea(40, 10, 400, 150);
  Layer &layer = chart.addLineLayer();
  layer.setFastLineMode();
  layer.addDataSet(y, 0xff0000);
  layer.setXData(x);
  chart.xAxis().setDateScale(x.first(), x.last());
  const ImageMap map = chart.imageMap(QString(), QStringLiteral("title='{value|1}'"));
  // More than one hot spot per column but at most four, far fewer than the 86400 values.
  QVERIFY(map.count() > 400);
  QVERIFY2(map.count() <= 4 * 400, qPrintable(QString::number(map.count())));
}

void TestChartLines::absurdInputStaysBounded_data() {
  QTest::addColumn<QVector<double>>("x");
  QTest::addColumn<QVector<double>>("y");
  QTest::addColumn<double>("t0");
  QTest::addColumn<double>("t1");
  const double nan = qQNaN(), inf = qInf();
  // NaN and infinite values as y.
  QTest::newRow("not-a-number and infinite values")
      << QVector<double>{0, 60, 120, 180} << QVector<double>{nan, inf, -inf, 5} << 0.0 << 180.0;
  QTest::newRow("huge values") << QVector<double>{0, 60, 120} << QVector<double>{1e299, -1e299, 0} << 0.0
                               << 120.0;
  // x falls and then ends in NaN.
  QTest::newRow("x not ascending") << QVector<double>{120, 0, 60, nan} << QVector<double>{1, 2, 3, 4} << 0.0
                                   << 120.0;
  // A window of plus and minus 1e16 seconds.
  QTest::newRow("window of a billion years")
      << QVector<double>{0, 60} << QVector<double>{1, 2} << -1e16 << 1e16;
  // t0 after t1.
  QTest::newRow("window backwards") << QVector<double>{0, 60} << QVector<double>{1, 2} << 60.0 << 0.0;
  QTest::newRow("no points") << QVector<double>{} << QVector<double>{} << 0.0 << 60.0;
}

void TestChartLines::absurdInputStaysBounded() {
  QFETCH(QVector<double>, x);
  QFETCH(QVector<double>, y);
  QFETCH(double, t0);
  QFETCH(double, t1);
  for (bool fast : {false, true}) {
    XYChart chart(300, 200);
    chart.setPlotArea(40, 10, 250, 150);
    Layer &layer = chart.addLineLayer();
    layer.setFastLineMode(fast);
    layer.addDataSet(y, 0xff0000, QStringLiteral("A"));
    layer.setXData(x);
    chart.xAxis().setDateScale(t0, t1);
    chart.addLegend(200, 10);
    chart.layoutLegend();
    QCOMPARE(chart.makeImage().size(), QSize(300, 200));
    // The axis may not produce unbounded ticks, even for the window of 2e16 seconds.
    QVERIFY(chart.xAxis().ticks().size() <= 2000);
    const ImageMap map = chart.imageMap(QString(), QStringLiteral("title='{value|2} {x|dd.mm.yy}'"));
    // Never more hot spots than values.
    QVERIFY(map.count() <= y.size());
  }
}

// Creates the application and runs every test slot of the class.
QTEST_MAIN(TestChartLines)
#include "tst_chartlines.moc"
