#ifndef ANALYSETABELLEN_H
#define ANALYSETABELLEN_H

// The operating statistics as HTML tables, without widgets: shown by the
// analysis dialog and printed in the service report. Texts are translated
// in context "analysetabellen".

#include <QDateTime>
#include <QString>

#include "betriebsanalyse.h"

namespace analysetabellen {

// The outputs over the period and per day, the inputs per day and the data
// coverage with its gaps and the reader's notes on records left out, each
// under a heading of its own.
QString html(const betriebsanalyse::Eingabe &e, const betriebsanalyse::Ergebnis &r);

// "1.234,5": German digits.
QString zahl(double wert, int stellen);

} // namespace analysetabellen

#endif // ANALYSETABELLEN_H
