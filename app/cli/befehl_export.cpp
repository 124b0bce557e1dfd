// export: the text export of the logging, as "Logging exportieren" writes it.

#include <QFile>
#include <QTextStream>

#include "befehl.h"
#include "dozuzivging.h"
#include "export.h"
#include "sitzung.h"

namespace {

int ausfuehren(Kontext &k) {
  const Ladevorgang &logging = k.sitzung->logging;
  // An empty channel list leaves nothing to export, which is a failure (exit 1); the message says
  // every channel read was an information channel.
  if (logging.kanaele.isEmpty()) {
    k.fehler << "heliada-cli: no channel can be exported: every channel is an information channel\n";
    return 1;
  }
  const ExportDaten daten = Export::daten(logging.kanaele, logging.gruppen, k.sitzung->plugin->getFormatID(),
                                          logging.anzahl(), logging.zeitstempel());
  bool geschrieben;
  // For "-", the text stream is flushed first so its buffered text comes before the export. A
  // QFile on stdout then takes the bytes and is flushed, so a failing pipe counts as a failed
  // write.
  if (k.a.ausgabe == QLatin1String("-")) {
    k.aus.flush();
    QFile standard;
    geschrieben =
        standard.open(stdout, QIODevice::WriteOnly) && Export::schreibe(&standard, daten) && standard.flush();
  } else {
    geschrieben = Export::schreibe(k.a.ausgabe, daten);
  }
  // Both paths end here, so a failed file write and a failed stdout write give the same message
  // and exit 1.
  if (!geschrieben) {
    k.fehler << "heliada-cli: cannot write " << k.a.ausgabe << '\n';
    return 1;
  }
  return 0;
}

} // namespace

const Befehl &befehlExport() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "export";
    b.optionen = {QStringLiteral("d"), QStringLiteral("o")};
    b.ausgabeForm = "OUT";
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
