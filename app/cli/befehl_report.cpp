// report: the service report of the period as one PDF, as "Servicebericht
// als PDF..." writes it.

#include <QTextStream>

#include "befehl.h"
#include "servicebericht.h"
#include "sitzung.h"

namespace {

int ausfuehren(Kontext &k) {
  const Ladevorgang &logging = k.sitzung->logging;
  const Zeitraum &zr = logging.zeitraum;
  if (zr.tage.isEmpty() || !logging.zeitachse() || logging.kanaele.isEmpty()) {
    k.fehler << "heliada-cli: the logging holds no record to report\n";
    return 1;
  }
  // As yield, and the period kept inside the logging; a period outside it
  // is refused.
  QDate von = k.von, bis = k.bis;
  periodeFuellen(&von, &bis, zr);
  const QDate erster = zr.tage.first().datum, letzter = zr.tage.last().datum;
  von = qMax(von, erster);
  bis = qMin(bis, letzter);
  if (bis < von) {
    k.fehler << "heliada-cli: the period lies outside the logging ("
             << erster.toString(QStringLiteral("dd.MM.yyyy")) << " to "
             << letzter.toString(QStringLiteral("dd.MM.yyyy")) << ")\n";
    return 2;
  }

  // As the program's report; there is no print text of the user here.
  servicebericht::Angaben angaben = servicebericht::angabenAus(logging, von, bis, QString());
  angaben.definitionsDatei = k.defPfad;
  angaben.druckBild = k.bild;
  angaben.kurzzyklusMinuten = k.kurzzyklus;
  return schreibeDatei(k,
                       [&angaben](const QString &pfad) { return servicebericht::schreibe(pfad, angaben); });
}

} // namespace

const Befehl &befehlReport() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "report";
    b.optionen = {QStringLiteral("d"),          QStringLiteral("language"), QStringLiteral("o"),
                  QStringLiteral("from"),       QStringLiteral("to"),       QStringLiteral("picture"),
                  QStringLiteral("short-cycle")};
    b.ausgabeForm = "OUT.pdf";
    b.langeJahre = true;
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
