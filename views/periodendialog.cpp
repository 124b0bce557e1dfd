/*
 * Keeps the chosen period as two indexes into the range's day list, with from never after to. The
 * box handlers swap the boxes when a choice would cross the other end, then store the index and
 * call the subclass's buildReport.
 */
#include "periodendialog.h"

#include <QComboBox>
#include <QSignalBlocker>

PeriodenDialog::PeriodenDialog(QWidget *parent) : QDialog(parent) {}

void PeriodenDialog::setPeriodenBoxen(QComboBox *von, QComboBox *bis) {
  vonBox = von;
  bisBox = bis;
  connect(vonBox, &QComboBox::currentIndexChanged, this, &PeriodenDialog::vonGewaehlt);
  connect(bisBox, &QComboBox::currentIndexChanged, this, &PeriodenDialog::bisGewaehlt);
}

void PeriodenDialog::setZeitraum(const Zeitraum &zr) {
  zeitraum = zr;
  {
    // Blocked so that clearing, filling and preselecting do not reach the handlers, which would
    // otherwise rebuild the report for each step.
    const QSignalBlocker b1(vonBox);
    const QSignalBlocker b2(bisBox);
    vonBox->clear();
    bisBox->clear();
    for (const TagBereich &tag : zeitraum.tage) {
      const QString text = tag.datum.toString(QStringLiteral("dd.MM.yy"));
      vonBox->addItem(text);
      bisBox->addItem(text);
    }
    fromIndex = 0;
    // An empty day list gives toIndex -1, so bisTag returns an invalid date.
    toIndex = int(zeitraum.tage.size()) - 1;
    vonBox->setCurrentIndex(fromIndex);
    bisBox->setCurrentIndex(toIndex);
  }
  buildReport();
}

QDate PeriodenDialog::vonTag() const {
  return fromIndex >= 0 && fromIndex < zeitraum.tage.size() ? zeitraum.tage[fromIndex].datum : QDate();
}

QDate PeriodenDialog::bisTag() const {
  return toIndex >= 0 && toIndex < zeitraum.tage.size() ? zeitraum.tage[toIndex].datum : QDate();
}

void PeriodenDialog::vonGewaehlt(int index) {
  if (index < 0)
    return;
  // Example: from 2, to 5, start chosen as 7. The start box moves to 5 and the end box to 7, and
  // each change re-enters a handler that stores its index and rebuilds.
  if (index > toIndex) {
    // The start moved past the end: the start takes the old end and the end
    // the chosen day. Each change arrives here again and rebuilds the report.
    const int alterEnde = toIndex;
    vonBox->setCurrentIndex(alterEnde);
    bisBox->setCurrentIndex(index);
    return;
  }
  fromIndex = index;
  buildReport();
}

void PeriodenDialog::bisGewaehlt(int index) {
  if (index < 0)
    return;
  // Mirror of vonGewaehlt: an end chosen before the start swaps the two boxes the same way.
  if (index < fromIndex) {
    const int alterStart = fromIndex;
    bisBox->setCurrentIndex(alterStart);
    vonBox->setCurrentIndex(index);
    return;
  }
  toIndex = index;
  buildReport();
}
