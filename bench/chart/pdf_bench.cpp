// The chart PDF of a week, as "PDF erstellen" of the chart tab writes it: a
// week of one-minute records of 20 channels (12 inputs, 8 outputs in bands),
// both print charts built and written with a print picture to an A4 page.
// Against the building of the print charts alone in the same run. The same
// for a year, with the line summaries the chart tab keeps.

#include "benchchart.h"
#include "benchzeit.h"

#include "charttime.h"
#include "diagrammdruck.h"
#include "element.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Inputs = 12;
constexpr int Outputs = 8;
constexpr int Runs = 5;

struct Data {
  QVector<double> time;
  std::vector<QVector<double>> values;
  std::vector<std::unique_ptr<Element>> channels;
};

void makeData(Data &w, int days) {
  const int minutes = days * 1440;
  QRandomGenerator rng(3);
  const double t0 = chart::ChartTime::fromParts(2023, 6, 5);
  w.time.resize(minutes);
  for (int i = 0; i < minutes; ++i)
    w.time[i] = t0 + i * 60.0;
  for (int c = 0; c < Inputs + Outputs; ++c) {
    const bool input = c < Inputs;
    QVector<double> v(minutes);
    double walk = 20 + c;
    for (int i = 0; i < minutes; ++i) {
      const double day = std::sin((i % 1440) / 1440.0 * 2 * M_PI + c);
      walk += (rng.generateDouble() - 0.5) * 0.3;
      v[i] = input ? walk + 20 * day : (day > 0.3 ? 100 : 0);
    }
    w.values.push_back(v);
    auto e = std::make_unique<Element>();
    e->setBezeichnung(QStringLiteral("%1 %2").arg(input ? "Fühler" : "Ausgang").arg(c + 1));
    e->setEinheit(input ? QStringLiteral("°C") : QStringLiteral("%"));
    e->setEingang(input);
    e->setTyp(input ? 1 : 0);
    e->setIndex(c);
    e->setFarbe(QColor::fromHsv((c * 37) % 360, 220, 200));
    e->setRohwerte(w.values.back().constData());
    w.channels.push_back(std::move(e));
  }
}

struct Figures {
  double wholeMs = 0, buildMs = 0;
  qint64 bytes = 0;
};

// Median figures of `runs` chart PDFs of `days` days; false when no PDF
// could be written.
bool measure(int days, int runs, Figures *f) {
  Data w;
  makeData(w, days);
  diagrammbau::Zusammenfassungen summaries;
  diagrammbau::Eingabe e;
  for (const auto &c : w.channels)
    e.kanaele.append(c.get());
  e.zeitachse = w.time.constData();
  e.anzahl = int(w.time.size());
  e.t0 = w.time.first();
  e.t1 = e.t0 + days * 86400.0;
  e.zusammenfassungen = &summaries;
  // The logging page's print text is a picture of 700 x 110 pixels.
  QImage bild(700, 110, QImage::Format_RGB32);
  bild.fill(Qt::white);

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
  std::vector<double> build, whole;
  bool ok = dir.isValid();
  for (int r = 0; r < runs + 1 && ok; ++r) {
    const double start = bench::cpuMs();
    const diagrammdruck::Charts charts = diagrammdruck::baue(e);
    const double built = bench::cpuMs();
    ok = diagrammdruck::schreibePdf(pdf, charts, bild);
    const double end = bench::cpuMs();
    if (r == 0)
      continue; // fonts, caches and the summaries
    build.push_back(built - start);
    whole.push_back(end - start);
  }
  if (!ok)
    return false;
  f->wholeMs = bench::median(whole);
  f->buildMs = bench::median(build);
  f->bytes = QFileInfo(pdf).size();
  return true;
}

} // namespace

void runPdfBench() {
  Figures week, year;
  if (!measure(7, 5, &week) || !measure(365, 1, &year)) {
    std::printf("# the chart PDF could not be written\n");
    return;
  }
  std::printf("pdf_chart_ms: %.1f\n", week.wholeMs);
  std::printf("pdf_chart_build_ms: %.1f\n", week.buildMs);
  std::printf("pdf_chart_ratio_vs_build: %.2f\n", week.wholeMs / week.buildMs);
  std::printf("pdf_chart_bytes: %lld\n", static_cast<long long>(week.bytes));
  std::printf("pdf_chart_year_ms: %.1f\n", year.wholeMs);
  std::printf("pdf_chart_ratio_year_vs_week: %.2f\n", year.wholeMs / week.wholeMs);
  std::fflush(stdout);
}
