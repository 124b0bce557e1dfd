/*
 * Builds a service report as a PDF from a logging and a date range. rechne runs the yield,
 * operation and (optionally) findings analyses once into Daten, and kennzahlenAus condenses them
 * into key figures. Aufbau adds the chosen sections to a seitensatz::Dokument as headings, tables,
 * texts and drawings; it keeps references to the Angaben and Daten, so both must outlive it and
 * the layout's painting. schreibe lays the document out and refuses a report over the page limit
 * before painting anything. It then paints the laid-out pages with a footer, followed by one chart
 * page per time window that holds a record.
 */
#include "servicebericht.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysetabellen.h"
#include "balken.h"
#include "betriebsanalyse.h"
#include "charttime.h"
#include "diagrammbau.h"
#include "element.h"
#include "ertrag.h"
#include "ladevorgang.h"
#include "pdfausgabe.h"
#include "seitensatz.h"

namespace servicebericht {

namespace {

// Translation context for the free functions; Aufbau has a context of its own.
QString tr(const char *text) {
  return QCoreApplication::translate("servicebericht", text);
}

// Fixed date patterns, independent of the system locale: tagText for full dates, kurz with a
// two-digit year for table rows, monatText for month labels.
QString tagText(const QDate &d) {
  return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString kurz(const QDate &d) {
  return d.toString(QStringLiteral("dd.MM.yy"));
}

QString monatText(const QDate &d) {
  return d.toString(QStringLiteral("MM.yyyy"));
}

// Numbers with `stellen` decimals, formatted as analysetabellen formats them, so the report's
// figures match its tables.
QString zahl(double w, int stellen) {
  return analysetabellen::zahl(w, stellen);
}

// Whole numbers with German digit grouping, whatever the system locale is: 12345 gives "12.345".
QString ganz(qint64 w) {
  return QLocale(QLocale::German, QLocale::Germany).toString(w);
}

// A channel's name with its unit in brackets: name "T1" with unit "°C" gives "T1 [°C]"; without a
// unit, the name alone.
QString kanalName(const betriebsanalyse::Kanal &k) {
  return k.einheit.isEmpty() ? k.name : k.name + QStringLiteral(" [") + k.einheit + QLatin1Char(']');
}

// The margin of every page, printer pixels at 171 dpi (about 9 mm).
constexpr int Rand = 60;

// The findings table ends here; the rest are named by their number.
constexpr int MaxBefundZeilen = 200;

// Every computed result of one report, built once by rechne and then only read by kennzahlenAus,
// Aufbau and the chart selection in schreibe.
struct Daten {
  QVector<Rolle> rollen; // per channel of Angaben::kanaele, as the findings read them
  ErtragsTabelle ertrag;
  int ertragSpalte = 0; // the yield channel of the summary in `ertrag`
  betriebsanalyse::Eingabe e;
  betriebsanalyse::Ergebnis r;
  // True: the tables and charts summarise per month instead of per day.
  bool monatlich = false;
  bool mitBefunden = false;
  // The findings' input is kept next to their result, because the channel names of a finding are
  // read through it.
  befunde::Eingabe be;
  befunde::Ergebnis befunde;
};

// Runs every analysis for the range a.von..a.bis; the findings run only when the contents ask for
// them.
Daten rechne(const Angaben &a) {
  Daten d;
  d.rollen = rollen::zuordnen(a.kanaele);
  d.ertrag = Ertrag::berechne(Ertrag::kanaeleAus(a.kanaele), a.zeitraum, a.von, a.bis);
  // The heat meter's channel, else the first in kWh.
  for (int c = 0; c < d.ertrag.kwhKanaele.size(); ++c)
    if (d.rollen.value(d.ertrag.kwhKanaele[c]) == Rolle::Waermemenge) {
      d.ertragSpalte = c;
      break;
    }
  d.e.kanaele = betriebsanalyse::kanaeleAus(a.kanaele);
  d.e.zeitstempel = a.zeitraum.zeitstempel;
  d.e.anzahl = a.zeitraum.anzahl;
  // The sampling interval is derived from the timestamps; the findings reuse the same value below.
  d.e.intervallSekunden = betriebsanalyse::intervallAus(a.zeitraum.zeitstempel, a.zeitraum.anzahl);
  d.e.von = a.von;
  d.e.bis = a.bis;
  d.e.kurzzyklusMinuten = a.kurzzyklusMinuten;
  d.e.hinweise = a.hinweise;
  d.r = betriebsanalyse::analysiere(d.e);
  d.mitBefunden = a.inhalte.befunde;
  // Without findings, `be` and `befunde` stay default-constructed and kennzahlenAus skips them.
  if (d.mitBefunden) {
    d.be.kanaele = d.e.kanaele;
    d.be.rollen = d.rollen;
    d.be.zeitstempel = a.zeitraum.zeitstempel;
    d.be.zeitachse = a.zeitachse;
    d.be.anzahl = a.zeitraum.anzahl;
    d.be.intervallSekunden = d.e.intervallSekunden;
    d.be.von = a.von;
    d.be.bis = a.bis;
    d.be.hinweise = a.hinweise;
    d.be.grenzen = a.grenzen;
    d.befunde = befunde::pruefe(d.be);
  }
  // Automatic switches to months when the inclusive day count exceeds MonateAb; von == bis counts
  // as one day.
  d.monatlich = a.inhalte.takt == Inhalte::Takt::Monat ||
                (a.inhalte.takt == Inhalte::Takt::Automatisch && a.von.daysTo(a.bis) + 1 > MonateAb);
  return d;
}

// The output of a role; without one, the first whose name holds one of
// `muster`; -1 when neither is there.
int findeAusgang(const Daten &d, Rolle rolle, const QStringList &muster) {
  // The result is a position in r.ausgaenge, not a channel index. The role wins; otherwise the
  // patterns are tried in their order, so with {"nachheiz", "kessel"} a channel "Kessel 1" matches
  // only when no output name contains "nachheiz".
  for (int i = 0; i < d.r.ausgaenge.size(); ++i)
    if (d.rollen.value(d.r.ausgaenge[i]) == rolle)
      return i;
  for (const QString &m : muster)
    for (int i = 0; i < d.r.ausgaenge.size(); ++i)
      if (d.e.kanaele[d.r.ausgaenge[i]].name.contains(m, Qt::CaseInsensitive))
        return i;
  return -1;
}

// Fills the summary's figures from the analyses; fields whose source is missing keep their
// defaults.
Kennzahlen kennzahlenAus(const Daten &d) {
  Kennzahlen k;
  // No kWh channel: every yield figure stays empty or zero.
  if (!d.ertrag.namen.isEmpty()) {
    const int c = d.ertragSpalte;
    k.ertragKanal = d.ertrag.namen.value(c);
    const QVector<double> &werte = d.ertrag.ertrag[c];
    k.ertragGesamt = d.ertrag.summen.value(c);
    // The mean is over the days in the yield table; an empty table gives 0 rather than a division
    // by zero.
    k.ertragMittel = werte.isEmpty() ? 0 : k.ertragGesamt / werte.size();
    // The first day always sets the best day, even with a negative value; the strict > keeps the
    // earlier of two equal days.
    for (int i = 0; i < werte.size(); ++i)
      if (!k.besterTag.isValid() || werte[i] > k.ertragBester) {
        k.ertragBester = werte[i];
        k.besterTag = d.ertrag.tage.value(i);
      }
  }
  int solar = findeAusgang(d, Rolle::Solarpumpe, {QStringLiteral("solar")});
  // With neither the role nor "solar" in a name, the first output stands in as the solar pump, so
  // the row is shown whenever there is any output.
  if (solar < 0 && !d.r.ausgaenge.isEmpty())
    solar = 0;
  if (solar >= 0) {
    k.solarPumpe = d.e.kanaele[d.r.ausgaenge[solar]].name;
    k.solarStunden = d.r.ausgangGesamt.value(solar).stundenAn;
    k.solarStarts = d.r.ausgangGesamt.value(solar).starts;
  }
  const int nach =
      findeAusgang(d, Rolle::Nachheizung,
                   {QStringLiteral("nachheiz"), QStringLiteral("kessel"), QStringLiteral("brenner")});
  if (nach >= 0) {
    k.nachheizung = d.e.kanaele[d.r.ausgaenge[nach]].name;
    k.nachheizStunden = d.r.ausgangGesamt.value(nach).stundenAn;
  }
  // Short cycles are summed over every output, not only the pumps found above.
  for (const betriebsanalyse::AusgangWerte &w : d.r.ausgangGesamt)
    k.kurzzyklen += w.kurzzyklen;
  // Records and time points are added over all days. The largest gap keeps the first of several
  // equal ones, because of the strict >.
  for (const betriebsanalyse::Abdeckung &t : d.r.abdeckung) {
    k.saetze += t.saetze;
    k.zeitpunkte += t.anzahlSlots;
    for (const betriebsanalyse::Luecke &l : t.luecken)
      if (l.anzahlSlots > k.groessteLueckeSlots) {
        k.groessteLueckeSlots = l.anzahlSlots;
        k.lueckeAnfang = l.anfang;
        k.lueckeEnde = l.ende;
      }
  }
  k.mitBefunden = d.mitBefunden;
  if (d.mitBefunden) {
    k.befundeAnzahl = befunde::anzahlText(d.befunde);
    k.befundeGesamt = int(d.befunde.befunde.size());
    // The first three findings in nachBedeutung's order; wichtigsteKanaele is filled in step, so
    // index i of both lists belongs to the same finding.
    for (int i : befunde::nachBedeutung(d.befunde).mid(0, 3)) {
      k.wichtigste.append(d.befunde.befunde[i]);
      k.wichtigsteKanaele.append(befunde::kanalNamen(d.be, d.befunde.befunde[i]));
    }
  }
  return k;
}

// The days of the analysis grouped by month: the first day's position of
// each month and the month's first day.
struct Monat {
  QDate erster;
  QVector<int> tage; // positions in r.tage
};

// Groups consecutive dates only: a month that reappears after another starts a new group. For
// example, 30.01, 31.01 and 01.02 give {0, 1} and {2}.
QVector<Monat> monate(const QList<QDate> &tage) {
  QVector<Monat> m;
  for (int i = 0; i < tage.size(); ++i) {
    const QDate erster(tage[i].year(), tage[i].month(), 1);
    if (m.isEmpty() || m.last().erster != erster)
      m.append(Monat{erster, {}});
    m.last().tage.append(i);
  }
  return m;
}

// Converts time points times the interval into hours. For example, 3000 points of 60 s are 50 h,
// which is at least 48, so the result is 50 / 24 ≈ 2.1 days; 30 points of 60 s are 0.5 h, giving
// "30 min".
QString dauerText(int zeitpunkte, int intervall) {
  const double stunden = double(zeitpunkte) * intervall / 3600.0;
  if (stunden >= 48)
    return tr("%1 Tage").arg(zahl(stunden / 24, 1));
  if (stunden >= 1)
    return tr("%1 h").arg(zahl(stunden, 1));
  return tr("%1 min").arg(qRound(stunden * 60));
}

// The time of a finding: "12.06.23 10:00–13:59", the day once when both
// ends fall on it.
QString spanne(const QDateTime &von, const QDateTime &bis) {
  const QString anfang = von.toString(QStringLiteral("dd.MM.yy hh:mm"));
  // An end at or before the start shows the start alone.
  if (bis <= von)
    return anfang;
  if (bis.date() == von.date())
    return anfang + QStringLiteral("–") + bis.toString(QStringLiteral("hh:mm"));
  return anfang + QStringLiteral(" – ") + bis.toString(QStringLiteral("dd.MM.yy hh:mm"));
}

// The figure of a finding with the reader's own words, if any.
QString befundZahl(const befunde::Befund &b) {
  // The figure, the reader's words, both joined by "; ", or an empty text when neither is there.
  const QString zahl = befunde::kennzahlText(b);
  if (b.zusatz.isEmpty())
    return zahl;
  return zahl.isEmpty() ? b.zusatz : zahl + QStringLiteral("; ") + b.zusatz;
}

// At most five lines of the print text (the installation's own words);
// lines that name the logging's files are the reader's, not the user's.
QString anlagenText(const QString &druckText, const QStringList &dateien) {
  // Files are compared by file name only, so a line is dropped when it contains any logging file's
  // name, whatever its folder.
  QStringList namen;
  for (const QString &d : dateien)
    namen.append(QFileInfo(d).fileName());
  QStringList zeilen;
  // Splits on LF or CRLF, trims each line and skips blank ones; only the first five remaining
  // lines are kept.
  for (const QString &z : druckText.split(QRegularExpression(QStringLiteral("\r?\n")))) {
    const bool dateiZeile = std::any_of(namen.cbegin(), namen.cend(),
                                        [&z](const QString &n) { return !n.isEmpty() && z.contains(n); });
    if (!z.trimmed().isEmpty() && !dateiZeile)
      zeilen.append(z.trimmed());
  }
  return zeilen.mid(0, 5).join(QLatin1Char('\n'));
}

// The first three non-blank lines of the controller information, trimmed and joined with commas
// into one line.
QString reglerZeile(const QString &info) {
  QStringList zeilen;
  for (const QString &z : info.split(QRegularExpression(QStringLiteral("\r?\n"))))
    if (!z.trimmed().isEmpty())
      zeilen.append(z.trimmed());
  return zeilen.mid(0, 3).join(QStringLiteral(", "));
}

// A picture scaled into a box, keeping its proportions, painted as the
// image itself (the PDF keeps its resolution).
void maleBild(QPainter &p, const QRectF &box, const QImage &bild) {
  // A null or degenerate picture paints nothing, which also avoids dividing by a zero width or
  // height.
  if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0)
    return;
  // The smaller of the two scales keeps the proportions and may scale up. The picture is anchored
  // at the box's top left, not centred: a box of 800×400 with a picture of 1600×400 gives f = 0.5
  // and a 800×200 image.
  const double f = qMin(box.width() / bild.width(), box.height() / bild.height());
  const QSizeF s(bild.width() * f, bild.height() * f);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(box.topLeft(), s), bild);
}

// The colour of a day by its share of records: at least 0.99, at least 0.9, above 0, or none. A
// day without any time point gets the neutral colour also used outside the period.
QColor abdeckungsFarbe(double anteil, bool hatSlots) {
  if (!hatSlots)
    return QColor(0xf4, 0xf4, 0xf4);
  if (anteil >= 0.99)
    return QColor(0x4c, 0xaf, 0x50);
  if (anteil >= 0.9)
    return QColor(0xcd, 0xdc, 0x39);
  if (anteil > 0)
    return QColor(0xff, 0x98, 0x00);
  return QColor(0xe5, 0x39, 0x35);
}

// The coverage calendar: a row per month with a record, a cell per day.
void maleKalender(QPainter &p, const QRectF &box, const Daten &d, const QVector<Monat> &mit) {
  QFont f = p.font();
  f.setPointSizeF(7);
  p.setFont(f);
  const QFontMetricsF fm(f, p.device());
  // The label column fits a "MM.yyyy" text plus one line height of space.
  const double labelBreite = fm.horizontalAdvance(QStringLiteral("00.0000")) + fm.height();
  // A row is at most 1.4 lines high and shrinks so that every month, the day numbers and the
  // legend (about 2.5 lines in all) fit in the box.
  const double zeile = qMin(fm.height() * 1.4, (box.height() - fm.height() * 2.5) / qMax(1, int(mit.size())));
  // Always 31 cells per row; shorter months leave their last cells empty.
  const double zelle = (box.width() - labelBreite) / 31;
  double y = box.top();
  p.setPen(Qt::black);
  // Only days 1, 5, 10, 15, 20, 25 and 30 are numbered, to keep the header readable at small
  // cells.
  for (int tag = 1; tag <= 31; tag += 1)
    if (tag == 1 || tag % 5 == 0)
      p.drawText(QRectF(box.left() + labelBreite + (tag - 1) * zelle, y, zelle, fm.height()), Qt::AlignCenter,
                 QString::number(tag));
  y += fm.height() * 1.1;
  for (const Monat &m : mit) {
    p.setPen(Qt::black);
    p.drawText(QRectF(box.left(), y, labelBreite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
               monatText(m.erster));
    // Indexed by day of the month, 1 to 31; slot 0 stays unused.
    QVector<const betriebsanalyse::Abdeckung *> proTag(32, nullptr);
    // The bound check keeps a day position beyond the coverage list from being read.
    for (int i : m.tage)
      if (i < d.r.abdeckung.size())
        proTag[d.r.abdeckung[i].tag.day()] = &d.r.abdeckung[i];
    for (int tag = 1; tag <= m.erster.daysInMonth(); ++tag) {
      const betriebsanalyse::Abdeckung *a = proTag[tag];
      const QRectF r(box.left() + labelBreite + (tag - 1) * zelle + 1, y + 1, zelle - 2, zeile - 2);
      if (!a)
        p.fillRect(r, QColor(0xf4, 0xf4, 0xf4));
      else
        p.fillRect(r, abdeckungsFarbe(a->anteil, a->anzahlSlots > 0));
    }
    y += zeile;
  }
  // Legend.
  y += fm.height() * 0.4;
  double x = box.left() + labelBreite;
  // The legend's samples go through abdeckungsFarbe with a value inside each range, so the legend
  // always shows the calendar's colours.
  const QList<QPair<QColor, QString>> legende = {{abdeckungsFarbe(1, true), tr("ab 99 %")},
                                                 {abdeckungsFarbe(0.95, true), tr("90 bis 99 %")},
                                                 {abdeckungsFarbe(0.5, true), tr("unter 90 %")},
                                                 {abdeckungsFarbe(0, true), tr("kein Datensatz")},
                                                 {abdeckungsFarbe(0, false), tr("außerhalb des Zeitraums")}};
  for (const auto &[farbe, text] : legende) {
    p.fillRect(QRectF(x, y + 2, fm.height() - 4, fm.height() - 4), farbe);
    x += fm.height() + 2;
    p.drawText(QRectF(x, y, fm.horizontalAdvance(text) + 2, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               text);
    x += fm.horizontalAdvance(text) + fm.height() * 1.5;
  }
}

// The document's sections.
class Aufbau {
public:
  // Own translation context, so the section texts are translated apart from the free functions'
  // texts.
  static QString tr(const char *text) { return QCoreApplication::translate("servicebericht::Aufbau", text); }
  // Keeps references only: `a` and `d` must outlive the object and every painting of its drawings.
  // seitenHoehe limits the print picture's height.
  Aufbau(const Angaben &a, const Daten &d, double seitenHoehe) : a(a), d(d), seitenHoehe(seitenHoehe) {}
  seitensatz::Dokument doc;

  // Title, installation text, an information table, the key figures, the most important findings,
  // the yield bars and the print picture, in this order.
  void zusammenfassung(const Kennzahlen &k) {
    doc.ueberschrift(tr("Servicebericht"), 18);
    const QString anlage = anlagenText(a.druckText, a.dateien);
    if (!anlage.isEmpty())
      doc.text(anlage, 10);

    seitensatz::Tabelle info;
    info.schrift = 9;
    // The information table has no header and repeats no column when split, since it has only a
    // label and a value.
    info.festeSpalten = 0;
    info.ausrichtung = {seitensatz::Ausrichtung::Links, seitensatz::Ausrichtung::Links};
    // The day count includes both ends: 01.06 to 30.06 gives 30.
    const int tage = int(a.von.daysTo(a.bis)) + 1;
    info.zeilen.append(
        {tr("Zeitraum"), tr("%1 bis %2 (%3 Tage)").arg(tagText(a.von), tagText(a.bis)).arg(tage)});
    QString regler = reglerZeile(a.reglerInfo);
    // The installation's name is put in front of the controller line unless that line already
    // contains it; an empty controller line becomes the name alone.
    if (!a.bezeichnung.trimmed().isEmpty() && !regler.contains(a.bezeichnung.trimmed()))
      regler = regler.isEmpty() ? a.bezeichnung.trimmed()
                                : a.bezeichnung.trimmed() + QStringLiteral(", ") + regler;
    if (!regler.isEmpty())
      info.zeilen.append({tr("Regler"), regler});
    const QString definition =
        a.definitionsBeschreibung.trimmed().isEmpty() ? tr("Standard") : a.definitionsBeschreibung.trimmed();
    // Singular text for exactly one file, the plural text with the file count otherwise.
    info.zeilen.append(
        {tr("Daten"), a.dateien.size() == 1
                          ? tr("%1 Datensätze aus einer Datei").arg(ganz(k.saetze))
                          : tr("%1 Datensätze aus %2 Dateien").arg(ganz(k.saetze)).arg(a.dateien.size())});
    info.zeilen.append({tr("Kanaldefinition"), definition});
    info.zeilen.append({tr("Erstellt"), tagText(a.heute)});
    if (!a.techniker.trimmed().isEmpty())
      info.zeilen.append({tr("Techniker"), a.techniker.trimmed()});
    doc.tabelle(info);

    doc.ueberschrift(tr("Kennzahlen"), 12);
    seitensatz::Tabelle t;
    t.schrift = 9;
    t.kopf = {tr("Größe"), tr("Wert"), tr("Anmerkung")};
    t.ausrichtung = {seitensatz::Ausrichtung::Links, seitensatz::Ausrichtung::Rechts,
                     seitensatz::Ausrichtung::Links};
    if (!k.ertragKanal.isEmpty()) {
      // A counter without fractions in whole kWh, as in the yield table.
      const int stellen = qMin(1, Ertrag::stellen(d.ertrag).value(d.ertragSpalte));
      t.zeilen.append(
          {tr("%1 im Zeitraum").arg(k.ertragKanal), Ertrag::kwhText(k.ertragGesamt, stellen), QString()});
      t.zeilen.append({tr("Mittel pro Tag"), Ertrag::kwhText(k.ertragMittel, 1), QString()});
      t.zeilen.append({tr("Bester Tag"), Ertrag::kwhText(k.ertragBester, stellen), tagText(k.besterTag)});
    }
    if (!k.solarPumpe.isEmpty()) {
      t.zeilen.append({tr("%1: Stunden an").arg(k.solarPumpe), zahl(k.solarStunden, 1) + QStringLiteral(" h"),
                       QString()});
      t.zeilen.append({tr("%1: Starts").arg(k.solarPumpe), ganz(k.solarStarts), QString()});
    }
    t.zeilen.append({tr("Kurzzyklen aller Ausgänge"), ganz(k.kurzzyklen),
                     tr("Laufzeiten unter %1 min").arg(a.kurzzyklusMinuten)});
    if (!k.nachheizung.isEmpty())
      t.zeilen.append({tr("%1: Stunden an").arg(k.nachheizung),
                       zahl(k.nachheizStunden, 1) + QStringLiteral(" h"), QString()});
    // Without any time point, the coverage shows 0 % instead of dividing by zero.
    const double anteil = k.zeitpunkte > 0 ? 100.0 * k.saetze / k.zeitpunkte : 0;
    t.zeilen.append({tr("Datenabdeckung"), zahl(anteil, 1) + QStringLiteral(" %"),
                     tr("%1 von %2 Zeitpunkten").arg(ganz(k.saetze), ganz(k.zeitpunkte))});
    if (k.groessteLueckeSlots > 0)
      t.zeilen.append({tr("Größte Lücke"), dauerText(k.groessteLueckeSlots, d.e.intervallSekunden),
                       tr("%1 bis %2")
                           .arg(k.lueckeAnfang.toString(QStringLiteral("dd.MM.yy hh:mm")),
                                k.lueckeEnde.toString(QStringLiteral("dd.MM.yy hh:mm")))});
    if (k.mitBefunden)
      t.zeilen.append({tr("Befunde"), ganz(k.befundeGesamt), k.befundeAnzahl});
    doc.tabelle(t);
    if (!k.wichtigste.isEmpty()) {
      // The most important findings in a table of their own: their channels
      // and times would make the key figures too wide for the page.
      doc.ueberschrift(tr("Die wichtigsten Befunde"), 10);
      seitensatz::Tabelle w;
      w.schrift = 9;
      w.kopf = {tr("Schwere"), tr("Regel"), tr("Kanäle"), tr("Zeit")};
      w.ausrichtung = QVector<seitensatz::Ausrichtung>(4, seitensatz::Ausrichtung::Links);
      for (int i = 0; i < k.wichtigste.size(); ++i) {
        const befunde::Befund &b = k.wichtigste[i];
        w.zeilen.append({befunde::schwereText(b.schwere), befunde::regelTitel(b.regel),
                         k.wichtigsteKanaele.value(i), spanne(b.von, b.bis)});
      }
      doc.tabelle(w);
    }

    ertragsBalken(380);
    if (!a.druckBild.isNull()) {
      // The height is 1600 pixels times the picture's height-to-width ratio, at most 60 % of the
      // page area and at least 40. For example, a 1000×500 picture gives 800.
      const double hoehe =
          qMin(seitenHoehe * 0.6, 400.0 * a.druckBild.height() / qMax(1, a.druckBild.width()) * 4);
      const QImage bild = a.druckBild;
      // The lambda holds its own copy of the image, so painting does not read `a` for it.
      doc.zeichnung(qMax(40.0, hoehe), [bild](QPainter &p, const QRectF &r) { maleBild(p, r, bild); });
    }
    // No page break: the next section begins below when its heading and
    // first rows fit.
  }

  // Every finding in a table, the most severe first, then by time; below
  // it what each rule found may mean, once per rule, and the rules not
  // checked for a channel without its role.
  void befundeAbschnitt() {
    // Runs only when findings were computed; the table is capped at MaxBefundZeilen rows.
    doc.ueberschrift(tr("Befunde"));
    const befunde::Ergebnis &r = d.befunde;
    if (r.befunde.isEmpty()) {
      doc.text(tr("Keine Befunde: keine Regel hat im Zeitraum etwas gefunden."));
    } else {
      // Sorts positions, not findings: stable_sort by descending severity keeps the result's own
      // order among equal severities.
      QVector<int> folge(r.befunde.size());
      std::iota(folge.begin(), folge.end(), 0);
      std::stable_sort(folge.begin(), folge.end(),
                       [&r](int i, int j) { return r.befunde[i].schwere > r.befunde[j].schwere; });
      const int zeigen = qMin(int(folge.size()), MaxBefundZeilen);
      seitensatz::Tabelle t;
      t.kopf = {tr("Schwere"), tr("Regel"), tr("Kanäle"), tr("Zeit"), tr("Kennzahl")};
      t.ausrichtung = {seitensatz::Ausrichtung::Links, seitensatz::Ausrichtung::Links,
                       seitensatz::Ausrichtung::Links, seitensatz::Ausrichtung::Links,
                       seitensatz::Ausrichtung::Links};
      // Only the rules of rows actually shown get their explanation below the table.
      QVector<bool> regelGesehen(befunde::regelAnzahl, false);
      for (int n = 0; n < zeigen; ++n) {
        const befunde::Befund &b = r.befunde[folge[n]];
        t.zeilen.append({befunde::schwereText(b.schwere), befunde::regelTitel(b.regel),
                         befunde::kanalNamen(d.be, b), spanne(b.von, b.bis), befundZahl(b)});
        regelGesehen[int(b.regel)] = true;
      }
      doc.tabelle(t);
      // The number of findings left out of the table, for example 230 findings give a note of 30
      // more.
      if (zeigen < folge.size())
        doc.text(tr("%1 weitere Befunde sind hier nicht aufgeführt.").arg(folge.size() - zeigen), 8);
      QStringList bedeutungen;
      for (int i = 0; i < befunde::regelAnzahl; ++i)
        if (regelGesehen[i])
          bedeutungen << befunde::regelTitel(befunde::Regel(i)) + QStringLiteral(": ") +
                             befunde::bedeutung(befunde::Regel(i));
      doc.text(bedeutungen.join(QLatin1Char('\n')), 8);
    }
    // Rules that could not be checked are listed even when there were no findings, each with the
    // roles it lacked.
    QStringList nicht;
    for (const befunde::NichtGeprueft &n : r.nichtGeprueft) {
      QStringList rollenNamen;
      for (Rolle rolle : n.fehlend)
        rollenNamen << rollen::name(rolle);
      nicht << tr("%1 (es fehlt: %2)")
                   .arg(befunde::regelTitel(n.regel), rollenNamen.join(QStringLiteral(", ")));
    }
    if (!nicht.isEmpty())
      doc.text(tr("Nicht geprüft: %1.").arg(nicht.join(QStringLiteral("; "))), 8);
  }

  // The daily yield as bars; with the monthly totals beside them from two months on.
  void ertragsBalken(double hoehe) {
    // Without a kWh channel or without days there is nothing to draw, and no drawing is added.
    if (d.ertrag.namen.isEmpty() || d.ertrag.tage.isEmpty())
      return;
    const int c = d.ertragSpalte;
    balken::Reihe tage;
    tage.titel = tr("%1 pro Tag [kWh]").arg(d.ertrag.namen.value(c));
    tage.werte = d.ertrag.ertrag[c];
    for (const QDate &t : d.ertrag.tage)
      tage.marken.append(t.toString(QStringLiteral("dd.MM.")));
    const QVector<Monat> m = monate(d.ertrag.tage);
    balken::Reihe proMonat;
    // The monthly series stays empty below two months, and the painter then uses the whole width
    // for the days.
    if (m.size() >= 2) {
      proMonat.titel = tr("%1 pro Monat [kWh]").arg(d.ertrag.namen.value(c));
      proMonat.farbe = QColor(0xc0, 0x60, 0x00);
      for (const Monat &mo : m) {
        double s = 0;
        for (int i : mo.tage)
          s += d.ertrag.ertrag[c].value(i);
        proMonat.werte.append(s);
        proMonat.marken.append(mo.erster.toString(QStringLiteral("MM.yy")));
      }
    }
    // Both series are copied into the lambda, so painting later does not depend on this object.
    doc.zeichnung(hoehe, [tage, proMonat](QPainter &p, const QRectF &r) {
      if (proMonat.werte.isEmpty()) {
        balken::male(p, r, tage);
        return;
      }
      // The days take 64 % of the width, the months the rest, with 40 pixels between them.
      const double links = r.width() * 0.64;
      balken::male(p, QRectF(r.left(), r.top(), links - 20, r.height()), tage);
      balken::male(p, QRectF(r.left() + links + 20, r.top(), r.width() - links - 20, r.height()), proMonat);
    });
  }

  void ertrag() {
    doc.ueberschrift(tr("Ertrag"));
    if (d.ertrag.namen.isEmpty()) {
      doc.text(tr("Die Aufzeichnung hat keinen Kanal in kWh."));
      return;
    }
    seitensatz::Tabelle t;
    // Half a month in a band, the bands side by side: the next section
    // finds room below.
    t.nebeneinander = true;
    t.zeilenProBand = 16;
    // The first column holds the date for daily rows and the month for monthly rows.
    t.kopf.append(d.monatlich ? tr("Monat") : tr("Datum"));
    for (const QString &n : d.ertrag.namen)
      t.kopf.append(n + QStringLiteral(" [kWh]"));
    const QVector<int> stellen = Ertrag::stellen(d.ertrag);
    const QVector<Monat> m = monate(d.ertrag.tage);
    // The sums are built for every month; the daily rows are kept only when the report is not
    // monthly.
    for (const Monat &mo : m) {
      QVector<double> summe(d.ertrag.namen.size(), 0.0);
      for (int i : mo.tage) {
        QStringList z{kurz(d.ertrag.tage[i])};
        for (int c = 0; c < d.ertrag.namen.size(); ++c) {
          summe[c] += d.ertrag.ertrag[c].value(i);
          z.append(Ertrag::kwhZahl(d.ertrag.ertrag[c].value(i), stellen[c]));
        }
        if (!d.monatlich)
          t.zeilen.append(z);
      }
      // Monthly: one plain row per month. Daily: a highlighted "Summe" row after each month, but
      // only when there are at least two months.
      if (d.monatlich || m.size() > 1) {
        QStringList z{d.monatlich ? monatText(mo.erster) : tr("Summe %1").arg(monatText(mo.erster))};
        for (int c = 0; c < summe.size(); ++c)
          z.append(Ertrag::kwhZahl(summe[c], stellen[c]));
        if (!d.monatlich)
          t.hervorgehoben.append(int(t.zeilen.size()));
        t.zeilen.append(z);
      }
    }
    // The grand total comes from the precomputed sums, not from the rows above, and is always
    // highlighted.
    QStringList gesamt{tr("Gesamtsumme")};
    for (int c = 0; c < d.ertrag.summen.size(); ++c)
      gesamt.append(Ertrag::kwhZahl(d.ertrag.summen[c], stellen[c]));
    t.hervorgehoben.append(int(t.zeilen.size()));
    t.zeilen.append(gesamt);
    doc.tabelle(t);
  }

  void betrieb() {
    doc.ueberschrift(tr("Ausgänge im Zeitraum"));
    if (d.r.ausgaenge.isEmpty()) {
      doc.text(tr("Keine Ausgänge aufgezeichnet."));
      return;
    }
    seitensatz::Tabelle t;
    t.kopf = {tr("Kanal"),
              tr("Stunden an"),
              tr("Starts"),
              tr("kürzeste Laufzeit [min]"),
              tr("mittlere Laufzeit [min]"),
              tr("längste Laufzeit [min]"),
              tr("Kurzzyklen"),
              tr("Mittelwert an [%]")};
    // value(i) gives default figures when an output has no totals.
    for (int i = 0; i < d.r.ausgaenge.size(); ++i) {
      const betriebsanalyse::AusgangWerte &w = d.r.ausgangGesamt.value(i);
      t.zeilen.append({kanalName(d.e.kanaele[d.r.ausgaenge[i]]), zahl(w.stundenAn, 1), ganz(w.starts),
                       zahl(w.kuerzesteMinuten, 1), zahl(w.mittlereMinuten, 1), zahl(w.laengsteMinuten, 1),
                       ganz(w.kurzzyklen), w.modulierend ? zahl(w.mittelwertAn, 1) : QString()});
    }
    doc.tabelle(t);
    doc.text(
        tr("Kurzzyklen: Laufzeiten kürzer als %1 Minuten. Mittelwert an: bei modulierenden Ausgängen der "
           "mittlere Wert während der Laufzeit.")
            .arg(a.kurzzyklusMinuten),
        7.5);

    // Hours on per output as bars.
    const QVector<Monat> m = monate(d.r.tage);
    QVector<balken::Reihe> reihen;
    // Bar charts for at most the first eight outputs.
    for (int i = 0; i < d.r.ausgaenge.size() && i < 8; ++i) {
      balken::Reihe r;
      r.titel = (d.monatlich ? tr("%1: Stunden an pro Monat") : tr("%1: Stunden an pro Tag"))
                    .arg(d.e.kanaele[d.r.ausgaenge[i]].name);
      r.farbe = QColor(0x5c, 0x6b, 0xc0);
      if (d.monatlich) {
        for (const Monat &mo : m) {
          double s = 0;
          // Monthly bars add up the hours on of every day in the month.
          for (int t : mo.tage)
            s += d.r.ausgangProTag.value(i).value(t).stundenAn;
          r.werte.append(s);
          r.marken.append(mo.erster.toString(QStringLiteral("MM.yy")));
        }
      } else {
        for (int t = 0; t < d.r.tage.size(); ++t) {
          r.werte.append(d.r.ausgangProTag.value(i).value(t).stundenAn);
          r.marken.append(d.r.tage[t].toString(QStringLiteral("dd.MM.")));
        }
      }
      reihen.append(r);
    }
    // Two charts share one drawing of 190 pixels, left and right; with an odd count the last one
    // stands alone on the left half.
    for (int i = 0; i < reihen.size(); i += 2) {
      const balken::Reihe links = reihen[i];
      const balken::Reihe rechts = i + 1 < reihen.size() ? reihen[i + 1] : balken::Reihe();
      doc.zeichnung(190, [links, rechts](QPainter &p, const QRectF &r) {
        const double halb = r.width() / 2;
        balken::male(p, QRectF(r.left(), r.top(), halb - 20, r.height()), links);
        if (!rechts.werte.isEmpty())
          balken::male(p, QRectF(r.left() + halb + 20, r.top(), halb - 20, r.height()), rechts);
      });
    }

    doc.ueberschrift(d.monatlich ? tr("Ausgänge pro Monat") : tr("Ausgänge pro Tag"));
    seitensatz::Tabelle pt;
    pt.kopf.append(d.monatlich ? tr("Monat") : tr("Datum"));
    // Two columns per output, hours on and starts, after the date or month column.
    for (int k : d.r.ausgaenge) {
      pt.kopf.append(tr("%1 Stunden an").arg(d.e.kanaele[k].name));
      pt.kopf.append(tr("%1 Starts").arg(d.e.kanaele[k].name));
    }
    // Adds hours and starts over the given days; the daily case passes a single day, {t}.
    const auto zeile = [&](const QString &titel, const QVector<int> &tage) {
      QStringList z{titel};
      for (int i = 0; i < d.r.ausgaenge.size(); ++i) {
        double h = 0;
        int s = 0;
        for (int t : tage) {
          h += d.r.ausgangProTag.value(i).value(t).stundenAn;
          s += d.r.ausgangProTag.value(i).value(t).starts;
        }
        z << zahl(h, 1) << ganz(s);
      }
      pt.zeilen.append(z);
    };
    if (d.monatlich) {
      for (const Monat &mo : m)
        zeile(monatText(mo.erster), mo.tage);
    } else {
      for (int t = 0; t < d.r.tage.size(); ++t)
        zeile(kurz(d.r.tage[t]), {t});
    }
    doc.tabelle(pt);
  }

  void eingaenge() {
    // Without inputs, the whole section, heading included, is left out.
    if (d.r.eingaenge.isEmpty())
      return;
    doc.ueberschrift(d.monatlich ? tr("Eingänge pro Monat (Minimum, Mittel, Maximum)")
                                 : tr("Eingänge pro Tag (Minimum, Mittel, Maximum)"));
    seitensatz::Tabelle t;
    t.schrift = 8;
    t.kopf.append(d.monatlich ? tr("Monat") : tr("Datum"));
    for (int k : d.r.eingaenge) {
      const QString n = kanalName(d.e.kanaele[k]);
      t.kopf << tr("%1 Min").arg(n) << tr("%1 Mittel").arg(n) << tr("%1 Max").arg(n);
    }
    // The minimum of the daily minimums and the maximum of the daily maximums. The mean is the
    // plain mean of the daily means, so daily means of 10 and 20 give 15, however many samples
    // each day had.
    const auto zeile = [&](const QString &titel, const QVector<int> &tage) {
      QStringList z{titel};
      for (int i = 0; i < d.r.eingaenge.size(); ++i) {
        bool hat = false;
        double lo = 0, hi = 0, summe = 0;
        int n = 0;
        for (int tg : tage) {
          const betriebsanalyse::EingangWerte w = d.r.eingangProTag.value(i).value(tg);
          if (!w.hatWerte)
            continue;
          lo = hat ? qMin(lo, w.minimum) : w.minimum;
          hi = hat ? qMax(hi, w.maximum) : w.maximum;
          summe += w.mittel;
          ++n;
          hat = true;
        }
        // No day with values: a dash in the mean column, the extremes left empty.
        if (!hat) {
          z << QString() << QStringLiteral("–") << QString();
        } else if (lo == 0 && hi == 0) {
          // A channel that stayed at zero: its extremes tell nothing.
          z << QString() << zahl(0, 1) << QString();
        } else {
          z << zahl(lo, 1) << zahl(summe / n, 1) << zahl(hi, 1);
        }
      }
      t.zeilen.append(z);
    };
    if (d.monatlich) {
      for (const Monat &mo : monate(d.r.tage))
        zeile(monatText(mo.erster), mo.tage);
    } else {
      for (int tg = 0; tg < d.r.tage.size(); ++tg)
        zeile(kurz(d.r.tage[tg]), {tg});
    }
    doc.tabelle(t);
  }

  void abdeckung() {
    doc.ueberschrift(tr("Datenabdeckung"));
    QVector<Monat> mit;
    int ohne = 0;
    // A month counts as having data when any of its days has a record; the rest are only counted.
    for (const Monat &mo : monate(d.r.tage)) {
      bool hat = false;
      for (int i : mo.tage)
        hat = hat || d.r.abdeckung.value(i).saetze > 0;
      if (hat)
        mit.append(mo);
      else
        ++ohne;
    }
    // The calendar shows at most 24 months with data.
    const int zeigen = qMin(int(mit.size()), 24);
    const QVector<Monat> kalender = mit.mid(0, zeigen);
    // The lambda captures the Daten by reference; they must still exist when the page is painted,
    // which schreibe ensures by keeping `d` alive through painting.
    const Daten &dd = d;
    // The height is 40 plus 30 per row, two extra rows for the day numbers and the legend: 12
    // months give 40 + 30 × 14 = 460.
    doc.zeichnung(40 + 30 * (zeigen + 2),
                  [kalender, &dd](QPainter &p, const QRectF &r) { maleKalender(p, r, dd, kalender); });
    if (mit.size() > zeigen || ohne > 0)
      doc.text(
          tr("Im Kalender: die ersten %1 Monate mit Datensätzen; %2 Monate des Zeitraums ohne Datensatz.")
              .arg(zeigen)
              .arg(ohne),
          8);

    // The notes before the long table, so that they never stand alone on
    // a page.
    if (!ohneText.isEmpty())
      doc.text(ohneText, 8);
    // Cleared so that schreibe does not add the same note again at the end.
    ohneText.clear();
    if (!a.hinweise.isEmpty())
      doc.text(tr("Beim Einlesen ausgelassen:") + u'\n' + a.hinweise.mid(0, 20).join(QLatin1Char('\n')), 8);

    seitensatz::Tabelle t;
    t.kopf = {d.monatlich ? tr("Monat") : tr("Datum"), tr("Datensätze"), tr("Zeitpunkte"),
              tr("Abdeckung [%]"), tr("Lücken")};
    t.ausrichtung = {seitensatz::Ausrichtung::Links, seitensatz::Ausrichtung::Rechts,
                     seitensatz::Ausrichtung::Rechts, seitensatz::Ausrichtung::Rechts,
                     seitensatz::Ausrichtung::Links};
    // The first three gaps of a day or month, then a count of the rest. Monthly rows include the
    // day in the times, since their gaps span several days.
    const auto lueckenText = [&](const QList<betriebsanalyse::Luecke> &l, bool mitTag) {
      QStringList s;
      const QString f = mitTag ? QStringLiteral("dd.MM. hh:mm") : QStringLiteral("hh:mm");
      for (int i = 0; i < l.size() && i < 3; ++i)
        s.append(tr("%1 bis %2").arg(l[i].anfang.toString(f), l[i].ende.toString(f)));
      if (l.size() > 3)
        s.append(tr("%1 weitere").arg(l.size() - 3));
      return s.join(QStringLiteral(", "));
    };
    // Monthly rows cover only months with data; daily rows cover every day of the analysis.
    if (d.monatlich) {
      for (const Monat &mo : mit) {
        qint64 saetze = 0, zeitpunkte = 0;
        QList<betriebsanalyse::Luecke> l;
        for (int i : mo.tage) {
          saetze += d.r.abdeckung[i].saetze;
          zeitpunkte += d.r.abdeckung[i].anzahlSlots;
          l += d.r.abdeckung[i].luecken;
        }
        t.zeilen.append({monatText(mo.erster), ganz(saetze), ganz(zeitpunkte),
                         zahl(zeitpunkte > 0 ? 100.0 * saetze / zeitpunkte : 0, 1), lueckenText(l, true)});
      }
    } else {
      for (const betriebsanalyse::Abdeckung &ab : d.r.abdeckung)
        t.zeilen.append({kurz(ab.tag), ganz(ab.saetze), ganz(ab.anzahlSlots), zahl(ab.anteil * 100, 1),
                         lueckenText(ab.luecken, false)});
    }
    doc.tabelle(t);
  }

  // The line on chart pages left out; printed under the coverage, or at the
  // end without it.
  QString ohneText;

private:
  const Angaben &a;
  const Daten &d;
  double seitenHoehe;
};

struct ChartSeite {
  QDate erster, letzter;
};

} // namespace

// Copies each channel through abbild into a vector owned by a shared pointer. a.kanaele points
// into these copies, so the report reads a snapshot that later changes to the logging do not
// reach.
Angaben angabenAus(const Ladevorgang &logging, const QDate &von, const QDate &bis,
                   const QString &benutzerDruckText) {
  Angaben a;
  auto abbilder = std::make_shared<std::vector<std::unique_ptr<Element>>>();
  abbilder->reserve(size_t(logging.kanaele.size()));
  for (const Element *k : logging.kanaele) {
    abbilder->push_back(k->abbild());
    a.kanaele.append(abbilder->back().get());
  }
  // Visible channels are mapped by their position in logging.kanaele to the copies; a visible
  // channel not found there is dropped.
  for (Element *k : logging.sichtbareKanaele()) {
    const qsizetype i = logging.kanaele.indexOf(k);
    if (i >= 0)
      a.sichtbar.append(a.kanaele[i]);
  }
  a.abbilder = std::move(abbilder);
  a.zeitraum = logging.zeitraum;
  a.zeitachse = logging.zeitachse();
  a.von = von;
  a.bis = bis;
  a.reglerInfo = logging.reglerText();
  a.dateien = logging.dateien;
  a.bezeichnung = logging.bezeichnung();
  a.druckText = logging.druckText(benutzerDruckText);
  a.hinweise = logging.hinweise();
  a.heute = QDate::currentDate();
  return a;
}

// Under seven days, one page per day; otherwise weeks counted from `von`, the last one cut at
// `bis`. Ten days from the 1st give 1–7 and 8–10.
QList<QPair<QDate, QDate>> chartTage(const QDate &von, const QDate &bis) {
  QList<QPair<QDate, QDate>> seiten;
  if (!von.isValid() || !bis.isValid() || bis < von)
    return seiten;
  const int schritt = von.daysTo(bis) + 1 < 7 ? 1 : 7;
  for (QDate d = von; d <= bis; d = d.addDays(schritt))
    seiten.append({d, qMin(d.addDays(schritt - 1), bis)});
  return seiten;
}

// Calendar months cut to the range: 15.01 to 10.03 gives 15.01–31.01, the whole of February, and
// 01.03–10.03.
QList<QPair<QDate, QDate>> chartMonate(const QDate &von, const QDate &bis) {
  QList<QPair<QDate, QDate>> seiten;
  if (!von.isValid() || !bis.isValid() || bis < von)
    return seiten;
  for (QDate d = von; d <= bis;) {
    const QDate ende = qMin(QDate(d.year(), d.month(), d.daysInMonth()), bis);
    seiten.append({d, ende});
    d = ende.addDays(1);
  }
  return seiten;
}

// The key figures alone, without writing a file; the analyses run in full each call.
Kennzahlen kennzahlen(const Angaben &a) {
  return kennzahlenAus(rechne(a));
}

// Writes the PDF to `pfad`. It returns false on a painter or printer error, a cancel, or too many
// pages, and only the last of these fills `fehler`.
bool schreibe(const QString &pfad, const Angaben &a, int *seiten, QString *fehler,
              const Fortschritt &fortschritt) {
  // The outputs are reset first, so a failure never leaves an earlier count or message behind.
  if (seiten)
    *seiten = 0;
  if (fehler)
    fehler->clear();
  const Daten d = rechne(a);
  const Kennzahlen k = kennzahlenAus(d);

  // The chart pages: those without a record are left out and named once.
  QList<QPair<QDate, QDate>> fenster;
  QStringList ohne;
  // Chart pages need both their contents flag and a time axis.
  if (a.inhalte.charts && a.zeitachse) {
    const QList<QPair<QDate, QDate>> alle = d.monatlich ? chartMonate(a.von, a.bis) : chartTage(a.von, a.bis);
    for (const auto &f : alle) {
      const double t0 = chart::ChartTime::fromDateTime(f.first);
      // t1 is midnight after the window's last day, so the window covers whole days.
      const double t1 = chart::ChartTime::fromDateTime(f.second.addDays(1));
      // A record at the window's end belongs to the next one.
      const diagrammbau::Satzbereich b = diagrammbau::satzbereich(a.zeitachse, a.zeitraum.anzahl, t0, t1);
      // A window gets a page only when the range found records and its first record lies before
      // t1.
      if (b.anzahl > 0 && a.zeitachse[b.erster] < t1)
        fenster.append(f);
      else
        ohne.append(f.first == f.second ? tagText(f.first)
                                        : tagText(f.first) + QStringLiteral("–") + tagText(f.second));
    }
  }

  bool abgebrochen = false;
  int gezaehlt = 0;
  QString grund;
  // pdfausgabe::schreiben hands the printer to this lambda; its return value decides success.
  const bool ok = pdfausgabe::schreiben(pfad, [&](QPrinter &drucker) {
    QPainter p;
    if (!p.begin(&drucker))
      return false;
    const QRectF seite(0, 0, drucker.width(), drucker.height());
    // The page less the margins, with another 30 pixels at the bottom for the footer line.
    const QRectF bereich = seite.adjusted(Rand, Rand, -Rand, -Rand - 30);

    Aufbau aufbau(a, d, bereich.height());
    if (!ohne.isEmpty()) {
      // At most eight windows are named, then an ellipsis; the count still covers all of them.
      const QString liste = ohne.size() > 8
                                ? ohne.mid(0, 8).join(QStringLiteral(", ")) + QStringLiteral(", …")
                                : ohne.join(QStringLiteral(", "));
      aufbau.ohneText =
          (d.monatlich ? tr("Ohne Datensatz und daher ohne Diagrammseite: %1 Monate (%2).")
                       : tr("Ohne Datensatz und daher ohne Diagrammseite: %1 Zeitabschnitte (%2)."))
              .arg(ohne.size())
              .arg(liste);
    }
    // The sections are added in a fixed order, each only when its contents flag is set; findings
    // follow mitBefunden.
    if (a.inhalte.zusammenfassung)
      aufbau.zusammenfassung(k);
    if (d.mitBefunden)
      aufbau.befundeAbschnitt();
    if (a.inhalte.ertrag)
      aufbau.ertrag();
    if (a.inhalte.betrieb)
      aufbau.betrieb();
    if (a.inhalte.eingaenge)
      aufbau.eingaenge();
    if (a.inhalte.abdeckung)
      aufbau.abdeckung();
    // Without the coverage section the note on left-out chart pages still appears, at the end of
    // the document.
    if (!aufbau.ohneText.isEmpty())
      aufbau.doc.text(aufbau.ohneText, 8);
    // During layout the progress callback is asked with 0 of 1; a false answer stops the layout.
    const auto abbrechen = [&] {
      if (fortschritt && !fortschritt(0, 1))
        abgebrochen = true;
      return abgebrochen;
    };
    const seitensatz::Satz satz = seitensatz::setze(aufbau.doc, bereich.size(), &drucker, abbrechen);
    if (abgebrochen)
      return false;
    // Layout pages plus chart pages, checked against the limit before any page is painted.
    const int gesamt = int(satz.seiten.size() + fenster.size());
    if (gesamt > a.maxSeiten) {
      grund = tr("Der Bericht hätte %1 Seiten, höchstens %2 sind möglich. Bitte einen kürzeren Zeitraum oder "
                 "weniger Inhalte wählen.")
                  .arg(gesamt)
                  .arg(a.maxSeiten);
      return false;
    }
    QFont fussSchrift = seitensatz::schrift(aufbau.doc, 7);
    // The page number is gezaehlt + 1, because weiter counts a page only after it has been
    // painted.
    const auto fuss = [&] {
      p.setFont(fussSchrift);
      p.setPen(Qt::darkGray);
      const QString links = a.bezeichnung.trimmed().isEmpty()
                                ? tr("Servicebericht %1 bis %2").arg(tagText(a.von), tagText(a.bis))
                                : tr("Servicebericht %1, %2 bis %3")
                                      .arg(a.bezeichnung.trimmed(), tagText(a.von), tagText(a.bis));
      const QRectF zeile(Rand, seite.height() - Rand, seite.width() - 2 * Rand, 30);
      p.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, links);
      p.drawText(zeile, Qt::AlignRight | Qt::AlignVCenter,
                 tr("Seite %1 von %2").arg(gezaehlt + 1).arg(gesamt));
    };
    // Counts the painted page and reports it; a false answer from the callback ends the loop.
    const auto weiter = [&] {
      ++gezaehlt;
      if (fortschritt && !fortschritt(gezaehlt, gesamt))
        abgebrochen = true;
      return !abgebrochen;
    };

    for (int s = 0; s < satz.seiten.size(); ++s) {
      // A new page before every page but the first, since the printer starts with one open page.
      if (gezaehlt > 0)
        drucker.newPage();
      seitensatz::male(p, aufbau.doc, satz, s, bereich.topLeft());
      fuss();
      if (!weiter())
        return false;
    }

    // One page of the print charts per week (or day, or month), painted
    // through the chart engine straight onto the page.
    diagrammbau::Zusammenfassungen zusammenfassungen;
    const QFont titelSchrift = seitensatz::schrift(aufbau.doc, 12, true);
    const double titelHoehe = 50;
    for (const auto &[erster, letzter] : fenster) {
      diagrammbau::Eingabe e;
      e.kanaele = diagrammbau::gezeichnet(a.sichtbar);
      e.liveEintraege = diagrammbau::hatLiveEintraege(a.sichtbar);
      e.zeitachse = a.zeitachse;
      e.anzahl = a.zeitraum.anzahl;
      e.t0 = chart::ChartTime::fromDateTime(erster);
      e.t1 = chart::ChartTime::fromDateTime(letzter.addDays(1));
      e.zusammenfassungen = &zusammenfassungen;
      e.stil = diagrammbau::Stil::druck();
      // Each chart is built at the fixed print size, then scaled onto the page.
      e.groesse = QSize(diagrammbau::DruckBreite, diagrammbau::DruckHoeheOben + diagrammbau::DruckHoeheUnten);
      diagrammbau::Ergebnis c = diagrammbau::baue(e);
      if (gezaehlt > 0)
        drucker.newPage();
      p.setFont(titelSchrift);
      p.setPen(Qt::black);
      QString titel = erster == letzter ? tr("Verlauf am %1").arg(tagText(erster))
                                        : tr("Verlauf vom %1 bis %2").arg(tagText(erster), tagText(letzter));
      if (!a.bezeichnung.trimmed().isEmpty())
        titel += QStringLiteral(" – ") + a.bezeichnung.trimmed();
      p.drawText(QRectF(Rand, Rand / 2, seite.width() - 2 * Rand, titelHoehe),
                 Qt::AlignLeft | Qt::AlignVCenter, titel);
      // The top chart, a 10-pixel gap and the bottom chart.
      const double hoehe = (c.oben ? c.oben->height() : 0) + 10 + (c.unten ? c.unten->height() : 0);
      const double breite = diagrammbau::DruckBreite;
      // The scale never exceeds 1. It fits the height left after the title, the margins and the
      // footer, and the width between the margins.
      const double f = qMin(1.0, qMin((seite.height() - titelHoehe - 1.5 * Rand - 30) / qMax(1.0, hoehe),
                                      (seite.width() - 2 * Rand) / qMax(1.0, breite)));
      p.save();
      p.translate(Rand, Rand / 2 + titelHoehe);
      p.scale(f, f);
      if (c.oben)
        c.oben->draw(p);
      if (c.unten) {
        // The bottom chart goes below the top one and the gap, in the scaled coordinates.
        p.translate(0, (c.oben ? c.oben->height() : 0) + 10);
        c.unten->draw(p);
      }
      p.restore();
      fuss();
      if (!weiter())
        return false;
    }
    // Success needs the painter to end cleanly and the printer to be free of errors.
    return p.end() && drucker.printerState() != QPrinter::Error;
  });
  // The page count is reported only on success.
  if (seiten)
    *seiten = ok ? gezaehlt : 0;
  // `grund` is set only by the page limit; other failures leave the message empty.
  if (fehler && !ok)
    *fehler = grund;
  return ok;
}

} // namespace servicebericht
