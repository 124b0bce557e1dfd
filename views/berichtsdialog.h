#ifndef BERICHTSDIALOG_H
#define BERICHTSDIALOG_H

// "Servicebericht": what the report holds before it is written: the period
// (as the yield report takes it), the contents, the installation text (from
// the print text, editable) and the technician's line. The choices are kept
// per channel definition (QSettings), so the next report of the same
// installation starts from them. Shown through the dialog seam.

#include <QDate>
#include <QDialog>

#include "servicebericht.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

class BerichtsDialog : public QDialog {
  Q_OBJECT
public:
  // `erster`, `letzter`: the logged days; `schluessel` names the channel
  // definition the choices are kept under ("" for the default one).
  BerichtsDialog(const QDate &erster, const QDate &letzter, const QString &schluessel,
                 const QString &anlagenText, QWidget *parent = nullptr);

  QDate von() const;
  QDate bis() const;
  servicebericht::Inhalte inhalte() const;
  QString anlagenText() const;
  QString techniker() const;

  // Keeps the choices for this definition.
  void merken() const;

private:
  QString schluessel;
  QDateEdit *vonFeld, *bisFeld;
  QCheckBox *zusammenfassung, *befunde, *ertrag, *betrieb, *abdeckung, *charts, *eingaenge;
  QComboBox *takt;
  QPlainTextEdit *anlage;
  QLineEdit *technikerFeld;
};

#endif // BERICHTSDIALOG_H
