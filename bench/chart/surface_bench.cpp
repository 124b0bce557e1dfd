// The 3-D part of the chart benchmark: a year of hourly values (365 × 24),
// interpolated to 3 × 365 by 72 points and drawn at 1000 × 700, the same for
// ten years, the reduction of a year of minute values to hourly medians, and
// the 3-D tab's preparation of the surface from the records of five years
// (one a minute) against that of one year.

#include "benchchart.h"
#include "benchzeit.h"

#include "arrayfunctions.h"
#include "chart3dbau.h"
#include "charttime.h"
#include "surfacechart.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace chart;

namespace {

constexpr int Days = 365;

// Hourly medians of a year of synthetic minute values; the reduction itself is timed too.
QVector<double> yearOfHours(double &reduceMs) {
  QRandomGenerator rng(42);
  QVector<double> values(Days * 24);
  QElapsedTimer timer;
  qint64 ns = 0;
  for (int d = 0; d < Days; ++d) {
    QVector<double> minutes(1440, 0.0);
    for (int m = 0; m < 1440; ++m) {
      const double sun = std::max(0.0, std::sin((m / 60.0 - 6.5) / 13.0 * M_PI));
      minutes[m] = 15 + 60 * sun * (0.6 + 0.4 * std::sin(d / 58.0)) + rng.bounded(50) / 10.0;
    }
    timer.start();
    const QVector<double> hours = ArrayMath(minutes)
                                      .selectRegularSpacing(60)
                                      .aggregate(minutes, ChartArray::Aggregation::Percentile, 50)
                                      .result();
    ns += timer.nsecsElapsed();
    for (int h = 0; h < 24; ++h)
      values[d + h * Days] = hours[h];
  }
  reduceMs = ns / 1e6;
  return values;
}

double surfaceMs(const QVector<double> &days, const QVector<double> &hours, const QVector<double> &values,
                 int rotation) {
  const int dayCount = int(days.size());
  QElapsedTimer timer;
  timer.start();
  SurfaceChart c(1000, 700);
  c.setPlotRegion(500, 300, 420, 420, 300);
  c.setViewAngle(25, rotation);
  c.setData(days, hours, values);
  c.setInterpolation(3 * dayCount, 72, true);
  c.xAxis().setLabelFormat(QStringLiteral("{value|dd.mm.yyyy}"));
  c.xAxis().setTitle(QString::number(dayCount) + QStringLiteral(" Tage"));
  c.setColorAxis(95, 100, SurfaceChart::TopRight, 200, SurfaceChart::Left);
  const QImage img = c.makeImage();
  const double ms = timer.nsecsElapsed() / 1e6;
  return img.isNull() ? -1 : ms;
}

// The surface of `days` days of one-minute records with a few gaps: the
// median of five preparations, in milliseconds.
double prepareMs(int days) {
  const qsizetype n = qsizetype(days) * 1440;
  std::vector<double> time(static_cast<size_t>(n)), values(static_cast<size_t>(n));
  const double t0 = ChartTime::fromParts(2019, 1, 1);
  QRandomGenerator rng(11);
  for (qsizetype i = 0; i < n; ++i) {
    time[size_t(i)] = t0 + double(i) * 60.0;
    const double sun = std::max(0.0, std::sin(((i % 1440) / 60.0 - 6.5) / 13.0 * M_PI));
    values[size_t(i)] = i % 9973 < 30 ? ChartArray::NoValue : 15 + 60 * sun + rng.bounded(50) / 10.0;
  }
  QVector<double> runs;
  double check = 0;
  for (int r = 0; r < 5; ++r) {
    const double start = bench::cpuMs();
    const chart3dbau::Flaeche f = chart3dbau::vorbereiten(time.data(), values.data(), n);
    runs.append(bench::cpuMs() - start);
    check += f.wert(f.tage / 2, 12);
  }
  if (check == 42)
    std::printf("# unlikely\n");
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

} // namespace

void runSurfaceBench() {
  double reduceMs = 0;
  const QVector<double> values = yearOfHours(reduceMs);
  QVector<double> days, hours;
  for (int d = 0; d < Days; ++d)
    days.append(ChartTime::fromDateTime(QDate(2023, 1, 1).addDays(d)));
  for (int h = 0; h < 24; ++h)
    hours.append(h);

  surfaceMs(days, hours, values, -40); // warm up fonts and caches
  // The median of a few runs while turning, as a drag does.
  QVector<double> runs;
  for (int r = -40; r <= 40; r += 20)
    runs.append(surfaceMs(days, hours, values, r));
  std::sort(runs.begin(), runs.end());
  std::printf("surface_year_ms: %.1f\n", runs[runs.size() / 2]);
  std::printf("surface_year_max_ms: %.1f\n", runs.last());
  std::printf("surface_year_hourly_medians_ms: %.1f\n", reduceMs);

  // Ten years: the same year repeated.
  QVector<double> days10, values10(10 * Days * 24);
  for (int d = 0; d < 10 * Days; ++d)
    days10.append(ChartTime::fromDateTime(QDate(2014, 1, 1).addDays(d)));
  for (int h = 0; h < 24; ++h)
    for (int d = 0; d < 10 * Days; ++d)
      values10[d + h * 10 * Days] = values[d % Days + h * Days];
  std::printf("surface_ten_years_ms: %.1f\n", surfaceMs(days10, hours, values10, -40));

  const double prepareYear = prepareMs(365);
  const double prepareFiveYears = prepareMs(5 * 365 + 1);
  std::printf("surface_prepare_1y_ms: %.1f\n", prepareYear);
  std::printf("surface_prepare_5y_ms: %.1f\n", prepareFiveYears);
  std::printf("surface_prepare_ratio_5y_vs_1y: %.2f\n", prepareFiveYears / prepareYear);
  std::fflush(stdout);
}
