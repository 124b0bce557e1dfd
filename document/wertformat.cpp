#include "wertformat.h"

#include <cmath>

#include "chartformat.h"
#include "dozuzivging.h"
#include "element.h"

namespace wertformat {

QString keinWert() {
  return QStringLiteral("\u2013");
}

int nachkommastellen(double teiler) {
  if (!(teiler >= 1) || !std::isfinite(teiler))
    return 0;
  return qBound(0, int(std::lround(std::log10(teiler))), 6);
}

QString zahl(double wert, double teiler) {
  return zahl(wert, teiler, chart::ChartFormat::locale());
}

QString zahl(double wert, double teiler, const QLocale &locale) {
  if (wert == KEIN_WERT || !std::isfinite(wert))
    return keinWert();
  QLocale l = locale;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  const int stellen = nachkommastellen(teiler);
  // "-0,0" reads like a reading below zero.
  const double faktor = std::pow(10.0, stellen);
  if (std::round(wert * faktor) == 0)
    wert = 0;
  return l.toString(wert, 'f', stellen);
}

QString kanalWert(const Element *kanal, int satz) {
  return kanalWert(kanal, satz, chart::ChartFormat::locale());
}

QString kanalWert(const Element *kanal, int satz, const QLocale &locale) {
  if (!kanal || satz < 0 || !kanal->getRohwerte() ||
      (kanal->getAnzahlWerte() > 0 && satz >= kanal->getAnzahlWerte()))
    return keinWert();
  const double wert = kanal->getRohwerte()[satz];
  if (wert == KEIN_WERT || !std::isfinite(wert))
    return keinWert();
  for (const WertText &w : kanal->getWertTexte())
    if (w.wert == wert)
      return w.text;
  const QString z = zahl(wert, kanal->getTeiler(), locale);
  return kanal->getEinheit().isEmpty() ? z : z + QLatin1Char(' ') + kanal->getEinheit();
}

} // namespace wertformat
