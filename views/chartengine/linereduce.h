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

struct PixelScale {
  double xMin = 0, xMax = 1; // data range of the x axis
  int left = 0, width = 1;   // first pixel column and number of columns
  double yMin = 0, yMax = 1;
  int top = 0, height = 1;

  // Pixel column of x and row of y, as the drawing and the hot spots use them.
  int column(double x) const;
  int row(double y) const;
};

struct PixelPoint {
  int x;
  int y;
  qsizetype index; // position in the data set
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

// Appends the points of data indices [first, last] to out (cleared first).
// x may be null: then the index is the x value.
void reduceLine(const double *x, const double *y, qsizetype first, qsizetype last, const PixelScale &scale,
                bool fast, ReducedLine &out);

// Lowest and highest drawable value of y over the indices whose x lies in
// [xMin, xMax] (all indices when x is null); false when there is none.
bool valueRange(const double *x, const double *y, qsizetype first, qsizetype last, double xMin, double xMax,
                double &lo, double &hi);

#endif // LINEREDUCE_H
