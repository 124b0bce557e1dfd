#include "chartviewer.h"

// Placeholder until the viewer lands: paints nothing, emits nothing.

#include "xychart.h"

ChartViewer::ChartViewer(QWidget *parent) : QWidget(parent) {}
void ChartViewer::setCharts(chart::XYChart &, const ChartGeometrie &, chart::XYChart &,
                            const ChartGeometrie &) {}
void ChartViewer::setImageMap(const chart::ImageMap &, bool) {}
void ChartViewer::setKanaele(const QVector<Element *> &k) {
  kanaele = k;
}
void ChartViewer::setAusgangAnzahl(int anzahl) {
  ausgaenge = anzahl;
}
void ChartViewer::setModus(int m) {
  mode = m;
}
void ChartViewer::clearPixmaps() {}
QString ChartViewer::labelText(const QString &, bool) {
  return {};
}
void ChartViewer::onEscapePresst() {}
void ChartViewer::onKanalAusblenden() {}
void ChartViewer::onInTabelleAnzeigen() {}
void ChartViewer::paintEvent(QPaintEvent *) {}
void ChartViewer::mousePressEvent(QMouseEvent *) {}
void ChartViewer::mouseMoveEvent(QMouseEvent *) {}
void ChartViewer::mouseReleaseEvent(QMouseEvent *) {}
void ChartViewer::wheelEvent(QWheelEvent *) {}
void ChartViewer::contextMenuEvent(QContextMenuEvent *) {}
bool ChartViewer::imOberenPlot(const QPoint &) const {
  return false;
}
bool ChartViewer::imUnterenPlot(const QPoint &) const {
  return false;
}
