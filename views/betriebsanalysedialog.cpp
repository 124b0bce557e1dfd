/*
 * Shows the operating analysis of a logging's channels over a day range as read-only HTML, and
 * prints it or saves it as PDF. The setters only store inputs. setZeitraum fills both day boxes,
 * selects the whole range and builds, so channels, notes, file text and designation must be set
 * before it or the first report misses them. Each change of a day box rebuilds through
 * buildReport, which runs betriebsanalyse::analysiere, assembles the page in html and shows it.
 */
#include "betriebsanalysedialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "analysetabellen.h"
#include "betriebsanalyse.h"
#include "dialogseam.h"
#include "pdfausgabe.h"
#include "pdfdialog.h"

BetriebsanalyseDialog::BetriebsanalyseDialog(QWidget *parent)
    : QDialog(parent), vonBox(new QComboBox(this)), bisBox(new QComboBox(this)), text(new QTextEdit(this)) {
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

  connect(vonBox, &QComboBox::currentIndexChanged, this, &BetriebsanalyseDialog::vonGewaehlt);
  connect(bisBox, &QComboBox::currentIndexChanged, this, &BetriebsanalyseDialog::bisGewaehlt);
  connect(drucken, &QPushButton::clicked, this, &BetriebsanalyseDialog::drucken);
  connect(pdf, &QPushButton::clicked, this, &BetriebsanalyseDialog::pdfSpeichern);
  connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
}

void BetriebsanalyseDialog::setFileText(const QString &t) {
  fileText = t;
}

void BetriebsanalyseDialog::setDesignation(const QString &t) {
  designation = t;
}

void BetriebsanalyseDialog::setChannels(const QVector<Element *> &kanaele) {
  channels = kanaele;
}

// The blockers keep clear() and addItem() from calling vonGewaehlt/bisGewaehlt with passing
// indexes that would rebuild or swap against the old range. A single build follows at the end.
void BetriebsanalyseDialog::setZeitraum(const Zeitraum &zr) {
  zeitraum = zr;
  {
    const QSignalBlocker b1(vonBox);
    const QSignalBlocker b2(bisBox);
    vonBox->clear();
    bisBox->clear();
    for (const TagBereich &tag : zeitraum.tage) {
      const QString t = tag.datum.toString(QStringLiteral("dd.MM.yy"));
      vonBox->addItem(t);
      bisBox->addItem(t);
    }
    fromIndex = 0;
    // With no days this is -1, and buildReport returns before reading any day.
    toIndex = int(zeitraum.tage.size()) - 1;
    vonBox->setCurrentIndex(fromIndex);
    bisBox->setCurrentIndex(toIndex);
  }
  buildReport();
}

void BetriebsanalyseDialog::vonGewaehlt(int index) {
  if (index < 0)
    return;
  if (index > toIndex) {
    // The start moved past the end: the start takes the old end and the end
    // the chosen day; each change comes back here and rebuilds.
    const int alterEnde = toIndex;
    // For example, with range 2..5 and von set to 7, von becomes 5 (fromIndex 5, rebuild), then
    // bis becomes 7 (toIndex 7, rebuild), giving 5..7.
    vonBox->setCurrentIndex(alterEnde);
    bisBox->setCurrentIndex(index);
    return;
  }
  fromIndex = index;
  buildReport();
}

void BetriebsanalyseDialog::bisGewaehlt(int index) {
  if (index < 0)
    return;
  // This mirrors vonGewaehlt: with range 4..8 and bis set to 1, bis becomes 4 (toIndex 4, rebuild)
  // and then von becomes 1 (fromIndex 1, rebuild), giving 1..4.
  if (index < fromIndex) {
    const int alterStart = fromIndex;
    bisBox->setCurrentIndex(alterStart);
    vonBox->setCurrentIndex(index);
    return;
  }
  toIndex = index;
  buildReport();
}

void BetriebsanalyseDialog::drucken() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, this);
  // Prints the document already shown without rebuilding it, and a cancelled dialog prints
  // nothing.
  if (DialogSeam::exec(&dialog) == QDialog::Accepted)
    text->document()->print(&printer);
}

void BetriebsanalyseDialog::pdfSpeichern() {
  // QVector::value gives a default TagBereich for an index out of range, so with no days the
  // suggestion gets invalid dates rather than reading past the end.
  const QString vorschlag = pdfausgabe::dateiVorschlag(designation, zeitraum.tage.value(fromIndex).datum,
                                                       zeitraum.tage.value(toIndex).datum);
  const QString datei = pdfausgabe::dateiErfragen(this, speicherPfad, vorschlag);
  if (datei.isEmpty())
    return;
  const QString inhalt = html;
  // The lambda lays out a copy of the current report and reports failure when the printer ends in
  // its error state.
  const bool geschrieben = pdfausgabe::schreiben(datei, [&inhalt](QPrinter &drucker) {
    QTextDocument dokument;
    dokument.setHtml(inhalt);
    dokument.print(&drucker);
    return drucker.printerState() != QPrinter::Error;
  });
  // An empty result leaves unchanged the folder the next PDF question starts in.
  const QString ordner = pdfausgabe::meldeSpeichern(this, datei, geschrieben);
  if (!ordner.isEmpty())
    speicherPfad = ordner;
}

QString BetriebsanalyseDialog::reportHtml() const {
  return html;
}

void BetriebsanalyseDialog::buildReport() {
  // Without channels or days, the previous html and display are kept.
  if (channels.isEmpty() || zeitraum.tage.isEmpty())
    return;
  betriebsanalyse::Eingabe e;
  e.kanaele = betriebsanalyse::kanaeleAus(channels);
  e.zeitstempel = zeitraum.zeitstempel;
  e.anzahl = zeitraum.anzahl;
  e.intervallSekunden = betriebsanalyse::intervallAus(zeitraum.zeitstempel, zeitraum.anzahl);
  e.von = zeitraum.tage.value(fromIndex).datum;
  e.bis = zeitraum.tage.value(toIndex).datum;
  e.hinweise = hinweise;
  const betriebsanalyse::Ergebnis r = betriebsanalyse::analysiere(e);

  // Template for one line with a bold label and a value; labels come from tr unescaped, while the
  // values are escaped.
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
  // The print date is the day the report is built, not the day it is printed or saved.
  html += feld.arg(tr("Druckdatum"), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
  html += QStringLiteral("</p>");
  html += analysetabellen::html(e, r);
  html += QStringLiteral("</body></html>");
  // html is kept as well, for reportHtml and the PDF.
  text->setHtml(html);
}
