#ifndef TABELLENDOKUMENT_H
#define TABELLENDOKUMENT_H

// "Tabellarische Werte": the values of the chart's window as an HTML table
// for printing and PDF, without widgets. The chart tab and heliada-cli pdf
// --table build the same document.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include "zeitraum.h"

class Element;
class Ladevorgang;
class QPrinter;

namespace tabellendokument {

// More records than this are refused ("Zu viele Daten ausgewählt").
constexpr int MaxSaetze = 14400;
// Printing more records than this asks first (about ten pages).
constexpr int FrageAb = 40;

struct Angaben {
  // Every channel handed to the chart, also those it does not draw.
  QVector<Element *> kanaele;
  // The logging's time stamps and its number of records; the window's
  // records are erster .. erster + anzahl - 1.
  const QDateTime *zeitstempel = nullptr;
  int satzAnzahl = 0;
  int erster = 0;
  int anzahl = 0;
  QString dateiName;     // all files of the logging
  QStringList dateiTage; // Ladevorgang::dateiTage(): the printout names the files of its days
  QString bezeichnung;   // bezeichnungLogging
  QDate heute;           // the print date
  QString druckText;     // the logging page's print text, in the header (at most five lines)
};

// Fills `a` for the window [t0, t1] (chart time) of these channels: the
// records as the chart counts them on the time axis, the file and
// designation texts, today as the print date. False when the window holds
// more than MaxSaetze records (a->anzahl says how many): the table is refused.
bool angabenFuer(Angaben *a, const QVector<Element *> &kanaele, const Zeitraum &zeitraum,
                 const double *zeitachse, double t0, double t1, const QString &dateiName,
                 const QString &bezeichnung);
// The same for the visible channels of the open logging.
bool angabenAus(Angaben *a, const Ladevorgang &logging, double t0, double t1);

// The document: heading lines (file, designation, the times of the first and
// last row, the print date) and one row per record with at least one value;
// "Wert n.V." for a missing value, value texts where a channel has one for
// the value, information channels (typ 3) in general format, all others with
// two decimals in German format. Labels are translated in context "Diagramm".
QString html(const Angaben &a);

// One cell's text.
QString zellText(const Element *kanal, double wert);

// Writes the document on a printer (landscape is set here); false when the
// printer failed.
bool drucke(QPrinter &drucker, const QString &html);

// Writes the document as PDF to `pfad` through pdfausgabe::schreiben.
bool schreibePdf(const QString &pfad, const QString &html);

// The printout laid out row by row: one line of text per record with thin
// rules, the header repeated on every page, a date column when the rows
// cross midnight, the columns that do not fit the width on further pages
// with the time repeated. `seiten`, when given, gets the page count.
bool drucke(QPrinter &drucker, const Angaben &a, int *seiten = nullptr);
bool schreibePdf(const QString &pfad, const Angaben &a, int *seiten = nullptr);

} // namespace tabellendokument

#endif // TABELLENDOKUMENT_H
