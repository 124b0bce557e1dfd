/*
 * Keeps the logging's day list and derives the current day and the time origin from it; the window
 * fields start, spanne and gesamt keep their header defaults here.
 */
#include "diagrammfenster.h"

// Placeholder until the window arithmetic lands.

void DiagrammFenster::setzeLogging(const QList<QDate> &t, const QDateTime &, const QDateTime &) {
  tage = t;
  // For an empty list, value(0) yields an invalid date rather than reading out of range, so the
  // origin then becomes an invalid time as well.
  tag = t.value(0);
  // Midnight of the first listed day; tagOffset counts whole days from this date.
  ursprung = QDateTime(tag, QTime(0, 0));
}

QStringList DiagrammFenster::bereichTexte() const {
  return {};
}

qint64 DiagrammFenster::bereichSekunden(int) const {
  return 86400;
}

void DiagrammFenster::waehleBereich(int) {}
void DiagrammFenster::vorherigerTag() {}
void DiagrammFenster::naechsterTag() {}
void DiagrammFenster::waehleTag(const QDate &) {}
QDate DiagrammFenster::tagDesStarts() const {
  return tag;
}
void DiagrammFenster::zoomIn() {}
void DiagrammFenster::zoomOut() {}
void DiagrammFenster::scrollBewegt(int) {}
void DiagrammFenster::scrollWert(int) {}
void DiagrammFenster::rad(double) {}
void DiagrammFenster::handScroll(int, int, double, double) {}
void DiagrammFenster::zoomRechteck(double, double, double, double) {}
void DiagrammFenster::zeigeZeitpunkt(const QDateTime &) {}
double DiagrammFenster::t0() const {
  return 0;
}
double DiagrammFenster::t1() const {
  return 0;
}
QDateTime DiagrammFenster::zeitBeiMaus(double) const {
  return {};
}
bool DiagrammFenster::yFuerBau(double *, double *) {
  return false;
}
void DiagrammFenster::yGelesen(double, double) {}
void DiagrammFenster::klemmen() {}
