// fuzz_seeds DIR: writes hand-made inputs for fuzz_dlf into DIR, each close
// to a known hard case of the reader: grids far too large for the files
// that ask for them, files of one logging with different time steps, files
// whose names and days sort differently, stray records, and control
// characters in channel names and definition files.
//
// The inputs have fuzz_dlf's layout: one control byte (bits 0-1: naming
// mode, bit 2: the last part is a definition file), then the parts joined by
// "\n##dlf##\n".

#include "dlfbau.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QList>
#include <QVector>

#include <cstdio>

using namespace dlfbau;

namespace {

const QByteArray kSeparator = "\n##dlf##\n";

bool schreibeEingabe(const QDir &dir, const QString &name, int steuerung, const QList<QByteArray> &teile) {
  QByteArray eingabe(1, char(steuerung));
  for (int i = 0; i < teile.size(); ++i) {
    if (i > 0)
      eingabe += kSeparator;
    eingabe += teile[i];
  }
  return schreibe(dir.filePath(name), eingabe);
}

// A version-300 file of `anzahl` records `schritt` seconds apart from
// `erster`, values counting up.
QByteArray v300(const Kopf &k, quint32 erster, int anzahl, int schritt) {
  QByteArray b = kopf(k);
  for (int i = 0; i < anzahl; ++i)
    b += satz(erster + quint32(i * schritt), QVector<qint16>(k.kanaele, qint16(i)), true);
  return b;
}

// An old-version file of `anzahl` records of its own slot length from the
// start of `tag`.
QByteArray alt(int version, const QDate &tag, quint32 slotBits, int anzahl) {
  Kopf k;
  k.version = version;
  k.kanaele = 2;
  k.slotBits = slotBits;
  const int schritt = int(86400 / slotBits);
  QByteArray b = kopf(k);
  for (int i = 0; i < anzahl; ++i)
    b += satz(stempel(tag) + quint32(i * schritt), {qint16(i), qint16(-i)}, version != 0 && version != 1);
  return b;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral(".")))
    return 1;
  bool ok = true;

  // Five files of 83 bytes, one record each, every one promising 255 days of
  // one-second slots for three channels: 110 million slots in all.
  {
    Kanal kanal;
    kanal.name = "A";
    Kopf k;
    k.kanaele = 3;
    k.intervall = 1;
    k.tage = 255;
    k.info = infoBlock({kanal, kanal, kanal});
    QList<QByteArray> teile;
    for (int i = 0; i < 5; ++i)
      teile << v300(k, stempel(QDate(2023, 1, 1 + i)), 1, 1);
    ok = ok && schreibeEingabe(dir, QStringLiteral("seed-grosses-raster"), 0, teile);
  }

  // Days of one logging at different time steps: one-minute and
  // five-minute slots (version 300), five- and ten-minute slots (version 101).
  {
    Kopf minute;
    minute.intervall = 60;
    Kopf fuenf = minute;
    fuenf.intervall = 300;
    ok = ok && schreibeEingabe(dir, QStringLiteral("seed-zeitschritte-300"), 0,
                               {v300(minute, stempel(QDate(2023, 1, 1)), 40, 60),
                                v300(fuenf, stempel(QDate(2023, 1, 2)), 40, 300)});
    ok = ok && schreibeEingabe(dir, QStringLiteral("seed-zeitschritte-101"), 0,
                               {alt(101, QDate(2023, 1, 1), 288, 30), alt(101, QDate(2023, 1, 2), 144, 30)});
  }

  // Names and days in different orders (s and S, days going backwards), a
  // stray first record dated 2080 and one of the day before.
  {
    Kopf k;
    k.intervall = 600;
    QByteArray ausreisser = kopf(k) + satz(stempel(QDate(2080, 1, 1), 12), {7, 7}, true);
    ausreisser += v300(k, stempel(QDate(2023, 1, 3)), 30, 600).mid(kopf(k).size());
    QByteArray vortag = kopf(k) + satz(stempel(QDate(2023, 1, 4), 23, 50), {8, 8}, true);
    vortag += v300(k, stempel(QDate(2023, 1, 5)), 30, 600).mid(kopf(k).size());
    ok = ok && schreibeEingabe(dir, QStringLiteral("seed-reihenfolge-300"), 1,
                               {v300(k, stempel(QDate(2023, 1, 9)), 30, 600), ausreisser, vortag});
    ok = ok && schreibeEingabe(dir, QStringLiteral("seed-reihenfolge-1"), 1,
                               {alt(1, QDate(2023, 1, 1), 144, 20), alt(1, QDate(2023, 1, 3), 144, 20),
                                alt(1, QDate(2023, 1, 5), 144, 20)});
  }

  // Control characters in names, units and value texts, and a definition
  // file with them in its values, lines ended by CR alone and a block
  // without ID and end before the block it must not take its ID from.
  {
    Kanal a;
    a.name = "Kollektor\t1\r\nKANAL";
    a.einheit = "\xB0"
                "C\n";
    a.funktionen = {{1, "An\taus"}, {2, "Fehler\r\n"}};
    Kanal b;
    b.typ = 0;
    b.name = "Pumpe\x85\x7F";
    Kopf k;
    k.info = infoBlock({a, b});
    k.intervall = 600;
    const QByteArray definition = "DateiVersion\t1.01\rKANAL\r\tTEILER\t10000\r\n"
                                  "KANAL\r\n\tID\t1\r\n\tTEILER\t4\x01\r\n\tTYP\t3\t\x0b\r\n/KANAL\r\n"
                                  "KANAL\n\tID\t0\n\tMULTIPLIKATOR\t2\x1b\n/KANAL\n";
    ok = ok && schreibeEingabe(dir, QStringLiteral("seed-steuerzeichen-300"), 0,
                               {v300(k, stempel(QDate(2023, 1, 1)), 20, 600)});
    ok = ok && schreibeEingabe(dir, QStringLiteral("seed-steuerzeichen-definition"), 4,
                               {alt(101, QDate(2023, 1, 1), 144, 20), definition});
  }
  return ok ? 0 : 1;
}
