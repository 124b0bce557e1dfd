#include "chart3d.h"
#include "ui_chart3d.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <cmath>

#include "charttime.h"
#include "dialogseam.h"
#include "element.h"
#include "pdfausgabe.h"
#include "pdfdialog.h"
#include "surfacechart.h"
#include "zeitraum.h"

namespace {

// Printed sizes are pixels at 171 dots per inch.
constexpr double DruckDpi = 171.0;
constexpr double A3Faktor = 1.4141961231470923;

// The size fields hold up to four digits; blanks of the mask do not count.
int feldWert(QString text) {
  return text.remove(QLatin1Char(' ')).toInt();
}

} // namespace

Chart3D::Chart3D(QWidget *parent) : QWidget(parent), ui(new Ui::Chart3D) {
  ui->setupUi(this);
  bauTimer = new QTimer(this);
  bauTimer->setSingleShot(true);
  connect(bauTimer, &QTimer::timeout, this, &Chart3D::bauen);

  ui->Chart->setMouseUsage(QChartViewer::MouseUsageScroll);
  ui->Chart->setRotateByDrag(true);
  connect(ui->Chart, &QChartViewer::viewChanged, this, &Chart3D::onViewChanged);
  // The viewer takes the size of each image; the frame around it follows
  // the page, and a new frame size asks for a chart of that size.
  ui->frame_3DGrafik->installEventFilter(this);

  blick.manuell = !ui->checkBox_Skalierung->isChecked();
  groesseLesen();
  groessenfelderZeigen(blick.manuell);
  ui->button_Diagramm3D_PDF->setEnabled(false);
  ui->button_Diagramm3D_Drucken->setEnabled(false);
}

Chart3D::~Chart3D() {
  delete ui;
}

void Chart3D::setKanaele(const QVector<Element *> &neu, const Zeitraum &zeitraum, const double *achse) {
  Element *gewaehlt = kanaele.value(aktuell);
  kanaele = neu;
  zeitachse = achse;
  anzahl = zeitraum.istLeer() ? 0 : zeitraum.anzahl;
  aktuell = qMax(0, int(kanaele.indexOf(gewaehlt)));
  ui->comboBox_Kanal->clear();
  for (const Element *e : std::as_const(kanaele))
    ui->comboBox_Kanal->addItem(e->getBezeichnung());
  ui->comboBox_Kanal->setCurrentIndex(kanaele.isEmpty() ? -1 : aktuell);
  ui->button_Diagramm3D_PDF->setEnabled(!kanaele.isEmpty());
  ui->button_Diagramm3D_Drucken->setEnabled(!kanaele.isEmpty());
  // The surface of the same channel over the same records is there already
  // (the page hands the channels over each time the tab is shown).
  const Element *e = kanaele.value(aktuell);
  const bool gleich = e && e->getRohwerte() == vorbereitetWerte && zeitachse == vorbereitetAchse &&
                      anzahl == vorbereitetAnzahl && daten.tage > 0;
  if (!gleich)
    vorbereiten();
}

void Chart3D::leeren() {
  bauTimer->stop();
  ausstehend = false;
  veraltet = false;
  kanaele.clear();
  zeitachse = nullptr;
  anzahl = 0;
  aktuell = 0;
  daten = chart3dbau::Flaeche();
  bildschirmChart.vergessen();
  vorbereitetWerte = nullptr;
  vorbereitetAchse = nullptr;
  vorbereitetAnzahl = 0;
  druckBild = QPixmap();
  ui->comboBox_Kanal->clear();
  ui->Chart->setImage(QImage(), chart::ChartMetrics());
  ui->button_Diagramm3D_PDF->setEnabled(false);
  ui->button_Diagramm3D_Drucken->setEnabled(false);
}

void Chart3D::retranslate() {
  ui->retranslateUi(this);
  bildschirmChart.vergessen();
  if (!kanaele.isEmpty())
    bauAnfordern();
}

void Chart3D::vorbereiten() {
  const Element *e = kanaele.value(aktuell);
  if (!e) {
    daten = chart3dbau::Flaeche();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  daten = chart3dbau::vorbereiten(zeitachse, e->getRohwerte(), anzahl);
  QApplication::restoreOverrideCursor();
  vorbereitetWerte = e->getRohwerte();
  vorbereitetAchse = zeitachse;
  vorbereitetAnzahl = anzahl;
}

void Chart3D::on_comboBox_Kanal_activated(int index) {
  if (index < 0 || index >= kanaele.size())
    return;
  aktuell = index;
  vorbereiten();
  bauAnfordern();
}

void Chart3D::onViewChanged(int x, int y, int) {
  // Whole steps of five pixels turn by one degree; a slower mouse does not
  // turn the surface at all.
  const int drehung = x / 5, neigung = -(y / 5);
  if (drehung == 0 && neigung == 0)
    return;
  blick.rotation += drehung;
  blick.elevation += neigung;
  bauAnfordern();
}

void Chart3D::on_checkBox_Skalierung_toggled(bool checked) {
  groessenfelderZeigen(!checked);
  blick.manuell = !checked;
  bauAnfordern();
}

void Chart3D::groessenfelderZeigen(bool sichtbar) {
  for (QWidget *w : {static_cast<QWidget *>(ui->button_Breite), static_cast<QWidget *>(ui->lineEdit_Breite),
                     static_cast<QWidget *>(ui->button_Tiefe), static_cast<QWidget *>(ui->lineEdit_Tiefe),
                     static_cast<QWidget *>(ui->button_Hoehe), static_cast<QWidget *>(ui->lineEdit_Hoehe)})
    w->setVisible(sichtbar);
}

void Chart3D::groesseLesen() {
  blick.groesse.x = feldWert(ui->lineEdit_Tiefe->text());
  blick.groesse.y = feldWert(ui->lineEdit_Breite->text());
  blick.groesse.z = feldWert(ui->lineEdit_Hoehe->text());
}

void Chart3D::on_lineEdit_Breite_textChanged(const QString &) {
  groesseLesen();
  bauAnfordern();
}

void Chart3D::on_lineEdit_Tiefe_textChanged(const QString &) {
  groesseLesen();
  bauAnfordern();
}

void Chart3D::on_lineEdit_Hoehe_textChanged(const QString &) {
  groesseLesen();
  bauAnfordern();
}

void Chart3D::setBauVerzoegerung(int ms) {
  verzoegerung = ms;
}

void Chart3D::bauAnfordern() {
  if (bauTimer->isActive())
    return;
  ausstehend = true;
  // The first turn of a drag builds at once; the following ones come
  // together in one build per delay after the last build.
  qint64 warten = 0;
  if (letzterBau.isValid())
    warten = qMax<qint64>(0, verzoegerung - letzterBau.elapsed());
  bauTimer->start(int(warten));
}

void Chart3D::bauen() {
  ausstehend = false;
  if (kanaele.isEmpty())
    return;
  // A hidden tab draws when it is shown again.
  if (!isVisible()) {
    veraltet = true;
    return;
  }
  const QWidget *rahmen = ui->frame_3DGrafik;
  const QSize groesse = chart3dbau::bildschirmGroesse(rahmen->width(), rahmen->height());
  if (groesse.width() < 1 || groesse.height() < 1)
    return;
  // A turn draws the surface built before from another angle.
  const QImage bild = bildschirmChart.bild(daten, blick, rahmen->width(), rahmen->height());
  // The whole image turns the surface when dragged.
  chart::ChartMetrics m;
  m.width = m.plotWidth = bild.width();
  m.height = m.plotHeight = bild.height();
  ui->Chart->setImage(bild, m);
  letzterBau.start();
  ++baue;
}

bool Chart3D::eventFilter(QObject *objekt, QEvent *event) {
  if (objekt == ui->frame_3DGrafik && event->type() == QEvent::Resize && !kanaele.isEmpty())
    bauAnfordern();
  return QWidget::eventFilter(objekt, event);
}

void Chart3D::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (veraltet) {
    veraltet = false;
    bauAnfordern();
  }
}

std::unique_ptr<chart::SurfaceChart> Chart3D::druckChart() const {
  return chart3dbau::baue(daten, blick, ui->frame_3DGrafik->width(), ui->frame_3DGrafik->height(), true);
}

QString Chart3D::druckTitel() const {
  const Element *e = kanaele.value(aktuell);
  QString kanal;
  if (e) {
    kanal = e->getBezeichnung();
    if (!e->getEinheit().isEmpty())
      kanal += QStringLiteral(" [%1]").arg(e->getEinheit());
  }
  return chart3dbau::titel(bezeichnung, daten, kanal);
}

void Chart3D::on_button_Diagramm3D_Drucken_clicked() {
  if (kanaele.isEmpty())
    return;
  const std::unique_ptr<chart::SurfaceChart> bild = druckChart();
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&drucker, this);
  if (DialogSeam::exec(&dialog) != QDialog::Accepted)
    return;
  // The resolution the painter draws in. Qt's PDF and CUPS engines report
  // a physical resolution of 1200 whatever the printer was set to.
  const double f = drucker.logicalDpiX() / DruckDpi;
  double breite = std::round(f * chart3dbau::DruckBreite);
  double bildBreite = std::round(f * 1840);
  double bildY = std::round(f * 1200);
  if (drucker.pageLayout().pageSize().id() == QPageSize::A3) {
    breite *= A3Faktor;
    bildBreite *= A3Faktor;
    bildY *= A3Faktor;
  }
  drucker.setPageOrientation(QPageLayout::Landscape);
  chart3dbau::maleSeite(drucker, bild.get(), druckTitel(), druckBild, int(breite), int(bildBreite),
                        int(bildY));
}

void Chart3D::on_button_Diagramm3D_PDF_clicked() {
  if (kanaele.isEmpty())
    return;
  const std::unique_ptr<chart::SurfaceChart> bild = druckChart();
  const QString titel = druckTitel();
  // The suggested name holds the days of the surface.
  const QDate erster = daten.tagAchse.isEmpty() ? QDate() : chart::ChartTime::toDate(daten.tagAchse.first());
  const QDate letzter = daten.tagAchse.isEmpty() ? QDate() : chart::ChartTime::toDate(daten.tagAchse.last());
  const QString datei =
      pdfausgabe::dateiErfragen(this, speicherPfad, pdfausgabe::dateiVorschlag(bezeichnung, erster, letzter));
  if (datei.isEmpty())
    return;
  const bool geschrieben = pdfausgabe::schreiben(datei, [&](QPrinter &drucker) {
    return chart3dbau::maleSeite(drucker, bild.get(), titel, druckBild, 1870, 1870, 1200);
  });
  const QString ordner = pdfausgabe::meldeSpeichern(this, datei, geschrieben);
  if (ordner.isEmpty())
    return;
  speicherPfad = ordner;
  emit fileSavePathChanged(ordner);
}
