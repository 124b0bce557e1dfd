#ifndef QCHARTVIEWER_H
#define QCHARTVIEWER_H

// A label that shows one chart image and turns the mouse into view-port
// changes: drag to scroll (or, for the 3-D chart, to rotate), zoom in and out
// at a point or to a rectangle, the wheel, tool tips from the image map.

#include <QColor>
#include <QDateTime>
#include <QLabel>
#include <QPoint>
#include <memory>

#include "imagemap.h"
#include "viewport.h"

namespace chart {
class XYChart;
}

// The time of a hot spot as its title writes it ("hh:mm:ss  dd.MM.yy", the
// second line of "{value|2}\n{x|hh:nn:ss  dd.mm.yy}\n$${dataSet}"); two-digit
// years are 2000 to 2099. Invalid for any other text.
QDateTime leseSpotZeit(const QString &zeitText);

class QChartViewer : public QLabel, public chart::ViewPortManager {
  Q_OBJECT
public:
  // Mouse usage.
  enum { MouseUsageDefault = 0, MouseUsageScroll = 1, MouseUsageZoomIn = 3, MouseUsageZoomOut = 4 };

  explicit QChartViewer(QWidget *parent = nullptr);
  ~QChartViewer() override;

  // Shows the image: fixes the widget to its size, takes its metrics for the
  // view port, clears the image map. `chart` stays the caller's.
  virtual void setChart(chart::XYChart *chart);
  // For charts that are not XY charts (the 3-D surface): an image and the
  // metrics of its plot area.
  virtual void setImage(const QImage &bild, const chart::ChartMetrics &metrics);
  virtual chart::XYChart *getChart() const { return aktuell; }
  virtual void setImageMap(const chart::ImageMap &map);
  virtual const chart::ImageMap &getImageMap() const { return karte; }
  virtual void setDefaultToolTip(const QString &text) { standardTip = text; }
  virtual void setSelectionBorderWidth(int w) { rahmenBreite = w; }
  virtual int getSelectionBorderWidth() const { return rahmenBreite; }
  virtual void setSelectionBorderColor(const QColor &c);
  virtual QColor getSelectionBorderColor() const { return rahmenFarbe; }
  virtual void setMouseUsage(int usage) { nutzung = usage; }
  virtual int getMouseUsage() const { return nutzung; }
  virtual void setZoomDirection(int d) { zoomRichtung = d; }
  virtual int getZoomDirection() const { return zoomRichtung; }
  virtual void setScrollDirection(int d) { scrollRichtung = d; }
  virtual int getScrollDirection() const { return scrollRichtung; }
  virtual void setZoomInRatio(double r) { zoomInFaktor = r; }
  virtual double getZoomInRatio() const { return zoomInFaktor; }
  virtual void setZoomOutRatio(double r) { zoomOutFaktor = r; }
  virtual double getZoomOutRatio() const { return zoomOutFaktor; }
  virtual void setMinimumDrag(int pixel) { minZiehen = pixel; }
  virtual int getMinimumDrag() const { return minZiehen; }
  virtual void setUpdateInterval(int ms) { intervall = ms; }
  virtual int getUpdateInterval() const { return intervall; }
  virtual bool needUpdateChart() const { return chartAnfrage; }
  virtual bool needUpdateImageMap() const { return kartenAnfrage; }
  virtual void updateViewPort(bool chartNeu, bool kartenNeu);
  virtual void updateCursor();

  // The 3-D chart turns its surface by dragging: viewChanged(dx, dy, 0).
  void setRotateByDrag(bool an) { drehen = an; }
  bool getRotateByDrag() const { return drehen; }

signals:
  void viewPortChanged();
  void clicked(QMouseEvent *event);
  void mouseMove(QMouseEvent *event);
  void viewChanged(int x, int y, int zoom);
  void mouseRightPressed(int x);
  void wheelScroll(int x);
  void wheelZoom(int x);
  void WheelScrollDays(int x);
  void newToolTip(QString text);
  void rightclick(QDateTime zeit);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void timerEvent(QTimerEvent *event) override;

private:
  void bildZeigen(const QImage &bild, const chart::ChartMetrics &metrics);
  // Whether a move of (dx, dy) counts on an axis that direction allows;
  // `erreicht` accepts a move equal to the minimum drag.
  bool genugGezogen(int dx, int dy, int richtung, bool erreicht) const;
  // The zoom rectangle from the press point to p as the zoom direction
  // allows it (full plot height or width on the other axis).
  QRect zoomRechteck(const QPoint &p) const;
  void rechteckZeigen(const QRect &r);
  void rechteckVerbergen();
  void spotVerfolgen(const QPoint &p);

  chart::XYChart *aktuell = nullptr;
  chart::ImageMap karte;
  QString standardTip;
  QColor rahmenFarbe = Qt::black;
  int rahmenBreite = 2;
  int nutzung = MouseUsageScroll;
  int zoomRichtung = 2;
  int scrollRichtung = 2;
  double zoomInFaktor = 2.0;
  double zoomOutFaktor = 0.5;
  int minZiehen = 5;
  int intervall = 20;
  bool drehen = false;
  QPoint druckPunkt;
  bool gedrueckt = false; // left button pressed inside the plot area
  bool ziehen = false;    // the move since the press reached the minimum drag
  bool imPlot = false;
  int spot = -1;
  bool spotKlickbar = false;
  bool chartAnfrage = false, kartenAnfrage = false;
  bool imSignal = false;
  int timerId = 0;
  QLabel *rahmen[4] = {nullptr, nullptr, nullptr, nullptr};
};

#endif // QCHARTVIEWER_H
