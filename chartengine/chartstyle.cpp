#include "chartstyle.h"

namespace chart {

namespace ChartColor {

bool isTransparent(unsigned c) {
  return c != Default && (c >> 24) == 0xff && (c & 0xffff0000u) != 0xffff0000u;
}

QColor paletteColor(int n) {
  static const unsigned colors[] = {0xff3333, 0x33ff33, 0x6666ff, 0xffff00, 0xff66ff, 0x99ffff, 0xffcc33,
                                    0xcccccc, 0xcc9999, 0x339966, 0x999900, 0xcc3300, 0x669999, 0x993333};
  const int count = int(sizeof colors / sizeof colors[0]);
  return QColor::fromRgb(colors[((n % count) + count) % count]);
}

QColor toQColor(unsigned c, const QColor &fallback) {
  if (c == Default)
    return fallback;
  if ((c & 0xffff0000u) == 0xffff0000u) {
    const unsigned n = c & 0xffffu;
    if (n == 0)
      return Qt::white;
    if (n == 1)
      return QColor(0x55, 0x55, 0x55);
    if (n == 2)
      return Qt::black;
    return paletteColor(int(n - 3));
  }
  QColor q = QColor::fromRgb(c & 0xffffffu);
  q.setAlpha(255 - int(c >> 24));
  return q;
}

} // namespace ChartColor

QFont chartFont(const QString &name, double points) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  const QString n = name.toLower();
  f.setBold(n.contains(QLatin1String("bd")) || n.contains(QLatin1String("bold")));
  f.setItalic(n.endsWith(QLatin1String("i.ttf")) || n.contains(QLatin1String("italic")));
  // 96 dpi: one point is 4/3 pixels. Pixel sizes keep text the same on
  // images, printers and PDFs whatever their resolution.
  f.setPixelSize(qMax(1, qRound(points * 4.0 / 3.0)));
  return f;
}

} // namespace chart
