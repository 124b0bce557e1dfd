#ifndef AUSWAHLPANELS_H
#define AUSWAHLPANELS_H

#include <QStringList>
#include <QVector>
#include <functional>

class Element;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QPushButton;

// The channel selection of the "Auswahl" page: one row per channel (check
// box, name field, colour button) in an input and an output panel, and, when
// the definition file names groups, one button per group above them and one
// pair of panels per group, of which only the selected groups show.
//
// The rows belong to the channels; the panels and group buttons belong to
// this object. Free the buttons before the channels that hold them and the
// panels after the channels (whose rows sit in them).
class AuswahlPanels {
public:
  AuswahlPanels(QFrame *knopfLeiste, QFrame *eingaenge, QFrame *ausgaenge);
  ~AuswahlPanels();
  AuswahlPanels(const AuswahlPanels &) = delete;
  AuswahlPanels &operator=(const AuswahlPanels &) = delete;

  // Group buttons from `gruppen` (each name followed by "#Aktiv#" or
  // "*Aktiv*"), handed to the channels that belong to them. A click calls
  // `beiWahl`, which arranges the panels anew.
  void gruppenAufbauen(const QStringList &gruppen, const QVector<Element *> &kanaele,
                       const std::function<void()> &beiWahl);
  bool hatGruppen() const { return !gruppenKnoepfe.isEmpty(); }

  // Places every channel's row in its panel.
  void aufbauen(const QVector<Element *> &kanaele);
  // Sizes the panels and their frames: the selected groups stacked.
  void anordnen(const QVector<Element *> &kanaele);

  void knoepfeFreigeben();
  void freigeben();

private:
  QFrame *knopfLeiste;
  QFrame *eingaengeRahmen;
  QFrame *ausgaengeRahmen;
  QVector<QPushButton *> gruppenKnoepfe;
  QVector<QGroupBox *> gruppenBoxen; // without groups: [0] inputs, [1] outputs
  QHBoxLayout *gruppenLayout = nullptr;
};

#endif // AUSWAHLPANELS_H
