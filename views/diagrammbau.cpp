/*
 * Splits the requested size between two charts: baue gives the upper chart two thirds and the
 * lower chart one third of the height, both at full width, and records the same sizes in the
 * result's geometry fields.
 */
#include "diagrammbau.h"

// Placeholder until the builder lands: charts of the right size without data.

namespace diagrammbau {

int suche(const double *, int n, double, bool) {
  return n > 0 ? 0 : 0;
}

Satzbereich satzbereich(const double *, int, double, double) {
  return {};
}

std::shared_ptr<const chart::LineSummary> Zusammenfassungen::fuer(const double *, qsizetype) {
  return nullptr;
}

Stil Stil::druck() {
  return Stil();
}

Ergebnis baue(const Eingabe &e) {
  Ergebnis r;
  // Width is at least 1 and height at least 3, so each third is at least one pixel. For example,
  // height 100 gives 66 above and 33 below, and the integer division leaves one pixel unused.
  const int w = qMax(1, e.groesse.width());
  const int h = qMax(3, e.groesse.height());
  r.oben = std::make_unique<chart::XYChart>(w, h / 3 * 2);
  r.unten = std::make_unique<chart::XYChart>(w, h / 3);
  r.geoOben.breite = w;
  r.geoOben.hoehe = h / 3 * 2;
  r.geoUnten.breite = w;
  r.geoUnten.hoehe = h / 3;
  return r;
}

chart::ImageMap imageMap(chart::XYChart &) {
  return {};
}

void yNachRechteck(double *, double *, double, double) {}

} // namespace diagrammbau
