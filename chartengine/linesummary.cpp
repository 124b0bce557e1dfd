#include "linesummary.h"

#include "linereduce.h"

#include <cmath>

namespace chart {

namespace {

// The running extremes of a query or of a block being built. Values are
// taken from left to right and only a strictly lower or higher value
// replaces the one kept, so the first of equal extremes stays.
struct Extremes {
  double low = HUGE_VAL, high = -HUGE_VAL;
  qsizetype lowest = -1, highest = -1;

  // Every value of [a, b]; false at a missing value.
  bool scan(const double *v, qsizetype a, qsizetype b) {
    double lo = low, hi = high;
    qsizetype iLo = lowest, iHi = highest;
    bool complete = true;
    for (qsizetype j = a; j <= b; ++j) {
      const double w = v[j];
      if (isMissingValue(w)) {
        complete = false;
        break;
      }
      if (w < lo) {
        lo = w;
        iLo = j;
      }
      if (w > hi) {
        hi = w;
        iHi = j;
      }
    }
    low = lo;
    high = hi;
    lowest = iLo;
    highest = iHi;
    return complete;
  }

  void take(double lo, qsizetype iLo, double hi, qsizetype iHi) {
    if (lo < low) {
      low = lo;
      lowest = iLo;
    }
    if (hi > high) {
      high = hi;
      highest = iHi;
    }
  }
};

} // namespace

LineSummary::LineSummary(const double *values, qsizetype count)
    : m_values(values), m_count(values ? qMax<qsizetype>(0, count) : 0) {
  m_small.resize(size_t((m_count + Small - 1) / Small));
  m_large.resize(size_t((m_count + Large - 1) / Large));
  for (size_t b = 0; b < m_small.size(); ++b) {
    const qsizetype start = qsizetype(b) * Small;
    Extremes e;
    Block &block = m_small[b];
    if (!e.scan(values, start, qMin(start + Small, m_count) - 1)) {
      block.lowest = block.highest = Gap;
      continue;
    }
    block = Block{e.low, e.high, quint32(e.lowest - start), quint32(e.highest - start)};
  }
  // A large block is the sum of its small ones, taken in order.
  for (size_t b = 0; b < m_large.size(); ++b) {
    const qsizetype start = qsizetype(b) * Large;
    const size_t from = b * PerLarge, to = qMin(from + PerLarge, m_small.size());
    Extremes e;
    bool gap = false;
    for (size_t k = from; k < to; ++k) {
      const Block &s = m_small[k];
      if (s.lowest == Gap) {
        gap = true;
        break;
      }
      const qsizetype base = qsizetype(k) * Small;
      e.take(s.low, base + s.lowest, s.high, base + s.highest);
    }
    Block &block = m_large[b];
    if (gap)
      block.lowest = block.highest = Gap;
    else
      block = Block{e.low, e.high, quint32(e.lowest - start), quint32(e.highest - start)};
  }
}

LineSummary::Range LineSummary::query(qsizetype first, qsizetype last) const {
  Range r;
  first = qMax<qsizetype>(0, first);
  last = qMin(last, m_count - 1);
  if (first > last)
    return r;
  Extremes e;
  // Single values up to a small-block boundary, then the largest blocks that
  // fit, then single values again. A block fits when it ends by `last`; the
  // final block of the array may be short.
  qsizetype i = first;
  while (i <= last) {
    if ((i & (Large - 1)) == 0 && qMin(i + Large, m_count) - 1 <= last) {
      const Block &b = m_large[size_t(i / Large)];
      if (b.lowest == Gap) {
        r.gap = true;
        return r;
      }
      e.take(b.low, i + b.lowest, b.high, i + b.highest);
      i += Large;
    } else if ((i & (Small - 1)) == 0 && qMin(i + Small, m_count) - 1 <= last) {
      const Block &b = m_small[size_t(i / Small)];
      if (b.lowest == Gap) {
        r.gap = true;
        return r;
      }
      e.take(b.low, i + b.lowest, b.high, i + b.highest);
      i += Small;
    } else {
      const qsizetype end = qMin(last, (i | (Small - 1)));
      if (!e.scan(m_values, i, end)) {
        r.gap = true;
        return r;
      }
      i = end + 1;
    }
  }
  r.lowest = e.lowest;
  r.highest = e.highest;
  r.low = e.low;
  r.high = e.high;
  return r;
}

void LineSummary::prefetch(qsizetype first, qsizetype last) const {
#if defined(__GNUC__) || defined(__clang__)
  first = qMax<qsizetype>(0, first);
  last = qMin(last, m_count - 1);
  if (first > last)
    return;
  // The values of the range's two ends and the small blocks between; the
  // large blocks are few and stay in the cache.
  constexpr qsizetype Line = 64 / sizeof(double);
  const qsizetype tail = qMax(first, last & ~qsizetype(Small - 1));
  for (qsizetype j = tail; j <= last; j += Line)
    __builtin_prefetch(m_values + j);
  __builtin_prefetch(m_values + last);
  const qsizetype head = qMin(last, first | (Small - 1));
  for (qsizetype j = first; j <= head; j += Line)
    __builtin_prefetch(m_values + j);
  const auto blocks = [this](qsizetype from, qsizetype to) {
    const char *p = reinterpret_cast<const char *>(m_small.data() + from);
    const char *end = reinterpret_cast<const char *>(m_small.data() + to + 1);
    for (; p < end; p += 64)
      __builtin_prefetch(p);
  };
  const qsizetype a = first / Small, b = last / Small;
  if (b - a <= 2 * PerLarge) {
    blocks(a, b);
  } else { // a long range: only the small blocks next to its ends are read
    blocks(a, a + PerLarge);
    blocks(b - PerLarge, b);
  }
#else
  Q_UNUSED(first);
  Q_UNUSED(last);
#endif
}

} // namespace chart
