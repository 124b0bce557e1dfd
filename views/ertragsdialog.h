#ifndef ERTRAGSDIALOG_H
#define ERTRAGSDIALOG_H

#include <QVector>

#include "periodendialog.h"

namespace Ui {
class ErtragsDialog;
}

// The yield report of an opened logging: kWh per day of a chosen period and
// channel, with monthly subtotals from two months on, totals, a bar chart of
// the period and a footnote on what each column counts; printed or saved as
// PDF.
class ErtragsDialog : public PeriodenDialog {
  Q_OBJECT

public:
  explicit ErtragsDialog(QWidget *parent = nullptr);
  ~ErtragsDialog() override;

  // The installation's lines (the logging page's print text) in the header.
  void setDruckText(const QString &text);
  void setSpeicherPfad(const QString &pfad) { speicherPfad = pfad; }
  QString reportHtml() const;

private slots:
  void on_pushButton_Drucken_clicked();
  void on_pushButton_Schliessen_clicked();
  void pdfSpeichern();

private:
  void buildReport() override;

  Ui::ErtragsDialog *ui;
  QVector<int> kwhChannels;
  QString druckText;
  QString speicherPfad;
};

#endif // ERTRAGSDIALOG_H
