#ifndef ARRAYFUNCTIONS_H
#define ARRAYFUNCTIONS_H

// Array helpers the views use to prepare chart data: group marks at a regular
// spacing, aggregation of groups (sum, mean, extremes, count, percentile) and
// element-wise arithmetic. The missing-value mark NoValue never enters a
// result: an element-wise result with a missing operand is missing, and a
// group aggregates only its present values.

#include <QVector>

namespace chart {

namespace ChartArray {

// A sample without reading.
constexpr double NoValue = 1.7e308;

inline bool isMissing(double v) {
  return !(v < NoValue && v > -NoValue);
} // NaN counts as missing

enum class Aggregation {
  Sum = 0,
  Average = 1,
  Minimum = 2,
  Maximum = 3,
  Count = 4,      // number of present values in the group
  Percentile = 5, // linear between closest ranks; 50 gives the median
};

// `count` group marks: 1 at offset, offset + step, offset + 2 * step, ... and 0
// elsewhere. A step below 1 marks only `offset`.
QVector<double> selectRegularSpacing(int count, int step, int offset = 0);

// One result per group. A group starts at every non-zero mark of `groupStarts`
// and runs up to the next mark; values before the first mark belong to no
// group and values beyond the end of `groupStarts` continue the last group.
// A group without present values gives NoValue (Count gives 0). `param` is
// the percentile (0..100) for Aggregation::Percentile and ignored otherwise.
QVector<double> aggregate(const QVector<double> &values, const QVector<double> &groupStarts,
                          Aggregation method, double param = 50);

// The p-th percentile (0..100, clamped) of the present values, interpolated
// linearly between the closest ranks; NoValue when none is present.
double percentile(QVector<double> values, double p);

// Element-wise a * b and a + b. The result has the length of `a`; positions
// where either operand is missing (or `b` has no element) give NoValue.
QVector<double> multiply(const QVector<double> &a, const QVector<double> &b);
QVector<double> add(const QVector<double> &a, const QVector<double> &b);

} // namespace ChartArray

// A chain of the functions above on one working array:
//   ArrayMath(minutes).selectRegularSpacing(60).aggregate(minutes, Aggregation::Percentile, 50).result()
// reduces 1440 minute values to 24 hourly medians.
class ArrayMath {
public:
  explicit ArrayMath(QVector<double> values = {}) : m_values(std::move(values)) {}

  ArrayMath &mul(const QVector<double> &other);
  ArrayMath &mul(double factor);
  ArrayMath &add(const QVector<double> &other);
  ArrayMath &add(double summand);
  // Replaces the working array by group marks of the same length.
  ArrayMath &selectRegularSpacing(int step, int offset = 0);
  // Replaces the working array (taken as group marks) by the aggregates of `values`.
  ArrayMath &aggregate(const QVector<double> &values, ChartArray::Aggregation method, double param = 50);

  const QVector<double> &result() const { return m_values; }

private:
  QVector<double> m_values;
};

} // namespace chart

#endif // ARRAYFUNCTIONS_H
