// info: format, slots, first and last time, one line per channel and the
// reader's notes.

#include <QTextStream>

#include "befehl.h"
#include "dozuzivging.h"
#include "element.h"
#include "kanalart.h"
#include "sitzung.h"

namespace {

// The channel kind in English words, as scripts read them.
const char *artWort(quint8 typ) {
  // The kind is built from the raw byte. A value outside the five cases falls out of the switch to
  // "unknown", so scripts get a word for every channel.
  switch (Kanalart(typ)) {
  case Kanalart::Ausgang:
    return "output";
  case Kanalart::Eingang:
    return "input";
  case Kanalart::Bilanz:
    return "balance";
  case Kanalart::Information:
    return "information";
  case Kanalart::Status:
    return "status";
  }
  return "unknown";
}

// Writes "key: value" lines, then one tab-separated line per entry of alleKanaele: index, name,
// unit, kind word, input or output, on or off.
int ausfuehren(Kontext &k) {
  const Ladevorgang &logging = k.sitzung->logging;
  k.aus << "format: " << k.sitzung->plugin->getFormatID() << '\n';
  k.aus << "slots: " << logging.anzahl() << '\n';
  k.aus << "first: " << zeitText(logging.zeitraum.start) << '\n';
  k.aus << "last: " << zeitText(logging.zeitraum.ende) << '\n';
  k.aus << "channels: " << logging.alleKanaele.size() << '\n';
  for (const Element *e : std::as_const(logging.alleKanaele)) {
    k.aus << e->getIndex() << '\t' << e->getBezeichnung() << '\t' << e->getEinheit() << '\t'
          << artWort(e->getTyp()) << '\t' << (e->getEingang() ? "input" : "output") << '\t'
          << (e->getAktiv() ? "on" : "off") << '\n';
  }
  // The reader's notes come last as "note:" lines. The command sets nenntHinweise, so fuehreAus
  // does not repeat them as a warning on stderr.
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
