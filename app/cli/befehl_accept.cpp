// accept: the files the plug-in accepts, in reading order; the refused ones
// on stderr.

#include <QTextStream>

#include "befehl.h"
#include "sitzung.h"

namespace {

int ausfuehren(Kontext &k) {
  Sitzung sitzung;
  if (!sitzung.oeffnen(k.a.dateien)) {
    meldeAbgelehnte(sitzung, k.a.dateien, k.fehler);
    k.fehler << keineDateiText(k.a.dateien) << '\n';
    return 1;
  }
  // A plug-in that does not name them: its verdict on the whole list.
  for (const QString &pfad : std::as_const(sitzung.logging.dateien))
    k.aus << pfad << '\n';
  meldeAbgelehnte(sitzung, k.a.dateien, k.fehler);
  return 0;
}

} // namespace

const Befehl &befehlAccept() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "accept";
    b.liest = false;
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
