// info: format, slots, first and last time, one line per channel and the
// reader's notes.

#include <QTextStream>

#include "befehl.h"
#include "dozuzivging.h"
#include "element.h"
#include "sitzung.h"

namespace {

int ausfuehren(Kontext &k) {
  const Ladevorgang &logging = k.sitzung->logging;
  k.aus << "format: " << k.sitzung->plugin->getFormatID() << '\n';
  k.aus << "slots: " << logging.anzahl() << '\n';
  k.aus << "first: " << zeitText(logging.zeitraum.start) << '\n';
  k.aus << "last: " << zeitText(logging.zeitraum.ende) << '\n';
  k.aus << "channels: " << logging.alleKanaele.size() << '\n';
  for (const Element *e : std::as_const(logging.alleKanaele)) {
    k.aus << e->getIndex() << '\t' << e->getBezeichnung() << '\t' << e->getEinheit() << '\t'
          << int(e->getTyp()) << '\t' << (e->getEingang() ? "Eingang" : "Ausgang") << '\t'
          << (e->getAktiv() ? "an" : "aus") << '\n';
  }
  for (const QString &zeile : logging.hinweise())
    k.aus << "note: " << zeile << '\n';
  return 0;
}

} // namespace

const Befehl &befehlInfo() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "info";
    b.optionen = {QStringLiteral("d")};
    b.nenntHinweise = true;
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
