#include "diagrammdruck.h"

#include <QPainter>
#include <QPrinter>
#include <cmath>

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

Charts baue(diagrammbau::Eingabe e) {
  e.stil = diagrammbau::Stil::druck();
  e.groesse = QSize(diagrammbau::DruckBreite, diagrammbau::DruckHoeheOben + diagrammbau::DruckHoeheUnten);
  diagrammbau::Ergebnis r = diagrammbau::baue(e);
  Charts c;
  if (r.oben)
    c.oben = r.oben->makeImage();
  if (r.unten)
    c.unten = r.unten->makeImage();
  return c;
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
  const Lage l = druckLage(f, a3, charts.oben.height());
  QPainter p;
  if (!p.begin(&drucker))
    return false;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  zeichne(p, 0, 0, l.chartBreite, charts.oben);
  zeichne(p, 0, l.untenY, l.chartBreite, charts.unten);
  zeichneDruckBild(p, l.bildX, l.bildY, l.bildBreite, drucker.height(), druckBild);
  return beenden(p, drucker);
}

bool malePdf(QPrinter &drucker, const Charts &charts, const QImage &druckBild) {
  QPainter p;
  if (!p.begin(&drucker))
    return false;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(0, 0, charts.oben);
  p.drawImage(0, charts.oben.height() + 10, charts.unten);
  zeichneDruckBild(p, 80, 1165, 1720, drucker.height(), druckBild);
  return beenden(p, drucker);
}

bool schreibePdf(const QString &pfad, const Charts &charts, const QImage &druckBild) {
  return pdfausgabe::schreiben(pfad, [&](QPrinter &drucker) { return malePdf(drucker, charts, druckBild); });
}

} // namespace diagrammdruck
