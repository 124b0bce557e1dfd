#include "diagrammdruck.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "charttime.h"
#include "pdfausgabe.h"

namespace diagrammdruck {

namespace {

int gerundet(double x) {
  return int(std::lround(x));
}

// The height of `bild` scaled to `breite`.
int hoeheBei(const QImage &bild, int breite) {
  if (bild.isNull() || bild.width() <= 0)
    return 0;
  return gerundet(double(breite) * bild.height() / bild.width());
}

// Draws `bild` at (x, y) scaled to `breite`. The printer receives the image
// as it is and a scale: a printer's resolution would make an image scaled
// beforehand hundreds of megabytes large.
void zeichne(QPainter &p, int x, int y, int breite, const QImage &bild) {
  if (bild.isNull() || breite <= 0)
    return;
  p.drawImage(QRect(x, y, breite, hoeheBei(bild, breite)), bild);
}

// A chart painted at (x, y) scaled from its own width to `breite`: lines
// and text reach the printer as they are.
void zeichne(QPainter &p, double x, double y, double breite, chart::XYChart *c) {
  if (!c || c->width() <= 0 || breite <= 0)
    return;
  p.save();
  p.translate(x, y);
  const double f = breite / c->width();
  p.scale(f, f);
  p.setClipRect(QRectF(0, 0, c->width(), c->height()));
  c->draw(p);
  p.restore();
}

// The print picture: scaled to `breite`, but never beyond the printable
// area's lower edge `unten`, where its last lines would be cut off; a
// picture too high for that is made smaller, keeping its proportions.
void zeichneDruckBild(QPainter &p, int x, int y, int breite, int unten, const QImage &bild) {
  if (bild.isNull() || bild.height() <= 0)
    return;
  const int hoehe = hoeheBei(bild, breite);
  if (y + hoehe > unten)
    breite = gerundet(double(qMax(0, unten - y)) * bild.width() / bild.height());
  zeichne(p, x, y, breite, bild);
}

bool beenden(QPainter &p, QPrinter &drucker) {
  return p.end() && drucker.printerState() != QPrinter::Error;
}

} // namespace

Charts baue(diagrammbau::Eingabe e, const QString &anlage) {
  e.stil = diagrammbau::Stil::druck();
  e.groesse = QSize(diagrammbau::DruckBreite, diagrammbau::DruckHoeheOben + diagrammbau::DruckHoeheUnten);
  diagrammbau::Ergebnis r = diagrammbau::baue(e);
  Charts c;
  c.oben = std::move(r.oben);
  c.unten = std::move(r.unten);
  c.titel = titel(anlage, e.t0, e.t1);
  return c;
}

QString titel(const QString &anlage, double t0, double t1) {
  const QString format = QStringLiteral("dd.MM.yyyy hh:mm");
  const QString zeit = QCoreApplication::translate("diagrammdruck", "%1 bis %2")
                           .arg(chart::ChartTime::toDateTime(t0).toString(format),
                                chart::ChartTime::toDateTime(t1).toString(format));
  return anlage.trimmed().isEmpty() ? zeit : anlage.trimmed() + QStringLiteral(" – ") + zeit;
}

QImage bild(const Charts &charts) {
  const int h = charts.hoeheOben() + 10 + (charts.unten ? charts.unten->height() : 0);
  QImage b(diagrammbau::DruckBreite, qMax(1, h), QImage::Format_ARGB32_Premultiplied);
  b.fill(Qt::white);
  QPainter p(&b);
  if (charts.oben)
    charts.oben->draw(p);
  if (charts.unten) {
    p.translate(0, charts.hoeheOben() + 10);
    charts.unten->draw(p);
  }
  return b;
}

Lage druckLage(double f, bool a3, int hoeheOben) {
  Lage l;
  l.chartBreite = gerundet(f * 1900);
  l.bildX = gerundet(f * 90);
  l.bildY = gerundet(f * 1180);
  l.bildBreite = gerundet(f * 1820);
  l.untenY = gerundet(f * hoeheOben + 90);
  if (a3) {
    for (int *v : {&l.chartBreite, &l.bildX, &l.bildY, &l.bildBreite, &l.untenY})
      *v = gerundet(*v * A3Faktor);
  }
  return l;
}

bool drucke(QPrinter &drucker, const Charts &charts, const QImage &druckBild) {
  drucker.setPageOrientation(QPageLayout::Landscape);
  // The resolution the painter draws in. Qt's PDF and CUPS engines report
  // a physical resolution of 1200 whatever the printer was set to, so the
  // physical figure would draw too large on any other setting.
  const double f = double(drucker.logicalDpiX()) / Aufloesung;
  const bool a3 = drucker.pageLayout().pageSize().id() == QPageSize::A3;
  const Lage l = druckLage(f, a3, charts.hoeheOben());
  QPainter p;
  if (!p.begin(&drucker))
    return false;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  zeichne(p, 0, 0, l.chartBreite, charts.oben.get());
  zeichne(p, 0, l.untenY, l.chartBreite, charts.unten.get());
  zeichneDruckBild(p, l.bildX, l.bildY, l.bildBreite, drucker.height(), druckBild);
  return beenden(p, drucker);
}

bool malePdf(QPrinter &drucker, const Charts &charts, const QImage &druckBild) {
  QPainter p;
  if (!p.begin(&drucker))
    return false;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  zeichne(p, 0, 0, diagrammbau::DruckBreite, charts.oben.get());
  const int untenY = charts.hoeheOben() + 10;
  zeichne(p, 0, untenY, diagrammbau::DruckBreite, charts.unten.get());
  // The heading line in the strip between the charts and the print
  // picture, so that the page keeps its layout.
  const int titelY = untenY + (charts.unten ? charts.unten->height() : 0);
  zeichneTitel(p, QRectF(90, titelY, diagrammbau::DruckBreite - 110, qMax(0, 1165 - titelY)), charts.titel);
  zeichneDruckBild(p, 80, 1165, 1720, drucker.height(), druckBild);
  return beenden(p, drucker);
}

bool schreibePdf(const QString &pfad, const Charts &charts, const QImage &druckBild) {
  return pdfausgabe::schreiben(pfad, [&](QPrinter &drucker) { return malePdf(drucker, charts, druckBild); });
}

void zeichneTitel(QPainter &p, const QRectF &r, const QString &titel) {
  if (titel.isEmpty() || r.height() <= 0)
    return;
  p.save();
  QFont schrift = p.font();
  schrift.setPointSizeF(8.5);
  schrift.setBold(true);
  p.setFont(schrift);
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, titel);
  p.restore();
}

} // namespace diagrammdruck
