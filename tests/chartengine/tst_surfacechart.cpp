/*
 * Checks the surface chart through the images it draws: the image size for any data, colours at
 * projected points, which surface lies in front, holes for missing values, axis ranges and ticks
 * after layout, reuse of the resampled grid when only the view changes, agreement between the
 * direct pixel fill and painter drawing, and gap-free filling of a cell mesh. Most tests lay out z
 * row by row with the x index running fastest (z[i + j * nx]) over index coordinates from range().
 * They draw an image, then ask the chart's own project() and colorOf() where and in what colour a
 * value should appear. Pixels are compared with a small colour tolerance over a few neighbours,
 * because projected points fall between pixels.
 */
#include "arrayfunctions.h"
#include "cellraster.h"
#include "charttime.h"
#include "surfacechart.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace chart;

using Values = QVector<double>;

namespace {

// Sum of the absolute red, green and blue differences, from 0 for equal colours to 765 for black
// against white; alpha is ignored.
int colourDistance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The pixel nearest in colour to `wanted` within `radius` pixels of `at`.
int bestMatch(const QImage &img, QPointF at, QRgb wanted, int radius = 2) {
  // Starts above the largest possible distance of 765, so any pixel inside the image lowers it; if
  // the whole square lies outside the image, 1000 comes back and fails every "< 12" check.
  int best = 1000;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      // toPoint() rounds to the nearest pixel; the square reaches radius pixels to each side of
      // that pixel.
      const QPoint p = at.toPoint() + QPoint(dx, dy);
      if (img.rect().contains(p))
        best = std::min(best, colourDistance(img.pixel(p), wanted));
    }
  return best;
}

// The values 0 to n − 1 as coordinates, so that project(i, j, z) addresses grid point i, j
// directly.
Values range(int n) {
  Values v;
  for (int i = 0; i < n; ++i)
    v.append(i);
  return v;
}

// A chart with no surface decoration, so that pixels show the surface colour.
void plain(SurfaceChart &c) {
  // The same region that aNewViewKeepsTheGrid gives with a box size of 300.
  c.setPlotRegion(300, 260, 300, 300, 200);
  c.setSurfaceAxisGrid(Qt::transparent);
  c.setContourColor(Qt::transparent);
}

} // namespace

class TestSurfaceChart : public QObject {
  Q_OBJECT

private slots:
  void imageHasRequestedSize_data();
  void imageHasRequestedSize();
  void peakShowsHighestColour_data();
  void peakShowsHighestColour();
  void nearSlopeHidesFarFloor_data();
  void nearSlopeHidesFarFloor();
  void missingValuesLeaveAHole();
  void oddInputStillDraws_data();
  void oddInputStillDraws();
  void axisRanges_data();
  void axisRanges();
  void aNewViewKeepsTheGrid_data();
  void aNewViewKeepsTheGrid();
  void theDirectFillLooksAsThePainters_data();
  void theDirectFillLooksAsThePainters();
  void aMeshOfCellsLeavesNoGap_data();
  void aMeshOfCellsLeavesNoGap();
};

void TestSurfaceChart::imageHasRequestedSize_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("days");
  QTest::addColumn<int>("zCount");

  // One z value per day and per y value of range(24).
  QTest::newRow("screen chart of a month") << QSize(1000, 636) << 30 << 30 * 24;
  QTest::newRow("print chart") << QSize(2000, 1300) << 30 << 30 * 24;
  // Even an image of one pixel must come back at exactly the asked size.
  QTest::newRow("one pixel") << QSize(1, 1) << 2 << 48;
  // Empty x and z: the chart must still draw its frame at the asked size.
  QTest::newRow("no data") << QSize(320, 200) << 0 << 0;
  // Five days by 24 y values would need 120 z values; seven are given.
  QTest::newRow("values that do not fit the grid") << QSize(320, 200) << 5 << 7;
}

void TestSurfaceChart::imageHasRequestedSize() {
  QFETCH(QSize, size);
  QFETCH(int, days);
  QFETCH(int, zCount);
  SurfaceChart c(size.width(), size.height());
  Values x;
  for (int d = 0; d < days; ++d)
    x.append(ChartTime::fromParts(2024, 5, 1) + d * ChartTime::SecondsPerDay);
  Values z(zCount);
  for (int k = 0; k < zCount; ++k)
    z[k] = k % 24 * 3.5;
  c.setData(x, range(24), z);
  // Three samples per day along x and 72 along the 24 y values.
  c.setInterpolation(3 * days, 72);
  c.xAxis().setLabelFormat(QStringLiteral("{value|dd.mm.yyyy}"));
  c.setColorAxis(95, 100, SurfaceChart::TopRight, 200, SurfaceChart::Left);
  const QImage img = c.makeImage();
  // Only the size is asserted; the row passes as long as drawing finishes.
  QCOMPARE(img.size(), size);
}

void TestSurfaceChart::peakShowsHighestColour_data() {
  QTest::addColumn<double>("elevation");
  QTest::addColumn<double>("rotation");
  QTest::addColumn<bool>("smooth");

  QTest::newRow("usual view") << 25.0 << -40.0 << true;
  QTest::newRow("turned the other way, steep") << 60.0 << 130.0 << true;
  QTest::newRow("low view, straight lines") << 10.0 << 200.0 << false;
}

// A plateau of 100 in the middle of a floor of 0: the projected top shows the
// scale's colour of 100 and a floor corner the colour of 0.
void TestSurfaceChart::peakShowsHighestColour() {
  QFETCH(double, elevation);
  QFETCH(double, rotation);
  QFETCH(bool, smooth);
  // An 11 × 11 floor with a 3 × 3 plateau at indices 4 to 6, whose centre is grid point 5, 5.
  const int n = 11;
  Values z(n * n, 0.0);
  for (int j = 4; j <= 6; ++j)
    for (int i = 4; i <= 6; ++i)
      z[i + j * n] = 100;
  SurfaceChart c(600, 500);
  plain(c);
  c.setViewAngle(elevation, rotation);
  c.setData(range(n), range(n), z);
  // 33 samples on each axis, three per grid step; the third argument switches smoothing.
  c.setInterpolation(3 * n, 3 * n, smooth);
  const QImage img = c.makeImage();

  const QRgb high = c.colorOf(100).rgb(), low = c.colorOf(0).rgb();
  // The two colours must lie far apart, or a match to one would also be close to the other.
  QVERIFY(colourDistance(high, low) > 200);
  const QPointF top = c.project(5, 5, 100);
  QVERIFY(img.rect().contains(top.toPoint()));
  // Some pixel within two of the projected plateau centre must be nearly the colour of 100.
  QVERIFY2(bestMatch(img, top, high) < 12,
           qPrintable(QStringLiteral("peak pixel %1").arg(img.pixel(top.toPoint()), 0, 16)));
  // The rounded pixel itself must not show the floor colour: the plateau is drawn over it.
  QVERIFY(colourDistance(img.pixel(top.toPoint()), low) > 200);
  // The floor corner nearest to the viewer is the lowest point on screen.
  QPointF corner = c.project(0, 0, 0);
  // Of the four floor corners, the one with the largest screen y lies lowest, since screen y grows
  // downward.
  for (double x : {0, n - 1})
    for (double y : {0, n - 1})
      if (c.project(x, y, 0).y() > corner.y())
        corner = c.project(x, y, 0);
  // Four pixels above that corner, inside the surface, with a search radius of 3.
  QVERIFY(bestMatch(img, corner + QPointF(0, -4), low, 3) < 12);
}

void TestSurfaceChart::nearSlopeHidesFarFloor_data() {
  QTest::addColumn<double>("rotation");
  QTest::addColumn<bool>("ridgeAlongX");

  // Four rotations, one per quadrant, times two ridge orientations: eight rows.
  for (double r : {-40.0, 40.0, 140.0, -140.0}) {
    QTest::addRow("ridge along x, rotation %g", r) << r << true;
    QTest::addRow("ridge along y, rotation %g", r) << r << false;
  }
}

// A tall ridge across the middle hides the floor just behind it: drawing from
// the far side to the near side leaves the ridge's slope on top.
void TestSurfaceChart::nearSlopeHidesFarFloor() {
  QFETCH(double, rotation);
  QFETCH(bool, ridgeAlongX);
  // A 9 × 9 floor with the ridge on row or column 4.
  const int n = 9, mid = 4;
  Values z(n * n, 0.0);
  for (int k = 0; k < n; ++k)
    z[ridgeAlongX ? k + mid * n : mid + k * n] = 100;
  SurfaceChart c(600, 500);
  plain(c);
  // An elevation of 15 degrees keeps the view low, so the ridge stands well above the floor behind
  // it on screen.
  c.setViewAngle(15, rotation);
  c.setData(range(n), range(n), z);
  const QImage img = c.makeImage();

  // Of the two floor points just beside the ridge, the far one lies higher on screen.
  const auto at = [&](double across, double z) {
    // Maps a coordinate across the ridge, and a height, to the screen for either ridge
    // orientation.
    return ridgeAlongX ? c.project(mid, across, z) : c.project(across, mid, z);
  };
  const QPointF a = at(mid - 1, 0), b = at(mid + 1, 0);
  // Of the floor points one step to either side, the one higher on screen (smaller y) is the one
  // behind the ridge.
  const QPointF behind = a.y() < b.y() ? a : b;
  // The ridge top lies more than 20 pixels above that point, so the ridge covers it on screen.
  QVERIFY(at(mid, 100).y() < behind.y() - 20); // the ridge rises above it on screen
  // The pixel there must be far from the floor colour, showing that the ridge was drawn after the
  // floor behind it.
  QVERIFY2(colourDistance(img.pixel(behind.toPoint()), c.colorOf(0).rgb()) > 100,
           "the floor behind the ridge is drawn over the ridge");
}

void TestSurfaceChart::missingValuesLeaveAHole() {
  const int n = 9;
  // A flat surface at height 50 everywhere outside the hole.
  Values z(n * n, 50.0);
  for (int j = 3; j <= 5; ++j)
    for (int i = 3; i <= 5; ++i)
      z[i + j * n] = j == 4 ? NAN : ChartArray::NoValue;
  SurfaceChart c(600, 500);
  plain(c);
  c.setViewAngle(60, -40);
  c.setData(range(n), range(n), z);
  c.setInterpolation(27, 27);
  const QImage img = c.makeImage();

  const QRgb surface = c.colorOf(50).rgb();
  // Far from the hole the surface colour is present.
  QVERIFY(bestMatch(img, c.project(1, 1, 50), surface) < 12);
  // At the centre of the hole the pixel differs clearly from the surface colour.
  QVERIFY(colourDistance(img.pixel(c.project(4, 4, 50).toPoint()), surface) > 60);
}

void TestSurfaceChart::oddInputStillDraws_data() {
  QTest::addColumn<Values>("x");
  QTest::addColumn<Values>("y");
  QTest::addColumn<Values>("z");
  QTest::addColumn<int>("samples");
  QTest::addColumn<double>("angle");
  QTest::addColumn<int>("extent");

  const double inf = std::numeric_limits<double>::infinity();
  // Four x values against two y values and eight z values: x is unsorted and holds 2 twice.
  QTest::newRow("unsorted and repeated coordinates")
      << Values{3, 1, 2, 2} << Values{1, 0} << Values{1, 2, 3, 4, 5, 6, 7, 8} << 12 << 25.0 << 200;
  // Infinities of both signs and a NaN among ordinary values.
  QTest::newRow("infinite and NaN values")
      << Values{0, 1, 2} << Values{0, 1} << Values{inf, 1, NAN, -inf, 2, 3} << 9 << 25.0 << 200;
  // Values of ±1e308, whose difference overflows a double to infinity.
  QTest::newRow("values at the ends of the number range")
      << Values{0, 1} << Values{0, 1} << Values{-1e308, 1e308, 0, 1} << 4 << 25.0 << 200;
  // An x range of ±1e308, as far as a time axis can reach.
  QTest::newRow("dates at the ends of the number range")
      << Values{-1e308, 1e308} << Values{0, 1} << Values{0, 1, 2, 3} << 4 << 25.0 << 200;
  // A million samples per axis asked for three grid points, in a box of 50 pixels.
  QTest::newRow("huge resampling request")
      << Values{0, 1, 2} << Values{0, 1, 2} << Values(9, 1.0) << 1000000 << 25.0 << 50;
  // An angle of 1e12 degrees and a box of zero size.
  QTest::newRow("wild angles and an empty box")
      << Values{0, 1} << Values{0, 1} << Values{0, 1, 2, 3} << 4 << 1e12 << 0;
}

// Whatever the data and settings, the chart draws an image of the asked size
// in bounded time and memory.
void TestSurfaceChart::oddInputStillDraws() {
  QFETCH(Values, x);
  QFETCH(Values, y);
  QFETCH(Values, z);
  QFETCH(int, samples);
  QFETCH(double, angle);
  QFETCH(int, extent);
  SurfaceChart c(400, 300);
  c.setPlotRegion(200, 150, extent, extent, extent);
  // The same angle is used as elevation and, negated, as rotation.
  c.setViewAngle(angle, -angle);
  c.setData(x, y, z);
  c.setInterpolation(samples, samples);
  c.xAxis().setLabelFormat(QStringLiteral("{value|dd.mm.yyyy}"));
  c.setColorAxis(95, 100, SurfaceChart::TopRight, 200, SurfaceChart::Left);
  // Only the size is checked; the row fails if drawing throws, crashes or never ends.
  QCOMPARE(c.makeImage().size(), QSize(400, 300));
}

void TestSurfaceChart::axisRanges_data() {
  QTest::addColumn<Values>("x");
  QTest::addColumn<Values>("z");
  QTest::addColumn<double>("xMin");
  QTest::addColumn<double>("xMax");
  QTest::addColumn<double>("zMin");
  QTest::addColumn<double>("zMax");

  const double day = ChartTime::SecondsPerDay, t0 = ChartTime::fromParts(2024, 3, 1);
  // 72 values for three days by 24 hours, running from 3.2 to 74.2; the row expects the z axis
  // widened to 0 … 80.
  Values ramp(3 * 24);
  for (int k = 0; k < ramp.size(); ++k)
    ramp[k] = 3.2 + k;
  QTest::newRow("days span first to last, values round out to ticks")
      << Values{t0, t0 + day, t0 + 2 * day} << ramp << t0 << t0 + 2 * day << 0.0 << 80.0;
  Values step(3 * 24, 100.0); // a jump from 0 to 100 between the first and second day
  // Sets the index h × 3, the first day of each hour's row, to 0: the first day is 0 and the other
  // two 100.
  for (int h = 0; h < 24; ++h)
    step[h * 3] = 0;
  QTest::newRow("smoothing a jump stays within the data")
      << Values{t0, t0 + day, t0 + 2 * day} << step << t0 << t0 + 2 * day << 0.0 << 100.0;
  // A single day spreads half a day to either side; a constant 7 gives 0 … 8.
  QTest::newRow("one day is a day wide")
      << Values{t0} << Values(24, 7.0) << t0 - day / 2 << t0 + day / 2 << 0.0 << 8.0;
  // A range of zero width is widened to 0 … 1.
  QTest::newRow("all zero gives zero to one")
      << Values{t0, t0 + day} << Values(48, 0.0) << t0 << t0 + day << 0.0 << 1.0;
  // With no value at all the z range falls back to 0 … 1 as well.
  QTest::newRow("all missing gives zero to one")
      << Values{t0, t0 + day} << Values(48, ChartArray::NoValue) << t0 << t0 + day << 0.0 << 1.0;
}

void TestSurfaceChart::axisRanges() {
  QFETCH(Values, x);
  QFETCH(Values, z);
  QFETCH(double, xMin);
  QFETCH(double, xMax);
  QFETCH(double, zMin);
  QFETCH(double, zMax);
  SurfaceChart c(1000, 700);
  c.setPlotRegion(500, 300, 400, 400, 300);
  c.setData(x, range(24), z);
  // Three samples per day, as in imageHasRequestedSize.
  c.setInterpolation(3 * int(x.size()), 72);
  c.xAxis().setLabelFormat(QStringLiteral("{value|dd.mm.yyyy}"));
  QStringList hours;
  // 25 labels for 0 … 24: "hh:00" every four hours, the others empty.
  for (int h = 0; h <= 24; ++h)
    hours << (h % 4 == 0 ? QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')) : QString());
  c.yAxis().setLabels(hours);
  // Computes the axes without drawing an image.
  c.layout();

  QCOMPARE(c.xAxis().minValue(), xMin);
  QCOMPARE(c.xAxis().maxValue(), xMax);
  QCOMPARE(c.zAxis().minValue(), zMin);
  QCOMPARE(c.zAxis().maxValue(), zMax);
  // x ticks at 00:00 of days, labelled with their date; y ticks are the given labels.
  QVERIFY(!c.xAxis().ticks().isEmpty());
  for (const SurfaceChart::Tick &t : c.xAxis().ticks()) {
    // Every x tick falls on a midnight and carries that day's date.
    QCOMPARE(ChartTime::secondsOfDay(t.value), 0.0);
    QCOMPARE(t.text, ChartTime::toDate(t.value).toString(QStringLiteral("dd.MM.yyyy")));
  }
  QCOMPARE(c.yAxis().minValue(), 0.0);
  QCOMPARE(c.yAxis().maxValue(), 24.0);
  // One tick per label, empty labels included.
  QCOMPARE(c.yAxis().ticks().size(), 25);
  // Tick 8 carries the label of h = 8, which 8 % 4 == 0 fills.
  QCOMPARE(c.yAxis().ticks().at(8).text, QStringLiteral("08:00"));
  // The z ticks begin and end exactly at the range ends.
  QCOMPARE(c.zAxis().ticks().first().value, zMin);
  QCOMPARE(c.zAxis().ticks().last().value, zMax);
}

void TestSurfaceChart::aNewViewKeepsTheGrid_data() {
  QTest::addColumn<double>("elevation");
  QTest::addColumn<double>("rotation");
  QTest::addColumn<int>("boxSize");
  QTest::addColumn<int>("peak");  // where the plateau lies in the new data, -1: the data stay
  QTest::addColumn<int>("grids"); // resamplings after the second image

  // With peak −1 the data stay; grids 1 means the second image resampled nothing.
  QTest::newRow("a turn projects the same grid") << 25.0 << 50.0 << 300 << -1 << 1;
  QTest::newRow("a tilt projects the same grid") << 70.0 << -40.0 << 300 << -1 << 1;
  QTest::newRow("a slightly smaller box projects the same grid") << 25.0 << -40.0 << 290 << -1 << 1;
  // New data must be resampled, raising the count to 2.
  QTest::newRow("new data are resampled") << 25.0 << -40.0 << 300 << 2 << 2;
  QTest::newRow("new data and a new view at once") << 40.0 << 120.0 << 300 << 7 << 2;
}

// A plateau drawn once, then seen from elsewhere or replaced: the second
// image shows the plateau where the new view puts it.
void TestSurfaceChart::aNewViewKeepsTheGrid() {
  QFETCH(double, elevation);
  QFETCH(double, rotation);
  QFETCH(int, boxSize);
  QFETCH(int, peak);
  QFETCH(int, grids);
  const int n = 11;
  // A floor of 11 × 11 with a 3 × 3 plateau of 100 starting at index at.
  const auto plateau = [n](int at) {
    Values z(n * n, 0.0);
    for (int j = at; j <= at + 2; ++j)
      for (int i = at; i <= at + 2; ++i)
        z[i + j * n] = 100;
    return z;
  };
  SurfaceChart c(600, 500);
  plain(c);
  c.setData(range(n), range(n), plateau(4));
  c.setInterpolation(3 * n, 3 * n);
  c.makeImage();
  // The first image resamples once.
  QCOMPARE(c.resamplings(), 1);

  // The second image changes the box, the view and possibly the data.
  c.setPlotRegion(300, 260, boxSize, boxSize, 200);
  c.setViewAngle(elevation, rotation);
  if (peak >= 0)
    c.setData(range(n), range(n), plateau(peak));
  const QImage img = c.makeImage();
  // The count shows whether the grid of the first image was reused.
  QCOMPARE(c.resamplings(), grids);
  // Centre of the plateau: at + 1 for new data, or 5 for the first plateau at 4.
  const int middle = peak >= 0 ? peak + 1 : 5;
  // The new projection must put the plateau colour where the changed view places its centre.
  QVERIFY(bestMatch(img, c.project(middle, middle, 100), c.colorOf(100).rgb()) < 12);
}

void TestSurfaceChart::theDirectFillLooksAsThePainters_data() {
  QTest::addColumn<double>("elevation");
  QTest::addColumn<double>("rotation");

  QTest::newRow("usual view") << 25.0 << -40.0;
  QTest::newRow("steep, turned the other way") << 70.0 << 140.0;
  // A negative elevation looks at the surface from below.
  QTest::newRow("from below") << -30.0 << 20.0;
}

// The screen image writes the cells straight into its pixels; a painter on
// any other device draws them as polygons. Both show the same chart, grid
// and contour lines included, apart from pixels on the cells' edges.
void TestSurfaceChart::theDirectFillLooksAsThePainters() {
  QFETCH(double, elevation);
  QFETCH(double, rotation);
  // 60 days of 24 hours.
  const int days = 60;
  Values x, z(days * 24);
  for (int d = 0; d < days; ++d)
    x.append(ChartTime::fromParts(2024, 5, 1) + d * ChartTime::SecondsPerDay);
  for (int h = 0; h < 24; ++h)
    for (int d = 0; d < days; ++d)
      z[d + h * days] =
          20 + 50 * std::max(0.0, std::sin((h - 6.5) / 13.0 * M_PI)) * (1 + std::sin(d / 9.0)) / 2;
  SurfaceChart c(700, 500);
  c.setPlotRegion(350, 240, 300, 300, 220);
  c.setViewAngle(elevation, rotation);
  c.setData(x, range(24), z);
  c.setInterpolation(3 * days, 72);
  c.xAxis().setLabelFormat(QStringLiteral("{value|dd.mm.yyyy}"));
  const QImage direct = c.makeImage();
  QImage gemalt(direct.size(), QImage::Format_ARGB32); // not written directly
  gemalt.fill(Qt::white);
  QPainter p(&gemalt);
  // The same chart drawn through a QPainter into the second image.
  c.draw(&p);
  p.end();

  qsizetype drawn = 0, different = 0;
  // The top-left pixel of the direct image is taken as background.
  const QRgb background = direct.pixel(0, 0);
  for (int y = 0; y < direct.height(); ++y)
    for (int x0 = 0; x0 < direct.width(); ++x0) {
      const QRgb a = direct.pixel(x0, y), b = gemalt.pixel(x0, y);
      // A pixel counts as drawn when it is not background in either image.
      drawn += a != background || b != background;
      // Differences above 60 count; smaller ones come from smoothing.
      different += colourDistance(a, b) > 60;
    }
  // More than 50000 drawn pixels, so the comparison covers a real chart.
  QVERIFY(drawn > 50000);
  // Fewer than one in 50 drawn pixels may differ, as on cell edges.
  QVERIFY2(different < drawn / 50,
           qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(different).arg(drawn)));
}

void TestSurfaceChart::aMeshOfCellsLeavesNoGap_data() {
  QTest::addColumn<double>("cell");   // size of a cell in pixels
  QTest::addColumn<double>("jitter"); // how far inner corners move, in cells

  QTest::newRow("cells smaller than a pixel") << 0.3 << 0.3;
  QTest::newRow("cells of a few pixels") << 3.7 << 0.3;
  QTest::newRow("slanted cells of a pixel") << 1.0 << 0.45;
}

// Cells of a distorted grid over a rectangle, each in another colour: every
// pixel whose centre lies inside the rectangle is filled.
void TestSurfaceChart::aMeshOfCellsLeavesNoGap() {
  QFETCH(double, cell);
  QFETCH(double, jitter);
  // int() truncates: cells of 0.3 give 200 × 133 cells, cells of 3.7 give 16 × 10.
  const int nx = int(60 / cell), ny = int(40 / cell);
  // A fixed seed, so the same corners are drawn on every run.
  QRandomGenerator zufall(7);
  QVector<QPointF> ecke((nx + 1) * (ny + 1));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      QPointF p(10 + i * cell, 10 + j * cell);
      // Only inner corners move; the border corners stay on the rectangle, so the mesh's outline
      // is exact.
      if (i > 0 && i < nx && j > 0 && j < ny)
        p += QPointF(zufall.bounded(2.0) - 1, zufall.bounded(2.0) - 1) * jitter * cell;
      ecke[i + j * (nx + 1)] = p;
    }
  // Starts transparent, so any pixel the cells leave out keeps alpha 0.
  QImage img(100, 80, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  CellRaster r(img, img.rect());
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      // Index of the cell's top-left corner in a grid nx + 1 corners wide.
      const int k = i + j * (nx + 1);
      // The corners in order around the cell: top left, top right, bottom right, bottom left.
      const QPointF q[4] = {ecke[k], ecke[k + 1], ecke[k + nx + 2], ecke[k + nx + 1]};
      // Colours from i and j, so neighbouring cells differ; qRgb is opaque.
      r.quad(q, qRgb(i % 256, j % 256, 200));
    }
  // The rectangle the mesh covers, from 10, 10: 59.2 × 37 pixels for cells of 3.7.
  const QRectF innen(10, 10, nx * cell, ny * cell);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const bool drin =
          innen.contains(QPointF(x + 0.5, y + 0.5)) && x + 0.5 < innen.right() && y + 0.5 < innen.bottom();
      // Inside pixels must be fully opaque and outside pixels must not be.
      QVERIFY2(drin == (qAlpha(img.pixel(x, y)) == 255),
               qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
    }
}

QTEST_MAIN(TestSurfaceChart)
#include "tst_surfacechart.moc"
