#ifndef CHARTSTYLE_H
#define CHARTSTYLE_H

// Colours, fonts and text styles shared by every chart of the engine.
//
// Colours are 0xAARRGGBB where AA is the transparency (0x00 opaque, 0xff
// invisible), so a plain 0xRRGGBB is opaque. A few values are symbolic.

#include <QColor>
#include <QFont>
#include <QString>

namespace chart {

namespace ChartColor {
constexpr unsigned Transparent = 0xff000000u;
constexpr unsigned Default = 0xffffffffu; // -1: the engine chooses
constexpr unsigned Background = 0xffff0000u;
constexpr unsigned Line = 0xffff0001u;
constexpr unsigned Text = 0xffff0002u;
// 0xffff0003 + n is the n-th colour of the data palette.
constexpr unsigned Palette = 0xffff0003u;

// The colour for c; fallback stands in for Default.
QColor toQColor(unsigned c, const QColor &fallback = Qt::black);
bool isTransparent(unsigned c);
// The n-th colour of the data palette (cycles).
QColor paletteColor(int n);
} // namespace ChartColor

// A font by its file-like name: "arial.ttf" regular, "arialbd.ttf" bold,
// "ariali.ttf" italic, "arialbi.ttf" bold italic; empty means regular.
// Sizes are points at 96 dots per inch (the engine draws at 96 dpi).
QFont chartFont(const QString &name, double points);

struct TextStyle {
  QString font;    // file-like name, see chartFont()
  double size = 8; // points
  unsigned color = ChartColor::Text;

  QFont qfont() const { return chartFont(font, size); }
};

} // namespace chart

#endif // CHARTSTYLE_H
