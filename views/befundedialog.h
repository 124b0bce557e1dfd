#ifndef BEFUNDEDIALOG_H
#define BEFUNDEDIALOG_H

// The dialog of the findings' limits ("Grenzen der Befunde"): one row per
// entry of the rules' table, its value in a spin box. The values are kept in
// the user's settings.

#include <QDialog>

#include "befunde.h"

class QTableWidget;

class BefundeDialog : public QDialog {
  Q_OBJECT
public:
  explicit BefundeDialog(const befunde::Grenzen &grenzen, QWidget *parent = nullptr);
  befunde::Grenzen grenzen() const;
  // Puts every row back to its default.
  void standardwerte();

  // Asks through the dialog seam; true (and `grenzen` changed) on OK.
  static bool bearbeiten(QWidget *parent, befunde::Grenzen *grenzen);
  // The limits from the user's settings (defaults where none or a bad one is kept).
  static befunde::Grenzen gespeicherte();
  static void speichern(const befunde::Grenzen &grenzen);

private:
  QTableWidget *tabelle;
};

#endif // BEFUNDEDIALOG_H
