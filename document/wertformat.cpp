/*
 * Turns one record of a channel into display text. It checks the record index and the raw array,
 * maps the no-value mark or a non-finite number to keinWert(), and prefers the channel's value
 * text.
 */
#include "wertformat.h"

#include <cmath>

#include "chartformat.h"
#include "dozuzivging.h"
#include "element.h"

namespace wertformat {

QString keinWert() {
  return QStringLiteral("\u2013");
}

QString kanalWert(const Element *kanal, int satz) {
  return kanalWert(kanal, satz, chart::ChartFormat::locale());
}

QString kanalWert(const Element *kanal, int satz, const QLocale &locale) {
  // A value count of 0 sets no upper bound, so only a negative record is refused.
  if (!kanal || satz < 0 || !kanal->getRohwerte() ||
      (kanal->getAnzahlWerte() > 0 && satz >= kanal->getAnzahlWerte()))
    return keinWert();
  const double wert = kanal->getRohwerte()[satz];
  if (wert == KEIN_WERT || !std::isfinite(wert))
    return keinWert();
  const QString text = kanal->wertText(wert);
  return text.isNull() ? kanal->alsText(wert, locale) : text;
}

} // namespace wertformat
