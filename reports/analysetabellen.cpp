/*
 * Renders the results of an operating analysis as one HTML string. It builds tables of outputs
 * over the whole period and per day, inputs per day, and data coverage per day, then adds the
 * notes on records left out while reading. html() takes channel names from the Eingabe through the
 * indices listed in the Ergebnis's ausgaenge and eingaenge, and reads the values of each output or
 * input by its position in those lists. Numbers are written in German form through zahl().
 */
#include "analysetabellen.h"

#include <QCoreApplication>
#include <QLocale>

#include "trennung.h"

namespace analysetabellen {

namespace {

QString tr(const char *text) {
  // The context "analysetabellen" matches the QT_TRANSLATE_NOOP marks below, so texts marked there
  // find their translation when passed through here.
  return QCoreApplication::translate("analysetabellen", text);
}

QString esc(const QString &text) {
  return text.toHtmlEscaped();
}

const QString TabelleAuf =
    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                   "style=\"border-collapse:collapse;\">");

QString kopf(const QString &text) {
  // kopf() and zelle() insert their text unescaped; callers pass names that are already escaped,
  // or their own markup such as <b>.
  return QStringLiteral("<th bgcolor=\"#dddddd\" style=\"font-size:10pt;\">%1</th>").arg(text);
}

QString zelle(const QString &text) {
  return QStringLiteral("<td align=\"right\" style=\"font-size:10pt;\">%1</td>").arg(text);
}

QString ueberschrift(const QString &text) {
  return QStringLiteral("<h2 style=\"font-size:14pt;\">%1</h2>").arg(esc(text));
}

// A name too wide for its column breaks between syllables, with a hyphen.
QString kanalName(const betriebsanalyse::Kanal &k) {
  const QString name = trennung::trennbar(k.name);
  // The unit is added before escaping, so name and unit are both escaped, giving the hyphenated
  // name followed by " [°C]" for the unit "°C".
  return k.einheit.isEmpty() ? esc(name) : esc(name + QStringLiteral(" [") + k.einheit + QLatin1Char(']'));
}

QString tagText(const QDate &d) {
  return d.toString(QStringLiteral("dd.MM.yy"));
}

QString uhr(const QDateTime &t) {
  // An invalid time gives an empty text, which leaves empty parentheses in the input cells.
  return t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QString();
}

// The phases' lengths need no decimals above ten minutes.
QString minuten(double m) {
  // Example: 12.4 gives "12", and 7.5 gives "7,5".
  return zahl(m, m >= 10 ? 0 : 1);
}

} // namespace

QString zahl(double wert, int stellen) {
  // The German locale writes a comma as the decimal separator: zahl(3.5, 1) gives "3,5".
  return QLocale(QLocale::German, QLocale::Germany).toString(wert, 'f', stellen);
}

QString html(const betriebsanalyse::Eingabe &e, const betriebsanalyse::Ergebnis &r) {
  QString h;

  // Outputs over the whole period.
  h += ueberschrift(tr("Ausgänge im Zeitraum"));
  if (r.ausgaenge.isEmpty()) {
    h += QStringLiteral("<p>%1</p>").arg(tr("Keine Ausgänge aufgezeichnet."));
  } else {
    h += TabelleAuf + QStringLiteral("<thead><tr>");
    for (const char *t :
         {QT_TRANSLATE_NOOP("analysetabellen", "Kanal"), QT_TRANSLATE_NOOP("analysetabellen", "Stunden an"),
          QT_TRANSLATE_NOOP("analysetabellen", "Starts"),
          QT_TRANSLATE_NOOP("analysetabellen", "kürzeste Laufzeit [min]"),
          QT_TRANSLATE_NOOP("analysetabellen", "mittlere Laufzeit [min]"),
          QT_TRANSLATE_NOOP("analysetabellen", "längste Laufzeit [min]"),
          QT_TRANSLATE_NOOP("analysetabellen", "Kurzzyklen"),
          QT_TRANSLATE_NOOP("analysetabellen", "Mittelwert an")})
      h += kopf(tr(t));
    h += QStringLiteral("</tr></thead>");
    for (int a = 0; a < r.ausgaenge.size(); ++a) {
      // value() gives a default-constructed entry when ausgangGesamt has fewer rows than
      // ausgaenge, so it never reads out of range.
      const betriebsanalyse::AusgangWerte &w = r.ausgangGesamt.value(a);
      h += QStringLiteral("<tr><td style=\"font-size:10pt;\">%1</td>")
               .arg(kanalName(e.kanaele[r.ausgaenge[a]]));
      h += zelle(zahl(w.stundenAn, 1)) + zelle(QString::number(w.starts)) +
           zelle(minuten(w.kuerzesteMinuten)) + zelle(minuten(w.mittlereMinuten)) +
           zelle(minuten(w.laengsteMinuten));
      h += zelle(w.kurzzyklen > 0 ? QStringLiteral("<b>%1</b>").arg(w.kurzzyklen) : QStringLiteral("0"));
      // Only modulating outputs show an average; the others get an empty cell.
      h += zelle(w.modulierend ? zahl(w.mittelwertAn, 1) + QStringLiteral(" %") : QString());
      h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table><p style=\"font-size:9pt;\">%1</p>")
             .arg(tr("Kurzzyklen: Laufzeiten kürzer als %1 Minuten. Mittelwert an: bei modulierenden "
                     "Ausgängen der mittlere Wert während der Laufzeit.")
                      .arg(e.kurzzyklusMinuten));

    // Outputs per day: hours on and starts.
    h += ueberschrift(tr("Ausgänge pro Tag (Stunden an / Starts)"));
    // The per-day table sits in the else branch, so it appears only when outputs exist.
    h += TabelleAuf + QStringLiteral("<thead><tr>") + kopf(tr("Datum"));
    for (int k : r.ausgaenge)
      h += kopf(kanalName(e.kanaele[k]));
    h += QStringLiteral("</tr></thead>");
    for (int t = 0; t < r.tage.size(); ++t) {
      h += QStringLiteral("<tr>") + zelle(tagText(r.tage[t]));
      for (int a = 0; a < r.ausgaenge.size(); ++a) {
        // Both lookups use value(), so a missing output or day gives a default-constructed entry.
        const betriebsanalyse::AusgangWerte w = r.ausgangProTag.value(a).value(t);
        h += zelle(zahl(w.stundenAn, 1) + QStringLiteral(" / ") + QString::number(w.starts));
      }
      h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
  }

  // Inputs per day.
  if (!r.eingaenge.isEmpty()) {
    h += ueberschrift(tr("Eingänge pro Tag (Minimum / Mittel / Maximum)"));
    h += TabelleAuf + QStringLiteral("<thead><tr>") + kopf(tr("Datum"));
    for (int k : r.eingaenge)
      h += kopf(kanalName(e.kanaele[k]));
    h += QStringLiteral("</tr></thead>");
    for (int t = 0; t < r.tage.size(); ++t) {
      h += QStringLiteral("<tr>") + zelle(tagText(r.tage[t]));
      for (int i = 0; i < r.eingaenge.size(); ++i) {
        const betriebsanalyse::EingangWerte w = r.eingangProTag.value(i).value(t);
        // A day with values shows three lines: the minimum with its time, the mean, and the
        // maximum with its time. A day without values shows a dash.
        h += zelle(w.hatWerte ? QStringLiteral("%1 (%2)<br/>%3<br/>%4 (%5)")
                                    .arg(zahl(w.minimum, 1), uhr(w.zeitMinimum), zahl(w.mittel, 1),
                                         zahl(w.maximum, 1), uhr(w.zeitMaximum))
                              : QStringLiteral("–"));
      }
      h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
  }

  // Data coverage.
  h += ueberschrift(tr("Datenabdeckung"));
  h += TabelleAuf + QStringLiteral("<thead><tr>") + kopf(tr("Datum")) + kopf(tr("Datensätze")) +
       kopf(tr("Zeitpunkte")) + kopf(tr("Abdeckung")) + kopf(tr("Lücken")) + QStringLiteral("</tr></thead>");
  for (const betriebsanalyse::Abdeckung &a : r.abdeckung) {
    QStringList luecken;
    for (const betriebsanalyse::Luecke &l : a.luecken)
      luecken.append(tr("%1 bis %2 (%3 fehlen)").arg(uhr(l.anfang), uhr(l.ende)).arg(l.anzahlSlots));
    // Days below 95 % are bold: an anteil of 0.937 shows "<b>93,7 %</b>".
    const bool schwach = a.anteil < 0.95;
    h +=
        QStringLiteral("<tr>") + zelle(tagText(a.tag)) + zelle(QString::number(a.saetze)) +
        zelle(QString::number(a.anzahlSlots)) +
        zelle(
            (schwach ? QStringLiteral("<b>%1 %</b>") : QStringLiteral("%1 %")).arg(zahl(a.anteil * 100, 1))) +
        QStringLiteral("<td style=\"font-size:10pt;\">%1</td>").arg(esc(luecken.join(QStringLiteral(", "))));
    h += QStringLiteral("</tr>");
  }
  h += QStringLiteral("</table>");
  if (!e.hinweise.isEmpty()) {
    // Escaping happens before line breaks become <br/>, so the inserted tags stay markup while the
    // notes' own text is escaped.
    h += QStringLiteral("<p style=\"font-size:10pt;\"><b>%1</b><br/>%2</p>")
             .arg(esc(tr("Beim Einlesen ausgelassen:")),
                  esc(e.hinweise.join(QLatin1Char('\n'))).replace(QLatin1Char('\n'), QLatin1String("<br/>")));
  }
  return h;
}

} // namespace analysetabellen
