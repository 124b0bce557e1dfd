#ifndef ZEITRAUM_H
#define ZEITRAUM_H

#include <QDate>
#include <QDateTime>
#include <QList>

// One run of consecutive samples that share a calendar date: the positions of
// the run's first and last sample. A date that comes back after another date
// gets a further run of its own.
struct TagBereich {
  QDate datum;
  int erster = 0;
  int letzter = 0;

  bool operator==(const TagBereich &o) const {
    return datum == o.datum && erster == o.erster && letzter == o.letzter;
  }
};

// The time range of an opened logging, shared by the document, the views and
// the yield report. `zeitstempel` points into the document's time-stamp array
// and is not owned.
class Zeitraum {
public:
  QList<TagBereich> tage;
  QDateTime start; // first time stamp
  QDateTime ende;  // last time stamp
  const QDateTime *zeitstempel = nullptr;
  int anzahl = 0;

  // Builds the range and its day runs from n time stamps. With no stamps (or
  // no array) the range stays as it was.
  void setzeZeitstempel(const QDateTime *stempel, int n);

  // Seconds from `start` to `ende` (0 when empty).
  qint64 spanneSekunden() const;
  bool istLeer() const { return anzahl <= 0 || zeitstempel == nullptr; }
};

#endif // ZEITRAUM_H
