#include "surfacechart.h"

#include "arrayfunctions.h"
#include "cellraster.h"
#include "chartaxis.h"
#include "chartformat.h"
#include "chartstyle.h"
#include "charttime.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

namespace chart {

namespace {

constexpr double DegToRad = M_PI / 180.0;
constexpr int MaxImageSide = 10000;
constexpr int MaxSamplesPerAxis = 20000;
constexpr qsizetype MaxGridPoints = 4000000;
constexpr int LutSize = 1024;

using ChartArray::isMissing;
using ChartArray::NoValue;

// -1 and the palette numbers: the element's own default colour.
bool isSymbolic(unsigned c) {
  return c == ChartColor::Default || (c & 0xffff0000u) == 0xffff0000u;
}

// ---- label formats ---------------------------------------------------------

bool isDatePattern(const QString &pattern) {
  for (QChar c : pattern)
    if (QStringLiteral("ymdhns").contains(c.toLower()))
      return true;
  return false;
}

// The pattern part of the first "{value|...}" in the format, or an empty text.
QString valuePattern(const QString &format) {
  const int at = format.indexOf(QLatin1String("{value"));
  if (at < 0)
    return {};
  const int end = format.indexOf(QLatin1Char('}'), at);
  const int bar = format.indexOf(QLatin1Char('|'), at);
  if (end < 0 || bar < 0 || bar > end)
    return {};
  return format.mid(bar + 1, end - bar - 1);
}

bool isDateFormat(const QString &format) {
  return isDatePattern(valuePattern(format));
}

int decimalsOfStep(double step) {
  if (!(step > 0) || !std::isfinite(step))
    return 0;
  const double l = std::log10(step);
  return l >= 0 ? 0 : std::min(10, int(std::ceil(-l - 1e-9)));
}

// A tick label: the format expanded for the value, or without a format the
// value with as many decimals as the tick step needs.
QString formatLabel(const QString &format, double v, double step) {
  if (format.isEmpty())
    return ChartFormat::formatNumber(v, decimalsOfStep(step));
  return ChartFormat::expandValue(format, v);
}

// ---- scales ----------------------------------------------------------------

// The steps of the 3-D date axes: hours, then days and weeks counted from
// 1970, then months (taken as 30.4 days long here). The smallest whose ticks
// lie at least minSpacing seconds apart.
ChartTicks::DateStep dateStep(double minSpacing) {
  using ChartTicks::DateStep;
  const int H = 3600, D = int(ChartTime::SecondsPerDay);
  for (int s : {H, 2 * H, 3 * H, 6 * H, 12 * H, D, 2 * D, 7 * D, 14 * D})
    if (s >= minSpacing)
      return {DateStep::Seconds, s};
  for (int months : {1, 2, 3, 6, 12, 24, 60})
    if (months * 30.4 * D >= minSpacing)
      return {DateStep::Months, months};
  return {DateStep::Months, 120};
}

// ---- resampling ------------------------------------------------------------

// Values of the curve through (xs[k], ys[k * stride]) at the ascending points xo,
// written to out[i * outStride]. Smooth curves are monotone cubic (Fritsch-Butland
// slopes), so they never overshoot the data. A piece with a missing end is missing.
void resample1D(const QVector<double> &xs, const double *ys, qsizetype stride, const QVector<double> &xo,
                double *out, qsizetype outStride, bool smooth) {
  const qsizetype n = xs.size();
  const auto y = [&](qsizetype k) { return ys[k * stride]; };
  if (n == 1) {
    for (qsizetype i = 0; i < xo.size(); ++i)
      out[i * outStride] = y(0);
    return;
  }
  QVector<double> slope(n, 0.0);
  if (smooth) {
    const auto secant = [&](qsizetype k) { // of piece k, NoValue when an end is missing
      return isMissing(y(k)) || isMissing(y(k + 1)) ? NoValue : (y(k + 1) - y(k)) / (xs[k + 1] - xs[k]);
    };
    for (qsizetype k = 0; k < n; ++k) {
      const double dl = k > 0 ? secant(k - 1) : NoValue;
      const double dr = k + 1 < n ? secant(k) : NoValue;
      if (isMissing(dl) && isMissing(dr))
        slope[k] = 0;
      else if (isMissing(dl))
        slope[k] = dr;
      else if (isMissing(dr))
        slope[k] = dl;
      else if (dl * dr <= 0)
        slope[k] = 0; // a local extreme stays flat
      else {
        const double hl = xs[k] - xs[k - 1], hr = xs[k + 1] - xs[k];
        slope[k] = 3 * (hl + hr) / ((2 * hr + hl) / dl + (hr + 2 * hl) / dr);
      }
    }
  }
  qsizetype k = 0;
  for (qsizetype i = 0; i < xo.size(); ++i) {
    const double x = xo[i];
    while (k + 2 < n && x > xs[k + 1])
      ++k;
    const double y0 = y(k), y1 = y(k + 1);
    if (isMissing(y0) || isMissing(y1)) {
      // Exactly on a present sample keeps it; anything else inside the piece is a hole.
      out[i * outStride] =
          x <= xs[k] && !isMissing(y0) ? y0 : (x >= xs[k + 1] && !isMissing(y1) ? y1 : NoValue);
      continue;
    }
    const double h = xs[k + 1] - xs[k];
    const double t = std::clamp((x - xs[k]) / h, 0.0, 1.0);
    if (!smooth) {
      out[i * outStride] = y0 + (y1 - y0) * t;
      continue;
    }
    const double t2 = t * t, t3 = t2 * t;
    out[i * outStride] = (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * h * slope[k] +
                         (-2 * t3 + 3 * t2) * y1 + (t3 - t2) * h * slope[k + 1];
  }
}

QVector<double> evenlySpaced(double lo, double hi, int n) {
  QVector<double> out(n);
  for (int i = 0; i < n; ++i)
    out[i] = i == n - 1 ? hi : lo + (hi - lo) * double(i) / double(n - 1);
  return out;
}

// Indices of the present coordinates in ascending order, repeated values dropped.
QVector<qsizetype> ascendingOrder(const QVector<double> &v) {
  QVector<qsizetype> idx;
  for (qsizetype i = 0; i < v.size(); ++i)
    if (!isMissing(v[i]))
      idx.append(i);
  std::stable_sort(idx.begin(), idx.end(), [&](qsizetype a, qsizetype b) { return v[a] < v[b]; });
  idx.erase(std::unique(idx.begin(), idx.end(), [&](qsizetype a, qsizetype b) { return v[a] == v[b]; }),
            idx.end());
  return idx;
}

QRgb scaleRgb(QRgb c, double f) {
  return qRgb(std::min(255, int(qRed(c) * f + 0.5)), std::min(255, int(qGreen(c) * f + 0.5)),
              std::min(255, int(qBlue(c) * f + 0.5)));
}

// The rectangle of a text of size `size` placed beside `at` in the direction `dir`
// (a unit vector), `gap` pixels away.
QRectF besideRect(QPointF at, QPointF dir, QSizeF size, double gap) {
  const QPointF c = at + dir * gap + QPointF(dir.x() * size.width() / 2, dir.y() * size.height() / 2);
  return QRectF(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height());
}

QPointF unit(QPointF v, QPointF fallback) {
  const double l = std::hypot(v.x(), v.y());
  return l < 1e-6 ? fallback : v / l;
}

} // namespace

// ---- projection ------------------------------------------------------------

struct SurfaceChart::Box {
  QPointF centre;
  double ex = 0, ey = 0, ez = 0;
  double cr = 1, sr = 0, ce = 1, se = 0;
  double lo[3] = {0, 0, 0}, span[3] = {1, 1, 1};

  // Box coordinates (pixels, origin at the box centre) to the image.
  QPointF screen(double X, double Y, double Z) const {
    const double u = X * cr + Y * sr;
    const double v = -X * sr + Y * cr; // away from the viewer
    return QPointF(centre.x() + u, centre.y() - (Z * ce + v * se));
  }
  // Growth of the distance from the viewer along X and Y.
  double depthPerX() const { return -sr * ce; }
  double depthPerY() const { return cr * ce; }
  double model(int axis, double value) const {
    const double e = axis == 0 ? ex : (axis == 1 ? ey : ez);
    return ((value - lo[axis]) / span[axis] - 0.5) * e;
  }
};

// ---- public API ------------------------------------------------------------

void SurfaceChart::Axis::setTitle(const QString &text, const QFont &font, const QColor &color) {
  m_title = text;
  m_titleFont = font;
  m_titleColor = color.isValid() ? color : QColor(Qt::black);
}

void SurfaceChart::Axis::setLabelStyle(const QFont &font, const QColor &color) {
  m_labelFont = font;
  m_labelColor = color.isValid() ? color : QColor(Qt::black);
}

void SurfaceChart::Axis::setLinearScale(double lo, double hi, double step) {
  m_fixed = std::isfinite(lo) && std::isfinite(hi) && lo < hi;
  m_fixedLo = lo;
  m_fixedHi = hi;
  m_fixedStep = step > 0 && std::isfinite(step) ? step : 0;
}

void SurfaceChart::ColorAxis::setLabelStyle(const QFont &font, const QColor &color) {
  m_labelFont = font;
  m_labelColor = color.isValid() ? color : QColor(Qt::black);
}

void SurfaceChart::ColorAxis::setBoundingBox(const QColor &fill, const QColor &edge) {
  m_boxFill = fill.isValid() ? fill : QColor(Qt::white);
  m_boxEdge = edge.isValid() ? edge : QColor(Qt::black);
}

SurfaceChart::SurfaceChart(int width, int height, const QColor &background, const QColor &edge)
    : m_width(std::clamp(width, 1, MaxImageSide)), m_height(std::clamp(height, 1, MaxImageSide)),
      m_background(background.isValid() ? background : QColor(Qt::white)),
      m_edge(edge.isValid() ? edge : QColor(Qt::transparent)),
      m_centre(m_width / 2.0, m_height / 2.0), m_extent{m_height * 0.5, m_height * 0.5, m_height * 0.4} {
  setColorScale({QColor(0, 0, 200), QColor(0, 150, 255), QColor(0, 200, 80), QColor(255, 225, 0),
                 QColor(255, 120, 0), QColor(215, 0, 0)});
}

void SurfaceChart::setPlotRegion(int cx, int cy, int xExtent, int yExtent, int zExtent) {
  m_centre = QPointF(cx, cy);
  m_extent[0] = std::clamp(xExtent, 1, MaxImageSide);
  m_extent[1] = std::clamp(yExtent, 1, MaxImageSide);
  m_extent[2] = std::clamp(zExtent, 1, MaxImageSide);
  m_laidOut = false;
}

void SurfaceChart::setViewAngle(double elevation, double rotation) {
  m_elevation = std::isfinite(elevation) ? elevation : 0;
  m_rotation = std::isfinite(rotation) ? rotation : 0;
  m_laidOut = false;
}

void SurfaceChart::setData(const QVector<double> &x, const QVector<double> &y, const QVector<double> &z) {
  m_x = x;
  m_y = y;
  m_z = z;
  m_laidOut = false;
  m_gridValid = false;
}

void SurfaceChart::setInterpolation(int xSamples, int ySamples, bool smooth) {
  m_samplesX = std::clamp(xSamples, 0, MaxSamplesPerAxis);
  m_samplesY = std::clamp(ySamples, 0, MaxSamplesPerAxis);
  m_smooth = smooth;
  m_laidOut = false;
  m_gridValid = false;
}

void SurfaceChart::setSurfaceAxisGrid(const QColor &xColor, const QColor &yColor) {
  m_gridX = xColor.isValid() ? xColor : QColor(0, 0, 0, 51);
  m_gridY = yColor.isValid() ? yColor : m_gridX;
}

void SurfaceChart::setContourColor(const QColor &color) {
  m_contour = color;
}

void SurfaceChart::setColorScale(const QVector<QColor> &colors) {
  if (colors.size() < 2)
    return;
  m_scale = colors;
  m_lut.resize(LutSize);
  for (int i = 0; i < LutSize; ++i) {
    const double t = double(i) / (LutSize - 1) * (colors.size() - 1);
    const int k = std::min(int(t), int(colors.size()) - 2);
    const double f = t - k;
    const QColor &a = colors[k], &b = colors[k + 1];
    m_lut[i] =
        qRgb(int(a.red() + (b.red() - a.red()) * f + 0.5), int(a.green() + (b.green() - a.green()) * f + 0.5),
             int(a.blue() + (b.blue() - a.blue()) * f + 0.5));
  }
}

SurfaceChart::ColorAxis &SurfaceChart::setColorAxis(int x, int y, Alignment alignment, int length,
                                                    Alignment labelSide) {
  m_colorAxis.m_visible = true;
  m_colorAxis.m_anchor = QPointF(x, y);
  m_colorAxis.m_alignment = alignment;
  m_colorAxis.m_length = std::clamp(length, 10, MaxImageSide);
  m_colorAxis.m_side = labelSide;
  return m_colorAxis;
}

QColor SurfaceChart::lineColor(unsigned chartColor) {
  return isSymbolic(chartColor) ? QColor() : ChartColor::toQColor(chartColor);
}

// ---- layout ----------------------------------------------------------------

SurfaceChart::Box SurfaceChart::box() const {
  Box b;
  b.centre = m_centre;
  b.ex = m_extent[0];
  b.ey = m_extent[1];
  b.ez = m_extent[2];
  b.cr = std::cos(m_rotation * DegToRad);
  b.sr = std::sin(m_rotation * DegToRad);
  b.ce = std::cos(m_elevation * DegToRad);
  b.se = std::sin(m_elevation * DegToRad);
  for (int a = 0; a < 3; ++a) {
    b.lo[a] = m_axes[a].m_min;
    b.span[a] = m_axes[a].m_max - m_axes[a].m_min;
    if (!(b.span[a] > 0))
      b.span[a] = 1;
  }
  return b;
}

void SurfaceChart::resample() {
  const qsizetype nx = m_x.size(), ny = m_y.size();
  const QVector<qsizetype> ox = ascendingOrder(m_x), oy = ascendingOrder(m_y);
  if (nx == 0 || ny == 0 || m_z.size() != nx * ny || ox.isEmpty() || oy.isEmpty()) {
    m_gx.clear();
    m_gy.clear();
    m_gz.clear();
    return;
  }
  QVector<double> xs, ys;
  for (qsizetype i : ox)
    xs.append(m_x[i]);
  for (qsizetype j : oy)
    ys.append(m_y[j]);

  // A single row or column still spans the box, as a flat strip.
  // More than one sample per pixel of the box cannot show (cells narrower
  // than a pixel only hide one another), so the smoothing stops there, but
  // never drops below the data's own points. The box's extent counts in
  // steps of 64 pixels: a turn, which changes the fitted box a little, keeps
  // the grid.
  const auto outPoints = [](const QVector<double> &src, int samples, double lo, double hi, double extent) {
    if (src.size() == 1)
      return QVector<double>{lo, hi};
    samples = std::min(samples, std::max(int(src.size()), int(std::ceil(extent / 64) * 64)));
    if (samples < 2)
      return src;
    return evenlySpaced(src.first(), src.last(), samples);
  };
  QVector<double> gx = outPoints(xs, m_samplesX, m_axes[0].m_min, m_axes[0].m_max, m_extent[0]);
  QVector<double> gy = outPoints(ys, m_samplesY, m_axes[1].m_min, m_axes[1].m_max, m_extent[1]);
  // Keep the grid within memory bounds whatever was asked.
  while (qsizetype(gx.size()) * gy.size() > MaxGridPoints) {
    if (gx.size() >= gy.size())
      gx = evenlySpaced(gx.first(), gx.last(), int(gx.size() / 2));
    else
      gy = evenlySpaced(gy.first(), gy.last(), int(gy.size() / 2));
  }
  // A turned view or another box over the same points keeps the grid.
  if (m_gridValid && gx == m_gx && gy == m_gy)
    return;

  QVector<double> zs(ox.size() * oy.size());
  for (qsizetype j = 0; j < oy.size(); ++j)
    for (qsizetype i = 0; i < ox.size(); ++i) {
      const double v = m_z[ox[i] + oy[j] * nx];
      zs[i + j * ox.size()] = isMissing(v) ? NoValue : v;
    }
  const qsizetype mx = gx.size(), my = gy.size();
  QVector<double> rows(mx * ys.size());
  for (qsizetype j = 0; j < ys.size(); ++j)
    resample1D(xs, zs.constData() + j * xs.size(), 1, gx, rows.data() + j * mx, 1, m_smooth);
  m_gz.resize(mx * my);
  for (qsizetype i = 0; i < mx; ++i)
    resample1D(ys, rows.constData() + i, mx, gy, m_gz.data() + i, mx, m_smooth);
  m_gx = gx;
  m_gy = gy;
  m_gridValid = true;
  ++m_resamplings;
}

void SurfaceChart::layoutAxes() {
  // x and y: the data range (or the fixed labels / scale), z: rounded to ticks.
  for (int a = 0; a < 2; ++a) {
    Axis &ax = m_axes[a];
    const QVector<double> &src = a == 0 ? m_x : m_y;
    double lo = NoValue, hi = -NoValue;
    for (double v : src)
      if (!isMissing(v)) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    if (!ax.m_labels.isEmpty()) {
      lo = 0;
      hi = double(ax.m_labels.size() - 1);
    } else if (ax.m_fixed) {
      lo = ax.m_fixedLo;
      hi = ax.m_fixedHi;
    } else if (lo > hi) {
      lo = 0;
      hi = 1;
    }
    if (!(hi > lo)) { // one value: centre it in a cell one unit (or one day) wide
      const double cell = isDateFormat(ax.m_format) ? ChartTime::SecondsPerDay : 1.0;
      lo -= cell / 2;
      hi += cell / 2;
    }
    ax.m_min = lo;
    ax.m_max = hi;
  }

  resample();

  Axis &az = m_axes[2];
  if (az.m_fixed) {
    az.m_min = az.m_fixedLo;
    az.m_max = az.m_fixedHi;
  } else {
    double lo = NoValue, hi = -NoValue;
    for (double v : m_gz)
      if (!isMissing(v)) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    if (lo > hi) {
      lo = 0;
      hi = 1;
    } else if (hi - lo <= 1e-9 * std::max({1.0, std::fabs(lo), std::fabs(hi)})) {
      // A flat surface: show it against zero, with a little room on its side.
      const double v = lo, pad = v == 0 ? 1 : std::fabs(v) * 0.1;
      lo = std::min(0.0, v) - (v < 0 ? pad : 0);
      hi = std::max(0.0, v) + (v >= 0 ? pad : 0);
    }
    const int density = az.m_tickDensity > 0 ? az.m_tickDensity : 30;
    const double step = ChartTicks::niceStep((hi - lo) / std::max(1.0, std::floor(m_extent[2] / density)));
    az.m_min = std::floor(lo / step + 1e-9) * step;
    az.m_max = std::ceil(hi / step - 1e-9) * step;
    if (!(az.m_max > az.m_min))
      az.m_max = az.m_min + step;
  }

  const Box b = box();
  for (int a = 0; a < 3; ++a) {
    Axis &ax = m_axes[a];
    ax.m_ticks.clear();
    if (!ax.m_labels.isEmpty()) {
      for (int k = 0; k < ax.m_labels.size(); ++k)
        ax.m_ticks.append({double(k), ax.m_labels[k]});
      continue;
    }
    const double lo = ax.m_min, hi = ax.m_max;
    // Screen length of the axis and the room one label needs along it.
    QPointF dir;
    double length;
    if (a == 2) {
      dir = QPointF(0, 1);
      length = m_extent[2];
    } else {
      const QPointF p0 = a == 0 ? b.screen(-b.ex / 2, 0, 0) : b.screen(0, -b.ey / 2, 0);
      const QPointF p1 = a == 0 ? b.screen(b.ex / 2, 0, 0) : b.screen(0, b.ey / 2, 0);
      length = std::hypot(p1.x() - p0.x(), p1.y() - p0.y());
      dir = unit(p1 - p0, QPointF(1, 0));
    }
    const QFontMetricsF fm(ax.m_labelFont);
    const QString sample = formatLabel(ax.m_format, hi, (hi - lo) / 10);
    const double need =
        std::fabs(dir.x()) * fm.horizontalAdvance(sample) + std::fabs(dir.y()) * fm.height() + 8;
    const int density = ax.m_tickDensity > 0 ? ax.m_tickDensity : (a == 2 ? 30 : 50);
    const double minPixels = std::max(need, double(density));
    const double unitsPerPixel = (hi - lo) / std::max(length, 1.0);
    QVector<double> values;
    double step;
    if (isDateFormat(ax.m_format)) {
      // A format without a time of day labels day starts only.
      const bool timeOfDay =
          valuePattern(ax.m_format).contains(QRegularExpression(QStringLiteral("[hHnNsS]")));
      values = ChartTicks::dateTicks(
          lo, hi, dateStep(std::max(minPixels * unitsPerPixel, timeOfDay ? 0.0 : ChartTime::SecondsPerDay)));
      step = values.size() > 1 ? values[1] - values[0] : hi - lo;
    } else {
      step =
          ax.m_fixed && ax.m_fixedStep > 0 ? ax.m_fixedStep : ChartTicks::niceStep(minPixels * unitsPerPixel);
      values = ChartTicks::multiples(lo, hi, step);
    }
    for (double v : values)
      ax.m_ticks.append({v, formatLabel(ax.m_format, v, step)});
  }
}

void SurfaceChart::layout() {
  layoutAxes();
  m_laidOut = true;
}

QPointF SurfaceChart::project(double x, double y, double z) const {
  const Box b = box();
  return b.screen(b.model(0, x), b.model(1, y), b.model(2, z));
}

QRgb SurfaceChart::rgbOf(double value, double shade) const {
  const Axis &az = m_axes[2];
  const double span = az.m_max - az.m_min;
  double t = span > 0 ? (value - az.m_min) / span : 0;
  t = t > 0 ? std::min(t, 1.0) : 0.0; // also NaN, from ranges at the ends of the number range
  const int k = int(t * (LutSize - 1) + 0.5);
  return shade == 1.0 ? m_lut[k] : scaleRgb(m_lut[k], shade);
}

QColor SurfaceChart::colorOf(double value) const {
  return QColor(rgbOf(value, 1.0));
}

// ---- drawing ---------------------------------------------------------------

QImage SurfaceChart::makeImage() {
  QImage img(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
  if (img.isNull())
    return img;
  img.fill(m_background);
  QPainter p(&img);
  draw(&p);
  p.end();
  return img;
}

void SurfaceChart::draw(QPainter *p) {
  if (!m_laidOut)
    layout();
  const Box b = box();
  p->save();
  p->setClipRect(QRect(0, 0, m_width, m_height));
  p->fillRect(QRect(0, 0, m_width, m_height), m_background);
  drawWalls(p, b);
  drawSurface(p, b);
  drawAxes(p, b);
  drawColorAxis(p);
  if (m_edge.alpha() > 0) {
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(m_edge, 1));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRectF(0.5, 0.5, m_width - 1, m_height - 1));
  }
  p->restore();
}

void SurfaceChart::drawWalls(QPainter *p, const Box &b) {
  // The three walls behind the surface: the far X side, the far Y side and the
  // floor (the ceiling when seen from below).
  const double wx = (b.depthPerX() >= 0 ? 1 : -1) * b.ex / 2;
  const double wy = (b.depthPerY() >= 0 ? 1 : -1) * b.ey / 2;
  const double wz = (b.se >= 0 ? -1 : 1) * b.ez / 2;
  const double hx = b.ex / 2, hy = b.ey / 2, hz = b.ez / 2;
  const QColor fill(246, 246, 246), edge(150, 150, 150), grid(215, 215, 215);

  p->setRenderHint(QPainter::Antialiasing, true);
  const auto quad = [&](QPointF a, QPointF c, QPointF d, QPointF e) {
    const QPointF pts[4] = {a, c, d, e};
    p->setPen(QPen(edge, 1));
    p->setBrush(fill);
    p->drawPolygon(pts, 4);
  };
  quad(b.screen(-hx, -hy, wz), b.screen(hx, -hy, wz), b.screen(hx, hy, wz), b.screen(-hx, hy, wz));
  quad(b.screen(wx, -hy, -hz), b.screen(wx, hy, -hz), b.screen(wx, hy, hz), b.screen(wx, -hy, hz));
  quad(b.screen(-hx, wy, -hz), b.screen(hx, wy, -hz), b.screen(hx, wy, hz), b.screen(-hx, wy, hz));

  p->setPen(QPen(grid, 1));
  const auto majors = [&](int a) {
    QVector<double> out;
    for (const Tick &t : m_axes[a].m_ticks)
      if (!t.text.isEmpty() && t.value > m_axes[a].m_min && t.value < m_axes[a].m_max)
        out.append(b.model(a, t.value));
    return out;
  };
  for (double X : majors(0)) {
    p->drawLine(b.screen(X, -hy, wz), b.screen(X, hy, wz));
    p->drawLine(b.screen(X, wy, -hz), b.screen(X, wy, hz));
  }
  for (double Y : majors(1)) {
    p->drawLine(b.screen(-hx, Y, wz), b.screen(hx, Y, wz));
    p->drawLine(b.screen(wx, Y, -hz), b.screen(wx, Y, hz));
  }
  for (double Z : majors(2)) {
    p->drawLine(b.screen(wx, -hy, Z), b.screen(wx, hy, Z));
    p->drawLine(b.screen(-hx, wy, Z), b.screen(hx, wy, Z));
  }
}

void SurfaceChart::drawSurface(QPainter *p, const Box &b) {
  const qsizetype nx = m_gx.size(), ny = m_gy.size();
  if (nx < 2 || ny < 2)
    return;
  QVector<double> X(nx), Y(ny), Z(nx * ny);
  for (qsizetype i = 0; i < nx; ++i)
    X[i] = b.model(0, m_gx[i]);
  for (qsizetype j = 0; j < ny; ++j)
    Y[j] = b.model(1, m_gy[j]);
  QVector<QPointF> pts(nx * ny);
  for (qsizetype j = 0; j < ny; ++j)
    for (qsizetype i = 0; i < nx; ++i) {
      const qsizetype k = i + j * nx;
      const double v = m_gz[k];
      if (isMissing(v))
        continue;
      Z[k] = b.model(2, std::clamp(v, m_axes[2].m_min, m_axes[2].m_max));
      pts[k] = b.screen(X[i], Y[j], Z[k]);
    }

  // Grid lines crossing each column / row of cells, as fractions across the cell.
  const auto crossings = [&](int a, const QVector<double> &g, const QColor &color) {
    QVector<QVector<double>> out(g.size());
    if (color.alpha() == 0)
      return out;
    for (const Tick &t : m_axes[a].m_ticks) {
      if (t.text.isEmpty() || t.value < g.first() || t.value > g.last())
        continue;
      const qsizetype c =
          std::min<qsizetype>(std::upper_bound(g.begin(), g.end(), t.value) - g.begin() - 1, g.size() - 2);
      out[c].append((t.value - g[c]) / (g[c + 1] - g[c]));
    }
    return out;
  };
  const QVector<QVector<double>> gridX = crossings(0, m_gx, m_gridX);
  const QVector<QVector<double>> gridY = crossings(1, m_gy, m_gridY);
  QVector<double> levels;
  const QColor contour = m_contour.isValid() ? m_contour : QColor(0, 0, 0, 90);
  if (contour.alpha() > 0)
    for (const Tick &t : m_axes[2].m_ticks)
      if (t.value > m_axes[2].m_min && t.value < m_axes[2].m_max)
        levels.append(t.value);

  // Painter's algorithm for a height field: cells in grid order from the far
  // corner to the near one. Two cells can only hide each other when one lies
  // beyond the other in both grid directions, and this order draws it first.
  const bool xFar = b.depthPerX() > 0, yFar = b.depthPerY() > 0;
  const QPen contourPen(contour, 1), gridXPen(m_gridX, 1), gridYPen(m_gridY, 1);
  // A light from above the front left keeps the slopes readable; flat cells
  // keep their scale colour exactly.
  const double lx = -0.35, ly = -0.45, lz = 0.82;
  // On an image of our own (the screen chart) the cells are written
  // straight into it; printers and PDF get them through the painter.
  std::optional<CellRaster> raster;
  if (p->device() && p->device()->devType() == QInternal::Image && p->deviceTransform().isIdentity()) {
    auto *image = static_cast<QImage *>(p->device());
    if (image->format() == QImage::Format_ARGB32_Premultiplied || image->format() == QImage::Format_RGB32)
      raster.emplace(*image, QRect(0, 0, m_width, m_height));
  }
  const QRgb contourRgb = qPremultiply(contour.rgba()), gridXRgb = qPremultiply(m_gridX.rgba()),
             gridYRgb = qPremultiply(m_gridY.rgba());
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(Qt::NoPen);
  // Read-only views for the loop: no copy-on-write checks per cell.
  const double *gz = m_gz.constData(), *cx = X.constData(), *cy = Y.constData(), *cz = Z.constData();
  const QPointF *pt = pts.constData();
  for (qsizetype jj = 0; jj < ny - 1; ++jj) {
    const qsizetype j = yFar ? ny - 2 - jj : jj;
    for (qsizetype ii = 0; ii < nx - 1; ++ii) {
      const qsizetype i = xFar ? nx - 2 - ii : ii;
      const qsizetype k00 = i + j * nx, k10 = k00 + 1, k01 = k00 + nx, k11 = k01 + 1;
      const double v00 = gz[k00], v10 = gz[k10], v01 = gz[k01], v11 = gz[k11];
      if (isMissing(v00) || isMissing(v10) || isMissing(v01) || isMissing(v11))
        continue;
      const double dx = cx[i + 1] - cx[i], dy = cy[j + 1] - cy[j];
      const double gx = ((cz[k10] - cz[k00]) + (cz[k11] - cz[k01])) / (2 * dx);
      const double gy = ((cz[k01] - cz[k00]) + (cz[k11] - cz[k10])) / (2 * dy);
      const double nl = (-gx * lx - gy * ly + lz) / std::sqrt(gx * gx + gy * gy + 1);
      const double shade = std::isfinite(nl) ? std::clamp(0.7 + 0.3 * nl / lz, 0.45, 1.0) : 1.0;
      const QPointF quad[4] = {pt[k00], pt[k10], pt[k11], pt[k01]};
      const QRgb fill = rgbOf((v00 + v10 + v01 + v11) / 4, shade);
      if (raster) {
        raster->quad(quad, fill);
      } else {
        p->setBrush(QColor(fill));
        p->drawPolygon(quad, 4);
      }

      bool penSet = false;
      const auto line = [&](const QPen &pen, QRgb rgb, QPointF a, QPointF c) {
        if (raster) {
          raster->line(a, c, rgb);
          return;
        }
        p->setPen(pen);
        penSet = true;
        p->drawLine(a, c);
      };
      for (double f : gridX[i])
        line(gridXPen, gridXRgb, pt[k00] + (pt[k10] - pt[k00]) * f, pt[k01] + (pt[k11] - pt[k01]) * f);
      for (double f : gridY[j])
        line(gridYPen, gridYRgb, pt[k00] + (pt[k01] - pt[k00]) * f, pt[k10] + (pt[k11] - pt[k10]) * f);
      if (!levels.isEmpty()) {
        const double lo = std::min({v00, v10, v01, v11}), hi = std::max({v00, v10, v01, v11});
        const double v[4] = {v00, v10, v11, v01};
        for (double level : levels) {
          if (level < lo || level > hi || lo == hi)
            continue;
          QPointF cut[4];
          int n = 0;
          for (int e = 0; e < 4; ++e) {
            const double a = v[e] - level, c = v[(e + 1) % 4] - level;
            if ((a < 0) != (c < 0))
              cut[n++] = quad[e] + (quad[(e + 1) % 4] - quad[e]) * (a / (a - c));
          }
          if (n >= 2)
            line(contourPen, contourRgb, cut[0], cut[1]);
          if (n == 4)
            line(contourPen, contourRgb, cut[2], cut[3]);
        }
      }
      if (penSet)
        p->setPen(Qt::NoPen);
    }
  }
}

void SurfaceChart::drawAxes(QPainter *p, const Box &b) {
  const double hx = b.ex / 2, hy = b.ey / 2, hz = b.ez / 2;
  // The x and y axes lie on the floor edges on the outline of the drawing (the
  // edge whose middle lies farther from the box centre on screen: the near one
  // seen from above, the far one seen from below), the z axis on the vertical
  // edge at the left.
  const auto farther = [&](QPointF a, QPointF c) {
    return std::hypot(a.x() - b.centre.x(), a.y() - b.centre.y()) >=
           std::hypot(c.x() - b.centre.x(), c.y() - b.centre.y());
  };
  const double ax = farther(b.screen(0, -hy, -hz), b.screen(0, hy, -hz)) ? -hy : hy; // Y of the x axis
  const double ay = farther(b.screen(-hx, 0, -hz), b.screen(hx, 0, -hz)) ? -hx : hx; // X of the y axis
  double zx = -hx, zy = -hy;
  for (double cx : {-hx, hx})
    for (double cy : {-hy, hy})
      if (b.screen(cx, cy, -hz).x() < b.screen(zx, zy, -hz).x() - 1e-6)
        zx = cx, zy = cy;

  struct Edge {
    int axis;
    QPointF from, to; // ends on screen
    QPointF outward;  // unit direction of ticks and labels
    std::function<QPointF(double)> at;
  };
  // Ticks and labels stand square to the edge, on the side away from the box.
  const auto outward = [&](QPointF from, QPointF to) {
    const QPointF mid = (from + to) / 2, away = mid - b.centre;
    const QPointF along = unit(to - from, QPointF(0, 0));
    QPointF perp(-along.y(), along.x());
    if (perp.x() * away.x() + perp.y() * away.y() < 0)
      perp = -perp;
    return unit(perp, unit(away, QPointF(0, 1)));
  };
  const QPointF zOut = unit(QPointF(b.screen(zx, zy, 0).x() - b.centre.x(), 0), QPointF(-1, 0));
  const Edge edges[3] = {
      {0, b.screen(-hx, ax, -hz), b.screen(hx, ax, -hz),
       outward(b.screen(-hx, ax, -hz), b.screen(hx, ax, -hz)),
       [&](double v) { return b.screen(b.model(0, v), ax, -hz); }},
      {1, b.screen(ay, -hy, -hz), b.screen(ay, hy, -hz),
       outward(b.screen(ay, -hy, -hz), b.screen(ay, hy, -hz)),
       [&](double v) { return b.screen(ay, b.model(1, v), -hz); }},
      {2, b.screen(zx, zy, -hz), b.screen(zx, zy, hz), zOut,
       [&](double v) { return b.screen(zx, zy, b.model(2, v)); }},
  };

  p->setRenderHint(QPainter::Antialiasing, true);
  p->setRenderHint(QPainter::TextAntialiasing, true);
  const QColor axisColor(80, 80, 80);
  QVector<QRectF> placed; // labels of all axes: a label that would overlap one drawn before is left out
  for (const Edge &e : edges) {
    const Axis &axis = m_axes[e.axis];
    p->setPen(QPen(axisColor, 1));
    p->drawLine(e.from, e.to);
    if (std::hypot(e.to.x() - e.from.x(), e.to.y() - e.from.y()) < 20)
      continue; // seen end-on: its labels would pile up on one spot
    const QFontMetricsF fm(axis.m_labelFont);
    p->setFont(axis.m_labelFont);
    double reach = 0; // how far the labels stick out along the outward direction
    for (const Tick &t : axis.m_ticks) {
      if (t.value < axis.m_min - 1e-9 * (axis.m_max - axis.m_min) ||
          t.value > axis.m_max + 1e-9 * (axis.m_max - axis.m_min))
        continue;
      const QPointF at = e.at(t.value);
      const double tick = t.text.isEmpty() ? 3 : 5;
      p->setPen(QPen(axisColor, 1));
      p->drawLine(at, at + e.outward * tick);
      if (t.text.isEmpty())
        continue;
      const QSizeF size(fm.horizontalAdvance(t.text), fm.height());
      const QRectF r = besideRect(at, e.outward, size, 8);
      if (std::any_of(placed.begin(), placed.end(), [&](const QRectF &q) { return q.intersects(r); }))
        continue;
      placed.append(r);
      p->setPen(axis.m_labelColor);
      p->drawText(r, Qt::AlignCenter, t.text);
      reach =
          std::max(reach, std::fabs(e.outward.x()) * size.width() + std::fabs(e.outward.y()) * size.height());
    }
    if (!axis.m_title.isEmpty()) {
      const QFontMetricsF tm(axis.m_titleFont);
      const QSizeF size(tm.horizontalAdvance(axis.m_title), tm.height());
      const QPointF mid = (e.from + e.to) / 2;
      p->setFont(axis.m_titleFont);
      p->setPen(axis.m_titleColor);
      p->drawText(besideRect(mid, e.outward, size, 8 + reach + 6), Qt::AlignCenter, axis.m_title);
    }
  }
}

void SurfaceChart::drawColorAxis(QPainter *p) {
  ColorAxis &c = m_colorAxis;
  if (!c.m_visible)
    return;
  const Axis &az = m_axes[2];
  const bool vertical = c.m_side == Left || c.m_side == Right;
  const QFontMetricsF fm(c.m_labelFont);
  QVector<Tick> ticks;
  for (const Tick &t : az.m_ticks)
    if (t.value >= az.m_min - 1e-9 && t.value <= az.m_max + 1e-9)
      ticks.append(t);
  double labelW = 0;
  for (const Tick &t : ticks)
    labelW = std::max(labelW, fm.horizontalAdvance(t.text));
  const double labelH = fm.height();
  const double pad = 6, gap = 4, tickLen = 3;
  const double bar = c.m_barWidth, len = c.m_length;
  // Box size: bar, ticks and labels, with half a label of room at the ends.
  const QSizeF size = vertical ? QSizeF(pad * 2 + bar + tickLen + gap + labelW, pad * 2 + len + labelH)
                               : QSizeF(pad * 2 + len + labelW, pad * 2 + bar + tickLen + gap + labelH);
  const int al = c.m_alignment;
  const double bx = c.m_anchor.x() - ((al - 1) % 3) * size.width() / 2;
  const double by = c.m_anchor.y() - (al <= 3 ? 1.0 : (al <= 6 ? 0.5 : 0.0)) * size.height();
  // Keep the box inside the image.
  QRectF boxRect(std::clamp(bx, 0.0, std::max(0.0, m_width - size.width())),
                 std::clamp(by, 0.0, std::max(0.0, m_height - size.height())), size.width(), size.height());
  c.m_box = boxRect;

  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(c.m_boxEdge.alpha() > 0 ? QPen(c.m_boxEdge, 1) : QPen(Qt::NoPen));
  p->setBrush(c.m_boxFill);
  p->drawRect(boxRect.adjusted(0.5, 0.5, -0.5, -0.5));

  QRectF barRect;
  if (vertical) {
    const double x = c.m_side == Left ? boxRect.right() - pad - bar : boxRect.left() + pad;
    barRect = QRectF(x, boxRect.top() + pad + labelH / 2, bar, len);
  } else {
    const double y = c.m_side == Top ? boxRect.bottom() - pad - bar : boxRect.top() + pad;
    barRect = QRectF(boxRect.left() + pad + labelW / 2, y, len, bar);
  }
  QLinearGradient grad(vertical ? barRect.bottomLeft() : barRect.topLeft(),
                       vertical ? barRect.topLeft() : barRect.topRight());
  for (int k = 0; k < m_scale.size(); ++k)
    grad.setColorAt(double(k) / (m_scale.size() - 1), m_scale[k]);
  p->setPen(QPen(QColor(80, 80, 80), 1));
  p->setBrush(grad);
  p->drawRect(barRect);

  p->setFont(c.m_labelFont);
  const double span = az.m_max - az.m_min;
  for (const Tick &t : ticks) {
    const double f = span > 0 ? (t.value - az.m_min) / span : 0;
    QPointF at, dir;
    if (vertical) {
      const double y = barRect.bottom() - f * len;
      at = QPointF(c.m_side == Left ? barRect.left() : barRect.right(), y);
      dir = QPointF(c.m_side == Left ? -1 : 1, 0);
    } else {
      const double x = barRect.left() + f * len;
      at = QPointF(x, c.m_side == Top ? barRect.top() : barRect.bottom());
      dir = QPointF(0, c.m_side == Top ? -1 : 1);
    }
    p->setPen(QPen(QColor(80, 80, 80), 1));
    p->drawLine(at, at + dir * tickLen);
    p->setPen(c.m_labelColor);
    p->drawText(besideRect(at, dir, QSizeF(fm.horizontalAdvance(t.text), labelH), tickLen + gap),
                Qt::AlignCenter, t.text);
  }
}

} // namespace chart
