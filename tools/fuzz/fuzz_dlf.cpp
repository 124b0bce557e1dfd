// Fuzz target: arbitrary bytes as one or several ".dlf" files (and optionally a
// definition file) through acceptance and reading of the reader core.
//
// Input: byte 0 chooses the file names and whether the last part is a
// definition file; the rest is split at the separator "\n##dlf##\n" into at
// most eight files. The files are written into a directory in memory
// (/dev/shm where it exists) and removed after each run.

#include "qx230core.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char kSeparator[] = "\n##dlf##\n";
const int kMaxFiles = 8;
// Grids the reader accepts by design can take gigabytes and many seconds to
// fill; its limits are covered by unit tests. Inputs whose headers may ask for
// more slots, or more bytes of values (counting a share for each channel's own
// overhead), than these are passed over, so the fuzzer spends its time on
// parsing rather than on filling memory. Inputs the reader surely refuses as
// too large are read all the same: that costs nothing.
const qint64 kMaxFuzzBytes = qint64(8) << 20;
const qint64 kMaxFuzzSlots = qint64(1) << 22;

QTemporaryDir *workDir = nullptr;

QString nameFor(int mode, int index) {
  switch (mode) {
  case 0: // consecutive days
    return QStringLiteral("S2301%1.dlf").arg(index + 1, 2, 10, QLatin1Char('0'));
  case 1: // days with gaps, some names in capitals
    return QStringLiteral("%12301%2.%3")
        .arg(index % 2 ? "s" : "S")
        .arg(1 + 2 * index, 2, 10, QLatin1Char('0'))
        .arg(index % 2 ? "DLF" : "dlf");
  case 2: // names without a date, and one that no reader may take
    return index == 1 ? QStringLiteral("x.tar.dlf") : QStringLiteral("logging%1.dlf").arg(index);
  default: // one file of another kind among the loggings
    return index == 2 ? QStringLiteral("notiz%1.txt").arg(index)
                      : QStringLiteral("S2312%1.dlf").arg(30 + index);
  }
}

quint32 u32(const QByteArray &b, int at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, int at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}

// An upper bound of the slots a file can add to the grid (the file names span
// at most 16 days) and its channel count.
qint64 requestedSlots(const QByteArray &bytes, qint64 *channels) {
  // The reader takes the missing bytes of a short header as zeros.
  QByteArray file = bytes.left(34);
  file.append(QByteArray(34 - file.size(), '\0'));
  const quint16 version = u16(file, 4);
  const bool longHeader = version == 200 || version == 300;
  const qint64 n = u16(file, longHeader ? 16 : 14);
  *channels = qMax(*channels, n);
  if (version == 300) {
    const quint16 interval = u16(file, 24);
    return interval ? qint64(quint8(file[26])) * 86400 / interval : 0;
  }
  const qint64 s = u32(file, longHeader ? 20 : 16) / 8;
  const qint64 perDay = s ? qint64(s) * 8 : 86400;
  const qint64 records = bytes.size() / (2 * n + 4);
  return perDay * (16 + 2 + records / qMax<qint64>(1, perDay));
}

// The slots every version-300 logging file of the input adds to the grid
// when the reader takes all of them: when each part with a logging file name
// has a version-300 header that the acceptance check takes together with the
// first (same identification, channel count, interval, and slot bits equal
// or both non-zero). The grid is at least that large. 0 when not all agree.
qint64 sichereSlots(const QList<QByteArray> &parts, int mode) {
  qint64 summe = 0;
  QByteArray erster;
  for (int i = 0; i < parts.size(); ++i) {
    if (!qx230::hatLoggingEndung(nameFor(mode, i)))
      continue;
    QByteArray kopf = parts[i].left(34);
    kopf.append(QByteArray(34 - kopf.size(), '\0'));
    const bool signatur = kopf.startsWith("qfcL") || kopf.startsWith(QByteArray(4, '\0'));
    if (!signatur || u16(kopf, 4) != 300 || u16(kopf, 24) == 0)
      return 0;
    if (erster.isEmpty()) {
      erster = kopf;
    } else {
      const bool gleich = kopf.mid(6, 3) == erster.mid(6, 3) && u16(kopf, 16) == u16(erster, 16) &&
                          u16(kopf, 24) == u16(erster, 24);
      const bool slotBits = u32(kopf, 20) == u32(erster, 20) || (u32(kopf, 20) != 0 && u32(erster, 20) != 0);
      if (!gleich || !slotBits)
        return 0;
    }
    summe += qint64(quint8(kopf[26])) * 86400 / u16(kopf, 24);
  }
  return summe;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // Local time with summer time, so the reader's daylight-saving paths run.
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  const QString base =
      QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  workDir = new QTemporaryDir(base + QStringLiteral("/heliada-fuzz-XXXXXX"));
  return workDir->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  const int control = data[0];
  const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data) + 1, int(size - 1));

  QList<QByteArray> parts;
  qsizetype from = 0;
  while (parts.size() < kMaxFiles) {
    const qsizetype at = input.indexOf(kSeparator, from);
    if (at < 0) {
      parts << input.mid(from);
      break;
    }
    parts << input.mid(from, at - from);
    from = at + qsizetype(sizeof(kSeparator) - 1);
  }

  const QDir dir(workDir->path());
  QString defPfad;
  if ((control & 4) && parts.size() > 1) {
    defPfad = dir.filePath(QStringLiteral("Anlage.bin"));
    QFile f(defPfad);
    if (f.open(QIODevice::WriteOnly))
      f.write(parts.takeLast());
  }
  qint64 angefragt = 0, kanaele = 0;
  QStringList paths;
  for (int i = 0; i < parts.size(); ++i) {
    angefragt += requestedSlots(parts[i], &kanaele);
    const QString path = dir.filePath(nameFor(control & 3, i));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(parts[i]) == parts[i].size())
      paths << path;
  }

  const bool klein =
      angefragt <= kMaxFuzzSlots && (angefragt + 256) * kanaele * qint64(sizeof(double)) <= kMaxFuzzBytes;
  if (klein || !qx230::rasterPasst(sichereSlots(parts, control & 3), 0)) {
    const qx230::DateiAuswahl auswahl = qx230::pruefeDateien(paths, true);
    if (!auswahl.dateien.isEmpty()) {
      int schritte = 0;
      qx230::LeseErgebnis e = qx230::leseLogging(auswahl.dateien, defPfad, [&schritte] { ++schritte; });
      if (e.zeitstempel && e.anzahl > 0) {
        // Every slot and every value array must be addressable: touch both ends.
        volatile qint64 sink =
            e.zeitstempel[0].toMSecsSinceEpoch() + e.zeitstempel[e.anzahl - 1].toMSecsSinceEpoch();
        for (double *werte : e.kanalWerte) {
          if (!werte)
            abort();
          sink = sink + qint64(werte[0] == werte[e.anzahl - 1]);
        }
        (void)sink;
      }
      const QByteArray def = qx230::standardDefinition(e.kanaele, e.formatID, int(e.kanaele.size()));
      if (def.isEmpty())
        abort();
      qx230::gibFrei(e);
    }
  }

  for (const QString &p : paths)
    QFile::remove(p);
  if (!defPfad.isEmpty())
    QFile::remove(defPfad);
  return 0;
}
