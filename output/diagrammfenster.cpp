#include "diagrammfenster.h"

#include <QCoreApplication>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "charttime.h"

namespace {

constexpr qint64 Tag = 86400;
constexpr qint64 ZoomInProzent = 20;
constexpr qint64 ZoomOutProzent = 40;

struct Bereich {
  const char *text;
  qint64 sekunden; // 0: months counted by the calendar
  int monate;
  qint64 angebotenAb; // offered when the logging is longer; -1 always
};

// clang-format off
const Bereich Bereiche[DiagrammFenster::MaxBereiche] = {
    {QT_TRANSLATE_NOOP("Diagramm", "5 Minuten"), 300, 0, -1},
    {QT_TRANSLATE_NOOP("Diagramm", "15 Minuten"), 900, 0, -1},
    {QT_TRANSLATE_NOOP("Diagramm", "30 Minuten"), 1800, 0, -1},
    {QT_TRANSLATE_NOOP("Diagramm", "1 Stunde"), 3600, 0, -1},
    {QT_TRANSLATE_NOOP("Diagramm", "2 Stunden"), 7200, 0, -1},
    {QT_TRANSLATE_NOOP("Diagramm", "4 Stunden"), 14400, 0, -1},
    {QT_TRANSLATE_NOOP("Diagramm", "12 Stunden"), 43200, 0, -1},
    {QT_TRANSLATE_NOOP("Diagramm", "1 Tag"), 86400, 0, -1},
    {QT_TRANSLATE_NOOP("Diagramm", "2 Tage"), 172800, 0, 86400},
    {QT_TRANSLATE_NOOP("Diagramm", "4 Tage"), 345600, 0, 172800},
    {QT_TRANSLATE_NOOP("Diagramm", "1 Woche"), 604800, 0, 345600},
    {QT_TRANSLATE_NOOP("Diagramm", "2 Wochen"), 1209600, 0, 604800},
    {QT_TRANSLATE_NOOP("Diagramm", "1 Monat"), 0, 1, 1209600},
    {QT_TRANSLATE_NOOP("Diagramm", "2 Monate"), 0, 2, 2505600},
    {QT_TRANSLATE_NOOP("Diagramm", "6 Monate"), 0, 6, 5011200},
    {QT_TRANSLATE_NOOP("Diagramm", "1 Jahr"), 0, 12, 15033600},
    {QT_TRANSLATE_NOOP("Diagramm", "2 Jahre"), 0, 24, 31536000},
};
// clang-format on

double chartZeit(const QDateTime &dt) {
  return chart::ChartTime::fromDateTime(dt);
}

} // namespace

void DiagrammFenster::setzeLogging(const QList<QDate> &neueTage, const QDateTime &erster,
                                   const QDateTime &letzter) {
  // A date that comes back after another date has a run of its own in the
  // logging's day list; the day list here shows each date once, in order.
  tage.clear();
  for (const QDate &d : neueTage)
    if (d.isValid())
      tage.append(d);
  std::sort(tage.begin(), tage.end());
  tage.erase(std::unique(tage.begin(), tage.end()), tage.end());

  start = 0;
  spanne = Tag;
  markerAn = false;
  markerZeit = QDateTime();
  handRest = 0;
  yMin = yMax = -1;
  prozentYOben = prozentXUnten = 1;
  yZuruecksetzen();

  if (tage.isEmpty()) {
    ersterTag = QDate();
    ursprung = QDateTime();
    gesamt = Tag;
    logginglaenge = 0;
    anzahlBereiche = 0;
    return;
  }
  ersterTag = tage.first();
  // Midnight may fall into a skipped hour; the chart time knows what the
  // clock showed instead.
  ursprung = chart::ChartTime::toDateTime(chart::ChartTime::fromDateTime(ersterTag));
  gesamt = (ersterTag.daysTo(tage.last()) + 1) * Tag;

  logginglaenge = 0;
  if (erster.isValid() && letzter.isValid())
    logginglaenge = qMax<qint64>(0, qint64(std::llround(chartZeit(letzter) - chartZeit(erster))));
  // Each entry is offered only when the logging is longer than the one
  // before it, so the list never has holes.
  anzahlBereiche = 0;
  while (anzahlBereiche < MaxBereiche &&
         (Bereiche[anzahlBereiche].angebotenAb < 0 || logginglaenge > Bereiche[anzahlBereiche].angebotenAb))
    ++anzahlBereiche;
  klemmen();
}

QStringList DiagrammFenster::bereichTexte() const {
  QStringList texte;
  for (int i = 0; i < anzahlBereiche; ++i)
    texte << QCoreApplication::translate("Diagramm", Bereiche[i].text);
  return texte;
}

qint64 DiagrammFenster::bereichSekunden(int index) const {
  return bereichSekundenAb(index, aktuellerTag().isValid() ? aktuellerTag() : QDate::currentDate());
}

qint64 DiagrammFenster::bereichSekundenAb(int index, const QDate &von) {
  if (index < 0 || index >= MaxBereiche)
    return Tag;
  const Bereich &b = Bereiche[index];
  if (b.monate == 0)
    return b.sekunden;
  return von.daysTo(von.addMonths(b.monate)) * Tag;
}

int DiagrammFenster::bereichIndex(const QString &quelltext) {
  for (int i = 0; i < MaxBereiche; ++i)
    if (quelltext == QLatin1String(Bereiche[i].text))
      return i;
  return -1;
}

QList<int> DiagrammFenster::angeboteneBereiche() const {
  QList<int> liste;
  if (!hatLogging())
    return liste;
  for (int i = 0; i < MaxBereiche; ++i)
    if (bereichSekundenAb(i, ersterTag) < gesamt)
      liste << i;
  liste << GanzesLogging;
  return liste;
}

QString DiagrammFenster::bereichText(int index) {
  if (index == GanzesLogging)
    return QCoreApplication::translate("Diagramm", "Gesamtes Logging");
  if (index < 0 || index >= MaxBereiche)
    return QString();
  return QCoreApplication::translate("Diagramm", Bereiche[index].text);
}

int DiagrammFenster::gezeigterBereich() const {
  if (!hatLogging())
    return -1;
  if (start == 0 && spanne == gesamt)
    return GanzesLogging;
  for (int i : angeboteneBereiche())
    if (i < MaxBereiche && bereichSekunden(i) == spanne)
      return i;
  return -1;
}

QString DiagrammFenster::spanneText(qint64 sekunden) {
  const qint64 minuten = qMax<qint64>(1, (sekunden + 30) / 60);
  const qint64 tage = minuten / (24 * 60), stunden = minuten / 60 % 24, min = minuten % 60;
  QStringList teile;
  if (tage > 0)
    teile << (tage == 1 ? QCoreApplication::translate("Diagramm", "1 Tag")
                        : QCoreApplication::translate("Diagramm", "%1 Tage").arg(tage));
  if (stunden > 0)
    teile << QCoreApplication::translate("Diagramm", "%1 Std.").arg(stunden);
  if (min > 0 && tage == 0)
    teile << QCoreApplication::translate("Diagramm", "%1 Min.").arg(min);
  return teile.join(QLatin1Char(' '));
}

void DiagrammFenster::waehleBereich(int index) {
  if (!hatLogging())
    return;
  start = tagOffset(aktuellerTag()) * Tag;
  spanne = index == GanzesLogging ? gesamt : bereichSekunden(index);
  if (spanne > gesamt) {
    start = 0;
    spanne = gesamt;
  }
  klemmen();
  yZuruecksetzen();
}

void DiagrammFenster::zumTag(const QDate &d) {
  start = qMin(tagOffset(d) * Tag, gesamt - spanne);
  klemmen();
}

void DiagrammFenster::vorherigerTag() {
  yZuruecksetzen();
  if (!hatLogging())
    return;
  const int i = int(tage.indexOf(aktuellerTag()));
  zumTag(tage.at(qMax(0, i - 1)));
}

void DiagrammFenster::naechsterTag() {
  yZuruecksetzen();
  if (!hatLogging())
    return;
  const int i = int(tage.indexOf(aktuellerTag()));
  zumTag(tage.at(qMin(int(tage.size()) - 1, i + 1)));
}

void DiagrammFenster::fensterSchritt(int richtung) {
  if (!hatLogging() || richtung == 0)
    return;
  start += richtung > 0 ? spanne : -spanne;
  klemmen();
}

void DiagrammFenster::waehleTag(const QDate &d) {
  if (!hatLogging() || !d.isValid())
    return;
  zumTag(d);
}

QDate DiagrammFenster::tagDesStarts() const {
  if (!hatLogging())
    return QDate();
  const QDate d = ersterTag.addDays(start / Tag);
  // The last listed day not after d; the first listed day is the origin's.
  const auto it = std::upper_bound(tage.begin(), tage.end(), d);
  return it == tage.begin() ? tage.first() : *(it - 1);
}

void DiagrammFenster::zoomIn() {
  const qint64 neu = spanne > MinSpanne ? spanne * (100 - ZoomInProzent) / 100 : MinSpanne;
  start = start + spanne / 2 - neu / 2;
  spanne = neu;
  klemmen();
}

void DiagrammFenster::zoomOut() {
  const qint64 neu = spanne * (100 + ZoomOutProzent) / 100;
  start = start + spanne / 2 - neu / 2;
  spanne = neu;
  yZuruecksetzen();
  if (spanne > gesamt) {
    start = 0;
    spanne = gesamt;
  }
  klemmen();
}

void DiagrammFenster::scrollBewegt(int position) {
  start = position;
  klemmen();
}

void DiagrammFenster::scrollWert(int wert) {
  start = qMin<qint64>(wert, gesamt - spanne);
  klemmen();
}

void DiagrammFenster::rad(double x) {
  if (!std::isfinite(x))
    return;
  start -= qint64(std::llround(x * double(spanne / 8)));
  klemmen();
}

void DiagrammFenster::handScroll(int richtungX, int richtungY, double prozentX, double prozentY) {
  if (prozentX != 0 && std::isfinite(prozentX) && (richtungX == 2 || richtungX == 3)) {
    const double d = double(spanne) / prozentX;
    handRest += richtungX == 2 ? d : -d;
    const double ganz = std::trunc(handRest);
    handRest -= ganz;
    start += qint64(ganz);
  }
  if (prozentY != 0 && std::isfinite(prozentY) && (richtungY == 0 || richtungY == 1)) {
    const double f = (yMax - yMin) / prozentY;
    if (std::isfinite(f)) {
      yMin += richtungY == 1 ? f : -f;
      yMax += richtungY == 1 ? f : -f;
    }
    // A fixed right axis moves with the left one: the lines of both stay
    // together.
    if (yManuell && yAchsen.size() > 1 && yWeitere.contains(yAchsen[1].einheit)) {
      QPair<double, double> &r = yWeitere[yAchsen[1].einheit];
      const double g = (r.second - r.first) / prozentY;
      if (std::isfinite(g)) {
        r.first += richtungY == 1 ? g : -g;
        r.second += richtungY == 1 ? g : -g;
      }
    }
  }
  klemmen();
}

void DiagrammFenster::zoomRechteck(double yOben, double xUnten, double startPosition, double aufloesung) {
  // A second rectangle before the build zooms into the first one's range.
  rechteckAnwenden();
  yNeuBerechnen = true;
  prozentYOben = yOben;
  prozentXUnten = xUnten;
  // A rectangle in the main zone fixes the left axis; one in a band only
  // that band's.
  if (rechteckBand() < 0)
    yManuell = true;

  // StartPosition is infinite for a rectangle at the plot's left edge: no move.
  if (std::isfinite(startPosition) && startPosition > 0)
    start += qint64(std::llround(double(spanne) / startPosition));
  if (std::isfinite(aufloesung) && aufloesung > 0)
    spanne = qMax(MinSpanne, qint64(std::llround(double(spanne) / aufloesung)));
  klemmen();
}

void DiagrammFenster::zeigeZeitpunkt(const QDateTime &zeit) {
  if (!hatLogging() || !zeit.isValid())
    return;
  // One day, or the longest entry of a list that does not reach "1 Tag"
  // (entries up to "1 Tag" are always offered, so today that is one day).
  spanne = anzahlBereiche < 8 && anzahlBereiche > 0 ? bereichSekunden(anzahlBereiche - 1) : Tag;
  start = tagOffset(zeit.date()) * Tag;
  klemmen();
  markerZeit = zeit;
  markerAn = true;
}

void DiagrammFenster::yZuruecksetzen() {
  yManuell = false;
  yNeuBerechnen = false;
  yWeitere.clear();
}

double DiagrammFenster::t0() const {
  return chart::ChartTime::fromDateTime(ersterTag) + double(start);
}

double DiagrammFenster::t1() const {
  return t0() + double(spanne);
}

QDateTime DiagrammFenster::zeitBeiMaus(double x) const {
  if (!hatLogging() || !(x > 0))
    return QDateTime();
  // At the plot's left edge x is infinite and the offset 0.
  return chart::ChartTime::toDateTime(t0() + std::round(double(spanne) / x));
}

namespace {

// The range an axis shows over the part [oben, unten] of its zone [zOben,
// zUnten] (fractions of the plot's height, 0 at the top). Empty where the
// part has no height or the range is no number: the last range stays.
bool teilBereich(double min, double max, double zOben, double zUnten, double oben, double unten,
                 double *neuMin, double *neuMax) {
  const double hoehe = zUnten - zOben;
  if (!(hoehe > 0))
    return false;
  const double a = max - (max - min) * (unten - zOben) / hoehe;
  const double b = max - (max - min) * (oben - zOben) / hoehe;
  // A rectangle with no height (or a range never read) keeps the last range:
  // an empty or reversed axis shows nothing.
  if (!std::isfinite(a) || !std::isfinite(b) || !(a < b))
    return false;
  *neuMin = a;
  *neuMax = b;
  return true;
}

} // namespace

void DiagrammFenster::rechteckAnwenden() {
  if (!yNeuBerechnen)
    return;
  yNeuBerechnen = false;
  const double oben = 1 / prozentXUnten, unten = 1 / prozentYOben;
  const YAchse haupt = hauptZone();
  const int band = rechteckBand();
  // Only the rows inside the zone count.
  const auto zoomen = [&](const YAchse &zone, double min, double max, double *neuMin, double *neuMax) {
    return teilBereich(min, max, zone.oben, zone.unten, std::max(oben, zone.oben),
                       std::min(unten, zone.unten), neuMin, neuMax);
  };
  if (band >= 0) {
    const YAchse &achse = yAchsen[band];
    const QPair<double, double> bisher = yWeitere.value(achse.einheit, {achse.min, achse.max});
    double a = 0, b = 0;
    if (zoomen(achse, bisher.first, bisher.second, &a, &b))
      yWeitere.insert(achse.einheit, {a, b});
    return;
  }
  double a = 0, b = 0;
  if (zoomen(haupt, yMin, yMax, &a, &b)) {
    yMin = a;
    yMax = b;
  }
  // The right axis shares the main zone: its lines zoom with the left's.
  if (yAchsen.size() > 1) {
    const YAchse &rechts = yAchsen[1];
    const QPair<double, double> bisher = yWeitere.value(rechts.einheit, {rechts.min, rechts.max});
    if (zoomen(haupt, bisher.first, bisher.second, &a, &b))
      yWeitere.insert(rechts.einheit, {a, b});
  }
}

DiagrammFenster::YAchse DiagrammFenster::hauptZone() const {
  YAchse z;
  if (!yAchsen.isEmpty()) {
    z.oben = yAchsen.first().oben;
    z.unten = yAchsen.first().unten;
  }
  return z;
}

int DiagrammFenster::rechteckBand() const {
  // The rectangle's top and bottom edge as fractions of the plot's height.
  const double oben = 1 / prozentXUnten, unten = 1 / prozentYOben;
  const auto ueberlappung = [&](const YAchse &z) {
    return std::min(unten, z.unten) - std::max(oben, z.oben);
  };
  int band = -1;
  double bester = ueberlappung(hauptZone());
  for (int a = 2; a < yAchsen.size(); ++a) {
    const double u = ueberlappung(yAchsen[a]);
    if (u > bester) {
      bester = u;
      band = a;
    }
  }
  return band;
}

void DiagrammFenster::yAchsenGelesen(const QVector<YAchse> &achsen) {
  yAchsen = achsen;
}

DiagrammFenster::YBereiche DiagrammFenster::yWeitereFuerBau() {
  rechteckAnwenden();
  return yWeitere;
}

bool DiagrammFenster::yFuerBau(double *min, double *max) {
  if (!yManuell)
    return false;
  rechteckAnwenden();
  if (min)
    *min = yMin;
  if (max)
    *max = yMax;
  return true;
}

void DiagrammFenster::yGelesen(double min, double max) {
  // While the manual range is on, the axis shows it: nothing to learn.
  if (yManuell)
    return;
  yMin = min;
  yMax = max;
}

void DiagrammFenster::setzeFenster(qint64 neuerStart, qint64 neueSpanne) {
  start = neuerStart;
  spanne = neueSpanne;
  klemmen();
}

void DiagrammFenster::klemmen() {
  if (spanne > gesamt)
    spanne = gesamt;
  if (spanne < 1)
    spanne = 1;
  start = qBound<qint64>(0, start, gesamt - spanne);
}
