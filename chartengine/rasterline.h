#ifndef RASTERLINE_H
#define RASTERLINE_H

// One-pixel opaque lines written straight into an image, without
// antialiasing. Every segment covers exactly the pixels nearest to its ideal
// line, both end points included, whichever way it is drawn; so a path draws
// the union of its segments, and a line through fewer points that visits the
// same pixel extremes draws the same pixels.

#include <QImage>
#include <QRect>
#include <QVector>

namespace chart {

class LineRaster {
public:
  // image must be Format_ARGB32_Premultiplied or Format_RGB32/ARGB32; only
  // pixels inside clip are written.
  LineRaster(QImage &image, const QRect &clip, QRgb color);

  void point(int x, int y);
  void line(int x0, int y0, int x1, int y1);
  void vertical(int x, int y0, int y1);

private:
  void put(int x, int y) {
    if (x >= m_clip.left() && x <= m_clip.right() && y >= m_clip.top() && y <= m_clip.bottom())
      reinterpret_cast<QRgb *>(m_bits + qsizetype(y) * m_stride)[x] = m_color;
  }

  uchar *m_bits;
  qsizetype m_stride;
  QRect m_clip;
  QRgb m_color;
};

// A translucent fill written straight into an image: each pixel column's
// run of rows blended over what is there once (source over, as a painter's
// aliased fill blends), however many runs reach that column. Runs are
// gathered first with add(), then blend() writes them.
class ColumnFill {
public:
  // image must be Format_ARGB32_Premultiplied or Format_RGB32; color not
  // premultiplied, with its alpha.
  ColumnFill(QImage &image, const QRect &clip, QRgb color);

  // Rows y0 .. y1 (either order) of column x; outside the clip is left out.
  void add(int x, int y0, int y1);
  // The columns of a straight edge pair from (x0, top0, bottom0) to (x1,
  // top1, bottom1): each column between them from the top edge's row to
  // the bottom edge's, both ends included.
  void trapezoid(int x0, int top0, int bottom0, int x1, int top1, int bottom1);
  void blend();

private:
  QImage &m_image;
  QRect m_clip;
  QRgb m_color;                 // premultiplied
  QVector<int> m_top, m_bottom; // per column of the clip; m_top > m_bottom: nothing
};

} // namespace chart

#endif // RASTERLINE_H
