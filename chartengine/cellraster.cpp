#include "cellraster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace chart {

namespace {

// An edge from `p` to `q` (p.y < q.y): where a row centre crosses it. Both
// triangles beside an edge see it from the same end, so they get the same x
// to the last bit.
struct Edge {
  double x0, y0, slope;
  Edge(const QPointF &p, const QPointF &q)
      : x0(p.x()), y0(p.y()), slope(q.y() > p.y() ? (q.x() - p.x()) / (q.y() - p.y()) : 0.0) {}
  double at(double yc) const { return x0 + slope * (yc - y0); }
};

// Points far outside any image (a chart seen edge-on can project there) are
// held at a distance that int arithmetic survives.
inline double held(double v) {
  return v < -1e6 ? -1e6 : (v > 1e6 ? 1e6 : v);
}

inline int pixelOf(double v) {
  const double t = held(v);
  const int i = int(t); // towards zero
  return i - (double(i) > t);
}

// The first pixel whose centre lies at or beyond v (|v| within held()).
inline int centreFrom(double v) {
  const double t = v - 0.5;
  const int i = int(t);
  return i + (double(i) < t);
}

} // namespace

CellRaster::CellRaster(QImage &image, const QRect &clip)
    : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_clip(clip & image.rect()) {}

void CellRaster::triangle(QPointF a, QPointF b, QPointF c, QRgb color) {
  if (!std::isfinite(a.x() + b.x() + c.x() + a.y() + b.y() + c.y()))
    return;
  // Held alike in every triangle, so shared edges stay shared.
  a = QPointF(held(a.x()), held(a.y()));
  b = QPointF(held(b.x()), held(b.y()));
  c = QPointF(held(c.x()), held(c.y()));
  if (a.y() > b.y())
    std::swap(a, b);
  if (b.y() > c.y())
    std::swap(b, c);
  if (a.y() > b.y())
    std::swap(a, b);
  // Rows whose centres lie in [a.y, c.y).
  const int top = std::max(m_clip.top(), centreFrom(a.y()));
  const int bottom = std::min(m_clip.bottom(), centreFrom(c.y()) - 1);
  if (top > bottom)
    return;
  const Edge lang(a, c), oben(a, b), unten(b, c);
  const int mitte = centreFrom(b.y()); // the first row beside b-c
  // The long edge a-c lies left of b or right of it in every row.
  const bool langLinks = lang.at(b.y()) < b.x();
  const int links = m_clip.left(), rechts = m_clip.right() + 1;
  uchar *zeile = m_bits + qsizetype(top) * m_stride;
  for (int y = top; y <= bottom; ++y, zeile += m_stride) {
    const double yc = y + 0.5;
    const double x1 = lang.at(yc);
    const double x2 = y < mitte ? oben.at(yc) : unten.at(yc);
    // Pixels whose centres lie in [left, right).
    int first = centreFrom(langLinks ? x1 : x2), to = centreFrom(langLinks ? x2 : x1);
    first = first < links ? links : first;
    to = to > rechts ? rechts : to;
    QRgb *row = reinterpret_cast<QRgb *>(zeile);
    for (int x = first; x < to; ++x)
      row[x] = color;
  }
}

void CellRaster::quad(const QPointF q[4], QRgb color) {
  triangle(q[0], q[1], q[2], color);
  triangle(q[0], q[2], q[3], color);
}

void CellRaster::blend(int x, int y, QRgb color) {
  if (x < m_clip.left() || x > m_clip.right() || y < m_clip.top() || y > m_clip.bottom())
    return;
  QRgb &d = reinterpret_cast<QRgb *>(m_bits + qsizetype(y) * m_stride)[x];
  const uint rest = 255 - qAlpha(color);
  const auto mix = [rest](uint s, uint t) { return s + (t * rest + 127) / 255; };
  d = qRgba(int(mix(qRed(color), qRed(d))), int(mix(qGreen(color), qGreen(d))),
            int(mix(qBlue(color), qBlue(d))), int(mix(qAlpha(color), qAlpha(d))));
}

void CellRaster::line(QPointF a, QPointF b, QRgb color) {
  if (!std::isfinite(a.x() + a.y() + b.x() + b.y()))
    return;
  int x0 = pixelOf(a.x()), y0 = pixelOf(a.y());
  const int x1 = pixelOf(b.x()), y1 = pixelOf(b.y());
  if ((x0 < m_clip.left() && x1 < m_clip.left()) || (x0 > m_clip.right() && x1 > m_clip.right()) ||
      (y0 < m_clip.top() && y1 < m_clip.top()) || (y0 > m_clip.bottom() && y1 > m_clip.bottom()))
    return;
  // Bresenham from the first pixel to the last.
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    blend(x0, y0, color);
    if (x0 == x1 && y0 == y1)
      break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

} // namespace chart
