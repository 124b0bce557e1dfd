#ifndef CELLRASTER_H
#define CELLRASTER_H

// The cells of a surface written straight into an image, without
// antialiasing: opaque flat-coloured triangles and quadrilaterals, and
// one-pixel translucent lines over them. A surface of a year has some
// 80000 cells, most of them smaller than a pixel; the painter's cost per
// polygon is far above that of the pixel or two each one covers.
//
// A triangle fills the pixels whose centres lie inside it. A centre on an
// edge that two triangles share goes to exactly one of them (the one on its
// right, or below it), so a mesh leaves neither gaps nor seams.

#include <QImage>
#include <QPointF>
#include <QRect>

namespace chart {

class CellRaster {
public:
  // image must be Format_ARGB32_Premultiplied or Format_RGB32; only pixels
  // inside clip are written.
  CellRaster(QImage &image, const QRect &clip);

  // An opaque colour.
  void triangle(QPointF a, QPointF b, QPointF c, QRgb color);
  // As the two triangles (q0, q1, q2) and (q0, q2, q3).
  void quad(const QPointF q[4], QRgb color);
  // A line blended over what is there, from the pixel of `a` to that of
  // `b`, both included, as the painter draws one. color is premultiplied.
  void line(QPointF a, QPointF b, QRgb color);

private:
  void blend(int x, int y, QRgb color);

  uchar *m_bits;
  qsizetype m_stride;
  QRect m_clip;
};

} // namespace chart

#endif // CELLRASTER_H
