/*
 * Writes an opened logging as a tab-separated text file. Export::daten() takes a snapshot of each
 * channel's attributes and value pointer. schreibe() writes a header of channel attributes
 * followed by one row per time stamp, and exportiere() wraps this with a file dialog and result
 * messages. Numbers are formatted German style with two decimals by a fast digit path, which falls
 * back to QLocale for large values and near-ties so that the output matches QLocale's. All output
 * goes through Puffer, a one-megabyte buffer that lets rows be written straight into its memory
 * and remembers the first write error.
 */
#include "export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringConverter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "dialogseam.h"
#include "dozuzivging.h"

namespace {

// Values at or above this are written through QLocale itself: their hundredths
// no longer fit the exact integer range of a double.
constexpr double grenzeSchnell = 1e13;

// Digits of the integer part with "." every three digits, written backwards
// from `ende`; returns the new start.
char *ganzzahlRueckwaerts(unsigned long long wert, char *ende) {
  // stellen counts digits since the last separator, so a '.' goes in before every fourth digit:
  // 1234567 comes out as 1.234.567. The do-while writes a single 0 for zero.
  int stellen = 0;
  do {
    if (stellen == 3) {
      *--ende = '.';
      stellen = 0;
    }
    *--ende = char('0' + wert % 10);
    wert /= 10;
    ++stellen;
  } while (wert != 0);
  return ende;
}

int ausQLocale(double wert, char *ziel) {
  static const QLocale deutsch(QLocale::German);
  // German formatting is always used, independent of the application locale.
  const QByteArray text = deutsch.toString(wert, 'f', 2).toLatin1();
  // The largest double needs 309 digits and 102 separators.
  const int n = int(qMin<qsizetype>(text.size(), Export::maxWertLaenge));
  std::memcpy(ziel, text.constData(), size_t(n));
  return n;
}

// Two characters per number from 00 to 99, read at offset 2*n.
const char zifferPaare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                           "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                           "8081828384858687888990919293949596979899";

// German number with two decimals, see Export::formatiereWert().
inline int formatiere(double wert, char *ziel) {
  // Missing readings (KEIN_WERT and above) are written as 250,00.
  if (wert >= KEIN_WERT)
    wert = 250.0;
  const double betrag = std::fabs(wert);
  // The negated test also sends NaN and infinity to QLocale.
  if (!(betrag < grenzeSchnell))
    return ausQLocale(wert, ziel);

  // Hundredths, rounded half away from zero from the exact binary value, as
  // QLocale does. The product has an error of at most half an ulp; only when
  // that could decide the rounding does QLocale get the value.
  const double p = betrag * 100.0;
  const unsigned long long abgeschnitten = (unsigned long long)p; // p >= 0: truncation is floor
  const double rest = p - double(abgeschnitten);
  // For example, 1.005 is stored slightly below itself: p is 100.49999999999999, which lies within
  // the tolerance of 0.5, so QLocale decides. By contrast, 1234.567 gives p 123456.7 with rest
  // 0.7, hence 123457 hundredths.
  if (std::fabs(rest - 0.5) <= p * 0x1p-50 + 0x1p-60)
    return ausQLocale(wert, ziel);
  const unsigned long long hundertstel = abgeschnitten + (rest > 0.5 ? 1 : 0);

  char *z = ziel;
  // Like QLocale: a negative value keeps its sign even when it rounds to zero;
  // negative zero does not.
  if (wert < 0)
    *z++ = '-';
  // Continuing the example, 123457 hundredths split into 1234 and 57, which are written as
  // 1.234,57.
  const unsigned long long ganz = hundertstel / 100;
  const unsigned cent = unsigned(hundertstel - ganz * 100);
  // Values below 1000 need no separator and are copied from the pair table; larger ones go through
  // ganzzahlRueckwaerts.
  if (ganz < 10) {
    *z++ = char('0' + ganz);
  } else if (ganz < 100) {
    std::memcpy(z, zifferPaare + 2 * ganz, 2);
    z += 2;
  } else if (ganz < 1000) {
    *z = char('0' + ganz / 100);
    std::memcpy(z + 1, zifferPaare + 2 * (ganz % 100), 2);
    z += 3;
  } else {
    // Below grenzeSchnell the integer part has at most 13 digits and 4 separators, well within 32
    // bytes.
    char tmp[32];
    char *anfang = ganzzahlRueckwaerts(ganz, tmp + sizeof tmp);
    const size_t n = size_t(tmp + sizeof tmp - anfang);
    std::memcpy(z, anfang, n);
    z += n;
  }
  z[0] = ',';
  std::memcpy(z + 1, zifferPaare + 2 * cent, 2);
  // The length in bytes covers the integer part, the comma and the two cent digits; no terminating
  // zero is written.
  return int(z + 3 - ziel);
}

class Puffer {
public:
  explicit Puffer(QIODevice *geraet) : geraet(geraet) { daten.resize(groesse); }
  bool ok() const { return fehlerfrei; }
  // Room for at least `n` more bytes.
  char *platz(int n) {
    // The buffer is flushed first when the request does not fit behind the data already held.
    // Callers ask for far less than the one megabyte, so the request always fits afterwards.
    if (laenge + n > groesse)
      leeren();
    return daten.data() + laenge;
  }
  // This commits bytes written into the memory returned by platz(); n must not exceed what was
  // requested there.
  void weiter(int n) { laenge += n; }
  void schreibe(const QByteArray &b) {
    if (laenge + b.size() > groesse)
      leeren();
    // Data larger than the whole buffer bypass it after the flush above, which keeps the bytes in
    // order.
    if (b.size() > groesse) {
      schreibeRoh(b.constData(), b.size());
      return;
    }
    std::memcpy(daten.data() + laenge, b.constData(), size_t(b.size()));
    laenge += int(b.size());
  }
  void leeren() {
    if (laenge > 0)
      schreibeRoh(daten.constData(), laenge);
    laenge = 0;
  }

private:
  void schreibeRoh(const char *p, qint64 n) {
    // Once a write fails or is short, all later writes are dropped and ok() stays false.
    if (fehlerfrei && geraet->write(p, n) != n)
      fehlerfrei = false;
  }
  static constexpr int groesse = 1 << 20;
  QIODevice *geraet;
  QByteArray daten;
  int laenge = 0;
  bool fehlerfrei = true;
};

} // namespace

Export::Export(QObject *parent) : QObject(parent) {}

int Export::formatiereWert(double wert, char *ziel) {
  return formatiere(wert, ziel);
}

QString Export::formatiereWert(double wert) {
  char puffer[maxWertLaenge];
  const int n = formatiereWert(wert, puffer);
  return QString::fromLatin1(puffer, n);
}

ExportDaten Export::daten(const QVector<Element *> &kanaele, const QStringList &gruppen, int formatNummer,
                          int anzahl, const QDateTime *zeitstempel) {
  // The attributes the export needs are copied into plain values, so writing reads only this
  // struct. The value arrays and time stamps are shared by pointer and must outlive the returned
  // data.
  ExportDaten d;
  d.formatNummer = formatNummer;
  d.gruppen = gruppen;
  d.anzahl = anzahl;
  d.zeitstempel = zeitstempel;
  d.kanaele.reserve(kanaele.size());
  for (const Element *e : kanaele) {
    ExportKanal k;
    k.aktiv = e->getAktiv();
    k.eingang = e->getEingang();
    k.einheit = e->getEinheit();
    k.bezeichnung = e->getBezeichnung();
    const QColor c = e->getFarbe();
    k.rot = c.red();
    k.gruen = c.green();
    k.blau = c.blue();
    k.gruppenIds = e->getGruppenIds();
    k.wertTexte = e->getWertTexte();
    k.rohwerte = e->getRohwerte();
    d.kanaele.append(k);
  }
  return d;
}

bool Export::schreibe(QIODevice *geraet, const ExportDaten &d) {
  const QString nl = QStringLiteral("\r\n");
  QString kopf;
  // Lines end with CR LF throughout, in the header and in the rows alike.
  kopf += QStringLiteral("Dozuzivging Export") + nl;
  kopf += QStringLiteral("DateiVersion\t1.00") + nl;
  kopf += QStringLiteral("DateiZuordnung\t") + QString::number(d.formatNummer) + nl;
  kopf += nl;
  // The GRUPPEN key carries its own tab and each name adds another, so the names start in the
  // third column.
  if (!d.gruppen.isEmpty()) {
    kopf += QStringLiteral("GRUPPEN\t");
    for (const QString &g : d.gruppen)
      kopf += QLatin1Char('\t') + g;
  }
  kopf += nl;

  // Writes one header row: the key with its tab, then one tab-separated field per channel, in
  // channel order.
  auto zeile = [&](const QString &key, auto feld) {
    kopf += key;
    for (const ExportKanal &k : d.kanaele)
      kopf += QLatin1Char('\t') + feld(k);
    kopf += nl;
  };
  zeile(QStringLiteral("Aktiv\t"),
        [](const ExportKanal &k) { return k.aktiv ? QStringLiteral("Ja") : QStringLiteral("Nein"); });
  zeile(QStringLiteral("Einheit\t"), [](const ExportKanal &k) { return k.einheit; });
  zeile(QStringLiteral("IO\t"), [](const ExportKanal &k) {
    return k.eingang ? QStringLiteral("Eingang") : QStringLiteral("Ausgang");
  });
  // The colour takes three FARBE rows, in the order red, green, blue.
  zeile(QStringLiteral("FARBE\t"), [](const ExportKanal &k) { return QString::number(k.rot); });
  zeile(QStringLiteral("FARBE\t"), [](const ExportKanal &k) { return QString::number(k.gruen); });
  zeile(QStringLiteral("FARBE\t"), [](const ExportKanal &k) { return QString::number(k.blau); });

  qsizetype gruppenZeilen = 0;
  for (const ExportKanal &k : d.kanaele)
    gruppenZeilen = qMax(gruppenZeilen, k.gruppenIds.size());
  // One GRUPPEN_ID row is written per group position, as many as the channel with the most groups
  // has; channels with fewer leave the field empty. For example, ids {3} and {1,4} give two rows:
  // 3 and 1, then empty and 4.
  for (qsizetype s = 0; s < gruppenZeilen; ++s)
    zeile(QStringLiteral("GRUPPEN_ID\t"), [s](const ExportKanal &k) {
      return s < k.gruppenIds.size() ? QString::number(k.gruppenIds.at(s)) : QString();
    });

  // Value texts are written only for channels that have some, as a pair of rows keyed by the
  // channel's position; the values use up to six significant digits.
  for (qsizetype i = 0; i < d.kanaele.size(); ++i) {
    const ExportKanal &k = d.kanaele.at(i);
    if (k.wertTexte.isEmpty())
      continue;
    QString texte, werte;
    for (const WertText &w : k.wertTexte) {
      texte += QLatin1Char('\t') + w.text;
      werte += QLatin1Char('\t') + QString::number(w.wert, 'g', 6);
    }
    kopf += QStringLiteral("AktiveFunktionBezeichnung\t") + QString::number(i) + texte + nl;
    kopf += QStringLiteral("AktiveFunktionWerte\t") + QString::number(i) + werte + nl;
  }
  kopf += nl + nl;
  kopf += QStringLiteral("Datum\tUhrzeit");
  for (const ExportKanal &k : d.kanaele)
    kopf += QLatin1Char('\t') + k.bezeichnung;
  kopf += nl + nl;

  Puffer puffer(geraet);
  // The header is encoded with the system codec; the rows below are ASCII and go in as bytes.
  QStringEncoder kodierer(QStringConverter::System);
  puffer.schreibe(kodierer.encode(kopf));

  // Without time stamps no rows are written at all.
  const int anzahl = d.zeitstempel ? d.anzahl : 0;
  const int kanaele = int(d.kanaele.size());
  QVector<const double *> werte(kanaele);
  for (int k = 0; k < kanaele; ++k)
    werte[k] = d.kanaele.at(k).rohwerte;
  // The values are read in blocks of rows, channel by channel, so that memory
  // is read in long runs instead of one value from each of many arrays per row.
  constexpr int blockZeilen = 256;
  // block holds 256 rows per channel, with channel k at offset k*256, so row i reads block[k*256 +
  // i%256].
  std::vector<double> block(size_t(kanaele) * blockZeilen);
  for (int i = 0; i < anzahl; ++i) {
    const int imBlock = i % blockZeilen;
    // At every 256th row the next block is loaded; 600 rows, for example, give blocks of 256, 256
    // and 88. Channels without values are filled with KEIN_WERT.
    if (imBlock == 0) {
      const int zeilen = qMin(blockZeilen, anzahl - i);
      for (int k = 0; k < kanaele; ++k) {
        double *ziel = block.data() + size_t(k) * blockZeilen;
        if (werte[k])
          std::memcpy(ziel, werte[k] + i, sizeof(double) * size_t(zeilen));
        else
          std::fill(ziel, ziel + zeilen, KEIN_WERT);
      }
    }
    const QDateTime &zeit = d.zeitstempel[i];
    // An invalid time stamp writes no date or time columns, and the row then starts with the first
    // value's tab.
    if (zeit.isValid()) {
      const QDate datum = zeit.date();
      const QTime uhr = zeit.time();
      const int jahr = datum.year();
      if (jahr >= 0 && jahr <= 9999) {
        // The 19 bytes of dd.MM.yyyy, a tab and hh:mm:ss are written digit by digit, which covers
        // years 0 to 9999.
        char *z = puffer.platz(20);
        const int teile[6] = {datum.day(), datum.month(), jahr, uhr.hour(), uhr.minute(), uhr.second()};
        z[0] = char('0' + teile[0] / 10);
        z[1] = char('0' + teile[0] % 10);
        z[2] = '.';
        z[3] = char('0' + teile[1] / 10);
        z[4] = char('0' + teile[1] % 10);
        z[5] = '.';
        z[6] = char('0' + jahr / 1000);
        z[7] = char('0' + jahr / 100 % 10);
        z[8] = char('0' + jahr / 10 % 10);
        z[9] = char('0' + jahr % 10);
        z[10] = '\t';
        for (int t = 0; t < 3; ++t) {
          z[11 + 3 * t] = char('0' + teile[3 + t] / 10);
          z[12 + 3 * t] = char('0' + teile[3 + t] % 10);
          if (t < 2)
            z[13 + 3 * t] = ':';
        }
        puffer.weiter(19);
      } else {
        // Other years use QDateTime's formatting of the same pattern.
        puffer.schreibe(zeit.toString(QStringLiteral("dd.MM.yyyy\thh:mm:ss")).toLatin1());
      }
    }
    // Room for the whole row at once (values are rarely longer than 20
    // bytes); a fresh reservation only when the rest could not hold one more
    // value of the greatest length and the line end.
    const int reserve = qMin(kanaele * 24, 1 << 16) + 1 + maxWertLaenge + 2;
    // With 10 channels, for example, the reservation is 240 bytes plus room for one longest value
    // with its tab and the CR LF; the cap at 65536 bounds the request when there are many
    // channels.
    char *z = puffer.platz(reserve);
    int n = 0;
    for (int k = 0; k < kanaele; ++k) {
      // When the rest cannot take a tab, a longest value and the CR LF, the bytes so far are
      // committed and a new stretch is requested; z and n then refer to that stretch.
      if (reserve - n < 1 + maxWertLaenge + 2) {
        puffer.weiter(n);
        z = puffer.platz(reserve);
        n = 0;
      }
      const double wert = block[size_t(k) * blockZeilen + size_t(imBlock)];
      z[n] = '\t';
      n += 1 + formatiere(wert, z + n + 1);
    }
    // The check in the loop left room for these two bytes.
    z[n] = '\r';
    z[n + 1] = '\n';
    puffer.weiter(n + 2);
  }
  puffer.leeren();
  // Reports any write error from the buffer, including one in the final flush.
  return puffer.ok();
}

bool Export::schreibe(const QString &pfad, const ExportDaten &d) {
  // QSaveFile writes to a temporary file: cancelWriting() leaves an existing file at the path
  // unchanged, and only commit() replaces it.
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly))
    return false;
  if (!schreibe(&datei, d)) {
    datei.cancelWriting();
    return false;
  }
  return datei.commit();
}

QString Export::exportiere(const ExportDaten &daten, QString verzeichnis) {
  QString datei =
      DialogSeam::saveFileName(nullptr, tr("Exportdatei speichern"), verzeichnis, tr("Exportdatei (*.txt)"));
  if (datei.isEmpty())
    return verzeichnis;
  // The dialog keeps a typed name as it is; the export is a text file.
  if (QFileInfo(datei).suffix().isEmpty())
    datei += QStringLiteral(".txt");
  // The chosen file's directory is returned even when writing fails, so the next dialog opens
  // there; a cancelled dialog returns the old directory.
  const QString neuesVerzeichnis = QFileInfo(datei).absolutePath();

  if (schreibe(datei, daten)) {
    DialogSeam::information(nullptr, tr("Exportieren erfolgreich!"),
                            tr("Das Logging wurde erfolgreich exportiert.\n") + datei);
  } else {
    DialogSeam::critical(nullptr, tr("Fehler beim exportieren!"),
                         tr("Das Logging konnte nicht exportiert werden."));
  }
  return neuesVerzeichnis;
}
