#include "linereduce.h"

#include "linesummary.h"

#include <algorithm>
#include <cmath>

namespace chart {

bool isAscending(const double *x, qsizetype n) {
  for (qsizetype i = 1; i < n; ++i)
    if (x[i] < x[i - 1])
      return false;
  return true;
}

double largestStepBack(const double *x, qsizetype n) {
  double back = 0;
  for (qsizetype i = 1; i < n; ++i) {
    const double d = x[i - 1] - x[i];
    if (d > back)
      back = d;
    else if (d != d)
      return HUGE_VAL;
  }
  return back;
}

bool stepsBack(const double *x, qsizetype first, qsizetype last, size_t maxCount,
               std::vector<qsizetype> &out) {
  out.clear();
  for (qsizetype i = first + 1; i <= last; ++i)
    if (!(x[i] >= x[i - 1])) {
      if (out.size() == maxCount)
        return false;
      out.push_back(i);
    }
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

// The first index in [from, limit + 1] whose x is not below `high`, for x
// ascending over [from, limit]. Columns are short against the whole array,
// so the search gallops from `from` before it bisects.
qsizetype columnEnd(const double *x, qsizetype from, qsizetype limit, double high) {
  qsizetype step = 1, below = from - 1, end = from;
  while (end <= limit && x[end] < high) {
    below = end;
    end = from + step;
    step *= 2;
  }
  return std::lower_bound(x + below + 1, x + qMin(end, limit + 1), high) - x;
}

// Below high(c) a point surely lies in column c (x ascending and the column
// formula monotonic); at or above it PixelScale::column() decides. The safety
// margin keeps rounding from ever moving a point to another column than
// PixelScale::column() gives it.
struct ColumnBound {
  explicit ColumnBound(const PixelScale &s)
      : xMin(s.xMin), left(s.left), kx(s.xMax - s.xMin > 0 ? (s.width - 1) / (s.xMax - s.xMin) : 0),
        margin(1e-12 * (std::abs(s.xMin) + std::abs(s.xMax - s.xMin)) + 1e-300) {}
  double high(int c) const { return xMin + (c - left + 0.5) / kx - margin; }

  double xMin;
  int left;
  double kx; // columns per x unit; 0 for an empty x range
  double margin;
};

// The lowest and highest value of a column so far, with their indices.
struct Extremes {
  double low, high;
  qsizetype lowest, highest;
};

// The hot loop of both reductions: widens e by y[from, last] up to the first
// missing value or, when Bounded, the first x not below `high`; returns where
// it stopped (last + 1 when it went through). Without a summary a column's
// values are read anyway, and reading x beside them costs less than
// searching x for the column's end.
template <bool Bounded>
qsizetype widenExtremes(const double *y, qsizetype from, qsizetype last, Extremes &e,
                        const double *x = nullptr, double high = 0) {
  double lo = e.low, hi = e.high;
  qsizetype jLo = e.lowest, jHi = e.highest, j = from;
  for (; j <= last; ++j) {
    const double w = y[j];
    if ((Bounded && !(x[j] < high)) || isMissingValue(w))
      break;
    if (w < lo) {
      lo = w;
      jLo = j;
    }
    if (w > hi) {
      hi = w;
      jHi = j;
    }
  }
  e = Extremes{lo, hi, jLo, jHi};
  return j;
}

// The summary when it covers y[0, count), y starting at `offset` in the
// summary's array; null otherwise.
const LineSummary *covering(const LineSummary *summary, const double *y, qsizetype count, qsizetype offset) {
  if (!summary || !y || offset < 0 || offset > summary->count() || count > summary->count() - offset)
    return nullptr;
  return summary->values() + offset == y ? summary : nullptr;
}

// Every point, snapped to its pixel.
void reduceAll(const double *x, const double *y, qsizetype first, qsizetype last, const PixelScale &s,
               double scale, double offset, ReducedLine &out) {
  bool inRun = false;
  for (qsizetype i = first; i <= last; ++i) {
    const double v = y[i];
    if (isMissingValue(v)) {
      if (inRun)
        out.runEnds.push_back(qsizetype(out.points.size()));
      inRun = false;
      continue;
    }
    out.points.push_back(PixelPoint{s.column(x ? x[i] : double(i)), s.row(v * scale + offset), i, v});
    inRun = true;
  }
  if (inRun)
    out.runEnds.push_back(qsizetype(out.points.size()));
}

} // namespace

void reduceColumns(const double *x, const double *y, qsizetype first, qsizetype last, const PixelScale &s,
                   bool ascending, ReducedLine &out, const LineSummary *summary, qsizetype summaryOffset) {
  summary = covering(summary, y, last + 1, summaryOffset);
  out.clear();
  if (!y || first > last)
    return;
  const ColumnBound bound(s);
  bool boundaryShortcut = x && bound.kx > 0;
  // x that steps back now and then (the hour repeated when the clock is
  // turned back) ascends between the steps: the shortcut is taken there.
  // The places where x does not ascend; x of no order at all goes without.
  std::vector<qsizetype> breaks;
  if (boundaryShortcut && !ascending)
    boundaryShortcut = stepsBack(x, first, last, MaxStepsBack, breaks);
  size_t nextBreak = 0;

  bool inRun = false;
  int col = 0;
  double high = 0;
  qsizetype iFirst = 0, iLast = 0;
  double vFirst = 0, vLast = 0;
  Extremes ext{0, 0, 0, 0};

  // The values travel with the indices: reading them back from y later would
  // miss the cache once per point.
  const auto flushColumn = [&]() {
    qsizetype idx[4] = {iFirst, ext.lowest, ext.highest, iLast};
    double val[4] = {vFirst, ext.low, ext.high, vLast};
    if (idx[1] > idx[2]) { // lowest and highest in the order they occur
      std::swap(idx[1], idx[2]);
      std::swap(val[1], val[2]);
    }
    qsizetype previous = -1;
    for (int k = 0; k < 4; ++k) {
      if (idx[k] != previous)
        out.points.push_back(PixelPoint{col, 0, idx[k], val[k]});
      previous = idx[k];
    }
  };

  for (qsizetype i = first; i <= last;) {
    const double v = y[i];
    if (isMissingValue(v)) {
      if (inRun) {
        flushColumn();
        out.runEnds.push_back(qsizetype(out.points.size()));
        inRun = false;
      }
      ++i;
      continue;
    }
    const int c = s.column(x ? x[i] : double(i));
    if (inRun && c == col) {
      if (v < ext.low) {
        ext.low = v;
        ext.lowest = i;
      } else if (v > ext.high) {
        ext.high = v;
        ext.highest = i;
      }
    } else {
      if (inRun)
        flushColumn();
      inRun = true;
      col = c;
      high = bound.kx > 0 ? bound.high(c) : 0;
      iFirst = i;
      vFirst = v;
      ext = Extremes{v, v, i, i};
    }
    vLast = v;
    iLast = i++;
    if (!boundaryShortcut)
      continue;
    // x ascends over [i - 1, limit]: the points below `high` surely share
    // the column.
    while (nextBreak < breaks.size() && breaks[nextBreak] < i)
      ++nextBreak;
    const qsizetype limit = nextBreak < breaks.size() ? breaks[nextBreak] - 1 : last;
    if (summary) {
      const qsizetype end = columnEnd(x, i, limit, high);
      if (end == i)
        continue;
      // Without a gap among them the summary gives their extremes.
      const LineSummary::Range r = summary->query(i + summaryOffset, end - 1 + summaryOffset);
      if (!r.gap) {
        if (r.low < ext.low) {
          ext.low = r.low;
          ext.lowest = r.lowest - summaryOffset;
        }
        if (r.high > ext.high) {
          ext.high = r.high;
          ext.highest = r.highest - summaryOffset;
        }
        iLast = end - 1;
        vLast = y[iLast];
        i = end;
        continue;
      }
    }
    const qsizetype j = widenExtremes<true>(y, i, limit, ext, x, high);
    if (j > i) {
      iLast = j - 1;
      vLast = y[iLast];
    }
    i = j;
  }
  if (inRun) {
    flushColumn();
    out.runEnds.push_back(qsizetype(out.points.size()));
  }
}

void columnSpans(const double *x, qsizetype first, qsizetype last, const PixelScale &s,
                 std::vector<ColumnSpan> &out, const std::vector<qsizetype> *steps) {
  out.clear();
  if (!x || first > last)
    return;
  const ColumnBound bound(s);
  size_t nextStep = 0;
  for (qsizetype i = first; i <= last;) {
    const int c = s.column(x[i]);
    qsizetype end = i + 1;
    if (bound.kx > 0) {
      // x ascends over [i, limit].
      while (steps && nextStep < steps->size() && (*steps)[nextStep] <= i)
        ++nextStep;
      const qsizetype limit = steps && nextStep < steps->size() ? (*steps)[nextStep] - 1 : last;
      end = columnEnd(x, i + 1, limit, bound.high(c));
    }
    while (end <= last && s.column(x[end]) == c)
      ++end;
    out.push_back(ColumnSpan{c, i, end - 1});
    i = end;
  }
}

void reduceSpans(const std::vector<ColumnSpan> &spans, const double *y, qsizetype count,
                 const LineSummary *summary, ReducedLine &out, qsizetype summaryOffset) {
  out.clear();
  if (!y || count <= 0)
    return;
  summary = covering(summary, y, count, summaryOffset);
  const qsizetype off = summaryOffset;
  bool inRun = false;
  // First, lowest, highest and last point of an unbroken piece of a column.
  const auto emit = [&out](int col, qsizetype iF, double vF, Extremes e, qsizetype iL, double vL) {
    if (e.lowest > e.highest) { // lowest and highest in the order they occur
      std::swap(e.lowest, e.highest);
      std::swap(e.low, e.high);
    }
    out.points.push_back(PixelPoint{col, 0, iF, vF});
    if (e.lowest != iF)
      out.points.push_back(PixelPoint{col, 0, e.lowest, e.low});
    if (e.highest != e.lowest)
      out.points.push_back(PixelPoint{col, 0, e.highest, e.high});
    if (iL != e.highest)
      out.points.push_back(PixelPoint{col, 0, iL, vL});
  };
  // The summary's reads land far apart: the columns ahead are announced
  // while this one is reduced.
  constexpr size_t Ahead = 2;
  if (summary)
    for (size_t k = 0; k < Ahead && k < spans.size(); ++k)
      summary->prefetch(spans[k].first + off, qMin(spans[k].last, count - 1) + off);
  if (!spans.empty()) { // at most four points per column, and never more than there are values
    const qsizetype values = qMin(spans.back().last, count - 1) - spans.front().first + 1;
    out.points.reserve(size_t(qBound<qsizetype>(0, values, 4 * qsizetype(spans.size()))));
  }
  for (size_t s = 0; s < spans.size(); ++s) {
    const ColumnSpan &span = spans[s];
    const qsizetype a = span.first, b = qMin(span.last, count - 1);
    if (a > b)
      break;
    if (summary && s + Ahead < spans.size())
      summary->prefetch(spans[s + Ahead].first + off, qMin(spans[s + Ahead].last, count - 1) + off);
    if (summary) {
      const LineSummary::Range r = summary->query(a + off, b + off);
      if (!r.gap) {
        inRun = true;
        emit(span.column, a, y[a], Extremes{r.low, r.high, r.lowest - off, r.highest - off}, b, y[b]);
        continue;
      }
    }
    // A column with a gap (or without summary): every value in turn.
    bool open = false;
    qsizetype iF = 0;
    double vF = 0;
    Extremes e{0, 0, 0, 0};
    for (qsizetype j = a; j <= b; ++j) {
      if (open) {
        j = widenExtremes<false>(y, j, b, e);
        emit(span.column, iF, vF, e, j - 1, y[j - 1]);
        open = false;
        if (j > b)
          break;
      }
      const double v = y[j];
      if (isMissingValue(v)) {
        if (inRun)
          out.runEnds.push_back(qsizetype(out.points.size()));
        inRun = false;
        continue;
      }
      open = inRun = true;
      iF = j;
      vF = v;
      e = Extremes{v, v, j, j};
    }
    if (open)
      emit(span.column, iF, vF, e, b, y[b]);
  }
  if (inRun)
    out.runEnds.push_back(qsizetype(out.points.size()));
}

void assignRows(ReducedLine &line, const PixelScale &pixels, double scale, double offset) {
  if (scale == 1 && offset == 0) {
    for (PixelPoint &p : line.points)
      p.y = pixels.row(p.value);
  } else {
    for (PixelPoint &p : line.points)
      p.y = pixels.row(p.value * scale + offset);
  }
}

void reduceLine(const double *x, const double *y, qsizetype first, qsizetype last, const PixelScale &pixels,
                bool fast, ReducedLine &out, double scale, double offset) {
  out.clear();
  if (!y || first > last)
    return;
  if (fast) {
    reduceColumns(x, y, first, last, pixels, x ? isAscending(x + first, last - first + 1) : true, out);
    assignRows(out, pixels, scale, offset);
  } else {
    reduceAll(x, y, first, last, pixels, scale, offset, out);
  }
}

} // namespace chart
