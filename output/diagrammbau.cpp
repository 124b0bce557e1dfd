#include "diagrammbau.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "chartformat.h"
#include "charttime.h"
#include "element.h"
#include "ladevorgang.h"

namespace diagrammbau {

namespace {

constexpr unsigned Gitter = 0xcccccc;
constexpr unsigned Rot = 0xff0000;
constexpr unsigned Schwarz = 0x000000;
constexpr double KeinWert = 1.7e308;

// Block length of the record search for n records.
int blockLaenge(int n) {
  if (n < 500)
    return n;
  if (n <= 9999)
    return 200;
  if (n <= 99999)
    return 1000;
  return 5000;
}

// The value of a band's upper end: 100, or 100 / teiler for outputs logged
// in tenths, in the channel's format.
QString obenText(const Element *k) {
  return k->alsText(k->getTeiler() == 10 ? 100.0 / k->getTeiler() : 100.0);
}

QString datenSatzName(const Element *k) {
  if (k->getEinheit().isEmpty())
    return k->getBezeichnung();
  return k->getBezeichnung() + QStringLiteral(" (") + k->getEinheit() + QStringLiteral(") ");
}

// One text beside the lower y axis: its band mark's value and the pixel row
// of its centre.
struct MarkenText {
  double wert;
  QString text;
  bool nullLinie; // the band's lower end
  int zeile;
};

// Spreads texts of height d whose centres want the rows `soll` (ascending)
// so that no two overlap, each moved as little as possible: overlapping
// neighbours are pooled and centred on the mean of their wishes. Rows stay
// within [oben, unten] when they fit; false when they do not.
bool verteile(QVector<int> &zeilen, int d, double oben, double unten) {
  const int n = int(zeilen.size());
  if (n == 0)
    return true;
  struct Gruppe {
    int erster, anzahl;
    double mitte; // wished row of the group's first text
  };
  QVector<Gruppe> gruppen;
  for (int k = 0; k < n; ++k) {
    gruppen.append(Gruppe{k, 1, double(zeilen[k])});
    while (gruppen.size() >= 2) {
      const Gruppe &a = gruppen[gruppen.size() - 2];
      const Gruppe &b = gruppen.last();
      if (a.mitte + a.anzahl * d <= b.mitte)
        break;
      Gruppe g{a.erster, a.anzahl + b.anzahl, 0};
      double summe = 0;
      for (int j = g.erster; j < g.erster + g.anzahl; ++j)
        summe += zeilen[j] - (j - g.erster) * d;
      g.mitte = summe / g.anzahl;
      gruppen.removeLast();
      gruppen.last() = g;
    }
  }
  QVector<double> lage(n);
  for (const Gruppe &g : std::as_const(gruppen))
    for (int j = 0; j < g.anzahl; ++j)
      lage[g.erster + j] = g.mitte + j * d;
  const bool passt = (n - 1) * d <= unten - oben;
  if (passt) {
    for (int k = 0; k < n; ++k)
      lage[k] = qMax(lage[k], oben + k * d);
    for (int k = n - 1; k >= 0; --k)
      lage[k] = qMin(lage[k], unten - (n - 1 - k) * d);
  }
  // Whole rows, each at least d below the one above.
  for (int k = 0; k < n; ++k) {
    zeilen[k] = int(std::lround(lage[k]));
    if (k > 0)
      zeilen[k] = qMax(zeilen[k], zeilen[k - 1] + d);
  }
  return passt;
}

// The texts of the band marks. Where the plot is too low for them at their
// lines (many outputs in a small window) they move apart; when even that
// leaves no room, a smaller font and then the "0" texts alone are given up.
// A text that keeps its row stays on its line mark, as at normal sizes.
// The lower axis runs exactly from yMin to yMax (a fixed scale), so the rows
// are known before the chart's layout.
void setzeMarkenTexte(chart::XYChart &c, double yMin, double yMax, const QList<chart::Mark *> &linien,
                      const QList<MarkenText> &texte, const Stil &stil) {
  const chart::PlotArea &plot = c.plotArea();
  chart::PixelScale s;
  s.yMin = yMin;
  s.yMax = yMax;
  s.top = plot.top();
  s.height = plot.height();
  const auto hoehe = [](double punkte) {
    return chart::RichText(QStringLiteral("0"),
                           chart::TextStyle{QStringLiteral("arial.ttf"), punkte, chart::ChartColor::Text})
        .size()
        .height();
  };
  // From top to bottom: highest value first.
  QList<MarkenText> alle = texte;
  std::sort(alle.begin(), alle.end(),
            [](const MarkenText &a, const MarkenText &b) { return a.wert > b.wert; });
  for (MarkenText &t : alle)
    t.zeile = s.row(t.wert);

  QList<MarkenText> gezeigt = alle;
  double punkte = stil.markenSchrift;
  QVector<int> zeilen;
  const auto versuche = [&](const QList<MarkenText> &auswahl, double groesse) {
    zeilen.clear();
    for (const MarkenText &t : auswahl)
      zeilen.append(t.zeile);
    if (zeilen.isEmpty())
      return true;
    const double h = hoehe(groesse);
    // The lowest text may stand half below the plot, as the lowest band's
    // "0" does at any size; the highest must stay inside the image.
    const double oben = qMin(double(zeilen.first()), qMax(h / 2, zeilen.first() - h / 2));
    const double unten = zeilen.last();
    return verteile(zeilen, int(std::ceil(h)), oben, unten);
  };
  const double kleinste = qMin(stil.markenSchrift, 6.0);
  bool passt = false;
  for (int stufe = 0; stufe < 2 && !passt; ++stufe) {
    if (stufe == 1) // without the "0" texts of the bands' lower ends
      gezeigt.erase(
          std::remove_if(gezeigt.begin(), gezeigt.end(), [](const MarkenText &t) { return t.nullLinie; }),
          gezeigt.end());
    for (punkte = stil.markenSchrift; punkte >= kleinste; punkte -= 1) {
      if ((passt = versuche(gezeigt, punkte)))
        break;
    }
  }
  if (!passt) {
    punkte = kleinste;
    versuche(gezeigt, punkte);
  }

  const double spanne = s.yMax - s.yMin;
  for (int k = 0; k < gezeigt.size(); ++k) {
    const MarkenText &t = gezeigt[k];
    chart::Mark *m = nullptr;
    if (zeilen[k] == t.zeile) {
      for (chart::Mark *linie : std::as_const(linien))
        if (linie->value() == t.wert && linie->text().isEmpty()) {
          m = linie;
          break;
        }
    }
    if (!m) {
      // Moved: a text of its own without a line, at the value of its row.
      const double wert = s.yMax - (zeilen[k] - s.top) * spanne / qMax(1, s.height - 1);
      m = &c.yAxis().addMark(wert, chart::ChartColor::Transparent);
    }
    m->setText(t.text);
    m->setFont(QStringLiteral("arial.ttf"), punkte);
    m->setFontColor(Schwarz);
  }
}

void xAchse(chart::Axis &x, double t0, double t1, const Stil &stil, double kleinsterSchritt) {
  x.setDateScale(t0, t1);
  x.setLabelStyle(QStringLiteral("arial.ttf"), stil.achsenSchrift);
  x.setLocaleLabels(chart::ChartFormat::locale(), kleinsterSchritt);
}

ChartGeometrie geometrie(chart::XYChart &c) {
  ChartGeometrie g;
  g.breite = c.width();
  g.hoehe = c.height();
  g.plotBreite = c.plotArea().width();
  g.plotHoehe = c.plotArea().height();
  g.plotOben = c.plotArea().top();
  g.plotLinks = c.plotArea().left();
  g.randRechts = g.breite - g.plotLinks - g.plotBreite;
  return g;
}

} // namespace

int suche(const double *zeitachse, int n, double t, bool erster) {
  if (n <= 0 || !zeitachse)
    return 0;
  if (!(t > zeitachse[0]))
    return 0;
  if (!(t < zeitachse[n - 1]))
    return n - 1;
  const int block = qMax(1, blockLaenge(n));
  if (erster) {
    // The first block whose end reaches t; its predecessor is read too, so
    // that an hour repeated when the clock goes back is found at its first
    // pass.
    int b = 0;
    while (b + block < n && zeitachse[b + block - 1] < t)
      b += block;
    for (int i = qMax(0, b - block); i < n; ++i)
      if (zeitachse[i] >= t)
        return i;
    return n - 1;
  }
  // From the end: the last block that starts at or before t, then back from
  // the end of its successor.
  int b = (n - 1) / block * block;
  while (b > 0 && zeitachse[b] > t)
    b -= block;
  for (int i = qMin(n - 1, b + 2 * block - 1); i >= 0; --i)
    if (zeitachse[i] <= t)
      return i;
  return 0;
}

Satzbereich satzbereich(const double *zeitachse, int n, double t0, double t1) {
  Satzbereich r;
  if (!zeitachse || n <= 0 || !(t1 >= t0))
    return r;
  const double ende = t1 + 60;
  const int erster = suche(zeitachse, n, t0, true);
  const int letzter = suche(zeitachse, n, ende, false);
  // The search answers the first or last record outside the logging's
  // range too: a window before, after or between the records holds none.
  if (letzter < erster || zeitachse[erster] < t0 || zeitachse[letzter] > ende)
    return r;
  r.erster = erster;
  r.anzahl = letzter - erster + 1;
  return r;
}

std::shared_ptr<const chart::LineSummary> Zusammenfassungen::fuer(const double *werte, qsizetype anzahl) {
  if (!werte || anzahl <= 0)
    return nullptr;
  const auto it = liste.constFind(werte);
  if (it != liste.constEnd() && it.value()->count() == anzahl)
    return it.value();
  auto neu = std::make_shared<const chart::LineSummary>(werte, anzahl);
  liste.insert(werte, neu);
  return neu;
}

Stil Stil::druck() {
  Stil s;
  s.linienBreite = 2;
  s.gitterBreite = 2;
  s.legendenSchrift = 15;
  s.titelSchrift = 16;
  s.markenSchrift = 14;
  s.achsenSchrift = 14;
  s.hoeheOben = DruckHoeheOben;
  s.hoeheUnten = DruckHoeheUnten;
  s.plotLinks = 90;
  s.plotObenOben = s.plotObenUnten = 20;
  s.restOben = s.restUnten = 70;
  return s;
}

QVector<Element *> gezeichnet(const QVector<Element *> &kanaele) {
  QVector<Element *> r;
  for (Element *k : kanaele)
    if (k && k->wirdGezeichnet())
      r.append(k);
  return r;
}

bool hatLiveEintraege(const QVector<Element *> &kanaele) {
  return std::any_of(kanaele.cbegin(), kanaele.cend(),
                     [](const Element *k) { return k && k->imLivePanel(); });
}

Eingabe eingabeAus(const Ladevorgang &logging, double t0, double t1) {
  const QVector<Element *> sichtbar = logging.sichtbareKanaele();
  Eingabe e;
  e.kanaele = gezeichnet(sichtbar);
  e.liveEintraege = hatLiveEintraege(sichtbar);
  e.zeitachse = logging.zeitachse();
  e.anzahl = logging.anzahl();
  e.t0 = t0;
  e.t1 = t1;
  return e;
}

bool langesFenster(double t0, double t1) {
  return t1 - t0 > LangesFensterTage * chart::ChartTime::SecondsPerDay;
}

double intervall(const double *zeitachse, int n) {
  double kleinster = HUGE_VAL;
  for (int i = 1; zeitachse && i < qMin(n, 5000); ++i) {
    const double d = zeitachse[i] - zeitachse[i - 1];
    if (d > 0)
      kleinster = qMin(kleinster, d);
  }
  return std::isfinite(kleinster) ? kleinster : 60.0;
}

namespace {

// The days from the day of t0 to the day of t1, without values yet; empty
// for a window that is no window.
QVector<Tag> leereTage(double t0, double t1) {
  using chart::ChartTime::SecondsPerDay;
  QVector<Tag> tage;
  if (!(t1 >= t0) || !std::isfinite(t0) || !std::isfinite(t1))
    return tage;
  const double erster = chart::ChartTime::startOfDay(t0);
  const qint64 anzahl = qint64((chart::ChartTime::startOfDay(t1) - erster) / SecondsPerDay) + 1;
  if (anzahl <= 0 || anzahl > 200000)
    return tage;
  tage.resize(anzahl);
  for (qint64 d = 0; d < anzahl; ++d)
    tage[d].anfang = erster + double(d) * SecondsPerDay;
  return tage;
}

// Where each day's records start: grenzen[d] .. grenzen[d + 1] are the
// records of tage[d] (the time axis ascends but for an hour repeated when
// the clock goes back, which stays in its day).
QVector<int> tagesGrenzen(const QVector<Tag> &tage, const double *zeitachse, int n) {
  QVector<int> grenzen(tage.size() + 1, 0);
  if (tage.isEmpty() || !zeitachse || n <= 0)
    return grenzen;
  int i = suche(zeitachse, n, tage.first().anfang, true);
  if (zeitachse[i] < tage.first().anfang)
    i = n;
  for (int d = 0; d < tage.size(); ++d) {
    grenzen[d] = i;
    const double ende = tage[d].anfang + chart::ChartTime::SecondsPerDay;
    while (i < n && zeitachse[i] < ende)
      ++i;
  }
  grenzen[tage.size()] = i;
  return grenzen;
}

// Fills the days of one channel's values from their records.
void tageFuellen(QVector<Tag> &tage, const QVector<int> &grenzen, const double *werte, double schritt) {
  if (!werte)
    return;
  const double stundenJeSatz = schritt / 3600.0;
  for (int d = 0; d < tage.size(); ++d) {
    double lo = HUGE_VAL, hi = -HUGE_VAL, summe = 0;
    int zahl = 0, an = 0;
    for (int i = grenzen[d]; i < grenzen[d + 1]; ++i) {
      const double v = werte[i];
      if (!(v < 1e300) || !(v > -1e300)) // missing, or no number
        continue;
      lo = qMin(lo, v);
      hi = qMax(hi, v);
      summe += v;
      ++zahl;
      an += v > 0 ? 1 : 0;
    }
    Tag &t = tage[d];
    t.hatWerte = zahl > 0;
    if (zahl > 0) {
      t.minimum = lo;
      t.maximum = hi;
      t.mittel = summe / zahl;
    }
    t.stundenAn = an * stundenJeSatz;
  }
}

// The days of `tage` taken from the days of the whole logging; days before
// or after it stay without values.
void tageUebernehmen(QVector<Tag> &tage, const QVector<Tag> &alle) {
  if (alle.isEmpty())
    return;
  const double erster = alle.first().anfang;
  for (Tag &t : tage) {
    // Both start at whole days: the difference is a whole number of days.
    const qint64 d = qint64(std::llround((t.anfang - erster) / chart::ChartTime::SecondsPerDay));
    if (d >= 0 && d < alle.size())
      t = alle[d];
  }
}

} // namespace

QVector<Tag> tageswerte(const double *werte, const double *zeitachse, int n, double t0, double t1,
                        double intervallSekunden) {
  QVector<Tag> tage = leereTage(t0, t1);
  if (!werte || !zeitachse || n <= 0 || tage.isEmpty())
    return tage;
  const double schritt = intervallSekunden > 0 ? intervallSekunden : intervall(zeitachse, n);
  tageFuellen(tage, tagesGrenzen(tage, zeitachse, n), werte, schritt);
  return tage;
}

QVector<Tag> Zusammenfassungen::tage(const double *werte, const double *zeitachse, int anzahl,
                                     double intervallSekunden) {
  if (!werte || !zeitachse || anzahl <= 0)
    return {};
  const auto it = tagesListe.constFind(werte);
  if (it != tagesListe.constEnd() && it->zeitachse == zeitachse && it->anzahl == anzahl &&
      it->schritt == intervallSekunden)
    return it->tage;
  if (rasterAchse != zeitachse || rasterAnzahl != anzahl) {
    // The records ascend but for an hour repeated when the clock goes back,
    // which stays in its day: the first and the last record give the days.
    raster = leereTage(zeitachse[0], zeitachse[anzahl - 1]);
    if (raster.size() > anzahl)
      raster.clear();
    grenzen = tagesGrenzen(raster, zeitachse, anzahl);
    rasterAchse = zeitachse;
    rasterAnzahl = anzahl;
  }
  if (raster.isEmpty())
    return {};
  Tage neu{zeitachse, anzahl, intervallSekunden, raster};
  tageFuellen(neu.tage, grenzen, werte, intervallSekunden);
  tagesListe.insert(werte, neu);
  return neu.tage;
}

void Zusammenfassungen::leeren() {
  liste.clear();
  tagesListe.clear();
  rasterAchse = nullptr;
  rasterAnzahl = 0;
  raster.clear();
  grenzen.clear();
}

Tag tageswert(const Element *kanal, const double *zeitachse, int n, double t, double intervallSekunden) {
  const QVector<Tag> tage =
      kanal ? tageswerte(kanal->getRohwerte(), zeitachse, n, t, t, intervallSekunden) : QVector<Tag>();
  if (tage.isEmpty()) {
    Tag leer;
    leer.anfang = chart::ChartTime::startOfDay(t);
    return leer;
  }
  return tage.first();
}

QStringList einheitenDerEingaenge(const QVector<Element *> &kanaele) {
  QStringList einheiten;
  QVector<int> zahl;
  for (const Element *k : kanaele) {
    if (!k || !k->getEingang())
      continue;
    const QString e = k->getEinheit().trimmed();
    const qsizetype i = einheiten.indexOf(e);
    if (i < 0) {
      einheiten.append(e);
      zahl.append(1);
    } else {
      ++zahl[i];
    }
  }
  QVector<int> ordnung(einheiten.size());
  std::iota(ordnung.begin(), ordnung.end(), 0);
  std::stable_sort(ordnung.begin(), ordnung.end(), [&zahl](int a, int b) { return zahl[a] > zahl[b]; });
  QStringList r;
  for (int i : std::as_const(ordnung))
    r.append(einheiten[i]);
  return r;
}

QVector<unsigned> zeichenFarben(const QVector<Element *> &kanaele) {
  QVector<unsigned> farben(kanaele.size(), 0);
  QList<unsigned> vergeben;
  for (int i = 0; i < kanaele.size(); ++i)
    if (kanaele[i] && kanaele[i]->getFarbeGewaehlt()) {
      farben[i] = unsigned(kanaele[i]->getRgbWert()) & 0xffffffu;
      vergeben.append(farben[i]);
    }
  QList<unsigned> eigene; // default colours kept so far
  for (int i = 0; i < kanaele.size(); ++i) {
    const Element *k = kanaele[i];
    if (!k || k->getFarbeGewaehlt())
      continue;
    const unsigned c = unsigned(k->getRgbWert()) & 0xffffffu;
    if (k->getFarbe().isValid() && c != Rot && !vergeben.contains(c)) {
      farben[i] = c;
    } else {
      farben[i] = chart::ChartColor::distinctLineColors(1, vergeben).value(0);
    }
    vergeben.append(farben[i]);
  }
  return farben;
}

namespace {

// The channels of a legend in its order: the drawn ones of that side
// (inputs above, outputs below) in the view's order, each hidden one before
// the first listed one with a higher channel index.
QVector<const Element *> legendenKanaele(const Eingabe &e, bool eingaenge) {
  // A data set without a name has no row.
  QVector<const Element *> r;
  for (const Element *k : e.kanaele)
    if (k->getEingang() == eingaenge && !datenSatzName(k).isEmpty())
      r.append(k);
  for (const Element *h : e.ausgeblendet) {
    if (!h || h->getEingang() != eingaenge || datenSatzName(h).isEmpty() || e.kanaele.contains(h) ||
        r.contains(h))
      continue;
    const auto danach =
        std::find_if(r.begin(), r.end(), [h](const Element *k) { return k->getIndex() > h->getIndex(); });
    r.insert(danach, h);
  }
  return r;
}

// Lists the hidden channels among the drawn ones of a legend.
void ausgeblendeteEintragen(chart::Legend &legende, const QVector<const Element *> &reihe, const Eingabe &e) {
  for (int i = 0; i < reihe.size(); ++i)
    if (e.ausgeblendet.contains(reihe[i]))
      legende.addInactiveEntry(i, datenSatzName(reihe[i]), reihe[i]->getFarbe().rgb() & 0xffffffu);
}

QList<LegendenEintrag> legendenEintraege(chart::XYChart &c, const QVector<const Element *> &reihe) {
  QList<LegendenEintrag> r;
  chart::Legend *l = c.legend();
  if (!l)
    return r;
  for (int i = 0; i < l->entryCount(); ++i)
    r.append(LegendenEintrag{l->entryRect(i), l->entryName(i), l->entryShortened(i), reihe.value(i),
                             l->entryInactive(i)});
  return r;
}

// The x values of the days' noons.
QVector<double> tagesMitten(const QVector<Tag> &tage) {
  QVector<double> x(tage.size());
  for (int d = 0; d < tage.size(); ++d)
    x[d] = tage[d].anfang + chart::ChartTime::SecondsPerDay / 2;
  return x;
}

} // namespace

Ergebnis baue(const Eingabe &e) {
  using chart::ChartTime::SecondsPerDay;
  Ergebnis r;
  const int w = qMax(1, e.groesse.width());
  const int h = qMax(3, e.groesse.height());
  const int hoeheOben = e.stil.hoeheOben > 0 ? e.stil.hoeheOben : h / 3 * 2;
  const int hoeheUnten = e.stil.hoeheUnten > 0 ? e.stil.hoeheUnten : h / 3;
  r.oben = std::make_unique<chart::XYChart>(w, hoeheOben, 0xffffff, chart::ChartColor::Transparent);
  r.unten = std::make_unique<chart::XYChart>(w, hoeheUnten, 0xffffff, chart::ChartColor::Transparent);
  chart::XYChart &oben = *r.oben;
  chart::XYChart &unten = *r.unten;
  const bool proTag = !e.rohdaten && langesFenster(e.t0, e.t1);
  r.tageswerte = proTag;
  // Per day the bands lie under the lines and the outputs are bars.
  chart::Layer *flaechen = proTag ? &oben.addBandLayer() : nullptr;
  chart::Layer &linien = oben.addLineLayer();
  chart::Layer &stufen = proTag ? unten.addBarLayer() : unten.addStepLineLayer();
  linien.setFastLineMode();
  linien.setLineWidth(e.stil.linienBreite);
  if (!proTag) {
    stufen.setFastLineMode();
    stufen.setLineWidth(e.stil.linienBreite);
  } else {
    stufen.setBarWidth(0.7 * SecondsPerDay);
  }

  const int anzahl = e.zeitachse ? qMax(0, e.anzahl) : 0;
  r.saetze = satzbereich(e.zeitachse, anzahl, e.t0, e.t1);
  const int von = r.saetze.erster;
  const int n = r.saetze.anzahl;
  const double schritt = intervall(e.zeitachse, anzahl);

  // The axes of the inputs: one per unit.
  r.einheiten = einheitenDerEingaenge(e.kanaele);
  const int achsen = int(r.einheiten.size());
  const QVector<unsigned> farben = zeichenFarben(e.kanaele);

  // Data sets from the last channel to the first; the legends list them in
  // reverse, so in the channels' order.
  int ausgaenge = 0;
  for (const Element *k : e.kanaele)
    ausgaenge += k->getEingang() ? 0 : 1;
  const double band = 100 + 9.0 * ausgaenge;
  // Only the window's records are passed; a line summary is worth its
  // lookups where some dozen records share a pixel column.
  const int plotBreiteGrob = qMax(1, w - e.stil.plotLinks - 90 - 25);
  const bool mitZusammenfassung = !proTag && e.zusammenfassungen && n > 16 * plotBreiteGrob;
  // The days from the window's first to the one that holds its last
  // second.
  const double letzteSekunde = qMax(e.t0, e.t1 - 1);
  const QVector<Tag> tagesRaster = proTag ? leereTage(e.t0, letzteSekunde) : QVector<Tag>();
  QVector<int> grenzen; // where each day's records start, found when a channel's days are not kept
  const QVector<double> tagesX = tagesMitten(tagesRaster);
  QList<const Element *> baender;
  int eingaenge = 0;
  for (int i = int(e.kanaele.size()) - 1; i >= 0; --i) {
    Element *k = e.kanaele[i];
    const double *werte = k->getRohwerte();
    const double *ab = werte && n > 0 ? werte + von : nullptr;
    const bool eingang = k->getEingang();
    const unsigned farbe = farben.value(i);
    const int achse = eingang ? qMax(0, int(r.einheiten.indexOf(k->getEinheit().trimmed()))) : 0;
    chart::DataSet *satz = nullptr;
    if (proTag) {
      QVector<Tag> tage = tagesRaster;
      const QVector<Tag> alle = e.zusammenfassungen
                                    ? e.zusammenfassungen->tage(werte, e.zeitachse, anzahl, schritt)
                                    : QVector<Tag>();
      if (!alle.isEmpty()) {
        tageUebernehmen(tage, alle);
      } else {
        if (grenzen.isEmpty())
          grenzen = tagesGrenzen(tagesRaster, e.zeitachse, anzahl);
        tageFuellen(tage, grenzen, werte, schritt);
      }
      QVector<double> a(tage.size(), KeinWert), b(tage.size(), KeinWert), c(tage.size(), KeinWert);
      for (int d = 0; d < tage.size(); ++d) {
        if (!tage[d].hatWerte)
          continue;
        if (eingang) {
          a[d] = tage[d].minimum;
          b[d] = tage[d].mittel;
          c[d] = tage[d].maximum;
        } else {
          b[d] = tage[d].stundenAn;
        }
      }
      if (eingang) {
        flaechen->addBandSet(a, c, chart::ChartColor::bandColor(farbe)).setYAxis(achse);
        satz = &linien.addDataSet(b, farbe, datenSatzName(k));
      } else {
        satz = &stufen.addDataSet(b, farbe, datenSatzName(k));
      }
    } else {
      chart::Layer &layer = eingang ? linien : stufen;
      satz = &layer.addDataSet(ab, ab ? n : 0, farbe, datenSatzName(k));
      if (ab && mitZusammenfassung)
        satz->setSummary(e.zusammenfassungen->fuer(werte, anzahl));
    }
    if (eingang) {
      satz->setYAxis(achse);
      k->setDatenSatzIndex(eingaenge++);
      continue;
    }
    const int b = int(baender.size());
    // Per day the bars run from 0 to 24 hours over the band's 100.
    satz->setValueTransform(proTag ? 100.0 / 24.0 : (k->getTeiler() == 10 ? 10 : 1), band * b);
    k->setDatenSatzIndex(b);
    baender.append(k);
  }
  r.ausgaenge = ausgaenge;

  // Legends, and from them the plot width.
  chart::Legend &legendeOben = oben.addLegend(0, 0, true, QString(), e.stil.legendenSchrift);
  chart::Legend &legendeUnten = unten.addLegend(0, 0, true, QString(), e.stil.legendenSchrift);
  legendeOben.setReverse();
  legendeUnten.setReverse();
  const QVector<const Element *> reiheOben = legendenKanaele(e, true), reiheUnten = legendenKanaele(e, false);
  ausgeblendeteEintragen(legendeOben, reiheOben, e);
  ausgeblendeteEintragen(legendeUnten, reiheUnten, e);
  oben.layoutLegend();
  unten.layoutLegend();
  // The widths are the screen's at its 10-point legend; a larger legend
  // font (the print charts') widens them alike, or the printout would cut
  // names the screen shows in full.
  const double massstab = qMax(1.0, e.stil.legendenSchrift / 10.0);
  const int mindestens = int(std::lround((e.liveEintraege ? 170 : 90) * massstab));
  const int hoechstens = int(std::lround(200 * massstab));
  if (legendeOben.width() < mindestens && legendeUnten.width() < mindestens)
    legendeOben.setWidth(mindestens);
  if (legendeOben.width() <= hoechstens && legendeUnten.width() <= hoechstens) {
    if (legendeOben.width() < legendeUnten.width())
      legendeOben.setWidth(legendeUnten.width());
    else
      legendeUnten.setWidth(legendeOben.width());
  } else {
    // Longer names are shortened at 200 pixels (at 10 points) in both
    // legends: a wider lower legend would run off the chart. The full
    // names are in legendeOben and legendeUnten of the result.
    legendeOben.setWidth(hoechstens);
    if (legendeUnten.width() > hoechstens)
      legendeUnten.setWidth(hoechstens);
  }
  const int legende = legendeOben.width();
  r.legendenBreite = legende;
  legendeOben.setPos(w - legende, 10);
  const int untenLegendeOben = hoeheUnten - 35 - legendeUnten.height();
  legendeUnten.setPos(w - legende, untenLegendeOben);
  const int liveOben = 10 + legendeOben.height() + 10;
  const int liveUnten = hoeheOben + untenLegendeOben - 11;
  r.liveBereich = QRect(w - legende, liveOben, legende, qMax(0, liveUnten - liveOben));
  r.legendeOben = legendenEintraege(oben, reiheOben);
  r.legendeUnten = legendenEintraege(unten, reiheUnten);

  // Plot areas; a right axis takes as much room as the left one.
  const Stil &st = e.stil;
  const int rechts = achsen >= 2 ? st.plotLinks : 0;
  const int plotBreite = w - st.plotLinks - rechts - legende - 25;
  const int plotHoeheOben = hoeheOben - st.restOben;
  oben.setPlotArea(st.plotLinks, st.plotObenOben, plotBreite, plotHoeheOben, chart::ChartColor::Transparent,
                   chart::ChartColor::Transparent, Gitter, chart::ChartColor::Transparent);
  unten.setPlotArea(st.plotLinks, st.plotObenUnten, plotBreite, hoeheUnten - st.restUnten,
                    chart::ChartColor::Transparent, chart::ChartColor::Transparent,
                    chart::ChartColor::Transparent, Gitter);
  for (chart::XYChart *c : {&oben, &unten}) {
    c->plotArea().setGridDotted(true);
    c->plotArea().setGridWidth(st.gitterBreite);
    c->setClipping(0);
  }
  if (proTag) {
    flaechen->setXData(tagesX);
    linien.setXData(tagesX);
    stufen.setXData(tagesX);
  } else if (n > 0) {
    linien.setXData(e.zeitachse + von, n);
    stufen.setXData(e.zeitachse + von, n);
  }

  // Axes. Times finer than the records (or than a day, per day) say
  // nothing.
  const double kleinsterSchritt = proTag ? SecondsPerDay : schritt;
  for (chart::XYChart *c : {&oben, &unten}) {
    xAchse(c->xAxis(), e.t0, e.t1, e.stil, kleinsterSchritt);
    // Shaded spans: a mark as wide as the part of the span in the window,
    // light and below the data.
    for (const QPair<double, double> &sp : e.schattierungen) {
      const double a = qMax(sp.first, e.t0), b = qMin(sp.second, e.t1);
      if (b <= a || e.t1 <= e.t0)
        continue;
      const int breite = qMax(2, int(std::lround((b - a) / (e.t1 - e.t0) * plotBreite)));
      chart::Mark &m = c->xAxis().addMark((a + b) / 2, 0xC0FF8C00u);
      m.setLineWidth(breite);
    }
    if (e.markerAn) {
      chart::Mark &m = c->xAxis().addMark(e.markerZeit, Rot);
      m.setLineWidth(1);
      m.setDrawOnTop(true);
    }
  }
  const QLocale sprache = chart::ChartFormat::locale();
  const QString eingaengeText = QCoreApplication::translate("Diagramm", "Eingänge");
  const auto mitEinheit = [](const QString &titel, const QString &einheit) {
    return einheit.isEmpty() ? titel : QStringLiteral("%1 [%2]").arg(titel, einheit);
  };
  oben.yAxis().setTitle(mitEinheit(eingaengeText, r.einheiten.value(0)), QStringLiteral("arialbd.ttf"),
                        e.stil.titelSchrift);
  oben.yAxis().setLabelStyle(QStringLiteral("arial.ttf"), e.stil.achsenSchrift);
  oben.yAxis().setLocaleLabels(sprache);
  // Further units: the right axis, then bands below the main zone, each
  // about a sixth of the plot (together at most half of it).
  const int weitere = qMax(0, achsen - 2);
  // Between two zones a label's height: the lowest label of one and the
  // highest of the next stand half outside their zones.
  const int luecke = int(std::ceil(st.achsenSchrift * 4.0 / 3.0 * 1.2));
  int bandHoehe = 0, hauptHoehe = plotHoeheOben;
  if (weitere > 0) {
    bandHoehe = qMax(20, qMin(int(plotHoeheOben * 0.17), (plotHoeheOben / 2 - weitere * luecke) / weitere));
    hauptHoehe = qMax(20, plotHoeheOben - weitere * (bandHoehe + luecke));
    oben.yAxis().setZone(0, hauptHoehe);
  }
  // The rows of an axis' zone below the plot's top: the main zone for the
  // left and the right axis, a band for each further one.
  const auto zoneOben = [&](int a) {
    return a < 2 ? 0 : hauptHoehe + luecke + (a - 2) * (bandHoehe + luecke);
  };
  const auto zoneHoehe = [&](int a) { return a < 2 ? hauptHoehe : bandHoehe; };
  for (int a = 1; a < achsen; ++a) {
    chart::Axis &achse = oben.addYAxis();
    achse.setLabelStyle(QStringLiteral("arial.ttf"), e.stil.achsenSchrift);
    achse.setLocaleLabels(sprache);
    if (a == 1) {
      achse.setSide(true);
      achse.setZone(0, weitere > 0 ? hauptHoehe : 0);
      achse.setTitle(mitEinheit(eingaengeText, r.einheiten.value(a)), QStringLiteral("arialbd.ttf"),
                     e.stil.titelSchrift);
    } else {
      achse.setZone(zoneOben(a), zoneHoehe(a));
      // A band is too low for more than its unit.
      achse.setTitle(r.einheiten.value(a), QStringLiteral("arialbd.ttf"), e.stil.titelSchrift);
    }
  }
  unten.yAxis().setTitle(proTag ? QCoreApplication::translate("Diagramm", "Ausgänge [h/Tag]")
                                : QCoreApplication::translate("Diagramm", "Ausgänge"),
                         QStringLiteral("arialbd.ttf"), e.stil.titelSchrift);
  // Hidden, but as large as the upper labels: both titles then stand at the
  // same distance from their plots.
  unten.yAxis().setLabelStyle(QStringLiteral("arial.ttf"), e.stil.achsenSchrift,
                              chart::ChartColor::Transparent);
  const double untenMax = band * ausgaenge + 2;
  unten.yAxis().setLinearScale(-2, untenMax);
  if (e.yManuell)
    oben.yAxis().setLinearScale(e.yMin, e.yMax);
  for (int a = 1; a < achsen; ++a) {
    const auto fest = e.yWeitere.constFind(r.einheiten.value(a));
    if (fest != e.yWeitere.constEnd() && fest->first < fest->second)
      oben.yAxis(a).setLinearScale(fest->first, fest->second);
  }

  // The band marks, below the data.
  QList<chart::Mark *> markenLinien;
  QList<MarkenText> texte;
  for (int i = 0; i < baender.size(); ++i) {
    const Element *k = baender[i];
    const QString hoch = proTag ? QStringLiteral("24 h") : obenText(k);
    const QString null = proTag ? QStringLiteral("0 h") : k->alsText(0);
    for (const MarkenText &t :
         {MarkenText{band * i + 100, hoch, false, 0}, MarkenText{band * i, null, true, 0}}) {
      chart::Mark &m = unten.yAxis().addMark(t.wert, Gitter);
      m.setDotted(true);
      markenLinien.append(&m);
      texte.append(t);
    }
  }
  setzeMarkenTexte(unten, -2, untenMax, markenLinien, texte, e.stil);

  oben.layout();
  unten.layout();
  r.geoOben = geometrie(oben);
  r.geoUnten = geometrie(unten);
  r.yMin = oben.yAxis().minValue();
  r.yMax = oben.yAxis().maxValue();
  r.hauptZone = QRect(st.plotLinks, st.plotObenOben, plotBreite, hauptHoehe);
  for (int a = 0; a < achsen || a == 0; ++a) {
    const chart::Axis &achse = oben.yAxis(a);
    DiagrammFenster::YAchse y;
    y.einheit = r.einheiten.value(a);
    y.oben = double(zoneOben(a)) / qMax(1, plotHoeheOben);
    y.unten = double(zoneOben(a) + zoneHoehe(a)) / qMax(1, plotHoeheOben);
    y.min = achse.minValue();
    y.max = achse.maxValue();
    r.yAchsen.append(y);
  }
  return r;
}

QImage bild(Ergebnis &r, const QSize &groesse) {
  const int hoeheOben = r.oben ? r.oben->height() : 0;
  const int hoeheUnten = r.unten ? r.unten->height() : 0;
  const int w = qMax(groesse.width(), qMax(r.oben ? r.oben->width() : 0, r.unten ? r.unten->width() : 0));
  QImage ziel(qMax(1, w), qMax(1, qMax(groesse.height(), hoeheOben + hoeheUnten)), QImage::Format_RGB32);
  if (ziel.isNull())
    return ziel;
  ziel.fill(Qt::white);
  // Each chart paints into its own rows of the one image (an image over the
  // same memory), so the engine's direct line drawing applies.
  int y = 0;
  for (chart::XYChart *c : {r.oben.get(), r.unten.get()}) {
    if (!c)
      continue;
    QImage teil(ziel.scanLine(y), ziel.width(), c->height(), ziel.bytesPerLine(), ziel.format());
    QPainter p(&teil);
    c->draw(p);
    p.end();
    y += c->height();
  }
  return ziel;
}

chart::ImageMap imageMap(chart::XYChart &chart) {
  return chart.imageMap(QStringLiteral("clickable"),
                        QStringLiteral("title='{value|2}\n{x|hh:nn:ss  dd.mm.yy}\n$${dataSet}'"));
}

void yNachRechteck(double *min, double *max, double prozentYOben, double prozentXUnten) {
  if (!min || !max)
    return;
  const double spanne = *max - *min;
  const double neuMin = *max - spanne / prozentYOben;
  const double neuMax = *max - spanne / prozentXUnten;
  // A rectangle without height (or fractions that are no numbers) keeps
  // the last range.
  if (!std::isfinite(neuMin) || !std::isfinite(neuMax) || neuMin == neuMax)
    return;
  *min = qMin(neuMin, neuMax);
  *max = qMax(neuMin, neuMax);
}

} // namespace diagrammbau
