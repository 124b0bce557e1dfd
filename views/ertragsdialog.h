#ifndef ERTRAGSDIALOG_H
#define ERTRAGSDIALOG_H

#include <QDialog>
#include <QVector>

#include "zeitraum.h"

class Element;

namespace Ui {
class ErtragsDialog;
}

// The yield report of an opened logging: kWh per day of a chosen period and
// channel, with monthly subtotals from two months on, totals, a bar chart of
// the period and a footnote on what each column counts; printed or saved as
// PDF.
class ErtragsDialog : public QDialog {
  Q_OBJECT

public:
  explicit ErtragsDialog(QWidget *parent = nullptr);
  ~ErtragsDialog() override;

  void setFileText(const QString &text);
  void setDesignation(const QString &text);
  // The installation's lines (the logging page's print text) in the header.
  void setDruckText(const QString &text);
  void setSpeicherPfad(const QString &pfad) { speicherPfad = pfad; }
  void setChannels(const QVector<Element *> &kanaele);
  // Copies the range, offers its days in both boxes (first to last) and
  // builds the report.
  void setZeitraum(const Zeitraum &zr);

  int getFromIndex() const { return fromIndex; }
  int getToIndex() const { return toIndex; }
  QString reportHtml() const;

private slots:
  void on_pushButton_Drucken_clicked();
  void on_comboBox_currentIndexChanged(int index);
  void on_comboBox_2_currentIndexChanged(int index);
  void on_pushButton_Schliessen_clicked();
  void pdfSpeichern();

private:
  void buildReport();

  Ui::ErtragsDialog *ui;
  QVector<Element *> channels; // not owned
  Zeitraum zeitraum;
  QVector<int> kwhChannels;
  int fromIndex = 0;
  int toIndex = 0;
  QString fileText;
  QString designation;
  QString druckText;
  QString speicherPfad;
};

#endif // ERTRAGSDIALOG_H
