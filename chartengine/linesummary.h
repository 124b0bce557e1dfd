#ifndef LINESUMMARY_H
#define LINESUMMARY_H

// A min/max index over one value array, built once (for example when a logging
// is loaded) and shared by every chart drawn from that array. With it the fast
// line mode finds each pixel column's lowest and highest point without reading
// every value, so a year draws about as fast as a day.
//
// The summary describes the array as it was when built: rebuild it when the
// values change.

#include <QtGlobal>
#include <vector>

namespace chart {

class LineSummary {
public:
  LineSummary(const double *values, qsizetype count);

  const double *values() const { return m_values; }
  qsizetype count() const { return m_count; }

  struct Range {
    qsizetype lowest = -1, highest = -1; // indices; -1 when the range is empty
    double low = 0, high = 0;            // the values there
    bool gap = false;                    // a missing value lies inside
  };
  // Lowest and highest value over [first, last] (the first index of each
  // when values repeat); stops at the first missing value (gap = true), the
  // indices are then meaningless.
  Range query(qsizetype first, qsizetype last) const;
  // Asks the processor to fetch what query(first, last) will read, so that
  // a caller walking column after column can announce the next one.
  void prefetch(qsizetype first, qsizetype last) const;

private:
  static constexpr int Small = 32;    // values per small block
  static constexpr int PerLarge = 32; // small blocks per large block
  static constexpr int Large = Small * PerLarge;
  // The extreme values are kept beside their places so that a query reads
  // the value array only at its two ends. Places count from the block start;
  // a block holding a missing value has the place Gap.
  struct Block {
    double low = 0, high = 0;
    quint32 lowest = 0, highest = 0;
  };
  static constexpr quint32 Gap = 0xffffffffu;

  const double *m_values;
  qsizetype m_count;
  std::vector<Block> m_small, m_large;
};

} // namespace chart

#endif // LINESUMMARY_H
