// Opening a year of one-minute data with 30 channels up to the shown
// document, against ReadLog alone through the same plug-in.
//
// Each measurement runs in a child process of its own (this program started
// with "--mode read" or "--mode open"), so that the peak memory of one run
// does not hide the other's. Prints "name: value" lines.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTextStream>
#include <QThread>

#include <cstdio>

#include "benchsupport.h"
#include "datei.h"
#include "dlfgen.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "scriptedresponder.h"

namespace {

constexpr int Kanaele = bench::JahrKanaele;
constexpr int Tage = bench::JahrTage;

QStringList jahr() {
  return bench::gemeinsamesJahr();
}

// One run in this process: prints "ms bytesPeak bytesArrays".
int einLauf(const QString &modus, const QStringList &dateien) {
  const QString formate = QStringLiteral(HELIADA_BUILD_DIR "/Formate");
  const QString defs = QDir::tempPath() + QStringLiteral("/heliada-bench-open-defs");
  QDir().mkpath(defs);
  Orte orte = Orte::unter(QStringLiteral(HELIADA_BUILD_DIR));
  orte.definitionen = defs;
  Orte::umlenken(orte);
  ScriptedResponder antworten; // no dialog may wait
  const qint64 vorher = bench::procStatusBytes("VmRSS");
  QElapsedTimer uhr;
  qint64 ms = 0;
  qint64 anzahl = 0;
  int kanaele = 0;

  if (modus == QLatin1String("read")) {
    DLLVerwaltung v(formate);
    Dozuzivging *p = nullptr;
    if (v.hasFormats())
      p = v.nextFormat();
    if (!p)
      return 1;
    uhr.start();
    if (!p->OpenFile(dateien))
      return 1;
    p->setDefPfad(QString());
    LogDaten d = p->ReadLog();
    ms = uhr.elapsed();
    anzahl = d.anzahl;
    kanaele = int(d.kanalWerte.size());
    for (double *w : std::as_const(d.kanalWerte))
      delete[] w;
    delete[] d.zeitstempel;
    v.releaseFormat(p);
  } else {
    {
      // The program's window has scanned and loaded its plug-ins at start-up
      // before anything is opened; so does this run, outside the timing.
      DLLVerwaltung fenster(formate);
      if (fenster.hasFormats())
        while (Dozuzivging *p = fenster.nextFormat())
          fenster.releaseFormat(p);
    }
    antworten.push({{"index", 0}}); // go on without definition, should one be missing
    Datei datei;
    datei.resize(1100, 700);
    datei.show();
    uhr.start();
    if (!datei.oeffnen(dateien))
      return 1;
    while (datei.getSchritt() != 3) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (datei.getSchritt() == 0 || uhr.elapsed() > 600000)
        return 1;
      QThread::usleep(200);
    }
    QCoreApplication::processEvents(); // the shown document is painted
    ms = uhr.elapsed();
    anzahl = datei.getZeitraum().anzahl;
    kanaele = int(datei.getKanalDaten().size());
  }
  const qint64 spitze = bench::procStatusBytes("VmHWM") - vorher;
  const qint64 felder = anzahl * (qint64(kanaele) * qint64(sizeof(double)) + qint64(sizeof(QDateTime)));
  std::printf("%lld %lld %lld\n", (long long)ms, (long long)spitze, (long long)felder);
  return 0;
}

struct Ergebnis {
  double ms = 0;
  double spitze = 0;
  double felder = 0;
  bool ok = false;
};

Ergebnis kind(const QString &modus) {
  Ergebnis e;
  const QList<QByteArray> teile = bench::kindLauf(modus);
  if (teile.size() != 3)
    return e;
  e.ms = teile[0].toDouble();
  e.spitze = teile[1].toDouble();
  e.felder = teile[2].toDouble();
  e.ok = true;
  return e;
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QStringList dateien = jahr();
  if (dateien.size() != Tage)
    return 1;
  const int m = int(args.indexOf(QStringLiteral("--mode")));
  if (m > 0 && m + 1 < args.size())
    return einLauf(args[m + 1], dateien);

  // Best of three runs each, alternating.
  Ergebnis lesen, oeffnen;
  for (int i = 0; i < 3; ++i) {
    const Ergebnis l = kind(QStringLiteral("read"));
    const Ergebnis o = kind(QStringLiteral("open"));
    if (!l.ok || !o.ok)
      return 1;
    if (!lesen.ok || l.ms < lesen.ms)
      lesen = l;
    if (!oeffnen.ok || o.ms < oeffnen.ms)
      oeffnen = o;
    lesen.spitze = qMax(lesen.spitze, l.spitze);
    oeffnen.spitze = qMax(oeffnen.spitze, o.spitze);
  }
  std::printf("files: %d\n", int(dateien.size()));
  std::printf("channels: %d\n", Kanaele);
  std::printf("read_ms: %.0f\n", lesen.ms);
  std::printf("open_ms: %.0f\n", oeffnen.ms);
  std::printf("open_ratio_vs_read: %.2f\n", oeffnen.ms / lesen.ms);
  // The document waits a fixed 50 ms before reading so that its progress page
  // is painted first; the second ratio leaves that wait out.
  std::printf("open_fixed_delay_ms: 50\n");
  std::printf("open_ratio_vs_read_without_delay: %.2f\n", (oeffnen.ms - 50) / lesen.ms);
  std::printf("array_mb: %.1f\n", oeffnen.felder / 1048576.0);
  std::printf("read_peak_mb: %.1f\n", lesen.spitze / 1048576.0);
  std::printf("open_peak_mb: %.1f\n", oeffnen.spitze / 1048576.0);
  std::printf("read_peak_memory_ratio: %.2f\n", lesen.spitze / lesen.felder);
  std::printf("open_peak_memory_ratio: %.2f\n", oeffnen.spitze / oeffnen.felder);
  return 0;
}
