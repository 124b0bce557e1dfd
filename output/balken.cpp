/*
 * Paints a bar chart onto a QPainter. schritt picks a rounded y step, and male scales the axis to
 * a whole number of steps above the largest finite value. It then reserves a left margin for the
 * widest tick label or the unit, and draws the title, grid lines with German-formatted labels, the
 * bars, thinned bar labels and the base line. The painter's state is saved first and restored at
 * the end.
 */
#include "balken.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <cmath>

namespace balken {

double schritt(double maximum, int teile) {
  // A zero, negative, NaN or infinite maximum gets a step of 1.
  if (!(maximum > 0) || !std::isfinite(maximum))
    return 1;
  const double roh = maximum / qMax(1, teile);
  // This is the power of ten at or below the raw step. For example, maximum 37 with 4 parts gives
  // roh 9.25 and zehner 1, and the loop then returns 10.
  const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
  for (double f : {1.0, 2.0, 5.0, 10.0})
    if (f * zehner >= roh)
      return f * zehner;
  return 10 * zehner;
}

void male(QPainter &p, const QRectF &rechteck, const Reihe &r, double schriftPunkte) {
  p.save();
  QFont f = QGuiApplication::font();
  f.setPointSizeF(schriftPunkte);
  QFont fett = f;
  fett.setBold(true);
  const QFontMetricsF fm(f, p.device());
  const QFontMetricsF fmFett(fett, p.device());
  const QLocale deutsch(QLocale::German, QLocale::Germany);

  double maximum = 0;
  for (double v : r.werte)
    if (std::isfinite(v))
      maximum = qMax(maximum, v);
  const double s = schritt(maximum);
  // The small tolerance keeps an exact multiple from gaining a step: maximum 40 with step 10 gives
  // oben 40, not 50. An empty or all-nonpositive series still gets one step of height.
  const double oben = maximum > 0 ? std::ceil(maximum / s - 1e-9) * s : s;
  // Without set decimals they follow from the step: step 0.2 gives 1 decimal, step 0.05 gives 2.
  const int stellen = r.nachkomma > 0 ? r.nachkomma : (s < 1 ? int(std::ceil(-std::log10(s))) : 0);

  const double titelHoehe = r.titel.isEmpty() ? 0 : fmFett.height() * 1.3;
  double achsenBreite = fm.horizontalAdvance(r.einheit);
  // Half a step of slack keeps accumulated floating error from dropping the top tick; the drawing
  // loop uses the same bound, so measured and drawn labels match.
  for (double v = 0; v <= oben + s / 2; v += s)
    achsenBreite = qMax(achsenBreite, fm.horizontalAdvance(deutsch.toString(v, 'f', stellen)));
  achsenBreite += fm.height() * 0.6;
  const QRectF plot(rechteck.left() + achsenBreite, rechteck.top() + titelHoehe + fm.height() * 0.6,
                    qMax(1.0, rechteck.width() - achsenBreite - fm.height() * 0.3),
                    qMax(1.0, rechteck.height() - titelHoehe - fm.height() * 2.2));

  if (!r.titel.isEmpty()) {
    p.setFont(fett);
    p.setPen(Qt::black);
    p.drawText(QRectF(rechteck.left(), rechteck.top(), rechteck.width(), titelHoehe),
               Qt::AlignLeft | Qt::AlignVCenter, r.titel);
  }
  p.setFont(f);
  // Line thickness grows with resolution, for example 3 at 600 dpi, and is never below 1.
  const double linie = qMax(1.0, p.device() ? p.device()->logicalDpiY() / 200.0 : 1.0);
  // Grid and y labels.
  for (double v = 0; v <= oben + s / 2; v += s) {
    const double y = plot.bottom() - v / oben * plot.height();
    p.fillRect(QRectF(plot.left(), y - linie * 0.25, plot.width(), linie * 0.5), QColor(0xcc, 0xcc, 0xcc));
    p.setPen(Qt::black);
    p.drawText(QRectF(rechteck.left(), y - fm.height() / 2, achsenBreite - fm.height() * 0.3, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, deutsch.toString(v, 'f', stellen));
  }
  if (!r.einheit.isEmpty())
    p.drawText(QRectF(rechteck.left(), plot.top() - fm.height() * 1.1, achsenBreite, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, r.einheit);

  // Bars, with a gap of a fifth of their width (none when they are thin).
  const int n = int(r.werte.size());
  if (n > 0) {
    const double w = plot.width() / n;
    const double luecke = w > 4 * linie ? w * 0.2 : 0;
    for (int i = 0; i < n; ++i) {
      const double v = std::isfinite(r.werte[i]) ? qMax(0.0, r.werte[i]) : 0;
      const double h = v / oben * plot.height();
      if (h > 0)
        p.fillRect(QRectF(plot.left() + i * w + luecke / 2, plot.bottom() - h, w - luecke, h), r.farbe);
    }
    // Labels: every k-th so that they keep apart.
    double breitest = 0;
    for (const QString &m : r.marken)
      breitest = qMax(breitest, fm.horizontalAdvance(m));
    // For example, widest label 30, font height 10 and bar width 12 give ceil(35/12) = 3, so every
    // third bar is labelled.
    const int jede = qMax(1, int(std::ceil((breitest + fm.height() * 0.5) / w)));
    p.setPen(Qt::black);
    for (int i = 0; i < n && i < r.marken.size(); i += jede) {
      const double mitte = plot.left() + (i + 0.5) * w;
      p.drawText(QRectF(mitte - breitest, plot.bottom() + fm.height() * 0.2, 2 * breitest, fm.height()),
                 Qt::AlignHCenter | Qt::AlignTop, r.marken[i]);
    }
  }
  // The base line is drawn last, so it covers the feet of the bars.
  p.fillRect(QRectF(plot.left(), plot.bottom() - linie * 0.5, plot.width(), linie), Qt::black);
  p.restore();
}

} // namespace balken
