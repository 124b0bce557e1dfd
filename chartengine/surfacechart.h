#ifndef SURFACECHART_H
#define SURFACECHART_H

// A 3-D surface chart: values on an x × y grid drawn as a shaded, colour-coded
// surface inside a box seen from a view angle, with three axes, a colour axis
// and grid lines on the surface. Everything is drawn through a QPainter, so the
// same chart serves the screen, printing and PDF.
//
// Box coordinates: x runs along the box's x extent, y along its y extent and the
// value z upwards. The view turns the box about its vertical axis by the
// rotation and tilts it towards the viewer by the elevation (degrees); the
// projection is orthographic.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "chartstyle.h"

class QPainter;

namespace chart {

class SurfaceChart {
public:
  // Anchor points and sides, numbered like a keypad (7 8 9 / 4 5 6 / 1 2 3).
  enum Alignment { BottomLeft = 1, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

  struct Tick {
    double value = 0;
    QString text; // empty: a tick mark without label
  };

  class Axis {
  public:
    void setTitle(const QString &text, const QFont &font = chartFont("arialbd.ttf", 10),
                  const QColor &color = Qt::black);
    // "{value|dd.mm.yyyy}" (date and time of a chart time number: yyyy yy mmm mm m
    // dd d hh h nn ss), "{value|2}" (two decimals), "{value}" (decimals of the
    // tick step); text around the braces is kept.
    void setLabelFormat(const QString &format) { m_format = format; }
    // Fixed labels at the values 0, 1, ..., n-1; the axis spans 0 to n-1.
    void setLabels(const QStringList &labels) { m_labels = labels; }
    void setLabelStyle(const QFont &font, const QColor &color = Qt::black);
    // Least distance between ticks in pixels of the box extent.
    void setTickDensity(int pixels) { m_tickDensity = pixels; }
    // A fixed range instead of the automatic one (lo < hi; step 0 chooses).
    void setLinearScale(double lo, double hi, double step = 0);

    // Valid after SurfaceChart::layout().
    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    const QVector<Tick> &ticks() const { return m_ticks; }

  private:
    friend class SurfaceChart;
    QString m_title;
    QFont m_titleFont = chartFont("arialbd.ttf", 10);
    QColor m_titleColor = Qt::black;
    QFont m_labelFont = chartFont("arial.ttf", 8);
    QColor m_labelColor = Qt::black;
    QString m_format;
    QStringList m_labels;
    int m_tickDensity = 0; // 0: the chart's default for this axis
    bool m_fixed = false;
    double m_fixedLo = 0, m_fixedHi = 1, m_fixedStep = 0;
    double m_min = 0, m_max = 1;
    QVector<Tick> m_ticks;
  };

  // The colour legend of the values: a bar with ticks and labels in a box.
  class ColorAxis {
  public:
    void setLabelStyle(const QFont &font, const QColor &color = Qt::black);
    void setBoundingBox(const QColor &fill, const QColor &edge);
    void setBarWidth(int pixels) { m_barWidth = qMax(1, pixels); }
    bool isVisible() const { return m_visible; }
    // The rectangle covered by the box after layout.
    QRectF boundingRect() const { return m_box; }

  private:
    friend class SurfaceChart;
    bool m_visible = false;
    QPointF m_anchor;
    Alignment m_alignment = TopLeft;
    int m_length = 200;
    Alignment m_side = Right; // side of the labels; Left/Right: vertical bar
    int m_barWidth = 15;
    QFont m_labelFont = chartFont("arial.ttf", 8);
    QColor m_labelColor = Qt::black;
    QColor m_boxFill = Qt::transparent;
    QColor m_boxEdge = Qt::transparent;
    QRectF m_box;
  };

  // An invalid background means white; the edge is drawn around the image
  // unless transparent.
  SurfaceChart(int width, int height, const QColor &background = QColor(),
               const QColor &edge = Qt::transparent);

  int width() const { return m_width; }
  int height() const { return m_height; }

  // Centre of the box in image pixels and its extents in pixels.
  void setPlotRegion(int cx, int cy, int xExtent, int yExtent, int zExtent);
  void setViewAngle(double elevation, double rotation);
  // z holds the value of (x[i], y[j]) at i + j * x.size(). Missing values
  // (1.7e308 or NaN) leave a hole. Arrays that do not fit give no surface.
  void setData(const QVector<double> &x, const QVector<double> &y, const QVector<double> &z);
  // Resample the grid to xSamples × ySamples points before drawing; smoothing
  // uses monotone cubic curves (no overshoot), otherwise straight lines.
  void setInterpolation(int xSamples, int ySamples, bool smooth = true);
  // Lines on the surface at the major ticks of the x and y axes (an invalid
  // yColor repeats xColor); transparent hides them.
  void setSurfaceAxisGrid(const QColor &xColor, const QColor &yColor = QColor());
  // Lines on the surface at the z ticks; an invalid colour is the default.
  void setContourColor(const QColor &color);
  // A chart colour number (chartstyle.h) for the two setters above: -1 and the
  // symbolic colours 0xffff00NN give an invalid colour, i.e. the default line.
  static QColor lineColor(unsigned chartColor);
  // Colours of the value scale from lowest to highest (at least two).
  void setColorScale(const QVector<QColor> &colors);

  Axis &xAxis() { return m_axes[0]; }
  Axis &yAxis() { return m_axes[1]; }
  Axis &zAxis() { return m_axes[2]; }
  // Places the colour axis: the anchor point of its box, the box's alignment
  // to that point, the bar's length and the side its labels are on.
  ColorAxis &setColorAxis(int x, int y, Alignment alignment, int length, Alignment labelSide);
  ColorAxis &colorAxis() { return m_colorAxis; }

  // Resamples the data and computes the axis ranges and ticks. draw() does it
  // when needed; call it to read axis ranges before drawing.
  void layout();
  // Draws the whole chart into the rectangle (0, 0, width, height) of the painter.
  void draw(QPainter *painter);
  // The chart as an image of exactly width × height pixels.
  QImage makeImage();

  // How often the data were resampled to the grid: a new view angle or box
  // size over the same grid points keeps the grid.
  int resamplings() const { return m_resamplings; }

  // After layout: the image position of a data point and the colour of a value.
  QPointF project(double x, double y, double z) const;
  QColor colorOf(double value) const;

private:
  struct Box; // projection, in surfacechart.cpp
  Box box() const;
  void resample();
  void layoutAxes();
  void drawWalls(QPainter *p, const Box &b);
  void drawSurface(QPainter *p, const Box &b);
  void drawAxes(QPainter *p, const Box &b);
  void drawColorAxis(QPainter *p);
  QRgb rgbOf(double value, double shade) const;

  int m_width, m_height;
  QColor m_background, m_edge;
  QPointF m_centre;
  double m_extent[3];
  double m_elevation = 25, m_rotation = -40;
  QVector<double> m_x, m_y, m_z;
  int m_samplesX = 0, m_samplesY = 0;
  bool m_smooth = true;
  QColor m_gridX = QColor(0, 0, 0, 51), m_gridY = QColor(0, 0, 0, 51);
  QColor m_contour;
  QVector<QColor> m_scale;
  Axis m_axes[3];
  ColorAxis m_colorAxis;

  // Layout results.
  bool m_laidOut = false;
  bool m_gridValid = false; // m_gx, m_gy, m_gz hold the data resampled as asked
  int m_resamplings = 0;
  QVector<double> m_gx, m_gy, m_gz; // resampled grid, m_gz[i + j * m_gx.size()]
  QVector<QRgb> m_lut;              // colour scale in 1024 steps
};

} // namespace chart

#endif // SURFACECHART_H
