/*
 * Builds group-start marks, reduces each marked group of a value array to one number, and combines
 * two arrays element by element, with NoValue marking absent samples throughout. ArrayMath chains
 * these on one working array. selectRegularSpacing turns that array into marks of its own length.
 * aggregate then reads it as those marks and replaces it with one result per group, so the marks
 * must exist before aggregating.
 */
#include "arrayfunctions.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace ChartArray {

QVector<double> selectRegularSpacing(int count, int step, int offset) {
  // A negative count gives an empty array. Example: count 7, step 3, offset 1 gives 0 1 0 0 1 0 0.
  QVector<double> marks(qMax(count, 0), 0.0);
  // An offset outside the array leaves every mark 0, so aggregate finds no group and returns an
  // empty result.
  if (offset < 0 || offset >= marks.size())
    return marks;
  if (step < 1) {
    marks[offset] = 1;
    return marks;
  }
  for (qsizetype i = offset; i < marks.size(); i += step)
    marks[i] = 1;
  return marks;
}

double percentile(QVector<double> values, double p) {
  values.erase(std::remove_if(values.begin(), values.end(), isMissing), values.end());
  if (values.isEmpty())
    return NoValue;
  if (!std::isfinite(p))
    p = 50;
  p = std::clamp(p, 0.0, 100.0);
  // Example: values 10 20 30 40 with p 50 give rank 1.5, lo 1 and frac 0.5; a is 20, b is 30, and
  // the result is 25.
  const double rank = p / 100.0 * double(values.size() - 1);
  const qsizetype lo = qsizetype(std::floor(rank));
  const double frac = rank - double(lo);
  // Two partial selections instead of a full sort: groups are reduced often.
  std::nth_element(values.begin(), values.begin() + lo, values.end());
  const double a = values[lo];
  if (frac <= 0 || lo + 1 >= values.size())
    return a;
  // After nth_element every element past lo is at least a, so the smallest of them is the next
  // value in sorted order.
  const double b = *std::min_element(values.begin() + lo + 1, values.end());
  return a + (b - a) * frac;
}

namespace {

double reduce(const double *begin, const double *end, Aggregation method, double param) {
  switch (method) {
  case Aggregation::Percentile:
    return percentile(QVector<double>(begin, end), param);
  case Aggregation::Count: {
    return double(std::count_if(begin, end, [](double v) { return !isMissing(v); }));
  }
  default:
    break;
  }
  double acc = 0;
  qsizetype n = 0;
  for (const double *it = begin; it != end; ++it) {
    const double v = *it;
    if (isMissing(v))
      continue;
    // Minimum and maximum start from the first present value rather than from 0, so groups of only
    // negative or only positive values come out right.
    if (n == 0 && (method == Aggregation::Minimum || method == Aggregation::Maximum))
      acc = v;
    else if (method == Aggregation::Minimum)
      acc = std::min(acc, v);
    else if (method == Aggregation::Maximum)
      acc = std::max(acc, v);
    else
      acc += v;
    ++n;
  }
  if (n == 0)
    return NoValue;
  return method == Aggregation::Average ? acc / double(n) : acc;
}

} // namespace

QVector<double> aggregate(const QVector<double> &values, const QVector<double> &groupStarts,
                          Aggregation method, double param) {
  QVector<double> out;
  const qsizetype n = values.size();
  // Each non-zero mark closes the group opened by the previous one, and the last group is closed
  // after the loop. Example: marks 0 1 0 1 0 over five values give groups [1,3) and [3,5); value 0
  // is in none.
  const qsizetype marked = std::min(n, groupStarts.size());
  qsizetype start = -1;
  for (qsizetype i = 0; i < marked; ++i) {
    if (groupStarts[i] == 0)
      continue;
    if (start >= 0)
      out.append(reduce(values.constData() + start, values.constData() + i, method, param));
    start = i;
  }
  if (start >= 0)
    out.append(reduce(values.constData() + start, values.constData() + n, method, param));
  return out;
}

namespace {
template <typename Op>
QVector<double> elementWise(const QVector<double> &a, const QVector<double> &b, Op op) {
  QVector<double> out(a.size(), NoValue);
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i)
    if (!isMissing(a[i]) && !isMissing(b[i]))
      out[i] = op(a[i], b[i]);
  return out;
}
} // namespace

QVector<double> multiply(const QVector<double> &a, const QVector<double> &b) {
  return elementWise(a, b, [](double x, double y) { return x * y; });
}

QVector<double> add(const QVector<double> &a, const QVector<double> &b) {
  return elementWise(a, b, [](double x, double y) { return x + y; });
}

} // namespace ChartArray

ArrayMath &ArrayMath::mul(const QVector<double> &other) {
  m_values = ChartArray::multiply(m_values, other);
  return *this;
}

ArrayMath &ArrayMath::mul(double factor) {
  // The scalar becomes a constant array of the working length, so a missing factor makes every
  // result missing.
  return mul(QVector<double>(m_values.size(), factor));
}

ArrayMath &ArrayMath::add(const QVector<double> &other) {
  m_values = ChartArray::add(m_values, other);
  return *this;
}

ArrayMath &ArrayMath::add(double summand) {
  return add(QVector<double>(m_values.size(), summand));
}

ArrayMath &ArrayMath::selectRegularSpacing(int step, int offset) {
  m_values = ChartArray::selectRegularSpacing(int(m_values.size()), step, offset);
  return *this;
}

ArrayMath &ArrayMath::aggregate(const QVector<double> &values, ChartArray::Aggregation method, double param) {
  // The working array serves as the marks, so the result has one element per group rather than the
  // length of values.
  m_values = ChartArray::aggregate(values, m_values, method, param);
  return *this;
}

} // namespace chart
