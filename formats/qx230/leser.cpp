// Reading a list of logging files into one time grid.

#include "lokalzeit.h"
#include "qx230core.h"
#include "raster.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qx230 {

namespace {

// Records are read in blocks of about this many bytes: one read for a daily
// file, bounded memory for any file.
constexpr qint64 BLOCK_BYTES = 4 * 1024 * 1024;
// Records decoded together: small enough to stay in the cache while each
// channel is taken out of them.
constexpr qint64 DEKODIER_BYTES = 256 * 1024;

// Good records: a valid time stamp and, where the version has one, a right
// check sum.
struct Datei {
  DateiKopf kopf;
  qint64 saetze = 0; // complete records from datenOffset to the end
  QDate ersterTag;   // date of the first record with a valid time stamp
  QDate startTag;    // version 300: the first of the file's own days (see untersucheDatei())
  QDate letzterTag;  // date of the last good record

  // The date the file's days start with: its name's (old versions) or its
  // start day, else its first valid time stamp (version 300); invalid when
  // the file has none.
  QDate datum() const {
    if (!kopf.neueFamilie())
      return datumAusDateiname(kopf.pfad);
    return startTag.isValid() ? startTag : ersterTag;
  }
};

// Walks the records of one file, forwards or backwards, and stops when
// `pruefe` returns true. Usually the first record tried is the one wanted, so
// the blocks start small and grow.
template <typename Pruefe>
void durchlaufe(QFile &datei, const Datei &d, quint32 satzLaenge, bool rueckwaerts, Pruefe pruefe) {
  qint64 proBlock = 8;
  const qint64 proBlockMax = qMax<qint64>(1, BLOCK_BYTES / satzLaenge);
  QByteArray puffer;
  qint64 erledigt = 0; // records looked at so far
  while (erledigt < d.saetze) {
    const qint64 anzahl = qMin(proBlock, d.saetze - erledigt);
    const qint64 erster = rueckwaerts ? d.saetze - erledigt - anzahl : erledigt;
    if (!datei.seek(d.kopf.datenOffset + erster * satzLaenge))
      return;
    puffer = datei.read(anzahl * satzLaenge);
    if (puffer.size() < anzahl * satzLaenge)
      return; // the file changed under us
    const uchar *basis = reinterpret_cast<const uchar *>(puffer.constData());
    for (qint64 i = 0; i < anzahl; ++i) {
      const qint64 r = rueckwaerts ? anzahl - 1 - i : i;
      if (pruefe(basis + r * satzLaenge))
        return;
    }
    erledigt += anzahl;
    proBlock = qMin(proBlock * 8, proBlockMax);
  }
}

// Date of a time stamp, remembered for the day it lies in (the date depends
// only on stempel / 86400).
class TagesDatum {
public:
  const QDate &operator()(quint32 stempel) {
    const quint32 tag = stempel / 86400;
    if (tag != letzterTag || !belegt) {
      datum = datumAusStempel(stempel);
      letzterTag = tag;
      belegt = true;
    }
    return datum;
  }

private:
  quint32 letzterTag = 0;
  bool belegt = false;
  QDate datum;
};

// How one channel's raw readings become values: raw / teiler * faktor (the
// old versions: raw / teiler), with the same double results however it is
// computed. A divisor of 1 and a factor of 1 change nothing and are left
// out; a divisor that is a power of two is applied as a multiplication by its
// reciprocal, which is exact for 16-bit readings.
struct Skalierung {
  bool ohneVorzeichen = false;
  bool teilen = false;      // divide by teiler
  bool kehrwertMal = false; // multiply by kehrwert (== 1 / teiler exactly) instead
  bool faktorMal = false;   // then multiply by faktor
  double teiler = 1.0;
  double kehrwert = 1.0;
  double faktor = 1.0;

  double operator()(quint16 u) const {
    double x = ohneVorzeichen ? double(u) : double(qint16(u));
    if (teilen)
      x = x / teiler;
    else if (kehrwertMal)
      x = x * kehrwert;
    return faktorMal ? x * faktor : x;
  }
};

Skalierung skalierung(const KanalInfo &k, bool neu) {
  Skalierung s;
  s.ohneVorzeichen = neu && k.vorzeichenlos();
  // A divisor of 0 would turn every reading into infinity: such a channel is read unscaled.
  s.teiler = (k.teiler == 0 || !std::isfinite(k.teiler)) ? 1.0 : k.teiler;
  int exponent = 0;
  const double mantisse = std::frexp(s.teiler, &exponent);
  if (s.teiler == 1.0) {
  } else if (std::fabs(mantisse) == 0.5 && exponent > -60 && exponent < 60) {
    s.kehrwertMal = true;
    s.kehrwert = 1.0 / s.teiler;
  } else {
    s.teilen = true;
  }
  s.faktor = neu ? k.multiplikator : 1.0;
  s.faktorMal = s.faktor != 1.0;
  return s;
}

// The arithmetic of a run of readings in place, written so that the compiler
// does it several values at a time (and with the widest vectors the processor
// has, where the compiler can choose at run time).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define QX230_VEKTOR __attribute__((target_clones("avx2", "default")))
#else
#define QX230_VEKTOR
#endif

QX230_VEKTOR void teile(double *w, qint64 anzahl, double teiler) {
  for (qint64 r = 0; r < anzahl; ++r)
    w[r] = w[r] / teiler;
}

QX230_VEKTOR void teileMal(double *w, qint64 anzahl, double teiler, double faktor) {
  for (qint64 r = 0; r < anzahl; ++r)
    w[r] = w[r] / teiler * faktor;
}

QX230_VEKTOR void mal(double *w, qint64 anzahl, double a) {
  for (qint64 r = 0; r < anzahl; ++r)
    w[r] = w[r] * a;
}

QX230_VEKTOR void malMal(double *w, qint64 anzahl, double a, double b) {
  for (qint64 r = 0; r < anzahl; ++r)
    w[r] = w[r] * a * b;
}

// Copies n values to w with stores that bypass the cache: the value arrays
// are written once, far more of them than the cache holds, and a plain store
// would first read each line of the fresh memory.
void kopiereDurch(double *w, const double *von, qint64 n) {
#ifdef __SSE2__
  qint64 r = 0;
  if ((quintptr(w) & 15) != 0 && n > 0) {
    w[0] = von[0];
    r = 1;
  }
  for (; r + 2 <= n; r += 2)
    _mm_stream_pd(w + r, _mm_loadu_pd(von + r));
  if (r < n)
    w[r] = von[r];
#else
  std::copy(von, von + n, w);
#endif
}

// Writes one channel of `anzahl` consecutive records into w[0 ..]: the raw
// readings and their scaling go through `zwischen` (room for `anzahl`
// values), which stays in the cache.
void schreibeFolge(double *w, double *zwischen, const uchar *roh, qint64 anzahl, quint32 satzLaenge,
                   const Skalierung &s) {
  double *z = zwischen;
  if (s.ohneVorzeichen) {
    for (qint64 r = 0; r < anzahl; ++r, roh += satzLaenge)
      z[r] = double(qFromLittleEndian<quint16>(roh));
  } else {
    for (qint64 r = 0; r < anzahl; ++r, roh += satzLaenge)
      z[r] = double(qFromLittleEndian<qint16>(roh));
  }
  if (s.teilen && s.faktorMal)
    teileMal(z, anzahl, s.teiler, s.faktor);
  else if (s.teilen)
    teile(z, anzahl, s.teiler);
  else if (s.kehrwertMal && s.faktorMal)
    malMal(z, anzahl, s.kehrwert, s.faktor);
  else if (s.kehrwertMal)
    mal(z, anzahl, s.kehrwert);
  else if (s.faktorMal)
    mal(z, anzahl, s.faktor);
  kopiereDurch(w, z, anzahl);
}

bool pruefsummeStimmt(const uchar *satz, quint32 n) {
  return checkSumLE(satz + 4, 2 * n) == qFromLittleEndian<quint16>(satz + 4 + 2 * n);
}

void gibWerteFrei(QVector<double *> &werte) {
  for (double *w : werte)
    delete[] w;
  werte.clear();
}

// Good records looked at from the start of a file to find its own days.
constexpr int ANFANGS_SAETZE = 8;
// Beyond this many records from the start, the first good one suffices.
constexpr qint64 ANFANGS_SUCHE = 64;

// Opens and examines one file: its header, its records, the dates of its
// first and last records and (version 300) the first of its own days. False
// when it is not a logging file (or not a regular file).
bool untersucheDatei(const QString &pfad, TagesDatum &tagesDatum, Datei *d) {
  if (!hatLoggingEndung(pfad))
    return false;
  QFile datei(pfad);
  if (!oeffneRegulaereDatei(datei) || !leseKopf(datei, pfad, &d->kopf))
    return false;
  const quint32 satzLaenge = d->kopf.satzLaenge;
  const quint32 n = d->kopf.anzahlKanaele;
  const bool mitSumme = d->kopf.mitPruefsumme();
  d->saetze = d->kopf.dateiGroesse >= d->kopf.datenOffset
                  ? (d->kopf.dateiGroesse - d->kopf.datenOffset) / satzLaenge
                  : 0;

  QDate anfang[ANFANGS_SAETZE]; // dates of the first good records
  int anfangsAnzahl = 0;
  qint64 vorn = 0; // records looked at from the start
  durchlaufe(datei, *d, satzLaenge, false, [&](const uchar *satz) {
    ++vorn;
    const QDate &tag = tagesDatum(qFromLittleEndian<quint32>(satz));
    if (!tag.isValid())
      return false;
    if (!d->ersterTag.isValid())
      d->ersterTag = tag;
    if (mitSumme && !pruefsummeStimmt(satz, n))
      return false;
    anfang[anfangsAnzahl++] = tag;
    return anfangsAnzahl == ANFANGS_SAETZE || vorn >= ANFANGS_SUCHE;
  });
  if (anfangsAnzahl == 0)
    return true; // not a single good record

  qint64 hinten = 0; // records looked at from the end
  durchlaufe(datei, *d, satzLaenge, true, [&](const uchar *satz) {
    ++hinten;
    if (mitSumme && !pruefsummeStimmt(satz, n))
      return false;
    d->letzterTag = tagesDatum(qFromLittleEndian<quint32>(satz));
    return d->letzterTag.isValid();
  });
  if (!d->kopf.neueFamilie())
    return true;

  // The file's own days are the `tage` days from its start day. That is the
  // day of its first good record unless a stray record came first (a clock
  // not yet set, a record of the day before): then the day of the first
  // good record whose days hold most of the first good records and the last
  // one is taken. Without such a majority the first record's day stays.
  QVector<QDate> proben(anfang, anfang + anfangsAnzahl);
  if (d->letzterTag.isValid() && d->saetze - hinten >= vorn)
    proben << d->letzterTag; // the last good record is not among the first ones
  d->startTag = anfang[0];
  for (int i = 0; i < anfangsAnzahl; ++i) {
    const QDate &von = anfang[i];
    const QDate bis = von.addDays(d->kopf.tage);
    const auto darin =
        std::count_if(proben.cbegin(), proben.cend(), [&](const QDate &t) { return t >= von && t < bis; });
    if (2 * darin > proben.size()) {
      d->startTag = von;
      break;
    }
  }
  return true;
}

// The reading order: by the date the file's days start with (files without
// one last), then by file name ignoring case, then by path.
bool liestVor(const Datei &a, const Datei &b) {
  const QDate da = a.datum(), db = b.datum();
  if (da.isValid() != db.isValid())
    return da.isValid();
  if (da != db)
    return da < db;
  const int name =
      QFileInfo(a.kopf.pfad).fileName().compare(QFileInfo(b.kopf.pfad).fileName(), Qt::CaseInsensitive);
  if (name != 0)
    return name < 0;
  return a.kopf.pfad < b.kopf.pfad;
}

// The files of one reading with their headers, in reading order. The first
// file's header governs all files: its version, channel count and record
// length.
struct Sammlung {
  QVector<Datei> dateien;
  DateiKopf ref;
  quint32 n = 0;          // channels
  quint32 satzLaenge = 0; // record length
  bool mitSumme = false;  // records end with a check sum
  quint32 abgelehnt = 0;  // files of the list not taken
};

// Collecting the files: each file's header and the dates of its days, which
// give the order of the files, the base of the grid and how far the grid
// must reach so that no file's own days are cut off. Files that are no
// logging files (any more) or differ from the first in version, channel
// count or time step are left out.
Sammlung sammleDateien(const QStringList &dateiListe, TagesDatum &tagesDatum) {
  Sammlung s;
  QVector<Datei> alle;
  for (const QString &pfad : dateiListe) {
    Datei d;
    if (untersucheDatei(pfad, tagesDatum, &d))
      alle << d;
    else
      ++s.abgelehnt; // gone or changed since it was accepted
  }
  std::stable_sort(alle.begin(), alle.end(), liestVor);
  for (const Datei &d : std::as_const(alle)) {
    if (s.dateien.isEmpty()) {
      s.ref = d.kopf;
      s.n = s.ref.anzahlKanaele;
      s.satzLaenge = s.ref.satzLaenge;
      s.mitSumme = s.ref.mitPruefsumme();
    } else if (d.kopf.version != s.ref.version || d.kopf.anzahlKanaele != s.n ||
               zeitschritt(d.kopf) != zeitschritt(s.ref)) {
      ++s.abgelehnt; // on the reference grid its records would land at other times
      continue;
    }
    s.dateien << d;
  }
  return s;
}

// The time grid: slot i begins basis + i * schritt seconds after 1970.
struct Raster {
  qint64 basis = 0;
  qint64 schritt = 1;
  quint32 q = 1; // slot length of the old versions: the last file's
  qint64 slotAnzahl = 0;
};

// Sizing the grid: the slots the headers and file names give, the base, and
// the end of every file's last day.
Raster bemesseRaster(const Sammlung &s, LokalZeit &lokal) {
  const bool neu = s.ref.neueFamilie();
  Raster r;

  // Slots as the headers and file names give them.
  if (neu) {
    qint64 tage = 0;
    for (const Datei &d : s.dateien) {
      r.slotAnzahl += qint64(d.kopf.tage) * 86400 / d.kopf.intervall;
      tage += d.kopf.tage;
    }
    // The files' days end at local midnight: a day with a clock change has
    // 23 or 25 hours of slots, and the grid must not reach into the day after.
    const QDate erster = s.dateien.first().datum();
    if (erster.isValid() && tage > 0) {
      const qint64 sekunden = lokal.epoch(erster.addDays(tage), 0) - lokal.epoch(erster, 0);
      if (sekunden > 0)
        r.slotAnzahl = (sekunden + s.ref.intervall - 1) / s.ref.intervall;
    }
  } else {
    const QDate namensDatum = datumAusDateiname(s.ref.pfad);
    qint64 tage = 0;
    for (int i = 0; i < s.dateien.size(); ++i) {
      const DateiKopf &k = s.dateien[i].kopf;
      r.q = slotLaenge(k.slotBits);
      if (i == 0)
        tage = k.satzAnzahl / (86400 / r.q) + 2;
      else
        tage = namensDatum.daysTo(datumAusDateiname(k.pfad)) + 1;
    }
    r.slotAnzahl = qMax<qint64>(0, qint64(86400 / r.q) * tage);
    // Whole local days: a day with a clock change has 23 or 25 hours of
    // slots, so that the grid ends at the last day's midnight.
    const QDate erster = s.dateien.first().datum();
    if (erster.isValid() && tage > 0) {
      const qint64 sekunden = lokal.epoch(erster.addDays(tage), 0) - lokal.epoch(erster, 0);
      if (sekunden > 0)
        r.slotAnzahl = (sekunden + r.q - 1) / r.q;
    }
  }
  r.schritt = neu ? s.ref.intervall : r.q;

  // The base: midnight of the day the first file's days start with; without
  // a single time stamp, where the time stamps start.
  const QDate anfang = s.dateien.first().datum();
  r.basis = lokal.epoch(anfang.isValid() ? anfang : QDate(2010, 1, 1), 0);

  for (const Datei &d : s.dateien) {
    if (!d.letzterTag.isValid())
      continue;
    QDate von, bis; // the file's own days: [von, bis)
    qint64 schritt = 0;
    if (neu) {
      von = d.startTag;
      bis = von.addDays(d.kopf.tage);
      schritt = d.kopf.intervall;
    } else {
      const quint32 eigenesQ = slotLaenge(d.kopf.slotBits);
      von = datumAusDateiname(d.kopf.pfad);
      bis = von.addDays(d.kopf.satzAnzahl / (86400 / eigenesQ) + 2);
      schritt = r.q;
    }
    if (d.letzterTag < von || d.letzterTag >= bis)
      continue;
    const qint64 bisMitternacht = lokal.epoch(d.letzterTag.addDays(1), 0) - r.basis;
    if (bisMitternacht > 0)
      r.slotAnzahl = qMax(r.slotAnzahl, (bisMitternacht + schritt - 1) / schritt);
  }
  return r;
}

// Decoding the files' records into the value arrays, one file at a time and
// in order: a later record in a slot overwrites an earlier one.
class Dekodierer {
public:
  Dekodierer(const Sammlung &s, const Raster &r, quint32 anzahl, const QVector<double *> &werte,
             const QVector<KanalInfo> &kanaele, const std::function<void()> &fortschritt, LokalZeit &lokal,
             TagesDatum &tagesDatum)
      : n(s.n), satzLaenge(s.satzLaenge), mitSumme(s.mitSumme), neu(s.ref.neueFamilie()), basis(r.basis),
        q(r.q), anzahl(anzahl), werte(werte), kanalAnzahl(quint32(werte.size())), fortschritt(fortschritt),
        lokal(lokal), tagesDatum(tagesDatum), fortschrittsSchritt(anzahl / 100),
        proBlock(qMax<qint64>(1, DEKODIER_BYTES / satzLaenge)), slotVon(size_t(proBlock), -1),
        zwischen(static_cast<size_t>(proBlock)), skal(n) {
    // Per channel: sign, divisor and multiplier, read once.
    for (quint32 c = 0; c < n; ++c)
      skal[c] = skalierung(kanaele[int(c)], neu);
  }

  // False when the file cannot be opened any more.
  bool leseDatei(const Datei &d);

  // The slots after the last record get the no-value mark.
  void schliesseAb() {
#ifdef __SSE2__
    _mm_sfence(); // the streamed values are in memory before anyone else looks
#endif
    for (double *w : werte)
      std::fill(w + gefuellt, w + anzahl, KEIN_WERT);
  }

  quint64 gespeichert = 0; // records stored into the grid (also those overwritten later)
  Auslassungen ausgelassen;

private:
  const quint32 n; // channels in a record
  const quint32 satzLaenge;
  const bool mitSumme;
  const bool neu;
  const qint64 basis;
  const quint32 q;
  const quint32 anzahl;
  const QVector<double *> &werte; // empty when no record can be stored
  const quint32 kanalAnzahl;      // value arrays
  const std::function<void()> &fortschritt;
  LokalZeit &lokal;
  TagesDatum &tagesDatum;

  // Slots below `gefuellt` hold a value or the no-value mark; the rest are
  // filled when a record passes them, so each array is written about once.
  quint32 gefuellt = 0;
  const quint32 fortschrittsSchritt;
  quint32 zaehler = 0;
  QByteArray puffer;
  // A block of records is decoded in two passes: first the slot of each record
  // (or -1), then channel by channel, so that each value array is written as
  // one sequential stream while the block stays in the cache.
  const qint64 proBlock;
  std::vector<qint64> slotVon;
  std::vector<double> zwischen;
  std::vector<Skalierung> skal;
};

bool Dekodierer::leseDatei(const Datei &d) {
  QFile datei(d.kopf.pfad);
  if (!oeffneRegulaereDatei(datei))
    return false;
  const qint64 iv = neu ? d.kopf.intervall : q;
  // The slot of the last record and where it starts, relative to the base.
  qint64 letzterSlot = -1;
  qint64 slotAnfang = -iv;
  for (qint64 erster = 0; erster < d.saetze; erster += proBlock) {
    const qint64 soll = qMin(proBlock, d.saetze - erster);
    if (!datei.seek(d.kopf.datenOffset + erster * satzLaenge))
      break;
    puffer.resize(soll * satzLaenge);
    const qint64 gelesen = qMax<qint64>(0, datei.read(puffer.data(), puffer.size())) / satzLaenge;
    const uchar *block = reinterpret_cast<const uchar *>(puffer.constData());

    const uchar *satz = block;
    for (qint64 r = 0; r < gelesen; ++r, satz += satzLaenge) {
      slotVon[size_t(r)] = -1;
      const quint32 stempel = qFromLittleEndian<quint32>(satz);
      const QDate &datum = tagesDatum(stempel);
      if (!datum.isValid()) {
        ++ausgelassen.ausserhalbRaster; // no time at all
        continue;
      }
      qint64 frueher, spaeter;
      lokal.beide(datum, int(stempel % 86400), &frueher, &spaeter);
      // In the hour the clock repeats when summer time ends, a record that
      // would go back behind the one before it is of the second pass.
      const qint64 abstand =
          spaeter != frueher && frueher - basis < slotAnfang && spaeter - basis >= slotAnfang
              ? spaeter - basis
              : frueher - basis;
      qint64 k;
      if (abstand >= 0 && abstand <= qint64(0xFFFFFFFF) && abstand >= slotAnfang &&
          abstand < slotAnfang + 2 * iv) {
        // usually the next slot or the same one: no division needed
        k = abstand < slotAnfang + iv ? letzterSlot : letzterSlot + 1;
      } else if (neu) {
        // the distance counts as unsigned: records before the base fall out
        if (abstand < 0 || abstand > qint64(0xFFFFFFFF)) {
          ++ausgelassen.ausserhalbRaster;
          continue;
        }
        k = abstand / iv;
      } else {
        k = abstand / iv; // truncates towards zero, like the signed division it stands for
        if (k < 0) {
          ++ausgelassen.ausserhalbRaster;
          continue;
        }
      }
      if (k >= 0 && abstand >= 0) {
        letzterSlot = k;
        slotAnfang = k * iv;
      }
      if (k >= qint64(anzahl)) {
        ++ausgelassen.ausserhalbRaster;
        continue;
      }

      if (zaehler == fortschrittsSchritt) {
        if (fortschritt)
          fortschritt();
        zaehler = 1;
      } else {
        ++zaehler;
      }

      if (mitSumme && !pruefsummeStimmt(satz, n)) {
        ++ausgelassen.falschePruefsumme;
        continue;
      }
      slotVon[size_t(r)] = k;
      ++gespeichert;
    }

    const qint64 *slotsImBlock = slotVon.data();
    // The usual block: every record valid, one slot after the other.
    bool folgend = gelesen > 0 && slotsImBlock[0] >= qint64(gefuellt);
    for (qint64 r = 1; folgend && r < gelesen; ++r)
      folgend = slotsImBlock[r] == slotsImBlock[0] + r;
    quint32 bisher = gefuellt;
    for (quint32 c = 0; folgend && c < kanalAnzahl; ++c) {
      double *w = werte[int(c)];
      const quint32 von = quint32(slotsImBlock[0]);
      std::fill(w + gefuellt, w + von, KEIN_WERT);
      w += von;
      schreibeFolge(w, zwischen.data(), block + 4 + 2 * c, gelesen, satzLaenge, skal[c]);
      bisher = von + quint32(gelesen);
    }
    for (quint32 c = 0; !folgend && c < kanalAnzahl; ++c) {
      double *w = werte[int(c)];
      const uchar *roh = block + 4 + 2 * c;
      const Skalierung &sk = skal[c];
      bisher = gefuellt;
      // Readings often repeat from one record to the next: the last raw
      // value's result is kept instead of dividing again.
      qint32 letzterRohwert = -1;
      double letzterWert = 0;
      for (qint64 r = 0; r < gelesen; ++r, roh += satzLaenge) {
        const qint64 s = slotsImBlock[r];
        if (s < 0)
          continue;
        if (quint32(s) >= bisher) {
          std::fill(w + bisher, w + s, KEIN_WERT);
          bisher = quint32(s) + 1;
        } else if (c == 0 && w[s] != KEIN_WERT) {
          ++ausgelassen.ueberschrieben; // an earlier record of this slot gives way
        }
        const quint16 u = qFromLittleEndian<quint16>(roh);
        if (u != letzterRohwert) {
          letzterRohwert = u;
          letzterWert = sk(u);
        }
        w[s] = letzterWert;
      }
    }
    if (kanalAnzahl > 0)
      gefuellt = bisher;
    if (gelesen < soll)
      break;
  }
  return true;
}

// A result without a grid: nothing to read, or a grid too large to be read.
LeseErgebnis ohneRaster(LeseErgebnis e) {
  e.kanaele.clear();
  e.zeitstempel = new QDateTime[0];
  return e;
}

// The grid's arrays until they are handed over; released when the reading
// ends early.
struct Felder {
  QDateTime *zeiten = nullptr;
  QVector<double *> werte;

  Felder() = default;
  Felder(const Felder &) = delete;
  Felder &operator=(const Felder &) = delete;
  ~Felder() {
    delete[] zeiten;
    gibWerteFrei(werte);
  }
};

LeseErgebnis lese(const QStringList &dateiListe, const QString &defPfad,
                  const std::function<void()> &fortschritt) {
  ZonenCache zonen;
  LokalZeit lokal;
  TagesDatum tagesDatum;
  LeseErgebnis e;

  const Sammlung sammlung = sammleDateien(dateiListe, tagesDatum);
  e.ausgelassen.dateienAbgelehnt = sammlung.abgelehnt;
  for (const Datei &d : sammlung.dateien) {
    e.dateien << d.kopf.pfad;
    if (d.ersterTag.isValid() && d.letzterTag.isValid())
      e.dateiTage << d.kopf.pfad << d.ersterTag.toString(Qt::ISODate) << d.letzterTag.toString(Qt::ISODate);
  }
  if (sammlung.dateien.isEmpty())
    return ohneRaster(e);
  const DateiKopf &ref = sammlung.ref;
  const quint32 n = sammlung.n;
  const bool neu = ref.neueFamilie();
  e.formatID = ref.formatID;
  if (ref.langerKopf()) {
    e.reglerKennung = reglerKennungText(ref);
    e.reglerSoftware = reglerSoftwareText(ref);
  }

  // Channel parameters.
  e.kanaele.resize(int(n));
  if (neu)
    leseKanalInfoBlock(e.kanaele, int(n), ref.infoBlock);
  else if (QFileInfo(defPfad).baseName() != QLatin1String("tmp"))
    leseSkalierung(defPfad, e.kanaele);

  // Without a single good record nothing can be stored, and the value arrays
  // would only be thrown away again.
  const bool mitSaetzen = std::any_of(sammlung.dateien.cbegin(), sammlung.dateien.cend(),
                                      [](const Datei &d) { return d.letzterTag.isValid(); });
  const Raster raster = bemesseRaster(sammlung, lokal);
  qint64 saetze = 0;
  for (const Datei &d : sammlung.dateien)
    saetze += d.saetze;
  if (!rasterPlausibel(raster.slotAnzahl, n, saetze)) {
    e.unplausibel = true;
    return ohneRaster(e);
  }
  if (!rasterPasst(raster.slotAnzahl, mitSaetzen ? n : 0)) {
    e.zuGross = true;
    return ohneRaster(e);
  }
  const quint32 anzahl = quint32(raster.slotAnzahl);

  Felder felder;
  try {
    felder.werte.resize(mitSaetzen ? static_cast<int>(n) : 0);
    felder.zeiten = new QDateTime[anzahl];
    for (double *&w : felder.werte)
      w = neueWerte(anzahl);
  } catch (const std::bad_alloc &) {
    e.zuGross = true;
    return ohneRaster(e);
  }

  // Also without value arrays every record is looked at: the records left
  // out are counted.
  Dekodierer dekodierer(sammlung, raster, anzahl, felder.werte, e.kanaele, fortschritt, lokal, tagesDatum);
  for (const Datei &d : sammlung.dateien) {
    if (!dekodierer.leseDatei(d))
      ++dekodierer.ausgelassen.dateienAbgelehnt; // gone since it was examined
  }
  dekodierer.schliesseAb();
  e.gespeicherteSaetze = dekodierer.gespeichert;
  dekodierer.ausgelassen.dateienAbgelehnt += e.ausgelassen.dateienAbgelehnt;
  e.ausgelassen = dekodierer.ausgelassen;
  for (const Datei &d : sammlung.dateien) {
    const qint64 rest = d.kopf.dateiGroesse - d.kopf.datenOffset;
    if (rest > 0 && rest % d.kopf.satzLaenge != 0)
      ++e.ausgelassen.abgeschnitten;
  }

  fuelleZeiten(felder.zeiten, anzahl, raster.basis, raster.schritt);

  if (neu) {
    for (KanalInfo &k : e.kanaele) {
      if (k.typ == 6)
        k.typ = 1;
      else if (k.typ == 7)
        k.typ = 2;
    }
  }
  e.anzahl = anzahl;
  e.mitKanalInfo = neu && !ref.infoBlock.isEmpty();
  e.zeitstempel = felder.zeiten;
  felder.zeiten = nullptr;
  if (e.gespeicherteSaetze > 0)
    e.kanalWerte.swap(felder.werte);
  return e;
}

} // namespace

QStringList leseReihenfolge(const QStringList &pfade) {
  TagesDatum tagesDatum;
  QVector<Datei> dateien;
  QStringList andere;
  for (const QString &pfad : pfade) {
    Datei d;
    if (untersucheDatei(pfad, tagesDatum, &d))
      dateien << d;
    else
      andere << pfad;
  }
  std::stable_sort(dateien.begin(), dateien.end(), liestVor);
  QStringList reihenfolge;
  for (const Datei &d : std::as_const(dateien))
    reihenfolge << d.kopf.pfad;
  return reihenfolge + andere;
}

bool rasterPlausibel(qint64 slotAnzahl, quint32 kanaele, qint64 saetze) {
  if (kanaele > MAX_KANAELE)
    return false;
  const qint64 bytes = slotAnzahl * bytesProSlot(kanaele) + qint64(kanaele) * PROGRAMM_BYTES_PRO_KANAL;
  return bytes <= PLAUSIBLE_BYTES || slotAnzahl <= qMax<qint64>(saetze, 1) * MAX_SLOTS_PRO_SATZ;
}

bool rasterPasst(qint64 slotAnzahl, quint32 kanaele) {
  return slotAnzahl >= 0 && slotAnzahl <= MAX_SLOTS && slotAnzahl * bytesProSlot(kanaele) <= MAX_RASTER_BYTES;
}

LeseErgebnis leseLogging(const QStringList &dateiListe, const QString &defPfad,
                         const std::function<void()> &fortschritt) {
  try {
    return lese(dateiListe, defPfad, fortschritt);
  } catch (const std::bad_alloc &) {
    // Memory ran out elsewhere on the way (the arrays are released by then):
    // reported like a grid too large to be read.
    LeseErgebnis e;
    e.zuGross = true;
    e.zeitstempel = new (std::nothrow) QDateTime[0];
    return e;
  }
}

void gibFrei(LeseErgebnis &ergebnis) {
  delete[] ergebnis.zeitstempel;
  ergebnis.zeitstempel = nullptr;
  gibWerteFrei(ergebnis.kanalWerte);
}

} // namespace qx230
