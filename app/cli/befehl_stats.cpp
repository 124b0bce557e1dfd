// stats: the operating analysis of the period as tab-separated blocks.

#include <QTextStream>

#include "befehl.h"
#include "betriebsanalyse.h"
#include "sitzung.h"

namespace {

int ausfuehren(Kontext &k) {
  const Ladevorgang &logging = k.sitzung->logging;
  // Open sides of --from/--to are filled in the context itself from the logging's period. The
  // analysis of that period, using the --short-cycle minutes (default 5), is then printed as text.
  periodeFuellen(&k.von, &k.bis, logging.zeitraum);
  const betriebsanalyse::Eingabe e = betriebsanalyse::eingabeAus(logging, k.von, k.bis, k.kurzzyklus);
  k.aus << betriebsanalyse::alsText(e, betriebsanalyse::analysiere(e));
  return 0;
}

} // namespace

const Befehl &befehlStats() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "stats";
    b.optionen = {QStringLiteral("d"), QStringLiteral("from"), QStringLiteral("to"),
                  QStringLiteral("short-cycle")};
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
