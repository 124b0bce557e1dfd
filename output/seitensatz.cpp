/*
 * Lays out a document of headings, texts, drawings, tables and page breaks onto pages of a fixed
 * area, then paints one page at a time. The Dokument methods append blocks in reading order; setze
 * first measures every table into a TabellenMass (column widths, column parts, header and row
 * height), then walks the blocks and places pieces with a position, height, row range and column
 * part on each page. male takes the same Dokument together with that Satz, since pieces refer to
 * blocks and measurements by block index. Both should use the same paint device for measuring and
 * painting, so that widths match.
 */
#include "seitensatz.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace seitensatz {

namespace {

// Height of the rectangle used to measure wrapped text; it is large enough that only the width
// limits the result.
constexpr int GrosseHoehe = 1000000;

// With a device the metrics follow its resolution, which is what male paints with; without one
// they are the screen's.
QFontMetricsF masse(const QFont &f, QPaintDevice *geraet) {
  return geraet ? QFontMetricsF(f, geraet) : QFontMetricsF(f);
}

// Space between blocks: half a line of 9-point text.
double abstand(const Dokument &d, QPaintDevice *geraet) {
  // The same value is the gap between side-by-side table bands and the space below each block in
  // setze.
  return masse(schrift(d, 9), geraet).height() * 0.6;
}

// Columns beyond the given alignments: the first is left-aligned, every other right-aligned.
Ausrichtung ausrichtungVon(const Tabelle &t, int spalte) {
  if (spalte < t.ausrichtung.size())
    return t.ausrichtung[spalte];
  return spalte == 0 ? Ausrichtung::Links : Ausrichtung::Rechts;
}

double textHoehe(const Block &b, const Dokument &d, double breite, QPaintDevice *geraet) {
  // Headings are always measured bold, as male paints them, so the measured and painted heights
  // agree.
  const QFont f = schrift(d, b.schrift, b.fett || b.art == Block::Art::Ueberschrift);
  const QFontMetricsF fm = masse(f, geraet);
  return fm.boundingRect(QRectF(0, 0, breite, GrosseHoehe), Qt::TextWordWrap, b.text).height();
}

// The columns in parts no wider than `grenze`, each beginning with the
// `fest` repeated columns; a column wider than that alone makes a part.
QVector<QVector<int>> packe(const QVector<double> &breiten, int fest, double grenze) {
  QVector<QVector<int>> gruppen;
  double festBreite = 0;
  QVector<int> anfang;
  for (int c = 0; c < fest; ++c) {
    festBreite += breiten[c];
    anfang.append(c);
  }
  QVector<int> gruppe = anfang;
  double x = festBreite;
  for (int c = fest; c < breiten.size(); ++c) {
    // A part is closed only once it holds a column besides the fixed ones. Example: widths
    // {30,50,50,50}, fest 1, grenze 120 gives {0,1}, {0,2}, {0,3}.
    if (gruppe.size() > fest && x + breiten[c] > grenze) {
      gruppen.append(gruppe);
      gruppe = anfang;
      x = festBreite;
    }
    gruppe.append(c);
    x += breiten[c];
  }
  // A table with only fixed columns, or none at all, still yields one part.
  if (gruppe.size() > fest || gruppen.isEmpty())
    gruppen.append(gruppe);
  return gruppen;
}

// How many bands of `teilBreite` fit side by side on `breite`.
int baenderFuer(double breite, double teilBreite, double zwischen) {
  // n bands need n·teil + (n−1)·zwischen ≤ breite. Example: breite 500, teil 150, zwischen 10
  // gives 510/160 → 3. The result is never below 1.
  return qMax(1, int((breite + zwischen) / qMax(1.0, teilBreite + zwischen)));
}

// The lines `text` takes at width `breite`.
int zeilenBei(const QFontMetricsF &fm, const QString &text, double breite) {
  const double h = fm.boundingRect(QRectF(0, 0, breite, GrosseHoehe), Qt::TextWordWrap, text).height();
  // Line count is the wrapped height divided by the line spacing, rounded.
  return int(std::lround(h / qMax(1.0, fm.lineSpacing())));
}

// The narrowest width for a header text. Without more lines allowed it is
// the widest piece between soft hyphens; otherwise the header may break
// between syllables to be no wider than the column's values, as long as it
// keeps to `zeilen` lines.
double kopfBreite(const QFontMetricsF &fm, const QString &kopf, double werte, int zeilen) {
  static const QRegularExpression leer(QStringLiteral("\\s+"));
  const QChar weich(0x00AD);
  double wort = 0, silbe = 0;
  for (const QString &w : kopf.split(leer, Qt::SkipEmptyParts)) {
    // wort is the widest word with its soft hyphens removed; silbe is the widest syllable, plus a
    // hyphen's width where one would show.
    wort = qMax(wort, fm.horizontalAdvance(QString(w).remove(weich)));
    const QStringList teile = w.split(weich);
    for (int i = 0; i < teile.size(); ++i)
      silbe = qMax(silbe, fm.horizontalAdvance(teile[i]) +
                              (i + 1 < teile.size() ? fm.horizontalAdvance(QLatin1Char('-')) : 0.0));
  }
  // A header whose widest word fits within the values' width needs no syllable breaks.
  if (wort <= werte)
    return wort;
  // Without a line limit a word breaks at its soft hyphens only, where the
  // hyphen shows: the widest piece is enough.
  if (zeilen <= 1)
    return silbe;
  // Starting at the wider of values and syllable, widen in quarter-character steps until the
  // header fits in `zeilen` lines (checked at one unit more), never beyond the whole word.
  const double schritt = qMax(0.5, fm.averageCharWidth() * 0.25);
  double b = qMax(werte, silbe);
  while (b < wort && zeilenBei(fm, kopf, b + 1) > zeilen)
    b += schritt;
  return qMin(b, wort);
}

TabellenMass messe(const Tabelle &t, const Dokument &d, double breite, double zwischen,
                   QPaintDevice *geraet) {
  TabellenMass m;
  const QFont normal = schrift(d, t.schrift, false, t.dehnung);
  const QFont fett = schrift(d, t.schrift, true, t.dehnung);
  const QFontMetricsF fm = masse(normal, geraet);
  const QFontMetricsF fmFett = masse(fett, geraet);
  const QFontMetricsF &fmKopf = t.kopfFett ? fmFett : fm;
  // Inner margin as a fraction of the line height, applied on both sides of every column.
  const double rand = fm.height() * t.innenRand;
  // The column count is the longest of header and rows; shorter rows leave their extra columns
  // empty when painted.
  int spalten = int(t.kopf.size());
  for (const QStringList &z : t.zeilen)
    spalten = qMax(spalten, int(z.size()));
  m.breiten.fill(0, spalten);
  // Highlighted rows are measured bold because male paints them bold; indices outside the rows are
  // ignored.
  QVector<bool> fettZeile(t.zeilen.size(), false);
  for (int r : t.hervorgehoben)
    if (r >= 0 && r < fettZeile.size())
      fettZeile[r] = true;
  for (int r = 0; r < t.zeilen.size(); ++r) {
    const QFontMetricsF &f = fettZeile[r] ? fmFett : fm;
    const QStringList &z = t.zeilen[r];
    for (int c = 0; c < z.size(); ++c)
      m.breiten[c] = qMax(m.breiten[c], f.horizontalAdvance(z[c]));
  }
  // Header texts break between words (and syllables, where allowed): a
  // column is at least as wide as the widest piece of its header.
  for (int c = 0; c < t.kopf.size(); ++c)
    m.breiten[c] = qMax(m.breiten[c], kopfBreite(fmKopf, t.kopf[c], m.breiten[c], t.kopfZeilen));
  // Text width plus both margins plus one, rounded up. Example: 40.2 with rand 3 gives 48.
  for (double &b : m.breiten)
    b = std::ceil(b + 2 * rand + 1);

  // Columns that fit beside the repeated first columns. Bands side by side
  // take the parts' widths that need the fewest pages: a part in b bands
  // takes 1/b of a page's height per row.
  const int fest = qBound(0, t.festeSpalten, spalten);
  // Without side-by-side bands, the parts fill the whole width.
  m.gruppen = packe(m.breiten, fest, breite);
  if (t.nebeneinander) {
    double bester = -1;
    m.gruppen.clear();
    // Tries 1 to 16 bands per page; (breite + zwischen)/b − zwischen is the width one of b bands
    // gets. The cost adds, for each part, the page height fraction a row takes.
    for (int b = 1; b <= 16; ++b) {
      const QVector<QVector<int>> gruppen = packe(m.breiten, fest, (breite + zwischen) / b - zwischen);
      double kosten = 0;
      for (const QVector<int> &g : gruppen) {
        double w = 0;
        for (int c : g)
          w += m.breiten[c];
        kosten += 1.0 / baenderFuer(breite, w, zwischen);
      }
      // A table split into more parts reads worse: it has to save more than
      // a few bands for it.
      const double schwelle = gruppen.size() > m.gruppen.size() ? 0.85 : 1.0;
      // Equal cost keeps the earlier, smaller b. Example: one part at cost 1.0 is not replaced by
      // two parts at 0.9, since 0.9 is not below 0.85.
      if (bester < 0 || kosten < bester * schwelle - 1e-9) {
        bester = kosten;
        m.gruppen = gruppen;
      }
    }
  }

  // The header height is the tallest header wrapped at the width male draws it with, plus 0.4 of a
  // line.
  double kopf = 0;
  for (int c = 0; c < t.kopf.size(); ++c)
    kopf = qMax(kopf, fmKopf
                          .boundingRect(QRectF(0, 0, m.breiten[c] - 2 * rand + 1, GrosseHoehe),
                                        Qt::TextWordWrap, t.kopf[c])
                          .height());
  m.kopfHoehe = t.kopf.isEmpty() ? 0 : std::ceil(kopf + fm.height() * 0.4);
  // Rows are painted without wrapping, so one height serves all of them.
  m.zeilenHoehe = std::ceil(fm.height() * t.zeilenFaktor);
  return m;
}

// The height the block needs at least on the page it starts on.
double mindestens(const Dokument &d, const Satz &s, int i, double breite, QPaintDevice *geraet) {
  if (i >= d.bloecke.size())
    return 0;
  const Block &b = d.bloecke[i];
  switch (b.art) {
  case Block::Art::Ueberschrift:
    // With the space above and below it.
    return 1.5 * abstand(d, geraet) + textHoehe(b, d, breite, geraet) +
           mindestens(d, s, i + 1, breite, geraet);
  case Block::Art::Text:
    return textHoehe(b, d, breite, geraet);
  case Block::Art::Zeichnung:
    return qMin(b.hoehe, s.bereich.height());
  case Block::Art::Tabelle: {
    // Header plus mindestZeilen rows, but no more rows than the table has, and at least one.
    const TabellenMass &m = s.masse[i];
    return m.kopfHoehe +
           qMin(qMax(1, b.tabelle.mindestZeilen), qMax(1, int(b.tabelle.zeilen.size()))) * m.zeilenHoehe;
  }
  case Block::Art::Seitenumbruch:
    return 0;
  }
  return 0;
}

} // namespace

QFont schrift(const Dokument &d, double punkte, bool fett, int dehnung) {
  // Without a family the application's font is used; stretch is set only when it differs from 100.
  QFont f = d.schriftFamilie.isEmpty() ? QGuiApplication::font() : QFont(d.schriftFamilie);
  f.setPointSizeF(punkte);
  f.setBold(fett);
  if (dehnung != 100)
    f.setStretch(dehnung);
  return f;
}

void Dokument::ueberschrift(const QString &t, double s) {
  Block b;
  b.art = Block::Art::Ueberschrift;
  b.text = t;
  b.schrift = s;
  b.fett = true;
  bloecke.append(b);
}

void Dokument::text(const QString &t, double s, bool fett) {
  Block b;
  b.art = Block::Art::Text;
  b.text = t;
  b.schrift = s;
  b.fett = fett;
  bloecke.append(b);
}

void Dokument::tabelle(Tabelle t) {
  Block b;
  b.art = Block::Art::Tabelle;
  b.tabelle = std::move(t);
  bloecke.append(b);
}

// male calls `malen` with the page width and this height, capped at the page height.
void Dokument::zeichnung(double hoehe, std::function<void(QPainter &, const QRectF &)> malen) {
  Block b;
  b.art = Block::Art::Zeichnung;
  b.hoehe = hoehe;
  b.malen = std::move(malen);
  bloecke.append(b);
}

void Dokument::seitenumbruch() {
  Block b;
  b.art = Block::Art::Seitenumbruch;
  bloecke.append(b);
}

// Places every block on pages of `bereich`; piece coordinates are relative to the area's top left.
Satz setze(const Dokument &d, const QSizeF &bereich, QPaintDevice *geraet,
           const std::function<bool()> &abbrechen) {
  Satz s;
  s.bereich = bereich;
  const double breite = bereich.width(), hoehe = bereich.height();
  const double luft = abstand(d, geraet);
  // All tables are measured first because mindestens looks ahead to the next block's measurement.
  s.masse.resize(d.bloecke.size());
  for (int i = 0; i < d.bloecke.size(); ++i)
    if (d.bloecke[i].art == Block::Art::Tabelle)
      s.masse[i] = messe(d.bloecke[i].tabelle, d, breite, luft, geraet);

  // There is always a first page, even for an empty document.
  s.seiten.append(Seite());
  double y = 0;
  const auto neueSeite = [&] {
    s.seiten.append(Seite());
    y = 0;
  };
  const auto lege = [&](Stueck st) {
    st.y = y;
    s.seiten.last().stuecke.append(st);
    y += st.hoehe;
  };
  for (int i = 0; i < d.bloecke.size(); ++i) {
    // Checked once per block; when cancelled, the result has no pages.
    if (abbrechen && abbrechen())
      return Satz();
    const Block &b = d.bloecke[i];
    Stueck st;
    st.block = i;
    switch (b.art) {
    case Block::Art::Seitenumbruch:
      // A break on an empty page adds no page, so repeated breaks leave no blank pages.
      if (y > 0)
        neueSeite();
      continue;
    case Block::Art::Ueberschrift:
    case Block::Art::Text:
    case Block::Art::Zeichnung: {
      // A heading goes with the beginning of what follows it.
      const double noetig = mindestens(d, s, i, breite, geraet);
      // Only moves when something is already on the page; a block taller than the page is placed
      // at the top anyway.
      if (y > 0 && y + noetig > hoehe)
        neueSeite();
      st.hoehe = b.art == Block::Art::Zeichnung ? qMin(b.hoehe, hoehe) : textHoehe(b, d, breite, geraet);
      // A heading gets full space above it (except at the page top) and half space below; other
      // blocks get full space below.
      if (b.art == Block::Art::Ueberschrift && y > 0)
        y += luft;
      lege(st);
      y += b.art == Block::Art::Ueberschrift ? luft * 0.5 : luft;
      continue;
    }
    case Block::Art::Tabelle:
      break;
    }
    const TabellenMass &m = s.masse[i];
    const int n = int(b.tabelle.zeilen.size());
    const int mindest = qMax(1, b.tabelle.mindestZeilen);
    // Each column part is laid out from the first row again, one part after another.
    for (int g = 0; g < m.gruppen.size(); ++g) {
      st.gruppe = g;
      double gruppenBreite = 0;
      for (int c : m.gruppen[g])
        gruppenBreite += m.breiten[c];
      const double zwischen = luft;
      const int baender = b.tabelle.nebeneinander ? baenderFuer(breite, gruppenBreite, zwischen) : 1;
      if (baender > 1) {
        // Bands side by side: each page's rows run down the first band,
        // then down the next.
        int r = 0;
        while (r < n) {
          if (y > 0 && y + m.kopfHoehe + m.zeilenHoehe > hoehe)
            neueSeite();
          // Rows that fit below y under one header, at least one, capped by zeilenProBand.
          int proBand = qMax(1, int((hoehe - y - m.kopfHoehe) / m.zeilenHoehe));
          if (b.tabelle.zeilenProBand > 0)
            proBand = qMin(proBand, b.tabelle.zeilenProBand);
          const int rest = n - r;
          // Rows shared evenly over the bands the rest needs.
          const int noetig = qMin(baender, (rest + proBand - 1) / proBand);
          // Example: 25 rows left, proBand 20, 3 bands: noetig = min(3, 2) = 2, jeBand = min(20,
          // 13) = 13, giving bands of 13 and 12 rows.
          const int jeBand = qMin(proBand, (rest + noetig - 1) / noetig);
          double hoechstes = 0;
          for (int k = 0; k < noetig && r < n; ++k) {
            const int nimm = qMin(jeBand, n - r);
            Stueck band = st;
            band.x = k * (gruppenBreite + zwischen);
            band.y = y;
            band.zeileVon = r;
            band.zeileBis = r + nimm;
            band.hoehe = m.kopfHoehe + nimm * m.zeilenHoehe;
            s.seiten.last().stuecke.append(band);
            hoechstes = qMax(hoechstes, band.hoehe);
            r += nimm;
          }
          // The page advances by the tallest band, which is the first.
          y += hoechstes;
          if (r < n)
            neueSeite();
        }
        y += luft;
        continue;
      }
      int r = 0;
      do {
        // Needs the header plus mindestZeilen rows, or fewer when fewer remain.
        const double noetig = m.kopfHoehe + qMin(mindest, qMax(1, n - r)) * m.zeilenHoehe;
        if (y > 0 && y + noetig > hoehe)
          neueSeite();
        const int passt = qMax(1, int((hoehe - y - m.kopfHoehe) / m.zeilenHoehe));
        int nimm = qMin(passt, n - r);
        // The last piece keeps some rows: a page with one or two rows of a
        // long table reads badly.
        const int rest = n - r - nimm;
        // Example: 50 rows, mindest 3, 48 fit: 2 would be left, so 47 are taken and 3 go to the
        // next page, provided the piece keeps at least mindest rows.
        if (rest > 0 && rest < mindest && nimm - (mindest - rest) >= mindest)
          nimm -= mindest - rest;
        st.zeileVon = r;
        st.zeileBis = r + nimm;
        st.hoehe = m.kopfHoehe + nimm * m.zeilenHoehe;
        lege(st);
        r += nimm;
        if (r < n)
          neueSeite();
      } while (r < n);
      y += luft;
    }
  }
  // A break or a table ending at a page boundary can leave an empty last page; the only page is
  // kept.
  if (s.seiten.size() > 1 && s.seiten.last().stuecke.isEmpty())
    s.seiten.removeLast();
  return s;
}

// Paints page `seite` with its area's top left at `ursprung`; an index outside the pages paints
// nothing.
void male(QPainter &p, const Dokument &d, const Satz &s, int seite, const QPointF &ursprung) {
  if (seite < 0 || seite >= s.seiten.size())
    return;
  const double breite = s.bereich.width();
  p.save();
  p.translate(ursprung);
  for (const Stueck &st : s.seiten[seite].stuecke) {
    const Block &b = d.bloecke[st.block];
    switch (b.art) {
    case Block::Art::Ueberschrift:
    case Block::Art::Text:
      p.setFont(schrift(d, b.schrift, b.fett || b.art == Block::Art::Ueberschrift));
      p.setPen(Qt::black);
      // Two extra units of height keep the last wrapped line from being clipped.
      p.drawText(QRectF(0, st.y, breite, st.hoehe + 2), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                 b.text);
      break;
    case Block::Art::Zeichnung:
      if (b.malen) {
        p.save();
        // Own save and restore, so pen, brush or transform changes in the drawing do not reach
        // later pieces.
        b.malen(p, QRectF(0, st.y, breite, st.hoehe));
        p.restore();
      }
      break;
    case Block::Art::Seitenumbruch:
      break;
    case Block::Art::Tabelle: {
      const Tabelle &t = b.tabelle;
      const TabellenMass &m = s.masse[st.block];
      // An unknown part gives no columns, so only the background and rules are painted.
      const QVector<int> &spalten = m.gruppen.value(st.gruppe);
      const QFont normal = schrift(d, t.schrift, false, t.dehnung);
      const QFont fett = schrift(d, t.schrift, true, t.dehnung);
      const double rand = QFontMetricsF(normal, p.device()).height() * t.innenRand;
      double gesamt = 0;
      for (int c : spalten)
        gesamt += m.breiten[c];
      // Rule thickness follows the device resolution, at least 1. Example: 1200 dpi gives 6.
      const double linie = qMax(1.0, p.device()->logicalDpiY() / 200.0);
      p.save();
      // Bands are shifted by their x; rows keep their page y.
      p.translate(st.x, 0);
      double y = st.y;
      if (m.kopfHoehe > 0) {
        p.fillRect(QRectF(0, y, gesamt, m.kopfHoehe), QColor(0xe4, 0xe4, 0xe4));
        p.setFont(t.kopfFett ? fett : normal);
        p.setPen(Qt::black);
        double x = 0;
        for (int c : spalten) {
          const Qt::Alignment a = ausrichtungVon(t, c) == Ausrichtung::Links ? Qt::AlignLeft : Qt::AlignRight;
          // Headers are bottom-aligned and wrap at the same width messe measured them with.
          p.drawText(QRectF(x + rand, y, m.breiten[c] - 2 * rand + 1, m.kopfHoehe),
                     a | Qt::AlignBottom | Qt::TextWordWrap, t.kopf.value(c));
          x += m.breiten[c];
        }
        y += m.kopfHoehe;
        // The dark rule lies inside the header's bottom edge, so it adds no height.
        p.fillRect(QRectF(0, y - linie, gesamt, linie), QColor(0x60, 0x60, 0x60));
      }
      for (int r = st.zeileVon; r < st.zeileBis; ++r) {
        const bool hervor = t.hervorgehoben.contains(r);
        if (hervor)
          p.fillRect(QRectF(0, y, gesamt, m.zeilenHoehe), QColor(0xf0, 0xf0, 0xf0));
        p.setFont(hervor ? fett : normal);
        p.setPen(Qt::black);
        double x = 0;
        const QStringList &z = t.zeilen[r];
        for (int c : spalten) {
          const Qt::Alignment a = ausrichtungVon(t, c) == Ausrichtung::Links ? Qt::AlignLeft : Qt::AlignRight;
          p.drawText(QRectF(x + rand, y, m.breiten[c] - 2 * rand + 1, m.zeilenHoehe), a | Qt::AlignVCenter,
                     z.value(c));
          x += m.breiten[c];
        }
        y += m.zeilenHoehe;
        // The light rule at half thickness lies inside the bottom of each row.
        p.fillRect(QRectF(0, y - linie * 0.5, gesamt, linie * 0.5), QColor(0xc0, 0xc0, 0xc0));
      }
      if (t.spaltenLinien) {
        double x = 0;
        for (int i = 0; i + 1 < spalten.size(); ++i) {
          x += m.breiten[spalten[i]];
          // Column rules run from the piece top to the last painted row, only between columns, not
          // at the outer edges.
          p.fillRect(QRectF(x - linie * 0.25, st.y, linie * 0.5, y - st.y), QColor(0xc0, 0xc0, 0xc0));
        }
      }
      p.restore();
      break;
    }
    }
  }
  p.restore();
}

} // namespace seitensatz
