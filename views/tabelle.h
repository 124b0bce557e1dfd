#ifndef TABELLE_H
#define TABELLE_H

// The "Tabelle" tab of an opened logging: one day at a time, every record of
// that day at which a selected channel has a value, with its time and the
// channels' values (or their value texts). Filling a day keeps the window
// responsive (pending events are processed after each row); a new request
// while a day fills takes over from it.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QVector>
#include <QWidget>

#include "zeitraum.h"

class CopyTable;
class Element;
class QComboBox;

namespace Ui {
class Tabelle;
}

class Tabelle : public QWidget {
  Q_OBJECT
public:
  explicit Tabelle(QWidget *parent = nullptr);
  ~Tabelle() override;

  // The channels to list, of every type. An empty vector is refused with a
  // message (the table keeps what it had); otherwise the next request fills.
  bool setKanaele(const QVector<Element *> &kanaele);
  // The logging's records: their number and times, and the runs of records
  // per date from which the day list and a day's rows come. The next
  // request fills.
  void setZeitraum(const Zeitraum &zeitraum);
  // Fills the table with the records of a day of the list. Nothing happens
  // for a date outside the list, or for the day shown when nothing changed.
  void zeigeTag(const QDate &tag);
  // The day the chart moved to: filled now while the table is on screen,
  // else when it is shown next (a hidden table costs the chart nothing).
  void folgeTag(const QDate &tag);
  // Fills the table with the day of `zeit` (value-text channels as numbers)
  // and marks and centres the row of that time.
  void zeigeDatenpunkt(const QDateTime &zeit);
  // Forgets the logging (its arrays are about to go); stops a running fill.
  void leeren();
  void retranslate();

  // For the document, tests and benchmarks.
  QDate aktuellerTag() const { return tag; }
  bool fuelltGerade() const { return fuellt; }
  int fertigeFuellungen() const { return fertig; }
  CopyTable *tabellenWidget() const;
  QComboBox *tagListe() const;

public slots:
  void on_Button_Datum_Last_clicked();
  void on_Butto_Datum_Next_clicked();
  void on_comboBox_activated(int index);
  void onNewDataPoint(QTime zeit);

signals:
  void newDataPoint(QDateTime zeit);
  // The user chose another day (list or buttons).
  void tagGewechselt(QDate tag);

protected:
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  // One request to fill: a day, and for a data point the time of its row.
  struct Auftrag {
    QDate tag;
    QTime markierung;
    bool datenpunkt = false;
  };
  void anfordern(const Auftrag &a);
  // Fills for one request. False when it was interrupted by a newer request,
  // by new data or by the widget's end (then `selbst` is null).
  bool fuellen(const Auftrag &a, const QPointer<Tabelle> &selbst);
  // A running fill stops at its next look at the events; with `wiederholen`
  // it starts over with the data then current, unless another request waits.
  void unterbrechen(bool wiederholen);
  void kopfZeile();
  void tagWaehlen(int index);

  Ui::Tabelle *ui;
  QVector<Element *> kanaele;
  Zeitraum zeitraum;
  QList<QDate> tage; // the day list: each date once, in record order
  QDate tag;         // the day shown (or being filled)
  QDate vorgemerkt;  // the chart's day, to fill when shown
  bool auffrischen = true;

  // The fill in progress. `lauf` counts requests and changes of data, so a
  // fill notices after processing events that it is out of date.
  bool fuellt = false;
  quint64 lauf = 0;
  Auftrag laufend;
  Auftrag wartend;
  bool wartet = false;
  int fertig = 0;
};

#endif // TABELLE_H
