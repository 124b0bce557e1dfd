// findings: the faults the findings engine sees in the period, as
// tab-separated lines or JSON (the body is befundebefehl.cpp).

#include <QTextStream>

#include "befehl.h"
#include "befundebefehl.h"
#include "sitzung.h"

namespace {

QString pruefen(const Aufruf &a) {
  return befundeOptionenPruefen(a.regelOptionen);
}

int ausfuehren(Kontext &k) {
  const Ladevorgang &logging = k.sitzung->logging;
  QDate von = k.von, bis = k.bis;
  periodeFuellen(&von, &bis, logging.zeitraum);
  return befundeBefehl(BefundeOptionen{k.a.json, k.a.regelOptionen, von, bis}, logging, k.aus, k.fehler);
}

} // namespace

const Befehl &befehlFindings() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "findings";
    b.optionen = {QStringLiteral("d"), QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("json"),
                  QStringLiteral("rule-option")};
    b.pruefen = pruefen;
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
