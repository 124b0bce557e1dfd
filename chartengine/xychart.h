#ifndef XYCHART_H
#define XYCHART_H

// XY charts: a plot area, line and step-line layers, two axes, a legend, the
// image and its hot spots. Drawing goes through QPainter only, so the same
// code serves the screen, printouts and PDFs.
//
// Data arrays handed in by pointer are not copied: they must stay alive until
// the chart has made its image and image map (the document's arrays do).

#include "chartaxis.h"
#include "chartstyle.h"
#include "imagemap.h"
#include "linereduce.h"
#include "linesummary.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QVector>
#include <memory>

namespace chart {

class XYChart;

class PlotArea {
public:
  int left() const { return m_rect.left(); }
  int top() const { return m_rect.top(); }
  int width() const { return m_rect.width(); }
  int height() const { return m_rect.height(); }
  QRect rect() const { return m_rect; }

  void setBackground(unsigned color, unsigned edgeColor = ChartColor::Transparent) {
    m_background = color;
    m_edge = edgeColor;
  }
  // Grid lines at the y ticks (horizontal) and the x ticks (vertical);
  // transparent hides them.
  void setGridColor(unsigned horizontal, unsigned vertical = ChartColor::Transparent) {
    m_hGrid = horizontal;
    m_vGrid = vertical;
  }
  void setGridWidth(int width) { m_gridWidth = qMax(1, width); }
  void setGridDotted(bool dotted) { m_gridDotted = dotted; }

private:
  friend class XYChart;
  QRect m_rect;
  unsigned m_background = ChartColor::Transparent;
  unsigned m_edge = ChartColor::Transparent;
  unsigned m_hGrid = 0xcccccc;
  unsigned m_vGrid = ChartColor::Transparent;
  int m_gridWidth = 1;
  bool m_gridDotted = true;
};

class DataSet {
public:
  const double *values() const { return m_values; }
  qsizetype count() const { return m_count; }
  unsigned color() const { return m_color; }
  QString name() const { return m_name; }

  // Draws values[i] * scale + offset (for example a band of its own).
  void setValueTransform(double scale, double offset) {
    m_scale = scale;
    m_offset = offset;
  }
  double scale() const { return m_scale; }
  double offset() const { return m_offset; }
  // The y axis the values are drawn against: 0 the chart's yAxis(), 1 and
  // up the axes of addYAxis() in their order.
  void setYAxis(int index) { m_axis = qMax(0, index); }
  int yAxisIndex() const { return m_axis; }
  // The upper edge of a band (a data set of a band layer); null otherwise.
  const double *highValues() const { return m_high.isEmpty() ? nullptr : m_high.constData(); }
  // An index over the values that speeds up the fast line mode. It may have
  // been built over a longer array that holds the values (a time window of a
  // logging whose summary is built once); one built over another array is
  // ignored.
  void setSummary(std::shared_ptr<const LineSummary> summary) { m_summary = std::move(summary); }
  const LineSummary *summary() const { return summaryOffset() >= 0 ? m_summary.get() : nullptr; }
  // Where the values start in the summary's array; -1 without a usable summary.
  qsizetype summaryOffset() const;

private:
  friend class Layer;
  double m_scale = 1, m_offset = 0;
  int m_axis = 0;
  QVector<double> m_high;
  std::shared_ptr<const LineSummary> m_summary;
  const double *m_values = nullptr;
  qsizetype m_count = 0;
  QVector<double> m_owned; // when the data set was given by value
  unsigned m_color = ChartColor::Default;
  QString m_name;
};

class Layer {
public:
  // Band: the area between a lower and an upper line, filled (no hot
  // spots, no fast mode). Bar: a bar from the value 0 (after the transform:
  // the offset) to each value, barWidth() wide in x and centred on its x.
  enum class Kind { Line, StepLine, Band, Bar };
  explicit Layer(Kind kind) : m_kind(kind) {}
  Layer(const Layer &) = delete;
  Layer &operator=(const Layer &) = delete;

  // values[0 .. count) of one line; missing values (1.7e308) break it.
  DataSet &addDataSet(const double *values, qsizetype count, unsigned color = ChartColor::Default,
                      const QString &name = QString());
  DataSet &addDataSet(const QVector<double> &values, unsigned color = ChartColor::Default,
                      const QString &name = QString());
  // A band between low[i] and high[i] (band layers); either missing breaks it.
  DataSet &addBandSet(const QVector<double> &low, const QVector<double> &high,
                      unsigned color = ChartColor::Default, const QString &name = QString());
  void setBarWidth(double xUnits) { m_barWidth = xUnits > 0 ? xUnits : 1; }
  double barWidth() const { return m_barWidth; }
  // The x value of every index (time numbers on a date axis); ascending
  // x lets the chart visit only the visible part. Without x data the index
  // is the x value.
  void setXData(const double *x, qsizetype count);
  void setXData(const QVector<double> &x);
  void setLineWidth(int width) { m_lineWidth = qMax(1, width); }
  // Fast mode draws only the first, lowest, highest and last point of each
  // pixel column: the same pixels, in time independent of the point count.
  void setFastLineMode(bool fast = true) { m_fast = fast; }

  Kind kind() const { return m_kind; }
  int lineWidth() const { return m_lineWidth; }
  bool fastLineMode() const { return m_fast; }
  int dataSetCount() const { return int(m_sets.size()); }
  const DataSet &dataSet(int i) const { return *m_sets[i]; }
  const double *xData() const { return m_x; }
  qsizetype xCount() const { return m_xCount; }

private:
  friend class XYChart;
  Kind m_kind;
  std::vector<std::unique_ptr<DataSet>> m_sets;
  const double *m_x = nullptr;
  qsizetype m_xCount = 0;
  QVector<double> m_ownedX;
  int m_lineWidth = 1;
  double m_barWidth = 1;
  bool m_fast = false;
  double m_stepBack = -1; // cached largestStepBack() of x; -1 unknown
  bool ascending() const { return m_stepBack == 0; }
};

class Legend {
public:
  void setReverse(bool reverse = true) { m_reverse = reverse; }
  void setFontSize(double points) { m_style.size = points; }
  void setFont(const QString &font, double points) { m_style = TextStyle{font, points, m_style.color}; }
  void setFontColor(unsigned color) { m_style.color = color; }
  void setBackground(unsigned color, unsigned edgeColor = ChartColor::Transparent) {
    m_background = color;
    m_edge = edgeColor;
  }
  // A fixed width; longer names are shortened with an ellipsis.
  void setWidth(int width) { m_fixedWidth = width; }
  void setPos(int x, int y) { m_pos = QPoint(x, y); }

  // Valid after XYChart::layoutLegend().
  int left() const { return m_pos.x(); }
  int top() const { return m_pos.y(); }
  int width() const { return m_fixedWidth > 0 ? m_fixedWidth : m_size.width(); }
  int height() const { return m_size.height(); }
  // The entries as laid out (after XYChart::layoutLegend() and setPos()):
  // the full name, the rectangle of its row in the chart and whether the
  // drawn name is shortened (a tooltip can then show it in full).
  int entryCount() const { return int(m_entries.size()); }
  QString entryName(int i) const { return m_entries.value(i).name; }
  QRect entryRect(int i) const;
  bool entryShortened(int i) const;
  bool entryInactive(int i) const { return m_entries.value(i).inactive; }

  // An entry without a data set, listed at `position` of the laid-out
  // entries: something not drawn now but still offered, greyed and struck
  // through. Entries are placed in the order added, each at its position
  // among the ones before it.
  void addInactiveEntry(int position, const QString &name, unsigned color);

private:
  friend class XYChart;
  struct Entry {
    QString name;
    unsigned color;
    int lineWidth;
    bool inactive = false;
  };
  struct Inactive {
    int position;
    Entry entry;
  };
  QList<Inactive> m_inactive;
  double textWidth() const;
  QPoint m_pos;
  bool m_vertical = true;
  bool m_reverse = false;
  TextStyle m_style{QString(), 10, ChartColor::Text};
  unsigned m_background = ChartColor::Transparent;
  unsigned m_edge = ChartColor::Transparent;
  int m_fixedWidth = 0;
  QSize m_size;
  QList<Entry> m_entries;
};

// What a view-port manager needs to know of a chart.
struct ChartMetrics {
  int width = 0, height = 0;
  int plotLeft = 0, plotTop = 0, plotWidth = 0, plotHeight = 0;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

class XYChart {
public:
  XYChart(int width, int height, unsigned background = 0xffffff, unsigned edge = ChartColor::Transparent);
  ~XYChart();
  XYChart(const XYChart &) = delete;
  XYChart &operator=(const XYChart &) = delete;

  int width() const { return m_width; }
  int height() const { return m_height; }

  PlotArea &setPlotArea(int x, int y, int width, int height, unsigned background = ChartColor::Transparent,
                        unsigned edge = ChartColor::Transparent, unsigned hGrid = 0xcccccc,
                        unsigned vGrid = ChartColor::Transparent);
  PlotArea &plotArea() { return m_plot; }
  // Lines may reach `margin` pixels beyond the plot area (default 0).
  void setClipping(int margin = 0) { m_clipMargin = qMax(0, margin); }
  void setAntialias(bool on) { m_antialias = on; }

  Layer &addLineLayer();
  Layer &addStepLineLayer();
  Layer &addBandLayer();
  Layer &addBarLayer();
  int layerCount() const { return int(m_layers.size()); }
  Layer &layer(int i) { return *m_layers[i]; }

  Axis &xAxis() { return m_xAxis; }
  Axis &yAxis() { return m_yAxis; }
  // A further y axis (index 1, 2, ... in order): on the right of the plot
  // or in a zone of it (Axis::setSide, Axis::setZone). Data sets choose
  // theirs with DataSet::setYAxis.
  Axis &addYAxis();
  int yAxisCount() const { return 1 + int(m_extraY.size()); }
  // Index 0 is yAxis(); an index out of range gives yAxis() as well.
  Axis &yAxis(int index);

  // A vertical legend box at (x, y); fontSize in points.
  Legend &addLegend(int x, int y, bool vertical = true, const QString &font = QString(),
                    double fontSize = 10);
  Legend *legend() { return m_legend.get(); }
  // Fixes the legend's entries and size, so that it can be placed.
  void layoutLegend();
  // Fixes axis ranges and ticks; afterwards minValue()/maxValue() are read.
  // makeImage() and imageMap() lay out a chart that is not laid out yet;
  // after changing a laid-out chart call layout() again.
  void layout();

  // The chart as an image of exactly width() x height().
  QImage makeImage();
  // Draws onto p, whose device is at least width() x height().
  void draw(QPainter &p);

  // One hot spot per drawn point (after the fast reduction), with the
  // attribute "path" = path and the attributes of `attributes`, e.g.
  // "title='{value|2}\n{x|hh:nn:ss  dd.mm.yy}\n$${dataSet}'". Fields:
  // {value}, {x}, {dataSet} (position in its layer), {dataSetName}, {layer}.
  ImageMap imageMap(const QString &path = QString(), const QString &attributes = QString());

  ChartMetrics metrics();

private:
  struct Visible {
    qsizetype first = 0, last = -1;
    bool any = false;
  };
  Visible visibleRange(Layer &layer, const DataSet &set);
  // The drawn points of data set `set` (global number g) with rows assigned.
  const ReducedLine &pointsOf(Layer &layer, const DataSet &set, int g, const PixelScale &scale);
  PixelScale pixelScale(int axis = 0);
  // The rows of an axis' zone within the plot area.
  QRect zoneRect(Axis &axis) const;
  void drawGrid(QPainter &p);
  void drawMarks(QPainter &p, bool onTop);
  void drawLayers(QPainter &p);
  void drawRaster(QImage &image, const QRect &clip, QRgb color, const ReducedLine &line, bool step,
                  bool fast);
  void drawBand(QPainter &p, Layer &layer, const DataSet &set, const PixelScale &s, const QColor &color);
  // The same straight into an image of ours: no painter, no threads.
  void drawBandRaster(QImage &image, const QRect &clip, QRgb color, Layer &layer, const DataSet &set,
                      const PixelScale &s);
  void drawBars(QPainter &p, Layer &layer, const DataSet &set, const PixelScale &s, const QColor &color);
  void drawYAxis(QPainter &p, Axis &axis, const PixelScale &s);
  void drawAxes(QPainter &p);
  void drawLegend(QPainter &p);

  int m_width, m_height;
  unsigned m_background, m_edge;
  PlotArea m_plot;
  int m_clipMargin = 0;
  bool m_antialias = true;
  std::vector<std::unique_ptr<Layer>> m_layers;
  Axis m_xAxis, m_yAxis;
  std::vector<std::unique_ptr<Axis>> m_extraY;
  std::unique_ptr<Legend> m_legend;
  bool m_laidOut = false;
  ReducedLine m_buffer; // reused by every line drawn with all its points
  // Fast-mode lines reduced in x at layout, one per data set (in layer order).
  std::vector<ReducedLine> m_reduced;
};

} // namespace chart

#endif // XYCHART_H
