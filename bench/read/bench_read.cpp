// bench_read: a year of daily version-300 loggings (1-minute interval, 30
// channels) read into one grid, against plain sequential reads of the same
// bytes. Prints "name: value" lines.
//
//   bench_read [--regenerate] [DIR]
//
// The files are generated once into DIR (default: <temp>/heliada-bench-read)
// and reused by later runs.

#include "benchsupport.h"
#include "qx230core.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

const int kDays = 365;
const int kChannels = 30;
const int kRepeats = 3;

// Sets the peak resident memory back to the current value.
bool resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

void print(const char *name, double value, int decimals = 0) {
  std::printf("%s: %.*f\n", name, decimals, value);
  std::fflush(stdout);
}

QStringList ensureFiles(const QString &dir, bool regenerate) {
  qint64 ms = -1;
  const QStringList files = bench::generatedYear(dir, kDays, kChannels, 2023, regenerate, &ms);
  if (ms >= 0)
    print("read_generate_ms", double(ms));
  return files;
}

// Reads every file front to back in 1 MiB blocks; returns the bytes read.
qint64 plainRead(const QStringList &files, quint64 *sink) {
  static QByteArray buffer(1 << 20, '\0');
  qint64 total = 0;
  for (const QString &path : files) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      continue;
    for (;;) {
      const qint64 n = f.read(buffer.data(), buffer.size());
      if (n <= 0)
        break;
      total += n;
      *sink += quint8(buffer[int(n - 1)]);
    }
  }
  return total;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  const bool regenerate = args.removeAll(QStringLiteral("--regenerate")) > 0;
  const QString dir = args.value(0, QDir::temp().filePath(QStringLiteral("heliada-bench-read")));

  const QStringList files = ensureFiles(dir, regenerate);
  if (files.size() != kDays) {
    std::fprintf(stderr, "bench_read: expected %d files in %s\n", kDays, qPrintable(dir));
    return 1;
  }

  // Plain sequential reads: one pass to warm the page cache, then the best of a few.
  quint64 sink = 0;
  const qint64 bytes = plainRead(files, &sink);
  qint64 plainNs = -1;
  for (int i = 0; i < kRepeats; ++i) {
    QElapsedTimer t;
    t.start();
    plainRead(files, &sink);
    const qint64 ns = t.nsecsElapsed();
    plainNs = plainNs < 0 ? ns : std::min(plainNs, ns);
  }

  // The reader: the best of a few runs; the memory of the first.
  qint64 readNs = -1, peak = -1, arrayBytes = 0;
  quint64 records = 0;
  quint32 anzahl = 0;
  int channels = 0;
  for (int i = 0; i < kRepeats; ++i) {
    const bool measureMemory = i == 0 && resetPeak();
    const qint64 before = bench::procStatusBytes("VmRSS");
    int steps = 0;
    QElapsedTimer t;
    t.start();
    qx230::LeseErgebnis e = qx230::leseLogging(files, QString(), [&steps] { ++steps; });
    const qint64 ns = t.nsecsElapsed();
    if (measureMemory)
      peak = bench::procStatusBytes("VmHWM") - before;
    readNs = readNs < 0 ? ns : std::min(readNs, ns);
    records = e.gespeicherteSaetze;
    anzahl = e.anzahl;
    channels = int(e.kanalWerte.size());
    arrayBytes = qint64(anzahl) * (qint64(channels) * qint64(sizeof(double)) + qint64(sizeof(QDateTime)));
    qx230::gibFrei(e);
  }
  if (channels != kChannels || records == 0) {
    std::fprintf(stderr, "bench_read: the reader delivered %d channels and %llu records\n", channels,
                 static_cast<unsigned long long>(records));
    return 1;
  }

  print("read_files", files.size());
  print("read_bytes", double(bytes));
  print("read_slots", anzahl);
  print("read_records", double(records));
  print("read_plain_ms", plainNs / 1e6, 2);
  print("read_readlog_ms", readNs / 1e6, 2);
  print("read_ratio_vs_plain", double(readNs) / double(plainNs), 2);
  print("read_records_per_second", double(records) / (readNs / 1e9));
  print("read_array_bytes", double(arrayBytes));
  if (peak >= 0) {
    print("read_peak_memory_bytes", double(peak));
    print("read_peak_memory_ratio", double(peak) / double(arrayBytes), 2);
  }
  return sink == 0xFFFFFFFFFFFFFFFFull ? 2 : 0; // keeps the plain reads from being optimised away
}
