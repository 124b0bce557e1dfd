#ifndef HINWEISLEISTE_H
#define HINWEISLEISTE_H

#include <QFrame>

class QLabel;

// The one-line notice above the chart when the reading left records out or
// a file ends early ("88 Datensätze ausgelassen – Details"). The link asks
// for the details (the controller-information page, where the reader's
// notes are listed).
class HinweisLeiste : public QFrame {
  Q_OBJECT
public:
  explicit HinweisLeiste(QWidget *parent = nullptr);

  // The counts of the plug-in's list INFORMATION_AUSGELASSEN ([records left
  // out, files ending early, files not read]); hidden when all are zero or
  // the list is empty.
  void setzen(const QStringList &ausgelassen);
  // The text as shown, without markup (for tests and the accessible name).
  QString text() const { return klartext; }

signals:
  void detailsGewaehlt();

private:
  QLabel *label;
  QString klartext;
};

#endif // HINWEISLEISTE_H
