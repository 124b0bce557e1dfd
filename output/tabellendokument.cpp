#include "tabellendokument.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPrinter>
#include <QTextDocument>

#include "dozuzivging.h"
#include "element.h"
#include "pdfausgabe.h"
#include "trennung.h"

namespace tabellendokument {

namespace {

QString tr(const char *text) {
  return QCoreApplication::translate("Diagramm", text);
}

const QString Kopf = QStringLiteral("<br><span style=\" font-size:12pt; font-weight:600;\">");
const QString Spalte = QStringLiteral(
    "<th bgcolor=\"#cccccc\"><span style=\" font-size:9pt; font-weight:400; color:#000000;\">");

bool hatWert(const Element *k, int satz) {
  const double *werte = k->getRohwerte();
  return werte && werte[satz] != KEIN_WERT;
}

// Names and texts come from definition files and the logging: they are text,
// never markup.
QString text(const QString &s) {
  return s.toHtmlEscaped();
}

} // namespace

QString zellText(const Element *kanal, double wert) {
  if (wert == KEIN_WERT)
    return tr("Wert n.V.");
  // A status shows its value text (broken between syllables where the
  // column is narrow); a reading without one its number.
  const QString wertText = kanal->wertText(wert);
  if (!wertText.isEmpty())
    return text(trennung::trennbar(wertText));
  if (kanal->getTyp() == 3)
    return QString::number(wert, 'g', 6);
  return QLocale(QLocale::German).toString(wert, 'f', 2);
}

QString html(const Angaben &a) {
  const int von = qBound(0, a.erster, qMax(0, a.satzAnzahl));
  const int bis = qBound(von, a.erster + qMax(0, a.anzahl), qMax(0, a.satzAnzahl));
  const auto zeit = [&a](int satz, const QString &format) {
    return a.zeitstempel ? a.zeitstempel[satz].toString(format) : QString();
  };

  QString zeilen;
  int ersteZeile = -1, letzteZeile = -1;
  for (int satz = von; satz < bis; ++satz) {
    bool belegt = false;
    for (const Element *k : a.kanaele)
      if ((belegt = hatWert(k, satz)))
        break;
    if (!belegt)
      continue;
    if (ersteZeile < 0)
      ersteZeile = satz;
    letzteZeile = satz;
    zeilen += QStringLiteral("<tr><td><center><span style=\" font-size:8pt;\">") +
              zeit(satz, QStringLiteral("hh:mm:ss")) + QStringLiteral("</span></center></td>");
    for (const Element *k : a.kanaele) {
      const double *werte = k->getRohwerte();
      zeilen += QStringLiteral("<td><center>") + zellText(k, werte ? werte[satz] : KEIN_WERT) +
                QStringLiteral("</center></td>");
    }
  }

  const QString langeZeit = QStringLiteral("dd.MM.yy hh:mm:ss");
  QString h;
  h += Kopf + tr("Datei") + QStringLiteral(": </span><span style=\" font-size:12pt; \">") +
       text(a.dateiName) + QStringLiteral("</span>");
  h += Kopf + tr("Bezeichnung") + QStringLiteral(": </span><span style=\" font-size:12pt;\">") +
       text(a.bezeichnung) + QStringLiteral("</span>");
  h += Kopf + tr("Zeitraum") + QStringLiteral(": </span><span style=\" font-size:12pt;\">") +
       (ersteZeile >= 0 ? zeit(ersteZeile, langeZeit) + tr(" bis ") + zeit(letzteZeile, langeZeit)
                        : QString()) +
       QStringLiteral("</span>");
  h += Kopf + tr("Druckdatum") + QStringLiteral(": </span><span style=\" font-size:12pt;\">") +
       a.heute.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral("</span>");
  if (!a.druckText.trimmed().isEmpty())
    h += Kopf + tr("Drucktext") + QStringLiteral(": </span><span style=\" font-size:12pt;\">") +
         text(a.druckText.trimmed()).replace(QLatin1Char('\n'), QLatin1String("<br>")) +
         QStringLiteral("</span>");
  h += QStringLiteral("<br><table border=\"1\" rules=\"all\" width=\"100%\">");
  h += QStringLiteral("<thead><tr>") + Spalte + tr("Uhrzeit") + QStringLiteral("</span></th>");
  for (const Element *k : a.kanaele) {
    // A name too wide for its column breaks between syllables, with a hyphen.
    h += Spalte + text(trennung::trennbar(k->getBezeichnung()));
    if (!k->getEinheit().isEmpty())
      h += QStringLiteral(" [%1]").arg(text(k->getEinheit()));
    h += QStringLiteral("</span></th>");
  }
  h += QStringLiteral("</tr></thead><tbody>");
  h += zeilen;
  h += QStringLiteral("</tbody>");
  return h;
}

bool drucke(QPrinter &drucker, const QString &html) {
  drucker.setPageOrientation(QPageLayout::Landscape);
  QTextDocument dokument;
  dokument.setHtml(html);
  dokument.print(&drucker);
  return drucker.printerState() != QPrinter::Error;
}

bool schreibePdf(const QString &pfad, const QString &html) {
  return pdfausgabe::schreiben(pfad, [&html](QPrinter &drucker) { return drucke(drucker, html); });
}

} // namespace tabellendokument
