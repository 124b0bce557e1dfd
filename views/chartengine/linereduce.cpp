#include "linereduce.h"

#include <algorithm>
#include <cmath>

namespace {
// Keeps pixel coordinates of far-away points inside int range and cheap to draw.
constexpr double PixelLimit = 1.0e6;

inline int toPixel(double v) {
  if (!(v > -PixelLimit))
    return int(-PixelLimit);
  if (!(v < PixelLimit))
    return int(PixelLimit);
  return int(std::floor(v + 0.5));
}
} // namespace

int PixelScale::column(double x) const {
  const double span = xMax - xMin;
  const double k = span > 0 ? (width - 1) / span : 0;
  return left + toPixel((x - xMin) * k);
}

int PixelScale::row(double y) const {
  const double span = yMax - yMin;
  const double k = span > 0 ? (height - 1) / span : 0;
  return top + toPixel((yMax - y) * k);
}

bool isAscending(const double *x, qsizetype n) {
  for (qsizetype i = 1; i < n; ++i)
    if (x[i] < x[i - 1])
      return false;
  return true;
}

bool visibleRange(const double *x, qsizetype n, double xMin, double xMax, qsizetype &first, qsizetype &last) {
  if (n <= 0 || !x)
    return false;
  const double *lo = std::lower_bound(x, x + n, xMin);
  const double *hi = std::upper_bound(x, x + n, xMax);
  if (lo == x + n || hi == x) // everything left of, or right of, the window
    return false;
  first = qMax<qsizetype>(0, (lo - x) - 1);
  last = qMin<qsizetype>(n - 1, hi - x);
  return true;
}

bool valueRange(const double *x, const double *y, qsizetype first, qsizetype last, double xMin, double xMax,
                double &lo, double &hi) {
  double mn = HUGE_VAL, mx = -HUGE_VAL;
  for (qsizetype i = first; i <= last; ++i) {
    const double v = y[i];
    if (isMissingValue(v) || (x && !(x[i] >= xMin && x[i] <= xMax)))
      continue;
    mn = std::min(mn, v);
    mx = std::max(mx, v);
  }
  if (!(mn <= mx))
    return false;
  lo = mn;
  hi = mx;
  return true;
}

namespace {

template <bool Fast>
void reduce(const double *x, const double *y, qsizetype first, qsizetype last, const PixelScale &s,
            ReducedLine &out) {
  const double xSpan = s.xMax - s.xMin;
  const double kx = xSpan > 0 ? (s.width - 1) / xSpan : 0;
  const double ySpan = s.yMax - s.yMin;
  const double ky = ySpan > 0 ? (s.height - 1) / ySpan : 0;
  const auto rowOf = [&](double v) { return s.top + toPixel((s.yMax - v) * ky); };

  bool inRun = false;
  int col = 0;
  // Column state of the fast mode: first, lowest, highest and last point.
  qsizetype iFirst = 0, iMin = 0, iMax = 0, iLast = 0;
  double vMin = 0, vMax = 0;

  const auto flushColumn = [&]() {
    if (!Fast)
      return;
    qsizetype idx[4] = {iFirst, iMin, iMax, iLast};
    std::sort(idx + 1, idx + 3); // min and max in the order they occur
    qsizetype previous = -1;
    for (qsizetype i : idx) {
      if (i == previous)
        continue;
      out.points.push_back(PixelPoint{col, rowOf(y[i]), i});
      previous = i;
    }
  };
  const auto endRun = [&]() {
    if (!inRun)
      return;
    flushColumn();
    out.runEnds.push_back(qsizetype(out.points.size()));
    inRun = false;
  };

  for (qsizetype i = first; i <= last; ++i) {
    const double v = y[i];
    if (isMissingValue(v)) {
      endRun();
      continue;
    }
    const int c = s.left + toPixel(((x ? x[i] : double(i)) - s.xMin) * kx);
    if (!Fast) {
      out.points.push_back(PixelPoint{c, rowOf(v), i});
      inRun = true;
      continue;
    }
    if (inRun && c == col) {
      iLast = i;
      if (v < vMin) {
        vMin = v;
        iMin = i;
      } else if (v > vMax) {
        vMax = v;
        iMax = i;
      }
      continue;
    }
    if (inRun)
      flushColumn();
    inRun = true;
    col = c;
    iFirst = iMin = iMax = iLast = i;
    vMin = vMax = v;
  }
  endRun();
}

} // namespace

void reduceLine(const double *x, const double *y, qsizetype first, qsizetype last, const PixelScale &scale,
                bool fast, ReducedLine &out) {
  out.clear();
  if (!y || first > last)
    return;
  if (fast)
    reduce<true>(x, y, first, last, scale, out);
  else
    reduce<false>(x, y, first, last, scale, out);
}
