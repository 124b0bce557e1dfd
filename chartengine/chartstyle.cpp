#include "chartstyle.h"

#include <cmath>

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

const QList<unsigned> &safeLineColors() {
  static const QList<unsigned> colors = {// The base set: blue, orange, bluish green, vermilion, sky blue,
                                         // reddish purple, a darkened yellow.
                                         0x0072b2, 0xe69f00, 0x009e73, 0xd55e00, 0x56b4e9, 0xcc79a7, 0xb8a800,
                                         // Darker.
                                         0x004a75, 0x9c6b00, 0x00664a, 0x8f3f00, 0x2c7fb0, 0x8f4f74, 0x7a7000,
                                         // Lighter, still strong enough for a thin line on white.
                                         0x4d9fd6, 0xf0bc4d, 0x4dc4a0, 0xf08a4d, 0x8fd0f2, 0xe0a3c6,
                                         0x555555};
  return colors;
}

QList<unsigned> distinctLineColors(int n, const QList<unsigned> &taken) {
  QList<unsigned> r;
  QList<unsigned> used;
  for (unsigned c : taken)
    used.append(c & 0xffffffu);
  used.append(0xff0000u);
  for (unsigned c : safeLineColors()) {
    if (r.size() >= n)
      return r;
    if (!used.contains(c)) {
      r.append(c);
      used.append(c);
    }
  }
  // More lines than the list holds: hues spread by the golden angle, in
  // three lightnesses, each checked against what is in use.
  for (int k = 0; r.size() < n && k < 100000; ++k) {
    const int hue = int(std::fmod(20 + k * 137.508, 360.0));
    const int value = 140 + (k % 3) * 40;
    const unsigned c = QColor::fromHsv(hue, 230, value).rgb() & 0xffffffu;
    if (!used.contains(c)) {
      r.append(c);
      used.append(c);
    }
  }
  return r;
}

unsigned bandColor(unsigned rgb) {
  // 0xc8 transparency: about a fifth of the line's colour over white.
  return 0xc8000000u | (rgb & 0xffffffu);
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
