#ifndef KANALART_H
#define KANALART_H

// The kinds of channel a logging delivers (Element::getTyp(), the "TYP" of a
// definition file). The number is what the plug-in and the definition files
// write; everything the program does with channels asks these names.

#include <QtGlobal>

enum class Kanalart : quint8 {
  Ausgang = 0,     // switched or modulated output, drawn in the lower chart
  Eingang = 1,     // measured value, drawn in the upper chart
  Bilanz = 2,      // counter or balance, shown in the live panel only
  Information = 3, // controller information, on the controller-information page only
  Status = 4,      // state of the controller, shown in the live panel only
};

inline Kanalart kanalart(int typ) {
  return Kanalart(quint8(typ));
}

// Balance, information and status channels are not drawn.
inline bool wirdGezeichnet(Kanalart art) {
  return art != Kanalart::Bilanz && art != Kanalart::Information && art != Kanalart::Status;
}

// Balance and status channels feed the live panel.
inline bool imLivePanel(Kanalart art) {
  return art == Kanalart::Bilanz || art == Kanalart::Status;
}

#endif // KANALART_H
