/*
 * Precomputes, for fixed blocks of a value array in two sizes Small and Large, the lowest and
 * highest value with their indices and whether a missing value occurs. query combines single
 * values and whole aligned blocks to answer the extremes of any index range, stopping at the first
 * missing value. The array is held by pointer, so it has to stay alive and unchanged while the
 * summary is used.
 */
#include "linesummary.h"

#include "linereduce.h"

LineSummary::LineSummary(const double *values, qsizetype count)
    : m_values(values), m_count(values ? qMax<qsizetype>(0, count) : 0) {
  m_small.reserve(size_t(m_count / Small + 1));
  for (qsizetype b = 0; b < m_count; b += Small)
    m_small.push_back(summarise(values, b, qMin(b + Small, m_count) - 1));
  for (qsizetype b = 0; b < m_count; b += Large)
    m_large.push_back(summarise(values, b, qMin(b + Large, m_count) - 1));
}

// Blocks are stored in order of their start index, so query finds the block starting at an aligned
// i at i / Small or i / Large.
LineSummary::Block LineSummary::summarise(const double *values, qsizetype first, qsizetype last) {
  Block block;
  block.lowest = block.highest = first;
  block.low = block.high = values[first];
  for (qsizetype i = first; i <= last; ++i) {
    const double v = values[i];
    // On a gap the extremes stay partial; query returns at the gap flag and never reads them.
    if (isMissingValue(v)) {
      block.gap = true;
      return block;
    }
    if (v < block.low) {
      block.low = v;
      block.lowest = i;
    }
    if (v > block.high) {
      block.high = v;
      block.highest = i;
    }
  }
  return block;
}

LineSummary::Range LineSummary::query(qsizetype first, qsizetype last) const {
  Range r;
  first = qMax<qsizetype>(0, first);
  last = qMin(last, m_count - 1);
  if (first > last)
    return r;
  const double *v = m_values;
  r.lowest = r.highest = first;
  double low = v[first], high = v[first];
  // Only strictly lower or higher values replace, so on ties the earlier index is kept.
  const auto take = [&](double l, qsizetype lo, double h, qsizetype hi) {
    if (l < low) {
      low = l;
      r.lowest = lo;
    }
    if (h > high) {
      high = h;
      r.highest = hi;
    }
  };
  qsizetype i = first;
  // Single values up to a small-block boundary, then the largest blocks that
  // fit, then single values again.
  while (i <= last) {
    // A block is used only when i is aligned to its size and the whole block lies inside the
    // range.
    if (i % Large == 0 && i + Large - 1 <= last) {
      const Block &b = m_large[size_t(i / Large)];
      if (b.gap) {
        r.gap = true;
        return r;
      }
      take(b.low, b.lowest, b.high, b.highest);
      i += Large;
    } else if (i % Small == 0 && i + Small - 1 <= last) {
      const Block &b = m_small[size_t(i / Small)];
      if (b.gap) {
        r.gap = true;
        return r;
      }
      take(b.low, b.lowest, b.high, b.highest);
      i += Small;
    } else {
      // Single values cover the unaligned head and tail of the range.
      if (isMissingValue(v[i])) {
        r.gap = true;
        return r;
      }
      take(v[i], i, v[i], i);
      ++i;
    }
  }
  // low and high are set only without a gap; after a gap only the flag has meaning.
  r.low = low;
  r.high = high;
  return r;
}
