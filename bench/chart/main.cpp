// bench_chart: building and rendering a 1200 x 460 chart of a year of
// one-minute data with 20 channels, in the fast line mode and drawing every
// point, and a fast one-day window of the same data; then the 3-D figures.
// The fast figures use the per-channel summaries a document builds once when
// it loads a logging; the figures without them are printed as well.
#include "benchchart.h"
#include "benchzeit.h"

#include "charttime.h"
#include "xychart.h"

#include <QApplication>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>
#include <ctime>

using namespace chart;

namespace {

constexpr int Channels = 20;
constexpr int Minutes = 365 * 1440;

struct Data {
  QVector<double> time;
  QVector<double> wallClock; // the same minutes with the clock turned back an hour in October
  QList<QVector<double>> values;
  QList<std::shared_ptr<const LineSummary>> summaries; // built once, as a document would
};

Data makeData() {
  Data d;
  QRandomGenerator rng(7);
  const double t0 = ChartTime::fromParts(2023, 1, 1);
  d.time.resize(Minutes);
  for (int i = 0; i < Minutes; ++i)
    d.time[i] = t0 + i * 60.0;
  d.wallClock = d.time;
  const int turnedBack = int((ChartTime::fromParts(2023, 10, 29, 3) - t0) / 60);
  for (int i = turnedBack; i < Minutes; ++i)
    d.wallClock[i] -= 3600;
  for (int c = 0; c < Channels; ++c) {
    QVector<double> v(Minutes);
    double walk = 20 + c;
    for (int i = 0; i < Minutes; ++i) {
      walk += (rng.generateDouble() - 0.5) * 0.4;
      v[i] = walk + 15 * std::sin((i % 1440) / 1440.0 * 2 * M_PI + c);
      if (i % 50000 == 7)
        v[i] = 1.7e308; // occasional gaps
    }
    d.values.append(v);
  }
  return d;
}

// One build and render the way the chart tab does it; returns milliseconds.
double renderMs(const Data &d, double t0, double t1, bool fast, int repeats, bool summaries = true,
                bool wallClock = false) {
  const double start = bench::cpuMs();
  qint64 checksum = 0;
  for (int r = 0; r < repeats; ++r) {
    XYChart chart(1200, 460, 0xffffff, ChartColor::Transparent);
    chart.setPlotArea(60, 10, 1200 - 60 - 150 - 25, 460 - 50, ChartColor::Transparent,
                      ChartColor::Transparent, 0xcccccc);
    Layer &layer = chart.addLineLayer();
    layer.setFastLineMode(fast);
    for (int c = 0; c < Channels; ++c) {
      DataSet &set = layer.addDataSet(d.values[c].constData(), d.values[c].size(),
                                      ChartColor::paletteColor(c).rgb() & 0xffffff,
                                      QStringLiteral("Kanal %1").arg(c + 1));
      if (summaries && c < d.summaries.size())
        set.setSummary(d.summaries[c]);
    }
    const QVector<double> &x = wallClock ? d.wallClock : d.time;
    layer.setXData(x.constData(), x.size());
    chart.xAxis().setDateScale(t0, t1);
    chart.xAxis().setMultiFormat(LabelFilter::DayStart,
                                 QStringLiteral("<*font=bold*>{value|hh:nn<*br*>mmm dd}"), LabelFilter::Every,
                                 QStringLiteral("{value|hh:nn}"));
    Legend &legend = chart.addLegend(1200 - 150, 10, true, QString(), 10);
    legend.setReverse();
    chart.layoutLegend();
    chart.layout();
    const QImage image = chart.makeImage();
    checksum += image.pixel(600, 200);
  }
  const double ms = (bench::cpuMs() - start) / repeats;
  if (checksum == 42)
    std::printf("# unlikely\n");
  return ms;
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // A QApplication: the PDF part makes channel elements, which are widgets.
  QApplication app(argc, argv);
  Data d = makeData();
  const double summaryStart = bench::cpuMs();
  for (const QVector<double> &v : std::as_const(d.values))
    d.summaries.append(std::make_shared<LineSummary>(v.constData(), v.size()));
  const double summaryMs = bench::cpuMs() - summaryStart;
  const double yearStart = d.time.first(), yearEnd = d.time.last();
  const double dayStart = ChartTime::fromParts(2023, 6, 14);

  renderMs(d, dayStart, dayStart + 86400, true, 2); // warm up fonts and caches
  const double fastYear = renderMs(d, yearStart, yearEnd, true, 5);
  const double fastDay = renderMs(d, dayStart, dayStart + 86400, true, 20);
  const double allYear = renderMs(d, yearStart, yearEnd, false, 1);
  const double plainYear = renderMs(d, yearStart, yearEnd, true, 3, false);
  const double wallClockYear = renderMs(d, yearStart, yearEnd, true, 5, true, true);

  std::printf("chart_year_fast_ms: %.1f\n", fastYear);
  std::printf("chart_year_all_points_ms: %.1f\n", allYear);
  std::printf("chart_day_fast_ms: %.2f\n", fastDay);
  std::printf("chart_ratio_all_points_vs_fast: %.1f\n", allYear / fastYear);
  std::printf("chart_ratio_year_vs_day: %.2f\n", fastYear / fastDay);
  // Without the summaries every value of the year is read at each build.
  std::printf("chart_year_fast_without_summary_ms: %.1f\n", plainYear);
  std::printf("chart_ratio_year_vs_day_without_summary: %.2f\n", plainYear / fastDay);
  std::printf("chart_summaries_build_ms: %.1f\n", summaryMs);
  // Wall-clock times repeat an hour in October: x is not ascending throughout.
  std::printf("chart_year_fast_clock_turned_back_ms: %.1f\n", wallClockYear);
  std::fflush(stdout);
  runSurfaceBench();
  runPdfBench();
  return 0;
}
