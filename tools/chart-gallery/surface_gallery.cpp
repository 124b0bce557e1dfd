// The 3-D surface images of the gallery: a month and a year of synthetic solar
// collector temperatures, reduced to hourly medians the way the 3-D view does,
// at screen size and at print size.

#include "gallery.h"

#include "arrayfunctions.h"
#include "charttime.h"
#include "surfacechart.h"

#include <QDir>
#include <QRandomGenerator>

#include <cmath>

using namespace chart;

namespace {

// Each value sits at index d + h × dayCount, so one hour's values run across all days in a row.
// This day-fastest order is what setData receives together with days along x and hours along y.
struct SurfaceData {
  QVector<double> days;   // chart time of 00:00 of each day
  QVector<double> hours;  // 0..23
  QVector<double> values; // (day d, hour h) at d + h * days
};

// Collector temperature of one minute: night-time cooling, a midday bell that
// varies with the season and passing clouds.
double collector(int dayOfYear, int minute, double cloudiness, QRandomGenerator &rng) {
  // The season factor runs from 0.1 to 1.0. It crosses its middle at day 80 and peaks about a
  // quarter-year later, near day 171.
  const double season = 0.55 + 0.45 * std::sin((dayOfYear - 80) / 365.0 * 2 * M_PI);
  const double hour = minute / 60.0;
  // Positive only between 6:30 and 19:30, peaking at 1 at 13:00; outside that window it is clamped
  // to 0.
  const double sun = std::max(0.0, std::sin((hour - 6.5) / 13.0 * M_PI));
  // Example: season 1, sun 1 and cloudiness 0 give 12 + 6 + 70 = 88.
  double t = 12 + 6 * season + 70 * season * std::pow(sun, 1.5) * (1 - cloudiness);
  // With cloudiness 0.5, each daylight minute has a 15 % chance of a 7.5 K drop.
  if (sun > 0 && rng.bounded(100) < int(cloudiness * 30))
    t -= 15 * cloudiness; // a cloud
  return t;
}

// The fixed seed makes every run produce the same data and therefore the same images.
SurfaceData solarData(const QDate &first, int dayCount, quint32 seed) {
  QRandomGenerator rng(seed);
  SurfaceData d;
  d.values.resize(dayCount * 24);
  for (int h = 0; h < 24; ++h)
    d.hours.append(h);
  for (int day = 0; day < dayCount; ++day) {
    const QDate date = first.addDays(day);
    d.days.append(ChartTime::fromDateTime(date));
    // About 35 % of days get cloudiness 0.30 to 0.99; the rest get 0.00 to 0.19.
    const double cloudiness = rng.bounded(100) < 35 ? rng.bounded(70) / 100.0 + 0.3 : rng.bounded(20) / 100.0;
    QVector<double> minutes(1440, 0.0); // minutes without data stay 0
    for (int m = 0; m < 1440; ++m)
      if (!(day == 3 && m >= 600 && m < 900)) // a gap in the logging
        minutes[m] = collector(date.dayOfYear(), m, cloudiness, rng);
    const QVector<double> hourly = ArrayMath(minutes)
                                       .selectRegularSpacing(60)
                                       .aggregate(minutes, ChartArray::Aggregation::Percentile, 50)
                                       .result();
    for (int h = 0; h < 24; ++h)
      d.values[day + h * dayCount] = hourly.value(h);
  }
  return d;
}

// Box extents that keep the turned box inside a width × height chart.
void fitBox(int width, int height, int rotation, int elevation, int &x, int &y, int &z) {
  // A non-negative angle becomes its remainder modulo 90; any negative angle counts as -1.
  const auto k = [](int a) { return a >= 0 ? a % 90 : -1; };
  x = y = height;
  z = height / 4 * 3;
  // Each round shrinks the box by 15, 15 and 10. If it never fits, the loop ends at x ≤ 15 with
  // the last extents.
  while (x > 15) {
    x -= 15;
    y -= 15;
    z -= 10;
    const int g = int(std::sqrt(double(x) * x + double(y) * y));
    // 0.017453 converts degrees to radians. The angle of the x/y diagonal, in whole degrees plus
    // the turn, gives the projected width.
    const int w = int(g * std::sin(0.017453 * (int(std::acos(double(y) / g) / 0.017453) + k(rotation))));
    const int h = int(g * std::sin(0.017453 * (int(std::acos(double(z) / g) / 0.017453) + k(elevation))));
    if (w <= width && h <= height) {
      // Integer division makes s 0 for any h below 180, so elevation then trims nothing. Example:
      // h = 450 gives s = 2, and elevation 25 takes 50 off x and y and 25 off z.
      const int s = h / 180;
      x = int(x - s * std::abs(elevation));
      y = int(y - s * std::abs(elevation));
      z = int(z - 0.5 * s * std::abs(elevation));
      return;
    }
  }
}

QImage surfaceImage(const SurfaceData &d, int width, int height, bool print, int rotation = -40,
                    int elevation = 25) {
  SurfaceChart c(width, height);
  int ex, ey, ez;
  fitBox(width, height, rotation, elevation, ex, ey, ez);
  // The print centre is fixed; only the 2000 × 1300 call uses it.
  if (print)
    c.setPlotRegion(1000, 585, ex, ey, ez);
  else
    c.setPlotRegion(width / 2, (height + 64 - 30) / 2 - 65, ex, ey, ez);
  c.setViewAngle(elevation, rotation);
  c.setData(d.days, d.hours, d.values);
  const int dayCount = int(d.days.size());
  c.xAxis().setLabelFormat(QStringLiteral("{value|dd.mm.yyyy}"));
  c.xAxis().setTitle(QString::number(dayCount) + QStringLiteral(" Tage"), chartFont("arialbd.ttf", 14));
  QStringList hours;
  // 25 labels cover 0 to 24 h; only every fourth one ("00:00", "04:00" … "24:00") has text.
  for (int h = 0; h <= 24; ++h)
    hours << (h % 4 == 0 ? QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')) : QString());
  c.yAxis().setLabels(hours);
  c.yAxis().setTitle(QStringLiteral("1 Tag"), chartFont("arialbd.ttf", 14));
  c.zAxis().setTickDensity(print ? 50 : 30);
  c.setSurfaceAxisGrid(SurfaceChart::lineColor(0xcc000000));
  c.setInterpolation(3 * dayCount, 72, true);
  c.setContourColor(SurfaceChart::lineColor(0xffff0007));
  c.setColorAxis(95, 100, SurfaceChart::TopRight, 200, SurfaceChart::Left)
      .setBoundingBox(Qt::white, Qt::black);
  const QFont labels = chartFont("arialbd.ttf", print ? 12 : 9);
  c.xAxis().setLabelStyle(labels);
  c.yAxis().setLabelStyle(labels);
  c.zAxis().setLabelStyle(labels);
  c.colorAxis().setLabelStyle(labels);
  return c.makeImage();
}

} // namespace

// Returns how many of the four saves succeeded. 2024 is a leap year, hence 366 days.
int writeSurfaceGallery(const QString &dir) {
  QDir().mkpath(dir);
  const SurfaceData month = solarData(QDate(2024, 6, 1), 30, 7);
  const SurfaceData year = solarData(QDate(2024, 1, 1), 366, 11);
  int written = 0;
  const auto save = [&](const QImage &img, const QString &name) {
    if (img.save(QDir(dir).filePath(name)))
      ++written;
  };
  save(surfaceImage(month, 1000, 636, false), QStringLiteral("surface_month.png"));
  save(surfaceImage(month, 1000, 636, false, 30, 50), QStringLiteral("surface_month_turned.png"));
  save(surfaceImage(month, 2000, 1300, true), QStringLiteral("surface_month_print.png"));
  save(surfaceImage(year, 1000, 636, false), QStringLiteral("surface_year.png"));
  return written;
}
