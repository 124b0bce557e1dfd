#ifndef BETRIEBSANALYSE_H
#define BETRIEBSANALYSE_H

// Operating statistics of a logging over a period, in one pass over its
// records and without widgets: per output channel the hours on, starts and
// on-phases (short cycles), per input channel minimum, mean and maximum, and
// per day the data coverage with its gaps. Used by the analysis dialog, the
// service report and heliada-cli stats.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "zeitraum.h"

class Element;
class Ladevorgang;

namespace betriebsanalyse {

// What the analysis needs of one channel; `werte` has one value per record
// of the logging (1.7e308 = no reading) and is not owned.
struct Kanal {
  QString name;
  QString einheit;
  bool eingang = true;
  int typ = 1;
  const double *werte = nullptr;
};

// The channels' data, in the given order.
QVector<Kanal> kanaeleAus(const QVector<Element *> &elemente);

struct Eingabe {
  QVector<Kanal> kanaele;
  const QDateTime *zeitstempel = nullptr; // one per record (the document's)
  int anzahl = 0;                         // records
  int intervallSekunden = 60;             // the grid's step: the time one record counts for
  QDate von, bis;                         // the period, both included
  int kurzzyklusMinuten = 5;              // on-phases shorter than this are short cycles
  QStringList hinweise;                   // the reader's lines on records left out ("Hinweise")
};

// The input for these channels of a logging over von..bis: the one place that
// fills it (analysis dialog, service report, heliada-cli stats).
Eingabe eingabe(const QVector<Element *> &kanaele, const Zeitraum &zeitraum, const QDate &von,
                const QDate &bis, int kurzzyklusMinuten, const QStringList &hinweise);
// The same for the displayable channels of the open logging and its reader's
// notes.
Eingabe eingabeAus(const Ladevorgang &logging, const QDate &von, const QDate &bis, int kurzzyklusMinuten);

// The grid's step in seconds: the smallest distance between neighbouring time
// stamps (60 with fewer than two stamps).
int intervallAus(const QDateTime *zeitstempel, int anzahl);
// A number for machines: a dot, `stellen` decimals, never "-0.0".
QString maschinenZahl(double wert, int stellen);

// One output over a day or the whole period. Outputs are the channels with
// `eingang` false that are no balance, information or status channel (types
// 2, 3, 4). Phases cut off by a missing record or by the period's edge count
// for the hours on but not for the phase lengths and short cycles: their
// length is not known.
struct AusgangWerte {
  double stundenAn = 0;
  int starts = 0;
  double kuerzesteMinuten = 0, mittlereMinuten = 0, laengsteMinuten = 0; // 0 without a phase
  int kurzzyklen = 0;
  bool modulierend = false; // a value other than 0 and 100 while on
  // The mean value while on; telling for modulating outputs, and alsText()
  // shows it for those only.
  double mittelwertAn = 0;
};

// One input over a day.
struct EingangWerte {
  bool hatWerte = false;
  double minimum = 0, mittel = 0, maximum = 0;
  QDateTime zeitMinimum, zeitMaximum;
};

struct Luecke {
  QDateTime anfang, ende; // first and last missing slot
  int anzahlSlots = 0;
};

// Records of one day against the slots the day has (23 or 25 hours on a
// clock-change day). A record is there when any channel has a reading; the
// slots of a day before the logging's first or after its last record are
// missing too.
struct Abdeckung {
  QDate tag;
  int saetze = 0;
  int anzahlSlots = 0;
  double anteil = 0;     // saetze / anzahlSlots
  QList<Luecke> luecken; // of at least three missing slots
};

struct Ergebnis {
  QList<QDate> tage;                            // the days of the period with at least one slot
  QVector<int> ausgaenge;                       // positions of the outputs in Eingabe::kanaele
  QVector<int> eingaenge;                       // positions of the inputs (not types 2, 3, 4)
  QVector<QVector<AusgangWerte>> ausgangProTag; // [output][day]
  QVector<AusgangWerte> ausgangGesamt;          // [output]
  QVector<QVector<EingangWerte>> eingangProTag; // [input][day]
  QList<Abdeckung> abdeckung;                   // [day]
};

Ergebnis analysiere(const Eingabe &e);

// The tables as tab-separated text, one block per table with a header line
// each, blocks separated by an empty line; numbers with "." and fixed
// decimals so that the text is the same on every machine.
QString alsText(const Eingabe &e, const Ergebnis &r);

} // namespace betriebsanalyse

#endif // BETRIEBSANALYSE_H
