/*
 * Writes pixels straight into a QImage's memory without a painter. LineRaster stores one opaque
 * colour at points, vertical runs and straight segments, and tests each pixel against the clip,
 * which the constructor narrows to the image's own rectangle. ColumnFill works in two steps. add()
 * and trapezoid() record, for each clip column, the least top row and the greatest bottom row
 * seen. blend() then writes each recorded span once, so spans that overlap never stack the colour.
 */
#include "rasterline.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace chart {

namespace {
// floor(a / b) for b > 0.
inline qint64 floorDiv(qint64 a, qint64 b) {
  // Example: a = -3, b = 2 gives -((3 + 1) / 2) = -2, which is the floor of -1.5; plain division
  // would truncate to -1.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

LineRaster::LineRaster(QImage &image, const QRect &clip, QRgb color)
    : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_clip(clip & image.rect()), m_color(color) {}

void LineRaster::point(int x, int y) {
  put(x, y);
}

void LineRaster::vertical(int x, int y0, int y1) {
  // A column outside the clip is skipped here, and the rows are clipped below.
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
  // The differences are taken in 64 bits, so end points at opposite ends of the int range cannot
  // overflow.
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
    // Only columns inside the clip are visited. Example, (0,0) to (4,1): run 4, sdy 1; x = 2 gives
    // floorDiv(8, 8) = 1, so the tie at 0.5 rounds up; x = 1 gives floorDiv(6, 8) = 0.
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

// Tops start at INT_MAX and bottoms at INT_MIN, so a column that nothing is added to keeps top >
// bottom and blend() skips it. qMax keeps the size at zero for an empty clip.
ColumnFill::ColumnFill(QImage &image, const QRect &clip, QRgb color)
    : m_image(image), m_clip(clip & image.rect()), m_color(qPremultiply(color)),
      m_top(qMax(0, m_clip.width()), INT_MAX), m_bottom(qMax(0, m_clip.width()), INT_MIN) {}

void ColumnFill::add(int x, int y0, int y1) {
  if (x < m_clip.left() || x > m_clip.right())
    return;
  if (y0 > y1)
    std::swap(y0, y1);
  const int i = x - m_clip.left();
  m_top[i] = std::min(m_top[i], y0);
  m_bottom[i] = std::max(m_bottom[i], y1);
}

void ColumnFill::trapezoid(int x0, int top0, int bottom0, int x1, int top1, int bottom1) {
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(top0, top1);
    std::swap(bottom0, bottom1);
  }
  if (x0 == x1) {
    // A vertical edge pair is one column, covering every given row from the least to the greatest.
    add(x0, std::min({top0, top1, bottom0, bottom1}), std::max({top0, top1, bottom0, bottom1}));
    return;
  }
  // Rows rounded from the left end (ties up), as LineRaster::line does.
  const qint64 run = qint64(x1) - x0;
  const qint64 dTop = qint64(top1) - top0, dBottom = qint64(bottom1) - bottom0;
  const int from = std::max(x0, m_clip.left()), to = std::min(x1, m_clip.right());
  for (int x = from; x <= to; ++x) {
    const qint64 k = x - qint64(x0);
    add(x, int(top0 + floorDiv(2 * k * dTop + run, 2 * run)),
        int(bottom0 + floorDiv(2 * k * dBottom + run, 2 * run)));
  }
}

void ColumnFill::blend() {
  const uint a = qAlpha(m_color);
  if (a == 0)
    return;
  const uint rest = 255 - a;
  uchar *bits = m_image.bits();
  const qsizetype stride = m_image.bytesPerLine();
  for (int i = 0; i < m_top.size(); ++i) {
    // Each column's span is clipped to the clip's rows here, once, after all the adds.
    const int y0 = std::max(m_top[i], m_clip.top());
    const int y1 = std::min(m_bottom[i], m_clip.bottom());
    if (y0 > y1)
      continue;
    uchar *p = bits + qsizetype(y0) * stride + qsizetype(m_clip.left() + i) * 4;
    for (int y = y0; y <= y1; ++y, p += stride) {
      // Red and blue share t in separate 16-bit lanes, and alpha and green share u, so one
      // multiply scales two channels. Adding (x >> 8) and 0x80 and then shifting right by 8
      // approximates division by 255 with rounding. u is masked in place rather than shifted back.
      QRgb &d = *reinterpret_cast<QRgb *>(p);
      // d * rest / 255 in each byte, rounded as the painter rounds.
      uint t = (d & 0xff00ffu) * rest;
      t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
      uint u = ((d >> 8) & 0xff00ffu) * rest;
      u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
      d = m_color + (t | u);
    }
  }
}

} // namespace chart
