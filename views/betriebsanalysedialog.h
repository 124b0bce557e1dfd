#ifndef BETRIEBSANALYSEDIALOG_H
#define BETRIEBSANALYSEDIALOG_H

#include <QStringList>

#include "periodendialog.h"

class QTextEdit;

// "Betriebsanalyse": the operating statistics of an opened logging over a
// chosen period (outputs, inputs, data coverage) as tables, to print or to
// save as PDF. The period boxes follow the yield report's rules.
class BetriebsanalyseDialog : public PeriodenDialog {
  Q_OBJECT

public:
  explicit BetriebsanalyseDialog(QWidget *parent = nullptr);

  // The reader's lines on records left out, shown under the coverage.
  void setHinweise(const QStringList &zeilen) { hinweise = zeilen; }
  // Where the PDF question starts.
  void setSpeicherPfad(const QString &pfad) { speicherPfad = pfad; }
  QString getSpeicherPfad() const { return speicherPfad; }
  QString reportHtml() const;

private slots:
  void drucken();
  void pdfSpeichern();

private:
  void buildReport() override;

  QTextEdit *text;
  QString speicherPfad;
  QString html;
  QStringList hinweise;
};

#endif // BETRIEBSANALYSEDIALOG_H
