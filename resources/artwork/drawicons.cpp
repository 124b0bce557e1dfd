// Draws the program's images into the given directory. The committed PNGs in
// resources/bilder come from this file; run the target heliada_drawicons and
// copy its output there after changing a drawing. With a second directory it
// also draws the logo as the desktop icon in the usual sizes, as
// <size>x<size>/heliada.png (packaging/icons/ holds those).
//
// All icons share one look: a 32 x 32 grid, a 2 px outline in the house colour
// rgb(6, 89, 105), light fills and one accent colour per icon.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

// The house colour draws every outline; the light variants fill surfaces, and red and green serve
// as accents.
const QColor house(6, 89, 105);
const QColor houseLight(214, 234, 238);
const QColor sun(245, 166, 35);
const QColor sunLight(255, 214, 102);
const QColor paper(255, 255, 255);
const QColor red(200, 40, 40);
const QColor green(40, 150, 70);

// Round caps and joins keep the 2 px strokes soft at the corners when an icon is scaled down.
QPen outline(qreal width = 2.0) {
  return QPen(house, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

using Drawing = std::function<void(QPainter &)>;

// Renders a drawing made for the 32 x 32 grid at size w x h.
QImage render(int w, int h, const Drawing &draw, qreal gridW = 32, qreal gridH = 32) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // After this scale every drawing uses 32 x 32 grid coordinates whatever the pixel size, so the
  // logo drawn at 512 px needs no separate geometry.
  p.scale(w / gridW, h / gridH);
  draw(p);
  return img;
}

// A sheet with its top-right corner cut off between (20, 3) and (26, 9).
void page(QPainter &p, const QColor &fill = paper) {
  QPainterPath path;
  path.moveTo(7, 3);
  path.lineTo(20, 3);
  path.lineTo(26, 9);
  path.lineTo(26, 29);
  path.lineTo(7, 29);
  path.closeSubpath();
  p.setPen(outline());
  p.setBrush(fill);
  p.drawPath(path);
  // This polyline draws the folded corner's inner edges over the filled sheet.
  p.drawPolyline(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

void magnifier(QPainter &p) {
  // The handle is drawn before the lens, so the lens's fill covers the handle's inner end.
  p.setPen(QPen(house, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 20), QPointF(28, 28));
  p.setPen(outline(2.5));
  p.setBrush(houseLight);
  p.drawEllipse(QPointF(13, 13), 9, 9);
}

void logo(QPainter &p) {
  // A sun over a tiled panel with a rising yield curve.
  p.setPen(Qt::NoPen);
  p.setBrush(house);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  p.setPen(QPen(sunLight, 1.6, Qt::SolidLine, Qt::RoundCap));
  const QPointF c(21, 11);
  // Eight rays at 45° steps each run from radius 6.2 to 8.6 around the sun's centre. The sun disc,
  // with radius 4.6, leaves a gap before the rays start.
  for (int i = 0; i < 8; ++i) {
    const qreal a = i * M_PI / 4;
    p.drawLine(c + QPointF(qCos(a) * 6.2, qSin(a) * 6.2), c + QPointF(qCos(a) * 8.6, qSin(a) * 8.6));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(sun);
  p.drawEllipse(c, 4.6, 4.6);
  QPainterPath curve;
  curve.moveTo(4, 26);
  curve.cubicTo(11, 26, 12, 15, 19, 20);
  curve.cubicTo(23, 23, 25, 19, 28, 17);
  p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
}

void arrow(QPainter &p, bool right) {
  p.save();
  if (!right) {
    // The mapping x -> 32 - x mirrors the right-pointing arrow inside the same grid; save and
    // restore keep this transform from reaching later drawing.
    p.translate(32, 0);
    p.scale(-1, 1);
  }
  QPainterPath a;
  a.moveTo(5, 12);
  a.lineTo(16, 12);
  a.lineTo(16, 5);
  a.lineTo(28, 16);
  a.lineTo(16, 27);
  a.lineTo(16, 20);
  a.lineTo(5, 20);
  a.closeSubpath();
  p.setPen(outline());
  p.setBrush(houseLight);
  p.drawPath(a);
  p.restore();
}

// Button backgrounds: a soft vertical gradient; hover lighter, pressed deeper.
QImage buttonBackground(int h, const QColor &top, const QColor &bottom) {
  // The width is fixed at 200 px and only the height varies. The gradient covers the whole
  // rectangle with opaque colours, so the image needs no transparent fill first.
  QImage img(200, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(img.rect(), g);
  return img;
}

// Each name becomes the PNG's file name. The list is built once, on first call.
const QList<QPair<QString, Drawing>> &icons() {
  static const QList<QPair<QString, Drawing>> list = {
      {"fileopen",
       [](QPainter &p) {
         p.setPen(outline());
         p.setBrush(houseLight);
         p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(11, 8), QPointF(14, 11), QPointF(26, 11),
                                  QPointF(26, 27), QPointF(3, 27)}));
         p.setBrush(sunLight);
         p.drawPolygon(QPolygonF({QPointF(7, 15), QPointF(30, 15), QPointF(26, 27), QPointF(3, 27)}));
       }},
      {"linguist-filesave",
       [](QPainter &p) {
         p.setPen(outline());
         p.setBrush(house);
         p.drawPolygon(
             QPolygonF({QPointF(4, 4), QPointF(24, 4), QPointF(28, 8), QPointF(28, 28), QPointF(4, 28)}));
         p.setPen(Qt::NoPen);
         p.setBrush(paper);
         p.drawRect(QRectF(9, 6, 14, 8));
         p.setBrush(houseLight);
         p.drawRect(QRectF(8, 18, 16, 10));
         p.setBrush(house);
         p.drawRect(QRectF(18, 7, 3, 6));
       }},
      {"profileGroupIcon",
       [](QPainter &p) {
         page(p);
         p.setPen(QPen(house, 1.5));
         for (int y : {13, 17, 21})
           p.drawLine(QPointF(10, y), QPointF(17, y));
         p.setPen(QPen(green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawLine(QPointF(16, 24), QPointF(29, 24));
         p.drawPolyline(QPolygonF({QPointF(25, 20), QPointF(29, 24), QPointF(25, 28)}));
       }},
      {"exit",
       [](QPainter &p) {
         p.setPen(outline());
         p.setBrush(houseLight);
         p.drawRect(QRectF(5, 3, 14, 26));
         p.setBrush(house);
         p.drawEllipse(QPointF(15, 16), 1.3, 1.3);
         p.setPen(QPen(red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawLine(QPointF(17, 16), QPointF(29, 16));
         p.drawPolyline(QPolygonF({QPointF(25, 12), QPointF(29, 16), QPointF(25, 20)}));
       }},
      {"help-browser",
       [](QPainter &p) {
         p.setPen(outline());
         p.setBrush(house);
         p.drawEllipse(QPointF(16, 16), 13, 13);
         // The pixel size is given in grid units, so the painter's scale enlarges the text
         // together with the rest of the icon.
         QFont f("Liberation Sans");
         f.setPixelSize(20);
         f.setBold(true);
         p.setFont(f);
         p.setPen(Qt::white);
         p.drawText(QRectF(3, 3, 26, 27), Qt::AlignCenter, "?");
       }},
      {"DragZoom",
       [](QPainter &p) {
         p.setPen(QPen(house, 1.5, Qt::DashLine));
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(3, 3, 18, 14));
         p.setPen(QPen(house, 3.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(23, 23), QPointF(29, 29));
         p.setPen(outline());
         p.setBrush(houseLight);
         p.drawEllipse(QPointF(18, 18), 7, 7);
       }},
      {"cursor-openhand",
       [](QPainter &p) {
         p.setPen(outline(1.5));
         p.setBrush(paper);
         QPainterPath hand;
         hand.addRoundedRect(QRectF(8, 14, 16, 14), 5, 5);
         for (qreal x : {8.5, 12.5, 16.5, 20.5})
           hand.addRoundedRect(QRectF(x, x == 8.5 || x == 20.5 ? 7 : 4, 3.5, 13), 1.75, 1.75);
         hand.addRoundedRect(QRectF(3, 15, 10, 3.5), 1.75, 1.75);
         // simplified() merges the overlapping rectangles into one outline, so the pen strokes
         // only the hand's contour and not the inner edges.
         p.drawPath(hand.simplified());
       }},
      {"down_arrow",
       [](QPainter &p) {
         p.setPen(Qt::NoPen);
         p.setBrush(house);
         p.drawPolygon(QPolygonF({QPointF(7, 12), QPointF(25, 12), QPointF(16, 22)}));
       }},
      {"exportpdf",
       [](QPainter &p) {
         page(p);
         p.setPen(Qt::NoPen);
         p.setBrush(red);
         // The red band starts at x 3, left of the page's edge at x 7, so it sticks out over the
         // sheet's left side.
         p.drawRect(QRectF(3, 15, 22, 10));
         QFont f("Liberation Sans");
         f.setPixelSize(8);
         f.setBold(true);
         p.setFont(f);
         p.setPen(Qt::white);
         p.drawText(QRectF(3, 15, 22, 10), Qt::AlignCenter, "PDF");
       }},
      {"linguist-fileprint",
       [](QPainter &p) {
         p.setPen(outline());
         p.setBrush(paper);
         p.drawRect(QRectF(9, 3, 14, 9));
         p.setBrush(house);
         p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
         p.setBrush(paper);
         p.drawRect(QRectF(9, 19, 14, 10));
         p.setPen(QPen(house, 1.2));
         p.drawLine(QPointF(12, 23), QPointF(20, 23));
         p.drawLine(QPointF(12, 26), QPointF(20, 26));
         p.setPen(Qt::NoPen);
         p.setBrush(sunLight);
         p.drawEllipse(QPointF(25, 15), 1.5, 1.5);
       }},
      {"linguist-next", [](QPainter &p) { arrow(p, true); }},
      {"linguist-prev", [](QPainter &p) { arrow(p, false); }},
      {"zoomin",
       [](QPainter &p) {
         magnifier(p);
         p.setPen(QPen(house, 2.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
         p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
       }},
      {"zoomout",
       [](QPainter &p) {
         magnifier(p);
         p.setPen(QPen(house, 2.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
       }},
  };
  return list;
}

} // namespace

int main(int argc, char **argv) {
  // The offscreen platform lets the tool run without a display. It has to be set before
  // QGuiApplication is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Without an argument the images go to the current directory.
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(out);
  bool ok = true;
  // Each save's result is ANDed in, so a failure doesn't stop the remaining images but still makes
  // the exit code 1.
  for (const auto &icon : icons())
    ok &= render(32, 32, icon.second).save(out + "/" + icon.first + ".png");
  ok &= render(64, 64, logo).save(out + "/Heliada.png");
  ok &= render(128, 128, logo).save(out + "/Heliada128.png");
  if (argc > 2) {
    const QString desktop = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
      const QString dir = desktop + QStringLiteral("/%1x%1").arg(size);
      // When mkpath fails, the && skips rendering that size and ok turns false.
      ok &= QDir().mkpath(dir) && render(size, size, logo).save(dir + "/heliada.png");
    }
  }
  const QColor white(255, 255, 255), grey(226, 232, 234), hover(236, 246, 248), hoverLow(196, 224, 230),
      pressed(180, 210, 216), pressedLow(214, 234, 238);
  // For h = 25 this writes bg25px.png (normal), bg25px_b.png (hover) and bg25px_bb.png (pressed),
  // and likewise for 35.
  for (int h : {25, 35}) {
    const QString base = out + QStringLiteral("/bg%1px").arg(h);
    ok &= buttonBackground(h, white, grey).save(base + ".png");
    ok &= buttonBackground(h, hover, hoverLow).save(base + "_b.png");
    ok &= buttonBackground(h, pressed, pressedLow).save(base + "_bb.png");
  }
  return ok ? 0 : 1;
}
