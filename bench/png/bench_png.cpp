// heliada-cli png of a year of one-minute data (365 daily files, 30
// channels, 20 of them drawn): the whole process, median of five runs,
// against the tool's "info" on the same files (the same reading and loading
// without a chart) in the same run. The same for heliada-cli report, the
// year's service report with a chart page per week.
//
// It also writes the year's values of the drawn channels as a plain ASCII
// table (seconds, then one column per channel) and, only where kst2 is
// installed, times kst2 drawing that table into a PNG the same way.
// Prints "name: value" lines.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "benchsupport.h"
#include "dlfgen.h"

namespace {

constexpr int Tage = bench::JahrTage;
constexpr int Kanaele = bench::JahrKanaele;
constexpr quint64 Saat = bench::JahrSaat;
constexpr int Gezeichnet = 20;
constexpr int Laeufe = 5;

// The year of the open benchmark: generated once for both.
dlfgen::Options jahrOptionen() {
  return bench::yearOptions(Tage, Kanaele, Saat);
}

// The channels drawn: the first 20 that the chart draws at all (not balance,
// status or information channels).
QVector<int> gezeichneteKanaele(const QVector<dlfgen::Channel> &kanaele) {
  QVector<int> r;
  for (int k = 0; k < kanaele.size() && r.size() < Gezeichnet; ++k)
    if (kanaele[k].type != 2 && kanaele[k].type != 3 && kanaele[k].type != 4)
      r.append(k);
  return r;
}

// A definition file that switches exactly those channels on.
QString schreibeDefinition(const QString &pfad) {
  QVector<dlfgen::Channel> kanaele = dlfgen::channels(jahrOptionen());
  const QVector<int> an = gezeichneteKanaele(kanaele);
  for (int k = 0; k < kanaele.size(); ++k)
    kanaele[k].active = an.contains(k);
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly))
    return QString();
  f.write(dlfgen::definitionFile(kanaele, dlfgen::formatId(dlfgen::Header()), QStringLiteral("Bench png")));
  return pfad;
}

// The drawn channels' values as "seconds value value ..." lines, written
// once beside the year and kept.
QString schreibeAscii(const QString &pfad) {
  const QString stempel = pfad + QStringLiteral(".complete");
  if (QFile::exists(pfad) && QFile::exists(stempel))
    return pfad;
  const dlfgen::Options o = jahrOptionen();
  const QVector<dlfgen::Channel> kanaele = dlfgen::channels(o);
  const QVector<int> an = gezeichneteKanaele(kanaele);
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly))
    return QString();
  const quint32 null = dlfgen::timeStamp(o.start, QTime(0, 0));
  dlfgen::Generator g(o);
  dlfgen::Day tag;
  QByteArray zeilen;
  while (g.nextDay(tag)) {
    zeilen.clear();
    for (const dlfgen::Record &r : std::as_const(tag.records)) {
      zeilen += QByteArray::number(qint64(r.stamp) - qint64(null));
      for (int k : an)
        zeilen += ' ' + QByteArray::number(dlfgen::scaled(kanaele[k], r.raw.value(k), o.version), 'g', 6);
      zeilen += '\n';
    }
    if (f.write(zeilen) != zeilen.size())
      return QString();
  }
  f.close();
  QFile(stempel).open(QIODevice::WriteOnly);
  return pfad;
}

// Median wall time of `laeufe` runs of a program (after one run that warms
// the file cache); -1 when a run fails.
double medianMs(const QString &programm, const QStringList &args, int laeufe = Laeufe) {
  QVector<double> zeiten;
  for (int i = 0; i <= laeufe; ++i) {
    QProcess p;
    QElapsedTimer uhr;
    uhr.start();
    p.start(programm, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      std::fprintf(stderr, "%s failed: %s\n", qPrintable(programm), p.readAllStandardError().constData());
      return -1;
    }
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    if (i > 0)
      zeiten.append(ms);
  }
  std::sort(zeiten.begin(), zeiten.end());
  return zeiten[zeiten.size() / 2];
}

// The largest resident size of any child waited for so far, in MiB.
double kinderSpitzeMib() {
  rusage r{};
  getrusage(RUSAGE_CHILDREN, &r);
  return double(r.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  qint64 erzeugtMs = -1;
  const QStringList dateien = bench::gemeinsamesJahr(&erzeugtMs);
  if (dateien.size() != Tage)
    return 1;
  const QString arbeit = QDir::tempPath() + QStringLiteral("/heliada-bench-png");
  QDir().mkpath(arbeit);
  const QString definition = schreibeDefinition(arbeit + QStringLiteral("/zwanzig.txt"));
  if (definition.isEmpty())
    return 1;
  const QString cli = QStringLiteral(HELIADA_BUILD_DIR "/heliada-cli");
  const QString bild = arbeit + QStringLiteral("/jahr.png");

  const double pngMs = medianMs(cli, QStringList{"png", "-d", definition, "-o", bild} + dateien);
  const double spitze = kinderSpitzeMib(); // of png alone: no other child ran yet
  const double lesenMs = medianMs(cli, QStringList{"info", "-d", definition} + dateien);
  if (lesenMs <= 0 || pngMs <= 0)
    return 1;

  std::printf("files: %d\n", int(dateien.size()));
  std::printf("channels_drawn: %d\n", Gezeichnet);
  std::printf("png_year_ms: %.0f\n", pngMs);
  std::printf("info_year_ms: %.0f\n", lesenMs);
  std::printf("png_ratio_vs_info: %.2f\n", pngMs / lesenMs);
  std::printf("png_peak_mib: %.0f\n", spitze);
  std::printf("png_bytes: %lld\n", (long long)QFileInfo(bild).size());

  // The service report of the whole year: text pages and a chart page per
  // week, drawn by the same chart code; three runs, each is long.
  const QString bericht = arbeit + QStringLiteral("/jahr.pdf");
  const double berichtMs = medianMs(cli, QStringList{"report", "-d", definition, "-o", bericht} + dateien, 3);
  if (berichtMs <= 0)
    return 1;
  std::printf("report_year_ms: %.0f\n", berichtMs);
  std::printf("report_ratio_vs_info: %.2f\n", berichtMs / lesenMs);
  std::printf("report_bytes: %lld\n", (long long)QFileInfo(bericht).size());

  const QString ascii = schreibeAscii(arbeit + QStringLiteral("/jahr.txt"));
  if (ascii.isEmpty())
    return 1;
  std::printf("ascii_mib: %.1f\n", double(QFileInfo(ascii).size()) / 1048576.0);
  const QString kst = QStandardPaths::findExecutable(QStringLiteral("kst2"));
  if (kst.isEmpty()) {
    std::fprintf(stderr, "kst2 is not on PATH: no comparison\n");
    return 0;
  }
  QStringList args{ascii, QStringLiteral("-x"), QStringLiteral("1")};
  for (int k = 0; k < Gezeichnet; ++k)
    args << QStringLiteral("-y") << QString::number(k + 2);
  args << QStringLiteral("--png") << arbeit + QStringLiteral("/kst.png");
  const double kstMs = medianMs(kst, args);
  if (kstMs <= 0)
    return 1;
  std::printf("kst_year_ms: %.0f\n", kstMs);
  std::printf("png_ratio_vs_kst: %.3f\n", pngMs / kstMs);
  return 0;
}
