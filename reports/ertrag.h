#ifndef ERTRAG_H
#define ERTRAG_H

// The yield computation shared by the yield dialog and heliada-cli: per
// calendar day and kWh channel the last minus the first valid reading of the
// day. No widget code here.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "zeitraum.h"

// What the computation needs of one channel. `werte` has one value per time
// stamp of the Zeitraum and is not owned.
struct ErtragsKanal {
  QString name;
  QString einheit;
  const double *werte = nullptr;
};

struct ErtragsTabelle {
  QVector<int> kwhKanaele;         // positions of the kWh channels in the input list
  QStringList namen;               // their names, same order
  QList<QDate> tage;               // the logged days of the period, in order (one row each)
  QVector<QVector<double>> ertrag; // [channel][row]
  QVector<double> summen;          // [channel]
};

class Element;
class Ladevorgang;

namespace Ertrag {

// The channels' names, units and value arrays, in the given order.
QVector<ErtragsKanal> kanaeleAus(const QVector<Element *> &elemente);

// The yield of the open logging's displayable channels for von..bis.
ErtragsTabelle berechneFuer(const Ladevorgang &logging, const QDate &von, const QDate &bis);

// A unit counts as kWh when its upper-case form is "KWH" ("kwh" does, "kW" does not).
bool istKwh(const QString &einheit);

// The yields of all kWh channels for the days von..bis (both included; the
// caller orders them). Days the logging does not contain get no row and add
// nothing to the totals.
ErtragsTabelle berechne(const QVector<ErtragsKanal> &kanaele, const Zeitraum &zeitraum, const QDate &von,
                        const QDate &bis);

// The decimals of each channel's cells: none when every day's yield is
// whole (a counter without fractions), else two. Every yield table of the
// program prints its cells so.
QVector<int> stellen(const ErtragsTabelle &tabelle);

// "1.234,50 kWh": German digits, two decimals, or as many as `stellen` says.
QString kwhText(double wert, int stellen = 2);
// The same without the unit.
QString kwhZahl(double wert, int stellen = 2);

// The table as tab-separated lines: "Datum" and the channel names, one line
// per day ("dd.MM.yy" and the cells), and the "Gesamtsumme" line.
QString alsText(const ErtragsTabelle &tabelle);
// The same for scripts: "date" and "NAME [kWh]" in the header, one line per
// day (yyyy-MM-dd and plain numbers with a dot), and the "total" line.
QString alsTsv(const ErtragsTabelle &tabelle);

// Reads "dd.MM.yy" as a date in 2000..2099 (invalid date when malformed).
QDate leseKurzDatum(const QString &text);

} // namespace Ertrag

#endif // ERTRAG_H
