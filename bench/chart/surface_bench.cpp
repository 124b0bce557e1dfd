// The 3-D part of the chart benchmark: a year of hourly values (365 × 24),
// interpolated to 3 × 365 by 72 points and drawn at 1000 × 700, the same for
// ten years, and the reduction of a year of minute values to hourly medians.

#include "benchchart.h"

#include "arrayfunctions.h"
#include "charttime.h"
#include "surfacechart.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>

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
  std::fflush(stdout);
}
