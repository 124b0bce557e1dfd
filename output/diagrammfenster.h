#ifndef DIAGRAMMFENSTER_H
#define DIAGRAMMFENSTER_H

// The time window of the 2-D view and every way to move and size it: range
// list, day navigation, zoom buttons, scroll bar, wheel, hand scroll and zoom
// rectangle. Plain arithmetic on seconds, no widgets, so that it is tested
// with tables; Diagramm presents it.
//
// The time axis starts at 00:00 of the logging's first day (the origin) and
// covers `gesamt` seconds: the calendar days from the first to the last
// listed day, inclusive. The window is [start, start + spanne). Seconds are
// wall-clock seconds (chart time): every day is 86400 long, clock changes
// included.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class DiagrammFenster {
public:
  // The entries of the range list, at most 17 (see bereichTexte()).
  static constexpr int MaxBereiche = 17;
  static constexpr qint64 MinSpanne = 300;

  // The first logging: days of its records, its first and last time stamp.
  // The days are sorted and each kept once. Sets gesamt, start 0, spanne
  // 86400, fills the range list (entry 7, "1 Tag", is always offered),
  // clears the marker and drops the manual y range. No days: no logging.
  void setzeLogging(const QList<QDate> &tage, const QDateTime &erster, const QDateTime &letzter);
  bool hatLogging() const { return !tage.isEmpty(); }

  // The range list: texts of the entries offered for this logging, translated
  // in context "Diagramm" (the German source texts are the keys).
  QStringList bereichTexte() const;
  int bereichAnzahl() const { return anzahlBereiche; }
  // The index of the entry chosen after filling: 7, "1 Tag".
  static constexpr int StartBereich = 7;
  // Seconds of entry `index` counted from the current day (months and years
  // by the calendar); an index below 0 or above 16 counts as 86400.
  qint64 bereichSekunden(int index) const;
  // The same counted from the day `von`, for callers without a window (the
  // command-line tool).
  static qint64 bereichSekundenAb(int index, const QDate &von);
  // The entry whose German source text this is ("1 Woche"), -1 when none.
  static int bereichIndex(const QString &quelltext);
  // Choosing a range: start at the current day's midnight, spanne = its
  // seconds (the whole logging from its start when longer); drops the manual
  // y range. GanzesLogging shows the whole axis.
  void waehleBereich(int index);

  // The entry "Gesamtes Logging" after the fixed ranges.
  static constexpr int GanzesLogging = MaxBereiche;
  // What the range list offers: the fixed entries shorter than the axis
  // (counted from its first day; one as long as the whole logging is no
  // choice of its own), then GanzesLogging. Empty without a logging.
  QList<int> angeboteneBereiche() const;
  // The text of an entry of that list, translated.
  static QString bereichText(int index);
  // The offered entry that the window on screen shows: GanzesLogging for the
  // whole axis, an entry whose seconds (from the current day) equal spanne,
  // else -1 (the list then shows spanneText()).
  int gezeigterBereich() const;
  // A span as the range list writes it when no entry fits: the two largest
  // of days, hours and minutes ("4 Tage 6 Std.", "2 Std. 30 Min."), the
  // seconds rounded to minutes; below a minute "1 Min.".
  static QString spanneText(qint64 sekunden);

  // Day navigation: to 00:00 of the previous or next listed day (unchanged
  // at the first or last), never past the end of the axis. Both drop the
  // manual y range.
  void vorherigerTag();
  void naechsterTag();
  // A window earlier (-1) or later (+1): start moves by spanne, within the
  // axis; keeps the manual y range.
  void fensterSchritt(int richtung);
  // As chosen in the day list: that day, never past the end of the axis;
  // keeps the manual y range. An invalid date changes nothing.
  void waehleTag(const QDate &tag);
  // The current day is the one the day list shows: the listed day that
  // contains the window's start, or the last listed day before it when the
  // start lies in a gap of days without records. Day navigation and the range
  // list count from it.
  QDate aktuellerTag() const { return tagDesStarts(); }
  QDate tagDesStarts() const;
  const QList<QDate> &tagListe() const { return tage; }

  // Zoom buttons: keep the window's centre; in by 20 % (from MinSpanne or
  // below to MinSpanne), out by 40 % (drops the manual y range; past the
  // total the whole logging from its start).
  void zoomIn();
  void zoomOut();
  bool zoomInMoeglich() const { return MinSpanne < spanne; }
  bool zoomOutMoeglich() const { return spanne < gesamt; }

  // Scroll bar: maximum as the build sets it (value = start, page = spanne).
  qint64 scrollMaximum() const { return gesamt - spanne; }
  void scrollBewegt(int position); // slider moved: start = position
  void scrollWert(int wert);       // value changed: start = min(value, gesamt - spanne)

  // Wheel as the viewer emits it (1.0 for a forward turn, -1.0 otherwise):
  // start moves by -x times spanne div 8.
  void rad(double x);
  // Hand scroll of the viewer: directionX 2 moves the window later by
  // spanne / prozentX, 3 earlier; directionY 1 raises the upper chart's
  // y range by (max - min) / prozentY, 0 lowers it (seen only while the
  // manual y range is on; a fixed right axis moves along by its own
  // range's share). A percentage of 0 moves nothing on its axis.
  void handScroll(int richtungX, int richtungY, double prozentX, double prozentY);
  // Zoom rectangle of the viewer: start + spanne / startPosition, spanne /
  // aufloesung (at least MinSpanne) and the manual y range, computed from the
  // last range at the next build (see yFuerBau()). prozentYOben and
  // prozentXUnten are the plot's height over the rectangle's bottom and top
  // edge (from the plot's top); with bands below the main zone the zone that
  // holds most of the rectangle is zoomed, over its own rows.
  void zoomRechteck(double prozentYOben, double prozentXUnten, double startPosition, double aufloesung);
  // Shows the day of a time from the value table, one day long (or the
  // longest entry of a shorter range list), with a red marker at the time.
  void zeigeZeitpunkt(const QDateTime &zeit);
  // A window of `spanne` seconds from `start` (seconds from the origin), kept
  // inside the axis as every move keeps it: longer than the axis is the whole
  // logging, one reaching past its end starts earlier.
  void setzeFenster(qint64 neuerStart, qint64 neueSpanne);
  // Drops the manual y range (hiding a channel, a new channel set).
  void yZuruecksetzen();

  // The window in chart time (seconds since the engine's epoch, wall clock).
  double t0() const;
  double t1() const;
  // The time at a position of the window, x as the viewer's MouseLocation
  // gives it (plot width / (mouse x - plot left)): t0 + round(spanne / x).
  // Invalid for x <= 0 or not a number.
  QDateTime zeitBeiMaus(double x) const;

  // For a build: whether the upper y axis is fixed, and to which range. A
  // pending zoom rectangle is turned into its range here, once.
  bool yFuerBau(double *min, double *max);
  // After a build without fixed range: the automatic range it drew.
  void yGelesen(double min, double max);
  bool yManuellAn() const { return yManuell; }

  // An axis of the upper chart as a build drew it: its unit, the rows of
  // its zone as fractions of the plot's height (0 at the top) and its range.
  // The left and the right axis share the main zone; every further unit
  // has a band of its own below it.
  struct YAchse {
    QString einheit;
    double oben = 0, unten = 1;
    double min = 0, max = 0;
  };
  using YBereiche = QHash<QString, QPair<double, double>>;
  // After every build: its upper axes, in the chart's order (0 the left).
  // A zoom rectangle then zooms the axes of the zone it was drawn in: the
  // left and right axis in the main zone, or a band's own axis.
  void yAchsenGelesen(const QVector<YAchse> &achsen);
  // For a build: the fixed ranges of the right axis and the bands, by unit
  // (the left axis' comes from yFuerBau()). A pending zoom rectangle is
  // turned into its ranges here or there, once.
  YBereiche yWeitereFuerBau();

  bool markerAn = false;
  QDateTime markerZeit;

  qint64 start = 0;      // seconds from the origin to the window's left edge
  qint64 spanne = 86400; // seconds shown
  qint64 gesamt = 86400; // seconds of the time axis
  QDateTime ursprung;    // 00:00 of the first day (on the clock)

private:
  void klemmen(); // spanne at most gesamt, start into [0, gesamt - spanne]
  qint64 tagOffset(const QDate &d) const { return ersterTag.daysTo(d); }
  // Moves the window to 00:00 of a day, never past the end of the axis.
  void zumTag(const QDate &d);
  // Turns a pending zoom rectangle into yMin / yMax or a range of yWeitere.
  void rechteckAnwenden();
  // The main zone of the last build (the whole plot before the first).
  YAchse hauptZone() const;
  // The band (axis index from 2) that holds most of the pending rectangle,
  // -1 for the main zone.
  int rechteckBand() const;

  QList<QDate> tage;
  QDate ersterTag;
  qint64 logginglaenge = 0; // seconds from the first to the last time stamp
  int anzahlBereiche = 0;
  bool yManuell = false;
  bool yNeuBerechnen = false;
  double yMin = -1, yMax = -1;
  YBereiche yWeitere;      // fixed ranges of the right axis and the bands
  QVector<YAchse> yAchsen; // of the last build
  double prozentYOben = 1, prozentXUnten = 1;
  // Hand scroll moves by fractions of a second per mouse step on short
  // windows; what is left below a whole second is carried to the next step.
  double handRest = 0;
};

#endif // DIAGRAMMFENSTER_H
