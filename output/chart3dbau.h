#ifndef CHART3DBAU_H
#define CHART3DBAU_H

// The 3-D view of one channel without widgets: the hourly values of every
// day of the logging (the surface), the size of the box that fits a chart,
// and the surface chart itself for the screen and for printing. Chart3D,
// tests and benchmarks call the same functions.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>
#include <memory>

#include "surfacechart.h"

class QPrinter;

namespace chart3dbau {

constexpr int StundenProTag = 24;

// D days of 24 hourly values each.
struct Flaeche {
  int tage = 0;             // D
  QVector<double> tagAchse; // chart time of 00:00 of every day, D values
  QVector<double> werte;    // value of (day d, hour h) at d + h * D
  double wert(int tag, int stunde) const { return werte.value(tag + stunde * tage); }
};

// Days from the first record's day to the last record's day; longer spans
// are cut to this many days (the surface stays within memory).
constexpr int MaxTage = 36600;

// The surface of a channel: `zeitachse` holds the chart time of each of the
// `anzahl` records (the logging's shared time axis), `werte` the channel's
// values (1.7e308 for no reading). Each hour gets the median of the minutes
// of that hour that hold a reading (within a minute the last reading
// counts); an hour without any reading is 0, and so is every hour of a day
// without readings.
Flaeche vorbereiten(const double *zeitachse, const double *werte, qsizetype anzahl);

// Box extents in pixels: x along the days, y along the hours, z the value.
struct Ausdehnung {
  int x = 0, y = 0, z = 0;
  bool operator==(const Ausdehnung &o) const { return x == o.x && y == o.y && z == o.z; }
};

// The largest box, seen at the rotation and elevation (degrees), that fits a
// chart of breite × hoehe pixels, shrunk a little more the steeper it is
// seen. Never below 1 pixel.
Ausdehnung boxAnpassen(int breite, int hoehe, int rotation, int elevation);

// What the user set: the view angle and, with `manuell`, the box size of
// the size fields ("Breite" is the y extent, "Tiefe" the x extent, "Hoehe"
// the z extent).
struct Ansicht {
  int rotation = -40;
  int elevation = 25;
  bool manuell = false;
  Ausdehnung groesse{400, 435, 400};
};

// Size of the printed chart.
constexpr int DruckBreite = 2000;
constexpr int DruckHoehe = 1300;

// Where the box of the chart sits (its centre in chart pixels) and its
// extent. On screen a manual box is the size the user set, centred in the
// frame; in print every box is centred on the page, and a manual one keeps
// its proportions and grows or shrinks to the size the fitted box has
// (boxAnpassen for the printed chart), so that it lies whole on the page.
struct BoxLage {
  QPoint mitte;
  Ausdehnung box;
};
BoxLage boxLage(const Ansicht &ansicht, int rahmenBreite, int rahmenHoehe, bool druck);

// The chart of the surface. On screen the chart is rahmenBreite ×
// (rahmenHoehe - 64) pixels; for printing 2000 × 1300 with larger labels;
// the box as boxLage says. An empty surface gives a chart without data.
std::unique_ptr<chart::SurfaceChart> baue(const Flaeche &flaeche, const Ansicht &ansicht, int rahmenBreite,
                                          int rahmenHoehe, bool druck);

// Sets the view of a chart that baue made: the box's place and size, the
// view angle and the ticks of the value axis. The surface and everything
// else stay; a chart whose view changes is only projected anew.
void ansichtSetzen(chart::SurfaceChart &chart, const Ansicht &ansicht, int rahmenBreite, int rahmenHoehe,
                   bool druck);

// The screen image of a surface, the chart kept from one image to the next:
// a new view angle or box size projects the resampled surface anew, while
// another surface or frame size builds the chart again.
class Bildschirm {
public:
  QImage bild(const Flaeche &flaeche, const Ansicht &ansicht, int rahmenBreite, int rahmenHoehe);
  // The next image builds the chart again (its texts after a change of
  // language).
  void vergessen() { chart.reset(); }
  // The chart of the last image, null before the first or after vergessen().
  const chart::SurfaceChart *letztesChart() const { return chart.get(); }

private:
  std::unique_ptr<chart::SurfaceChart> chart;
  // The surface the chart was built from: shared with the Flaeche, so the
  // same data pointer means the same values.
  QVector<double> tage, werte;
  int breite = 0, hoehe = 0;
};

// The chart size on screen for a frame: frame width × (frame height - 64).
QSize bildschirmGroesse(int rahmenBreite, int rahmenHoehe);

// The heading line of the printed chart: the installation, the days of the
// surface and the channel shown (its name and unit).
QString titel(const QString &anlage, const Flaeche &flaeche, const QString &kanal);

// The printed page: the heading line in the free strip above the chart, the
// chart scaled to `breite` device pixels, the print picture `bildBreite`
// wide at `bildY` (smaller where it would run off the page). False when the
// printer failed.
bool maleSeite(QPrinter &drucker, chart::SurfaceChart *chart, const QString &titel, const QPixmap &druckBild,
               int breite, int bildBreite, int bildY);

} // namespace chart3dbau

#endif // CHART3DBAU_H
