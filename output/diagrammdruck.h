#ifndef DIAGRAMMDRUCK_H
#define DIAGRAMMDRUCK_H

// The printout and the PDF of the 2-D chart, without widgets: the two print
// charts of a window (diagrammbau with the print style) and how they and the
// print picture are laid out on a printer's page. The chart tab and
// heliada-cli pdf call the same functions.
//
// Sizes are pixels at 171 dots per inch; a printer of another resolution
// scales them by its resolution / 171, A3 paper once more by the ratio of
// A3 to A4.

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

#include "diagrammbau.h"

class QPainter;
class QPrinter;

namespace diagrammdruck {

constexpr int Aufloesung = 171;
constexpr double A3Faktor = 1.4141961231470923;

// The upper and lower print chart, laid out and ready to be painted: the
// printout and the PDF paint them through QPainter as lines and text, not
// as images.
struct Charts {
  std::shared_ptr<chart::XYChart> oben;  // DruckBreite x DruckHoeheOben
  std::shared_ptr<chart::XYChart> unten; // DruckBreite x DruckHoeheUnten
  QString titel;                         // the heading line (in the PDF between charts and picture)
  int hoeheOben() const { return oben ? oben->height() : 0; }
};

// The print charts of the window `e` describes (its channels, window,
// marker, y range); size and style are set here. `anlage` names the
// installation in the heading line (with the window's times).
Charts baue(diagrammbau::Eingabe e, const QString &anlage = QString());

// The heading line: the installation and the window.
QString titel(const QString &anlage, double t0, double t1);

// Both charts as one image (for a look and for tests).
QImage bild(const Charts &charts);

// Where a printout puts its pieces, in the printer's pixels.
struct Lage {
  int chartBreite = 0; // both charts, scaled to this width
  int untenY = 0;      // top of the lower chart (the upper one is at 0, 0)
  int bildX = 0, bildY = 0;
  int bildBreite = 0; // the print picture, scaled to this width
};
// f = the printer's resolution / 171; a3: the paper is A3.
Lage druckLage(double f, bool a3, int hoeheOben);

// Paints the printout on a printer the print dialog has set up (landscape
// is set here). False when the printer cannot be painted on. A print
// picture that would reach below the printable area is drawn smaller.
bool drucke(QPrinter &drucker, const Charts &charts, const QImage &druckBild);

// Paints the PDF page on a printer at 171 dpi, A4 landscape: the charts at
// their own size, the print picture 1720 wide below them (or smaller, as
// above).
bool malePdf(QPrinter &drucker, const Charts &charts, const QImage &druckBild);

// Writes the chart PDF to `pfad` through pdfausgabe::schreiben (an older
// file survives every failure).
bool schreibePdf(const QString &pfad, const Charts &charts, const QImage &druckBild);

// The heading line of a printed chart page (installation, period, channel):
// bold 8.5 pt, left in `r`, nothing when empty.
void zeichneTitel(QPainter &p, const QRectF &r, const QString &titel);

} // namespace diagrammdruck

#endif // DIAGRAMMDRUCK_H
