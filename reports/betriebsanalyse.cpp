/*
 * Computes day-by-day operating figures for a logging's channels over a period and writes them as
 * tab-separated text. For outputs these are the hours on, the starts, phase lengths and short
 * cycles; for inputs the minimum, mean and maximum; and for the records, coverage with gaps.
 * `eingabe` and `eingabeAus` fill an `Eingabe` from the elements and the logging's time range,
 * taking the grid step from `intervallAus`. `analysiere` first cuts the records into day spans by
 * bisection, then runs each output, each input and the coverage over those spans. `alsText`
 * expects an `Ergebnis` made by `analysiere` from the same `Eingabe`, because it reaches channels
 * through `r.ausgaenge` and `r.eingaenge`.
 */
#include "betriebsanalyse.h"

#include <algorithm>
#include <limits>

#include "dozuzivging.h"
#include "element.h"
#include "ladevorgang.h"

namespace betriebsanalyse {

namespace {

// A channel whose kind is not drawn goes into neither the input list nor the output list of
// `analysiere`.
bool istSonderkanal(int typ) {
  return !wirdGezeichnet(kanalart(typ));
}

// Sums of one output over a day; turned into AusgangWerte at the end, so that
// the totals are made from the same sums as the days.
struct AusgangSumme {
  qint64 saetzeAn = 0;
  double summeAn = 0;
  int starts = 0;
  int phasen = 0; // complete phases: seen to start and to stop
  qint64 phasenSaetze = 0;
  int kuerzeste = 0, laengste = 0; // in records
  int kurzzyklen = 0;
  bool modulierend = false;

  // Records one complete phase of `saetze` records. The first phase sets `kuerzeste` outright,
  // since that field starts at 0. A phase shorter than `kurzGrenze` counts as a short cycle; with
  // a limit of 5, a 3-record phase adds one.
  void phase(int saetze, int kurzGrenze) {
    if (phasen == 0 || saetze < kuerzeste)
      kuerzeste = saetze;
    laengste = qMax(laengste, saetze);
    ++phasen;
    phasenSaetze += saetze;
    if (saetze < kurzGrenze)
      ++kurzzyklen;
  }

  // Merges one day into a total. `kuerzeste` is taken only from days that had phases; otherwise a
  // phaseless day, whose `kuerzeste` is 0, would pull the minimum down to zero.
  void dazu(const AusgangSumme &o) {
    saetzeAn += o.saetzeAn;
    summeAn += o.summeAn;
    starts += o.starts;
    if (o.phasen > 0) {
      kuerzeste = phasen == 0 ? o.kuerzeste : qMin(kuerzeste, o.kuerzeste);
      laengste = qMax(laengste, o.laengste);
    }
    phasen += o.phasen;
    phasenSaetze += o.phasenSaetze;
    kurzzyklen += o.kurzzyklen;
    modulierend = modulierend || o.modulierend;
  }

  // Turns record counts into hours and minutes with the grid step: at 60 s, 90 records on give 1.5
  // h. Phase minutes stay 0 when no phase was complete. `mittelwertAn` is the mean value while on.
  AusgangWerte werte(int intervall) const {
    AusgangWerte w;
    const double minuten = intervall / 60.0;
    w.stundenAn = double(saetzeAn) * intervall / 3600.0;
    w.starts = starts;
    if (phasen > 0) {
      w.kuerzesteMinuten = kuerzeste * minuten;
      w.laengsteMinuten = laengste * minuten;
      w.mittlereMinuten = double(phasenSaetze) / phasen * minuten;
    }
    w.kurzzyklen = kurzzyklen;
    w.modulierend = modulierend;
    w.mittelwertAn = saetzeAn > 0 ? summeAn / double(saetzeAn) : 0.0;
    return w;
  }
};

// The records [erster, ende) of one day of the period.
struct TagSpanne {
  QDate tag;
  int erster = 0;
  int ende = 0;
  QDateTime anfang, naechster; // the day's local midnight and the next one
};

QString datum(const QDate &d) {
  return d.toString(QStringLiteral("dd.MM.yy"));
}

QString zeit(const QDateTime &t) {
  return t.toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
}

QString ausgangZellen(const AusgangWerte &w) {
  return maschinenZahl(w.stundenAn, 2) + QLatin1Char('\t') + QString::number(w.starts) + QLatin1Char('\t') +
         maschinenZahl(w.kuerzesteMinuten, 1) + QLatin1Char('\t') + maschinenZahl(w.mittlereMinuten, 1) +
         QLatin1Char('\t') + maschinenZahl(w.laengsteMinuten, 1) + QLatin1Char('\t') +
         QString::number(w.kurzzyklen) + QLatin1Char('\t') +
         (w.modulierend ? maschinenZahl(w.mittelwertAn, 1) : QStringLiteral("-"));
}

} // namespace

// With two decimals, -0.001 gives "-0.00". That text has five characters, three of them zeros, so
// the sign is removed.
QString maschinenZahl(double wert, int stellen) {
  QString s = QString::number(wert, 'f', stellen);
  // -0.00 and 0.00 are the same number; the text must not depend on the sign
  // of a rounding remainder.
  if (s.startsWith(QLatin1Char('-')) && s.count(QLatin1Char('0')) == s.size() - 2)
    s.remove(0, 1);
  return s;
}

// Each `Kanal` takes the element's name, unit, input flag, type and raw-value pointer.
QVector<Kanal> kanaeleAus(const QVector<Element *> &elemente) {
  QVector<Kanal> kanaele;
  kanaele.reserve(elemente.size());
  for (const Element *e : elemente)
    kanaele.append(
        Kanal{e->getBezeichnung(), e->getEinheit(), e->getEingang(), int(e->getTyp()), e->getRohwerte()});
  return kanaele;
}

// `zeitstempel` keeps pointing into `zeitraum`'s stamps, and `anzahl` must match their count.
Eingabe eingabe(const QVector<Element *> &kanaele, const Zeitraum &zeitraum, const QDate &von,
                const QDate &bis, int kurzzyklusMinuten, const QStringList &hinweise) {
  Eingabe e;
  e.kanaele = kanaeleAus(kanaele);
  e.zeitstempel = zeitraum.zeitstempel;
  e.anzahl = zeitraum.anzahl;
  e.intervallSekunden = intervallAus(zeitraum.zeitstempel, zeitraum.anzahl);
  e.von = von;
  e.bis = bis;
  e.kurzzyklusMinuten = kurzzyklusMinuten;
  e.hinweise = hinweise;
  return e;
}

Eingabe eingabeAus(const Ladevorgang &logging, const QDate &von, const QDate &bis, int kurzzyklusMinuten) {
  return eingabe(logging.kanaele, logging.zeitraum, von, bis, kurzzyklusMinuten, logging.hinweise());
}

// Takes the smallest positive difference among the first 64 stamps, capped at one day. For
// example, 10:00, 10:01, 10:01, 10:02 give 60, because the duplicate's zero step is skipped. The
// result falls back to 60 s with fewer than two stamps or no positive step.
int intervallAus(const QDateTime *zeitstempel, int anzahl) {
  if (zeitstempel == nullptr || anzahl < 2)
    return 60;
  // The grid has one step; a few neighbours find it even where a clock
  // change or a damaged stamp sits at the start.
  qint64 kleinster = std::numeric_limits<qint64>::max();
  for (int i = 1; i < qMin(anzahl, 64); ++i) {
    const qint64 d = zeitstempel[i - 1].secsTo(zeitstempel[i]);
    if (d > 0)
      kleinster = qMin(kleinster, d);
  }
  return kleinster == std::numeric_limits<qint64>::max() ? 60 : int(qMin<qint64>(kleinster, 86400));
}

Ergebnis analysiere(const Eingabe &e) {
  Ergebnis r;
  for (int k = 0; k < e.kanaele.size(); ++k) {
    const Kanal &kanal = e.kanaele[k];
    if (istSonderkanal(kanal.typ) || kanal.werte == nullptr)
      continue;
    (kanal.eingang ? r.eingaenge : r.ausgaenge).append(k);
  }
  // At least 1, so the divisions by `intervall` below cannot divide by zero.
  const int intervall = qMax(1, e.intervallSekunden);
  // Even for an empty or invalid period, the per-channel vectors are sized so that `alsText` can
  // index them; `tage` stays empty.
  if (!e.von.isValid() || !e.bis.isValid() || e.von > e.bis || e.zeitstempel == nullptr || e.anzahl <= 0) {
    r.ausgangProTag.resize(r.ausgaenge.size());
    r.ausgangGesamt.resize(r.ausgaenge.size());
    r.eingangProTag.resize(r.eingaenge.size());
    return r;
  }

  // The records of each day, found by bisection on the stamps: the loops
  // below then touch no time stamp per record.
  const QDateTime *anfangStempel = e.zeitstempel;
  const QDateTime *endeStempel = e.zeitstempel + e.anzahl;
  QVector<TagSpanne> spannen;
  QDateTime mitternacht = e.von.startOfDay();
  // `std::lower_bound` needs the stamps in ascending order. Each day's search starts where the
  // previous day ended, and the loop stops once the records run out.
  const QDateTime *lauf = std::lower_bound(anfangStempel, endeStempel, mitternacht);
  for (QDate tag = e.von; tag <= e.bis && lauf != endeStempel; tag = tag.addDays(1)) {
    const QDateTime naechste = tag.addDays(1).startOfDay();
    const QDateTime *ende = std::lower_bound(lauf, endeStempel, naechste);
    // Days without records get no span, so `r.tage` and the index `t` below count only days with
    // data, not calendar days.
    if (ende != lauf)
      spannen.append(
          TagSpanne{tag, int(lauf - anfangStempel), int(ende - anfangStempel), mitternacht, naechste});
    lauf = ende;
    mitternacht = naechste;
  }
  for (const TagSpanne &s : std::as_const(spannen))
    r.tage.append(s.tag);
  const int tage = spannen.size();

  // Outputs: one run per channel over the period's records, day by day.
  const int kurzGrenze = int((qint64(qMax(0, e.kurzzyklusMinuten)) * 60 + intervall - 1) / intervall);
  QVector<AusgangSumme> summen(tage);
  r.ausgangProTag.resize(r.ausgaenge.size());
  r.ausgangGesamt.resize(r.ausgaenge.size());
  for (int a = 0; a < r.ausgaenge.size(); ++a) {
    const double *werte = e.kanaele[r.ausgaenge[a]].werte;
    std::fill(summen.begin(), summen.end(), AusgangSumme());
    // `vorher`, the phase length and the phase's day all carry across midnight. A phase that runs
    // over midnight therefore stays one phase and is booked to the day it started.
    enum { Unbekannt, Aus, An } vorher = Unbekannt;
    bool startGesehen = false;
    int phasenSaetze = 0, phasenTag = 0;
    for (int t = 0; t < tage; ++t) {
      const TagSpanne &s = spannen[t];
      AusgangSumme &tag = summen[t];
      for (int i = s.erster; i < s.ende; ++i) {
        const double v = werte[i];
        // A missing reading breaks the run. The next on-record then is not counted as a start, and
        // the phase it begins is not complete.
        if (v == KEIN_WERT) {
          vorher = Unbekannt;
        } else if (v > 0) {
          ++tag.saetzeAn;
          tag.summeAn += v;
          // Any value other than 100 while on marks the output as modulating for that day.
          if (v != 100)
            tag.modulierend = true;
          if (vorher != An) {
            // A start counts only when the record before was explicitly off. The first phase of
            // the period, or a phase right after a missing reading, is thus neither a start nor,
            // when it ends, a recorded phase.
            startGesehen = vorher == Aus;
            if (startGesehen)
              ++tag.starts;
            phasenSaetze = 0;
            phasenTag = t;
          }
          ++phasenSaetze;
          vorher = An;
        } else {
          // A phase is closed only by an off-record, so one still running at the period's last
          // record is never recorded.
          if (vorher == An && startGesehen)
            summen[phasenTag].phase(phasenSaetze, kurzGrenze);
          vorher = Aus;
        }
      }
    }
    // The total is built from the same day sums, so the totals agree with the daily rows.
    AusgangSumme gesamt;
    r.ausgangProTag[a].resize(tage);
    for (int t = 0; t < tage; ++t) {
      r.ausgangProTag[a][t] = summen[t].werte(intervall);
      gesamt.dazu(summen[t]);
    }
    r.ausgangGesamt[a] = gesamt.werte(intervall);
  }

  // Inputs: minimum, mean and maximum of each day's valid values.
  r.eingangProTag.resize(r.eingaenge.size());
  for (int k = 0; k < r.eingaenge.size(); ++k) {
    const double *werte = e.kanaele[r.eingaenge[k]].werte;
    r.eingangProTag[k].resize(tage);
    for (int t = 0; t < tage; ++t) {
      const TagSpanne &s = spannen[t];
      // The extremes and sums first, their first positions afterwards in
      // the day's records, which are in the cache by then: no position
      // travels along with the values.
      double summe = 0;
      double kleinster = std::numeric_limits<double>::infinity();
      double groesster = -kleinster;
      int anzahl = 0;
      for (int i = s.erster; i < s.ende; ++i) {
        const double v = werte[i];
        if (v == KEIN_WERT)
          continue;
        summe += v;
        ++anzahl;
        kleinster = std::min(kleinster, v);
        groesster = std::max(groesster, v);
      }
      int iMin = -1, iMax = -1;
      // Second pass over the day: it finds the first position of each extreme and stops as soon as
      // both are known.
      for (int i = s.erster; i < s.ende && anzahl > 0 && (iMin < 0 || iMax < 0); ++i) {
        if (iMin < 0 && werte[i] == kleinster)
          iMin = i;
        if (iMax < 0 && werte[i] == groesster)
          iMax = i;
      }
      EingangWerte &w = r.eingangProTag[k][t];
      // Not-a-number readings are no extremes; a day of nothing else has none.
      if (iMin >= 0 && iMax >= 0) {
        w.hatWerte = true;
        w.minimum = werte[iMin];
        w.maximum = werte[iMax];
        w.mittel = summe / anzahl;
        w.zeitMinimum = e.zeitstempel[iMin];
        w.zeitMaximum = e.zeitstempel[iMax];
      }
    }
  }

  // Coverage: a record is there when any channel has a reading in its slot.
  // The day's slots before its first and after its last stamp are missing
  // as well.
  QVector<const double *> alle;
  for (const Kanal &k : e.kanaele)
    if (k.werte != nullptr)
      alle.append(k.werte);
  // A record is present when any channel with data has a reading there, whether that channel is an
  // input, an output or a special channel.
  auto vorhanden = [&](int i) {
    for (const double *w : std::as_const(alle))
      if (w[i] != KEIN_WERT)
        return true;
    return false;
  };
  for (const TagSpanne &s : std::as_const(spannen)) {
    Abdeckung a;
    a.tag = s.tag;
    // Slots in the local day at the grid step: 86400/60 = 1440, and a 23-hour clock-change day at
    // 60 s gives 1380.
    a.anzahlSlots = int(s.anfang.secsTo(s.naechster) / intervall);
    auto luecke = [&](const QDateTime &anfang, const QDateTime &ende, int n) {
      // Only runs of three or more missing slots become gaps.
      if (n >= 3)
        a.luecken.append(Luecke{anfang, ende, n});
    };
    // `vorne` counts the whole grid steps between midnight and the day's first stamp. A first
    // stamp at 00:05 with a 60 s step gives 5 slots missing before it.
    const qint64 erste = s.anfang.secsTo(e.zeitstempel[s.erster]);
    const int vorne = int(erste / intervall);
    const QDateTime &ersterStempel = e.zeitstempel[s.erster];
    int offen = -1; // first missing record of a run within the grid
    for (int i = s.erster; i < s.ende; ++i) {
      if (vorhanden(i)) {
        ++a.saetze;
        if (i == s.erster && vorne > 0)
          luecke(ersterStempel.addSecs(-qint64(vorne) * intervall), ersterStempel.addSecs(-intervall), vorne);
        if (offen >= 0) {
          // When the run began at the day's first record, the slots before that record are joined
          // to it. The gap is then reported once, starting at the reconstructed slot time.
          const int fehlend = i - offen + (offen == s.erster ? vorne : 0);
          const QDateTime anfang = offen == s.erster && vorne > 0
                                       ? ersterStempel.addSecs(-qint64(vorne) * intervall)
                                       : e.zeitstempel[offen];
          luecke(anfang, e.zeitstempel[i - 1], fehlend);
          offen = -1;
        }
      } else if (offen < 0) {
        offen = i;
      }
    }
    const QDateTime &letzterStempel = e.zeitstempel[s.ende - 1];
    const qint64 rest = letzterStempel.secsTo(s.naechster);
    // `hinten` counts the slots after the last stamp up to midnight. For a last stamp at 23:55 at
    // 60 s, rest is 300, and (300+59)/60 - 1 = 4 slots (23:56 to 23:59).
    const int hinten = int((rest + intervall - 1) / intervall) - 1;
    if (offen >= 0) {
      // A run of missing records that reaches the day's last stamp goes on
      // to the end of the day.
      const QDateTime anfang = offen == s.erster && vorne > 0
                                   ? ersterStempel.addSecs(-qint64(vorne) * intervall)
                                   : e.zeitstempel[offen];
      // A run that reaches the day's last record also takes in the slots up to midnight, plus the
      // leading slots when it began at the first record.
      const int fehlend = s.ende - offen + (offen == s.erster ? vorne : 0) + qMax(0, hinten);
      luecke(anfang, letzterStempel.addSecs(qint64(qMax(0, hinten)) * intervall), fehlend);
    } else if (hinten > 0) {
      luecke(letzterStempel.addSecs(intervall), letzterStempel.addSecs(qint64(hinten) * intervall), hinten);
    }
    // For example, 1296 records over 1440 slots give 0.9.
    a.anteil = a.anzahlSlots > 0 ? double(a.saetze) / a.anzahlSlots : 0.0;
    r.abdeckung.append(a);
  }
  return r;
}

// Writes six blocks, each separated by a blank line. They are the output totals, the outputs per
// day, the inputs per day, the coverage per day, the list of gaps, and the reader's notes when
// there are any.
QString alsText(const Eingabe &e, const Ergebnis &r) {
  static const QString ausgangKopf = QStringLiteral("Stunden an\tStarts\tKürzeste Phase min\tMittlere Phase "
                                                    "min\tLängste Phase min\tKurzzyklen\tMittelwert an");
  QString s;
  s += QStringLiteral("Ausgang\t") + ausgangKopf + QLatin1Char('\n');
  for (int a = 0; a < r.ausgaenge.size(); ++a)
    s += e.kanaele[r.ausgaenge[a]].name + QLatin1Char('\t') + ausgangZellen(r.ausgangGesamt[a]) +
         QLatin1Char('\n');

  s += QStringLiteral("\nDatum\tAusgang\t") + ausgangKopf + QLatin1Char('\n');
  for (int t = 0; t < r.tage.size(); ++t)
    for (int a = 0; a < r.ausgaenge.size(); ++a)
      s += datum(r.tage[t]) + QLatin1Char('\t') + e.kanaele[r.ausgaenge[a]].name + QLatin1Char('\t') +
           ausgangZellen(r.ausgangProTag[a][t]) + QLatin1Char('\n');

  s +=
      QStringLiteral("\nDatum\tEingang\tEinheit\tMinimum\tZeit Minimum\tMittelwert\tMaximum\tZeit Maximum\n");
  for (int t = 0; t < r.tage.size(); ++t) {
    for (int k = 0; k < r.eingaenge.size(); ++k) {
      const Kanal &kanal = e.kanaele[r.eingaenge[k]];
      const EingangWerte &w = r.eingangProTag[k][t];
      s += datum(r.tage[t]) + QLatin1Char('\t') + kanal.name + QLatin1Char('\t') + kanal.einheit;
      // A day whose input had no valid reading gets "-" in all five value and time columns, so
      // every row keeps the header's column count.
      if (w.hatWerte)
        s += QLatin1Char('\t') + maschinenZahl(w.minimum, 2) + QLatin1Char('\t') + zeit(w.zeitMinimum) +
             QLatin1Char('\t') + maschinenZahl(w.mittel, 2) + QLatin1Char('\t') +
             maschinenZahl(w.maximum, 2) + QLatin1Char('\t') + zeit(w.zeitMaximum);
      else
        s += QStringLiteral("\t-\t-\t-\t-\t-");
      s += QLatin1Char('\n');
    }
  }

  s += QStringLiteral("\nDatum\tSätze\tSlots\tAbdeckung\tLücken\n");
  for (const Abdeckung &a : r.abdeckung)
    s += datum(a.tag) + QLatin1Char('\t') + QString::number(a.saetze) + QLatin1Char('\t') +
         QString::number(a.anzahlSlots) + QLatin1Char('\t') + maschinenZahl(a.anteil, 2) + QLatin1Char('\t') +
         QString::number(a.luecken.size()) + QLatin1Char('\n');

  s += QStringLiteral("\nLücke von\tbis\tSlots\n");
  for (const Abdeckung &a : r.abdeckung)
    for (const Luecke &l : a.luecken)
      s += zeit(l.anfang) + QLatin1Char('\t') + zeit(l.ende) + QLatin1Char('\t') +
           QString::number(l.anzahlSlots) + QLatin1Char('\n');

  if (!e.hinweise.isEmpty()) {
    s += QStringLiteral("\nHinweise\n");
    for (const QString &zeile : e.hinweise)
      s += zeile + QLatin1Char('\n');
  }
  return s;
}

} // namespace betriebsanalyse
