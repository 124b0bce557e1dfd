// yield: the kWh yield per logged day and channel, tab-separated.

#include <QTextStream>

#include "befehl.h"
#include "ertrag.h"
#include "sitzung.h"

namespace {

int ausfuehren(Kontext &k) {
  const Ladevorgang &logging = k.sitzung->logging;
  // Open sides of the period come from the logging. --tsv chooses the script form (ISO days,
  // numbers with a dot, a "total" line) over the text table that ends with "Gesamtsumme".
  periodeFuellen(&k.von, &k.bis, logging.zeitraum);
  const ErtragsTabelle tabelle = Ertrag::berechneFuer(logging, k.von, k.bis);
  k.aus << (k.a.tsv ? Ertrag::alsTsv(tabelle) : Ertrag::alsText(tabelle));
  return 0;
}

} // namespace

const Befehl &befehlYield() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "yield";
    b.optionen = {QStringLiteral("d"), QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("tsv")};
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
