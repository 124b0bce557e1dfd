// pdf: the PDF "PDF erstellen" of the "Diagramm" tab writes for a window,
// or with --table the PDF of the window's values.

#include <QTextStream>
#include <functional>

#include "befehl.h"
#include "diagrammbau.h"
#include "diagrammdruck.h"
#include "sitzung.h"
#include "tabellendokument.h"

namespace {

QString pruefen(const Aufruf &a) {
  if (a.tabelle && !a.bild.isEmpty())
    return QStringLiteral("--picture belongs to the chart, not to --table");
  return QString();
}

int ausfuehren(Kontext &k) {
  diagrammbau::Eingabe e;
  if (const int status = waehleFenster(k, &e))
    return status;

  std::function<bool(const QString &)> schreibe;
  if (k.a.tabelle) {
    tabellendokument::Angaben angaben;
    if (!tabellendokument::angabenAus(&angaben, k.sitzung->logging, e.t0, e.t1)) {
      k.fehler << "heliada-cli: the window holds " << angaben.anzahl << " records, the table takes at most "
               << tabellendokument::MaxSaetze << " (\"Zu viele Daten ausgewählt\")\n";
      return 1;
    }
    angaben.druckText = k.sitzung->logging.pluginDruckText(); // as the program prints it
    schreibe = [angaben](const QString &pfad) { return tabellendokument::schreibePdf(pfad, angaben); };
  } else {
    // With the line summaries the chart tab keeps, as it draws long windows.
    diagrammbau::Zusammenfassungen zusammenfassungen;
    e.zusammenfassungen = &zusammenfassungen;
    const diagrammdruck::Charts charts = diagrammdruck::baue(e, k.sitzung->logging.bezeichnung());
    const QImage bild = k.bild;
    schreibe = [charts, bild](const QString &pfad) { return diagrammdruck::schreibePdf(pfad, charts, bild); };
  }
  return schreibeDatei(k, schreibe);
}

} // namespace

const Befehl &befehlPdf() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "pdf";
    b.optionen = {QStringLiteral("d"),     QStringLiteral("language"), QStringLiteral("o"),
                  QStringLiteral("from"),  QStringLiteral("span"),     QStringLiteral("range"),
                  QStringLiteral("table"), QStringLiteral("picture")};
    b.ausgabeForm = "OUT.pdf";
    b.mitFenster = true;
    b.pruefen = pruefen;
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
