/*
 * Shows a chart image in a label and turns mouse and wheel input into view port changes and
 * signals. Press, move and release share gedrueckt, ziehen and druckPunkt. In scroll mode a drag
 * moves the view port, or emits viewChanged per step while turning a 3-D chart. In zoom-in mode a
 * drag draws a rectangle from four thin labels and zooms to it on release, and a short press zooms
 * at the point. updateViewPort coalesces requests behind a timer, and the image map drives tool
 * tips, the hand cursor and the right-click time.
 */
#include "qchartviewer.h"

#include <QMouseEvent>
#include <QTimerEvent>
#include <QToolTip>
#include <QWheelEvent>

#include "cursors.h"
#include "xychart.h"

namespace {
chart::ViewPortManager::Direction richtung(int r) {
  // Clamps any int into the range 0 to 2 before the cast, so a stray setting still yields one of
  // the first three Direction values.
  return static_cast<chart::ViewPortManager::Direction>(qBound(0, r, 2));
}
} // namespace

QDateTime leseSpotZeit(const QString &zeitText) {
  // Expects "hh:mm:ss  dd.MM.yy" with two spaces, 18 characters. For example, "13:05:00  29.02.00"
  // gives 29 Feb 2000, 13:05.
  if (zeitText.size() < 18 || zeitText.mid(8, 2) != QLatin1String("  "))
    return QDateTime();
  const QTime zeit = QTime::fromString(zeitText.left(8), QStringLiteral("hh:mm:ss"));
  // Day, month and the two-digit year one by one: read as 19yy and moved by a
  // hundred years, 29.02.00 would not exist.
  const QString datum = zeitText.mid(10, 8);
  if (datum.at(2) != QLatin1Char('.') || datum.at(5) != QLatin1Char('.'))
    return QDateTime();
  bool okT = false, okM = false, okJ = false;
  const int tag = datum.left(2).toInt(&okT);
  const int monat = datum.mid(3, 2).toInt(&okM);
  const int jahr = datum.mid(6, 2).toInt(&okJ);
  // The two-digit year is always read as 20yy.
  const QDate d(2000 + jahr, monat, tag);
  if (!okT || !okM || !okJ || !d.isValid() || !zeit.isValid())
    return QDateTime();
  return QDateTime(d, zeit);
}

QChartViewer::QChartViewer(QWidget *parent) : QLabel(parent) {
  setStyleSheet(QStringLiteral("QLabel{border: none;}"));
  // Tracking is on so that moves without a button still update tool tips and emit mouseMove.
  setMouseTracking(true);
}

QChartViewer::~QChartViewer() = default;

void QChartViewer::setChart(chart::XYChart *c) {
  aktuell = c;
  // A null chart empties the label and resets metrics and map, so no old hot spot stays clickable.
  if (!c) {
    clear();
    setChartMetrics(chart::ChartMetrics());
    setImageMap(chart::ImageMap());
    return;
  }
  const chart::ChartMetrics m = c->metrics();
  bildZeigen(c->makeImage(), m);
}

void QChartViewer::setImage(const QImage &bild, const chart::ChartMetrics &metrics) {
  // A plain image has no chart behind it.
  aktuell = nullptr;
  bildZeigen(bild, metrics);
}

void QChartViewer::bildZeigen(const QImage &bild, const chart::ChartMetrics &metrics) {
  // The label takes exactly the image's size.
  setFixedSize(bild.width(), bild.height());
  setPixmap(QPixmap::fromImage(bild));
  setChartMetrics(metrics);
  setImageMap(chart::ImageMap());
}

void QChartViewer::setImageMap(const chart::ImageMap &map) {
  karte = map;
  // Resets the tracked spot and the clickable state, since ids of the old map no longer apply.
  spot = -1;
  spotKlickbar = false;
}

void QChartViewer::setSelectionBorderColor(const QColor &c) {
  rahmenFarbe = c;
  for (QLabel *l : rahmen)
    if (l)
      l->setStyleSheet(QStringLiteral("QLabel{border: 1px solid %1; background-color: %1;}").arg(c.name()));
}

bool QChartViewer::genugGezogen(int dx, int dy, int r, bool erreicht) const {
  // The limit is one pixel larger when erreicht is false: with minZiehen 5, 5 pixels suffice when
  // erreicht is true, 6 otherwise.
  const int grenze = erreicht ? minZiehen : minZiehen + 1;
  // A vertical-only direction ignores dx, and a horizontal-only one ignores dy.
  const bool x = r != ViewPortManager::Vertical && qAbs(dx) >= grenze;
  const bool y = r != ViewPortManager::Horizontal && qAbs(dy) >= grenze;
  return x || y;
}

QRect QChartViewer::zoomRechteck(const QPoint &p) const {
  const int links = plotAreaLeft(), oben = plotAreaTop();
  const int rechts = links + plotAreaWidth(), unten = oben + plotAreaHeight();
  // The moving corner is clamped to the plot area, so the rectangle stays inside it.
  const QPoint q(qBound(links, p.x(), rechts), qBound(oben, p.y(), unten));
  QRect r = QRect(druckPunkt, q).normalized();
  // A horizontal zoom spans the full plot height and a vertical one the full width, so the drag
  // chooses only one axis.
  if (zoomRichtung == ViewPortManager::Horizontal) {
    r.setTop(oben);
    r.setBottom(unten);
  } else if (zoomRichtung == ViewPortManager::Vertical) {
    r.setLeft(links);
    r.setRight(rechts);
  }
  return r;
}

void QChartViewer::rechteckZeigen(const QRect &r) {
  if (!rahmen[0]) {
    // The four edge labels are created on first use and coloured right away.
    for (QLabel *&l : rahmen)
      l = new QLabel(this);
    setSelectionBorderColor(rahmenFarbe);
  }
  const int b = qMax(1, rahmenBreite);
  rahmen[0]->setGeometry(r.left(), r.top(), b, r.height());           // left
  // The right and bottom edges end on the rectangle's last pixel, because QRect::right() is left +
  // width - 1.
  rahmen[1]->setGeometry(r.right() - b + 1, r.top(), b, r.height());  // right
  rahmen[2]->setGeometry(r.left(), r.top(), r.width(), b);            // top
  rahmen[3]->setGeometry(r.left(), r.bottom() - b + 1, r.width(), b); // bottom
  for (QLabel *l : rahmen)
    l->show();
}

void QChartViewer::rechteckVerbergen() {
  for (QLabel *l : rahmen)
    if (l)
      l->hide();
}

void QChartViewer::mousePressEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  const bool imPlotBereich = inPlotArea(p.x(), p.y());
  if (event->button() == Qt::LeftButton) {
    // A press outside the plot area, or in default usage, starts no drag.
    if (imPlotBereich && nutzung != MouseUsageDefault) {
      druckPunkt = p;
      gedrueckt = true;
      ziehen = false;
      startDrag();
    }
  } else if (event->button() == Qt::RightButton && imPlotBereich) {
    const int id = karte.hotSpotAt(p);
    // Only positive ids are hot spots; the time is read from the second line of the spot's title.
    if (id > 0) {
      const QDateTime zeit =
          leseSpotZeit(karte.value(id, QStringLiteral("title")).section(QLatin1Char('\n'), 1, 1));
      if (zeit.isValid())
        emit rightclick(zeit);
    }
  }
  updateCursor();
}

void QChartViewer::mouseMoveEvent(QMouseEvent *event) {
  // Emitted first for every move, before any drag handling.
  emit mouseMove(event);
  const QPoint p = event->position().toPoint();
  imPlot = inPlotArea(p.x(), p.y());
  if (gedrueckt) {
    const int dx = p.x() - druckPunkt.x(), dy = p.y() - druckPunkt.y();
    if (nutzung == MouseUsageScroll) {
      if (!ziehen)
        ziehen = genugGezogen(dx, dy, scrollRichtung, true);
      // A turning 3-D chart moves its press point with every step; its view
      // port stays where it is.
      if (ziehen && !drehen && dragTo(richtung(scrollRichtung), dx, dy))
        updateViewPort(true, false);
    } else if (nutzung == MouseUsageZoomIn && genugGezogen(dx, dy, zoomRichtung, false)) {
      ziehen = true;
      rechteckZeigen(zoomRechteck(p));
    }
  }
  if (imPlot)
    emit mouseRightPressed(p.x());
  // While a button is down, tool tips are hidden and the spot is not tracked.
  if (event->buttons() != Qt::NoButton) {
    QToolTip::hideText();
    if (nutzung == MouseUsageScroll && drehen && gedrueckt) {
      emit viewChanged(druckPunkt.x() - p.x(), druckPunkt.y() - p.y(), 0);
      // The press point follows the mouse, so each viewChanged carries only this step's delta.
      druckPunkt = p;
    }
  } else {
    spotVerfolgen(p);
  }
  updateCursor();
}

void QChartViewer::spotVerfolgen(const QPoint &p) {
  const int id = karte.hotSpotAt(p);
  // Same spot as before: the tip and the cursor state stay.
  if (id == spot)
    return;
  spot = id;
  spotKlickbar = id > 0 && !karte.value(id, QStringLiteral("path")).isEmpty();
  const QString tip = id > 0 ? karte.value(id, QStringLiteral("title")) : standardTip;
  setToolTip(tip);
  // A tip on screen would keep the old text while the mouse moves on.
  if (QToolTip::isVisible()) {
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(mapToGlobal(p), tip, this);
  }
  emit newToolTip(tip);
}

void QChartViewer::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton && gedrueckt) {
    gedrueckt = false;
    rechteckVerbergen();
    const Direction zr = richtung(zoomRichtung);
    if (nutzung == MouseUsageZoomIn) {
      if (canZoomIn(zr)) {
        bool geaendert;
        // A real drag zooms to the rectangle, while a mere click zooms in at the point by
        // zoomInFaktor.
        if (genugGezogen(p.x() - druckPunkt.x(), p.y() - druckPunkt.y(), zoomRichtung, false)) {
          const QRect r = zoomRechteck(p);
          geaendert = zoomTo(zr, r.left(), r.top(), r.right(), r.bottom());
        } else {
          geaendert = zoomAt(zr, p.x(), p.y(), zoomInFaktor);
        }
        if (geaendert)
          updateViewPort(true, true);
      }
    } else if (nutzung == MouseUsageZoomOut) {
      if (canZoomOut(zr) && zoomAt(zr, p.x(), p.y(), zoomOutFaktor))
        updateViewPort(true, true);
    } else if (ziehen) {
      updateViewPort(false, true);
    } else {
      emit clicked(event);
    }
    ziehen = false;
  } else {
    // Other buttons, and a left release without a recorded press, are reported as a click.
    emit clicked(event);
  }
  updateCursor();
}

void QChartViewer::wheelEvent(QWheelEvent *event) {
  event->accept();
  // Some systems turn the wheel sideways while Alt or Shift is held.
  const QPoint winkel = event->angleDelta();
  // The vertical delta is used first, the horizontal one only when the vertical is zero.
  const int delta = winkel.y() != 0 ? winkel.y() : winkel.x();
  if (delta == 0)
    return;
  const bool vor = delta > 0;
  // Only these four modifiers count, so keypad and similar flags do not change the meaning.
  const Qt::KeyboardModifiers tasten =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (tasten == Qt::NoModifier) {
    emit wheelScroll(vor ? 12500000 : -12500000);
  } else if (tasten == Qt::ControlModifier) {
    emit WheelScrollDays(vor ? 1 : -1);
  } else if (tasten == (Qt::ShiftModifier | Qt::ControlModifier)) {
    // Shift+Control zooms both axes at the pointer and leaves both as the zoom direction.
    zoomRichtung = Both;
    const QPoint p = event->position().toPoint();
    if (zoomAt(Both, p.x(), p.y(), vor ? zoomInFaktor : zoomOutFaktor))
      updateViewPort(true, true);
  } else if (tasten == (Qt::ControlModifier | Qt::AltModifier)) {
    scrollRichtung = Horizontal;
    emit wheelZoom(vor ? 1 : -1);
  }
}

void QChartViewer::updateViewPort(bool chartNeu, bool kartenNeu) {
  // A handler of viewPortChanged that asks again would loop.
  if (imSignal)
    return;
  // Requests are combined by OR, so a call while the timer runs keeps the earlier flags.
  chartAnfrage = chartAnfrage || chartNeu;
  kartenAnfrage = kartenAnfrage || kartenNeu;
  if (timerId != 0)
    return; // carried out when the timer fires
  validateViewPort();
  imSignal = true;
  emit viewPortChanged();
  imSignal = false;
  // Cleared after the signal, so the next interval starts with no pending requests.
  chartAnfrage = kartenAnfrage = false;
  // An interval below 1 starts no timer, so every call emits at once.
  if (intervall >= 1)
    timerId = startTimer(intervall);
}

void QChartViewer::timerEvent(QTimerEvent *event) {
  if (event->timerId() != timerId) {
    QLabel::timerEvent(event);
    return;
  }
  // Used as a one-shot timer: it stops on its first tick and emits any requests gathered
  // meanwhile, which may start it again.
  killTimer(timerId);
  timerId = 0;
  if (chartAnfrage || kartenAnfrage)
    updateViewPort(chartAnfrage, kartenAnfrage);
}

void QChartViewer::updateCursor() {
  // The order decides: a scroll drag comes first, then the zoom cursors inside the plot, then the
  // hand over a clickable spot.
  if (gedrueckt && ziehen && nutzung == MouseUsageScroll)
    setCursor(cursors::ziehen(scrollRichtung));
  else if (nutzung == MouseUsageZoomIn && imPlot)
    setCursor(canZoomIn(richtung(zoomRichtung)) ? cursors::zoomIn() : cursors::keinZoom());
  else if (nutzung == MouseUsageZoomOut && imPlot)
    setCursor(canZoomOut(richtung(zoomRichtung)) ? cursors::zoomOut() : cursors::keinZoom());
  else if (spotKlickbar)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}
