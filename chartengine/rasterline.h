#ifndef RASTERLINE_H
#define RASTERLINE_H

// One-pixel opaque lines written straight into an image, without
// antialiasing. Every segment covers exactly the pixels nearest to its ideal
// line, both end points included, whichever way it is drawn; so a path draws
// the union of its segments, and a line through fewer points that visits the
// same pixel extremes draws the same pixels.

#include <QImage>
#include <QRect>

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

} // namespace chart

#endif // RASTERLINE_H
