#ifndef BEFUNDESEITE_H
#define BEFUNDESEITE_H

// The "Befunde" tab of the logging page: the findings of the logging in a
// list sortable by every column (severity and times by their value), the
// rules that could not be checked, a switch to shade all findings in the
// chart and the button of the limits dialog. It presents; the findings come
// from befunde::pruefe().

#include <QWidget>

#include "befunde.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class BefundeSeite : public QWidget {
  Q_OBJECT
public:
  explicit BefundeSeite(QWidget *parent = nullptr);

  // Shows the result; the channel names come from the input.
  void zeige(const befunde::Eingabe &e, const befunde::Ergebnis &r);
  // While the findings are being computed.
  void rechnet();
  void leeren();
  // The tab's title: "Befunde" with the count per severity.
  QString titel() const;
  bool schattieren() const;
  const befunde::Ergebnis &ergebnis() const { return angezeigt; }
  QTreeWidget *liste() const { return baum; }
  void retranslate();

signals:
  // A finding was double-clicked: its position in ergebnis().befunde.
  void befundGewaehlt(int index);
  void schattierenGeaendert(bool an);
  void grenzenGewuenscht();

private:
  QTreeWidget *baum;
  QLabel *nichtGeprueft;
  QLabel *stand;
  QCheckBox *schattierenBox;
  QPushButton *grenzenKnopf;
  befunde::Ergebnis angezeigt;
  bool berechnet = false;
};

#endif // BEFUNDESEITE_H
