#ifndef DIAGRAMMBAU_H
#define DIAGRAMMBAU_H

// Builds the two charts of the 2-D view for one time window: inputs as lines
// in the upper chart ("Eingänge"), outputs as step lines in the lower chart
// ("Ausgänge"), each output in a band of its own. Inputs are grouped by unit:
// the unit with the most channels takes the left axis, the next the right
// one, every further unit a band of its own with its axis below them; no
// line is drawn against another unit's axis. Windows longer than
// LangesFensterTage days show each day: inputs as a light band from the
// day's minimum to its maximum with the mean as a line, outputs as bars of
// the hours on. No widgets: the screen, the printouts, the PDF and
// heliada-cli png call the same function, and tests call it without a
// window.

#include <QHash>
#include <QImage>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <memory>

#include "chartgeometrie.h"
#include "diagrammfenster.h"
#include "imagemap.h"
#include "linesummary.h"
#include "xychart.h"

class Element;
class Ladevorgang;

namespace diagrammbau {

// Windows longer than this many days are drawn per day (unless
// Eingabe::rohdaten).
constexpr double LangesFensterTage = 20;
bool langesFenster(double t0, double t1);

// One day of one channel.
struct Tag {
  double anfang = 0;     // chart time of the day's 00:00
  bool hatWerte = false; // some valid reading that day
  double minimum = 0, mittel = 0, maximum = 0;
  double stundenAn = 0; // hours with a value above 0 (each record counts for the interval)
};
// The records' interval in seconds: the smallest step between neighbouring
// records of the first few thousand (60 with fewer than two).
double intervall(const double *zeitachse, int n);
// The days of one channel's values from the day of t0 to the day of t1.
// intervallSekunden <= 0: intervall() of the time axis.
QVector<Tag> tageswerte(const double *werte, const double *zeitachse, int n, double t0, double t1,
                        double intervallSekunden = 0);
// The day that holds t: minimum, mean and maximum of an input, hours on of
// an output (what the cross-hair shows in a long window).
Tag tageswert(const Element *kanal, const double *zeitachse, int n, double t, double intervallSekunden = 0);

// The units of the inputs among `kanaele` in the order of their axes: most
// drawn channels first, equal counts in the order they first appear. Index
// 0 is the left axis, 1 the right one, the rest the bands below them.
QStringList einheitenDerEingaenge(const QVector<Element *> &kanaele);

// The colour each channel is drawn in: the user's colour where one was
// chosen (Element::getFarbeGewaehlt); otherwise its colour when no channel
// before it has that colour and it is not the cross-hair's red, or else the
// next free line colour for colour-blind readers. 0xRRGGBB.
QVector<unsigned> zeichenFarben(const QVector<Element *> &kanaele);

// Position of the first record at or after t (erster) or the last at or
// before t (letzter) in the time axis: 0 below the first and n - 1 at or
// after the last entry. Scans in blocks: the whole array below 500 records,
// blocks of 200 up to 9,999, of 1,000 up to 99,999, of 5,000 above. An hour
// that comes twice (the clock turned back) is found as a plain scan finds it.
int suche(const double *zeitachse, int n, double t, bool erster);

// The records of the window [t0, t1]: the first at or after t0 up to the
// last at or before t1 + 60 seconds. anzahl 0 when the window holds none.
struct Satzbereich {
  int erster = 0;
  int anzahl = 0;
};
Satzbereich satzbereich(const double *zeitachse, int n, double t0, double t1);

// One LineSummary and the days of each channel's value array, built on
// first use and reused by every later build of the same logging; leeren()
// when the logging goes.
class Zusammenfassungen {
public:
  std::shared_ptr<const chart::LineSummary> fuer(const double *werte, qsizetype anzahl);
  // The days of the values from the day of the first record to the day of
  // the last one (tageswerte() of the whole logging). Built again when the
  // time axis, the number of records or the interval differ from the last
  // time. Empty when not kept: a logging of more days than records.
  QVector<Tag> tage(const double *werte, const double *zeitachse, int anzahl, double intervallSekunden);
  void leeren();
  int groesse() const { return int(liste.size()); }

private:
  QHash<const double *, std::shared_ptr<const chart::LineSummary>> liste;
  struct Tage {
    const double *zeitachse = nullptr;
    int anzahl = 0;
    double schritt = 0;
    QVector<Tag> tage;
  };
  QHash<const double *, Tage> tagesListe;
  // The logging's days without values and where their records start,
  // shared by all channels of one time axis.
  const double *rasterAchse = nullptr;
  int rasterAnzahl = 0;
  QVector<Tag> raster;
  QVector<int> grenzen;
};

// Sizes of lines and texts and where the plots lie: the screen's, or the
// print charts' fixed layout with heavier lines and larger texts.
struct Stil {
  int linienBreite = 1;
  int gitterBreite = 1;
  double legendenSchrift = 10; // points
  double titelSchrift = 11;    // axis titles, bold
  double markenSchrift = 8;    // band marks of the outputs
  double achsenSchrift = 8;    // axis labels
  // Chart heights; 0 splits Eingabe::groesse into two thirds above and one
  // third below.
  int hoeheOben = 0, hoeheUnten = 0;
  // The plot areas: left edge, top edge in each chart and the rows of each
  // chart left below its plot.
  int plotLinks = 60;
  int plotObenOben = 10, plotObenUnten = 5;
  int restOben = 50, restUnten = 40;
  static Stil bildschirm() { return Stil(); }
  // The print charts: DruckBreite wide, DruckHoeheOben and DruckHoeheUnten
  // high (Eingabe::groesse gives the width only).
  static Stil druck();
};
constexpr int DruckBreite = 1900;
constexpr int DruckHoeheOben = 730;
constexpr int DruckHoeheUnten = 400;

// The channels the chart draws (Element::wirdGezeichnet()), in the given
// order.
QVector<Element *> gezeichnet(const QVector<Element *> &kanaele);
// Whether the live panel gets entries (Element::imLivePanel()).
bool hatLiveEintraege(const QVector<Element *> &kanaele);

struct Eingabe {
  // The channels to draw, in the view's order, types 2, 3 and 4 already
  // removed. Their datenSatzIndex is written.
  QVector<Element *> kanaele;
  const double *zeitachse = nullptr; // the shared time axis (chart time), one entry per record
  int anzahl = 0;                    // records
  double t0 = 0, t1 = 0;             // the window, chart time
  QSize groesse;                     // both charts together: upper W x (H div 3 x 2), lower W x (H div 3),
                                     // or as wide as this and as high as the style says
  bool liveEintraege = false;        // the live panel has channels: legends up to 170 wide
  bool markerAn = false;             // a red mark at markerZeit on both x axes
  double markerZeit = 0;
  QVector<QPair<double, double>> schattierungen; // spans (chart time) shaded in both plots
  bool yManuell = false;                         // the upper y axis runs exactly yMin .. yMax
  double yMin = 0, yMax = 0;
  DiagrammFenster::YBereiche yWeitere; // the right axis and the bands: fixed ranges by unit
  Stil stil;
  Zusammenfassungen *zusammenfassungen = nullptr; // may be null (no summaries)
  bool rohdaten = false; // long windows too show every record (the envelope), not the days
  // Channels hidden from the chart but still listed in its legends, greyed
  // and struck through, each at its place by channel index
  // (Element::getIndex) among the drawn ones; drawn nowhere.
  QVector<Element *> ausgeblendet;
};

// A legend entry: its row in its chart, the full text, whether the drawn
// one is shortened (then a tooltip shows the full one) and its channel.
struct LegendenEintrag {
  QRect bereich;
  QString text;
  bool gekuerzt = false;
  const Element *kanal = nullptr;
  bool ausgeblendet = false; // one of Eingabe::ausgeblendet
};

struct Ergebnis {
  std::unique_ptr<chart::XYChart> oben;  // laid out, ready to render
  std::unique_ptr<chart::XYChart> unten; // laid out, ready to render
  ChartGeometrie geoOben, geoUnten;
  Satzbereich saetze;        // records drawn
  int ausgaenge = 0;         // outputs drawn (bands)
  int legendenBreite = 0;    // the upper legend's width, which fixes both plot widths
  QRect liveBereich;         // the legend column between the two legends, in the coordinates of
                             // both charts stacked (for the live panel)
  double yMin = 0, yMax = 0; // the upper y axis as drawn
  bool tageswerte = false;   // the window is drawn per day
  QStringList einheiten;     // the upper chart's axes: their units, index as DataSet::yAxisIndex
  QRect hauptZone;           // the left (and right) axis' rows in the upper chart: the whole plot, or
                             // less where bands of further units lie below it (yMin..yMax spans this)
  QVector<DiagrammFenster::YAchse> yAchsen; // the upper axes as drawn, index as DataSet::yAxisIndex
  QList<LegendenEintrag> legendeOben, legendeUnten;
};

// The two charts of a window: data sets (only the window's records),
// legends, plot areas, axes, band marks, marker and y range, laid out.
Ergebnis baue(const Eingabe &e);

// The input for the window [t0, t1] (chart time) of the open logging: its
// visible channels that are drawn, its time axis and records. Size, style,
// marker and y range stay as the caller sets them.
Eingabe eingabeAus(const Ladevorgang &logging, double t0, double t1);

// Both charts drawn one above the other into a white image of `groesse`
// (at least as large as both charts together), as the viewer shows them.
QImage bild(Ergebnis &r, const QSize &groesse);

// The hot spots of a built chart, each "clickable" with the title
// "{value|2}\n{x|hh:nn:ss  dd.mm.yy}\n$${dataSet}".
chart::ImageMap imageMap(chart::XYChart &chart);

// The upper y range after a zoom rectangle: the values at the rectangle's
// bottom and top edge of the last range [min, max].
void yNachRechteck(double *min, double *max, double prozentYOben, double prozentXUnten);

} // namespace diagrammbau

#endif // DIAGRAMMBAU_H
