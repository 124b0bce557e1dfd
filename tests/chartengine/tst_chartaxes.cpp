// Axes: date labels with promoted formats across window lengths, linear
// ranges and ticks, the label language and the time number.
#include "chartaxis.h"
#include "chartformat.h"
#include "charttime.h"
#include "xychart.h"

#include <QtTest>

using namespace chart;

namespace {
// A label without its markup, lines joined by a blank.
QString plain(const QString &markup) {
  // Turns each <*br*> into a blank before removing the remaining <*...*> tags; in the other order
  // the break would be stripped and the two lines would run together. The pattern only matches
  // tags whose body holds no asterisk.
  QString s = markup;
  s.replace(QStringLiteral("<*br*>"), QStringLiteral(" "));
  s.remove(QRegularExpression(QStringLiteral("<\\*[^*]*\\*>")));
  return s;
}
// Formats of the promoted ticks, bold and on two lines: the time of day over month and day, or
// month and day over the year. Inside {value|...}, hh is the hour, nn the minute, mmm the short
// month name and dd the day.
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
  void localeDateLabels_data();
  void localeDateLabels();
  void tickStepFollowsTheRecords_data();
  void tickStepFollowsTheRecords();
  void lineColorsAreDistinct_data();
  void lineColorsAreDistinct();
  void axesOfTheirOwnKeepTheirRanges();
};

// Each row lays a date axis from t0 over span across 900 pixels; ticks that pass the filter take
// promotedFormat, the others take format. Ticks need not start at t0: in the thirty-day row t0 is
// 14 June 00:00, yet the 15 ticks run from 15 June to 13 July in two-day steps. The first tick is
// listed as promoted even where it does not meet the filter, as 11:30 in the hour window and 16
// June in the two-month window show.
void TestChartAxes::dateLabels_data() {
  QTest::addColumn<double>("t0");
  QTest::addColumn<double>("span");
  QTest::addColumn<int>("filter");
  QTest::addColumn<QString>("promotedFormat");
  QTest::addColumn<QString>("format");
  QTest::addColumn<int>("tickCount");
  QTest::addColumn<QStringList>("promoted"); // times of the promoted ticks
  QTest::addColumn<QString>("secondLabel");

  // 13 ticks over an hour are five-minute steps from 11:30 to 12:30, hence 11:35:00 as the second
  // label.
  QTest::newRow("hour window: bold at the full hour")
      << ChartTime::fromParts(2023, 6, 14, 11, 30) << 3600.0 << int(LabelFilter::HourStart) << DayBold
      << QStringLiteral("{value|hh:nn:ss}") << 13 << QStringList{"14.06. 11:30", "14.06. 12:00"}
      << QStringLiteral("11:35:00");
  // Two-hour steps from 06:00 to 06:00 the next day give 13 ticks, the second at 08:00, with the
  // midnight between them promoted.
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

// A date scale keeps the given limits exactly. The ticks must rise strictly and stay within those
// limits. Bold ticks are found by the markup prefix of their label and written as dd.mm. hh:nn for
// comparison.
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

// Worked cases: 12.3..87.9 spans 75.6, and a step of 10 gives 8 intervals from 10 to 90;
// −14.2..3.1 spans 17.3, so a step of 2 gives −16..4 in 10 intervals; flat data at 50 are widened
// to 45..55; a minimum above the maximum stands for no data and yields 0..10.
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
  // The same rounding flag goes into both of the last two arguments, so each row turns both on or
  // off together.
  const ChartTicks::Linear t = ChartTicks::linear(dataMin, dataMax, 300, 30, rounding, rounding);
  QCOMPARE(t.min, min);
  QCOMPARE(t.max, max);
  QCOMPARE(t.step, step);
  QVERIFY(!t.values.isEmpty());
  // Every tick lies in the range, allowing 1e-9 for floating-point error, and is a whole multiple
  // of the step.
  for (double v : t.values) {
    QVERIFY(v >= t.min - 1e-9 && v <= t.max + 1e-9);
    QCOMPARE(std::round(v / step) * step, v);
  }
}

// Fixed steps that would produce too many ticks: 1e-3 over 0..1e9 would mean 1e12 ticks, and at
// 1e20 adding 1.0 does not change a double at all, so counting up by the step would never move.
// The axis must still keep the given limits and stay within ChartTicks::MaxTicks.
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

// The automatic range 20..70 is what the values 21.5 and 64 alone give, so the y values of the
// points outside the date window (500, 400, −200 and −300) must not take part, in either line
// mode.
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
  // Rounded to one decimal, −0.01 must print without a minus sign.
  QTest::newRow("negative zero reads 0") << "{value|1}" << -0.01 << "0.0";
  QTest::newRow("general format") << "{value}" << 1.0 / 3 << "0.333333";
  QTest::newRow("clock and two-digit year") << "{value|hh:nn:ss  dd.mm.yy}" << t << "07:08:09  05.03.24";
  QTest::newRow("month name and year") << "{value|mmm d yyyy}" << t << "Mär 5 2024";
  // Text outside the braces is copied as it stands, and {value|0} rounds 273.15 to 273.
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
  // Day two of 1970 is 86400, so 0 is midnight of 1 January 1970 on the local clock, with no zone
  // offset added.
  QCOMPARE(ChartTime::fromDateTime(QDate(1970, 1, 2)), 86400.0);
  // On 29 October 2023 the clock passes through the hour from 02:00 twice; the round trip must
  // still give back 02:30:15 and the same date.
  const QDateTime local(QDate(2023, 10, 29), QTime(2, 30, 15));
  const double t = ChartTime::fromDateTime(local);
  QCOMPARE(ChartTime::toDateTime(t).time(), QTime(2, 30, 15));
  QCOMPARE(ChartTime::toDate(t), QDate(2023, 10, 29));
  // 02:30 on the spring day does not exist on the clock; it becomes 03:30.
  const QDateTime gap = ChartTime::toDateTime(ChartTime::fromParts(2023, 3, 26, 2, 30));
  QVERIFY(gap.isValid());
  QCOMPARE(gap.time(), QTime(3, 30));
  // The number −1 falls on the last second of 1969, so dates are found by rounding down, not
  // toward zero.
  QCOMPARE(ChartTime::toDate(-1), QDate(1969, 12, 31));
  // 31 December at 12:00 plus two months is expected at 1 February 2024, 00:00.
  QCOMPARE(ChartTime::addMonths(ChartTime::fromParts(2023, 12, 31, 12), 2), ChartTime::fromParts(2024, 2, 1));
}

// Locale labels on a 900-pixel axis with records every 60 seconds. Once the markup is removed, the
// first label and the last, promoted label carry the date, and each label in between must match
// others.
void TestChartAxes::localeDateLabels_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<double>("t0");
  QTest::addColumn<double>("span");
  QTest::addColumn<QString>("first");      // the first label
  QTest::addColumn<QString>("others");     // a pattern every other label but the promoted ones matches
  QTest::addColumn<QString>("promotedAt"); // a later label with a second line
  const QLocale de(QLocale::German, QLocale::Germany), en(QLocale::English, QLocale::UnitedStates);
  const double juni21 = ChartTime::fromParts(2023, 6, 21);
  const double juni1 = ChartTime::fromParts(2023, 6, 1);
  const double jahr = ChartTime::fromParts(2023, 1, 1);
  QTest::newRow("German day: times, the date once below each day's first tick")
      << de << juni21 << 86400.0 << QStringLiteral("00:00 21.06.") << QStringLiteral("^\\d\\d:\\d\\d$")
      << QStringLiteral("00:00 22.06.");
  QTest::newRow("English day: the month's name before the day")
      << en << juni21 << 86400.0 << QStringLiteral("00:00 Jun 21") << QStringLiteral("^\\d\\d:\\d\\d$")
      << QStringLiteral("00:00 Jun 22");
  // In the month window the first label joins the day with the month and year, as in "01.06. Juni
  // 2023", and the day labels in between drop the 00:00.
  QTest::newRow("German month: days without 00:00, the month once")
      << de << juni1 << 30 * 86400.0 << QStringLiteral("01.06. Juni 2023")
      << QStringLiteral("^\\d\\d\\.\\d\\d\\.$") << QStringLiteral("01.07. Juli 2023");
  QTest::newRow("English month: days without 00:00, the month once")
      << en << juni1 << 30 * 86400.0 << QStringLiteral("Jun 1 June 2023")
      << QStringLiteral("^[A-Z][a-z]{2} \\d\\d?$") << QStringLiteral("Jul 1 July 2023");
  QTest::newRow("German year: months with their year")
      << de << jahr << 365 * 86400.0 << QStringLiteral("Januar 2023") << QStringLiteral("^[A-Z][a-zä]+ 2023$")
      << QStringLiteral("Januar 2024");
  QTest::newRow("English year: months with their year")
      << en << jahr << 365 * 86400.0 << QStringLiteral("January 2023") << QStringLiteral("^[A-Z][a-z]+ 2023$")
      << QStringLiteral("January 2024");
}

void TestChartAxes::localeDateLabels() {
  QFETCH(QLocale, locale);
  QFETCH(double, t0);
  QFETCH(double, span);
  QFETCH(QString, first);
  QFETCH(QString, others);
  QFETCH(QString, promotedAt);
  Axis axis;
  axis.setDateScale(t0, t0 + span);
  axis.setLocaleLabels(locale, 60);
  axis.layout(0, 0, 900);
  const QList<Axis::Tick> &ticks = axis.ticks();
  // At least four ticks, so that the loop over the middle labels, which skips the first and the
  // last, has something to check.
  QVERIFY(ticks.size() >= 4);
  QCOMPARE(plain(ticks.first().label), first);
  QCOMPARE(plain(ticks.last().label), promotedAt);
  const QRegularExpression muster(others);
  for (int i = 1; i < ticks.size() - 1; ++i)
    QVERIFY2(muster.match(plain(ticks[i].label)).hasMatch(), qPrintable(plain(ticks[i].label)));
}

// The step between the first two ticks must land in smallest..largest. Five minutes of one-minute
// records are marked every 60 s; without a record interval, anything from 1 to 30 s is allowed;
// ten-minute records give exactly 600 s over an hour.
void TestChartAxes::tickStepFollowsTheRecords_data() {
  QTest::addColumn<double>("span");
  QTest::addColumn<double>("records"); // seconds between records, 0: not given
  QTest::addColumn<double>("smallest");
  QTest::addColumn<double>("largest");
  QTest::newRow("five minutes of one-minute records: every minute") << 300.0 << 60.0 << 60.0 << 60.0;
  QTest::newRow("five minutes without a record interval: finer steps") << 300.0 << 0.0 << 1.0 << 30.0;
  QTest::newRow("an hour of ten-minute records: every ten minutes") << 3600.0 << 600.0 << 600.0 << 600.0;
}

void TestChartAxes::tickStepFollowsTheRecords() {
  QFETCH(double, span);
  QFETCH(double, records);
  QFETCH(double, smallest);
  QFETCH(double, largest);
  const double t0 = ChartTime::fromParts(2023, 6, 21, 12);
  Axis axis;
  axis.setDateScale(t0, t0 + span);
  axis.setLocaleLabels(QLocale(QLocale::German, QLocale::Germany), records);
  axis.layout(0, 0, 900);
  const QList<Axis::Tick> &ticks = axis.ticks();
  QVERIFY(ticks.size() >= 2);
  const double step = ticks[1].value - ticks[0].value;
  QVERIFY2(step >= smallest && step <= largest, qPrintable(QString::number(step)));
}

// distinctLineColors(count, taken) must return exactly count colours even when count, as with 60,
// exceeds the safe list. None of them may be pure red, repeat, or appear in taken.
void TestChartAxes::lineColorsAreDistinct_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QList<unsigned>>("taken");
  QTest::newRow("the whole list") << int(ChartColor::safeLineColors().size()) << QList<unsigned>{};
  QTest::newRow("more lines than the list holds") << 60 << QList<unsigned>{};
  QTest::newRow("colours in use are left out") << 10 << QList<unsigned>{0x0072b2, 0xe69f00, 0x123456};
}

void TestChartAxes::lineColorsAreDistinct() {
  QFETCH(int, count);
  QFETCH(QList<unsigned>, taken);
  const QList<unsigned> colors = ChartColor::distinctLineColors(count, taken);
  QCOMPARE(colors.size(), count);
  for (int i = 0; i < colors.size(); ++i) {
    QVERIFY(colors[i] != 0xff0000u);
    QVERIFY(!taken.contains(colors[i]));
    QCOMPARE(colors.count(colors[i]), 1);
  }
  // The list itself: distinct, no red, no white-ish colour a line would
  // vanish in.
  const QList<unsigned> &safe = ChartColor::safeLineColors();
  for (unsigned c : safe) {
    QCOMPARE(safe.count(c), 1);
    QVERIFY(c != 0xff0000u);
    // QColor lightness runs from 0 to 255; staying below 215 keeps the colours clear of white, and
    // a failing colour is printed in hex.
    QVERIFY2(QColor::fromRgb(c).lightness() < 215, qPrintable(QString::number(c, 16)));
  }
}

// Data set 0 uses the default y axis, set 1 uses axis 1 (the right-hand axis rechts) and the green
// set 2 uses axis 2 (band). Each range must stay below ten times its own largest value, so no axis
// is stretched to another set's data.
void TestChartAxes::axesOfTheirOwnKeepTheirRanges() {
  // Two data sets a hundredfold apart: each axis spans its own only, the
  // zone axis in its rows.
  XYChart c(800, 400);
  // Without antialiasing the green line is drawn in exactly 0x00ff00, so its pixels can be found
  // by colour.
  c.setAntialias(false);
  c.setPlotArea(60, 10, 600, 300);
  Layer &l = c.addLineLayer();
  l.addDataSet(QVector<double>{10, 20, 30});
  l.addDataSet(QVector<double>{1000, 2000, 3000}).setYAxis(1);
  l.addDataSet(QVector<double>{0.1, 0.2, 0.3}, 0x00ff00).setYAxis(2);
  Axis &rechts = c.addYAxis();
  rechts.setSide(true);
  Axis &band = c.addYAxis();
  c.yAxis().setZone(0, 200);
  rechts.setZone(0, 200);
  // Zones are given as an offset and a height in rows, counted from the plot area's top at 10:
  // band starts at 10 + 220 = 230 and is 80 rows high, ending with row 309.
  band.setZone(220, 80);
  c.layout();
  QVERIFY(c.yAxis().maxValue() >= 30 && c.yAxis().maxValue() < 100);
  QVERIFY(rechts.maxValue() >= 3000 && rechts.maxValue() < 10000);
  QVERIFY(band.maxValue() >= 0.3 && band.maxValue() < 1);
  // The zone's line lies in the zone's rows, 230 to 309.
  QImage bild = c.makeImage();
  // The start values fail the check: if no green pixel is found, unten stays at −1, below oben.
  int oben = bild.height(), unten = -1;
  // Scans columns 61 to 659 of the 600-pixel plot area that starts at x = 60, leaving out its
  // first column.
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 61; x < 660; ++x)
      if ((bild.pixel(x, y) & 0xffffffu) == 0x00ff00u) {
        oben = qMin(oben, y);
        unten = qMax(unten, y);
      }
  QVERIFY2(oben >= 230 && unten <= 309 && unten > oben,
           qPrintable(QStringLiteral("%1..%2").arg(oben).arg(unten)));
}

QTEST_MAIN(TestChartAxes)
#include "tst_chartaxes.moc"
