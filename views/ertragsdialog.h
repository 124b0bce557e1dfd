#ifndef ERTRAGSDIALOG_H
#define ERTRAGSDIALOG_H

#include <QVector>

#include "periodendialog.h"

namespace Ui {
class ErtragsDialog;
}

// The yield report of an opened logging: kWh per day of a chosen period and
// channel, with totals, ready to print.
class ErtragsDialog : public PeriodenDialog {
  Q_OBJECT

public:
  explicit ErtragsDialog(QWidget *parent = nullptr);
  ~ErtragsDialog() override;

  // The user's print text; printed below the designation when not empty.
  void setDruckText(const QString &text);
  QString reportHtml() const;

private slots:
  void on_pushButton_Drucken_clicked();
  void on_pushButton_Schliessen_clicked();

private:
  void buildReport() override;

  Ui::ErtragsDialog *ui;
  QVector<int> kwhChannels;
  QString druckText;
};

#endif // ERTRAGSDIALOG_H
