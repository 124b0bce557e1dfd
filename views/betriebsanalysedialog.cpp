#include "betriebsanalysedialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "analysetabellen.h"
#include "betriebsanalyse.h"
#include "dialogseam.h"
#include "pdfausgabe.h"
#include "pdfdialog.h"

BetriebsanalyseDialog::BetriebsanalyseDialog(QWidget *parent)
    : PeriodenDialog(parent), text(new QTextEdit(this)) {
  setPeriodenBoxen(new QComboBox(this), new QComboBox(this));
  setWindowTitle(tr("Betriebsanalyse"));
  resize(1000, 700);
  vonBox->setObjectName(QStringLiteral("comboBox_Von"));
  bisBox->setObjectName(QStringLiteral("comboBox_Bis"));
  text->setObjectName(QStringLiteral("textEdit"));
  text->setReadOnly(true);

  auto *zeile = new QHBoxLayout;
  zeile->addWidget(new QLabel(tr("Von:"), this));
  zeile->addWidget(vonBox);
  zeile->addWidget(new QLabel(tr("Bis:"), this));
  zeile->addWidget(bisBox);
  zeile->addStretch();
  auto *drucken = new QPushButton(tr("Drucken"), this);
  auto *pdf = new QPushButton(tr("PDF speichern..."), this);
  auto *schliessen = new QPushButton(tr("Schließen"), this);
  drucken->setObjectName(QStringLiteral("pushButton_Drucken"));
  pdf->setObjectName(QStringLiteral("pushButton_Pdf"));
  schliessen->setObjectName(QStringLiteral("pushButton_Schliessen"));
  zeile->addWidget(drucken);
  zeile->addWidget(pdf);
  zeile->addWidget(schliessen);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(zeile);
  layout->addWidget(text);

  connect(drucken, &QPushButton::clicked, this, &BetriebsanalyseDialog::drucken);
  connect(pdf, &QPushButton::clicked, this, &BetriebsanalyseDialog::pdfSpeichern);
  connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
}

void BetriebsanalyseDialog::drucken() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, this);
  if (DialogSeam::exec(&dialog) == QDialog::Accepted)
    text->document()->print(&printer);
}

void BetriebsanalyseDialog::pdfSpeichern() {
  const QString vorschlag = pdfausgabe::dateiVorschlag(designation, zeitraum.tage.value(fromIndex).datum,
                                                       zeitraum.tage.value(toIndex).datum);
  const QString datei = pdfausgabe::dateiErfragen(this, speicherPfad, vorschlag);
  if (datei.isEmpty())
    return;
  const QString inhalt = html;
  const bool geschrieben = pdfausgabe::schreiben(datei, [&inhalt](QPrinter &drucker) {
    QTextDocument dokument;
    dokument.setHtml(inhalt);
    dokument.print(&drucker);
    return drucker.printerState() != QPrinter::Error;
  });
  const QString ordner = pdfausgabe::meldeSpeichern(this, datei, geschrieben);
  if (!ordner.isEmpty())
    speicherPfad = ordner;
}

QString BetriebsanalyseDialog::reportHtml() const {
  return html;
}

void BetriebsanalyseDialog::buildReport() {
  if (channels.isEmpty() || zeitraum.tage.isEmpty())
    return;
  const betriebsanalyse::Eingabe e = betriebsanalyse::eingabe(
      channels, zeitraum, vonTag(), bisTag(), betriebsanalyse::Eingabe().kurzzyklusMinuten, hinweise);
  const betriebsanalyse::Ergebnis r = betriebsanalyse::analysiere(e);

  const QString feld = QStringLiteral("<b>%1:</b> %2<br/>");
  html = QStringLiteral("<html><body>");
  html += QStringLiteral("<p align=\"center\" style=\"font-size:20pt; font-weight:600;\">%1</p>")
              .arg(tr("Betriebsanalyse").toHtmlEscaped());
  html += QStringLiteral("<p align=\"center\" style=\"font-size:12pt; font-weight:600;\">%1</p>")
              .arg(tr("vom %1 bis zum %2")
                       .arg(e.von.toString(QStringLiteral("dd.MM.yy")),
                            e.bis.toString(QStringLiteral("dd.MM.yy")))
                       .toHtmlEscaped());
  html += QStringLiteral("<p>");
  html += feld.arg(tr("Datei"), fileText.toHtmlEscaped());
  html += feld.arg(tr("Bezeichnung"), designation.toHtmlEscaped());
  html += feld.arg(tr("Druckdatum"), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
  html += QStringLiteral("</p>");
  html += analysetabellen::html(e, r);
  html += QStringLiteral("</body></html>");
  text->setHtml(html);
}
