#include "chart3dbau.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "arrayfunctions.h"
#include "chartstyle.h"
#include "charttime.h"
#include "diagrammdruck.h"

using chart::ChartArray::isMissing;
using chart::ChartArray::NoValue;
using chart::ChartTime::SecondsPerDay;

namespace chart3dbau {

namespace {

constexpr int MinutenProTag = 1440;

// Day of a record counted from the first day, -1 outside [0, tage).
int tagVon(double t, double tag0, int tage) {
  const double d = std::floor((t - tag0) / SecondsPerDay);
  return d >= 0 && d < tage ? int(d) : -1;
}

} // namespace

Flaeche vorbereiten(const double *zeitachse, const double *werte, qsizetype anzahl) {
  Flaeche f;
  if (!zeitachse || !werte || anzahl <= 0)
    return f;
  const double tag0 = chart::ChartTime::startOfDay(zeitachse[0]);
  const double spanne = std::floor((zeitachse[anzahl - 1] - tag0) / SecondsPerDay);
  f.tage = spanne >= 0 ? int(std::min(spanne, double(MaxTage - 1))) + 1 : 1; // also for NaN
  f.tagAchse.resize(f.tage);
  for (int d = 0; d < f.tage; ++d)
    f.tagAchse[d] = tag0 + d * SecondsPerDay;
  f.werte.fill(0.0, qsizetype(f.tage) * StundenProTag);

  // The records of a day follow one another unless the clock went back
  // over midnight; only then are they put in day order (keeping their own
  // order within a day, so that the later reading of a minute still wins).
  std::vector<qsizetype> ordnung;
  for (qsizetype i = 1; i < anzahl; ++i) {
    if (zeitachse[i] < zeitachse[i - 1] &&
        std::floor(zeitachse[i] / SecondsPerDay) < std::floor(zeitachse[i - 1] / SecondsPerDay)) {
      ordnung.resize(size_t(anzahl));
      std::iota(ordnung.begin(), ordnung.end(), qsizetype(0));
      std::stable_sort(ordnung.begin(), ordnung.end(), [&](qsizetype a, qsizetype b) {
        return std::floor(zeitachse[a] / SecondsPerDay) < std::floor(zeitachse[b] / SecondsPerDay);
      });
      break;
    }
  }
  const auto satz = [&](qsizetype k) { return ordnung.empty() ? k : ordnung[size_t(k)]; };

  // Minutes without a reading stay missing, so that the median is taken
  // over the readings alone: a five-minute logging has 48 empty minutes in
  // every hour, which as zeros would flatten its surface to 0.
  const QVector<double> stundenAnfang = chart::ChartArray::selectRegularSpacing(MinutenProTag, 60);
  QVector<double> minuten(MinutenProTag);
  qsizetype k = 0;
  while (k < anzahl) {
    const int tag = tagVon(zeitachse[satz(k)], tag0, f.tage);
    if (tag < 0) {
      ++k;
      continue;
    }
    minuten.fill(NoValue);
    bool gelesen = false;
    // The day's bounds once, not a day number per record: five years of
    // minutes are 2.6 million records.
    const double anfang = tag0 + tag * SecondsPerDay, ende = anfang + SecondsPerDay;
    const qsizetype erster = k;
    for (; k < anzahl; ++k) {
      const qsizetype i = satz(k);
      const double t = zeitachse[i];
      if (!(t >= anfang && t < ende))
        break;
      if (isMissing(werte[i]))
        continue;
      const int minute = int((t - anfang) / 60.0);
      if (minute < MinutenProTag) {
        minuten[minute] = werte[i];
        gelesen = true;
      }
    }
    // A time a rounding error away from midnight may fall outside the day it
    // was counted to; it is passed over rather than looked at again and again.
    if (k == erster)
      ++k;
    if (!gelesen)
      continue; // a day without readings stays a row of zeros
    const QVector<double> stunden =
        chart::ChartArray::aggregate(minuten, stundenAnfang, chart::ChartArray::Aggregation::Percentile, 50);
    for (int h = 0; h < StundenProTag && h < stunden.size(); ++h)
      f.werte[tag + qsizetype(h) * f.tage] = isMissing(stunden[h]) ? 0.0 : stunden[h];
  }
  return f;
}

Ausdehnung boxAnpassen(int breite, int hoehe, int rotation, int elevation) {
  // The corner angles of the box turned by the view; angles below 0 count
  // as -1 degree.
  const auto zusatz = [](int winkel) { return winkel >= 0 ? winkel % 90 : -1; };
  constexpr double Grad = 0.017453;
  int x = hoehe, y = hoehe, z = hoehe / 4 * 3;
  int projHoehe = 0;
  for (;;) {
    x -= 15;
    y -= 15;
    z -= 10;
    // A chart too small for any box: the smallest one is all there is.
    if (x <= 0 || y <= 0 || z <= 0)
      break;
    const double g = std::trunc(std::sqrt(double(x) * x + double(y) * y));
    const double wy = std::acos(std::clamp(y / g, -1.0, 1.0)) / Grad;
    const double wz = std::acos(std::clamp(z / g, -1.0, 1.0)) / Grad;
    const int projBreite = int(std::trunc(g * std::sin(Grad * std::trunc(wy + zusatz(rotation)))));
    projHoehe = int(std::trunc(g * std::sin(Grad * std::trunc(wz + zusatz(elevation)))));
    if (projBreite <= breite && projHoehe <= hoehe)
      break;
  }
  const int s = projHoehe / 180;
  const int e = std::abs(elevation);
  Ausdehnung a;
  a.x = std::max(1, int(std::trunc(x - double(s) * e)));
  a.y = std::max(1, int(std::trunc(y - double(s) * e)));
  a.z = std::max(1, int(std::trunc(z - 0.5 * s * e)));
  return a;
}

QSize bildschirmGroesse(int rahmenBreite, int rahmenHoehe) {
  return QSize(rahmenBreite, rahmenHoehe - 64);
}

BoxLage boxLage(const Ansicht &ansicht, int rahmenBreite, int rahmenHoehe, bool druck) {
  const QSize groesse = druck ? QSize(DruckBreite, DruckHoehe) : bildschirmGroesse(rahmenBreite, rahmenHoehe);
  BoxLage l;
  l.mitte = druck ? QPoint(1000, 585) : QPoint(rahmenBreite / 2, (rahmenHoehe - 30) / 2 - 65);
  const Ausdehnung passend =
      boxAnpassen(groesse.width(), groesse.height(), ansicht.rotation, ansicht.elevation);
  if (!ansicht.manuell) {
    l.box = passend;
  } else if (!druck) {
    l.box = ansicht.groesse;
  } else {
    // The user's box at the largest size at which no extent exceeds the
    // fitted box's: its picture then fits where the fitted one does.
    const Ausdehnung &g = ansicht.groesse;
    const double f = std::min({double(passend.x) / std::max(1, g.x), double(passend.y) / std::max(1, g.y),
                               double(passend.z) / std::max(1, g.z)});
    const auto mal = [f](int v) { return std::max(1, int(std::floor(std::max(1, v) * f))); };
    l.box = Ausdehnung{mal(g.x), mal(g.y), mal(g.z)};
  }
  return l;
}

void ansichtSetzen(chart::SurfaceChart &chart, const Ansicht &ansicht, int rahmenBreite, int rahmenHoehe,
                   bool druck) {
  const BoxLage lage = boxLage(ansicht, rahmenBreite, rahmenHoehe, druck);
  chart.setPlotRegion(lage.mitte.x(), lage.mitte.y(), lage.box.x, lage.box.y, lage.box.z);
  chart.setViewAngle(ansicht.elevation, ansicht.rotation);
  chart.zAxis().setTickDensity(druck ? 50 : 30);
}

std::unique_ptr<chart::SurfaceChart> baue(const Flaeche &flaeche, const Ansicht &ansicht, int rahmenBreite,
                                          int rahmenHoehe, bool druck) {
  using chart::SurfaceChart;
  const QSize groesse = druck ? QSize(DruckBreite, DruckHoehe) : bildschirmGroesse(rahmenBreite, rahmenHoehe);
  auto c = std::make_unique<SurfaceChart>(groesse.width(), groesse.height(),
                                          chart::ChartColor::toQColor(chart::ChartColor::Background),
                                          QColor(Qt::transparent));

  ansichtSetzen(*c, ansicht, rahmenBreite, rahmenHoehe, druck);

  QVector<double> stunden(StundenProTag);
  std::iota(stunden.begin(), stunden.end(), 0.0);
  c->setData(flaeche.tagAchse, stunden, flaeche.werte);

  const QColor text = chart::ChartColor::toQColor(chart::ChartColor::Text);
  const QFont titel = chart::chartFont(QStringLiteral("arialbd.ttf"), 14);
  c->xAxis().setLabelFormat(QStringLiteral("{value|dd.mm.yyyy}"));
  c->xAxis().setTitle(QString::number(flaeche.tage) + QCoreApplication::translate("Chart3D", " Tage"), titel,
                      text);
  // A mark at every hour, labelled every fourth.
  QStringList uhrzeiten;
  for (int h = 0; h <= StundenProTag; ++h)
    uhrzeiten << (h % 4 == 0 ? QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')) : QString());
  c->yAxis().setLabels(uhrzeiten);
  c->yAxis().setTitle(QCoreApplication::translate("Chart3D", "1 Tag"), titel, text);
  c->setSurfaceAxisGrid(SurfaceChart::lineColor(0xcc000000u));
  c->setInterpolation(3 * flaeche.tage, 72, true);
  c->setContourColor(SurfaceChart::lineColor(0xffff0007u));
  SurfaceChart::ColorAxis &farben = c->setColorAxis(95, 100, SurfaceChart::TopRight, 200, SurfaceChart::Left);
  farben.setBoundingBox(Qt::white, Qt::black);

  const QFont beschriftung = chart::chartFont(QStringLiteral("arialbd.ttf"), druck ? 12 : 9);
  c->xAxis().setLabelStyle(beschriftung, text);
  c->yAxis().setLabelStyle(beschriftung, text);
  c->zAxis().setLabelStyle(beschriftung, text);
  farben.setLabelStyle(beschriftung, text);
  if (druck)
    c->layout();
  return c;
}

QImage Bildschirm::bild(const Flaeche &flaeche, const Ansicht &ansicht, int rahmenBreite, int rahmenHoehe) {
  const bool gleich = chart && flaeche.tagAchse.constData() == tage.constData() &&
                      flaeche.werte.constData() == werte.constData() &&
                      flaeche.werte.size() == werte.size() && rahmenBreite == breite && rahmenHoehe == hoehe;
  if (gleich) {
    ansichtSetzen(*chart, ansicht, rahmenBreite, rahmenHoehe, false);
  } else {
    chart = baue(flaeche, ansicht, rahmenBreite, rahmenHoehe, false);
    tage = flaeche.tagAchse;
    werte = flaeche.werte;
    breite = rahmenBreite;
    hoehe = rahmenHoehe;
  }
  return chart->makeImage();
}

QString titel(const QString &anlage, const Flaeche &flaeche, const QString &kanal) {
  QStringList teile;
  if (!anlage.trimmed().isEmpty())
    teile << anlage.trimmed();
  if (!flaeche.tagAchse.isEmpty()) {
    const QString format = QStringLiteral("dd.MM.yyyy");
    teile << QCoreApplication::translate("diagrammdruck", "%1 bis %2")
                 .arg(chart::ChartTime::toDate(flaeche.tagAchse.first()).toString(format),
                      chart::ChartTime::toDate(flaeche.tagAchse.last()).toString(format));
  }
  if (!kanal.trimmed().isEmpty())
    teile << kanal.trimmed();
  return teile.join(QStringLiteral(" – "));
}

bool maleSeite(QPrinter &drucker, chart::SurfaceChart *chart, const QString &titel, const QPixmap &druckBild,
               int breite, int bildBreite, int bildY) {
  QPainter p;
  if (!p.begin(&drucker))
    return false;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The chart painted straight onto the page: surface, axes and labels as
  // vectors and text, scaled to the page's width.
  if (chart && chart->width() > 0) {
    p.save();
    const double f = double(breite) / chart->width();
    p.scale(f, f);
    p.setClipRect(QRect(0, 0, chart->width(), chart->height()));
    chart->draw(&p);
    p.restore();
  }
  if (!titel.isEmpty()) {
    // Above the colour scale, where the chart leaves the page white; the
    // strip's measures are those of the page at 1870 pixels.
    const double f = breite / 1870.0;
    diagrammdruck::zeichneTitel(p, QRectF(70 * f, 15 * f, breite - 100 * f, 60 * f), titel);
  }
  if (!druckBild.isNull()) {
    // A picture that would run off the page gets smaller instead, so that
    // no line of the print text is lost at the bottom of the page.
    double w = bildBreite, h = double(druckBild.height()) * bildBreite / druckBild.width();
    const double frei = drucker.height() - bildY;
    if (h > frei && frei > 0) {
      w *= frei / h;
      h = frei;
    }
    p.drawPixmap(QRectF(0, bildY, w, h), druckBild, QRectF(druckBild.rect()));
  }
  return p.end() && drucker.printerState() != QPrinter::Error;
}

} // namespace chart3dbau
