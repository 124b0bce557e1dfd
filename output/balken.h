#ifndef BALKEN_H
#define BALKEN_H

// A plain bar chart painted straight onto a QPainter (vectors and real
// text on a PDF): the yield per day or month, the hours on per day. Used by
// the service report and the yield report's printout.

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

namespace balken {

struct Reihe {
  QString titel;         // above the plot, bold
  QString einheit;       // beside the y axis
  QVector<double> werte; // one bar each; negative values are drawn as 0
  QStringList marken;    // the bars' labels; thinned out where they would touch
  QColor farbe = QColor(0xe0, 0x90, 0x10);
  int nachkomma = 0; // decimals of the y axis labels (0: whole numbers where the steps allow)
};

// Paints the chart into `rechteck` with fonts of `schriftPunkte`.
void male(QPainter &p, const QRectF &rechteck, const Reihe &r, double schriftPunkte = 7.5);

// A step of 1, 2 or 5 times a power of ten giving about `teile` parts up to `maximum`.
double schritt(double maximum, int teile = 4);

} // namespace balken

#endif // BALKEN_H
