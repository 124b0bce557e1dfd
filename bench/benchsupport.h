#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

// Helpers shared by the benchmarks: memory figures of this process and a
// generated year of loggings kept on disk between runs.

#include "dlfgen.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdio>

namespace bench {

// A value of /proc/self/status such as "VmRSS" or "VmHWM", in bytes; -1 when unknown.
inline qint64 procStatusBytes(const char *key) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly))
    return -1;
  const QByteArray prefix = QByteArray(key) + ':';
  for (const QByteArray &line : f.readAll().split('\n'))
    if (line.startsWith(prefix))
      return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
  return -1;
}

// The generator's options of those files: daily version-300 files of
// one-minute data from 1 January 2023.
inline dlfgen::Options yearOptions(int days, int channels, quint64 seed) {
  dlfgen::Options o;
  o.version = 300;
  o.start = QDate(2023, 1, 1);
  o.days = days;
  o.interval = 60;
  o.channels = channels;
  o.seed = seed;
  return o;
}

// The files of `o` in dir, generated once (or again with `regenerate`) and
// marked complete by a stamp file. `generateMs` receives the generation
// time, or -1 when the files were already there. Empty on failure.
inline QStringList generated(const QString &dir, const dlfgen::Options &o, bool regenerate,
                             qint64 *generateMs = nullptr) {
  QDir d(dir);
  const QString stamp = d.filePath(QStringLiteral("complete"));
  QStringList files;
  for (const QString &f : d.entryList({QStringLiteral("*.dlf")}, QDir::Files, QDir::Name))
    files << d.filePath(f);
  if (generateMs)
    *generateMs = -1;
  if (!regenerate && files.size() == o.days && QFile::exists(stamp))
    return files;
  d.removeRecursively();
  QElapsedTimer t;
  t.start();
  const dlfgen::Result r = dlfgen::write(o, dir);
  if (!r.ok) {
    std::fprintf(stderr, "cannot generate the loggings: %s\n", qPrintable(r.error));
    return {};
  }
  QFile(stamp).open(QIODevice::WriteOnly);
  if (generateMs)
    *generateMs = t.elapsed();
  return r.files;
}

// Daily version-300 files of one-minute data from 1 January 2023 in dir,
// generated once.
inline QStringList generatedYear(const QString &dir, int days, int channels, quint64 seed, bool regenerate,
                                 qint64 *generateMs = nullptr) {
  return generated(dir, yearOptions(days, channels, seed), regenerate, generateMs);
}

// The year the open and view benchmarks share: 365 daily files of one-minute
// data with 30 channels, generated once.
constexpr int JahrTage = 365;
constexpr int JahrKanaele = 30;
constexpr quint64 JahrSaat = 11;
inline QStringList gemeinsamesJahr(qint64 *generateMs = nullptr) {
  return generatedYear(QDir::tempPath() + QStringLiteral("/heliada-bench-open-year"), JahrTage, JahrKanaele,
                       JahrSaat, false, generateMs);
}

// Runs this program again with "--mode MODE", so that one measurement's peak
// memory and warm caches do not reach the next, and returns the words of its
// output; empty when the run failed.
inline QList<QByteArray> kindLauf(const QString &modus) {
  QProcess p;
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--mode"), modus});
  if (!p.waitForFinished(900000) || p.exitCode() != 0) {
    std::fprintf(stderr, "run %s failed: %s\n", qPrintable(modus), p.readAllStandardError().constData());
    return {};
  }
  return p.readAllStandardOutput().trimmed().split(' ');
}

} // namespace bench

#endif // BENCHSUPPORT_H
