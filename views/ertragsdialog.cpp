#include "ertragsdialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTextDocument>

#include "dialogseam.h"
#include "element.h"
#include "ertrag.h"
#include "trennung.h"
#include "ui_ertragsdialog.h"

ErtragsDialog::ErtragsDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ErtragsDialog) {
  ui->setupUi(this);
}

ErtragsDialog::~ErtragsDialog() {
  delete ui;
}

void ErtragsDialog::setFileText(const QString &text) {
  fileText = text;
}

void ErtragsDialog::setDruckText(const QString &text) {
  druckText = text.trimmed();
}

void ErtragsDialog::setDesignation(const QString &text) {
  designation = text;
}

void ErtragsDialog::setChannels(const QVector<Element *> &kanaele) {
  channels = kanaele;
}

void ErtragsDialog::setZeitraum(const Zeitraum &zr) {
  zeitraum = zr;
  {
    const QSignalBlocker b1(ui->comboBox);
    const QSignalBlocker b2(ui->comboBox_2);
    ui->comboBox->clear();
    ui->comboBox_2->clear();
    for (const TagBereich &tag : zeitraum.tage) {
      const QString text = tag.datum.toString(QStringLiteral("dd.MM.yy"));
      ui->comboBox->addItem(text);
      ui->comboBox_2->addItem(text);
    }
    fromIndex = 0;
    toIndex = int(zeitraum.tage.size()) - 1;
    ui->comboBox->setCurrentIndex(fromIndex);
    ui->comboBox_2->setCurrentIndex(toIndex);
  }
  buildReport();
}

void ErtragsDialog::on_pushButton_Drucken_clicked() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (DialogSeam::exec(&dialog) == QDialog::Accepted)
    ui->textEdit->document()->print(&printer);
  close();
}

void ErtragsDialog::on_comboBox_currentIndexChanged(int index) {
  if (index < 0)
    return;
  if (index > toIndex) {
    // The start moved past the end: the start takes the old end and the end
    // the chosen day. Each change arrives here again and rebuilds the report.
    const int alterEnde = toIndex;
    ui->comboBox->setCurrentIndex(alterEnde);
    ui->comboBox_2->setCurrentIndex(index);
    return;
  }
  fromIndex = index;
  buildReport();
}

void ErtragsDialog::on_comboBox_2_currentIndexChanged(int index) {
  if (index < 0)
    return;
  if (index < fromIndex) {
    const int alterStart = fromIndex;
    ui->comboBox_2->setCurrentIndex(alterStart);
    ui->comboBox->setCurrentIndex(index);
    return;
  }
  toIndex = index;
  buildReport();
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

  const QVector<ErtragsKanal> eingabe = Ertrag::kanaeleAus(channels);

  // The period comes from the day list itself rather than from the boxes'
  // two-digit year texts, so it stays right outside 2000..2099 too.
  QDate von, bis;
  if (fromIndex >= 0 && fromIndex < zeitraum.tage.size())
    von = zeitraum.tage[fromIndex].datum;
  if (toIndex >= 0 && toIndex < zeitraum.tage.size())
    bis = zeitraum.tage[toIndex].datum;
  const ErtragsTabelle tabelle = Ertrag::berechne(eingabe, zeitraum, von, bis);
  kwhChannels = tabelle.kwhKanaele;

  const QString kopfZelle = QStringLiteral("<th bgcolor=\"#cccccc\"><span style=\"font-size:12pt; "
                                           "font-weight:600; color:#000000;\">%1</span></th>");
  const QString zelle = QStringLiteral(
      "<td align=\"center\"><span style=\"font-size:10pt; font-weight:600; color:#000000;\">%1</span></td>");
  const QString feld = QStringLiteral("<br /><span style=\"font-size:12pt; font-weight:600;\">%1: </span>"
                                      "<span style=\"font-size:12pt;\">%2</span>");

  QString html = QStringLiteral("<html><body>");
  html += QStringLiteral("<p align=\"center\"><span style=\"font-size:20pt; font-weight:600;\">%1</span></p>")
              .arg(tr("Ertragsprotokoll"));
  html +=
      QStringLiteral("<p align=\"center\"><span style=\"font-size:12pt; font-weight:600;\">%1</span></p>")
          .arg((tr("vom ") + ui->comboBox->currentText() + tr(" bis zum ") + ui->comboBox_2->currentText())
                   .toHtmlEscaped());
  html += QStringLiteral("<p>");
  html += feld.arg(tr("Datei"), fileText.toHtmlEscaped());
  html += feld.arg(tr("Bezeichnung"), designation.toHtmlEscaped());
  html += feld.arg(tr("Druckdatum"), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
  if (!druckText.isEmpty())
    html += feld.arg(tr("Drucktext"),
                     druckText.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br />")));
  html += QStringLiteral("<br /><br /></p>");
  html +=
      QStringLiteral("<table border=\"1\" rules=\"all\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" "
                     "style=\"border-collapse:collapse;\">");
  html += QStringLiteral("<tr>") + kopfZelle.arg(tr("Datum"));
  for (const QString &name : tabelle.namen)
    html += kopfZelle.arg(trennung::trennbar(name).toHtmlEscaped());
  html += QStringLiteral("</tr>");
  for (int r = 0; r < tabelle.tage.size(); ++r) {
    html += QStringLiteral("<tr>") + zelle.arg(tabelle.tage[r].toString(QStringLiteral("dd.MM.yy")));
    for (int c = 0; c < tabelle.namen.size(); ++c)
      html += zelle.arg(Ertrag::kwhText(tabelle.ertrag[c][r]));
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("<tr>") + kopfZelle.arg(tr("Gesamtsumme"));
  for (double summe : tabelle.summen)
    html += kopfZelle.arg(Ertrag::kwhText(summe));
  html += QStringLiteral("</tr></table></body></html>");
  ui->textEdit->setHtml(html);
}
