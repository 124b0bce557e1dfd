#ifndef PERIODENDIALOG_H
#define PERIODENDIALOG_H

#include <QDate>
#include <QDialog>
#include <QString>
#include <QVector>

#include "zeitraum.h"

class Element;
class QComboBox;

// A report of an opened logging over a period of its logged days, chosen in
// two day boxes ("von", "bis"): the base of the yield report and the
// operating analysis. A start chosen after the end takes the old end and the
// end the chosen day (and the other way round); every change rebuilds the
// report.
class PeriodenDialog : public QDialog {
  Q_OBJECT

public:
  explicit PeriodenDialog(QWidget *parent = nullptr);

  void setFileText(const QString &text) { fileText = text; }
  void setDesignation(const QString &text) { designation = text; }
  void setChannels(const QVector<Element *> &kanaele) { channels = kanaele; }
  // Copies the range, offers its days in both boxes (first to last) and
  // builds the report.
  void setZeitraum(const Zeitraum &zr);

  int getFromIndex() const { return fromIndex; }
  int getToIndex() const { return toIndex; }

protected:
  // The boxes the period is chosen in (the subclass's, set up once).
  void setPeriodenBoxen(QComboBox *von, QComboBox *bis);
  // The chosen days, taken from the day list itself rather than from the
  // boxes' two-digit year texts (invalid when out of the list).
  QDate vonTag() const;
  QDate bisTag() const;
  virtual void buildReport() = 0;

  QVector<Element *> channels; // not owned
  Zeitraum zeitraum;
  int fromIndex = 0;
  int toIndex = 0;
  QString fileText;
  QString designation;
  QComboBox *vonBox = nullptr;
  QComboBox *bisBox = nullptr;

private:
  void vonGewaehlt(int index);
  void bisGewaehlt(int index);
};

#endif // PERIODENDIALOG_H
