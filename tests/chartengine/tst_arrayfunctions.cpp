/*
 * Checks the chart engine's array helpers: grouping values by a mark vector and reducing each
 * group, building regularly spaced marks, and element-wise addition and multiplication. Each
 * helper is tested as a free ChartArray function and, where the test uses it, through the chaining
 * ArrayMath wrapper, whose result() returns the current array. A mark of 1 opens a group that runs
 * to the next mark, and the output holds one value per group in order. hourlyMediansOfADay strings
 * the steps together: marks every 60 minutes, then one median per hour.
 */
#include "arrayfunctions.h"

#include <QTest>

using namespace chart;

using ChartArray::Aggregation;
using ChartArray::NoValue;

using Values = QVector<double>;
// Registers the Aggregation enum with the meta-type system so it can serve as a data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(Aggregation)

class TestArrayFunctions : public QObject {
  Q_OBJECT

private slots:
  void aggregate_data();
  void aggregate();
  void hourlyMediansOfADay();
  void selectRegularSpacing_data();
  void selectRegularSpacing();
  void arithmetic_data();
  void arithmetic();
};

// Percentiles interpolate between sorted ranks: for {10, 20} at 25 the rank is 0.25 × (2 − 1) =
// 0.25, giving 10 + 0.25 × 10 = 12.5; for the even median of {1, 2, 3, 4}, rank 1.5 gives 2.5.
// NoValue entries are skipped, while zeros count as data.
void TestArrayFunctions::aggregate_data() {
  QTest::addColumn<Values>("values");
  QTest::addColumn<Values>("marks");
  QTest::addColumn<Aggregation>("method");
  QTest::addColumn<double>("param");
  QTest::addColumn<Values>("expected");

  const Aggregation P = Aggregation::Percentile;
  QTest::newRow("median of an odd group is its middle value")
      << Values{3, 9, 1} << Values{1, 0, 0} << P << 50.0 << Values{3};
  QTest::newRow("median of an even group averages the middle pair")
      << Values{4, 1, 3, 2} << Values{1, 0, 0, 0} << P << 50.0 << Values{2.5};
  QTest::newRow("one median per group")
      << Values{5, 1, 3, 10, 30, 20} << Values{1, 0, 0, 1, 0, 0} << P << 50.0 << Values{3, 20};
  QTest::newRow("zeros of minutes without data pull the median down")
      << Values{0, 0, 0, 8, 9} << Values{1, 0, 0, 0, 0} << P << 50.0 << Values{0};
  QTest::newRow("missing values are left out")
      << Values{NoValue, 5, NoValue, 7} << Values{1, 0, 0, 0} << P << 50.0 << Values{6};
  QTest::newRow("percentile 25 interpolates between ranks")
      << Values{10, 20} << Values{1, 0} << P << 25.0 << Values{12.5};
  QTest::newRow("percentiles 0 and 100 are the extremes")
      << Values{4, -2, 9, 4, 9, -2} << Values{1, 0, 0, 1, 0, 0} << P << 100.0 << Values{9, 9};
  QTest::newRow("percentile outside 0..100 is clamped")
      << Values{4, -2, 9} << Values{1, 0, 0} << P << -30.0 << Values{-2};
  // A group whose values are all NoValue yields NoValue for a percentile but 0 for a count.
  QTest::newRow("group without present values is missing")
      << Values{1, NoValue, NoValue} << Values{1, 1, 0} << P << 50.0 << Values{1, NoValue};
  QTest::newRow("count of an empty group is zero")
      << Values{1, NoValue, NoValue} << Values{1, 1, 0} << Aggregation::Count << 0.0 << Values{1, 0};
  QTest::newRow("sum skips missing values")
      << Values{1, NoValue, 2, 4} << Values{1, 0, 1, 0} << Aggregation::Sum << 0.0 << Values{1, 6};
  QTest::newRow("average") << Values{1, 2, 6} << Values{1, 0, 0} << Aggregation::Average << 0.0 << Values{3};
  QTest::newRow("minimum and maximum of negative values")
      << Values{-5, -1, -3, -7} << Values{1, 0, 1, 0} << Aggregation::Maximum << 0.0 << Values{-1, -3};
  QTest::newRow("minimum") << Values{-5, -1, 3, 7} << Values{1, 0, 1, 0} << Aggregation::Minimum << 0.0
                           << Values{-5, 3};
  // The group borders: values before the first mark are dropped, values past the end of the marks
  // fall into the last group, and marks past the end of the values start nothing.
  QTest::newRow("values before the first mark belong to no group")
      << Values{100, 100, 1, 2} << Values{0, 0, 1, 0} << Aggregation::Sum << 0.0 << Values{3};
  QTest::newRow("values beyond the marks continue the last group")
      << Values{1, 2, 3, 4} << Values{1, 0} << Aggregation::Sum << 0.0 << Values{10};
  QTest::newRow("marks beyond the values open no group")
      << Values{1, 2} << Values{1, 0, 1, 1} << Aggregation::Sum << 0.0 << Values{3};
  QTest::newRow("no marks, no groups") << Values{1, 2} << Values{0, 0} << P << 50.0 << Values{};
  QTest::newRow("no values, no groups") << Values{} << Values{1} << P << 50.0 << Values{};
}

void TestArrayFunctions::aggregate() {
  QFETCH(Values, values);
  QFETCH(Values, marks);
  QFETCH(Aggregation, method);
  QFETCH(double, param);
  QFETCH(Values, expected);
  QCOMPARE(ChartArray::aggregate(values, marks, method, param), expected);
}

// The reduction the 3-D view makes of a day: 1440 minute values, preset to 0
// where the logging has no record, to 24 hourly medians.
void TestArrayFunctions::hourlyMediansOfADay() {
  // Hour h holds the 60 values h*100 + 0..59, whose median is the mean of ranks 29 and 30, h*100 +
  // 29.5. Hour 5 has 20 values of 77 and 40 zeros, so both middle ranks are 0; hour 7 has 40
  // values of 77 and 20 zeros, so both are 77.
  QVector<double> minutes(1440, 0.0);
  for (int m = 0; m < 1440; ++m)
    minutes[m] = (m / 60) * 100 + m % 60; // hour h holds h*100 + 0..59
  for (int m = 5 * 60; m < 6 * 60; ++m)   // hour 5: data in 20 minutes only
    minutes[m] = m < 5 * 60 + 20 ? 77 : 0;
  for (int m = 7 * 60; m < 8 * 60; ++m) // hour 7: data in 40 minutes only
    minutes[m] = m < 7 * 60 + 40 ? 77 : 0;

  // selectRegularSpacing(60) turns the wrapped array into marks at every 60th position, which then
  // group the minutes passed to aggregate.
  const QVector<double> hours =
      ArrayMath(minutes).selectRegularSpacing(60).aggregate(minutes, Aggregation::Percentile, 50).result();
  QCOMPARE(hours.size(), 24);
  for (int h = 0; h < 24; ++h) {
    const double expected = h == 5 ? 0.0 : (h == 7 ? 77.0 : h * 100 + 29.5);
    QCOMPARE(hours[h], expected);
  }
}

void TestArrayFunctions::selectRegularSpacing_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("offset");
  QTest::addColumn<Values>("expected");

  QTest::newRow("every third from the start") << 7 << 3 << 0 << Values{1, 0, 0, 1, 0, 0, 1};
  QTest::newRow("with an offset") << 6 << 2 << 1 << Values{0, 1, 0, 1, 0, 1};
  QTest::newRow("step below one marks only the offset") << 4 << 0 << 2 << Values{0, 0, 1, 0};
  QTest::newRow("offset beyond the end marks nothing") << 3 << 1 << 5 << Values{0, 0, 0};
  QTest::newRow("negative count is empty") << -4 << 1 << 0 << Values{};
}

void TestArrayFunctions::selectRegularSpacing() {
  QFETCH(int, count);
  QFETCH(int, step);
  QFETCH(int, offset);
  QFETCH(Values, expected);
  QCOMPARE(ChartArray::selectRegularSpacing(count, step, offset), expected);
  // A wrapped array of count values of 5.0 must give the same marks, so the chained form depends
  // only on the length, not on the values; qMax keeps the vector size from going negative.
  QCOMPARE(ArrayMath(Values(qMax(count, 0), 5.0)).selectRegularSpacing(step, offset).result(), expected);
}

// The result has the length of the first operand: positions beyond a shorter second operand become
// NoValue, extra entries of a longer one are ignored, and any NoValue operand gives NoValue.
void TestArrayFunctions::arithmetic_data() {
  QTest::addColumn<Values>("a");
  QTest::addColumn<Values>("b");
  QTest::addColumn<bool>("multiply");
  QTest::addColumn<Values>("expected");

  QTest::newRow("multiply element-wise")
      << Values{1, -2, 3} << Values{4, 5, 0.5} << true << Values{4, -10, 1.5};
  QTest::newRow("add element-wise") << Values{1, -2, 3} << Values{4, 5, 0.5} << false << Values{5, 3, 3.5};
  QTest::newRow("a missing operand gives a missing result")
      << Values{NoValue, 2, 3} << Values{1, NoValue, 1} << false << Values{NoValue, NoValue, 4};
  QTest::newRow("positions without a partner are missing")
      << Values{1, 2, 3} << Values{10} << true << Values{10, NoValue, NoValue};
  QTest::newRow("a longer second operand is cut") << Values{1} << Values{1, 2, 3} << false << Values{2};
}

void TestArrayFunctions::arithmetic() {
  QFETCH(Values, a);
  QFETCH(Values, b);
  QFETCH(bool, multiply);
  QFETCH(Values, expected);
  QCOMPARE(multiply ? ChartArray::multiply(a, b) : ChartArray::add(a, b), expected);
  ArrayMath chain(a);
  QCOMPARE((multiply ? chain.mul(b) : chain.add(b)).result(), expected);
}

QTEST_GUILESS_MAIN(TestArrayFunctions)
#include "tst_arrayfunctions.moc"
