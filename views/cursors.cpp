#include "cursors.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygon>

namespace cursors {

namespace {

// Draws one shape twice: into the bitmap (black where set) and, with every
// line two pixels wider and closed shapes filled, into the mask (opaque where
// set). The wider mask leaves a white rim, so the cursor shows on dark and on
// light charts alike.
using Zeichnung = void (*)(QPainter &p, bool maske);

void stift(QPainter &p, int breite, bool maske) {
  p.setPen(QPen(Qt::color1, breite + (maske ? 2 : 0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

QCursor baue(Zeichnung zeichne) {
  QBitmap bild(32, 32), maske(32, 32);
  bild.fill(Qt::color0);
  maske.fill(Qt::color0);
  {
    QPainter p(&maske);
    zeichne(p, true);
  }
  {
    QPainter p(&bild);
    zeichne(p, false);
  }
  return QCursor(bild, maske, 15, 15);
}

void pfeilWaagrecht(QPainter &p, bool maske) {
  stift(p, 1, maske);
  p.setBrush(Qt::color1);
  p.drawLine(5, 15, 25, 15);
  p.drawPolygon(QPolygon({QPoint(3, 15), QPoint(7, 11), QPoint(7, 19)}));
  p.drawPolygon(QPolygon({QPoint(27, 15), QPoint(23, 11), QPoint(23, 19)}));
}

void pfeilSenkrecht(QPainter &p, bool maske) {
  stift(p, 1, maske);
  p.setBrush(Qt::color1);
  p.drawLine(15, 5, 15, 25);
  p.drawPolygon(QPolygon({QPoint(15, 3), QPoint(11, 7), QPoint(19, 7)}));
  p.drawPolygon(QPolygon({QPoint(15, 27), QPoint(11, 23), QPoint(19, 23)}));
}

void pfeileBeide(QPainter &p, bool maske) {
  pfeilWaagrecht(p, maske);
  pfeilSenkrecht(p, maske);
}

// The lens is centred on the hot spot; the handle points down to the right.
void lupe(QPainter &p, bool maske) {
  stift(p, 2, maske);
  p.setBrush(maske ? QBrush(Qt::color1) : QBrush(Qt::NoBrush));
  p.drawEllipse(QPoint(15, 15), 8, 8);
  stift(p, 3, maske);
  p.drawLine(22, 22, 28, 28);
}

void lupePlus(QPainter &p, bool maske) {
  lupe(p, maske);
  if (maske)
    return;
  stift(p, 2, false);
  p.drawLine(11, 15, 19, 15);
  p.drawLine(15, 11, 15, 19);
}

void lupeMinus(QPainter &p, bool maske) {
  lupe(p, maske);
  if (maske)
    return;
  stift(p, 2, false);
  p.drawLine(11, 15, 19, 15);
}

} // namespace

// Built on first use and never freed: cursors are asked for until the last
// window closes, and destroying a pixmap after the application object is
// gone (static destructors) is not safe.
const QCursor &ziehen(int richtung) {
  static const QCursor *waagrecht = new QCursor(baue(pfeilWaagrecht));
  static const QCursor *senkrecht = new QCursor(baue(pfeilSenkrecht));
  static const QCursor *beide = new QCursor(baue(pfeileBeide));
  return richtung == 0 ? *waagrecht : richtung == 1 ? *senkrecht : *beide;
}

const QCursor &zoomIn() {
  static const QCursor *c = new QCursor(baue(lupePlus));
  return *c;
}

const QCursor &zoomOut() {
  static const QCursor *c = new QCursor(baue(lupeMinus));
  return *c;
}

const QCursor &keinZoom() {
  static const QCursor *c = new QCursor(baue(lupe));
  return *c;
}

} // namespace cursors
