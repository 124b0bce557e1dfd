#ifndef ROLLENDIALOG_H
#define ROLLENDIALOG_H

// "Rollen der Kanäle": per channel a combo with the proposal, "keine" and
// every role. Reached from the "Auswahl" tab; the roles are saved with the
// configuration (definition file key ROLLE).

#include <QDialog>
#include <QVector>

class Element;
class QComboBox;

class RollenDialog : public QDialog {
  Q_OBJECT
public:
  RollenDialog(const QVector<Element *> &kanaele, QWidget *parent = nullptr);
  // Gives the channels the chosen roles; true when one changed.
  bool uebernehmen();
  QComboBox *auswahl(int kanal) const { return felder.value(kanal); }

  // Asks through the dialog seam; true when a role changed.
  static bool bearbeiten(QWidget *parent, const QVector<Element *> &kanaele);

private:
  QVector<Element *> kanaele;
  QVector<QComboBox *> felder;
};

#endif // ROLLENDIALOG_H
