#include "linereduce.h"

#include "linesummary.h"

#include <algorithm>
#include <cmath>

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
                   bool ascending, ReducedLine &out, const LineSummary *summary) {
  if (summary && (summary->values() != y || summary->count() <= last))
    summary = nullptr;
  out.clear();
  if (!y || first > last)
    return;
  const double xSpan = s.xMax - s.xMin;
  const double kx = xSpan > 0 ? (s.width - 1) / xSpan : 0;
  // Below `high` a point surely lies in the current column (x ascending and
  // the column formula monotonic); at or above it the formula decides. The
  // safety margin keeps rounding from ever moving a point to another column
  // than PixelScale::column() gives it.
  const double margin = 1e-12 * (std::abs(s.xMin) + std::abs(xSpan)) + 1e-300;
  bool boundaryShortcut = x && kx > 0;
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
  qsizetype iFirst = 0, iMin = 0, iMax = 0, iLast = 0;
  double vFirst = 0, vMin = 0, vMax = 0, vLast = 0;

  // The values travel with the indices: reading them back from y later would
  // miss the cache once per point.
  const auto flushColumn = [&]() {
    qsizetype idx[4] = {iFirst, iMin, iMax, iLast};
    double val[4] = {vFirst, vMin, vMax, vLast};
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
      if (v < vMin) {
        vMin = v;
        iMin = i;
      } else if (v > vMax) {
        vMax = v;
        iMax = i;
      }
    } else {
      if (inRun)
        flushColumn();
      inRun = true;
      col = c;
      high = kx > 0 ? s.xMin + (c - s.left + 0.5) / kx - margin : 0;
      iFirst = iMin = iMax = i;
      vFirst = vMin = vMax = v;
    }
    vLast = v;
    iLast = i++;
    if (!boundaryShortcut)
      continue;
    // x ascends over [i - 1, limit].
    while (nextBreak < breaks.size() && breaks[nextBreak] < i)
      ++nextBreak;
    const qsizetype limit = nextBreak < breaks.size() ? breaks[nextBreak] - 1 : last;
    double lo = vMin, hi = vMax;
    qsizetype jLo = iMin, jHi = iMax, j = i;
    if (summary && i <= limit) {
      // Points before `end` surely share the column; without a gap among
      // them the summary gives their extremes.
      // Galloping search: the column ends close to i, so probe near it first.
      qsizetype step = 1, below = i - 1, end = i;
      while (end <= limit && x[end] < high) {
        below = end;
        end = i + step;
        step *= 2;
      }
      end = std::lower_bound(x + below + 1, x + qMin(end, limit + 1), high) - x;
      if (end > i) {
        const LineSummary::Range r = summary->query(i, end - 1);
        if (!r.gap) {
          if (r.low < vMin) {
            vMin = r.low;
            iMin = r.lowest;
          }
          if (r.high > vMax) {
            vMax = r.high;
            iMax = r.highest;
          }
          iLast = end - 1;
          vLast = y[iLast];
          i = end;
          continue;
        }
      }
    }
    // The hot loop: points that surely share the column, until a gap.
    for (; j <= limit; ++j) {
      const double w = y[j];
      if (!(x[j] < high) || isMissingValue(w))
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
    vMin = lo;
    vMax = hi;
    iMin = jLo;
    iMax = jHi;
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
  const double xSpan = s.xMax - s.xMin;
  const double kx = xSpan > 0 ? (s.width - 1) / xSpan : 0;
  const double margin = 1e-12 * (std::abs(s.xMin) + std::abs(xSpan)) + 1e-300;
  size_t nextStep = 0;
  for (qsizetype i = first; i <= last;) {
    const int c = s.column(x[i]);
    qsizetype end = i + 1;
    if (kx > 0) {
      // x ascends over [i, limit].
      while (steps && nextStep < steps->size() && (*steps)[nextStep] <= i)
        ++nextStep;
      const qsizetype limit = steps && nextStep < steps->size() ? (*steps)[nextStep] - 1 : last;
      // Below `high` the column is surely c (see reduceColumns); gallop
      // there, as columns are short against the whole array.
      const double high = s.xMin + (c - s.left + 0.5) / kx - margin;
      qsizetype step = 1, below = i;
      while (end <= limit && x[end] < high) {
        below = end;
        end = i + (step *= 2);
      }
      end = std::lower_bound(x + below + 1, x + qMin(end, limit + 1), high) - x;
    }
    while (end <= last && s.column(x[end]) == c)
      ++end;
    out.push_back(ColumnSpan{c, i, end - 1});
    i = end;
  }
}

void reduceSpans(const std::vector<ColumnSpan> &spans, const double *y, qsizetype count,
                 const LineSummary *summary, ReducedLine &out) {
  out.clear();
  if (!y || count <= 0)
    return;
  if (summary && (summary->values() != y || summary->count() < count))
    summary = nullptr;
  bool inRun = false;
  const auto emit = [&out](int col, qsizetype iF, double vF, qsizetype iLo, double vLo, qsizetype iHi,
                           double vHi, qsizetype iL, double vL) {
    if (iLo > iHi) { // lowest and highest in the order they occur
      std::swap(iLo, iHi);
      std::swap(vLo, vHi);
    }
    out.points.push_back(PixelPoint{col, 0, iF, vF});
    if (iLo != iF)
      out.points.push_back(PixelPoint{col, 0, iLo, vLo});
    if (iHi != iLo)
      out.points.push_back(PixelPoint{col, 0, iHi, vHi});
    if (iL != iHi)
      out.points.push_back(PixelPoint{col, 0, iL, vL});
  };
  // The summary's reads land far apart: the columns ahead are announced
  // while this one is reduced.
  constexpr size_t Ahead = 2;
  if (summary)
    for (size_t k = 0; k < Ahead && k < spans.size(); ++k)
      summary->prefetch(spans[k].first, qMin(spans[k].last, count - 1));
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
      summary->prefetch(spans[s + Ahead].first, qMin(spans[s + Ahead].last, count - 1));
    if (summary) {
      const LineSummary::Range r = summary->query(a, b);
      if (!r.gap) {
        inRun = true;
        emit(span.column, a, y[a], r.lowest, r.low, r.highest, r.high, b, y[b]);
        continue;
      }
    }
    // A column with a gap (or without summary): every value in turn.
    bool open = false;
    qsizetype iF = 0, iLo = 0, iHi = 0, iL = 0;
    double vF = 0, vLo = 0, vHi = 0, vL = 0;
    for (qsizetype j = a; j <= b; ++j) {
      if (open) {
        // The hot loop: extremes up to the next gap or the column's end.
        double lo = vLo, hi = vHi;
        qsizetype jLo = iLo, jHi = iHi;
        for (; j <= b; ++j) {
          const double w = y[j];
          if (isMissingValue(w))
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
        vLo = lo;
        vHi = hi;
        iLo = jLo;
        iHi = jHi;
        iL = j - 1;
        vL = y[iL];
        if (j > b)
          break;
      }
      const double v = y[j];
      if (isMissingValue(v)) {
        if (open)
          emit(span.column, iF, vF, iLo, vLo, iHi, vHi, iL, vL);
        open = false;
        if (inRun)
          out.runEnds.push_back(qsizetype(out.points.size()));
        inRun = false;
        continue;
      }
      if (!open) {
        open = inRun = true;
        iF = iLo = iHi = iL = j;
        vF = vLo = vHi = vL = v;
        continue;
      }
      if (v < vLo) {
        vLo = v;
        iLo = j;
      }
      if (v > vHi) {
        vHi = v;
        iHi = j;
      }
      iL = j;
      vL = v;
    }
    if (open)
      emit(span.column, iF, vF, iLo, vLo, iHi, vHi, iL, vL);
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
