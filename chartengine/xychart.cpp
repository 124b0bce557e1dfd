/*
 * Lays out and draws an XY chart of line, step-line, band and bar layers, with grid, marks, axes
 * and legend, through a QPainter, and builds an image map of hot spots. layout() sizes the x axis
 * from all layers, reduces fast-mode lines to points per pixel column in m_reduced, one entry per
 * data set in layer order, and takes the y ranges from them; draw(), imageMap() and metrics() run
 * it when it has not run yet. Drawing and the image map then look lines up in m_reduced by the
 * running data-set index. When the painter writes into an ARGB32 premultiplied or RGB32 image with
 * no transform, opaque one-pixel lines and bands are written into the image directly.
 */
#include "xychart.h"

#include "chartformat.h"
#include "charttime.h"
#include "rasterline.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace chart {

namespace {
// Pixel length of ticks and the gap between a tick and its label; the marks and axis titles use
// the same offsets, so their texts line up with the tick labels.
constexpr int TickLength = 4;
constexpr int LabelGap = 3;

// The dash pattern is measured in pen widths, so 2 / width is always two pixels: width 2 gives {1,
// 1}. Flat caps keep the dashes from growing by the cap length.
QPen linePen(unsigned color, int width, bool dotted, const QColor &fallback = Qt::black) {
  QPen pen(ChartColor::toQColor(color, fallback));
  pen.setWidth(width);
  if (dotted) {
    pen.setStyle(Qt::CustomDashLine);
    pen.setDashPattern({2.0 / width, 2.0 / width}); // two pixels on, two off
  }
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// The points of a fast line column by column. Inside one pixel column the
// line only runs up and down, so it covers the rows from its lowest to its
// highest point there: vertical(x, lo, hi) gets that run, stroke(x0, y0, x1,
// y1) the segment on to the first point of the next column.
template <typename Vertical, typename Stroke>
void walkColumns(const PixelPoint *pts, qsizetype n, Vertical &&vertical, Stroke &&stroke) {
  for (qsizetype i = 0; i < n;) {
    qsizetype j = i;
    int lo = pts[i].y, hi = pts[i].y;
    // Only consecutive points of equal x join a column; a column that is entered again later
    // starts a new run.
    while (j + 1 < n && pts[j + 1].x == pts[i].x) {
      ++j;
      lo = qMin(lo, pts[j].y);
      hi = qMax(hi, pts[j].y);
    }
    vertical(pts[i].x, lo, hi);
    // The last column has no next point, so only its vertical run is drawn.
    if (j + 1 < n)
      stroke(pts[j].x, pts[j].y, pts[j + 1].x, pts[j + 1].y);
    i = j + 1;
  }
}
} // namespace

// Returns where this set's values start inside its summary's values array, in doubles, or -1 when
// they do not lie wholly inside it.
qsizetype DataSet::summaryOffset() const {
  if (!m_summary || !m_values || !m_summary->values())
    return -1;
  // Compared as addresses: the values may lie in another array altogether.
  const auto begin = quintptr(m_summary->values());
  const auto here = quintptr(m_values);
  // The start must lie at or after the summary's start and a whole number of doubles from it.
  if (here < begin || (here - begin) % sizeof(double) != 0)
    return -1;
  const qsizetype offset = qsizetype((here - begin) / sizeof(double));
  // The test is written as count <= total - offset so that it cannot overflow. With 1000 summary
  // values and an offset of 200, a count of 800 gives 200 and a count of 801 gives -1.
  return offset <= m_summary->count() && m_count <= m_summary->count() - offset ? offset : -1;
}

// The values are not copied: the pointer is kept. Null values or a negative count give an empty
// set. Each set is held by a unique_ptr, so the returned reference stays valid when later sets are
// added.
DataSet &Layer::addDataSet(const double *values, qsizetype count, unsigned color, const QString &name) {
  auto set = std::make_unique<DataSet>();
  set->m_values = values;
  set->m_count = values ? qMax<qsizetype>(0, count) : 0;
  set->m_color = color;
  set->m_name = name;
  m_sets.push_back(std::move(set));
  return *m_sets.back();
}

DataSet &Layer::addDataSet(const QVector<double> &values, unsigned color, const QString &name) {
  // Registered through the raw overload first, then pointed at the set's own copy, so the caller's
  // vector may change afterwards.
  DataSet &set = addDataSet(nullptr, 0, color, name);
  set.m_owned = values;
  set.m_values = set.m_owned.constData();
  set.m_count = set.m_owned.size();
  return set;
}

DataSet &Layer::addBandSet(const QVector<double> &low, const QVector<double> &high, unsigned color,
                           const QString &name) {
  DataSet &set = addDataSet(low, color, name);
  set.m_high = high;
  // The high edge gets exactly the low edge's length; extra entries are 1.7e308, which the band
  // drawing skips because it fails the < 1e300 test.
  set.m_high.resize(set.m_count, 1.7e308);
  return set;
}

// Dropping the owned copy means the layer reads the caller's array. m_stepBack = -1 makes the next
// layout or visibleRange measure the new x values again.
void Layer::setXData(const double *x, qsizetype count) {
  m_ownedX.clear();
  m_x = x;
  m_xCount = x ? qMax<qsizetype>(0, count) : 0;
  m_stepBack = -1;
}

void Layer::setXData(const QVector<double> &x) {
  m_ownedX = x;
  m_x = m_ownedX.constData();
  m_xCount = m_ownedX.size();
  m_stepBack = -1;
}

XYChart::XYChart(int width, int height, unsigned background, unsigned edge)
    : m_width(qMax(1, width)), m_height(qMax(1, height)), m_background(background), m_edge(edge) {
  m_plot.m_rect = QRect(0, 0, m_width, m_height);
  m_xAxis.setLabelStyle();
  m_yAxis.setLabelStyle();
}

XYChart::~XYChart() = default;

PlotArea &XYChart::setPlotArea(int x, int y, int width, int height, unsigned background, unsigned edge,
                               unsigned hGrid, unsigned vGrid) {
  m_plot.m_rect = QRect(x, y, qMax(1, width), qMax(1, height));
  m_plot.setBackground(background, edge);
  m_plot.setGridColor(hGrid, vGrid);
  return m_plot;
}

Axis &XYChart::addYAxis() {
  m_extraY.push_back(std::make_unique<Axis>());
  m_extraY.back()->setLabelStyle();
  return *m_extraY.back();
}

// Index 0 and any index outside 1 .. number of extra axes give the main axis: with two extra axes,
// 2 gives m_extraY[1] and 5 gives the main axis.
Axis &XYChart::yAxis(int index) {
  if (index <= 0 || index > int(m_extraY.size()))
    return m_yAxis;
  return *m_extraY[size_t(index - 1)];
}

// The sums here (4-pixel margins on both sides, the swatch, a 4-pixel gap) match those of
// layoutLegend and drawLegend, so the elision tested here is the one drawn.
double Legend::textWidth() const {
  const QFontMetricsF fm(m_style.qfont());
  const int swatch = qRound(fm.height() * 1.4);
  return qMax(0, width() - 8 - swatch - 4);
}

QRect Legend::entryRect(int i) const {
  if (i < 0 || i >= m_entries.size())
    return QRect();
  const QFontMetricsF fm(m_style.qfont());
  // Each edge is rounded on its own, so neighbouring rows share an edge and leave no gap between
  // them.
  const int top = qRound(m_pos.y() + 4 + i * fm.height());
  const int bottom = qRound(m_pos.y() + 4 + (i + 1) * fm.height());
  return QRect(m_pos.x(), top, width(), qMax(1, bottom - top));
}

bool Legend::entryShortened(int i) const {
  if (i < 0 || i >= m_entries.size())
    return false;
  const QFontMetricsF fm(m_style.qfont());
  return fm.elidedText(m_entries[i].name, Qt::ElideRight, textWidth()) != m_entries[i].name;
}

void Legend::addInactiveEntry(int position, const QString &name, unsigned color) {
  // The position is an index into the final entry list; layoutLegend inserts the entry there.
  m_inactive.append(Inactive{position, Entry{name, color, 1, true}});
}

Layer &XYChart::addLineLayer() {
  m_layers.push_back(std::make_unique<Layer>(Layer::Kind::Line));
  return *m_layers.back();
}

Layer &XYChart::addStepLineLayer() {
  m_layers.push_back(std::make_unique<Layer>(Layer::Kind::StepLine));
  return *m_layers.back();
}

Layer &XYChart::addBandLayer() {
  m_layers.push_back(std::make_unique<Layer>(Layer::Kind::Band));
  return *m_layers.back();
}

Layer &XYChart::addBarLayer() {
  m_layers.push_back(std::make_unique<Layer>(Layer::Kind::Bar));
  return *m_layers.back();
}

Legend &XYChart::addLegend(int x, int y, bool vertical, const QString &font, double fontSize) {
  // A second call replaces the earlier legend.
  m_legend = std::make_unique<Legend>();
  m_legend->m_pos = QPoint(x, y);
  m_legend->m_vertical = vertical;
  m_legend->m_style.font = font;
  m_legend->m_style.size = fontSize;
  return *m_legend;
}

void XYChart::layoutLegend() {
  if (!m_legend)
    return;
  Legend &lg = *m_legend;
  // The entries are rebuilt from scratch, and only named data sets get one.
  lg.m_entries.clear();
  for (const auto &layer : m_layers)
    for (const auto &set : layer->m_sets)
      if (!set->name().isEmpty())
        lg.m_entries.append(Legend::Entry{set->name(), set->color(), layer->lineWidth()});
  // The order is reversed before the inactive entries go in, so their positions count in the order
  // shown. They are inserted one by one, so an earlier insertion moves the later positions, and
  // each position is clamped to the list's end.
  if (lg.m_reverse)
    std::reverse(lg.m_entries.begin(), lg.m_entries.end());
  for (const Legend::Inactive &i : std::as_const(lg.m_inactive))
    lg.m_entries.insert(qBound(0, i.position, int(lg.m_entries.size())), i.entry);
  const QFontMetricsF fm(lg.m_style.qfont());
  double w = 0;
  for (const auto &e : std::as_const(lg.m_entries))
    w = qMax(w, fm.horizontalAdvance(e.name));
  const int swatch = qRound(fm.height() * 1.4);
  // Width is the widest name plus swatch, gap and margins; height is one font line per entry plus
  // margins. A legend with no entries is 0 × 0.
  lg.m_size = QSize(qCeil(w) + swatch + 4 + 2 * 4, qCeil(fm.height() * lg.m_entries.size()) + 2 * 4);
  if (lg.m_entries.isEmpty())
    lg.m_size = QSize(0, 0);
}

// The range of indices to draw: n is the shorter of the x data and the values. Without x data or
// with an automatic x axis every point counts.
XYChart::Visible XYChart::visibleRange(Layer &layer, const DataSet &set) {
  Visible v;
  const qsizetype n = layer.m_x ? qMin(layer.m_xCount, set.count()) : set.count();
  if (n <= 0)
    return v;
  if (!layer.m_x || m_xAxis.scale() == Axis::Scale::Auto) {
    v.first = 0;
    v.last = n - 1;
    v.any = true;
    return v;
  }
  // The largest step back is measured only once per x array; setXData resets it to -1.
  if (layer.m_stepBack < 0)
    layer.m_stepBack = largestStepBack(layer.m_x, layer.m_xCount);
  // x that steps back a little (the hour repeated when the clock is turned
  // back) is still searched, with the window widened by that step.
  if (!(layer.m_stepBack <= 2 * ChartTime::SecondsPerDay)) {
    v.first = 0;
    v.last = n - 1;
    v.any = true;
    return v;
  }
  const double widen = layer.m_stepBack;
  v.any = chart::visibleRange(layer.m_x, n, m_xAxis.minValue() - widen, m_xAxis.maxValue() + widen, v.first,
                              v.last);
  return v;
}

void XYChart::layout() {
  // The x axis first: its range decides which points count for y.
  double xLo = HUGE_VAL, xHi = -HUGE_VAL;
  if (m_xAxis.scale() == Axis::Scale::Auto) {
    for (const auto &layer : m_layers)
      for (const auto &set : layer->m_sets) {
        if (layer->m_x) {
          double lo, hi;
          // nullptr as the x filter takes every index from 0 to n - 1 into the x range; without x
          // data the indices themselves are the x values.
          if (chart::valueRange(nullptr, layer->m_x, 0, qMin(layer->m_xCount, set->count()) - 1, 0, 0, lo,
                                hi)) {
            xLo = qMin(xLo, lo);
            xHi = qMax(xHi, hi);
          }
        } else if (set->count() > 0) {
          xLo = qMin(xLo, 0.0);
          xHi = qMax(xHi, double(set->count() - 1));
        }
      }
  }
  m_xAxis.layout(xLo, xHi, m_plot.width());

  // Fast-mode lines are reduced now: the reduction keeps every column's
  // lowest and highest value, so it also gives the y range cheaply.
  PixelScale xScale;
  xScale.xMin = m_xAxis.minValue();
  xScale.xMax = m_xAxis.maxValue();
  xScale.left = m_plot.left();
  xScale.width = m_plot.width();
  const bool windowed = m_xAxis.scale() != Axis::Scale::Auto;
  const int axes = yAxisCount();
  // One range per y axis, starting empty (lo above hi) so that the first include sets it.
  std::vector<double> yLo(size_t(axes), HUGE_VAL), yHi(size_t(axes), -HUGE_VAL);
  const auto include = [&](int axis, double lo, double hi) {
    // A data set bound to an axis index outside the chart counts for the main axis. Both ends are
    // ordered again because a negative scale swaps them.
    const size_t a = size_t(axis >= 0 && axis < axes ? axis : 0);
    yLo[a] = qMin(yLo[a], qMin(lo, hi));
    yHi[a] = qMax(yHi[a], qMax(lo, hi));
  };
  m_reduced.clear();
  std::vector<ColumnSpan> spans;
  std::vector<qsizetype> steps;
  for (const auto &layer : m_layers) {
    // Data sets of a layer share its x values: their pixel columns are
    // found once.
    const double *x = layer->m_x;
    if (x && layer->m_stepBack < 0)
      layer->m_stepBack = largestStepBack(x, layer->m_xCount);
    const bool fast =
        layer->fastLineMode() && layer->kind() != Layer::Kind::Band && layer->kind() != Layer::Kind::Bar;
    // x that steps back a little (wall-clock times when the clock is turned
    // back) ascends between its few steps, which the column search respects.
    bool shared =
        fast && x && windowed && (layer->ascending() || layer->m_stepBack <= 2 * ChartTime::SecondsPerDay);
    spans.clear();
    if (shared) {
      // The spans are computed once over the longest data set of the layer; each set is then cut
      // to its own length in reduceSpans.
      qsizetype longest = 0;
      for (const auto &set : layer->m_sets)
        longest = qMax(longest, qMin(layer->m_xCount, set->count()));
      const double widen = layer->m_stepBack;
      qsizetype first = 0, last = -1;
      if (chart::visibleRange(x, longest, xScale.xMin - widen, xScale.xMax + widen, first, last)) {
        steps.clear();
        // For x that is not ascending the positions of its steps back are collected first; if
        // there are more than MaxStepsBack, sharing is dropped and each set is reduced by itself
        // below.
        if (layer->ascending() || stepsBack(x, first, last, MaxStepsBack, steps))
          columnSpans(x, first, last, xScale, spans, &steps);
        else
          shared = false;
      }
    }
    for (const auto &set : layer->m_sets) {
      // An entry is added for every data set, visible or not, so that the index into m_reduced
      // stays the running data-set index that pointsOf and imageMap use.
      m_reduced.emplace_back();
      const Visible vis = visibleRange(*layer, *set);
      if (!vis.any)
        continue;
      const int axis = set->yAxisIndex();
      const bool autoY = yAxis(axis).scale() == Axis::Scale::Auto;
      const double *y = set->values();
      if (fast) {
        ReducedLine &line = m_reduced.back();
        if (shared)
          reduceSpans(spans, y, qMin(layer->m_xCount, set->count()), set->summary(), line,
                      set->summaryOffset());
        else
          reduceColumns(x, y, vis.first, vis.last, xScale, !x || layer->ascending(), line, set->summary(),
                        set->summaryOffset());
        // A fixed y scale needs no range from the data.
        if (!autoY)
          continue;
        // A point in a column strictly inside the plot lies at least half a
        // column inside the window; only the edge columns need the x test,
        // which would read x once per point.
        const int innerLeft = xScale.left, innerRight = xScale.left + xScale.width - 1;
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (const PixelPoint &p : line.points) {
          if (windowed && x && !(p.x > innerLeft && p.x < innerRight) &&
              !(x[p.index] >= xScale.xMin && x[p.index] <= xScale.xMax))
            continue;
          // Points hold raw values; scale and offset turn them into axis values, in the same way
          // as drawing does.
          const double v = p.value * set->scale() + set->offset();
          lo = qMin(lo, v);
          hi = qMax(hi, v);
        }
        if (lo <= hi)
          include(axis, lo, hi);
      } else if (autoY) {
        double lo, hi;
        // The x filter applies only when the x axis is windowed; otherwise the whole visible index
        // range counts.
        if (chart::valueRange(windowed ? x : nullptr, y, vis.first, vis.last, xScale.xMin, xScale.xMax, lo,
                              hi))
          include(axis, lo * set->scale() + set->offset(), hi * set->scale() + set->offset());
        if (set->highValues() && chart::valueRange(windowed ? x : nullptr, set->highValues(), vis.first,
                                                   vis.last, xScale.xMin, xScale.xMax, lo, hi))
          include(axis, lo * set->scale() + set->offset(), hi * set->scale() + set->offset());
        // Bars grow from the offset, so the offset enters the range and the bars' base line stays
        // inside the axis.
        if (layer->kind() == Layer::Kind::Bar)
          include(axis, set->offset(), set->offset());
      }
    }
  }
  for (int a = 0; a < axes; ++a) {
    Axis &axis = yAxis(a);
    // Each y axis gets its own zone's height, so zone axes pick ticks for the pixels they actually
    // have.
    axis.layout(yLo[size_t(a)], yHi[size_t(a)], zoneRect(axis).height());
  }
  m_laidOut = true;
}

// Without a zone height the axis uses the whole plot. The zone top is kept inside the plot and its
// height cut to what remains: plot height 300, zone top 250 and zone height 100 give a zone at 250
// that is 50 high.
QRect XYChart::zoneRect(Axis &axis) const {
  const QRect plot = m_plot.rect();
  if (axis.zoneHeight() <= 0)
    return plot;
  const int top = qMin(axis.zoneTop(), plot.height() - 1);
  return QRect(plot.left(), plot.top() + top, plot.width(),
               qMax(1, qMin(axis.zoneHeight(), plot.height() - top)));
}

// x always spans the whole plot width, while y spans only the axis' zone.
PixelScale XYChart::pixelScale(int axisIndex) {
  Axis &axis = yAxis(axisIndex);
  const QRect zone = zoneRect(axis);
  PixelScale s;
  s.xMin = m_xAxis.minValue();
  s.xMax = m_xAxis.maxValue();
  s.left = m_plot.left();
  s.width = m_plot.width();
  s.yMin = axis.minValue();
  s.yMax = axis.maxValue();
  s.top = zone.top();
  s.height = zone.height();
  return s;
}

// Fast lines come from m_reduced with their rows assigned now for this scale. Other lines are
// reduced into m_buffer, which the next call overwrites, so the returned reference must be used
// before calling again.
const ReducedLine &XYChart::pointsOf(Layer &layer, const DataSet &set, int g, const PixelScale &scale) {
  if (layer.fastLineMode() && layer.kind() != Layer::Kind::Bar && layer.kind() != Layer::Kind::Band &&
      g < int(m_reduced.size())) {
    assignRows(m_reduced[g], scale, set.scale(), set.offset());
    return m_reduced[g];
  }
  m_buffer.clear();
  const Visible vis = visibleRange(layer, set);
  if (vis.any)
    reduceLine(layer.m_x, set.values(), vis.first, vis.last, scale, false, m_buffer, set.scale(),
               set.offset());
  return m_buffer;
}

QImage XYChart::makeImage() {
  QImage image(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
  // Image created at 96 dpi: 3780 dots per metre.
  image.setDotsPerMeterX(3780); // 96 dpi
  image.setDotsPerMeterY(3780);
  image.fill(Qt::transparent);
  QPainter p(&image);
  draw(p);
  p.end();
  // On an opaque background every pixel stays opaque: said so, a pixmap
  // made of the image need not look at each pixel to find it out.
  if (!ChartColor::isTransparent(m_background) &&
      ChartColor::toQColor(m_background, Qt::white).alpha() == 255)
    image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

void XYChart::draw(QPainter &p) {
  if (!m_laidOut)
    layout();
  // The legend is laid out only once, as long as it has neither a size nor entries yet.
  if (m_legend && m_legend->m_size.isEmpty() && m_legend->m_entries.isEmpty())
    layoutLegend();
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // The painting order sets what covers what: backgrounds, grid, the marks meant to lie under the
  // data, layers, the marks on top, axes, and the legend last.
  const QRect all(0, 0, m_width, m_height);
  if (!ChartColor::isTransparent(m_background))
    p.fillRect(all, ChartColor::toQColor(m_background, Qt::white));
  if (!ChartColor::isTransparent(m_edge)) {
    p.setPen(linePen(m_edge, 1, false));
    // Shrunk by one pixel so that a one-pixel outline stays inside the image.
    p.drawRect(all.adjusted(0, 0, -1, -1));
  }
  if (!ChartColor::isTransparent(m_plot.m_background))
    p.fillRect(m_plot.rect(), ChartColor::toQColor(m_plot.m_background, Qt::white));
  drawGrid(p);
  drawMarks(p, false);
  drawLayers(p);
  drawMarks(p, true);
  drawAxes(p);
  drawLegend(p);
  p.restore();
}

// Horizontal grid lines come only from axes on the left; a right-side axis gets tick marks but no
// grid lines.
void XYChart::drawGrid(QPainter &p) {
  const PixelScale s = pixelScale();
  p.setRenderHint(QPainter::Antialiasing, false);
  if (!ChartColor::isTransparent(m_plot.m_hGrid)) {
    p.setPen(linePen(m_plot.m_hGrid, m_plot.m_gridWidth, m_plot.m_gridDotted));
    // The left axes' ticks: the main one's and those of the zones.
    for (int a = 0; a < yAxisCount(); ++a) {
      Axis &axis = yAxis(a);
      if (axis.rightSide())
        continue;
      const PixelScale zone = pixelScale(a);
      for (const auto &t : axis.ticks()) {
        const int y = zone.row(t.value);
        p.drawLine(m_plot.left(), y, m_plot.left() + m_plot.width() - 1, y);
      }
    }
  }
  if (!ChartColor::isTransparent(m_plot.m_vGrid)) {
    p.setPen(linePen(m_plot.m_vGrid, m_plot.m_gridWidth, m_plot.m_gridDotted));
    for (const auto &t : m_xAxis.ticks()) {
      const int x = s.column(t.value);
      p.drawLine(x, m_plot.top(), x, m_plot.top() + m_plot.height() - 1);
    }
  }
}

void XYChart::drawMarks(QPainter &p, bool onTop) {
  const PixelScale s = pixelScale();
  p.setRenderHint(QPainter::Antialiasing, false);
  const int right = m_plot.left() + m_plot.width() - 1;
  const int bottom = m_plot.top() + m_plot.height() - 1;
  // A mark's line is drawn only when its row lies inside the plot; its text is placed where that
  // axis' tick labels go.
  for (int a = 0; a < yAxisCount(); ++a) {
    Axis &axis = yAxis(a);
    const PixelScale zone = pixelScale(a);
    for (const Mark *m : axis.marks()) {
      if (m->drawOnTop() != onTop)
        continue;
      const int y = zone.row(m->value());
      if (y >= m_plot.top() && y <= bottom && !ChartColor::isTransparent(m->lineColor())) {
        p.setPen(linePen(m->lineColor(), m->lineWidth(), m->dotted()));
        p.drawLine(m_plot.left(), y, right, y);
      }
      if (!m->text().isEmpty()) {
        const RichText text(m->text(), m->textStyle());
        const double x = axis.rightSide() ? right + 1 + TickLength + LabelGap
                                          : m_plot.left() - TickLength - LabelGap - text.size().width();
        text.draw(p, QPointF(x, y - text.size().height() / 2),
                  axis.rightSide() ? Qt::AlignLeft : Qt::AlignRight);
      }
    }
  }
  // An x mark outside the plot is skipped with its text; the text sits centred above the plot's
  // top edge.
  for (const Mark *m : m_xAxis.marks()) {
    if (m->drawOnTop() != onTop)
      continue;
    const int x = s.column(m->value());
    if (x < m_plot.left() || x > right)
      continue;
    if (!ChartColor::isTransparent(m->lineColor())) {
      p.setPen(linePen(m->lineColor(), m->lineWidth(), m->dotted()));
      p.drawLine(x, m_plot.top(), x, bottom);
    }
    if (!m->text().isEmpty()) {
      const RichText text(m->text(), m->textStyle());
      text.draw(p, QPointF(x - text.size().width() / 2, m_plot.top() - text.size().height()));
    }
  }
}

void XYChart::drawLayers(QPainter &p) {
  // Aliased one-pixel lines on an image of ours are written directly: exact
  // and fast.
  const QRect plotClip = m_plot.rect().adjusted(-m_clipMargin, -m_clipMargin, m_clipMargin, m_clipMargin);
  const bool zones = std::any_of(m_extraY.cbegin(), m_extraY.cend(),
                                 [](const std::unique_ptr<Axis> &a) { return a->zoneHeight() > 0; });
  QImage *raster = nullptr;
  // The direct path needs the painter's device to be a QImage with no transform, so that painter
  // coordinates are image pixels, in one of the two 32-bit formats.
  if (p.device() && p.device()->devType() == QInternal::Image && p.transform().isIdentity()) {
    auto *image = static_cast<QImage *>(p.device());
    if (image->format() == QImage::Format_ARGB32_Premultiplied || image->format() == QImage::Format_RGB32)
      raster = image;
  }
  p.save();
  p.setClipRect(plotClip);
  p.setRenderHint(QPainter::Antialiasing, m_antialias);
  // Antialiased lines through pixel centres; aliased ones on whole pixels.
  if (m_antialias)
    p.translate(0.5, 0.5);
  QVector<QPoint> polyline;
  QVector<QLine> segments;
  int dataSetIndex = 0;
  for (const auto &layerPtr : m_layers) {
    Layer &layer = *layerPtr;
    const bool step = layer.kind() == Layer::Kind::StepLine;
    // dataSetIndex counts across layers and matches the order of m_reduced and of the palette
    // colours.
    for (int k = 0; k < layer.dataSetCount(); ++k, ++dataSetIndex) {
      const DataSet &set = layer.dataSet(k);
      const PixelScale s = pixelScale(set.yAxisIndex());
      // Where the plot is split into zones, each line stays in its own.
      QRect clip = plotClip;
      if (zones) {
        const QRect zone = zoneRect(yAxis(set.yAxisIndex()));
        clip = QRect(plotClip.left(), zone.top(), plotClip.width(), zone.height());
      }
      // With antialiasing the painter is shifted by half a pixel, so the clip is shifted back to
      // cover the same pixels.
      p.setClipRect(m_antialias ? QRectF(clip).translated(-0.5, -0.5) : QRectF(clip));
      const QColor color = ChartColor::toQColor(set.color(), ChartColor::paletteColor(dataSetIndex));
      if (layer.kind() == Layer::Kind::Band) {
        if (raster)
          drawBandRaster(*raster, clip, color.rgba(), layer, set, s);
        else
          drawBand(p, layer, set, s, color);
        continue;
      }
      if (layer.kind() == Layer::Kind::Bar) {
        drawBars(p, layer, set, s, color);
        continue;
      }
      const ReducedLine &line = pointsOf(layer, set, dataSetIndex, s);
      // A dense fast line is a vertical run in every pixel column, where
      // antialiasing changes next to nothing: it is drawn aliased too.
      const bool dense =
          layer.fastLineMode() && qsizetype(line.points.size()) > 2 * qsizetype(m_plot.width());
      // The direct path only for one-pixel opaque lines, aliased, or antialiased but so dense that
      // antialiasing hardly shows.
      if (raster && layer.lineWidth() <= 1 && color.alpha() == 255 && (!m_antialias || dense)) {
        drawRaster(*raster, clip, color.rgba(), line, step, layer.fastLineMode());
        continue;
      }
      QPen pen(color);
      // Width 0 is Qt's cosmetic one-pixel pen, which keeps one pixel under any transform.
      pen.setWidth(layer.lineWidth() > 1 ? layer.lineWidth() : 0); // 0: one-pixel cosmetic line
      pen.setCapStyle(Qt::SquareCap);
      pen.setJoinStyle(Qt::BevelJoin);
      p.setPen(pen);
      qsizetype begin = 0;
      for (qsizetype end : line.runEnds) {
        const PixelPoint *pts = line.points.data() + begin;
        const qsizetype n = end - begin;
        begin = end;
        // A run of one point has no segment; drawing it as a point keeps it visible.
        if (n == 1) {
          p.drawPoint(pts[0].x, pts[0].y); // a lone reading stays visible
          continue;
        }
        if (!step && layer.fastLineMode() && layer.lineWidth() <= 1) {
          // One vertical stroke per pixel column covers the same pixels
          // as the line's ups and downs there with a fraction of the work;
          // the strokes between columns stay as they are.
          segments.resize(0);
          walkColumns(
              pts, n,
              [&segments](int x, int lo, int hi) {
                // A column with a single row is already covered by the strokes into and out of it.
                if (lo != hi)
                  segments.append(QLine(x, lo, x, hi));
              },
              [&segments](int x0, int y0, int x1, int y1) { segments.append(QLine(x0, y0, x1, y1)); });
          p.drawLines(segments.constData(), int(segments.size()));
          continue;
        }
        polyline.resize(0);
        // A step line needs up to two vertices per point: the corner and the point.
        polyline.reserve(step ? 2 * n : n);
        // Repeated points are left out: a path that ends in a zero-length
        // segment loses the pixel of its last real end point.
        const auto add = [&polyline](int x, int y) {
          if (polyline.isEmpty() || polyline.constLast() != QPoint(x, y))
            polyline.append(QPoint(x, y));
        };
        for (qsizetype i = 0; i < n; ++i) {
          // A step runs across at the previous value to the new x, then up or down to the new
          // value.
          if (step && i > 0)
            add(pts[i].x, pts[i - 1].y);
          add(pts[i].x, pts[i].y);
        }
        if (polyline.size() == 1)
          p.drawPoint(polyline.first());
        else
          p.drawPolyline(polyline.constData(), int(polyline.size()));
      }
    }
  }
  p.restore();
}

void XYChart::drawBand(QPainter &p, Layer &layer, const DataSet &set, const PixelScale &s,
                       const QColor &color) {
  const double *low = set.values();
  const double *high = set.highValues();
  // Missing edges or no visible points draw nothing.
  const Visible vis = visibleRange(layer, set);
  if (!low || !high || !vis.any)
    return;
  const auto gueltig = [](double v) { return std::isfinite(v) && v < 1e300; };
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  // Upper edge forwards, lower edge backwards: one polygon per run of
  // points that have both edges.
  QPolygonF oben, unten;
  const auto fuellen = [&]() {
    // A run of a single point gives no polygon, so a lone valid point is not drawn.
    if (oben.size() >= 2) {
      for (qsizetype j = unten.size() - 1; j >= 0; --j)
        oben.append(unten[j]);
      p.drawPolygon(oben);
    }
    oben.clear();
    unten.clear();
  };
  for (qsizetype i = vis.first; i <= vis.last; ++i) {
    if (!gueltig(low[i]) || !gueltig(high[i])) {
      fuellen();
      continue;
    }
    // Without x data the index is the x value, as in the layout.
    const double x = s.column(layer.m_x ? layer.m_x[i] : double(i));
    oben.append(QPointF(x, s.row(high[i] * set.scale() + set.offset())));
    unten.append(QPointF(x, s.row(low[i] * set.scale() + set.offset())));
  }
  fuellen();
  p.restore();
}

void XYChart::drawBandRaster(QImage &image, const QRect &clip, QRgb color, Layer &layer, const DataSet &set,
                             const PixelScale &s) {
  const double *low = set.values();
  const double *high = set.highValues();
  // Missing edges or no visible points draw nothing here too.
  const Visible vis = visibleRange(layer, set);
  if (!low || !high || !vis.any)
    return;
  const auto gueltig = [](double v) { return std::isfinite(v) && v < 1e300; };
  ColumnFill fill(image, clip, color);
  // As the polygons of drawBand(): runs of points that have both edges, a
  // lone point none.
  struct Punkt {
    int x, oben, unten;
  };
  Punkt vorher{0, 0, 0};
  bool hatVorher = false;
  for (qsizetype i = vis.first; i <= vis.last; ++i) {
    if (!gueltig(low[i]) || !gueltig(high[i])) {
      hatVorher = false;
      continue;
    }
    const Punkt jetzt{s.column(layer.m_x ? layer.m_x[i] : double(i)),
                      s.row(high[i] * set.scale() + set.offset()),
                      s.row(low[i] * set.scale() + set.offset())};
    // A trapezoid joins each valid point to the valid point before it; an invalid point resets
    // hatVorher, so no trapezoid crosses a gap.
    if (hatVorher)
      fill.trapezoid(vorher.x, vorher.oben, vorher.unten, jetzt.x, jetzt.oben, jetzt.unten);
    vorher = jetzt;
    hatVorher = true;
  }
  // Called once after the last trapezoid, before fill goes out of scope.
  fill.blend();
}

void XYChart::drawBars(QPainter &p, Layer &layer, const DataSet &set, const PixelScale &s,
                       const QColor &color) {
  const double *v = set.values();
  const Visible vis = visibleRange(layer, set);
  if (!v || !vis.any)
    return;
  // Bars start at the row of the set's offset, the value that a raw 0 maps to.
  const int basis = s.row(set.offset());
  const double halb = layer.barWidth() / 2;
  for (qsizetype i = vis.first; i <= vis.last; ++i) {
    if (!std::isfinite(v[i]) || v[i] >= 1e300)
      continue;
    const double x = layer.m_x ? layer.m_x[i] : double(i);
    // rechts is at least links + 1, so every bar is at least one column wide however narrow the
    // scale.
    const int links = s.column(x - halb), rechts = qMax(links + 1, s.column(x + halb));
    const int oben = s.row(v[i] * set.scale() + set.offset());
    // A bar of zero height would still fill a row of pixels, so it is skipped.
    if (oben == basis)
      continue;
    // QRect built from two points includes both corners, hence rechts - 1 for the bar's last
    // column.
    p.fillRect(QRect(QPoint(links, qMin(oben, basis)), QPoint(rechts - 1, qMax(oben, basis))), color);
  }
}

void XYChart::drawRaster(QImage &image, const QRect &clip, QRgb color, const ReducedLine &line, bool step,
                         bool fast) {
  // Same runs as the painter path: a lone point, steps across then up or down, fast lines column
  // by column, otherwise straight segments.
  LineRaster r(image, clip, color);
  qsizetype begin = 0;
  for (qsizetype end : line.runEnds) {
    const PixelPoint *pts = line.points.data() + begin;
    const qsizetype n = end - begin;
    begin = end;
    if (n == 1) {
      r.point(pts[0].x, pts[0].y);
      continue;
    }
    if (step) {
      for (qsizetype i = 1; i < n; ++i) {
        r.line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i - 1].y);
        r.vertical(pts[i].x, pts[i - 1].y, pts[i].y);
      }
    } else if (fast) {
      walkColumns(
          pts, n, [&r](int x, int lo, int hi) { r.vertical(x, lo, hi); },
          [&r](int x0, int y0, int x1, int y1) { r.line(x0, y0, x1, y1); });
    } else {
      for (qsizetype i = 1; i < n; ++i)
        r.line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
    }
  }
}

void XYChart::drawAxes(QPainter &p) {
  const PixelScale s = pixelScale();
  p.setRenderHint(QPainter::Antialiasing, false);
  const int left = m_plot.left(), top = m_plot.top();
  const int right = left + m_plot.width() - 1, bottom = top + m_plot.height() - 1;
  const QPen axisPen(QColor(0x33, 0x33, 0x33), 0);

  // x axis: line, ticks and labels centred below the ticks.
  p.setPen(axisPen);
  p.drawLine(left, bottom, right, bottom);
  // labelBottom follows the tallest tick label, so the title goes below all of them; without
  // labels it sits below the ticks.
  double labelBottom = bottom + TickLength;
  for (const auto &t : m_xAxis.ticks()) {
    const int x = s.column(t.value);
    p.setPen(axisPen);
    p.drawLine(x, bottom, x, bottom + TickLength);
    const RichText text(t.label, m_xAxis.labelStyle());
    double tx = x - text.size().width() / 2;
    // Labels at the plot's edges are pushed back inside the image rather than cut off.
    tx = qBound(0.0, tx, qMax(0.0, m_width - text.size().width()));
    text.draw(p, QPointF(tx, bottom + TickLength + LabelGap - 1));
    labelBottom = qMax(labelBottom, bottom + TickLength + LabelGap + text.size().height());
  }
  if (!m_xAxis.title().isEmpty()) {
    const RichText title(m_xAxis.title(), m_xAxis.titleStyle());
    title.draw(p, QPointF(left + (m_plot.width() - title.size().width()) / 2, labelBottom + LabelGap));
  }

  for (int a = 0; a < yAxisCount(); ++a)
    drawYAxis(p, yAxis(a), pixelScale(a));
}

void XYChart::drawYAxis(QPainter &p, Axis &axis, const PixelScale &s) {
  // Line, ticks, labels aligned to the axis and the title turned upwards,
  // left of the plot or right of it, over the axis' zone.
  const QRect zone = zoneRect(axis);
  const bool right = axis.rightSide();
  const int x0 = right ? m_plot.left() + m_plot.width() - 1 : m_plot.left();
  const int top = zone.top(), bottom = zone.top() + zone.height() - 1;
  // richtung is +1 for a right axis and -1 for a left one: ticks and labels point away from the
  // plot.
  const int richtung = right ? 1 : -1;
  const QPen axisPen(QColor(0x33, 0x33, 0x33), 0);
  p.setPen(axisPen);
  p.drawLine(x0, top, x0, bottom);
  double labelWidth = 0;
  // Labels with a fully transparent colour are neither drawn nor measured, so the title moves in
  // next to the ticks.
  const bool labelsShown = ChartColor::toQColor(axis.labelStyle().color).alpha() > 0;
  for (const auto &t : axis.ticks()) {
    const int y = s.row(t.value);
    p.setPen(axisPen);
    p.drawLine(x0 + richtung * TickLength, y, x0, y);
    if (!labelsShown)
      continue;
    const RichText text(t.label, axis.labelStyle());
    labelWidth = qMax(labelWidth, text.size().width());
    const double x = right ? x0 + TickLength + LabelGap : x0 - TickLength - LabelGap - text.size().width();
    text.draw(p, QPointF(x, y - text.size().height() / 2), right ? Qt::AlignLeft : Qt::AlignRight);
  }
  // Mark texts sit in the labels' column (see drawMarks), so they also push the title outwards.
  for (const Mark *m : axis.marks())
    if (!m->text().isEmpty())
      labelWidth = qMax(labelWidth, RichText(m->text(), m->textStyle()).size().width());
  if (!axis.title().isEmpty()) {
    const RichText title(axis.title(), axis.titleStyle());
    const double h = title.size().height();
    // The title's x is kept inside the image: at least 1 on the left, and room for its height on
    // the right.
    const double x = right ? qMin(double(m_width) - h - 1, x0 + TickLength + LabelGap + labelWidth + LabelGap)
                           : qMax(1.0, x0 - TickLength - LabelGap - labelWidth - LabelGap - h);
    p.save();
    // After rotating by -90 the text runs upwards from the origin, so the origin is placed half
    // the text width below the zone's middle to centre it.
    p.translate(x, top + (zone.height() + title.size().width()) / 2);
    p.rotate(-90);
    title.draw(p, QPointF(0, 0));
    p.restore();
  }
}

void XYChart::drawLegend(QPainter &p) {
  if (!m_legend || m_legend->m_entries.isEmpty())
    return;
  const Legend &lg = *m_legend;
  const QRect box(lg.m_pos, QSize(lg.width(), lg.height()));
  if (!ChartColor::isTransparent(lg.m_background))
    p.fillRect(box, ChartColor::toQColor(lg.m_background, Qt::white));
  if (!ChartColor::isTransparent(lg.m_edge)) {
    p.setPen(linePen(lg.m_edge, 1, false));
    p.drawRect(box.adjusted(0, 0, -1, -1));
  }
  const QFont font = lg.m_style.qfont();
  const QFontMetricsF fm(font);
  const int swatch = qRound(fm.height() * 1.4);
  const double textWidth = qMax(0, box.width() - 8 - swatch - 4);
  p.setFont(font);
  double y = box.top() + 4;
  int n = 0;
  QFont struck = font;
  struck.setStrikeOut(true);
  for (const auto &e : lg.m_entries) {
    const int mid = qRound(y + fm.height() / 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Only active entries take a palette slot, so an inactive entry does not shift the default
    // colours of the ones after it.
    QColor farbe = ChartColor::toQColor(e.color, ChartColor::paletteColor(e.inactive ? n : n++));
    QColor text = ChartColor::toQColor(lg.m_style.color);
    if (e.inactive) {
      // Greyed: a pale swatch of its colour and grey text, struck through.
      farbe.setAlpha(70);
      text = QColor(140, 140, 140);
    }
    QPen pen(farbe);
    pen.setWidth(qMax(2, e.lineWidth + 1));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // The swatch is a short thick line, at least 2 pixels and one more than the layer's line
    // width, so thin lines stay visible in the legend.
    p.drawLine(box.left() + 4, mid, box.left() + 4 + swatch - 4, mid);
    p.setPen(text);
    p.setFont(e.inactive ? struck : font);
    p.drawText(QPointF(box.left() + 4 + swatch, y + fm.ascent()),
               fm.elidedText(e.name, Qt::ElideRight, textWidth));
    y += fm.height();
  }
  p.setFont(font);
}

ImageMap XYChart::imageMap(const QString &path, const QString &attributes) {
  if (!m_laidOut)
    layout();
  ImageMap map;
  QStringList names;
  // Every data set gets a name, empty or not and bands included, so a hot spot's running index g
  // finds its set's name.
  for (const auto &layerPtr : m_layers)
    for (int k = 0; k < layerPtr->dataSetCount(); ++k)
      names.append(layerPtr->dataSet(k).name());
  // The texts are made when a hot spot is read: a chart has a hot spot per
  // drawn point, and formatting them all would cost more than the drawing.
  const int patterns = map.addPatterns(ImageMap::parseAttributes(attributes), names,
                                       m_xAxis.scale() == Axis::Scale::Date, path);
  const QRect plotClip = m_plot.rect().adjusted(-m_clipMargin, -m_clipMargin, m_clipMargin, m_clipMargin);
  int layerIndex = 0;
  int g = 0;
  for (const auto &layerPtr : m_layers) {
    Layer &layer = *layerPtr;
    const int r = qMax(3, layer.lineWidth() + 2); // a few pixels around the point
    for (int k = 0; k < layer.dataSetCount(); ++k, ++g) {
      // Filled bands carry no values to point at: their line does.
      if (layer.kind() == Layer::Kind::Band)
        continue;
      const DataSet &set = layer.dataSet(k);
      const PixelScale s = pixelScale(set.yAxisIndex());
      const QRect zone = zoneRect(yAxis(set.yAxisIndex()));
      // When the chart has extra y axes, hot spots are limited to the set's zone, just as
      // drawLayers clips lines to it.
      const QRect clip =
          m_extraY.empty() ? plotClip : QRect(plotClip.left(), zone.top(), plotClip.width(), zone.height());
      const ReducedLine &line = pointsOf(layer, set, g, s);
      for (const PixelPoint &pt : line.points) {
        if (!clip.contains(pt.x, pt.y))
          continue;
        ImageMap::Point point;
        point.value = pt.value * set.scale() + set.offset();
        point.x = layer.m_x ? layer.m_x[pt.index] : double(pt.index);
        point.dataSet = k;
        point.layer = layerIndex;
        point.name = g;
        // A square hot spot of 2r + 1 pixels centred on the point: r is 3 for lines up to 1 pixel
        // wide, for example.
        map.add(QRect(pt.x - r, pt.y - r, 2 * r + 1, 2 * r + 1), patterns, point);
      }
    }
    ++layerIndex;
  }
  return map;
}

// The y range reported is the main y axis'; extra axes are not included.
ChartMetrics XYChart::metrics() {
  if (!m_laidOut)
    layout();
  ChartMetrics m;
  m.width = m_width;
  m.height = m_height;
  m.plotLeft = m_plot.left();
  m.plotTop = m_plot.top();
  m.plotWidth = m_plot.width();
  m.plotHeight = m_plot.height();
  m.xMin = m_xAxis.minValue();
  m.xMax = m_xAxis.maxValue();
  m.yMin = m_yAxis.minValue();
  m.yMax = m_yAxis.maxValue();
  return m;
}

} // namespace chart
