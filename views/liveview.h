#ifndef LIVEVIEW_H
#define LIVEVIEW_H

// The panel beside the 2-D chart: for the record under the cross-hair the
// readings of up to 5 status channels (type 4) and up to 15 balance channels
// (type 2) as text. The chart hands the channel lists over and calls
// showValues() as the cross-hair moves.

#include <QList>
#include <QString>
#include <QWidget>

class Element;
class QLabel;

namespace Ui {
class LiveView;
}

class LiveView : public QWidget {
  Q_OBJECT
public:
  explicit LiveView(QWidget *parent = nullptr);
  ~LiveView() override;

  // Hides both frames and all rows, forgets both lists.
  void clear();
  // Shows the frame and names the rows when there are at most 5 (15)
  // channels; an empty list changes nothing.
  void setStatusChannels(const QList<Element *> &kanaele);
  void setBalanceChannels(const QList<Element *> &kanaele);
  // The values of record `satz`, a position in the channels' value arrays
  // below the logging's record count; a negative one (no record under the
  // cross-hair: a gap) shows "–" in every row, never the values of a record
  // before.
  void showValues(int satz);
  void retranslate();
  bool hatKanaele() const { return !statusChannels.isEmpty() || !balanceChannels.isEmpty(); }

  // "–" for a missing value; without value texts the value with the
  // decimals of the channel's divisor and its unit; with value texts the
  // text of the first exactly equal value, or "".
  static QString statusText(const Element *kanal, int satz);
  // "–" for a missing value, else the value with the decimals of the
  // channel's divisor in the locale's format and the unit.
  static QString bilanzText(const Element *kanal, int satz);

private:
  QLabel *statusName(int i) const;
  QLabel *statusWert(int i) const;
  QLabel *bilanzName(int i) const;
  QLabel *bilanzWert(int i) const;

  Ui::LiveView *ui;
  QList<Element *> statusChannels;
  QList<Element *> balanceChannels;
};

#endif // LIVEVIEW_H
