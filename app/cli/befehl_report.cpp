// report: the service report of the period as one PDF, as "Servicebericht
// als PDF..." writes it.

#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

#include "befehl.h"
#include "befundebefehl.h"
#include "definition.h"
#include "dozuzivging.h"
#include "servicebericht.h"
#include "sitzung.h"

namespace {

// Builds the report's Angaben from the read logging and the checked options, then leaves the PDF
// writing to schreibeDatei. On failure, that reports the reason servicebericht::schreibe left in
// grund.
int ausfuehren(Kontext &k) {
  const Ladevorgang &logging = k.sitzung->logging;
  const Zeitraum &zr = logging.zeitraum;
  // No logged day, no time axis or no exportable channel leaves nothing to report: exit 1.
  if (zr.tage.isEmpty() || !logging.zeitachse() || logging.kanaele.isEmpty()) {
    k.fehler << "heliada-cli: the logging holds no record to report\n";
    return 1;
  }
  // As yield, and the period kept inside the logging; a period outside it
  // is refused.
  QDate von = k.von, bis = k.bis;
  periodeFuellen(&von, &bis, zr);
  const QDate erster = zr.tage.first().datum, letzter = zr.tage.last().datum;
  // periodeFuellen fills an open side, and the period is then clipped to the logged days. For
  // example, --from 01.01.24 --to 31.12.24 on a logging of 10.03.24 to 20.04.24 reports 10.03.24
  // to 20.04.24.
  von = qMax(von, erster);
  bis = qMin(bis, letzter);
  // After clipping, bis lies before von only when the period lay wholly before or after the
  // logging. That is treated as wrong usage: exit 2.
  if (bis < von) {
    k.fehler << "heliada-cli: the period lies outside the logging ("
             << erster.toString(QStringLiteral("dd.MM.yyyy")) << " to "
             << letzter.toString(QStringLiteral("dd.MM.yyyy")) << ")\n";
    return 2;
  }

  // As the program's report; there is no print text of the user here.
  servicebericht::Angaben angaben = servicebericht::angabenAus(logging, von, bis, QString());
  const Aufruf &a = k.a;
  // anlageGesetzt is true even for an empty --installation, so an empty value blanks the
  // installation lines instead of keeping the plug-in's print text.
  if (a.anlageGesetzt)
    angaben.druckText = a.anlage;
  angaben.techniker = a.techniker;
  // Without --contents, the sections stay as angabenAus set them. With it, exactly the named ones
  // are on: items are trimmed and empty items are skipped.
  if (!a.inhalte.isEmpty()) {
    const QStringList teile = a.inhalte.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto hat = [&teile](const char *t) {
      return std::any_of(teile.cbegin(), teile.cend(),
                         [t](const QString &x) { return x.trimmed() == QLatin1String(t); });
    };
    servicebericht::Inhalte &i = angaben.inhalte;
    i.zusammenfassung = hat("summary");
    i.befunde = hat("findings");
    i.ertrag = hat("yield");
    i.betrieb = hat("operation");
    i.abdeckung = hat("coverage");
    i.charts = hat("charts");
    i.eingaenge = hat("inputs");
  }
  // "auto", or no --charts at all, leaves takt as angabenAus set it.
  if (a.takt == QLatin1String("week"))
    angaben.inhalte.takt = servicebericht::Inhalte::Takt::Woche;
  else if (a.takt == QLatin1String("month"))
    angaben.inhalte.takt = servicebericht::Inhalte::Takt::Monat;
  // The description is looked up only for a chosen file. It is skipped for the plug-in's own tmp
  // file and when no plug-in is loaded.
  angaben.definitionsDatei = k.defPfad;
  // The definition as the user described it; the plug-in's default one is "Standard".
  if (!k.defPfad.isEmpty() && QFileInfo(k.defPfad).completeBaseName() != QLatin1String("tmp") &&
      k.sitzung->plugin)
    angaben.definitionsBeschreibung =
        Definition().leseBeschreibung(k.sitzung->plugin->getFormatID(), k.defPfad);
  angaben.druckBild = k.bild;
  angaben.kurzzyklusMinuten = k.kurzzyklus;
  for (const QString &zuweisung : a.regelOptionen)
    angaben.grenzen.setzeAusText(zuweisung); // checked before reading
  // grund is captured by reference so that schreibeDatei can name the writer's reason after the
  // lambda has run.
  QString grund;
  return schreibeDatei(
      k,
      [&angaben, &grund](const QString &pfad) {
        return servicebericht::schreibe(pfad, angaben, nullptr, &grund);
      },
      &grund);
}

// The sections and the chart pages as the report knows them.
QString pruefen(const Aufruf &a) {
  static const QStringList teile{QStringLiteral("summary"),  QStringLiteral("findings"),
                                 QStringLiteral("yield"),    QStringLiteral("operation"),
                                 QStringLiteral("coverage"), QStringLiteral("charts"),
                                 QStringLiteral("inputs")};
  // Each item is trimmed before the lookup, so "summary, charts" passes. The first unknown item
  // becomes the usage error, and the message lists the known ones.
  for (const QString &t : a.inhalte.split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (!teile.contains(t.trimmed()))
      return QStringLiteral("--contents knows %1, not %2").arg(teile.join(QStringLiteral(", ")), t.trimmed());
  // "auto" is accepted here but changes nothing later; it keeps the report's own chart rhythm.
  if (!a.takt.isEmpty() &&
      !QStringList{QStringLiteral("week"), QStringLiteral("month"), QStringLiteral("auto")}.contains(a.takt))
    return QStringLiteral("--charts needs week, month or auto, not %1").arg(a.takt);
  return befundeOptionenPruefen(a.regelOptionen);
}

} // namespace

const Befehl &befehlReport() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "report";
    b.optionen = {QStringLiteral("d"),           QStringLiteral("language"),
                  QStringLiteral("o"),           QStringLiteral("from"),
                  QStringLiteral("to"),          QStringLiteral("picture"),
                  QStringLiteral("short-cycle"), QStringLiteral("contents"),
                  QStringLiteral("charts"),      QStringLiteral("installation"),
                  QStringLiteral("technician"),  QStringLiteral("rule-option")};
    b.ausgabeForm = "OUT.pdf";
    b.pruefen = pruefen;
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
