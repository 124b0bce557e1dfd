// File layout builders and the writer of dlfgen (see dlfgen.h for the layout).

#include "dlfgen.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace dlfgen {

namespace {

void putU8(QByteArray &b, quint8 v) {
  b.append(char(v));
}
// Little-endian: 0x1234 is written as 34 12.
void putU16(QByteArray &b, quint16 v) {
  b.append(char(v & 0xFF));
  b.append(char(v >> 8));
}
void putU32(QByteArray &b, quint32 v) {
  for (int i = 0; i < 4; ++i)
    b.append(char((v >> (8 * i)) & 0xFF));
}
void putZeros(QByteArray &b, int n) {
  b.append(QByteArray(n, '\0'));
}

// A Latin-1 text of at most max characters, 0-terminated unless it is exactly max long.
void putText(QByteArray &b, const QString &s, int max) {
  // A 6-character name with max 32 takes 7 bytes. A 32-character name takes exactly 32 bytes, so
  // entries vary in length.
  QByteArray t = s.left(max).toLatin1();
  b.append(t);
  if (t.size() < max)
    b.append('\0');
}

// Adds 1 to each Latin-1 byte, wrapping 0xFF to 0x00: "12" becomes "23".
QString shifted(const QString &s) {
  QByteArray t = s.toLatin1();
  for (char &c : t)
    c = char(quint8(c) + 1);
  return QString::fromLatin1(t);
}

} // namespace

quint16 checkSum(const quint16 *words, int count) {
  quint32 sum = 0;
  for (int i = 0; i < count; ++i)
    sum += quint32(qint32(qint16(words[i]))); // sign-extended, wraps modulo 2^32
  // Folds the carries back into 16 bits twice, then complements the result. A sum of 0 therefore
  // gives 0xFFFF.
  sum = (sum >> 16) + (sum & 0xFFFF);
  sum += sum >> 16;
  return quint16(~sum & 0xFFFF);
}

quint32 timeStamp(const QDate &date, const QTime &time) {
  const qint64 days = QDate(2010, 1, 1).daysTo(date);
  // Seconds since 2010-01-01; check() keeps dates between 2010 and 2099, which fit in 32 bits.
  return quint32(days * 86400 + time.msecsSinceStartOfDay() / 1000);
}

// Layout: type byte, divisor, multiplier, name (32), unit (8), a function count capped at 255,
// then a value and a 32-character text per function.
QByteArray infoEntry(const Channel &c) {
  QByteArray b;
  putU8(b, quint8(c.type));
  putU16(b, c.divisor);
  putU16(b, quint16(c.multiplier));
  putText(b, c.name, 32);
  putText(b, c.unit, 8);
  const int m = qMin(int(c.functions.size()), 255);
  putU8(b, quint8(m));
  for (int i = 0; i < m; ++i) {
    putU16(b, quint16(c.functions[i].first));
    putText(b, c.functions[i].second, 32);
  }
  return b;
}

// Entries are simply concatenated with no count. The header stores the block's byte length
// instead.
QByteArray infoBlock(const QVector<Channel> &channels) {
  QByteArray b;
  for (const Channel &c : channels)
    b.append(infoEntry(c));
  return b;
}

QByteArray header(const Header &h) {
  QByteArray b;
  if (h.zeroSignature)
    putZeros(b, 4);
  else
    b.append("qfcL", 4);
  putU16(b, quint16(h.version));
  // Offsets 6..13: controller identification (the old layout does not use it).
  putU16(b, h.kennung1);
  putU8(b, h.kennung2);
  putU8(b, quint8(h.kennung3));
  putU8(b, quint8(h.kennungZeichen));
  putU8(b, h.software1);
  putU8(b, h.software2);
  putU8(b, h.software3);
  // One bit per slot. An interval of 60 s gives 1440 bits, which is 180 bytes.
  const int s = int(h.slotBits / 8);
  // Versions 200 and 300 carry the info block; versions 0, 1 and 101 use the shorter layout.
  if (h.version == 200 || h.version == 300) {
    putU16(b, 0);                       // 14
    putU16(b, h.channels);              // 16
    putU16(b, quint16(h.info.size()));  // 18
    putU32(b, h.slotBits);              // 20
    const bool v300 = h.version == 300; // 24, 26: the newer version's grid
    putU16(b, v300 ? h.interval : 0);
    putU8(b, v300 ? h.days : 0);
    putZeros(b, 7);   // 27..33
    b.append(h.info); // 34
    putZeros(b, 10);
  } else {
    putU16(b, h.channels); // 14
    putU32(b, h.slotBits); // 16
    putZeros(b, 8);        // 20..27
  }
  // Truncates or zero-pads the map to exactly s bytes. Slots past the last whole byte get no bit.
  QByteArray map = h.slotMap.left(s);
  map.append(QByteArray(s - map.size(), '\0'));
  b.append(map);
  return b;
}

// A record is the stamp, then one word per channel, then a checksum for every version except 0 and
// 1. That gives 4 + 2n (+2) bytes, the recLen used in write().
QByteArray record(int version, quint32 stamp, const QVector<quint16> &raw, bool badSum) {
  QByteArray b;
  b.reserve(6 + 2 * raw.size());
  putU32(b, stamp);
  for (quint16 w : raw)
    putU16(b, w);
  if (version != 0 && version != 1) {
    quint16 sum = checkSum(raw.constData(), int(raw.size()));
    if (badSum)
      sum ^= 0x5A5A;
    putU16(b, sum);
  }
  return b;
}

// For version 300 the identification is packed as decimal digits: 12, 3, 4, 5 gives 12030405. All
// other versions use kAltFormatId.
qint32 formatId(const Header &h) {
  if (h.version != 300)
    return kAltFormatId;
  return qint32(h.kennung1) * 1000000 + qint32(h.kennung2) * 10000 + qint32(h.kennung3) * 100 +
         qint32(h.kennungZeichen);
}

// The file is CRLF text with tab-separated keys. Only the id and the description go through
// shifted(); channel names are written as they are. Encoding follows the local 8-bit codec.
QByteArray definitionFile(const QVector<Channel> &channels, qint32 id, const QString &description) {
  QString t;
  t += QStringLiteral("DateiVersion\t1.01\r\n");
  t += QStringLiteral("DateiZuordnung\t") + shifted(QString::number(id)) + QStringLiteral("\r\n");
  t += QStringLiteral("DateiBeschreibung\t") + shifted(description) + QStringLiteral("\r\n\r\n");
  t += QStringLiteral("KanalAnzahl\t%1\r\n\r\n").arg(channels.size());
  for (int i = 0; i < channels.size(); ++i) {
    const Channel &c = channels[i];
    t += QStringLiteral("KANAL\r\n");
    t += QStringLiteral("\tID\t%1\r\n").arg(i);
    t += QStringLiteral("\tBEZEICHNUNG\t") + c.name + QStringLiteral("\r\n");
    t += QStringLiteral("\tFARBE\t%1\t%2\t%3\r\n").arg(c.red).arg(c.green).arg(c.blue);
    t += QStringLiteral("\tEINHEIT\t") + c.unit + QStringLiteral("\r\n");
    t += QStringLiteral("\tTEILER\t%1\r\n").arg(c.divisor);
    t += QStringLiteral("\tMULTIPLIKATOR\t%1\r\n").arg(c.multiplier);
    t += c.input ? QStringLiteral("\tIO\tEingang\r\n") : QStringLiteral("\tIO\tAusgang\r\n");
    // The type is printed as an unsigned byte, so -1 appears as 255.
    t += QStringLiteral("\tTYP\t%1\r\n").arg(int(quint8(c.type)));
    t += c.active ? QStringLiteral("\tAKTIV\tJA\r\n") : QStringLiteral("\tAKTIV\tNEIN\r\n");
    if (!c.functions.isEmpty()) {
      // The value list ends the block's keys.
      t += QStringLiteral("\tAktiveFunktion\t\r\n");
      for (const auto &f : c.functions)
        t += QStringLiteral("\t\t%1 = %2\r\n").arg(quint16(f.first)).arg(f.second);
      t += QStringLiteral("\t/AktiveFunktion\t\r\n");
    }
    t += QStringLiteral("/KANAL\r\n\r\n");
  }
  return t.toLocal8Bit();
}

QString fileName(const QDate &date) {
  // 2024-06-01 gives S240601.dlf. A multi-day file is named after its first day.
  return QStringLiteral("S") + date.toString(QStringLiteral("yyMMdd")) + ".dlf";
}

// This is the inverse of the generator's raw(). Example: raw 0xFFF6 with divisor 10 reads −1.0,
// but as a version-300 type 6 it reads 65526 / 10. Older versions ignore the multiplier.
double scaled(const Channel &c, quint16 raw, int version) {
  if (version == 300) {
    const bool unsignedRaw = c.type == 3 || c.type == 6 || c.type == 7;
    const double r = unsignedRaw ? double(raw) : double(qint16(raw));
    return r / c.divisor * c.multiplier;
  }
  return double(qint16(raw)) / c.divisor;
}

// Returns the first problem found, or an empty string if there is none.
QString check(const Options &o) {
  static const QList<int> versions{0, 1, 101, 200, 300};
  if (!versions.contains(o.version))
    return QStringLiteral("unknown version %1 (0, 1, 101, 200, 300)").arg(o.version);
  if (!o.start.isValid() || o.start < QDate(2010, 1, 1))
    return QStringLiteral("start date must be 2010-01-01 or later");
  if (o.days < 1 || o.days > 36500 || o.start.addDays(o.days - 1) > QDate(2099, 12, 31))
    return QStringLiteral("days must be at least 1 and end by 2099-12-31");
  if (o.interval < 1 || o.interval > 65535)
    return QStringLiteral("interval must be 1 ... 65535 seconds");
  // Old versions need a whole number of slot-map bytes. For example, 60 s gives 1440 slots (180
  // bytes) and 90 s gives 960 slots (120 bytes), while 7 s is rejected.
  if (o.version != 300 && (86400 % o.interval != 0 || (86400 / o.interval) % 8 != 0))
    return QStringLiteral(
        "old versions need 86400 / interval to be a whole multiple of 8 (e.g. 60, 300, 600)");
  if (o.channels < 1 || o.channels > 500)
    return QStringLiteral("channels must be 1 ... 500");
  if (o.daysPerFile < 1 || o.daysPerFile > 255)
    return QStringLiteral("days per file must be 1 ... 255");
  if (!(o.gapRate >= 0 && o.gapRate <= 1) || !(o.badSumRate >= 0 && o.badSumRate <= 1))
    return QStringLiteral("rates must lie in 0 ... 1");
  // Slashes are excluded because the description becomes a file name in write().
  for (QChar ch : o.description)
    if (ch.unicode() < 32 || ch.unicode() > 125 || ch == QLatin1Char('/') || ch == QLatin1Char('\\'))
      return QStringLiteral("the description must be printable ASCII without slashes");
  return QString();
}

namespace {

bool saveFile(const QString &path, const QByteArray &bytes, QString *error) {
  // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
  // write leaves any earlier file untouched.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
    return false;
  }
  return true;
}

// Slot = (stamp − dayStart) / interval; it sets bit slot % 8 of byte slot / 8. Example with 60 s:
// dayStart + 125 falls in slot 2, bit 2 of byte 0. Stamps beyond the map's first day are skipped
// by the bounds test.
QByteArray slotMap(const QVector<Record> &records, quint32 dayStart, int interval, quint32 slotBits) {
  QByteArray map(int(slotBits / 8), '\0');
  for (const Record &r : records) {
    if (r.stamp < dayStart)
      continue;
    const quint32 slot = (r.stamp - dayStart) / quint32(interval);
    if (slot / 8 < quint32(map.size()))
      map[int(slot / 8)] = char(quint8(map[int(slot / 8)]) | (1u << (slot % 8)));
  }
  return map;
}

} // namespace

// Validates first, then builds one header and fills in days and the slot map per file. Version 300
// groups up to daysPerFile days per file; other versions write one day per file. The definition
// file is written last, and only for versions other than 300.
Result write(const Options &o, const QString &dir, const QString &definitionDir) {
  Result res;
  res.error = check(o);
  if (!res.error.isEmpty())
    return res;
  if (!QDir().mkpath(dir)) {
    res.error = QStringLiteral("cannot create %1").arg(dir);
    return res;
  }
  const QVector<Channel> chans = channels(o);
  Header h;
  h.version = o.version;
  h.zeroSignature = o.zeroSignature;
  h.kennung1 = o.kennung1;
  h.kennung2 = o.kennung2;
  h.kennung3 = o.kennung3;
  h.kennungZeichen = o.kennungZeichen;
  h.software1 = o.software1;
  h.software2 = o.software2;
  h.software3 = o.software3;
  h.channels = quint16(chans.size());
  h.slotBits = quint32(86400 / o.interval);
  h.interval = quint16(o.interval);
  if (o.version == 300)
    h.info = infoBlock(chans);

  const int perFile = o.version == 300 ? o.daysPerFile : 1;
  Generator gen(o);
  Day day;
  int index = 0;
  while (index < o.days) {
    const QDate first = o.start.addDays(index);
    const int count = qMin(perFile, o.days - index);
    QVector<Record> records;
    bool any = false;
    // The generator also runs through skipped days, so the weather of the days that are kept stays
    // the same. The loop stops early once nextDay() reports the end.
    for (int i = 0; i < count && gen.nextDay(day); ++i) {
      if (o.skipDays.contains(day.date))
        continue;
      any = true;
      records += day.records;
    }
    index += count;
    // A file whose days were all skipped is not written, but its days still count toward index.
    if (!any)
      continue;
    // The day count includes skipped days, matching the span that the file's name and slot map
    // start from.
    h.days = quint8(count);
    h.slotMap = slotMap(records, timeStamp(first, QTime(0, 0)), o.interval, h.slotBits);
    QByteArray bytes = header(h);
    const int recLen = 4 + 2 * int(chans.size()) + ((o.version == 0 || o.version == 1) ? 0 : 2);
    bytes.reserve(bytes.size() + recLen * int(records.size()));
    for (const Record &r : records)
      bytes.append(record(o.version, r.stamp, r.raw, r.badSum));
    const QString path = QDir(dir).filePath(fileName(first));
    if (!saveFile(path, bytes, &res.error))
      return res;
    res.files << path;
  }
  if (o.version != 300) {
    const QString desc =
        o.description.isEmpty() ? QStringLiteral("Solaranlage V%1").arg(o.version) : o.description;
    const QString defDir = definitionDir.isEmpty() ? dir : definitionDir;
    if (!QDir().mkpath(defDir)) {
      res.error = QStringLiteral("cannot create %1").arg(defDir);
      return res;
    }
    // Spaces become underscores, so "Solaranlage V101" is saved as Solaranlage_V101.bin.
    QString name = desc;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString path = QDir(defDir).filePath(name + ".bin");
    if (!saveFile(path, definitionFile(chans, kAltFormatId, desc), &res.error))
      return res;
    res.definitionFile = path;
  }
  // Paths are sorted, so day files come out in date order.
  res.files.sort();
  res.ok = true;
  return res;
}

} // namespace dlfgen
