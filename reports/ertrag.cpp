/*
 * Computes each kWh channel's daily yield as the day's last minus first valid reading, and formats
 * the resulting table as German display text or as script-friendly TSV. kanaeleAus turns Elements
 * into non-owning channel views, and berechneFuer feeds those and the logging's Zeitraum into
 * berechne. berechne groups the Zeitraum's runs by date once, then walks von..bis and adds a row
 * only for dated runs, keeping tage and every ertrag column index-aligned. stellen chooses
 * per-channel decimals that callers can pass to kwhText and kwhZahl. leseKurzDatum is the inverse
 * of the "dd.MM.yy" day format used by alsText.
 */
#include "ertrag.h"

#include <QHash>
#include <QLocale>
#include <cmath>

#include "dozuzivging.h"
#include "element.h"
#include "ladevorgang.h"

namespace Ertrag {

QVector<ErtragsKanal> kanaeleAus(const QVector<Element *> &elemente) {
  QVector<ErtragsKanal> kanaele;
  kanaele.reserve(elemente.size());
  for (const Element *e : elemente)
    kanaele.append(ErtragsKanal{e->getBezeichnung(), e->getEinheit(), e->getRohwerte()});
  return kanaele;
}

ErtragsTabelle berechneFuer(const Ladevorgang &logging, const QDate &von, const QDate &bis) {
  return berechne(kanaeleAus(logging.kanaele), logging.zeitraum, von, bis);
}

bool istKwh(const QString &einheit) {
  return einheit.toUpper() == QLatin1String("KWH");
}

ErtragsTabelle berechne(const QVector<ErtragsKanal> &kanaele, const Zeitraum &zeitraum, const QDate &von,
                        const QDate &bis) {
  ErtragsTabelle t;
  for (int k = 0; k < kanaele.size(); ++k) {
    if (istKwh(kanaele[k].einheit)) {
      t.kwhKanaele.append(k);
      t.namen.append(kanaele[k].name);
    }
  }
  // Names, empty columns and zero totals are set before any early return, so an invalid period or
  // missing time stamps still yields a table with its header but no rows.
  t.ertrag.resize(t.kwhKanaele.size());
  t.summen.fill(0.0, t.kwhKanaele.size());
  if (!von.isValid() || !bis.isValid() || zeitraum.zeitstempel == nullptr)
    return t;

  // The runs of each date, in sample order. Scanning only a date's runs finds
  // the same first and last valid reading as a scan over all samples, without
  // touching every sample once per day.
  QHash<QDate, QList<const TagBereich *>> laeufe;
  for (const TagBereich &b : zeitraum.tage)
    laeufe[b.datum].append(&b);

  // With von after bis the loop does not run, and the table keeps only its header data.
  for (QDate tag = von; tag <= bis; tag = tag.addDays(1)) {
    const auto it = laeufe.constFind(tag);
    // A date without runs adds nothing to tage or to any column, which keeps row r of every column
    // the same day.
    if (it == laeufe.constEnd())
      continue;
    t.tage.append(tag);
    for (int c = 0; c < t.kwhKanaele.size(); ++c) {
      const double *werte = kanaele[t.kwhKanaele[c]].werte;
      double erster = KEIN_WERT;
      double letzter = KEIN_WERT;
      if (werte != nullptr) {
        for (const TagBereich *b : it.value()) {
          // The run's last index is clamped to anzahl - 1, so a run reaching past the sample count
          // never reads beyond werte.
          const int ende = qMin(b->letzter, zeitraum.anzahl - 1);
          for (int i = b->erster; i <= ende; ++i) {
            const double v = werte[i];
            // Missing readings are skipped, so they can become neither the first nor the last
            // reading of the day.
            if (v == KEIN_WERT)
              continue;
            if (erster == KEIN_WERT)
              erster = v;
            letzter = v;
          }
        }
      }
      // For example, readings 1200.0, missing, 1203.5 give 3.5. A day without any valid reading,
      // or a channel with null werte, gives 0. A counter that drops during the day gives a
      // negative value.
      const double e = erster == KEIN_WERT ? 0.0 : letzter - erster;
      t.ertrag[c].append(e);
      t.summen[c] += e;
    }
  }
  return t;
}

QVector<int> stellen(const ErtragsTabelle &tabelle) {
  // A single cell more than 1e-6 away from a whole number switches its whole column to two
  // decimals: 12.0 and 3.5 give 2, while 12.0000001 stays 0.
  QVector<int> s(tabelle.namen.size(), 0);
  for (int c = 0; c < tabelle.namen.size(); ++c)
    for (double v : tabelle.ertrag.value(c))
      if (std::abs(v - std::round(v)) > 1e-6) {
        s[c] = 2;
        break;
      }
  return s;
}

QString kwhZahl(double wert, int stellen) {
  // The locale is built once and gives "." grouping and a "," decimal separator. With no decimals
  // the value is first rounded half away from zero, so 1234.5 prints as "1.235".
  static const QLocale deutsch(QLocale::German);
  return stellen <= 0 ? deutsch.toString(qint64(std::llround(wert))) : deutsch.toString(wert, 'f', stellen);
}

QString kwhText(double wert, int stellen) {
  return kwhZahl(wert, stellen) + QLatin1String(" kWh");
}

QString alsText(const ErtragsTabelle &tabelle) {
  QString s = QStringLiteral("Datum");
  for (const QString &n : tabelle.namen)
    s += QLatin1Char('\t') + n;
  s += QLatin1Char('\n');
  for (int r = 0; r < tabelle.tage.size(); ++r) {
    s += tabelle.tage[r].toString(QStringLiteral("dd.MM.yy"));
    for (int c = 0; c < tabelle.namen.size(); ++c)
      s += QLatin1Char('\t') + kwhText(tabelle.ertrag[c][r]);
    s += QLatin1Char('\n');
  }
  s += QStringLiteral("Gesamtsumme");
  for (double summe : tabelle.summen)
    s += QLatin1Char('\t') + kwhText(summe);
  s += QLatin1Char('\n');
  return s;
}

QString alsTsv(const ErtragsTabelle &tabelle) {
  // For scripts: ISO days, numbers with a dot and without unit, the unit in
  // the header.
  auto zahl = [](double kwh) { return QString::number(kwh, 'f', 2); };
  QString s = QStringLiteral("date");
  for (const QString &n : tabelle.namen)
    s += QLatin1Char('\t') + n + QStringLiteral(" [kWh]");
  s += QLatin1Char('\n');
  for (int r = 0; r < tabelle.tage.size(); ++r) {
    // Qt::ISODate writes yyyy-MM-dd, which sorts correctly as plain text.
    s += tabelle.tage[r].toString(Qt::ISODate);
    for (int c = 0; c < tabelle.namen.size(); ++c)
      s += QLatin1Char('\t') + zahl(tabelle.ertrag[c][r]);
    s += QLatin1Char('\n');
  }
  s += QStringLiteral("total");
  for (double summe : tabelle.summen)
    s += QLatin1Char('\t') + zahl(summe);
  s += QLatin1Char('\n');
  return s;
}

QDate leseKurzDatum(const QString &text) {
  // Parsed by hand: "yy" of QDate::fromString means 19yy, and 29.02.00 would
  // be refused for 1900 although 2000 has that day.
  const QStringList teile = text.trimmed().split(QLatin1Char('.'));
  // Each part must be exactly two characters, so "1.2.24" or "01.02.2024" is refused rather than
  // guessed.
  if (teile.size() != 3 || teile[0].size() != 2 || teile[1].size() != 2 || teile[2].size() != 2)
    return QDate();
  bool ok1 = false, ok2 = false, ok3 = false;
  const int tag = teile[0].toInt(&ok1);
  const int monat = teile[1].toInt(&ok2);
  const int jahr = teile[2].toInt(&ok3);
  if (!ok1 || !ok2 || !ok3)
    return QDate();
  // An impossible day such as 31.02.24 leaves QDate invalid, which the caller gets just like a
  // malformed text.
  return QDate(2000 + jahr, monat, tag);
}

} // namespace Ertrag
