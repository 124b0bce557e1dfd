#ifndef LINEREDUCE_H
#define LINEREDUCE_H

// Turns a data set into the pixel points of its line.
//
// Every point is snapped to its pixel column and row. The fast mode keeps per
// column only the first, the lowest, the highest and the last point of each
// unbroken run; since all points of a column share one x, the segments between
// them are vertical and cover exactly the rows from the lowest to the highest
// value, so the drawn pixels are the same as with every point. Missing values
// break the line.

#include <QtGlobal>
#include <vector>

namespace chart {

struct PixelScale {
  double xMin = 0, xMax = 1; // data range of the x axis
  int left = 0, width = 1;   // first pixel column and number of columns
  double yMin = 0, yMax = 1;
  int top = 0, height = 1;

  // Pixel column of x and row of y, as the drawing and the hot spots use them.
  inline int column(double x) const;
  inline int row(double y) const;
};

namespace PixelLimits {
// Keeps pixel coordinates of far-away points inside int range and cheap to draw.
constexpr double Limit = 1.0e6;
inline int toPixel(double v) {
  if (!(v > -Limit))
    return int(-Limit);
  if (!(v < Limit))
    return int(Limit);
  const int t = int(v + 0.5); // rounds half up; int() truncates towards zero
  return t - (double(t) > v + 0.5 ? 1 : 0);
}
} // namespace PixelLimits

int PixelScale::column(double x) const {
  const double span = xMax - xMin;
  const double k = span > 0 ? (width - 1) / span : 0;
  return left + PixelLimits::toPixel((x - xMin) * k);
}

int PixelScale::row(double y) const {
  const double span = yMax - yMin;
  const double k = span > 0 ? (height - 1) / span : 0;
  return top + PixelLimits::toPixel((yMax - y) * k);
}

struct PixelPoint {
  int x;
  int y;
  qsizetype index; // position in the data set
  double value;    // the data value there (before any transform)
};

struct ReducedLine {
  std::vector<PixelPoint> points;
  std::vector<qsizetype> runEnds; // run k is points[runEnds[k-1] .. runEnds[k]) (runEnds[-1] = 0)
  void clear() {
    points.clear();
    runEnds.clear();
  }
};

// A value that is not drawn: the missing-value mark 1.7e308, NaN and infinity.
inline bool isMissingValue(double v) {
  return !(v < 1e300 && v > -1e300);
}

// The index range [first, last] that reaches into [xMin, xMax], with one
// neighbour on each side so that lines run to the plot edges. Needs x in
// ascending order; returns false when nothing is visible.
bool visibleRange(const double *x, qsizetype n, double xMin, double xMax, qsizetype &first, qsizetype &last);
bool isAscending(const double *x, qsizetype n);
// The largest step back between neighbours (0 for ascending x; infinity when
// x holds a value that is not a number). Wall-clock times step back by an
// hour when the clock is turned back.
double largestStepBack(const double *x, qsizetype n);

// The places i in (first, last] where x steps back (x[i] < x[i - 1], or
// either is not a number), in order; false when there are more than
// maxCount of them (out then holds the first ones).
bool stepsBack(const double *x, qsizetype first, qsizetype last, size_t maxCount,
               std::vector<qsizetype> &out);
// More steps back than this: x of no order, reduced point by point.
constexpr size_t MaxStepsBack = 1024;

// The fast reduction in x alone: points get their column and index, y is
// left 0 until assignRows() (the y scale may depend on the reduced values).
// ascending: x is known to ascend over [first, last]; otherwise the places
// where it steps back are looked up first.
// summary (optional) skips reading every value of a column; it is built over
// y, or over a longer array in which y starts at summaryOffset.
class LineSummary;
void reduceColumns(const double *x, const double *y, qsizetype first, qsizetype last, const PixelScale &scale,
                   bool ascending, ReducedLine &out, const LineSummary *summary = nullptr,
                   qsizetype summaryOffset = 0);
// Rows of the values y[index] * scale + offset.
void assignRows(ReducedLine &line, const PixelScale &pixels, double scale = 1, double offset = 0);

// The same reduction split in two for data sets that share one ascending x
// array: the pixel columns of x are found once (columnSpans), then each data
// set is reduced over them (reduceSpans), reading only the ends of each
// column when a summary of its values is at hand.
struct ColumnSpan {
  int column;
  qsizetype first, last; // index range of the column, inclusive
};
// x ascends over [first, last] apart from the places in steps (from
// stepsBack(); null: none).
void columnSpans(const double *x, qsizetype first, qsizetype last, const PixelScale &scale,
                 std::vector<ColumnSpan> &out, const std::vector<qsizetype> *steps = nullptr);
// Spans reaching past count are cut short. summary as for reduceColumns().
void reduceSpans(const std::vector<ColumnSpan> &spans, const double *y, qsizetype count,
                 const LineSummary *summary, ReducedLine &out, qsizetype summaryOffset = 0);

// Appends the points of data indices [first, last] to out (cleared first).
// x may be null: then the index is the x value.
// The values drawn are y[i] * scale + offset.
void reduceLine(const double *x, const double *y, qsizetype first, qsizetype last, const PixelScale &pixels,
                bool fast, ReducedLine &out, double scale = 1, double offset = 0);

// Lowest and highest drawable value of y over the indices whose x lies in
// [xMin, xMax] (all indices when x is null); false when there is none.
bool valueRange(const double *x, const double *y, qsizetype first, qsizetype last, double xMin, double xMax,
                double &lo, double &hi);

} // namespace chart

#endif // LINEREDUCE_H
