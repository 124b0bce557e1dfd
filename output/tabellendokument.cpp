#include "tabellendokument.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

#include "diagrammbau.h"
#include "dozuzivging.h"
#include "element.h"
#include "ladevorgang.h"
#include "pdfausgabe.h"
#include "seitensatz.h"
#include "trennung.h"

namespace tabellendokument {

namespace {

QString tr(const char *text) {
  return QCoreApplication::translate("Diagramm", text);
}

const QString Kopf = QStringLiteral("<br><span style=\" font-size:12pt; font-weight:600;\">");
const QString Spalte = QStringLiteral(
    "<th bgcolor=\"#cccccc\"><span style=\" font-size:9pt; font-weight:400; color:#000000;\">");

bool hatWert(const Element *k, int satz) {
  const double *werte = k->getRohwerte();
  return werte && werte[satz] != KEIN_WERT;
}

// The records of the window that get a row: those where some channel has a
// value.
QVector<int> zeilenSaetze(const Angaben &a) {
  const int von = qBound(0, a.erster, qMax(0, a.satzAnzahl));
  const int bis = qBound(von, a.erster + qMax(0, a.anzahl), qMax(0, a.satzAnzahl));
  QVector<int> saetze;
  for (int satz = von; satz < bis; ++satz)
    for (const Element *k : a.kanaele)
      if (hatWert(k, satz)) {
        saetze.append(satz);
        break;
      }
  return saetze;
}

// Names and texts come from definition files and the logging: they are text,
// never markup.
QString text(const QString &s) {
  return s.toHtmlEscaped();
}

} // namespace

bool angabenFuer(Angaben *a, const QVector<Element *> &kanaele, const Zeitraum &zeitraum,
                 const double *zeitachse, double t0, double t1, const QString &dateiName,
                 const QString &bezeichnung) {
  const diagrammbau::Satzbereich saetze = diagrammbau::satzbereich(zeitachse, zeitraum.anzahl, t0, t1);
  a->kanaele = kanaele;
  a->zeitstempel = zeitraum.zeitstempel;
  a->satzAnzahl = zeitraum.anzahl;
  a->erster = saetze.erster;
  a->anzahl = saetze.anzahl;
  a->dateiName = dateiName;
  a->bezeichnung = bezeichnung;
  a->heute = QDate::currentDate();
  return saetze.anzahl <= MaxSaetze;
}

bool angabenAus(Angaben *a, const Ladevorgang &logging, double t0, double t1) {
  const bool passt = angabenFuer(a, logging.sichtbareKanaele(), logging.zeitraum, logging.zeitachse(), t0, t1,
                                 logging.dateiText(), logging.bezeichnung());
  a->dateiTage = logging.dateiTage();
  return passt;
}

QString zellText(const Element *kanal, double wert) {
  if (wert == KEIN_WERT)
    return tr("Wert n.V.");
  // A status shows its value text (broken between syllables where the
  // column is narrow); a reading without one its number.
  const QString wertText = kanal->wertText(wert);
  if (!wertText.isEmpty())
    return text(trennung::trennbar(wertText));
  if (kanal->art() == Kanalart::Information)
    return QString::number(wert, 'g', 6);
  return kanal->zahlText(wert);
}

QString html(const Angaben &a) {
  const auto zeit = [&a](int satz, const QString &format) {
    return a.zeitstempel ? a.zeitstempel[satz].toString(format) : QString();
  };

  const QVector<int> saetze = zeilenSaetze(a);
  QString zeilen;
  for (int satz : saetze) {
    zeilen += QStringLiteral("<tr><td><center><span style=\" font-size:8pt;\">") +
              zeit(satz, QStringLiteral("hh:mm:ss")) + QStringLiteral("</span></center></td>");
    for (const Element *k : a.kanaele) {
      const double *werte = k->getRohwerte();
      zeilen += QStringLiteral("<td><center>") + zellText(k, werte ? werte[satz] : KEIN_WERT) +
                QStringLiteral("</center></td>");
    }
  }

  const QString langeZeit = QStringLiteral("dd.MM.yy hh:mm:ss");
  QString h;
  h += Kopf + tr("Datei") + QStringLiteral(": </span><span style=\" font-size:12pt; \">") +
       text(a.dateiName) + QStringLiteral("</span>");
  h += Kopf + tr("Bezeichnung") + QStringLiteral(": </span><span style=\" font-size:12pt;\">") +
       text(a.bezeichnung) + QStringLiteral("</span>");
  h += Kopf + tr("Zeitraum") + QStringLiteral(": </span><span style=\" font-size:12pt;\">") +
       (!saetze.isEmpty() ? zeit(saetze.first(), langeZeit) + tr(" bis ") + zeit(saetze.last(), langeZeit)
                          : QString()) +
       QStringLiteral("</span>");
  h += Kopf + tr("Druckdatum") + QStringLiteral(": </span><span style=\" font-size:12pt;\">") +
       a.heute.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral("</span>");
  if (!a.druckText.trimmed().isEmpty())
    h += Kopf + tr("Drucktext") + QStringLiteral(": </span><span style=\" font-size:12pt;\">") +
         text(a.druckText.trimmed()).replace(QLatin1Char('\n'), QLatin1String("<br>")) +
         QStringLiteral("</span>");
  h += QStringLiteral("<br><table border=\"1\" rules=\"all\" width=\"100%\">");
  h += QStringLiteral("<thead><tr>") + Spalte + tr("Uhrzeit") + QStringLiteral("</span></th>");
  for (const Element *k : a.kanaele) {
    // A name too wide for its column breaks between syllables, with a hyphen.
    h += Spalte + text(trennung::trennbar(k->getBezeichnung()));
    if (!k->getEinheit().isEmpty())
      h += QStringLiteral(" [%1]").arg(text(k->getEinheit()));
    h += QStringLiteral("</span></th>");
  }
  h += QStringLiteral("</tr></thead><tbody>");
  h += zeilen;
  h += QStringLiteral("</tbody>");
  return h;
}

bool drucke(QPrinter &drucker, const QString &html) {
  drucker.setPageOrientation(QPageLayout::Landscape);
  QTextDocument dokument;
  dokument.setHtml(html);
  dokument.print(&drucker);
  return drucker.printerState() != QPrinter::Error;
}

bool schreibePdf(const QString &pfad, const QString &html) {
  return pdfausgabe::schreiben(pfad, [&html](QPrinter &drucker) { return drucke(drucker, html); });
}

namespace {

// The cell text as it is printed (not as markup).
QString zellKlartext(const Element *kanal, double wert) {
  if (wert == KEIN_WERT)
    return tr("Wert n.V.");
  for (const WertText &w : kanal->getWertTexte())
    if (w.wert == wert)
      return w.text;
  return kanal->getWertTexte().isEmpty() ? zellText(kanal, wert) : QString();
}

// The page's margins: small, as the table needs the paper.
constexpr double RandMm = 5.0;
// The table's type in points, largest first: the largest that keeps to a
// page per SaetzeJeSeite records (a day of one-minute records on eight
// pages), else the smallest, which is still read on paper.
constexpr double Schriften[] = {6.5, 6, 5.5, 5, 4.5};
constexpr int SaetzeJeSeite = 180;
// Lines a channel's name may take in the header.
constexpr int KopfZeilen[] = {3, 6};

} // namespace

bool drucke(QPrinter &drucker, const Angaben &a, int *seiten) {
  drucker.setPageOrientation(QPageLayout::Landscape);
  const QVector<int> saetze = zeilenSaetze(a);
  const QDateTime *stempel = a.zeitstempel;
  const bool mitDatum =
      stempel && !saetze.isEmpty() && stempel[saetze.first()].date() != stempel[saetze.last()].date();
  // Seconds only when a record has some; the year only when the rows cross
  // the turn of a year (the header gives the period in full).
  bool mitSekunden = false;
  if (stempel)
    for (int satz : std::as_const(saetze))
      if ((mitSekunden = stempel[satz].time().second() != 0))
        break;
  const QString uhrzeit = mitSekunden ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
  const QString datum =
      mitDatum && stempel[saetze.first()].date().year() != stempel[saetze.last()].date().year()
          ? QStringLiteral("dd.MM.yy")
          : QStringLiteral("dd.MM.");

  // The files of the printed days only, also where the print text names
  // all of them.
  const QString alleDateien = a.dateiName.trimmed();
  QString dateien = alleDateien;
  if (!a.dateiTage.isEmpty() && stempel && !saetze.isEmpty()) {
    const QString imZeitraum = Ladevorgang::dateiTextFuer(a.dateiTage, stempel[saetze.first()].date(),
                                                          stempel[saetze.last()].date());
    if (!imZeitraum.isEmpty())
      dateien = imZeitraum;
  }

  seitensatz::Dokument d;
  const QString langeZeit = QStringLiteral("dd.MM.yy hh:mm:ss");
  QStringList kopf;
  kopf.append(tr("Datei") + QStringLiteral(": ") + dateien);
  if (!a.bezeichnung.isEmpty())
    kopf.append(tr("Bezeichnung") + QStringLiteral(": ") + a.bezeichnung);
  if (!saetze.isEmpty() && stempel)
    kopf.append(tr("Zeitraum") + QStringLiteral(": ") + stempel[saetze.first()].toString(langeZeit) +
                tr(" bis ") + stempel[saetze.last()].toString(langeZeit));
  kopf.append(tr("Druckdatum") + QStringLiteral(": ") + a.heute.toString(QStringLiteral("dd.MM.yy")));
  d.text(kopf.join(QStringLiteral("   ")), 7, true);
  QStringList druck;
  for (QString z : a.druckText.split(QRegularExpression(QStringLiteral("\\r?\\n")))) {
    if (z.trimmed().isEmpty())
      continue;
    if (!alleDateien.isEmpty() && dateien != alleDateien)
      z.replace(alleDateien, dateien);
    druck.append(z.trimmed());
  }
  if (!druck.isEmpty())
    d.text(druck.mid(0, 5).join(QLatin1Char('\n')), 6);

  // One line of condensed type per record, thin rules; channel names break
  // over several lines so that a column is as narrow as its values.
  seitensatz::Tabelle t;
  t.dehnung = QFont::Condensed;
  t.zeilenFaktor = 0.9;
  t.innenRand = 0.08;
  t.kopfZeilen = 3;
  t.spaltenLinien = true;
  t.kopfFett = false;
  t.mindestZeilen = 1;
  t.nebeneinander = true;
  if (mitDatum) {
    t.kopf.append(tr("Datum"));
    t.ausrichtung.append(seitensatz::Ausrichtung::Links);
  }
  t.kopf.append(tr("Uhrzeit"));
  t.ausrichtung.append(seitensatz::Ausrichtung::Links);
  t.festeSpalten = int(t.kopf.size());
  for (const Element *k : a.kanaele) {
    const QString name = trennung::trennbar(k->getBezeichnung());
    t.kopf.append(k->getEinheit().isEmpty() ? name : name + QStringLiteral(" [%1]").arg(k->getEinheit()));
    // Numbers right, the texts of a status left.
    t.ausrichtung.append(k->getWertTexte().isEmpty() ? seitensatz::Ausrichtung::Rechts
                                                     : seitensatz::Ausrichtung::Links);
  }
  t.zeilen.reserve(saetze.size());
  for (int satz : std::as_const(saetze)) {
    QStringList z;
    if (mitDatum)
      z.append(stempel[satz].toString(datum));
    z.append(stempel ? stempel[satz].toString(uhrzeit) : QString());
    for (const Element *k : a.kanaele) {
      const double *werte = k->getRohwerte();
      z.append(zellKlartext(k, werte ? werte[satz] : KEIN_WERT));
    }
    t.zeilen.append(z);
  }
  d.tabelle(t);

  QPainter p;
  if (!p.begin(&drucker))
    return false;
  const QRectF seite(0, 0, drucker.width(), drucker.height());
  const double rand = RandMm / 25.4 * drucker.logicalDpiX();
  const QRectF bereich = seite.adjusted(rand, rand, -rand, -rand);
  const int ziel = qMax(1, int((saetze.size() + SaetzeJeSeite - 1) / SaetzeJeSeite));
  seitensatz::Satz satz;
  // The largest type that keeps to the pages; at each size headers of three
  // lines first, then taller ones, which let many channels share one block.
  bool passt = false;
  for (const double punkte : Schriften) {
    for (const int zeilen : KopfZeilen) {
      d.bloecke.last().tabelle.schrift = punkte;
      d.bloecke.last().tabelle.kopfZeilen = zeilen;
      satz = seitensatz::setze(d, bereich.size(), &drucker);
      passt = satz.seiten.size() <= ziel;
      if (passt)
        break;
    }
    if (passt)
      break;
  }
  for (int s = 0; s < satz.seiten.size(); ++s) {
    if (s > 0)
      drucker.newPage();
    seitensatz::male(p, d, satz, s, bereich.topLeft());
  }
  if (seiten)
    *seiten = int(satz.seiten.size());
  return p.end() && drucker.printerState() != QPrinter::Error;
}

bool schreibePdf(const QString &pfad, const Angaben &a, int *seiten) {
  return pdfausgabe::schreiben(pfad, [&](QPrinter &drucker) { return drucke(drucker, a, seiten); });
}

} // namespace tabellendokument
