#ifndef DIAGRAMMFENSTER_H
#define DIAGRAMMFENSTER_H

// The time window of the 2-D view and every way to move and size it: range
// list, day navigation, zoom buttons, scroll bar, wheel, hand scroll and zoom
// rectangle. Plain arithmetic on seconds, no widgets, so that it is tested
// with tables; Diagramm presents it.
//
// The time axis starts at 00:00 of the logging's first day (the origin) and
// covers `gesamt` seconds: the calendar days from the first to the last
// listed day, inclusive. The window is [start, start + spanne).

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class DiagrammFenster {
public:
  // The entries of the range list, at most 17 (see bereiche()).
  static constexpr int MaxBereiche = 17;
  static constexpr qint64 MinSpanne = 300;

  // The first logging: days of its records (ascending, each once), its first
  // and last time stamp. Sets gesamt, start 0, spanne 86400 (at most gesamt),
  // the current day to the first, fills the range list (index 7 chosen, or
  // the last offered when fewer) and drops the manual y range.
  void setzeLogging(const QList<QDate> &tage, const QDateTime &erster, const QDateTime &letzter);
  bool hatLogging() const { return !tage.isEmpty(); }

  // The range list: texts (German source texts, translated by the view in
  // context "Diagramm") of the entries offered for this logging.
  QStringList bereichTexte() const;
  int bereichAnzahl() const { return anzahlBereiche; }
  // Seconds of entry `index` counted from the current day (months and years
  // by the calendar); an index outside the list counts as 86400.
  qint64 bereichSekunden(int index) const;
  // Choosing a range: start at the current day, spanne = its seconds (the
  // whole logging when longer), drops the manual y range.
  void waehleBereich(int index);

  // Day navigation. vorherigerTag/naechsterTag also drop the manual y range.
  void vorherigerTag();
  void naechsterTag();
  void waehleTag(const QDate &tag); // as chosen in the day list
  QDate aktuellerTag() const { return tag; }
  const QList<QDate> &tagListe() const { return tage; }
  // The listed day that contains the window's start (or the last before it).
  QDate tagDesStarts() const;

  // Zoom buttons: keep the window's centre; in by 20 % down to MinSpanne,
  // out by 40 % (drops the manual y range; the whole logging at most).
  void zoomIn();
  void zoomOut();
  bool zoomInMoeglich() const { return MinSpanne < spanne; }
  bool zoomOutMoeglich() const { return spanne < gesamt; }

  // Scroll bar: maximum, page step and value as the build sets them.
  qint64 scrollMaximum() const { return gesamt - spanne; }
  void scrollBewegt(int position); // slider moved: start = position
  void scrollWert(int wert);       // value changed: start = min(value, gesamt - spanne)

  // Wheel: x = +1 forward, -1 back; moves by spanne div 8.
  void rad(double x);
  // Hand scroll of the viewer (directions and percentages as it emits them).
  void handScroll(int richtungX, int richtungY, double prozentX, double prozentY);
  // Zoom rectangle of the viewer: the new window and the manual y range, to
  // be computed at the next build from the last one (see yFuerBau()).
  void zoomRechteck(double prozentYOben, double prozentXUnten, double startPosition, double aufloesung);
  // Shows the day of a time from the value table with a red marker there.
  void zeigeZeitpunkt(const QDateTime &zeit);
  // Drops the manual y range (hiding a channel, a new channel set).
  void yZuruecksetzen() { yManuell = false; }

  // The window in chart time (seconds since the engine's epoch, wall clock).
  double t0() const;
  double t1() const;
  // Seconds from the origin to a time, and the time at a position of the
  // window (x as the viewer's MouseLocation gives: plot width / (x - left)).
  QDateTime zeitBeiMaus(double x) const;

  // For a build: whether the upper y axis is fixed, and to which range. A
  // pending zoom rectangle is turned into its range here (once).
  bool yFuerBau(double *min, double *max);
  // After a build without fixed range: the automatic range it drew.
  void yGelesen(double min, double max);

  bool markerAn = false;
  QDateTime markerZeit;

  qint64 start = 0;      // seconds from the origin to the window's left edge
  qint64 spanne = 86400; // seconds shown
  qint64 gesamt = 86400; // seconds of the time axis
  QDateTime ursprung;    // 00:00 of the first day

private:
  void klemmen(); // start into [0, gesamt - spanne]
  qint64 tagOffset(const QDate &d) const { return ursprung.date().daysTo(d); }

  QList<QDate> tage;
  QDate tag;
  qint64 logginglaenge = 0; // seconds from the first to the last time stamp
  int anzahlBereiche = 0;
  bool yManuell = false;
  bool yNeuBerechnen = false;
  double yMin = -1, yMax = -1;
  double prozentYOben = 1, prozentXUnten = 1;
};

#endif // DIAGRAMMFENSTER_H
