/*
 * Builds the bytes of hand-made logging files for tests. u8, u16 and u32 write little-endian
 * values, stempel counts seconds from 2010 and summe forms the record check sum. satz, infoEintrag
 * and infoBlock build records and channel entries from them, and kopf builds the header. A test
 * joins kopf() with satz() records and writes them with schreibe(). The header's channel count
 * must match the values per record, and its info field should hold the infoBlock() of those
 * channels.
 */
#ifndef DLFBAU_H
#define DLFBAU_H

// Small byte builders for hand-made logging files in tests. Written from the
// file layout, independent of the reader's code.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>
#include <QtEndian>

namespace dlfbau {

inline void u8(QByteArray &b, int v) {
  b.append(char(quint8(v)));
}
// Low byte first: 0x1234 appends 0x34, then 0x12. Only the low 16 bits of v are kept.
inline void u16(QByteArray &b, int v) {
  u8(b, v & 0xFF);
  u8(b, (v >> 8) & 0xFF);
}
inline void u32(QByteArray &b, quint32 v) {
  // The low half goes first, so the 32-bit value is little-endian as a whole.
  u16(b, int(v & 0xFFFF));
  u16(b, int(v >> 16));
}

// Seconds since 2010-01-01 00:00 of a wall-clock time (2010 to 2099).
inline quint32 stempel(const QDate &d, int stunde = 0, int minute = 0, int sekunde = 0) {
  // For 2012-01-01 this gives 730 days * 86400 = 63072000, the value the reader tests use. A date
  // before 2010 gives a negative count, which wraps in the cast to quint32.
  return quint32(QDate(2010, 1, 1).daysTo(d) * 86400 + stunde * 3600 + minute * 60 + sekunde);
}

// Ones'-complement sum of sign-extended words, complemented.
inline quint16 summe(const QVector<qint16> &werte) {
  qint64 s = 0;
  for (qint16 w : werte)
    s += w;
  // Folds the carries back into 16 bits. For the word -1, s = -1 and x = 0xFFFFFFFF, which folds
  // to 0x1FFFF. Its complement's low 16 bits are 0x0000, as the check-sum test expects.
  quint32 x = quint32(s);
  x = (x >> 16) + (x & 0xFFFF);
  x += x >> 16;
  return quint16(~x);
}

// One record: time stamp, raw values and (when asked) the check sum.
inline QByteArray satz(quint32 t, const QVector<qint16> &werte, bool mitSumme, bool falscheSumme = false) {
  QByteArray b;
  u32(b, t);
  for (qint16 w : werte)
    u16(b, quint16(w));
  if (mitSumme)
    u16(b, summe(werte) ^ (falscheSumme ? 0x5A5A : 0));
  return b;
}

// One channel's entry in the header's info block, with the same fields in the same order that
// infoEintrag writes.
struct Kanal {
  int typ = 1;
  int teiler = 1;
  int multiplikator = 1;
  QByteArray name;
  QByteArray einheit;
  QList<QPair<int, QByteArray>> funktionen;
};

// Writes a fixed-width field. It appends a zero byte only when the text is shorter than maximal,
// so a 32-byte name has no terminator.
inline QByteArray text(const QByteArray &t, int maximal) {
  QByteArray b = t.left(maximal);
  if (b.size() < maximal)
    b.append('\0');
  return b;
}

inline QByteArray infoEintrag(const Kanal &k) {
  // "Pumpe" with no unit and no functions takes 1 + 2 + 2 + 6 + 1 + 1 = 13 bytes, as
  // infoBlockEintraege checks.
  QByteArray b;
  u8(b, k.typ);
  u16(b, k.teiler);
  u16(b, k.multiplikator);
  b += text(k.name, 32);
  b += text(k.einheit, 8);
  u8(b, k.funktionen.size());
  for (const auto &f : k.funktionen) {
    u16(b, f.first);
    b += text(f.second, 32);
  }
  return b;
}

inline QByteArray infoBlock(const QList<Kanal> &kanaele) {
  QByteArray b;
  for (const Kanal &k : kanaele)
    b += infoEintrag(k);
  return b;
}

struct Kopf {
  int version = 300;
  int kanaele = 2;
  quint32 slotBits = 0;
  int intervall = 60;
  int tage = 1;
  QByteArray info;
  int kennung1 = 1234, kennung2 = 3, kennung3 = 7, zeichen = 'b';
  int software1 = 1, software2 = 4, software3 = 9;
  bool nullSignatur = false;
};

// Header up to the first record.
inline QByteArray kopf(const Kopf &k) {
  // nullSignatur writes four zero bytes instead of the "qfcL" signature.
  QByteArray b = k.nullSignatur ? QByteArray(4, '\0') : QByteArray("qfcL");
  u16(b, k.version);
  // Each eight slot bits add one padding byte after the header. For example, slotBits 19 gives s =
  // 2 and 144 gives 18.
  const int s = int(k.slotBits / 8);
  // The long header of versions 200 and 300 is 44 + info + s bytes: 34 fixed bytes, the info
  // block, then 10 + s zero bytes. Every other version gets the short header of 28 + s bytes.
  if (k.version == 200 || k.version == 300) {
    u16(b, k.kennung1);
    u8(b, k.kennung2);
    u8(b, k.kennung3);
    u8(b, k.zeichen);
    u8(b, k.software1);
    u8(b, k.software2);
    u8(b, k.software3);
    u16(b, 0);
    u16(b, k.kanaele);
    u16(b, k.info.size());
    u32(b, k.slotBits);
    // Version 200 keeps these fields but writes zero for the interval and the day count.
    u16(b, k.version == 300 ? k.intervall : 0);
    u8(b, k.version == 300 ? k.tage : 0);
    b.append(7, '\0');
    b += k.info;
    b.append(10 + s, '\0');
  } else {
    b.append(8, '\0');
    u16(b, k.kanaele);
    u32(b, k.slotBits);
    b.append(8 + s, '\0');
  }
  return b;
}

inline bool schreibe(const QString &pfad, const QByteArray &bytes) {
  QFile f(pfad);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace dlfbau

#endif // DLFBAU_H
