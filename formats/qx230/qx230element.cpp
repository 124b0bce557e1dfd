/*
 * Element mirrors KanalInfo: uebernehme() copies each KanalInfo field in, building the colour from
 * red, green and blue, and info() copies them back out; rohwerte is never touched by either.
 * setTyp() stores a type, and the slot ignores its argument.
 */
#include "qx230element.h"

namespace qx230 {

Element::Element(QWidget *parent) : QWidget(parent) {}

void Element::setTyp(quint8 neuerTyp) {
  typ = neuerTyp;
  // Other types leave eingang as it was; they never turn an output back into an input.
  if (typ == 0)
    eingang = false;
}

void Element::uebernehme(const KanalInfo &info) {
  aktiv = info.aktiv;
  farbe = QColor(info.rot, info.gruen, info.blau);
  eingang = info.eingang;
  teiler = info.teiler;
  // Assigned directly rather than through setTyp(), so type 0 here keeps eingang as the KanalInfo
  // gives it.
  typ = info.typ;
  multiplikator = info.multiplikator;
  bezeichnung = info.bezeichnung;
  einheit = info.einheit;
  funktionsTexte = info.funktionsTexte;
  funktionsWerte = info.funktionsWerte;
}

KanalInfo Element::info() const {
  KanalInfo k;
  k.aktiv = aktiv;
  k.rot = farbe.red();
  k.gruen = farbe.green();
  k.blau = farbe.blue();
  k.eingang = eingang;
  k.teiler = teiler;
  k.typ = typ;
  k.multiplikator = multiplikator;
  k.bezeichnung = bezeichnung;
  k.einheit = einheit;
  k.funktionsTexte = funktionsTexte;
  k.funktionsWerte = funktionsWerte;
  return k;
}

void Element::Gruppe_Checked(bool checked) {
  Q_UNUSED(checked);
}

} // namespace qx230
