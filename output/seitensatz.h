#ifndef SEITENSATZ_H
#define SEITENSATZ_H

// Page layout of printed documents without QTextDocument: headings, text,
// tables and drawings are placed on pages row by row, so that
//  - no table row is split across pages and every table repeats its header
//    on each page it continues on,
//  - a heading never ends a page (it moves on with the first rows or the
//    text that follows it),
//  - the last piece of a long table keeps a few rows (no page of one row),
//  - texts are left-aligned, numbers right-aligned (equal decimals line up
//    on their separator), header texts wrap only between words or at a
//    soft hyphen (U+00AD) inside one, which then shows as a hyphen,
//  - a table wider than the page is split by columns, its first columns
//    repeated in every part; a table in bands side by side is split so that
//    its parts take the fewest pages.
// Layout (setze) and painting (male) are apart: the layout only measures,
// so tests check the page breaks without painting. Sizes are the device's
// pixels; fonts are in points.

#include <QFont>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QPainter;

namespace seitensatz {

enum class Ausrichtung { Links, Rechts };

struct Tabelle {
  QStringList kopf;
  QVector<Ausrichtung> ausrichtung; // per column; missing: the first column left, the others right
  QVector<QStringList> zeilen;
  QVector<int> hervorgehoben; // rows printed bold on grey (totals, subtotals)
  double schrift = 8.5;       // points
  int festeSpalten = 1;       // repeated in every part of a table split by columns
  int mindestZeilen = 3;      // a piece of the table on a page holds at least this many rows
  double zeilenFaktor = 1.3;  // row height in lines of its font
  bool nebeneinander = false; // a narrow table continues in bands side by side, as in a newspaper
  int zeilenProBand = 0;      // bands: at most this many rows in one (0: as many as the page holds), so
                              // that a short table spreads over bands and leaves room below it
  // Compact tables: the font's width in per cent (QFont::Condensed is 75;
  // the font's own narrow cut where there is one), the space left and right
  // of a cell's text in lines of the font, and the lines a header text may
  // take to keep its column as narrow as its values. With more than one, a
  // header word wider than the column's values breaks between syllables at
  // its soft hyphens (U+00AD) as well.
  int dehnung = 100;
  double innenRand = 0.35;
  int kopfZeilen = 0;
  bool spaltenLinien = false; // thin rules between the columns as well
  bool kopfFett = true;       // the header in bold (a compact table's in the regular cut)
};

struct Block {
  enum class Art { Ueberschrift, Text, Tabelle, Zeichnung, Seitenumbruch };
  Art art = Art::Text;
  QString text;
  double schrift = 9; // points
  bool fett = false;
  Tabelle tabelle;
  double hoehe = 0; // drawings: their height (their width is the page's)
  std::function<void(QPainter &, const QRectF &)> malen;
};

class Dokument {
public:
  void ueberschrift(const QString &text, double schrift = 13);
  void text(const QString &text, double schrift = 9, bool fett = false);
  void tabelle(Tabelle t);
  // A drawing of the page's width and `hoehe` pixels (at most a page high).
  void zeichnung(double hoehe, std::function<void(QPainter &, const QRectF &)> malen);
  void seitenumbruch();
  QString schriftFamilie; // empty: the application's font
  QVector<Block> bloecke;
};

// One piece on a page: a block, or the rows [zeileVon, zeileBis) of a table
// in the column group `gruppe`.
struct Stueck {
  int block = 0;
  double x = 0; // bands of a table side by side
  double y = 0, hoehe = 0;
  int zeileVon = 0, zeileBis = 0;
  int gruppe = 0;
};

struct Seite {
  QVector<Stueck> stuecke;
};

// The measures of one table: column widths, the groups of columns that fit
// the width, header and row heights.
struct TabellenMass {
  QVector<double> breiten;
  QVector<QVector<int>> gruppen; // the columns of each part
  double kopfHoehe = 0, zeilenHoehe = 0;
};

struct Satz {
  QSizeF bereich;
  QVector<Seite> seiten;
  QVector<TabellenMass> masse; // per block (empty for other blocks)
};

// Lays the document out on pages of `bereich`, measuring text on `geraet`.
// `abbrechen`, when given, is asked now and then (true: stop, empty result).
Satz setze(const Dokument &d, const QSizeF &bereich, QPaintDevice *geraet,
           const std::function<bool()> &abbrechen = {});

// Paints page `seite` of the layout with its top left corner at `ursprung`.
void male(QPainter &p, const Dokument &d, const Satz &s, int seite, const QPointF &ursprung);

// A font of the document's family at `punkte`, `dehnung` per cent wide.
QFont schrift(const Dokument &d, double punkte, bool fett = false, int dehnung = 100);

} // namespace seitensatz

#endif // SEITENSATZ_H
