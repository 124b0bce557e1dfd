// Axes: date labels with promoted formats across window lengths, linear
// ranges and ticks, the label language and the time number.
#include "chartaxis.h"
#include "chartformat.h"
#include "charttime.h"
#include "xychart.h"

#include <QtTest>

using namespace chart;

namespace {
const QString DayBold = QStringLiteral("<*font=bold*>{value|hh:nn<*br*>mmm dd}");
const QString MonthBold = QStringLiteral("<*font=bold*>{value|mmm dd<*br*>yyyy}");
} // namespace

class TestChartAxes : public QObject {
  Q_OBJECT
private slots:
  void dateLabels_data();
  void dateLabels();
  void linearTicks_data();
  void linearTicks();
  void fixedStepStaysBounded_data();
  void fixedStepStaysBounded();
  void chartRangeAfterLayout_data();
  void chartRangeAfterLayout();
  void labelLanguage_data();
  void labelLanguage();
  void timeNumber();
};

void TestChartAxes::dateLabels_data() {
  QTest::addColumn<double>("t0");
  QTest::addColumn<double>("span");
  QTest::addColumn<int>("filter");
  QTest::addColumn<QString>("promotedFormat");
  QTest::addColumn<QString>("format");
  QTest::addColumn<int>("tickCount");
  QTest::addColumn<QStringList>("promoted"); // times of the promoted ticks
  QTest::addColumn<QString>("secondLabel");

  QTest::newRow("hour window: bold at the full hour")
      << ChartTime::fromParts(2023, 6, 14, 11, 30) << 3600.0 << int(LabelFilter::HourStart) << DayBold
      << QStringLiteral("{value|hh:nn:ss}") << 13 << QStringList{"14.06. 11:30", "14.06. 12:00"}
      << QStringLiteral("11:35:00");
  QTest::newRow("day window: bold at midnight")
      << ChartTime::fromParts(2023, 6, 14, 6) << 86400.0 << int(LabelFilter::DayStart) << DayBold
      << QStringLiteral("{value|hh:nn}") << 13 << QStringList{"14.06. 06:00", "15.06. 00:00"}
      << QStringLiteral("08:00");
  QTest::newRow("thirty days: every day tick is a day start")
      << ChartTime::fromParts(2023, 6, 14) << 2592000.0 << int(LabelFilter::DayStart) << DayBold
      << QStringLiteral("{value|hh:nn}") << 15
      << QStringList{"15.06. 00:00", "17.06. 00:00", "19.06. 00:00", "21.06. 00:00", "23.06. 00:00",
                     "25.06. 00:00", "27.06. 00:00", "29.06. 00:00", "01.07. 00:00", "03.07. 00:00",
                     "05.07. 00:00", "07.07. 00:00", "09.07. 00:00", "11.07. 00:00", "13.07. 00:00"}
      << QStringLiteral("<*font=bold*>00:00<*br*>Jun 17");
  QTest::newRow("two months: bold at month starts")
      << ChartTime::fromParts(2023, 6, 14) << 5184000.0 << int(LabelFilter::MonthStart) << MonthBold
      << QStringLiteral("{value|mmm dd}") << 20 << QStringList{"16.06. 00:00", "01.07. 00:00", "01.08. 00:00"}
      << QStringLiteral("Jun 19");
  QTest::newRow("year: monthly ticks, all month starts")
      << ChartTime::fromParts(2023, 1, 1) << 365 * 86400.0 << int(LabelFilter::MonthStart) << MonthBold
      << QStringLiteral("{value|mmm dd}") << 13
      << QStringList{"01.01. 00:00", "01.02. 00:00", "01.03. 00:00", "01.04. 00:00", "01.05. 00:00",
                     "01.06. 00:00", "01.07. 00:00", "01.08. 00:00", "01.09. 00:00", "01.10. 00:00",
                     "01.11. 00:00", "01.12. 00:00", "01.01. 00:00"}
      << QStringLiteral("<*font=bold*>Feb 01<*br*>2023");
}

void TestChartAxes::dateLabels() {
  QFETCH(double, t0);
  QFETCH(double, span);
  QFETCH(int, filter);
  QFETCH(QString, promotedFormat);
  QFETCH(QString, format);
  QFETCH(int, tickCount);
  QFETCH(QStringList, promoted);
  QFETCH(QString, secondLabel);

  Axis axis;
  axis.setDateScale(t0, t0 + span);
  axis.setMultiFormat(LabelFilter(filter), promotedFormat, LabelFilter::Every, format);
  axis.layout(0, 0, 900);
  QCOMPARE(axis.minValue(), t0);
  QCOMPARE(axis.maxValue(), t0 + span);
  const auto &ticks = axis.ticks();
  QCOMPARE(ticks.size(), tickCount);
  QStringList bold;
  for (int i = 0; i < ticks.size(); ++i) {
    QVERIFY(ticks[i].value >= t0 && ticks[i].value <= t0 + span);
    QVERIFY(i == 0 || ticks[i].value > ticks[i - 1].value);
    if (ticks[i].label.startsWith(QLatin1String("<*font=bold*>")))
      bold << ChartFormat::formatDate(ticks[i].value, QStringLiteral("dd.mm. hh:nn"));
  }
  QCOMPARE(bold, promoted);
  QCOMPARE(ticks[1].label, secondLabel);
}

void TestChartAxes::linearTicks_data() {
  QTest::addColumn<double>("dataMin");
  QTest::addColumn<double>("dataMax");
  QTest::addColumn<bool>("rounding");
  QTest::addColumn<double>("min");
  QTest::addColumn<double>("max");
  QTest::addColumn<double>("step");

  // 300 pixels at 30 pixels per tick: at most 10 intervals.
  QTest::newRow("temperatures round to tens") << 12.3 << 87.9 << true << 10.0 << 90.0 << 10.0;
  QTest::newRow("negative values") << -14.2 << 3.1 << true << -16.0 << 4.0 << 2.0;
  QTest::newRow("small fractions") << 0.012 << 0.047 << true << 0.01 << 0.05 << 0.005;
  QTest::newRow("without rounding the data range stays") << 12.3 << 87.9 << false << 12.3 << 87.9 << 10.0;
  QTest::newRow("flat data are widened") << 50.0 << 50.0 << true << 45.0 << 55.0 << 1.0;
  QTest::newRow("no data gives 0 to 10") << 1.0 << -1.0 << true << 0.0 << 10.0 << 1.0;
}

void TestChartAxes::linearTicks() {
  QFETCH(double, dataMin);
  QFETCH(double, dataMax);
  QFETCH(bool, rounding);
  QFETCH(double, min);
  QFETCH(double, max);
  QFETCH(double, step);
  const ChartTicks::Linear t = ChartTicks::linear(dataMin, dataMax, 300, 30, rounding, rounding);
  QCOMPARE(t.min, min);
  QCOMPARE(t.max, max);
  QCOMPARE(t.step, step);
  QVERIFY(!t.values.isEmpty());
  for (double v : t.values) {
    QVERIFY(v >= t.min - 1e-9 && v <= t.max + 1e-9);
    QCOMPARE(std::round(v / step) * step, v);
  }
}

void TestChartAxes::fixedStepStaysBounded_data() {
  QTest::addColumn<double>("lower");
  QTest::addColumn<double>("upper");
  QTest::addColumn<double>("step");
  QTest::newRow("a step far too fine for its range") << 0.0 << 1e9 << 1e-3;
  QTest::newRow("a step lost in the rounding of the values") << 1e20 << 2e20 << 1.0;
}

void TestChartAxes::fixedStepStaysBounded() {
  QFETCH(double, lower);
  QFETCH(double, upper);
  QFETCH(double, step);
  Axis axis;
  axis.setLinearScale(lower, upper, step);
  axis.layout(0, 0, 300);
  QCOMPARE(axis.minValue(), lower);
  QCOMPARE(axis.maxValue(), upper);
  QVERIFY(!axis.ticks().isEmpty());
  QVERIFY(axis.ticks().size() <= ChartTicks::MaxTicks);
}

void TestChartAxes::chartRangeAfterLayout_data() {
  QTest::addColumn<bool>("fast");
  QTest::newRow("every point") << false;
  QTest::newRow("fast line mode") << true;
}

void TestChartAxes::chartRangeAfterLayout() {
  QFETCH(bool, fast);
  const double t0 = ChartTime::fromParts(2023, 6, 14);
  // The outer points lie outside the window, two of them so close that they
  // fall into the first and the last pixel column.
  const QVector<double> x = {t0 - 600, t0 - 5, t0, t0 + 600, t0 + 1200, t0 + 3605, t0 + 4000};
  const QVector<double> y = {500, 400, 21.5, 1.7e308, 64.0, -200, -300};
  XYChart chart(400, 300);
  chart.setPlotArea(50, 10, 300, 250);
  chart.addLineLayer().addDataSet(y, 0xff0000);
  chart.layer(0).setFastLineMode(fast);
  chart.layer(0).setXData(x);
  chart.xAxis().setDateScale(t0, t0 + 3600);
  chart.layout();
  QCOMPARE(chart.yAxis().minValue(), 20.0);
  QCOMPARE(chart.yAxis().maxValue(), 70.0); // 21.5 .. 64 in steps of 10

  chart.yAxis().setLinearScale(12.5, 33.3);
  chart.layout();
  QCOMPARE(chart.yAxis().minValue(), 12.5); // a fixed range is not rounded
  QCOMPARE(chart.yAxis().maxValue(), 33.3);
}

void TestChartAxes::labelLanguage_data() {
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  const double t = ChartTime::fromParts(2024, 3, 5, 7, 8, 9);
  QTest::newRow("two decimals") << "{value|2}" << 12.345 << "12.35";
  QTest::newRow("negative zero reads 0") << "{value|1}" << -0.01 << "0.0";
  QTest::newRow("general format") << "{value}" << 1.0 / 3 << "0.333333";
  QTest::newRow("clock and two-digit year") << "{value|hh:nn:ss  dd.mm.yy}" << t << "07:08:09  05.03.24";
  QTest::newRow("month name and year") << "{value|mmm d yyyy}" << t << "Mär 5 2024";
  QTest::newRow("text around fields") << "T={value|0} K" << 273.15 << "T=273 K";
}

void TestChartAxes::labelLanguage() {
  QFETCH(QString, pattern);
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(ChartFormat::expandValue(pattern, value), text);
}

void TestChartAxes::timeNumber() {
  // Wall-clock numbers: every day is 86400 long, also across clock changes
  // (the test runs with TZ=Europe/Berlin).
  const QDate springForward(2023, 3, 26);
  QCOMPARE(ChartTime::fromDateTime(springForward.addDays(1)) - ChartTime::fromDateTime(springForward),
           86400.0);
  QCOMPARE(ChartTime::fromDateTime(QDate(1970, 1, 2)), 86400.0);
  const QDateTime local(QDate(2023, 10, 29), QTime(2, 30, 15));
  const double t = ChartTime::fromDateTime(local);
  QCOMPARE(ChartTime::toDateTime(t).time(), QTime(2, 30, 15));
  QCOMPARE(ChartTime::toDate(t), QDate(2023, 10, 29));
  // 02:30 on the spring day does not exist on the clock; it becomes 03:30.
  const QDateTime gap = ChartTime::toDateTime(ChartTime::fromParts(2023, 3, 26, 2, 30));
  QVERIFY(gap.isValid());
  QCOMPARE(gap.time(), QTime(3, 30));
  QCOMPARE(ChartTime::toDate(-1), QDate(1969, 12, 31));
  QCOMPARE(ChartTime::addMonths(ChartTime::fromParts(2023, 12, 31, 12), 2), ChartTime::fromParts(2024, 2, 1));
}

QTEST_MAIN(TestChartAxes)
#include "tst_chartaxes.moc"
