#ifndef CHARTSTYLE_H
#define CHARTSTYLE_H

// Colours, fonts and text styles shared by every chart of the engine.
//
// Colours are 0xAARRGGBB where AA is the transparency (0x00 opaque, 0xff
// invisible), so a plain 0xRRGGBB is opaque. A few values are symbolic.

#include <QColor>
#include <QFont>
#include <QList>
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

// Line colours that people with red-green colour blindness tell apart: the
// eight-colour set for colour-blind readers (without its black and with its
// yellow darkened for white paper), then the same hues darker and lighter.
// Every entry differs from the others and from pure red (0xff0000), the
// colour of the cross-hair and the marker. 0xRRGGBB.
const QList<unsigned> &safeLineColors();
// n colours for lines: the safe colours in their order, leaving out those in
// `taken` (colours already in use) and red; beyond the list further distinct
// colours of evenly spread hues.
QList<unsigned> distinctLineColors(int n, const QList<unsigned> &taken = {});
// A lighter, half-transparent version of a colour for a filled band behind
// its line (0xAARRGGBB).
unsigned bandColor(unsigned rgb);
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
