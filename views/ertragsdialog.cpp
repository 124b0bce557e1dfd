/*
 * Builds the yield report as HTML in the dialog's text edit, then prints it or writes it as a PDF.
 * buildReport asks Ertrag for a per-day table over the chosen days, vonTag to bisTag. It writes a
 * header with the period, up to five installation lines, file, designation and print date, then a
 * bar image of the first channel, the day table with monthly subtotals and a grand total, and
 * numbered footnotes per column. The period base calls buildReport on every period change, and
 * setDruckText rebuilds too. Printing and PDF both print the text edit's document, so both output
 * exactly what the dialog shows.
 */
#include "ertragsdialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>

#include "balken.h"
#include "dialogseam.h"
#include "element.h"
#include "ertrag.h"
#include "pdfausgabe.h"
#include "pdfdialog.h"
#include "trennung.h"
#include "ui_ertragsdialog.h"

ErtragsDialog::ErtragsDialog(QWidget *parent) : PeriodenDialog(parent), ui(new Ui::ErtragsDialog) {
  ui->setupUi(this);
  // Hands the two day boxes to the base class, whose selection handlers then drive buildReport.
  setPeriodenBoxen(ui->comboBox, ui->comboBox_2);
  // "PDF..." beside "Drucken": the same document as a file.
  auto *pdf = new QPushButton(tr("PDF..."), this);
  pdf->setObjectName(QStringLiteral("pushButton_Pdf"));
  // Inserted directly after the print button in the same layout (its index plus one).
  ui->horizontalLayout_2->insertWidget(ui->horizontalLayout_2->indexOf(ui->pushButton_Drucken) + 1, pdf);
  connect(pdf, &QPushButton::clicked, this, &ErtragsDialog::pdfSpeichern);
}

void ErtragsDialog::pdfSpeichern() {
  const QString datei = pdfausgabe::dateiErfragen(this, speicherPfad);
  // An empty name means the save dialog was cancelled: nothing is written and the remembered
  // folder stays.
  if (datei.isEmpty())
    return;
  QTextDocument *dokument = ui->textEdit->document();
  // A4 portrait for the report. The callback returns false when the printer ended in its error
  // state, and schreiben then keeps any older file of that name.
  const bool ok = pdfausgabe::schreiben(
      datei,
      [dokument](QPrinter &drucker) {
        dokument->print(&drucker);
        return drucker.printerState() != QPrinter::Error;
      },
      QPageSize::A4, QPageLayout::Portrait);
  // Only a successful save moves the remembered folder to the saved file's directory.
  const QString ordner = pdfausgabe::meldeSpeichern(this, datei, ok);
  if (!ordner.isEmpty())
    speicherPfad = ordner;
}

ErtragsDialog::~ErtragsDialog() {
  delete ui;
}

void ErtragsDialog::setDruckText(const QString &text) {
  // The header reads druckText, so the report is rebuilt at once after storing it.
  druckText = text.trimmed();
  buildReport();
}

void ErtragsDialog::on_pushButton_Drucken_clicked() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (DialogSeam::exec(&dialog) == QDialog::Accepted)
    ui->textEdit->document()->print(&printer);
  // The dialog closes after the print dialog whether printing was accepted or cancelled.
  close();
}

void ErtragsDialog::on_pushButton_Schliessen_clicked() {
  close();
}

QString ErtragsDialog::reportHtml() const {
  return ui->textEdit->toHtml();
}

void ErtragsDialog::buildReport() {
  if (channels.isEmpty())
    return;
  ui->textEdit->clear();
  kwhChannels.clear();

  // Columns are channels (namen, ertrag[c][r]) and rows are the days r from vonTag to bisTag.
  const ErtragsTabelle tabelle = Ertrag::berechne(Ertrag::kanaeleAus(channels), zeitraum, vonTag(), bisTag());
  kwhChannels = tabelle.kwhKanaele;

  // A channel whose counter has no fractions is printed in whole kWh.
  const QVector<int> stellen = Ertrag::stellen(tabelle);
  // stellen.value(c) yields 0 decimals for a column beyond the list.
  const auto kwh = [&](double v, int c) { return Ertrag::kwhText(v, stellen.value(c)); };

  const QString kopfZelle = QStringLiteral("<th bgcolor=\"#cccccc\"><span style=\"font-size:11pt; "
                                           "font-weight:600; color:#000000;\">%1</span></th>");
  const QString summenZelle =
      QStringLiteral("<td align=\"right\" bgcolor=\"#eeeeee\"><span style=\"font-size:10pt; "
                     "font-weight:600; color:#000000;\">%1</span></td>");
  const QString zelle =
      QStringLiteral("<td align=\"right\"><span style=\"font-size:10pt; color:#000000;\">%1</span></td>");
  const QString datumsZelle =
      QStringLiteral("<td align=\"left\"><span style=\"font-size:10pt; color:#000000;\">%1</span></td>");
  const QString feld = QStringLiteral("<br /><span style=\"font-size:11pt; font-weight:600;\">%1: </span>"
                                      "<span style=\"font-size:11pt;\">%2</span>");

  QString html = QStringLiteral("<html><body>");
  html += QStringLiteral("<p align=\"center\"><span style=\"font-size:18pt; font-weight:600;\">%1</span></p>")
              .arg(tr("Ertragsprotokoll"));
  // The box texts are escaped because they are joined into the HTML.
  html +=
      QStringLiteral("<p align=\"center\"><span style=\"font-size:12pt; font-weight:600;\">%1</span></p>")
          .arg((tr("vom ") + ui->comboBox->currentText() + tr(" bis zum ") + ui->comboBox_2->currentText())
                   .toHtmlEscaped());
  html += QStringLiteral("<p>");
  QStringList anlage;
  for (const QString &z : druckText.split(QLatin1Char('\n')))
    if (!z.trimmed().isEmpty())
      anlage.append(z.trimmed().toHtmlEscaped());
  // At most five non-empty, trimmed and escaped lines of the installation text are shown, joined
  // by line breaks.
  if (!anlage.isEmpty())
    html += QStringLiteral("<span style=\"font-size:11pt;\">%1</span><br />")
                .arg(anlage.mid(0, 5).join(QStringLiteral("<br />")));
  html += feld.arg(tr("Datei"), fileText.toHtmlEscaped());
  html += feld.arg(tr("Bezeichnung"), designation.toHtmlEscaped());
  html += feld.arg(tr("Druckdatum"), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
  html += QStringLiteral("<br /></p>");

  // The period's bars (of the first channel), drawn for the document.
  if (!tabelle.namen.isEmpty() && !tabelle.tage.isEmpty()) {
    balken::Reihe r;
    r.titel = tr("%1 pro Tag [kWh]").arg(tabelle.namen.first());
    r.werte = tabelle.ertrag.first();
    for (const QDate &t : tabelle.tage)
      r.marken.append(t.toString(QStringLiteral("dd.MM.")));
    // Drawn at 1400×360 pixels but placed at 640×165, so the image is scaled down about 2.2 times
    // and prints sharper than screen size.
    QImage bild(1400, 360, QImage::Format_RGB32);
    bild.setDotsPerMeterX(5906); // 150 dpi
    bild.setDotsPerMeterY(5906);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    balken::male(p, QRectF(10, 10, 1380, 340), r, 8);
    p.end();
    // Registered on the text edit's own document under the name the img tag below refers to.
    ui->textEdit->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("ertragsbalken")),
                                          bild);
    html += QStringLiteral("<p><img src=\"ertragsbalken\" width=\"640\" height=\"165\" /></p>");
  }

  html +=
      QStringLiteral("<table border=\"1\" rules=\"all\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" "
                     "style=\"border-collapse:collapse;\">");
  html += QStringLiteral("<thead><tr>") + kopfZelle.arg(tr("Datum"));
  for (const QString &name : tabelle.namen)
    html += kopfZelle.arg(trennung::trennbar(name).toHtmlEscaped() +
                          QStringLiteral("<sup>%1</sup>").arg(tabelle.namen.indexOf(name) + 1));
  html += QStringLiteral("</tr></thead>");
  // Monthly subtotals from two months on.
  const bool monate =
      !tabelle.tage.isEmpty() && (tabelle.tage.first().year() != tabelle.tage.last().year() ||
                                  tabelle.tage.first().month() != tabelle.tage.last().month());
  QVector<double> monat(tabelle.namen.size(), 0.0);
  for (int r = 0; r < tabelle.tage.size(); ++r) {
    html += QStringLiteral("<tr>") + datumsZelle.arg(tabelle.tage[r].toString(QStringLiteral("dd.MM.yy")));
    for (int c = 0; c < tabelle.namen.size(); ++c) {
      html += zelle.arg(kwh(tabelle.ertrag[c][r], c));
      monat[c] += tabelle.ertrag[c][r];
    }
    html += QStringLiteral("</tr>");
    // A month ends at the last row or when the next day's month or year differs; the year check
    // keeps the same month of two years apart.
    const bool monatsEnde = r + 1 == tabelle.tage.size() ||
                            tabelle.tage[r + 1].month() != tabelle.tage[r].month() ||
                            tabelle.tage[r + 1].year() != tabelle.tage[r].year();
    if (monate && monatsEnde) {
      html += QStringLiteral("<tr>") +
              summenZelle.arg(tr("Summe %1").arg(tabelle.tage[r].toString(QStringLiteral("MM.yyyy"))));
      for (int c = 0; c < tabelle.namen.size(); ++c)
        html += summenZelle.arg(kwh(monat[c], c));
      html += QStringLiteral("</tr>");
      // Reset after each subtotal so the next month sums from zero.
      monat.fill(0.0);
    }
  }
  html += QStringLiteral("<tr>") + kopfZelle.arg(tr("Gesamtsumme"));
  // The grand total uses the table's own sums, not the monthly accumulators.
  for (int c = 0; c < tabelle.summen.size(); ++c)
    html += kopfZelle.arg(kwh(tabelle.summen[c], c));
  html += QStringLiteral("</tr></table>");
  // What the columns count, and why two of them may differ.
  if (!tabelle.namen.isEmpty()) {
    html += QStringLiteral("<p><span style=\"font-size:9pt;\">");
    for (int c = 0; c < tabelle.namen.size(); ++c)
      html += QStringLiteral("<sup>%1</sup> %2<br />")
                  .arg(c + 1)
                  .arg(tr("%1: Zuwachs dieses kWh-Zählers des Reglers am Tag (letzter minus erster Wert des "
                          "Tages).")
                           .arg(tabelle.namen[c].toHtmlEscaped()));
    // The note on differing counters appears only when there are two or more columns.
    if (tabelle.namen.size() > 1)
      html += tr("Die Zähler messen verschieden: eine Wärmemenge wird aus Durchfluss und Temperaturdifferenz "
                 "berechnet, ein Solarertrag zählt der Regler selbst, oft in ganzen kWh. Sie können daher "
                 "voneinander abweichen; Tage mit Lücken zählen nur den aufgezeichneten Teil.")
                  .toHtmlEscaped();
    html += QStringLiteral("</span></p>");
  }
  html += QStringLiteral("</body></html>");
  // Replaces the whole content in one step.
  ui->textEdit->setHtml(html);
}
