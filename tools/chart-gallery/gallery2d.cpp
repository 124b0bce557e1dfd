// The 2-D images of the gallery: a day and a year of solar-system data with
// the inputs above and the output bands below, at screen and at print size.
#include "gallery.h"

#include "chartformat.h"
#include "charttime.h"
#include "xychart.h"

#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <cmath>

using namespace chart;

namespace {

// Written into a channel where a reading is absent; the two-hour outdoor sensor fault below is
// filled with it.
constexpr double Missing = 1.7e308;

struct Channel {
  QString name;
  QString unit;
  unsigned color;
  bool input;
  int divisor; // 10: values are tenths, shown times ten in the band
  // One value per minute, index for index with Logging::time.
  QVector<double> values;
  std::shared_ptr<const LineSummary> summary; // built once, used by every chart
};

// time and each channel's values have the same length, so index i of any channel belongs to
// time[i].
struct Logging {
  QVector<double> time; // time numbers, one per minute
  QList<Channel> channels;
};

// A plausible solar heating system: collector, storage, outdoor temperatures;
// solar pump, reheating and a mixing valve as outputs.
Logging makeLogging(QDate first, int days) {
  Logging log;
  // A fixed seed makes the random walk of the clouds, and so every image, the same on each run.
  QRandomGenerator rng(20240611);
  // One sample per minute: 365 days give 525600 samples.
  const int n = days * 1440;
  log.time.resize(n);
  Channel collector{QStringLiteral("Kollektor"), QStringLiteral("°C"), 0xff0000, true, 1, {}, {}};
  Channel storeTop{QStringLiteral("Speicher oben"), QStringLiteral("°C"), 0x0000ff, true, 1, {}, {}};
  Channel storeBottom{QStringLiteral("Speicher unten"), QStringLiteral("°C"), 0x00a000, true, 1, {}, {}};
  Channel outdoor{QStringLiteral("Außen"), QStringLiteral("°C"), 0x808000, true, 1, {}, {}};
  Channel pump{QStringLiteral("Solarpumpe"), QStringLiteral("%"), 0xff8000, false, 1, {}, {}};
  Channel burner{QStringLiteral("Nachheizung"), QString(), 0x800080, false, 1, {}, {}};
  Channel valve{QStringLiteral("Mischer"), QStringLiteral("V"), 0x008080, false, 10, {}, {}};
  for (Channel *c : {&collector, &storeTop, &storeBottom, &outdoor, &pump, &burner, &valve})
    c->values.resize(n);
  const double t0 = ChartTime::fromDateTime(first);
  double store = 45, cloud = 1;
  for (int i = 0; i < n; ++i) {
    // Time numbers count seconds, so each step adds 60; a day is 86400.
    log.time[i] = t0 + i * 60.0;
    const QDate day = first.addDays(i / 1440);
    const double hour = (i % 1440) / 60.0;
    // The season factor is 1.0 on day 172 and falls towards 0.2 half a year away, e.g. 0.6 + 0.4 *
    // cos(pi) = 0.2.
    const double season = 0.6 + 0.4 * std::cos((day.dayOfYear() - 172) / 365.0 * 2 * M_PI);
    // Every 30 minutes the cloud factor takes a random step of at most ±0.25, held between 0.2 and
    // 1.
    if (i % 30 == 0)
      cloud = qBound(0.2, cloud + (rng.generateDouble() - 0.5) * 0.5, 1.0);
    // Positive only between 06:00 and 18:00, with its peak at 12:00; at that hour, with season and
    // cloud at 1, sun is 1.
    const double sun = qMax(0.0, std::sin((hour - 6) / 12 * M_PI)) * season * cloud;
    // Daily swing of ±6 around 8 + 10 * season, highest at 15:00: 24 in high summer.
    const double out = 8 + 10 * season + 6 * std::sin((hour - 9) / 24 * 2 * M_PI);
    const double coll = out + 80 * sun + rng.generateDouble() * 0.6;
    // The pump runs only while the collector is more than 6 degrees above the storage.
    const bool pumping = coll > store + 6;
    store += pumping ? 0.08 * sun : 0;
    // Losses pull the storage towards 20 by 0.03 % of the difference each minute.
    store -= (store - 20) * 0.0003; // losses
    // Reheating adds heat only below 42 degrees and between 05:00 and 22:00.
    const bool reheating = store < 42 && hour > 5 && hour < 22;
    store += reheating ? 0.05 : 0;
    store = qBound(20.0, store, 90.0);
    collector.values[i] = coll;
    storeTop.values[i] = store + 3;
    storeBottom.values[i] = store - 8 + 4 * sun;
    outdoor.values[i] = out;
    pump.values[i] = pumping ? qBound(30.0, 30 + 70 * sun, 100.0) : 0;
    burner.values[i] = reheating ? 100 : 0;
    valve.values[i] = (hour > 6 && hour < 21) ? std::round(4 + 4 * std::sin(hour)) / 1.0 : 0;
  }
  // A sensor fault of two hours: no readings.
  for (int i = 1440 / 2 + 60; i < 1440 / 2 + 180 && i < n; ++i)
    outdoor.values[i] = Missing;
  // Channels are stored in this order; drawCharts walks them backwards.
  log.channels = {collector, storeTop, storeBottom, outdoor, pump, burner, valve};
  for (Channel &c : log.channels)
    c.summary = std::make_shared<LineSummary>(c.values.constData(), c.values.size());
  return log;
}

// Pixel sizes; each gap is taken from a chart's height to give its plot height.
struct Geometry {
  int width, upperHeight, lowerHeight;
  int plotLeft, upperTop, lowerTop, upperBottomGap, lowerBottomGap;
  bool print;
};

// Builds the two charts the way the chart tab does and draws them one above
// the other.
QImage drawCharts(const Logging &log, double t0, double t1, const Geometry &g, double marker = -1) {
  XYChart upper(g.width, g.upperHeight, 0xffffff, ChartColor::Transparent);
  XYChart lower(g.width, g.lowerHeight, 0xffffff, ChartColor::Transparent);
  Layer &lines = upper.addLineLayer();
  Layer &steps = lower.addStepLineLayer();
  lines.setFastLineMode();
  steps.setFastLineMode();
  // Print images get lines twice as wide.
  const int lineWidth = g.print ? 2 : 1;
  lines.setLineWidth(lineWidth);
  steps.setLineWidth(lineWidth);

  int outputs = 0;
  for (const Channel &c : log.channels)
    outputs += c.input ? 0 : 1;
  // Each output band holds 0..100 plus a gap of 9 per output: with 3 outputs a band is 127 high.
  const double band = 100 + 9.0 * outputs;
  int bandIndex = 0;
  QList<const Channel *> outputsInOrder;
  // Walking backwards puts the last output, the mixing valve, in band 0 at the bottom; with 3
  // outputs the burner is offset by 127 and the pump by 254.
  for (int k = int(log.channels.size()) - 1; k >= 0; --k) {
    const Channel &c = log.channels[k];
    const QString name =
        c.unit.isEmpty() ? c.name : c.name + QStringLiteral(" (") + c.unit + QStringLiteral(") ");
    if (c.input) {
      lines.addDataSet(c.values.constData(), c.values.size(), c.color, name).setSummary(c.summary);
      continue;
    }
    // Each output in a band of its own, without copying its values.
    DataSet &set = steps.addDataSet(c.values.constData(), c.values.size(), c.color, name);
    // The valve's tenths are scaled by 10 so that they fill the band like the percent channels;
    // every output is raised by its band's offset.
    set.setValueTransform(c.divisor == 10 ? 10 : 1, band * bandIndex);
    set.setSummary(c.summary);
    // Records the band order so that the axis marks below line up with the bands.
    outputsInOrder.append(&c);
    ++bandIndex;
  }

  const double legendFont = g.print ? 15 : 10;
  Legend &ul = upper.addLegend(0, 0, true, QString(), legendFont);
  Legend &ll = lower.addLegend(0, 0, true, QString(), legendFont);
  ul.setReverse();
  ll.setReverse();
  // The legends are laid out first so that their widths are known; both get the wider one, at most
  // 200.
  upper.layoutLegend();
  lower.layoutLegend();
  int legendWidth = qMax(ul.width(), ll.width());
  if (legendWidth > 200)
    legendWidth = 200;
  ul.setWidth(legendWidth);
  ll.setWidth(legendWidth);
  ul.setPos(g.width - legendWidth, 10);
  // The lower legend sits 35 pixels above the bottom edge of its chart.
  ll.setPos(g.width - legendWidth, g.lowerHeight - 35 - ll.height());

  // The plot takes what the left margin, the legend and a 25-pixel gap leave over.
  const int plotWidth = g.width - g.plotLeft - legendWidth - 25;
  PlotArea &up = upper.setPlotArea(g.plotLeft, g.upperTop, plotWidth, g.upperHeight - g.upperBottomGap,
                                   ChartColor::Transparent, ChartColor::Transparent, 0xcccccc);
  PlotArea &lp =
      lower.setPlotArea(g.plotLeft, g.lowerTop, plotWidth, g.lowerHeight - g.lowerBottomGap,
                        ChartColor::Transparent, ChartColor::Transparent, ChartColor::Transparent, 0xcccccc);
  if (g.print) {
    up.setGridWidth(2);
    lp.setGridWidth(2);
  }
  upper.setClipping(0);
  lower.setClipping(0);
  // Both layers share the minute time numbers as x values.
  lines.setXData(log.time.constData(), log.time.size());
  steps.setXData(log.time.constData(), log.time.size());

  const double span = t1 - t0;
  for (XYChart *chart : {&upper, &lower}) {
    Axis &x = chart->xAxis();
    x.setDateScale(t0, t1);
    // The label style follows the span: an hour (3600) shows seconds, up to 30 days (2592000)
    // shows hours with day starts in bold, anything longer shows month starts; the hour, two-week
    // and year images use one branch each.
    if (span <= 3600)
      x.setMultiFormat(LabelFilter::HourStart, QStringLiteral("<*font=bold*>{value|hh:nn<*br*>mmm dd}"),
                       LabelFilter::Every, QStringLiteral("{value|hh:nn:ss}"));
    else if (span <= 2592000)
      x.setMultiFormat(LabelFilter::DayStart, QStringLiteral("<*font=bold*>{value|hh:nn<*br*>mmm dd}"),
                       LabelFilter::Every, QStringLiteral("{value|hh:nn}"));
    else
      x.setMultiFormat(LabelFilter::MonthStart, QStringLiteral("<*font=bold*>{value|mmm dd<*br*>yyyy}"),
                       LabelFilter::Every, QStringLiteral("{value|mmm dd}"));
    if (g.print)
      x.setLabelStyle(QStringLiteral("arial.ttf"), 14, ChartColor::Text);
    // A marker of -1, the default, draws no mark.
    if (marker >= 0)
      x.addMark(marker, 0xff0000);
  }
  const double titleSize = g.print ? 16 : 11;
  upper.yAxis().setTitle(QStringLiteral("Eingänge"), QStringLiteral("arialbd.ttf"), titleSize);
  lower.yAxis().setTitle(QStringLiteral("Ausgänge"), QStringLiteral("arialbd.ttf"), titleSize);
  if (g.print)
    upper.yAxis().setLabelStyle(QString(), 14);
  lower.yAxis().setLabelStyle(QStringLiteral("arial.ttf"), 8, ChartColor::Transparent);
  // With 3 outputs the scale runs from -2 to 383, a little beyond the outermost band.
  lower.yAxis().setLinearScale(-2, band * outputs + 2);
  for (int i = 0; i < outputsInOrder.size(); ++i) {
    const Channel &c = *outputsInOrder[i];
    // The valve's top label reads 100 / 10 = 10 with its unit; every other output reads 100 and
    // its unit.
    const QString top = c.divisor == 10 ? QStringLiteral("%1 %2").arg(100.0 / c.divisor).arg(c.unit)
                                        : QStringLiteral("100 %1").arg(c.unit);
    // Each band gets a dotted mark at its 0 and at its 100 level.
    for (auto [value, text] :
         {std::pair{band * i + 100, top}, std::pair{band * i, QStringLiteral("0 ") + c.unit}}) {
      Mark &m = lower.yAxis().addMark(value, 0xcccccc, text);
      m.setDotted(true);
      m.setFontColor(0x000000);
      m.setFont(QString(), g.print ? 14 : 8);
    }
  }
  upper.layout();
  lower.layout();
  const QImage a = upper.makeImage();
  const QImage b = lower.makeImage();
  // The lower image is painted directly below the upper one on a white canvas.
  QImage both(g.width, a.height() + b.height(), QImage::Format_ARGB32_Premultiplied);
  both.fill(Qt::white);
  QPainter p(&both);
  p.drawImage(0, 0, a);
  p.drawImage(0, a.height(), b);
  return both;
}

// Integer division gives an upper height of 306 and a lower height of 153.
const Geometry Screen{1200, 460 / 3 * 2, 460 / 3, 60, 10, 5, 50, 40, false};
const Geometry Print{1900, 730, 400, 90, 20, 20, 70, 70, true};

} // namespace

// Counts only the images that were saved; a failed save is skipped without stopping the rest.
int write2DGallery(const QString &dir) {
  const QDir out(dir);
  int written = 0;
  const auto save = [&](const QImage &image, const QString &name) {
    if (image.save(out.filePath(name)))
      ++written;
  };
  // One year is generated once; each image only picks a time window of it.
  const Logging year = makeLogging(QDate(2023, 1, 1), 365);
  const double june = ChartTime::fromParts(2023, 6, 14);
  const double jan = ChartTime::fromParts(2023, 1, 1);
  save(drawCharts(year, june, june + 86400, Screen), QStringLiteral("2d_day.png"));
  save(drawCharts(year, june + 11 * 3600, june + 12 * 3600, Screen), QStringLiteral("2d_hour.png"));
  save(drawCharts(year, june, june + 14 * 86400, Screen), QStringLiteral("2d_two_weeks.png"));
  save(drawCharts(year, jan, ChartTime::fromParts(2024, 1, 1), Screen), QStringLiteral("2d_year.png"));
  // The print day image marks 13:30 on the time axis.
  save(drawCharts(year, june, june + 86400, Print, june + 13.5 * 3600), QStringLiteral("2d_print_day.png"));
  save(drawCharts(year, jan, ChartTime::fromParts(2024, 1, 1), Print), QStringLiteral("2d_print_year.png"));
  return written;
}
