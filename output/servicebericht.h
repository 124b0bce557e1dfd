#ifndef SERVICEBERICHT_H
#define SERVICEBERICHT_H

// The service report: one PDF with a cover page (controller texts, files,
// period, definition file, print text and picture), the yield per day, the
// operating statistics of outputs and inputs, the data coverage with its
// gaps and the 2-D print chart of every week of the period (of every day
// when the period is shorter than a week). No widgets: the program's
// "Servicebericht als PDF..." and heliada-cli report write the same file.

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "zeitraum.h"

class Element;

namespace servicebericht {

struct Angaben {
  QVector<Element *> kanaele;        // every displayable channel (the tables)
  QVector<Element *> sichtbar;       // the channels the charts draw (types 2, 3, 4 are left out here)
  Zeitraum zeitraum;                 // the logging's records and days
  const double *zeitachse = nullptr; // chart time, one entry per record
  QDate von, bis;                    // the period, both included, inside the logging
  QString reglerInfo;                // the controller's information texts
  QStringList dateien;
  QString bezeichnung;
  QString definitionsDatei; // empty: none
  QString druckText;
  QImage druckBild;     // printed below the cover texts when set
  QStringList hinweise; // what the reader left out, in its own words (under the coverage)
  int kurzzyklusMinuten = 5;
  QDate heute;
};

// The first and last day of each chart page: whole weeks from `von` (the
// last one may be shorter), or single days when the period is shorter than
// a week.
QList<QPair<QDate, QDate>> chartTage(const QDate &von, const QDate &bis);

// The text part (cover page and tables) as HTML; translated in context
// "servicebericht".
QString html(const Angaben &a);

// Writes the report to `pfad` through pdfausgabe::schreiben (an older file
// survives every failure), A4 landscape. `seiten`, when given, gets the
// number of pages written.
bool schreibe(const QString &pfad, const Angaben &a, int *seiten = nullptr);

} // namespace servicebericht

#endif // SERVICEBERICHT_H
