#ifndef SERVICEBERICHT_H
#define SERVICEBERICHT_H

// The service report: one PDF a technician hands over. Page 1 is the
// summary (installation, period, controller, the data behind it, key
// figures and a bar chart of the daily yield); then, as chosen, the yield,
// the operating statistics, the data coverage, the daily input tables and
// the 2-D print charts per week (per month beyond three months; per day when
// the period is shorter than a week). Everything is painted directly
// (vectors and real text) and laid out by seitensatz: no split rows, no
// heading at a page's end. No widgets: the program's "Servicebericht als
// PDF..." and heliada-cli report write the same file.

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "befunde.h"
#include "zeitraum.h"

class Element;
class Ladevorgang;

namespace servicebericht {

// What the report holds. The defaults are the full report.
struct Inhalte {
  bool zusammenfassung = true;
  bool befunde = true;
  bool ertrag = true;
  bool betrieb = true;   // operating statistics of the outputs
  bool abdeckung = true; // data coverage
  bool charts = true;    // the print charts
  bool eingaenge = true; // the daily (or monthly) input tables
  enum class Takt { Automatisch, Woche, Monat };
  Takt takt = Takt::Automatisch; // one chart page per week, or per month beyond three months
};

// Beyond this many days the tables and chart pages are per month.
constexpr int MonateAb = 92;
// A report of more pages is refused.
constexpr int MaxSeiten = 300;

struct Angaben {
  QVector<Element *> kanaele;  // every displayable channel (the tables)
  QVector<Element *> sichtbar; // the channels the charts draw (types 2, 3, 4 are left out here)
  // The copies `kanaele` and `sichtbar` point into when angabenAus() made
  // them (Element::abbild); empty when the caller gave its own channels.
  std::shared_ptr<const std::vector<std::unique_ptr<Element>>> abbilder;
  Zeitraum zeitraum;                 // the logging's records and days
  const double *zeitachse = nullptr; // chart time, one entry per record
  QDate von, bis;                    // the period, both included, inside the logging
  QString reglerInfo;                // the controller's information texts
  QStringList dateien;
  QString bezeichnung;
  QString definitionsDatei; // empty: none
  QString druckText;
  QImage druckBild;     // printed below the summary when set, fitted to the page
  QStringList hinweise; // what the reader left out, in its own words (under the coverage)
  int kurzzyklusMinuten = 5;
  befunde::Grenzen grenzen; // the findings' limits
  QDate heute;
  // The definition's description as the user named it; empty: "Standard".
  QString definitionsBeschreibung;
  QString techniker; // the technician's line under the summary; empty: none
  Inhalte inhalte;
  int maxSeiten = MaxSeiten; // a report of more pages is refused
};

// The report of the open logging over von..bis (kept inside the logging by
// the caller): copies of its displayable and visible channels (so that the
// user may rename or recolour them while the report is written in the
// background; their values are the logging's, which must stay until the
// report is done), the controller
// information, the files read in reading order, the designation, the print
// text (the plug-in's part, then `benutzerDruckText`), the reader's notes,
// today as the print date. Definition file, picture and short cycle stay for
// the caller.
Angaben angabenAus(const Ladevorgang &logging, const QDate &von, const QDate &bis,
                   const QString &benutzerDruckText);

// The first and last day of each chart page: whole weeks from `von` (the
// last one may be shorter), or single days when the period is shorter than
// a week.
QList<QPair<QDate, QDate>> chartTage(const QDate &von, const QDate &bis);
// The same for calendar months (the first and last partly).
QList<QPair<QDate, QDate>> chartMonate(const QDate &von, const QDate &bis);

// The key figures of the summary, computed from the operating analysis and
// the yield of the period, and the findings when the report has them. The
// channels are found by their roles, as the findings find them.
struct Kennzahlen {
  QString ertragKanal;     // the kWh channel of the heat meter's role, else the first; empty: none
  double ertragGesamt = 0; // kWh
  double ertragMittel = 0; // kWh per day with a record
  double ertragBester = 0; // kWh
  QDate besterTag;
  QString solarPumpe; // the output of the solar pump's role, else one named "solar…", else the first
  double solarStunden = 0;
  int solarStarts = 0;
  int kurzzyklen = 0;  // all outputs
  QString nachheizung; // the output of the reheating's role, else one named for reheating, boiler or
                       // burner; empty: none
  double nachheizStunden = 0;
  qint64 saetze = 0, zeitpunkte = 0; // records present and expected in the period
  int groessteLueckeSlots = 0;
  QDateTime lueckeAnfang, lueckeEnde;
  bool mitBefunden = false;
  int befundeGesamt = 0;
  QString befundeAnzahl;               // "2 Fehler, 1 Warnung" or "keine"
  QVector<befunde::Befund> wichtigste; // at most three, most important first
  QStringList wichtigsteKanaele;       // their channel names
};
Kennzahlen kennzahlen(const Angaben &a);

// How the writing goes on: `erledigt` of `gesamt` steps; false stops it.
using Fortschritt = std::function<bool(int erledigt, int gesamt)>;

// Writes the report to `pfad` through pdfausgabe::schreiben (an older file
// survives every failure, a cancelled report leaves no file), A4 landscape.
// `seiten`, when given, gets the number of pages written; `fehler` why
// nothing was written (empty when cancelled or the file failed).
bool schreibe(const QString &pfad, const Angaben &a, int *seiten = nullptr, QString *fehler = nullptr,
              const Fortschritt &fortschritt = {});

} // namespace servicebericht

#endif // SERVICEBERICHT_H
