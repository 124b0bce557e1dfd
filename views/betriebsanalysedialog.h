#ifndef BETRIEBSANALYSEDIALOG_H
#define BETRIEBSANALYSEDIALOG_H

#include <QDialog>
#include <QVector>

#include "zeitraum.h"

class Element;
class QComboBox;
class QTextEdit;

// "Betriebsanalyse": the operating statistics of an opened logging over a
// chosen period (outputs, inputs, data coverage) as tables, to print or to
// save as PDF. The period boxes follow the yield report's rules.
class BetriebsanalyseDialog : public QDialog {
  Q_OBJECT

public:
  explicit BetriebsanalyseDialog(QWidget *parent = nullptr);

  void setFileText(const QString &text);
  void setDesignation(const QString &text);
  void setChannels(const QVector<Element *> &kanaele);
  // The reader's lines on records left out, shown under the coverage.
  void setHinweise(const QStringList &zeilen) { hinweise = zeilen; }
  // Where the PDF question starts.
  void setSpeicherPfad(const QString &pfad) { speicherPfad = pfad; }
  QString getSpeicherPfad() const { return speicherPfad; }
  // Copies the range, offers its days in both boxes (first to last) and
  // builds the tables.
  void setZeitraum(const Zeitraum &zr);

  int getFromIndex() const { return fromIndex; }
  int getToIndex() const { return toIndex; }
  QString reportHtml() const;

private slots:
  void vonGewaehlt(int index);
  void bisGewaehlt(int index);
  void drucken();
  void pdfSpeichern();

private:
  void buildReport();

  QComboBox *vonBox;
  QComboBox *bisBox;
  QTextEdit *text;
  QVector<Element *> channels; // not owned
  Zeitraum zeitraum;
  int fromIndex = 0;
  int toIndex = 0;
  QString fileText;
  QString designation;
  QString speicherPfad;
  QString html;
  QStringList hinweise;
};

#endif // BETRIEBSANALYSEDIALOG_H
