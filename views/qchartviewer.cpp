#include "qchartviewer.h"

// Placeholder until the viewer lands.

#include "xychart.h"

QChartViewer::QChartViewer(QWidget *parent) : QLabel(parent) {}
QChartViewer::~QChartViewer() = default;
void QChartViewer::setChart(chart::XYChart *c) {
  aktuell = c;
}
void QChartViewer::setImage(const QImage &, const chart::ChartMetrics &) {}
void QChartViewer::setImageMap(const chart::ImageMap &map) {
  karte = map;
}
void QChartViewer::setSelectionBorderColor(const QColor &c) {
  rahmenFarbe = c;
}
void QChartViewer::updateViewPort(bool, bool) {}
void QChartViewer::updateCursor() {}
void QChartViewer::mousePressEvent(QMouseEvent *) {}
void QChartViewer::mouseMoveEvent(QMouseEvent *) {}
void QChartViewer::mouseReleaseEvent(QMouseEvent *) {}
void QChartViewer::wheelEvent(QWheelEvent *) {}
void QChartViewer::timerEvent(QTimerEvent *) {}
