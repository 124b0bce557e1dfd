#ifndef CHARTVIEWER_H
#define CHARTVIEWER_H

// Paints the two charts of the 2-D view stacked (the upper "Eingänge" chart,
// the lower "Ausgänge" chart directly below it) and draws its own cross-hair,
// zoom rectangle and value label on top. Mouse and wheel become signals; the
// view (Diagramm) moves its window in answer. Only pixmaps and image maps are
// kept: the charts belong to the caller and may go once setCharts returns.

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>
#include <memory>

#include "chartgeometrie.h"
#include "imagemap.h"

class Element;
class QMenu;
class QPainter;
namespace chart {
class XYChart;
}

class ChartViewer : public QWidget {
  Q_OBJECT
public:
  explicit ChartViewer(QWidget *parent = nullptr);

  // Renders both charts into the pixmaps and repaints.
  void setCharts(chart::XYChart &oben, const ChartGeometrie &geoOben, chart::XYChart &unten,
                 const ChartGeometrie &geoUnten);
  // The hot spots of the upper (oben) or lower chart; an empty map has none.
  void setImageMap(const chart::ImageMap &map, bool oben);
  // The drawn channels, in the view's order, and how many are outputs (to
  // take the band offsets off the values under the mouse). A hot spot
  // belongs to the channel with its data-set index in its chart (inputs
  // above, outputs below), so channels not drawn must not be in the vector:
  // their data-set index is stale. Kanalausblenden gives a position in it.
  void setKanaele(const QVector<Element *> &kanaele);
  void setAusgangAnzahl(int anzahl);
  // A legend row of a chart, in that chart's coordinates: a drawn channel
  // (its position in the channel vector) or a hidden one that is still
  // listed (the view's number for it).
  struct LegendenZeile {
    QRect bereich;
    QString name;              // the channel's name, for tool tips
    bool gekuerzt = false;     // the drawn name is cut short
    bool ausgeblendet = false; // greyed: a click shows the channel again
    int position = -1;
  };
  // The legend rows of both charts: inputs above, outputs below. A click on
  // a drawn channel's row hides it as the context menu does
  // (Kanalausblenden), one on a hidden channel's row shows it again
  // (Kanaleinblenden); a shortened name shows whole as the row's tool tip.
  void setLegende(const QVector<LegendenZeile> &oben, const QVector<LegendenZeile> &unten);
  // The legend row under p (widget coordinates), null for none.
  const LegendenZeile *legendenZeile(const QPoint &p) const;
  // The position in the channel vector of the drawn channel whose legend
  // row is under p, -1 for none; `gekuerzt` tells whether its name is cut.
  int legendenKanal(const QPoint &p, bool *gekuerzt = nullptr) const;
  // The tool tip of the legend row under p: the full name of a shortened
  // one, or for a hidden channel that a click shows it; empty elsewhere.
  QString legendenTipp(const QPoint &p) const;
  // 3 cross-hair (default), 1 hand scroll.
  void setModus(int modus);
  int modus() const { return mode; }
  void clearPixmaps();

  // The label beside the cross-hair for a hot-spot title, as the tests and
  // the readout need it: "%1:  %3 %4\n\n%2" (name, time text, value or value
  // text, unit), or "" for an unknown data set or a status value without text.
  // Sets the hot-spot time, channel index and channel type as a side effect.
  QString labelText(const QString &titel, bool obenChart);

  // The readout at the cross-hair: every drawn channel's value at the record
  // under it, painted in a box at the top of the upper plot on the side away
  // from the cross-hair while the cross-hair is in a plot. The view fills it;
  // an empty list paints no box.
  struct AuslesungZeile {
    QString name;
    QString wert;
    QColor farbe;
  };
  void setAuslesung(const QString &kopf, const QVector<AuslesungZeile> &zeilen);
  const QVector<AuslesungZeile> &auslesung() const { return auslesungZeilen; }
  QString auslesungKopf() const { return kopfZeile; }
  // Puts the cross-hair at a fraction of the plot width (0 the left edge, 1
  // the right), at the height it had when that lies in a plot, else in the
  // middle of the upper plot; a fraction outside [0, 1) or not a number
  // hides it. The view calls it after the window changed so the cross-hair
  // stays at its time or goes.
  void fadenkreuzAuf(double anteil);
  void fadenkreuzVerbergen();
  bool fadenkreuzSichtbar() const;
  int fadenkreuzX() const { return maus.x(); }
  QRect obererPlotBereich() const { return obererPlot(); }

  QString getLabelText() const { return label; }
  QDateTime hotSpotZeit() const { return spotZeit; }
  int hotSpotKanal() const { return spotKanal; }

  // The context menu for a hot spot under p (widget coordinates): "\"name\"
  // ausblenden" (disabled with a single channel), a line, "Wert in Tabelle
  // anzeigen". Null where there is no hot spot of a known channel. The
  // context menu event opens it; tests look at it without opening it.
  std::unique_ptr<QMenu> kontextMenue(const QPoint &p);

signals:
  void ChartMouseScroll(qint32 DirectionX, qint32 DirectionY, double ScrollPercentX, double ScrollPercentY);
  // The zoom rectangle's numbers are ratios of the plot size to a distance
  // from the plot's top or left edge; an edge of the rectangle on the plot's
  // edge gives an infinite ratio (nothing moves on that side).
  void ChartZoomDrag(double ProzentYOben, double ProzentXUnten, double StartPosition, double Resolution);
  void Kanalausblenden(int index);
  // A click on a hidden channel's legend row: LegendenZeile::position.
  void Kanaleinblenden(int nummer);
  void dataPoint(QDateTime zeit);
  void MouseLocation(double x);
  void WheelScroll(double x);
  void MouseDateChanged(QDateTime zeit);
  // The mouse left the plots (or the widget): no cross-hair, no readout.
  void MausVerlassen();

public slots:
  void onEscapePresst();
  void onKanalAusblenden();
  void onInTabelleAnzeigen();

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void leaveEvent(QEvent *event) override;
  bool event(QEvent *event) override;

private:
  bool imOberenPlot(const QPoint &p) const;
  bool imUnterenPlot(const QPoint &p) const;
  // The plot areas in widget coordinates (the lower one below the upper chart).
  QRect obererPlot() const;
  QRect untererPlot() const;
  // Looks up the hot spot under p; a new one sets the label. True when p
  // lies on a hot spot.
  bool spotSuchen(const QPoint &p);
  void zeigerSetzen();
  void auslesungMalen(QPainter &p, const QRect &oben);

  QPixmap pixOben, pixUnten;
  ChartGeometrie gOben, gUnten;
  chart::ImageMap mapOben, mapUnten;
  int spotOben = 0, spotUnten = 0;
  int mode = 3;
  QVector<Element *> kanaele;
  int ausgaenge = 0;
  QString label;
  QFont schrift; // of the label
  QString spotZeitText;
  QDateTime spotZeit;
  int spotKanal = -1;
  int spotTyp = -1;
  QVector<LegendenZeile> legendeOben, legendeUnten;
  QVector<AuslesungZeile> auslesungZeilen;
  QString kopfZeile;
  bool imPlotGemeldet = false;
  QPoint maus, druck;
  bool gedrueckt = false;
  bool zoomZiehen = false;
  bool zoomUnten = false;
  bool menueOffen = false;
};

#endif // CHARTVIEWER_H
