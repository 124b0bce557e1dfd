/*
 * Shows two chart pictures stacked, the lower drawn below the upper's height, and turns mouse and
 * key input on them into signals. The plot rectangles come from the ChartGeometrie given with the
 * pictures, and the ImageMaps set separately tell which data point lies under the mouse; labelText
 * turns that hot spot's title into the label and records the channel, type and time in spotKanal,
 * spotTyp and spotZeit. In mode 1 a drag emits scroll steps; in mode 3 a drag draws a zoom
 * rectangle, and paintEvent draws a red cross-hair, a readout box and the label.
 */
#include "chartviewer.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "element.h"
#include "qchartviewer.h"
#include "xychart.h"

namespace {

// The attribute key the hot spot titles are read under; ImageMap::value matches it ignoring case.
const QString kTitel = QStringLiteral("title");

// The label beside the cross-hair; the free metric-compatible fonts stand in
// for the Windows dialog font the layout was made for.
QFont labelSchrift() {
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(8);
  return f;
}

// Strict: the border line counts as outside. For left 10 and width 100, x 10 and 110 are out and
// 11 to 109 are in.
bool strengInnen(const QRect &r, const QPoint &p) {
  return p.x() > r.left() && p.x() < r.left() + r.width() && p.y() > r.top() && p.y() < r.top() + r.height();
}

} // namespace

ChartViewer::ChartViewer(QWidget *parent) : QWidget(parent), schrift(labelSchrift()) {
  setMouseTracking(true);
  // A click into the chart gives it the keys of the tab (days, windows, zoom).
  setFocusPolicy(Qt::StrongFocus);
  // Escape ends a zoom drag, so the release that follows emits no zoom.
  auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &ChartViewer::onEscapePresst);
}

void ChartViewer::setCharts(chart::XYChart &oben, const ChartGeometrie &geoOben, chart::XYChart &unten,
                            const ChartGeometrie &geoUnten) {
  // The charts are rendered here once; paintEvent only blits the pixmaps, so the geometry stored
  // next has to belong to these pictures.
  pixOben = QPixmap::fromImage(oben.makeImage());
  pixUnten = QPixmap::fromImage(unten.makeImage());
  gOben = geoOben;
  gUnten = geoUnten;
  update();
}

void ChartViewer::setImageMap(const chart::ImageMap &map, bool oben) {
  // The values under the mouse are looked up again at its next move; the
  // label of the old picture's hot spot would name a point no longer there.
  label.clear();
  // -1 is never a hot spot id, not even 0, so spotSuchen rebuilds the label at the next move even
  // when the same id is found.
  if (oben) {
    mapOben = map;
    spotOben = -1;
  } else {
    mapUnten = map;
    spotUnten = -1;
  }
}

void ChartViewer::setKanaele(const QVector<Element *> &k) {
  kanaele = k;
  spotOben = spotUnten = -1;
  spotKanal = spotTyp = -1;
  // The label names a channel of the old set (perhaps one just hidden).
  label.clear();
  update();
}

void ChartViewer::setLegende(const QVector<LegendenZeile> &oben, const QVector<LegendenZeile> &unten) {
  legendeOben = oben;
  legendeUnten = unten;
}

const ChartViewer::LegendenZeile *ChartViewer::legendenZeile(const QPoint &p) const {
  // Below the upper picture's height the lower legend applies, with the point made relative to the
  // lower picture.
  const bool oben = p.y() < gOben.hoehe;
  const QPoint q = oben ? p : p - QPoint(0, gOben.hoehe);
  for (const LegendenZeile &z : oben ? legendeOben : legendeUnten)
    if (z.bereich.contains(q))
      return &z;
  return nullptr;
}

int ChartViewer::legendenKanal(const QPoint &p, bool *gekuerzt) const {
  const LegendenZeile *z = legendenZeile(p);
  // Hidden rows, rows without a position and positions beyond the current channel list all give
  // -1.
  if (!z || z->ausgeblendet || z->position < 0 || z->position >= kanaele.size())
    return -1;
  if (gekuerzt)
    *gekuerzt = z->gekuerzt;
  return z->position;
}

QString ChartViewer::legendenTipp(const QPoint &p) const {
  const LegendenZeile *z = legendenZeile(p);
  if (!z)
    return QString();
  // A hidden row always gets a tip; a visible one only when its name was cut.
  if (z->ausgeblendet)
    return tr("\"%1\" ist ausgeblendet. Ein Klick zeigt den Kanal wieder.").arg(z->name);
  return z->gekuerzt ? z->name : QString();
}

bool ChartViewer::event(QEvent *event) {
  if (event->type() == QEvent::ToolTip) {
    auto *hilfe = static_cast<QHelpEvent *>(event);
    const QString tipp = legendenTipp(hilfe->pos());
    if (!tipp.isEmpty())
      QToolTip::showText(hilfe->globalPos(), tipp, this);
    else
      QToolTip::hideText();
    // Tool tip events are consumed even without a tip, so the base widget shows no tip of its own.
    return true;
  }
  return QWidget::event(event);
}

void ChartViewer::setAuslesung(const QString &kopf, const QVector<AuslesungZeile> &zeilen) {
  kopfZeile = kopf;
  auslesungZeilen = zeilen;
  update();
}

void ChartViewer::fadenkreuzAuf(double anteil) {
  const QRect oben = obererPlot(), unten = untererPlot();
  // Values outside [0, 1), NaN included since its comparisons fail, hide the cross-hair. For left
  // 60 and width 400, 0.5 puts x at 260.
  if (!(anteil >= 0 && anteil < 1) || oben.width() <= 2) {
    fadenkreuzVerbergen();
    return;
  }
  // Kept strictly inside the plot, so strengInnen accepts the point and paintEvent draws it.
  const int x = qBound(oben.left() + 1, oben.left() + int(std::lround(anteil * oben.width())),
                       oben.left() + oben.width() - 1);
  const bool yImPlot = (maus.y() > oben.top() && maus.y() < oben.top() + oben.height()) ||
                       (maus.y() > unten.top() && maus.y() < unten.top() + unten.height());
  // The mouse's own y stays when it lies in either plot; otherwise the cross-hair sits halfway
  // down the upper plot.
  maus = QPoint(x, yImPlot ? maus.y() : oben.top() + oben.height() / 2);
  update();
}

void ChartViewer::fadenkreuzVerbergen() {
  maus = QPoint(-1, -1);
  spotOben = spotUnten = -1;
  label.clear();
  auslesungZeilen.clear();
  kopfZeile.clear();
  imPlotGemeldet = false;
  update();
}

bool ChartViewer::fadenkreuzSichtbar() const {
  return mode == 3 && (imOberenPlot(maus) || imUnterenPlot(maus));
}

void ChartViewer::setAusgangAnzahl(int anzahl) {
  ausgaenge = anzahl;
}

void ChartViewer::setModus(int m) {
  // Anything but 1 becomes 3, and switching ends any press or drag in progress.
  mode = m == 1 ? 1 : 3;
  gedrueckt = zoomZiehen = false;
  zeigerSetzen();
  update();
}

void ChartViewer::clearPixmaps() {
  // Without a picture its hot spots and plot areas would point at nothing
  // (and at channels that may be gone with their logging).
  pixOben = QPixmap();
  pixUnten = QPixmap();
  gOben = gUnten = ChartGeometrie();
  mapOben = mapUnten = chart::ImageMap();
  spotOben = spotUnten = -1;
  spotKanal = spotTyp = -1;
  label.clear();
  gedrueckt = zoomZiehen = false;
  update();
}

QRect ChartViewer::obererPlot() const {
  return QRect(gOben.plotLinks, gOben.plotOben, gOben.plotBreite, gOben.plotHoehe);
}

QRect ChartViewer::untererPlot() const {
  // The lower plot is shifted down by the upper picture's height, where paintEvent draws that
  // picture.
  return QRect(gUnten.plotLinks, gOben.hoehe + gUnten.plotOben, gUnten.plotBreite, gUnten.plotHoehe);
}

bool ChartViewer::imOberenPlot(const QPoint &p) const {
  return strengInnen(obererPlot(), p);
}

bool ChartViewer::imUnterenPlot(const QPoint &p) const {
  return strengInnen(untererPlot(), p);
}

QString ChartViewer::labelText(const QString &titel, bool obenChart) {
  spotKanal = spotTyp = -1;
  spotZeitText.clear();
  spotZeit = QDateTime();
  // "{value|2}\n{x|hh:nn:ss  dd.mm.yy}\n$${dataSet}"
  const qsizetype umbruch = titel.indexOf(QLatin1Char('\n'));
  // The search starts after the newline. Without a newline it starts at 0, but the check below
  // rejects that title.
  const qsizetype dollar = titel.indexOf(QLatin1String("$$"), umbruch + 1);
  if (umbruch < 0 || dollar < 0)
    return QString();
  bool okWert = false, okSatz = false;
  double wert = titel.left(umbruch).toDouble(&okWert);
  const int satz = titel.mid(dollar + 2).trimmed().toInt(&okSatz);
  if (!okWert || !okSatz)
    return QString();
  // The first channel with this data set index whose getEingang() equals obenChart.
  int position = -1;
  for (int i = 0; i < kanaele.size(); ++i) {
    const Element *k = kanaele[i];
    if (k && k->getDatenSatzIndex() == satz && k->getEingang() == obenChart) {
      position = i;
      break;
    }
  }
  if (position < 0)
    return QString();
  const Element *k = kanaele[position];
  // Outputs are drawn in bands of their own, those with divisor 10 ten times
  // larger; the title holds what was drawn.
  double skala = 1;
  if (!obenChart) {
    // Lower chart values carry a band offset per data set. With ausgaenge 2 and satz 3 the offset
    // is 354, so a drawn 357.5 becomes 3.5, and 0.35 with divisor 10.
    wert -= double(100 + 9 * ausgaenge) * satz;
    if (k->getTeiler() == 10) {
      skala = 10;
      wert /= 10;
    }
  }
  spotKanal = position;
  spotTyp = k->getTyp();
  // The 18 characters after the newline are the time text; spotZeit stays invalid when it cannot
  // be read.
  spotZeitText = titel.mid(umbruch + 1, 18);
  spotZeit = leseSpotZeit(spotZeitText);

  QString wertText;
  if (spotTyp == int(Kanalart::Status)) {
    // The title has two decimals of what was drawn: a value text matches
    // within that rounding.
    wertText = k->wertTextNahe(wert, 0.005 / skala + 1e-9);
    if (wertText.isNull())
      return QString();
  } else {
    wertText = QString::number(wert, 'g', 6);
  }
  // The several-argument arg fills %1 to %4 in order, so the time text lands on the last line
  // after a blank one.
  return QStringLiteral("%1:  %3 %4\n\n%2").arg(k->getBezeichnung(), spotZeitText, wertText, k->getEinheit());
}

// The label is rebuilt only when the id changes, so labelText runs once per spot entered; the
// result says whether a spot lies under p.
bool ChartViewer::spotSuchen(const QPoint &p) {
  if (imOberenPlot(p)) {
    spotUnten = -1;
    const int id = mapOben.hotSpotAt(p);
    if (id != spotOben) {
      spotOben = id;
      label = id > 0 ? labelText(mapOben.value(id, kTitel), true) : QString();
    }
    return id > 0;
  }
  if (imUnterenPlot(p)) {
    spotOben = -1;
    // The lower map uses coordinates relative to its own picture.
    const int id = mapUnten.hotSpotAt(p - QPoint(0, gOben.hoehe));
    if (id != spotUnten) {
      spotUnten = id;
      label = id > 0 ? labelText(mapUnten.value(id, kTitel), false) : QString();
    }
    return id > 0;
  }
  return false;
}

void ChartViewer::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton)
    return;
  menueOffen = false;
  const QPoint p = event->position().toPoint();
  // Legend clicks take priority over presses in the plots.
  if (const LegendenZeile *zeile = legendenZeile(p)) {
    if (zeile->ausgeblendet)
      emit Kanaleinblenden(zeile->position);
    else if (zeile->position >= 0 && zeile->position < kanaele.size() && kanaele.size() > 1)
      emit Kanalausblenden(zeile->position); // as "ausblenden" of the context menu: never the last channel
    return;
  }
  const bool unten = imUnterenPlot(p);
  if (!imOberenPlot(p) && !unten)
    return;
  // druck is the drag origin; in mode 1 it moves along with each scroll step.
  druck = maus = p;
  gedrueckt = true;
  if (mode == 3) {
    zoomZiehen = true;
    zoomUnten = unten;
  }
  zeigerSetzen();
  update();
}

void ChartViewer::mouseMoveEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  maus = p;
  const bool oben = imOberenPlot(p), unten = imUnterenPlot(p);
  if (mode == 1 && gedrueckt) {
    // Without a horizontal move 2 and 0 are sent, without a vertical one 1 and 0. The amounts are
    // plot size over moved pixels: width 400 and dx 20 give 20.
    qint32 richtungX = 2, richtungY = 1;
    double prozentX = 0, prozentY = 0;
    const int dx = p.x() - druck.x(), dy = p.y() - druck.y();
    if ((oben || unten) && dx != 0) {
      richtungX = dx > 0 ? 3 : 2;
      prozentX = double(oben ? gOben.plotBreite : gUnten.plotBreite) / qAbs(dx);
    }
    if (oben && dy != 0) {
      richtungY = dy > 0 ? 1 : 0;
      prozentY = double(gOben.plotHoehe) / qAbs(dy);
    }
    // The origin follows the mouse, so each move reports only the step since the previous one.
    druck = p;
    emit ChartMouseScroll(richtungX, richtungY, prozentX, prozentY);
  } else if (!zoomZiehen) {
    // During a zoom drag no hot spot is looked up, so the label stays as it was.
    spotSuchen(p);
  }
  // MausVerlassen is sent once on leaving the plots, and not while a button is held.
  if (!oben && !unten && imPlotGemeldet && !gedrueckt) {
    imPlotGemeldet = false;
    emit MausVerlassen();
  }
  if (oben || unten) {
    imPlotGemeldet = true;
    // A status channel under the mouse reports its spot's time; otherwise plot width over the
    // offset from the left edge, e.g. 400 / 100 = 4. The offset is never 0 inside the strict plot.
    if (spotTyp == int(Kanalart::Status)) {
      if (spotZeit.isValid())
        emit MouseDateChanged(spotZeit);
    } else {
      const QRect plot = oben ? obererPlot() : untererPlot();
      emit MouseLocation(double(plot.width()) / (p.x() - plot.left()));
    }
  }
  zeigerSetzen();
  update();
}

void ChartViewer::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton)
    return;
  const QPoint p = event->position().toPoint();
  maus = p;
  // menueOffen stops the release that closes the context menu from zooming.
  if (mode == 3 && zoomZiehen && !menueOffen) {
    const QRect plot = zoomUnten ? untererPlot() : obererPlot();
    const QRect oben = obererPlot();
    const int x1 = druck.x();
    // The release x is clamped to the plot, so a drag beyond it stops at the edge.
    const int x2 = qBound(plot.left(), p.x(), plot.left() + plot.width());
    // The y range belongs to the upper chart: a rectangle from the lower one
    // keeps all of it, one dragged out of the upper plot stops at its edge.
    int y1 = oben.top(), y2 = oben.top() + oben.height();
    if (!zoomUnten) {
      y1 = druck.y();
      y2 = qBound(oben.top(), p.y(), oben.top() + oben.height());
    }
    const int links = qMin(x1, x2), breite = qAbs(x2 - x1);
    const int top = qMin(y1, y2), bottom = qMax(y1, y2);
    // Rectangles up to 8 px wide or 13 px tall count as clicks. Each value emitted is plot size
    // over a distance from the plot's edge: height 300 with bottom 150 px below the top gives 2.
    if (breite > 8 && bottom - top > 13)
      emit ChartZoomDrag(double(oben.height()) / (bottom - oben.top()),
                         double(oben.height()) / (top - oben.top()),
                         double(plot.width()) / (links - plot.left()), double(plot.width()) / (breite + 1));
  }
  gedrueckt = zoomZiehen = false;
  menueOffen = false;
  zeigerSetzen();
  update();
}

void ChartViewer::wheelEvent(QWheelEvent *event) {
  event->accept();
  const QPoint winkel = event->angleDelta();
  // A horizontal wheel counts when there is no vertical turn; only the sign is passed on.
  const int delta = winkel.y() != 0 ? winkel.y() : winkel.x();
  if (delta != 0)
    emit WheelScroll(delta > 0 ? 1.0 : -1.0);
}

void ChartViewer::leaveEvent(QEvent *event) {
  QWidget::leaveEvent(event);
  // While a button is held the state stays, so a drag may leave the widget and come back.
  if (gedrueckt)
    return;
  // No cross-hair stays behind where the mouse left.
  maus = QPoint(-1, -1);
  spotOben = spotUnten = -1;
  if (imPlotGemeldet) {
    imPlotGemeldet = false;
    emit MausVerlassen();
  }
  update();
}

std::unique_ptr<QMenu> ChartViewer::kontextMenue(const QPoint &p) {
  // spotSuchen then calls labelText, which sets spotKanal for this very point.
  spotOben = spotUnten = -1; // read the hot spot under p afresh
  if (!spotSuchen(p) || spotKanal < 0 || spotKanal >= kanaele.size() || !kanaele[spotKanal])
    return nullptr;
  auto menue = std::make_unique<QMenu>(this);
  menue->setStyleSheet(QStringLiteral("QMenu {background-color: white; border: 1px solid rgb(6, 89, 105);}"
                                      "QMenu::item:selected {background: rgba(100, 100, 100, 150)}"));
  QAction *ausblenden = menue->addAction(tr("\"%1\" ausblenden").arg(kanaele[spotKanal]->getBezeichnung()),
                                         this, &ChartViewer::onKanalAusblenden);
  // Disabled with one channel, so the last channel is never hidden, as with legend clicks.
  ausblenden->setEnabled(kanaele.size() > 1);
  menue->addSeparator();
  menue->addAction(tr("Wert in Tabelle anzeigen"), this, &ChartViewer::onInTabelleAnzeigen);
  return menue;
}

void ChartViewer::contextMenuEvent(QContextMenuEvent *event) {
  const std::unique_ptr<QMenu> menue = kontextMenue(event->pos());
  if (!menue)
    return;
  menueOffen = true;
  menue->exec(event->globalPos());
  update();
}

void ChartViewer::onEscapePresst() {
  zoomZiehen = false;
  update();
}

void ChartViewer::onKanalAusblenden() {
  if (spotKanal >= 0 && spotKanal < kanaele.size())
    emit Kanalausblenden(spotKanal);
}

void ChartViewer::onInTabelleAnzeigen() {
  // The time is read again from the text labelText stored for the spot the menu was opened on.
  const QDateTime zeit = leseSpotZeit(spotZeitText);
  if (zeit.isValid())
    emit dataPoint(zeit);
}

void ChartViewer::zeigerSetzen() {
  const bool imPlot = imOberenPlot(maus) || imUnterenPlot(maus);
  // In mode 3 the cursor is blanked inside the plots, where the cross-hair stands in for it.
  if (mode == 1)
    setCursor(gedrueckt ? Qt::ClosedHandCursor : imPlot ? Qt::OpenHandCursor : Qt::ArrowCursor);
  else
    setCursor(imPlot ? Qt::BlankCursor : Qt::ArrowCursor);
}

void ChartViewer::auslesungMalen(QPainter &p, const QRect &oben) {
  if (auslesungZeilen.isEmpty())
    return;
  p.setFont(schrift);
  const QFontMetrics fm = p.fontMetrics();
  const int zeile = fm.height();
  const int kaestchen = fm.ascent() - 2;
  int namenBreite = 0, wertBreite = 0;
  for (const AuslesungZeile &z : std::as_const(auslesungZeilen)) {
    namenBreite = qMax(namenBreite, fm.horizontalAdvance(z.name));
    wertBreite = qMax(wertBreite, fm.horizontalAdvance(z.wert));
  }
  // A colour box, 4 px gap, name column, 10 px gap and value column, or the header if that is
  // wider, plus 4 px margins on each side.
  const int breite = qMax(kaestchen + 4 + namenBreite + 10 + wertBreite, fm.horizontalAdvance(kopfZeile)) + 8;
  // One line for the header and one per row, plus the margins.
  const int hoehe = zeile * int(auslesungZeilen.size() + 1) + 8;
  // Away from the cross-hair, so that it never covers what it reads.
  const bool rechts = maus.x() < oben.left() + oben.width() / 2;
  QRect kasten(rechts ? oben.left() + oben.width() - breite - 4 : oben.left() + 4, oben.top() + 4, breite,
               hoehe);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(255, 255, 255, 225));
  // Shrunk by one pixel so the 1-pixel pen stays inside kasten.
  p.drawRect(kasten.adjusted(0, 0, -1, -1));
  int y = kasten.top() + 4;
  p.setPen(Qt::black);
  p.drawText(QRect(kasten.left() + 4, y, breite - 8, zeile), Qt::AlignLeft | Qt::AlignVCenter, kopfZeile);
  for (const AuslesungZeile &z : std::as_const(auslesungZeilen)) {
    y += zeile;
    const int x = kasten.left() + 4;
    p.fillRect(QRect(x, y + (zeile - kaestchen) / 2, kaestchen, kaestchen), z.farbe);
    p.setPen(Qt::black);
    p.drawText(QRect(x + kaestchen + 4, y, namenBreite, zeile), Qt::AlignLeft | Qt::AlignVCenter, z.name);
    p.drawText(QRect(kasten.right() - 4 - wertBreite, y, wertBreite, zeile),
               Qt::AlignRight | Qt::AlignVCenter, z.wert);
  }
}

void ChartViewer::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (!pixOben.isNull())
    p.drawPixmap(0, 0, pixOben);
  if (!pixUnten.isNull())
    p.drawPixmap(0, gOben.hoehe, pixUnten);
  // The cross-hair, the zoom rectangle and the labels are drawn only in mode 3.
  if (mode != 3)
    return;

  const QRect oben = obererPlot(), unten = untererPlot();
  if (zoomZiehen) {
    const QRect plot = zoomUnten ? unten : oben;
    const int x1 = druck.x(), x2 = qBound(plot.left(), maus.x(), plot.left() + plot.width());
    const int links = qMin(x1, x2), breite = qAbs(x2 - x1);
    // From the lower plot the rectangle spans the upper plot's full height; the second rectangle
    // marks the same x range in the lower plot.
    QRect rechteck(links, oben.top(), breite, oben.height());
    if (!zoomUnten) {
      const int y2 = qBound(oben.top(), maus.y(), oben.top() + oben.height());
      rechteck = QRect(links, qMin(druck.y(), y2), breite, qAbs(y2 - druck.y()));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(242, 242, 242, 160));
    p.drawRect(rechteck);
    p.drawRect(QRect(links, unten.top(), breite, unten.height()));
  }

  const bool imOben = strengInnen(oben, maus), imUnten = strengInnen(unten, maus);
  if (!imOben && !imUnten)
    return;
  const QRect plot = imOben ? oben : unten;
  p.setPen(QPen(Qt::red, 1));
  // The horizontal line lies only in the plot holding the mouse; the vertical one crosses both
  // plots and the gap between them.
  p.drawLine(plot.left() + 1, maus.y(), plot.left() + plot.width() - 1, maus.y());
  p.drawLine(maus.x(), oben.top() + 1, maus.x(), unten.top() + unten.height() - 1);
  if (!zoomZiehen)
    auslesungMalen(p, oben);
  if (zoomZiehen || label.isEmpty())
    return;

  p.setFont(schrift);
  // A large box, so a label of several lines is measured without wrapping.
  const QRect text =
      p.fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, label);
  // The label sits 15 px right of and below the cross-hair.
  QRect kasten(maus.x() + 15, maus.y() + 15, text.width() + 6, text.height() + 6);
  // Near the right or bottom edge the label goes to the other side of the
  // cross-hair instead of being cut off.
  if (kasten.right() >= width() && maus.x() - 15 - kasten.width() >= 0)
    kasten.moveRight(maus.x() - 15);
  if (kasten.bottom() >= height() && maus.y() - 15 - kasten.height() >= 0)
    kasten.moveBottom(maus.y() - 15);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 255, 220, 180));
  p.drawRect(kasten.adjusted(0, 0, -1, -1));
  p.drawText(kasten.adjusted(3, 3, -3, -3), Qt::AlignLeft | Qt::AlignTop, label);
}
