#include "servicebericht.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "analysetabellen.h"
#include "betriebsanalyse.h"
#include "charttime.h"
#include "diagrammbau.h"
#include "diagrammdruck.h"
#include "element.h"
#include "ertrag.h"
#include "pdfausgabe.h"
#include "trennung.h"

namespace servicebericht {

namespace {

QString tr(const char *text) {
  return QCoreApplication::translate("servicebericht", text);
}

QString esc(const QString &text) {
  return text.toHtmlEscaped();
}

QString zeilen(const QString &text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return esc(t.trimmed()).replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

QString tagText(const QDate &d) {
  return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString feld(const QString &name, const QString &wertHtml) {
  return QStringLiteral("<tr><td valign=\"top\" style=\"font-size:12pt; font-weight:600;\">%1</td>"
                        "<td style=\"font-size:12pt;\">%2</td></tr>")
      .arg(esc(name), wertHtml);
}

// The margin of text and chart pages, printer pixels at 171 dpi (about 9 mm).
constexpr int Rand = 60;

const QString Umbruch = QStringLiteral("<p style=\"page-break-before:always;\"></p>");

} // namespace

QList<QPair<QDate, QDate>> chartTage(const QDate &von, const QDate &bis) {
  QList<QPair<QDate, QDate>> seiten;
  if (!von.isValid() || !bis.isValid() || bis < von)
    return seiten;
  const int schritt = von.daysTo(bis) + 1 < 7 ? 1 : 7;
  for (QDate d = von; d <= bis; d = d.addDays(schritt))
    seiten.append({d, qMin(d.addDays(schritt - 1), bis)});
  return seiten;
}

QString html(const Angaben &a) {
  QString h = QStringLiteral("<html><body>");
  h += QStringLiteral("<p align=\"center\" style=\"font-size:24pt; font-weight:600;\">%1</p>")
           .arg(esc(tr("Servicebericht")));
  h += QStringLiteral("<p align=\"center\" style=\"font-size:14pt;\">%1</p>")
           .arg(esc(tr("Zeitraum %1 bis %2").arg(tagText(a.von), tagText(a.bis))));
  h += QStringLiteral("<table cellpadding=\"4\">");
  if (!a.bezeichnung.isEmpty())
    h += feld(tr("Bezeichnung"), esc(a.bezeichnung));
  // A month of daily files would fill the cover page: more than six are
  // named by the first and the last.
  QStringList namen;
  for (const QString &d : a.dateien)
    namen.append(QFileInfo(d).fileName());
  if (namen.size() > 6)
    h += feld(tr("Dateien"),
              esc(tr("%1 bis %2 (%3 Dateien)").arg(namen.first(), namen.last()).arg(namen.size())));
  else
    h += feld(tr("Dateien"),
              esc(namen.join(QLatin1Char('\n'))).replace(QLatin1Char('\n'), QLatin1String("<br/>")));
  h += feld(tr("Definitionsdatei"),
            a.definitionsDatei.isEmpty() ? esc(tr("keine")) : esc(QFileInfo(a.definitionsDatei).fileName()));
  h += feld(tr("Aufzeichnung"), esc(tr("%1 bis %2, %3 Datensätze")
                                        .arg(a.zeitraum.start.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                                             a.zeitraum.ende.toString(QStringLiteral("dd.MM.yyyy hh:mm")))
                                        .arg(a.zeitraum.anzahl)));
  if (!a.reglerInfo.trimmed().isEmpty())
    h += feld(tr("Regler"), zeilen(a.reglerInfo));
  if (!a.druckText.trimmed().isEmpty())
    h += feld(tr("Drucktext"), zeilen(a.druckText));
  h += feld(tr("Druckdatum"), esc(tagText(a.heute)));
  h += QStringLiteral("</table>");
  if (!a.druckBild.isNull())
    h += QStringLiteral("<p><img src=\"druckbild\"/></p>");

  // Yield.
  const ErtragsTabelle ertrag = Ertrag::berechne(Ertrag::kanaeleAus(a.kanaele), a.zeitraum, a.von, a.bis);
  h += Umbruch + QStringLiteral("<h2 style=\"font-size:14pt;\">%1</h2>").arg(esc(tr("Ertrag")));
  if (ertrag.namen.isEmpty()) {
    h += QStringLiteral("<p>%1</p>").arg(esc(tr("Die Aufzeichnung hat keinen Kanal in kWh.")));
  } else {
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"60%\" "
                        "style=\"border-collapse:collapse;\"><tr><th bgcolor=\"#dddddd\">%1</th>")
             .arg(esc(tr("Datum")));
    for (const QString &name : ertrag.namen)
      h += QStringLiteral("<th bgcolor=\"#dddddd\">%1</th>").arg(esc(trennung::trennbar(name)));
    h += QStringLiteral("</tr>");
    for (int r = 0; r < ertrag.tage.size(); ++r) {
      h += QStringLiteral("<tr><td align=\"right\">%1</td>")
               .arg(ertrag.tage[r].toString(QStringLiteral("dd.MM.yy")));
      for (int c = 0; c < ertrag.namen.size(); ++c)
        h += QStringLiteral("<td align=\"right\">%1</td>").arg(esc(Ertrag::kwhText(ertrag.ertrag[c][r])));
      h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("<tr><th bgcolor=\"#dddddd\">%1</th>").arg(esc(tr("Gesamtsumme")));
    for (double summe : ertrag.summen)
      h += QStringLiteral("<th bgcolor=\"#dddddd\" align=\"right\">%1</th>").arg(esc(Ertrag::kwhText(summe)));
    h += QStringLiteral("</tr></table>");
  }

  // Operating statistics and coverage.
  betriebsanalyse::Eingabe e;
  e.kanaele = betriebsanalyse::kanaeleAus(a.kanaele);
  e.zeitstempel = a.zeitraum.zeitstempel;
  e.anzahl = a.zeitraum.anzahl;
  e.intervallSekunden = betriebsanalyse::intervallAus(a.zeitraum.zeitstempel, a.zeitraum.anzahl);
  e.von = a.von;
  e.bis = a.bis;
  e.kurzzyklusMinuten = a.kurzzyklusMinuten;
  e.hinweise = a.hinweise;
  const betriebsanalyse::Ergebnis r = betriebsanalyse::analysiere(e);
  h += Umbruch + analysetabellen::html(e, r);
  h += QStringLiteral("</body></html>");
  return h;
}

bool schreibe(const QString &pfad, const Angaben &a, int *seiten) {
  const QString text = html(a);
  const QList<QPair<QDate, QDate>> charts = chartTage(a.von, a.bis);
  int gezaehlt = 0;
  const bool ok = pdfausgabe::schreiben(pfad, [&](QPrinter &drucker) {
    QPainter p;
    if (!p.begin(&drucker))
      return false;
    const QRectF seite(0, 0, drucker.width(), drucker.height());

    // The text pages: the document laid out for the printer's resolution,
    // cut into pages of the printable height.
    QTextDocument dokument;
    dokument.documentLayout()->setPaintDevice(&drucker);
    // A margin on every side of every page (the layout keeps the root
    // frame's margins on each page).
    dokument.setDocumentMargin(Rand);
    if (!a.druckBild.isNull())
      dokument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("druckbild")),
                           a.druckBild.scaledToWidth(qMin(a.druckBild.width() * 2, int(seite.width() * 0.8)),
                                                     Qt::SmoothTransformation));
    dokument.setHtml(text);
    dokument.setPageSize(seite.size());
    const int textSeiten = dokument.pageCount();
    // A report without its cover and tables is no report: a text that lays
    // out to nothing (as a name of thousands of characters once did) fails.
    if (textSeiten <= 0 || dokument.size().height() <= 0) {
      p.end();
      return false;
    }
    for (int s = 0; s < textSeiten; ++s) {
      if (gezaehlt > 0)
        drucker.newPage();
      p.save();
      p.translate(0, -s * seite.height());
      dokument.drawContents(&p, QRectF(0, s * seite.height(), seite.width(), seite.height()));
      p.restore();
      ++gezaehlt;
    }

    // One page of the print charts per week (or day).
    diagrammbau::Zusammenfassungen zusammenfassungen;
    QFont titelSchrift = p.font();
    titelSchrift.setPointSizeF(14);
    titelSchrift.setBold(true);
    const int titelHoehe = 60;
    for (const auto &[erster, letzter] : charts) {
      diagrammbau::Eingabe e;
      e.kanaele = diagrammbau::gezeichnet(a.sichtbar);
      e.liveEintraege = diagrammbau::hatLiveEintraege(a.sichtbar);
      e.zeitachse = a.zeitachse;
      e.anzahl = a.zeitraum.anzahl;
      e.t0 = chart::ChartTime::fromDateTime(erster);
      e.t1 = chart::ChartTime::fromDateTime(letzter.addDays(1));
      e.zusammenfassungen = &zusammenfassungen;
      const diagrammdruck::Charts c = diagrammdruck::baue(e);
      if (gezaehlt > 0)
        drucker.newPage();
      p.setFont(titelSchrift);
      p.setPen(Qt::black);
      const QString titel = erster == letzter
                                ? tr("Verlauf am %1").arg(tagText(erster))
                                : tr("Verlauf vom %1 bis %2").arg(tagText(erster), tagText(letzter));
      p.drawText(QRectF(Rand, Rand / 2, seite.width() - 2 * Rand, titelHoehe),
                 Qt::AlignLeft | Qt::AlignVCenter, titel);
      const double hoehe = c.oben.height() + 10 + c.unten.height();
      const double breite = qMax(c.oben.width(), c.unten.width());
      const double f = qMin(1.0, qMin((seite.height() - titelHoehe - 1.5 * Rand) / qMax(1.0, hoehe),
                                      (seite.width() - 2 * Rand) / qMax(1.0, breite)));
      p.save();
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.translate(Rand, Rand / 2 + titelHoehe);
      p.scale(f, f);
      if (!c.oben.isNull())
        p.drawImage(0, 0, c.oben);
      if (!c.unten.isNull())
        p.drawImage(0, c.oben.height() + 10, c.unten);
      p.restore();
      ++gezaehlt;
    }
    return p.end() && drucker.printerState() != QPrinter::Error;
  });
  if (seiten)
    *seiten = gezaehlt;
  return ok;
}

} // namespace servicebericht
