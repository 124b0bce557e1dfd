#include "diagramm.h"
#include "ui_diagramm.h"

#include <QTimer>

#include "element.h"
#include "liveview.h"

Diagramm::Diagramm(QWidget *parent) : QWidget(parent), ui(new Ui::Diagramm) {
  ui->setupUi(this);
  live = ui->LiveView_Widget;
}

Diagramm::~Diagramm() {
  delete ui;
}

bool Diagramm::setKanaele(const QVector<Element *> &k) {
  kanaele = k;
  return !k.isEmpty();
}
void Diagramm::setZeitraum(const Zeitraum &z, const double *achse) {
  zeitraum = z;
  zeitachse = achse;
}
void Diagramm::neuesLogging() {}
void Diagramm::zeigeDatenpunkt(const QDateTime &) {}
void Diagramm::retranslate() {
  ui->retranslateUi(this);
}
void Diagramm::on_Button_Datum_Last_clicked() {}
void Diagramm::on_Butto_Datum_Next_clicked() {}
void Diagramm::on_Button_Zoom_IN_clicked() {}
void Diagramm::on_Button_Zoom_Out_clicked() {}
void Diagramm::on_Button_Fadenkreuz_clicked(bool) {}
void Diagramm::on_Button_HandScroll_clicked(bool) {}
void Diagramm::on_ScrollBarDiagramm_sliderMoved(int) {}
void Diagramm::on_comboBox_currentIndexChanged(int) {}
void Diagramm::on_comboBox_activated(int) {}
void Diagramm::onChartMouseScroll(qint32, qint32, double, double) {}
void Diagramm::onChartZoomDrag(double, double, double, double) {}
void Diagramm::onMouseLocationChanged(double) {}
void Diagramm::onMouseDateChanged(QDateTime) {}
void Diagramm::onWheelScroll(double) {}
void Diagramm::onDatapoint(QDateTime) {}
void Diagramm::onKanalAusblenden(int) {}
void Diagramm::on_comboBox_XAchse_currentIndexChanged(int) {}
void Diagramm::on_comboBox_XAchse_activated(int) {}
void Diagramm::on_ScrollBarDiagramm_valueChanged(int) {}
void Diagramm::resizeEvent(QResizeEvent *) {}
void Diagramm::bauAnfordern() {}
void Diagramm::bauen() {}
void Diagramm::zoomKnoepfe() {}
void Diagramm::bereichListeFuellen() {}
void Diagramm::kanaeleSortieren() {}
void Diagramm::zeigeAuslesung(const QDateTime &) {}
