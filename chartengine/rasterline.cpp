#include "rasterline.h"

#include <algorithm>
#include <cstdlib>

namespace chart {

namespace {
// floor(a / b) for b > 0.
inline qint64 floorDiv(qint64 a, qint64 b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

LineRaster::LineRaster(QImage &image, const QRect &clip, QRgb color)
    : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_clip(clip & image.rect()), m_color(color) {}

void LineRaster::point(int x, int y) {
  put(x, y);
}

void LineRaster::vertical(int x, int y0, int y1) {
  if (x < m_clip.left() || x > m_clip.right())
    return;
  if (y0 > y1)
    std::swap(y0, y1);
  y0 = std::max(y0, m_clip.top());
  y1 = std::min(y1, m_clip.bottom());
  uchar *p = m_bits + qsizetype(y0) * m_stride + qsizetype(x) * 4;
  for (int y = y0; y <= y1; ++y, p += m_stride)
    *reinterpret_cast<QRgb *>(p) = m_color;
}

void LineRaster::line(int x0, int y0, int x1, int y1) {
  if (x0 == x1) {
    vertical(x0, y0, y1);
    return;
  }
  const qint64 dx = std::llabs(qint64(x1) - x0), dy = std::llabs(qint64(y1) - y0);
  if (dx >= dy) {
    // x major: one pixel per column, y rounded from the left end point (ties
    // round up), so the direction of drawing does not matter.
    if (x0 > x1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    const qint64 sdy = qint64(y1) - y0, run = qint64(x1) - x0;
    const int from = std::max(x0, m_clip.left()), to = std::min(x1, m_clip.right());
    for (int x = from; x <= to; ++x)
      put(x, int(y0 + floorDiv(2 * (x - qint64(x0)) * sdy + run, 2 * run)));
  } else {
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    const qint64 sdx = qint64(x1) - x0, run = qint64(y1) - y0;
    const int from = std::max(y0, m_clip.top()), to = std::min(y1, m_clip.bottom());
    for (int y = from; y <= to; ++y)
      put(int(x0 + floorDiv(2 * (y - qint64(y0)) * sdx + run, 2 * run)), y);
  }
}

} // namespace chart
