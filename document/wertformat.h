#ifndef WERTFORMAT_H
#define WERTFORMAT_H

// How a channel's value is written wherever the program shows one: with the
// decimals its divisor gives (divisor 1: none, 10: one, 100: two) in the
// locale's number format, with the unit, and "–" where there is no value.

#include <QLocale>
#include <QString>

class Element;

namespace wertformat {

// The mark for "no value here" (a gap, a missing reading).
QString keinWert();
// A channel's value at record `satz` as the readouts show it: the value
// text of an equal value for channels with value texts, else the number and
// the unit through Element::alsText ("21,5 °C"); keinWert() for a negative
// record (a gap) or a missing value.
QString kanalWert(const Element *kanal, int satz);
QString kanalWert(const Element *kanal, int satz, const QLocale &locale);

} // namespace wertformat

#endif // WERTFORMAT_H
