// Exports a year of one-minute data with 30 channels and compares the time
// with one plain write of the same number of bytes.
//
// The ratio uses the process's CPU time (user and kernel), so that other work
// on a shared machine does not distort it; wall-clock figures are printed too.
//
//   ./bench.sh export

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "dozuzivging.h"
#include "export.h"

namespace {

constexpr int anzahl = 365 * 24 * 60;
constexpr int kanalZahl = 30;

double cpuSekunden() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The cpu and wand fields start at 1e9 so the first stopp() replaces them, and each later stopp()
// keeps the smaller figure, so after several runs they hold the best run. start() must come before
// each stopp().
struct Messung {
  double cpu = 1e9;
  double wand = 1e9;
  QElapsedTimer uhr;
  double cpuAnfang = 0;
  void start() {
    cpuAnfang = cpuSekunden();
    uhr.start();
  }
  void stopp() {
    wand = std::min(wand, double(uhr.nsecsElapsed()) / 1e9);
    cpu = std::min(cpu, cpuSekunden() - cpuAnfang);
  }
};

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "no temporary directory\n");
    return 1;
  }

  // Seeded data that looks like a solar installation: slow temperatures with
  // noise, on/off outputs, percentages and a few gaps.
  std::vector<QDateTime> zeiten(anzahl);
  const QDateTime anfang(QDate(2023, 1, 1), QTime(0, 0));
  for (int i = 0; i < anzahl; ++i)
    zeiten[size_t(i)] = anfang.addSecs(qint64(i) * 60);
  std::vector<std::vector<double>> werte(kanalZahl, std::vector<double>(anzahl));
  // A fixed seed gives the same data on every run, so results from different runs can be compared.
  QRandomGenerator zufall(20231);
  for (int k = 0; k < kanalZahl; ++k) {
    for (int i = 0; i < anzahl; ++i) {
      // i % 1440 is the minute of the day, so minute 360 gives sin(pi/2) = 1 and minute 1080 gives
      // -1.
      const double tag = std::sin(2 * M_PI * (i % 1440) / 1440.0);
      double w;
      // Channels 4, 9, … 29 are on/off (100 while tag > 0.3), channels 3, 8, … 28 are percentages
      // from 0 to 100, and the rest are values that rise with k.
      if (k % 5 == 4)
        w = tag > 0.3 ? 100.0 : 0.0;
      else if (k % 5 == 3)
        w = std::round(50 + 50 * tag);
      else
        w = 20 + 15 * k * (1 + tag) + zufall.generateDouble() * 0.5 - 0.25;
      // About one value in a thousand becomes KEIN_WERT.
      if (zufall.bounded(1000) == 0)
        w = KEIN_WERT;
      werte[size_t(k)][size_t(i)] = w;
    }
  }

  ExportDaten daten;
  daten.formatNummer = 110;
  daten.zeitstempel = zeiten.data();
  daten.anzahl = anzahl;
  for (int k = 0; k < kanalZahl; ++k) {
    ExportKanal kanal;
    kanal.aktiv = true;
    kanal.eingang = k < 20;
    kanal.einheit = k < 20 ? QStringLiteral("°C") : QStringLiteral("%");
    kanal.bezeichnung = QStringLiteral("Kanal %1").arg(k);
    // The channels point into werte and zeiten, so those vectors must outlive daten and must not
    // be resized.
    kanal.rohwerte = werte[size_t(k)].data();
    daten.kanaele.append(kanal);
  }

  const QString exportPfad = dir.filePath("export.txt");
  const QString plainPfad = dir.filePath("plain.bin");
  Messung exportZeit;
  // Each run overwrites the same file, and the best of three is kept.
  for (int lauf = 0; lauf < 3; ++lauf) {
    exportZeit.start();
    if (!Export::schreibe(exportPfad, daten)) {
      std::fprintf(stderr, "export failed\n");
      return 1;
    }
    exportZeit.stopp();
  }
  // The plain write uses the size of the last export, so both write the same number of bytes.
  const qint64 bytes = QFileInfo(exportPfad).size();

  Messung plainZeit;
  const QByteArray block(bytes, 'x');
  for (int lauf = 0; lauf < 5; ++lauf) {
    plainZeit.start();
    QFile f(plainPfad);
    // A short write counts as a failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(block) != bytes) {
      std::fprintf(stderr, "plain write failed\n");
      return 1;
    }
    f.close();
    plainZeit.stopp();
  }

  std::printf("export_values: %lld\n", qint64(anzahl) * kanalZahl);
  std::printf("export_bytes: %lld\n", bytes);
  std::printf("export_cpu_seconds: %.3f\n", exportZeit.cpu);
  std::printf("plain_write_cpu_seconds: %.3f\n", plainZeit.cpu);
  std::printf("export_wall_seconds: %.3f\n", exportZeit.wand);
  std::printf("plain_write_wall_seconds: %.3f\n", plainZeit.wand);
  // This divides CPU time by 525600 × 30 = 15768000 values, so 1.5 s gives about 95.1 ns per
  // value.
  std::printf("export_ns_per_value: %.1f\n", exportZeit.cpu * 1e9 / (double(anzahl) * kanalZahl));
  std::printf("export_wall_ratio_vs_plain_write: %.2f\n", exportZeit.wand / plainZeit.wand);
  // A figure above 1 means the export costs more CPU than writing its bytes unformatted.
  std::printf("export_ratio_vs_plain_write: %.2f\n", exportZeit.cpu / plainZeit.cpu);
  return 0;
}
