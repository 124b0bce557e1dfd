// The two charts of a time window, built without a window: record search,
// output bands and their marks, legends, hot-spot titles, windows without
// records and clock-change days (this test runs in Europe/Berlin).

#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

#include "chartformat.h"
#include "charttime.h"
#include "diagrammbau.h"
#include "element.h"

using namespace diagrammbau;

namespace {

// Marks a record without a reading in the channel values below; a day holding only this value
// reports no values.
constexpr double KeinWert = 1.7e308;

// A logging for the builder: a time axis and channels over it. The elements
// point into `werte`, which therefore never grows after a channel is added.
struct Logging {
  QVector<double> zeit;
  // Each channel's values live in their own heap vector, sized once to the time axis; the Element
  // keeps only the data pointer.
  std::vector<std::unique_ptr<QVector<double>>> werte;
  // The position in this vector is also the element's index.
  std::vector<std::unique_ptr<Element>> kanaele;

  // Records every `schritt` seconds of elapsed time from `von` (local time).
  static Logging ab(const QDateTime &von, int anzahl, int schritt = 60) {
    Logging l;
    QVector<QDateTime> stempel(anzahl);
    for (int i = 0; i < anzahl; ++i)
      stempel[i] = von.addSecs(qint64(i) * schritt);
    l.zeit.resize(anzahl);
    chart::ChartTime::fromDateTimes(stempel.constData(), anzahl, l.zeit.data());
    return l;
  }

  // Value i comes from wert(i) for each record. typ 3 makes an information channel that the
  // drawing leaves out; typ 4 is the status channel that brings the live panel.
  Element *kanal(const QString &name, bool eingang, unsigned rgb, const std::function<double(int)> &wert,
                 double teiler = 1, int typ = 1, const QString &einheit = QStringLiteral("%")) {
    auto v = std::make_unique<QVector<double>>(zeit.size());
    for (int i = 0; i < zeit.size(); ++i)
      (*v)[i] = wert(i);
    auto e = std::make_unique<Element>();
    e->setBezeichnung(name);
    e->setEinheit(einheit);
    e->setEingang(eingang);
    e->setFarbe(QColor::fromRgb(rgb));
    e->setTeiler(teiler);
    e->setTyp(quint8(typ));
    e->setIndex(int(kanaele.size()));
    e->setRohwerte(v->constData());
    if (kanaele.empty())
      e->setAnzahlWerte(int(zeit.size())); // as the document does: the first channel only
    werte.push_back(std::move(v));
    kanaele.push_back(std::move(e));
    return kanaele.back().get();
  }

  // Raw pointers in the order the channels were added, that is by index.
  QVector<Element *> alle() const {
    QVector<Element *> r;
    for (const auto &e : kanaele)
      r.append(e.get());
    return r;
  }

  // Fills the builder's input: the channels gezeichnet selects, the shared time axis and its
  // length, the window t0 to t1 in chart seconds and the image size.
  Eingabe eingabe(double t0, double t1, QSize groesse = QSize(1200, 700)) const {
    Eingabe e;
    e.kanaele = gezeichnet(alle());
    e.zeitachse = zeit.constData();
    e.anzahl = int(zeit.size());
    e.t0 = t0;
    e.t1 = t1;
    e.groesse = groesse;
    e.liveEintraege = hatLiveEintraege(alle());
    return e;
  }
};

// Chart time of the start of that day.
double tag(int jahr, int monat, int t) {
  return chart::ChartTime::fromParts(jahr, monat, t);
}

// Pixels of colour rgb inside the plot area of a chart drawn at height y0
// of the image.
int farbPixel(const QImage &bild, const ChartGeometrie &g, int y0, unsigned rgb) {
  // Compares RGB only, ignoring alpha, over the plot rectangle; rows are offset by y0 so the lower
  // chart can be checked in the combined image.
  int n = 0;
  for (int y = y0 + g.plotOben; y < y0 + g.plotOben + g.plotHoehe; ++y)
    for (int x = g.plotLinks; x < g.plotLinks + g.plotBreite; ++x)
      n += (bild.pixel(x, y) & 0xffffffu) == rgb ? 1 : 0;
  return n;
}

// The width a legend with just this one name takes, laid out in a throwaway chart; the expected
// width for the rows coded 0 and -1.
int natuerlicheLegende(const QString &name) {
  chart::XYChart c(400, 300);
  c.addLineLayer().addDataSet(nullptr, 0, 0, name);
  chart::Legend &l = c.addLegend(0, 0, true, QString(), 10);
  c.layoutLegend();
  return l.width();
}

// The first index not before t / the last not after t, by reading them all;
// the ends when there is none.
int scan(const QVector<double> &x, double t, bool erster) {
  // Reference for suche by a linear scan. With x = {10, 20, 30}, t = 25 gives 2 as first and 1 as
  // last; t = 35 as first gives the end 2, t = 5 as last gives 0.
  if (erster) {
    for (int i = 0; i < x.size(); ++i)
      if (x[i] >= t)
        return i;
    return int(x.size()) - 1;
  }
  for (int i = int(x.size()) - 1; i >= 0; --i)
    if (x[i] <= t)
      return i;
  return 0;
}

} // namespace

class TestDiagrammbau : public QObject {
  Q_OBJECT
private slots:
  void searchFindsWhatAPlainScanFinds_data();
  void searchFindsWhatAPlainScanFinds();
  void outputsLieInBandsOfTheirOwn_data();
  void outputsLieInBandsOfTheirOwn();
  void bandTextsStayReadable_data();
  void bandTextsStayReadable();
  void windowsWithoutRecordsShowEmptyCharts_data();
  void windowsWithoutRecordsShowEmptyCharts();
  void everyRecordOfTheWindowIsDrawn_data();
  void everyRecordOfTheWindowIsDrawn();
  void legendWidths_data();
  void legendWidths();
  void hotSpotTitlesFollowTheViewersFormat();
  void summariesChangeNoPixel();
  void keptDaysChangeNoPixel_data();
  void keptDaysChangeNoPixel();
  void yRangeOfAZoomRectangleIsKeptExactly();
  void inputsGetAnAxisPerUnit_data();
  void inputsGetAnAxisPerUnit();
  void aZoomRectangleZoomsTheZoneItLiesIn_data();
  void aZoomRectangleZoomsTheZoneItLiesIn();
  void daysOfAChannel_data();
  void daysOfAChannel();
  void longWindowsAreDrawnPerDay_data();
  void longWindowsAreDrawnPerDay();
  void drawnColoursAreDistinct_data();
  void drawnColoursAreDistinct();
  void shortenedLegendNamesKeepTheirFullText();
  void hiddenChannelsStayInTheLegendAtTheirPlace();
  void valueLabelsFollowTheLocale();
};

// Minute grids whose sizes lie on both sides of each limit where the search changes its block
// length, up to a year of minutes, plus a gap and a repeated hour.
void TestDiagrammbau::searchFindsWhatAPlainScanFinds_data() {
  QTest::addColumn<QVector<double>>("x");
  const auto minuten = [](int n) {
    QVector<double> x(n);
    for (int i = 0; i < n; ++i)
      x[i] = tag(2023, 1, 1) + 60.0 * i;
    return x;
  };
  // Each size just below and at the limits where the block length changes.
  for (int n : {1, 2, 499, 500, 9999, 10000, 99999, 100000, 525600})
    QTest::addRow("%d records, one per minute", n) << minuten(n);
  QVector<double> luecke = minuten(30000);
  // From record 12345 on all times move three days later, leaving a gap in the middle of the
  // records.
  for (int i = 12345; i < luecke.size(); ++i)
    luecke[i] += 3 * 86400.0;
  QTest::newRow("three days without records") << luecke;
  // The clock goes back at 03:00: the hour from 02:00 comes twice.
  QTest::newRow("an hour repeated when the clock goes back")
      << Logging::ab(QDateTime(QDate(2023, 10, 28), QTime(0, 0)), 4 * 1440).zeit;
}

void TestDiagrammbau::searchFindsWhatAPlainScanFinds() {
  QFETCH(QVector<double>, x);
  const int n = int(x.size());
  // Times one second outside either end exercise the fallbacks: the last index for a first search,
  // index 0 for a last search.
  QVector<double> zeiten{x.first() - 1, x.first(), x.last(), x.last() + 1};
  // On and beside the edges of the first and the last blocks.
  const int block = n < 500 ? n : n <= 9999 ? 200 : n <= 99999 ? 1000 : 5000;
  QList<int> kanten;
  for (int k = 1; k <= 12; ++k)
    kanten << k * block << (n / block - k + 1) * block;
  for (int i : std::as_const(kanten))
    for (int k : {i - 1, i, i + 1})
      if (k > 0 && k < n)
        zeiten << x[k] << x[k] - 30 << x[k] + 30;
  for (int k = 0; k < 100; ++k)
    zeiten << x.first() + (x.last() - x.first()) * k / 99.0 + 17;
  // At about fifty records, times an hour later and half an hour earlier; the step is at least 1
  // for small n.
  for (int i = 0; i < n; i += qMax(1, n / 50))
    zeiten << x[i] + 3600 << x[i] - 1800; // in and around a repeated hour
  for (double t : std::as_const(zeiten))
    for (bool erster : {true, false})
      QVERIFY2(suche(x.constData(), n, t, erster) == scan(x, t, erster),
               qPrintable(QStringLiteral("t = %1, %2: %3 instead of %4")
                              .arg(t, 0, 'f', 0)
                              .arg(erster ? "first" : "last")
                              .arg(suche(x.constData(), n, t, erster))
                              .arg(scan(x, t, erster))));
}

// Bands lie 100 + 9n apart for n outputs and the axis runs from -2 to n bands plus 2: three
// outputs give starts 127 and 254 and a top of 3 × 127 + 2 = 383; one output gives 109 + 2 = 111.
void TestDiagrammbau::outputsLieInBandsOfTheirOwn_data() {
  QTest::addColumn<QList<double>>("teiler"); // one per output, in the channels' order
  QTest::addColumn<QList<double>>("starts"); // where the bands start, from band 0 up
  QTest::addColumn<double>("axisTop");
  QTest::addColumn<QStringList>("topTexts");  // text at each band's 100, from band 0 up
  QTest::addColumn<QStringList>("zeroTexts"); // and at its 0: decimals from the divisor
  QTest::newRow("three outputs start at 0, 127 and 254, the axis runs to 383")
      << QList<double>{1, 1, 1} << QList<double>{0, 127, 254} << 383.0
      << QStringList{"100 %", "100 %", "100 %"} << QStringList{"0 %", "0 %", "0 %"};
  // The second output is logged in tenths; counted from the last channel it is band 2, hence "10,0
  // %" in the third place.
  QTest::newRow("four outputs lie 136 apart; tenths reach 10 with one decimal")
      << QList<double>{1, 10, 1, 1} << QList<double>{0, 136, 272, 408} << 546.0
      << QStringList{"100 %", "100 %", "10,0 %", "100 %"} << QStringList{"0 %", "0 %", "0,0 %", "0 %"};
  QTest::newRow("one output") << QList<double>{1} << QList<double>{0} << 111.0 << QStringList{"100 %"}
                              << QStringList{"0 %"};
  QTest::newRow("no output") << QList<double>{} << QList<double>{} << 2.0 << QStringList{} << QStringList{};
}

void TestDiagrammbau::outputsLieInBandsOfTheirOwn() {
  QFETCH(QList<double>, teiler);
  QFETCH(QList<double>, starts);
  QFETCH(double, axisTop);
  QFETCH(QStringList, topTexts);
  QFETCH(QStringList, zeroTexts);
  // One temperature input above, and below outputs switching between 0 and 100 every hour, each in
  // its own blue.
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 1440);
  l.kanal(
      QStringLiteral("Kollektor"), true, 0xff6a00, [](int i) { return 20 + i % 50; }, 1, 1,
      QStringLiteral("°C"));
  QList<Element *> ausgaenge;
  for (int k = 0; k < teiler.size(); ++k)
    ausgaenge.append(l.kanal(
        QStringLiteral("Ausgang %1").arg(k), false, 0x0000ff + k,
        [](int i) { return (i / 60) % 2 ? 100.0 : 0.0; }, teiler[k]));
  Ergebnis r = baue(l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15)));
  QCOMPARE(r.ausgaenge, int(teiler.size()));
  r.unten->layout();
  // The lower axis keeps 2 below the lowest band and 2 above the highest.
  QCOMPARE(r.unten->yAxis().minValue(), -2.0);
  QCOMPARE(r.unten->yAxis().maxValue(), axisTop);

  // Bands are counted from the last channel up; each output's data set is
  // its band, moved up to its start, tenths times ten.
  const chart::Layer &stufen = r.unten->layer(0);
  QCOMPARE(stufen.dataSetCount(), int(teiler.size()));
  for (int k = 0; k < ausgaenge.size(); ++k) {
    const int band = ausgaenge[k]->getDatenSatzIndex();
    // The first output channel gets the highest band: with four outputs, channel 1 is band 2,
    // starting at 272.
    QCOMPARE(band, int(teiler.size()) - 1 - k);
    QCOMPARE(stufen.dataSet(band).offset(), starts[band]);
    // The data set's scale is 10 exactly where the divisor is 10, and 1 otherwise.
    QCOMPARE(stufen.dataSet(band).scale(), teiler[k] == 10 ? 10.0 : 1.0);
    // Names carry the unit in brackets and a trailing space.
    QCOMPARE(stufen.dataSet(band).name(), QStringLiteral("Ausgang %1 (%) ").arg(k));
  }
  // The input is the first data set of the upper chart.
  QCOMPARE(l.kanaele.front()->getDatenSatzIndex(), 0);

  // Dotted grey lines at each band's 0 and 100, below the data; each text
  // on or (where texts would touch) right beside its line.
  QMap<double, QString> linien;
  // Every mark that draws a line must be a dotted light grey one behind the data; its value
  // becomes a key.
  for (const chart::Mark *m : r.unten->yAxis().marks()) {
    if (m->lineColor() == chart::ChartColor::Transparent)
      continue;
    QCOMPARE(m->lineColor(), 0xccccccu);
    QVERIFY(m->dotted());
    QVERIFY(!m->drawOnTop());
    linien.insert(m->value(), QString());
  }
  for (const chart::Mark *m : r.unten->yAxis().marks()) {
    if (m->text().isEmpty())
      continue;
    // Each text is matched to the nearest line, at most 5 axis units away, since texts that would
    // touch are moved beside their lines.
    double naechste = linien.firstKey();
    for (double v : linien.keys())
      if (std::abs(v - m->value()) < std::abs(naechste - m->value()))
        naechste = v;
    QVERIFY(std::abs(naechste - m->value()) < 5);
    linien[naechste] = m->text();
  }
  // Two lines per band, at its start and 100 above it.
  QCOMPARE(linien.size(), 2 * starts.size());
  for (int i = 0; i < starts.size(); ++i) {
    QCOMPARE(linien.value(starts[i]), zeroTexts[i]);
    QCOMPARE(linien.value(starts[i] + 100), topTexts[i]);
  }
}

void TestDiagrammbau::bandTextsStayReadable_data() {
  QTest::addColumn<int>("outputs");
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("onTheirLines");
  QTest::newRow("three outputs at 700 px: every text on its line") << 3 << 700 << true;
  QTest::newRow("one output at the smallest height: on its lines") << 1 << 460 << true;
  QTest::newRow("three outputs at the smallest height") << 3 << 460 << false;
  QTest::newRow("five outputs at the smallest height") << 5 << 460 << false;
  QTest::newRow("eight outputs at the smallest height") << 8 << 460 << false;
}

// The test builds its own scale for the lower plot, from -2 to (100 + 9n) · n + 2, to turn each
// text's axis value into a row; with three outputs the top is 383.
void TestDiagrammbau::bandTextsStayReadable() {
  QFETCH(int, outputs);
  QFETCH(int, height);
  QFETCH(bool, onTheirLines);
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 1440);
  for (int k = 0; k < outputs; ++k)
    l.kanal(QStringLiteral("A%1").arg(k), false, 0x000080 + k, [](int) { return 50.0; });
  Ergebnis r = baue(l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15), QSize(1000, height)));
  chart::PixelScale s;
  s.yMin = -2;
  s.yMax = (100 + 9.0 * outputs) * outputs + 2;
  s.top = r.geoUnten.plotOben;
  s.height = r.geoUnten.plotHoehe;
  QList<QPair<int, double>> texte; // row, height
  int aufLinie = 0;
  for (const chart::Mark *m : r.unten->yAxis().marks()) {
    if (m->text().isEmpty())
      continue;
    // Counts texts whose mark also draws the grey line, that is texts right on their line.
    aufLinie += m->lineColor() == 0xccccccu ? 1 : 0;
    texte.append({s.row(m->value()), chart::RichText(m->text(), m->textStyle()).size().height()});
  }
  // Sorted by row, each text must fit within the lower chart's height and lie at least its own
  // height below the one before.
  std::sort(texte.begin(), texte.end());
  QVERIFY(texte.size() >= outputs);
  if (onTheirLines)
    QCOMPARE(aufLinie, 2 * outputs);
  for (int k = 0; k < texte.size(); ++k) {
    const double h = texte[k].second;
    QVERIFY2(texte[k].first - h / 2 >= 0 && texte[k].first + h / 2 <= r.geoUnten.hoehe,
             qPrintable(QStringLiteral("text %1 leaves the chart").arg(k)));
    if (k > 0)
      QVERIFY2(texte[k].first - texte[k - 1].first >= h,
               qPrintable(QStringLiteral("texts %1 and %2 overlap").arg(k - 1).arg(k)));
  }
}

// Windows lying wholly outside the records, measured from 14 June 00:00.
void TestDiagrammbau::windowsWithoutRecordsShowEmptyCharts_data() {
  QTest::addColumn<double>("t0");
  QTest::addColumn<double>("t1");
  const double erster = tag(2023, 6, 14);
  // Records on 14 June 06:00 to 15 June 24:00 and 17 June 00:00 to 12:00.
  QTest::newRow("the hours of a day without records")
      << erster + 2 * 86400 + 3600 << erster + 3 * 86400 - 3600;
  QTest::newRow("the hours after the last record") << erster + 3 * 86400 + 14 * 3600 << erster + 4 * 86400;
  QTest::newRow("the hours before the first record") << erster << erster + 5 * 3600;
}

void TestDiagrammbau::windowsWithoutRecordsShowEmptyCharts() {
  QFETCH(double, t0);
  QFETCH(double, t1);
  // 54 hours of minutes from 14 June 06:00; the first 42 hours end at 16 June 00:00, and the rest,
  // moved a day on, fills 17 June 00:00 to 12:00.
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(6, 0)), 42 * 60 + 12 * 60);
  for (int i = 42 * 60; i < l.zeit.size(); ++i)
    l.zeit[i] += 86400; // 16 June is missing
  l.kanal(QStringLiteral("Speicher"), true, 0xff0004, [](int i) { return 40 + (i % 30); });
  l.kanal(QStringLiteral("Pumpe"), false, 0x00aa00, [](int i) { return i % 2 ? 100.0 : 0.0; });
  Ergebnis r = baue(l.eingabe(t0, t1));
  // No record falls in the window.
  QCOMPARE(r.saetze.anzahl, 0);
  const QImage b = bild(r, QSize(1200, 700));
  QCOMPARE(b.size(), QSize(1200, 700));
  // Neither channel's colour appears in its plot; the lower chart starts below the upper one in
  // the image.
  QCOMPARE(farbPixel(b, r.geoOben, 0, 0xff0004), 0);
  QCOMPARE(farbPixel(b, r.geoUnten, r.geoOben.hoehe, 0x00aa00), 0);
  // Axes, labels and legends are there all the same.
  QVERIFY(!r.oben->xAxis().ticks().isEmpty());
  QVERIFY(!r.unten->xAxis().ticks().isEmpty());
  QCOMPARE(r.oben->legend()->height() > 0, true);
  // The bottom row of the upper plot still shows the axis line in dark grey, 0x333333.
  const int achse = r.geoOben.plotOben + r.geoOben.plotHoehe - 1;
  QCOMPARE(b.pixel(r.geoOben.plotLinks + 100, achse) & 0xffffffu, 0x333333u);
}

// With a record per minute, the 1440 records of a day plus the one at midnight and the one a
// minute after make 1442; the window starts at the second day's records, index 1440.
void TestDiagrammbau::everyRecordOfTheWindowIsDrawn_data() {
  QTest::addColumn<QDateTime>("first"); // of the records, one per minute of elapsed time
  QTest::addColumn<int>("records");
  QTest::addColumn<QDate>("day"); // the window
  QTest::addColumn<int>("firstIndex");
  QTest::addColumn<int>("count");
  QTest::addColumn<bool>("channelZeroIsInformation");
  const QDateTime juni(QDate(2023, 6, 13), QTime(0, 0));
  // The window's end takes the records up to a minute after it.
  QTest::newRow("channel 0 is an information channel and not drawn")
      << juni << 3 * 1440 << QDate(2023, 6, 14) << 1440 << 1442 << true;
  // 25 hours of elapsed minutes, 1500, plus the two after the window's end.
  QTest::newRow("the day the clock goes back has 25 hours")
      << QDateTime(QDate(2023, 10, 29), QTime(0, 0)) << 3000 << QDate(2023, 10, 29) << 0 << 25 * 60 + 2
      << false;
  QTest::newRow("the day the clock goes forward has 23 hours")
      << QDateTime(QDate(2023, 3, 26), QTime(0, 0)) << 3000 << QDate(2023, 3, 26) << 0 << 23 * 60 + 2
      << false;
}

void TestDiagrammbau::everyRecordOfTheWindowIsDrawn() {
  QFETCH(QDateTime, first);
  QFETCH(int, records);
  QFETCH(QDate, day);
  QFETCH(int, firstIndex);
  QFETCH(int, count);
  QFETCH(bool, channelZeroIsInformation);
  // The clock-change rows depend on the local time zone, so the run must set TZ.
  QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
  Logging l = Logging::ab(first, records);
  if (channelZeroIsInformation)
    l.kanal(
        QStringLiteral("Betriebsstunden"), true, 0x111111, [](int i) { return i / 60; }, 1, 3);
  l.kanal(QStringLiteral("Kollektor"), true, 0xcc00cc, [](int i) { return i % 2 ? 80.0 : 20.0; });
  const double t0 = chart::ChartTime::fromDateTime(day);
  Eingabe e = l.eingabe(t0, t0 + 86400);
  // Only Kollektor is drawn; gezeichnet leaves the information channel out.
  QCOMPARE(e.kanaele.size(), qsizetype(1));
  // Only the first channel gets the record count, so with the information channel first the drawn
  // channel reports 0.
  QCOMPARE(e.kanaele.first()->getAnzahlWerte(), channelZeroIsInformation ? 0 : records);
  Ergebnis r = baue(e);
  QCOMPARE(r.saetze.erster, firstIndex);
  QCOMPARE(r.saetze.anzahl, count);
  // The line runs through the whole day, from the left edge to the right.
  const QImage b = bild(r, QSize(1200, 700));
  const ChartGeometrie &g = r.geoOben;
  // Columns just inside the left edge, in the middle and just inside the right edge; each must
  // hold a pixel of the line's colour.
  for (int x : {g.plotLinks + 1, g.plotLinks + g.plotBreite / 2, g.plotLinks + g.plotBreite - 2}) {
    int treffer = 0;
    for (int y = g.plotOben; y < g.plotOben + g.plotHoehe; ++y)
      treffer += (b.pixel(x, y) & 0xffffffu) == 0xcc00ccu ? 1 : 0;
    QVERIFY2(treffer > 0, qPrintable(QStringLiteral("no line at x = %1").arg(x)));
  }
}

void TestDiagrammbau::legendWidths_data() {
  QTest::addColumn<QString>("upperName");
  QTest::addColumn<QString>("lowerName");
  QTest::addColumn<bool>("live");
  QTest::addColumn<int>("upperWidth"); // 0: the natural width of upperName, -1: of lowerName
  QTest::addColumn<int>("lowerWidth");
  const QString kurz = QStringLiteral("Vorlauf");
  const QString mittel = QStringLiteral("Speicher oben");
  const QString lang = QStringLiteral("Temperatur des Speichers oben beim Wärmetauscher der Solaranlage");
  // Names shorter than the minimum widen both legends to 90, or to 170 beside the live panel.
  QTest::newRow("short names take 90") << kurz << kurz << false << 90 << 90;
  QTest::newRow("beside the live panel short names take 170") << kurz << kurz << true << 170 << 170;
  QTest::newRow("a wider lower legend widens the upper one") << kurz << mittel << false << -1 << -1;
  QTest::newRow("a wider upper legend widens the lower one") << mittel << kurz << false << 0 << 0;
  // Only the upper legend is cut here; the lower keeps its natural width.
  QTest::newRow("an upper legend over 200 is cut to 200") << lang << kurz << false << 200 << -1;
  QTest::newRow("a lower legend over 200 is cut to 200 too") << kurz << lang << false << 200 << 200;
}

void TestDiagrammbau::legendWidths() {
  QFETCH(QString, upperName);
  QFETCH(QString, lowerName);
  QFETCH(bool, live);
  QFETCH(int, upperWidth);
  QFETCH(int, lowerWidth);
  const auto breite = [&](int w) {
    return w == 0 ? natuerlicheLegende(upperName) : w == -1 ? natuerlicheLegende(lowerName) : w;
  };
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 1440);
  l.kanal(
      upperName, true, 0xff0000, [](int i) { return i % 40; }, 1, 1, QString());
  l.kanal(
      lowerName, false, 0x0000ff, [](int i) { return i % 2 ? 100 : 0; }, 1, 1, QString());
  if (live)
    l.kanal(
        QStringLiteral("Status"), true, 0x00ff00, [](int) { return 1; }, 1, 4);
  const int w = 1200, h = 700;
  Ergebnis r = baue(l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15), QSize(w, h)));
  QCOMPARE(r.oben->legend()->width(), breite(upperWidth));
  QCOMPARE(r.unten->legend()->width(), breite(lowerWidth));
  // The upper legend's width fixes the right margin of both plots.
  const int lw = r.legendenBreite;
  QCOMPARE(lw, breite(upperWidth));
  for (const ChartGeometrie &g : {r.geoOben, r.geoUnten}) {
    QCOMPARE(g.plotLinks, 60);
    // At 1200 px with a legend of 90, each plot starts at 60 and is 1200 − 60 − 90 − 25 = 1025
    // wide.
    QCOMPARE(g.plotBreite, w - 60 - lw - 25);
    QCOMPARE(g.randRechts, lw + 25);
  }
  // The upper chart takes 466 of the 700 rows and the lower 233; the lower plot starts 5 rows
  // down.
  QCOMPARE(r.geoOben.hoehe, 466);
  QCOMPARE(r.geoOben.plotHoehe, 416);
  QCOMPARE(r.geoUnten.hoehe, 233);
  QCOMPARE(r.geoUnten.plotOben, 5);
  QCOMPARE(r.geoUnten.plotHoehe, 193);
  // The upper legend is flush with the right edge and 10 rows down; the lower legend ends 35 rows
  // above the lower chart's bottom.
  QCOMPARE(r.oben->legend()->left(), w - lw);
  QCOMPARE(r.oben->legend()->top(), 10);
  QCOMPARE(r.unten->legend()->top(), 233 - 35 - r.unten->legend()->height());
  // The live panel fills the legend column between the two legends.
  QCOMPARE(r.liveBereich, QRect(w - lw, 10 + r.oben->legend()->height() + 10, lw,
                                466 + r.unten->legend()->top() - 11 - (20 + r.oben->legend()->height())));
}

void TestDiagrammbau::hotSpotTitlesFollowTheViewersFormat() {
  // 1 February 2023, 14:25 to 14:34; the readings of 14:30 stand out.
  Logging l = Logging::ab(QDateTime(QDate(2023, 2, 1), QTime(14, 25)), 10);
  l.kanal(QStringLiteral("Kollektor"), true, 0xff0000, [](int i) { return i == 5 ? 12.5 : 30.0; });
  l.kanal(
      QStringLiteral("Mischer"), false, 0x00ff00, [](int i) { return i == 5 ? 2.0 : 0.0; }, 10);
  l.kanal(QStringLiteral("Pumpe"), false, 0x0000ff, [](int) { return 100.0; });
  const double t0 = chart::ChartTime::fromParts(2023, 2, 1, 14, 25);
  // The window spans the ten records, 540 s.
  Ergebnis r = baue(l.eingabe(t0, t0 + 540));
  // Returns the first area whose title starts with the given text; ids run from 1 to the count, 0
  // means none.
  const auto titel = [](const chart::ImageMap &map, const QString &anfang) {
    for (int id = 1; id <= map.count(); ++id)
      if (map.value(id, QStringLiteral("title")).startsWith(anfang))
        return id;
    return 0;
  };
  const chart::ImageMap oben = imageMap(*r.oben);
  const int a = titel(oben, QStringLiteral("12.50\n"));
  QVERIFY(a > 0);
  // A title holds the value with two decimals, the time as hh:mm:ss and dd.MM.yy with two spaces
  // between, and $$ with the data set's index.
  QCOMPARE(oben.value(a, QStringLiteral("title")), QStringLiteral("12.50\n14:30:00  01.02.23\n$$0"));
  QCOMPARE(oben.value(a, QStringLiteral("path")), QStringLiteral("clickable"));
  // The outputs' values as drawn: 2 tenths times ten, in band 1 of 109.
  const chart::ImageMap unten = imageMap(*r.unten);
  // With two outputs the bands lie 118 apart; the mixer is band 1, so 2 tenths show as 118 + 2 ×
  // 10 = 138.
  const int b = titel(unten, QStringLiteral("138.00\n"));
  QVERIFY(b > 0);
  QCOMPARE(unten.value(b, QStringLiteral("title")), QStringLiteral("138.00\n14:30:00  01.02.23\n$$1"));
}

void TestDiagrammbau::summariesChangeNoPixel() {
  // Two months of minutes shown as a whole: thousands of records per column.
  Logging l = Logging::ab(QDateTime(QDate(2023, 1, 1), QTime(0, 0)), 60 * 1440);
  l.kanal(QStringLiteral("Kollektor"), true, 0xff0000,
          [](int i) { return i % 7919 == 0 ? KeinWert : 40 + 30 * std::sin(i / 500.0) + (i * 7 % 13); });
  l.kanal(QStringLiteral("Pumpe"), false, 0x0000ff, [](int i) { return (i / 97) % 3 ? 100 : 0; });
  // A window that starts and ends between records and blocks.
  // Every record, not the days: the summaries serve the envelope.
  Eingabe e = l.eingabe(tag(2023, 1, 3) + 1234, tag(2023, 2, 20) + 777);
  e.rohdaten = true;
  Ergebnis ohne = baue(e);
  const QImage erwartet = bild(ohne, QSize(1200, 700));
  // The cache keeps one summary per drawn channel, two here.
  Zusammenfassungen z;
  e.zusammenfassungen = &z;
  Ergebnis mit = baue(e);
  QCOMPARE(z.groesse(), 2);
  QVERIFY(mit.oben->layer(0).dataSet(0).summary() != nullptr);
  // The image with summaries must equal the one drawn from the records alone.
  QCOMPARE(bild(mit, QSize(1200, 700)), erwartet);
  // Built once, used by the next build again.
  const auto erste = z.fuer(l.werte[0]->constData(), l.zeit.size());
  baue(e);
  QCOMPARE(z.groesse(), 2);
  QCOMPARE(z.fuer(l.werte[0]->constData(), l.zeit.size()), erste);
}

void TestDiagrammbau::keptDaysChangeNoPixel_data() {
  QTest::addColumn<double>("t0");
  QTest::addColumn<double>("t1");
  QTest::addColumn<int>(
      "before"); // 0: nothing kept yet, 1: the days of the whole logging, 2: of another time axis
  QTest::addColumn<int>("records"); // of the logging's records; 0: all
  // Ten-minute records from 1 October to 29 November, the wall clock back
  // an hour on 29 October.
  QTest::newRow("a window inside the logging") << tag(2023, 10, 5) << tag(2023, 11, 20) + 5000 << 0 << 0;
  QTest::newRow("a window reaching before and past the logging")
      << tag(2023, 9, 10) << tag(2023, 12, 24) << 0 << 0;
  QTest::newRow("a window that ends inside the day of the clock change")
      << tag(2023, 10, 1) + 7000 << tag(2023, 10, 29) + 3 * 3600 << 0 << 0;
  // Days are first kept for all 8640 records, then asked for with 3000; the cache must not answer
  // from the longer set.
  QTest::newRow("days kept for more records are not taken for fewer")
      << tag(2023, 10, 1) << tag(2023, 11, 30) << 1 << 3000;
  QTest::newRow("days kept for another time axis are not taken")
      << tag(2023, 10, 1) << tag(2023, 11, 30) << 2 << 0;
}

void TestDiagrammbau::keptDaysChangeNoPixel() {
  QFETCH(double, t0);
  QFETCH(double, t1);
  QFETCH(int, before);
  QFETCH(int, records);
  Logging l = Logging::ab(QDateTime(QDate(2023, 10, 1), QTime(0, 0)), 60 * 144, 600);
  // Index of 29 October 03:00: 28 days and 3 hours of ten minutes, 4032 + 18 = 4050; from there
  // every time is an hour less, so 02:00 to 03:00 comes twice.
  const int zurueck = int((tag(2023, 10, 29) + 3 * 3600 - tag(2023, 10, 1)) / 600);
  for (int i = 0; i < l.zeit.size(); ++i)
    l.zeit[i] = tag(2023, 10, 1) + 600.0 * i - (i >= zurueck ? 3600 : 0);
  l.kanal(QStringLiteral("Kollektor"), true, 0xcc6600,
          [](int i) { return i % 997 == 0 ? KeinWert : 20 + 40 * std::sin(i / 23.0) + i % 144 / 10.0; });
  l.kanal(QStringLiteral("Speicher"), true, 0x0066cc,
          [](int i) { return i / 144 == 12 ? KeinWert : i % 288; });
  l.kanal(QStringLiteral("Pumpe"), false, 0x00aa00, [](int i) { return i % 144 < i / 144 ? 100.0 : 0.0; });
  Eingabe e = l.eingabe(t0, t1);
  Zusammenfassungen z;
  e.zusammenfassungen = &z;
  QVector<double> andereAchse = l.zeit;
  // A first build keeps the days for all records, then the input shrinks to the row's count.
  if (before == 1) {
    baue(e);
    e.anzahl = records;
  } else if (before == 2) {
    // Days are kept for the real axis, then the build switches to a copy three days earlier.
    for (double &t : andereAchse)
      t -= 3 * 86400.0;
    baue(e);
    e.zeitachse = andereAchse.constData();
  }
  Ergebnis mit = baue(e);
  // Every row is long enough to be drawn per day.
  QVERIFY(mit.tageswerte);
  const QImage bildMit = bild(mit, QSize(1200, 700));
  e.zusammenfassungen = nullptr;
  Ergebnis ohne = baue(e);
  QCOMPARE(bildMit, bild(ohne, QSize(1200, 700)));
  // The day values themselves, not only as far as pixels show them.
  for (chart::XYChart *c : {mit.oben.get(), mit.unten.get()}) {
    chart::XYChart *o = c == mit.oben.get() ? ohne.oben.get() : ohne.unten.get();
    for (int a = 0; a < c->layerCount(); ++a)
      for (int k = 0; k < c->layer(a).dataSetCount(); ++k) {
        const chart::DataSet &x = c->layer(a).dataSet(k), &y = o->layer(a).dataSet(k);
        QCOMPARE(x.count(), y.count());
        for (int d = 0; d < x.count(); ++d) {
          QCOMPARE(x.values()[d], y.values()[d]);
          if (x.highValues())
            QCOMPARE(x.highValues()[d], y.highValues()[d]);
        }
      }
  }
}

void TestDiagrammbau::yRangeOfAZoomRectangleIsKeptExactly() {
  double lo = 0, hi = 100;
  // A rectangle from half the plot's height (bottom) to a quarter (top).
  yNachRechteck(&lo, &hi, 2, 4);
  QCOMPARE(lo, 50.0);
  QCOMPARE(hi, 75.0);
  for (double ohneHoehe : {3.0, std::nan("")}) { // a rectangle without height keeps the range
    yNachRechteck(&lo, &hi, ohneHoehe, ohneHoehe);
    QCOMPARE(lo, 50.0);
    QCOMPARE(hi, 75.0);
  }

  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 1440);
  l.kanal(QStringLiteral("Kollektor"), true, 0xff0000, [](int i) { return 10 + i % 60; });
  Eingabe e = l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15));
  const Ergebnis automatisch = baue(e);
  // The automatic range covers the data, 10 to 69.
  QVERIFY(automatisch.yMin <= 10 && automatisch.yMax >= 69);
  e.yManuell = true;
  e.yMin = 12.3;
  e.yMax = 47.9;
  // With yManuell the given range is used as it is, unrounded.
  const Ergebnis fest = baue(e);
  QCOMPARE(fest.yMin, 12.3);
  QCOMPARE(fest.yMax, 47.9);
}

void TestDiagrammbau::inputsGetAnAxisPerUnit_data() {
  QTest::addColumn<QStringList>("units"); // of the inputs, in the channels' order
  QTest::addColumn<QStringList>("axes");  // the units of the axes, left, right, bands
  QTest::addColumn<QString>("leftTitle");
  QTest::newRow("one unit keeps one axis on the left")
      << QStringList{"°C", "°C", "°C"} << QStringList{"°C"} << QStringLiteral("Eingänge [°C]");
  QTest::newRow("a second unit takes the right axis")
      << QStringList{"W", "°C", "°C"} << QStringList{"°C", "W"} << QStringLiteral("Eingänge [°C]");
  // W appears twice and takes the left axis, °C the right, l/h a band; units with more channels go
  // first.
  QTest::newRow("a third unit gets a band of its own")
      << QStringList{"°C", "W", "l/h", "W"} << QStringList{"W", "°C", "l/h"}
      << QStringLiteral("Eingänge [W]");
  // On equal counts the order of the channels decides.
  QTest::newRow("equal counts keep the channels' order")
      << QStringList{"l/h", "°C"} << QStringList{"l/h", "°C"} << QStringLiteral("Eingänge [l/h]");
}

void TestDiagrammbau::inputsGetAnAxisPerUnit() {
  QFETCH(QStringList, units);
  QFETCH(QStringList, axes);
  QFETCH(QString, leftTitle);
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 1440);
  // Values far apart by unit: a line on a foreign axis would stretch it.
  const QHash<QString, double> hoehe{{"°C", 60}, {"W", 2500}, {"l/h", 400}};
  for (int i = 0; i < units.size(); ++i) {
    // Adding i keeps each line's peak distinct; the peak is 0.99 h, so an axis reaching between
    // 0.99 h and 2 h fits only the line's own unit.
    const double h = hoehe.value(units[i]) + i;
    l.kanal(
        QStringLiteral("Kanal %1").arg(i), true, 0x102030 * unsigned(i + 1),
        [h](int k) { return h * (k % 100) / 100.0; }, 1, 1, units[i]);
  }
  l.kanal(QStringLiteral("Pumpe"), false, 0x0000ff, [](int k) { return k % 2 ? 100 : 0; });
  Ergebnis r = baue(l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15)));
  QCOMPARE(r.einheiten, axes);
  // einheitenDerEingaenge gives the same order without building.
  QCOMPARE(einheitenDerEingaenge(l.alle()), axes);
  QCOMPARE(r.oben->yAxisCount(), int(axes.size()));
  QCOMPARE(r.oben->yAxis().title(), leftTitle);
  QVERIFY(!r.oben->yAxis().rightSide());
  if (axes.size() > 1)
    QVERIFY(r.oben->yAxis(1).rightSide());
  for (int a = 2; a < axes.size(); ++a)
    QVERIFY2(r.oben->yAxis(a).zoneHeight() > 0 && r.oben->yAxis(a).zoneTop() > 0, "a band below");
  // Every line against the axis of its own unit, which its values fit.
  chart::Layer &linien = r.oben->layer(0);
  QCOMPARE(linien.dataSetCount(), int(units.size()));
  for (int k = 0; k < linien.dataSetCount(); ++k) {
    const chart::DataSet &satz = linien.dataSet(k);
    // The channel's number is the second word of the data set's name.
    const int kanal = satz.name().section(QLatin1Char(' '), 1, 1).toInt();
    QCOMPARE(r.einheiten.value(satz.yAxisIndex()), units[kanal]);
    const chart::Axis &achse = r.oben->yAxis(satz.yAxisIndex());
    const double h = hoehe.value(units[kanal]) + kanal;
    QVERIFY2(achse.maxValue() >= h * 0.99 && achse.maxValue() <= h * 2,
             qPrintable(QStringLiteral("%1: axis up to %2").arg(satz.name()).arg(achse.maxValue())));
  }
  // The lower chart's plot keeps the width of the upper one.
  QCOMPARE(r.geoUnten.plotBreite, r.geoOben.plotBreite);
}

void TestDiagrammbau::aZoomRectangleZoomsTheZoneItLiesIn_data() {
  QTest::addColumn<int>("zone");   // 0 the main zone, from 2 the band of that axis
  QTest::addColumn<double>("von"); // the rectangle's top and bottom edge, as parts of the zone's height
  QTest::addColumn<double>("bis");
  QTest::addColumn<double>("zoomVon"); // the part of the zone whose values the new range spans
  QTest::addColumn<double>("zoomBis");
  QTest::newRow("a rectangle in the main zone zooms the left and the right axis over that zone")
      << 0 << 0.25 << 0.75 << 0.25 << 0.75;
  QTest::newRow("a rectangle in a further unit's band zooms that band alone")
      << 2 << 0.2 << 0.6 << 0.2 << 0.6;
  QTest::newRow("a rectangle in the last band zooms that band alone") << 3 << 0.1 << 0.9 << 0.1 << 0.9;
  QTest::newRow("a rectangle reaching above a band zooms the band over its own rows")
      << 3 << -0.3 << 0.5 << 0.0 << 0.5;
}

// Four units: the left and the right axis share the main zone, two bands
// lie below it. A zoom rectangle as the viewer reports it (the plot's height
// over its edges' rows) zooms the axes of the zone it lies in, over that
// zone's rows; every other axis keeps its range.
void TestDiagrammbau::aZoomRectangleZoomsTheZoneItLiesIn() {
  QFETCH(int, zone);
  QFETCH(double, von);
  QFETCH(double, bis);
  QFETCH(double, zoomVon);
  QFETCH(double, zoomBis);
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 1440);
  // °C has two channels and takes the left axis, W the right, l/h the band of axis 2 and bar that
  // of axis 3.
  const QStringList units{"°C", "°C", "W", "l/h", "bar"};
  const QHash<QString, double> hoehe{{"°C", 60}, {"W", 2500}, {"l/h", 400}, {"bar", 3}};
  for (int i = 0; i < units.size(); ++i) {
    const double h = hoehe.value(units[i]);
    l.kanal(
        QStringLiteral("Kanal %1").arg(i), true, 0x102030 * unsigned(i + 1),
        [h](int k) { return h * (k % 100) / 100.0; }, 1, 1, units[i]);
  }
  Eingabe e = l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15));
  const Ergebnis vorher = baue(e);
  QCOMPARE(vorher.einheiten, (QStringList{"°C", "W", "l/h", "bar"}));
  QCOMPARE(vorher.yAchsen.size(), 4);

  // The window learns the current ranges before the zoom.
  DiagrammFenster f;
  f.yGelesen(vorher.yMin, vorher.yMax);
  f.yAchsenGelesen(vorher.yAchsen);
  const double plotHoehe = vorher.geoOben.plotHoehe;
  const chart::Axis &achse = vorher.oben->yAxis(zone);
  const double zoneOben = zone == 0 ? 0 : achse.zoneTop();
  const double zoneHoehe = zone == 0 ? vorher.hauptZone.height() : achse.zoneHeight();
  QVERIFY(zoneHoehe > 10 && zoneOben + zoneHoehe <= plotHoehe);
  // Rows of the rectangle's edges in the plot; zoomRechteck takes the plot height over each row,
  // bottom first.
  const double oben = zoneOben + von * zoneHoehe, unten = zoneOben + bis * zoneHoehe;
  f.zoomRechteck(plotHoehe / unten, plotHoehe / oben, std::numeric_limits<double>::infinity(), 1);
  // yFuerBau reports a manual main range only for a zoom in the main zone; band ranges come
  // through yWeitereFuerBau.
  e.yManuell = f.yFuerBau(&e.yMin, &e.yMax);
  e.yWeitere = f.yWeitereFuerBau();
  QCOMPARE(e.yManuell, zone == 0);
  const Ergebnis nachher = baue(e);

  for (int a = 0; a < 4; ++a) {
    const DiagrammFenster::YAchse &alt = vorher.yAchsen[a], &neu = nachher.yAchsen[a];
    // A zoom changes ranges, never where an axis's zone lies.
    QCOMPARE(neu.oben, alt.oben);
    QCOMPARE(neu.unten, alt.unten);
    const bool gezoomt = zone == 0 ? a < 2 : a == zone;
    const double spanne = alt.max - alt.min;
    // Values fall from top to bottom, so the rectangle's lower part sets the new minimum: an axis
    // from 0 to 60 zoomed to 0.25–0.75 becomes 15 to 45.
    const double min = gezoomt ? alt.max - spanne * zoomBis : alt.min;
    const double max = gezoomt ? alt.max - spanne * zoomVon : alt.max;
    QVERIFY2(qAbs(neu.min - min) < 1e-9 * spanne && qAbs(neu.max - max) < 1e-9 * spanne,
             qPrintable(QStringLiteral("axis %1 (%2): %3 .. %4, expected %5 .. %6")
                            .arg(a)
                            .arg(alt.einheit)
                            .arg(neu.min)
                            .arg(neu.max)
                            .arg(min)
                            .arg(max)));
  }
}

void TestDiagrammbau::daysOfAChannel_data() {
  QTest::addColumn<int>("channel"); // 0: input, 1: output
  QTest::addColumn<QDate>("day");
  QTest::addColumn<bool>("hasValues");
  QTest::addColumn<double>("minimum");
  QTest::addColumn<double>("mean");
  QTest::addColumn<double>("maximum");
  QTest::addColumn<double>("hoursOn"); // above 0: all day for that input
  // Ten-minute records from 1 March; the input runs 0..143 within each
  // day plus ten times the day's number, the output is on from 06:00 to
  // 12:00 on the second day only, and the fourth day has no readings.
  QTest::newRow("an input's day gives its minimum, mean and maximum")
      << 0 << QDate(2023, 3, 3) << true << 20.0 << 91.5 << 163.0 << 24.0;
  QTest::newRow("an output's day gives its hours on")
      << 1 << QDate(2023, 3, 2) << true << 0.0 << 25.0 << 100.0 << 6.0;
  QTest::newRow("an output that stays off has no hours")
      << 1 << QDate(2023, 3, 3) << true << 0.0 << 0.0 << 0.0 << 0.0;
  // 4 March, day index 3, holds KeinWert only.
  QTest::newRow("a day without readings has no values")
      << 0 << QDate(2023, 3, 4) << false << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestDiagrammbau::daysOfAChannel() {
  QFETCH(int, channel);
  QFETCH(QDate, day);
  QFETCH(bool, hasValues);
  QFETCH(double, minimum);
  QFETCH(double, mean);
  QFETCH(double, maximum);
  QFETCH(double, hoursOn);
  Logging l = Logging::ab(QDateTime(QDate(2023, 3, 1), QTime(0, 0)), 6 * 144, 600);
  l.kanal(QStringLiteral("Speicher"), true, 0xff0000,
          [](int i) { return i / 144 == 3 ? KeinWert : double(i % 144 + 10 * (i / 144)); });
  l.kanal(QStringLiteral("Pumpe"), false, 0x0000ff,
          [](int i) { return i / 144 == 1 && i % 144 >= 36 && i % 144 < 72 ? 100.0 : 0.0; });
  const double mittag = chart::ChartTime::fromDateTime(day, QTime(12, 0));
  // tageswert takes any time in the day, here noon, and returns the day from its local midnight.
  const Tag t = tageswert(l.alle()[channel], l.zeit.constData(), int(l.zeit.size()), mittag);
  QCOMPARE(t.anfang, chart::ChartTime::fromDateTime(day));
  QCOMPARE(t.hatWerte, hasValues);
  QCOMPARE(t.minimum, minimum);
  QCOMPARE(t.mittel, mean);
  QCOMPARE(t.maximum, maximum);
  QCOMPARE(t.stundenAn, hoursOn);
  // The days of a window hold the same.
  const QVector<Tag> tage = tageswerte(l.alle()[channel]->getRohwerte(), l.zeit.constData(),
                                       int(l.zeit.size()), tag(2023, 3, 1), tag(2023, 3, 6));
  QCOMPARE(tage.size(), 6);
  // The window's days are indexed from 1 March.
  const Tag &gleich = tage[int(QDate(2023, 3, 1).daysTo(day))];
  QCOMPARE(gleich.mittel, t.mittel);
  QCOMPARE(gleich.stundenAn, t.stundenAn);
}

void TestDiagrammbau::longWindowsAreDrawnPerDay_data() {
  QTest::addColumn<int>("days");
  QTest::addColumn<bool>("raw");
  QTest::addColumn<bool>("perDay");
  QTest::newRow("twenty days still show every record") << 20 << false << false;
  QTest::newRow("thirty days show the days") << 30 << false << true;
  QTest::newRow("the raw switch shows every record of thirty days") << 30 << true << false;
}

void TestDiagrammbau::longWindowsAreDrawnPerDay() {
  QFETCH(int, days);
  QFETCH(bool, raw);
  QFETCH(bool, perDay);
  Logging l = Logging::ab(QDateTime(QDate(2023, 3, 1), QTime(0, 0)), 30 * 144, 600);
  l.kanal(
      QStringLiteral("Speicher"), true, 0xcc00cc, [](int i) { return double(i % 144); }, 1, 1,
      QStringLiteral("°C"));
  l.kanal(QStringLiteral("Pumpe"), false, 0x0000ff, [](int i) { return i % 144 < 36 ? 100.0 : 0.0; });
  // 20 or 30 days of the 30-day logging.
  Eingabe e = l.eingabe(tag(2023, 3, 1), tag(2023, 3, 1) + days * 86400.0);
  e.rohdaten = raw;
  Ergebnis r = baue(e);
  QCOMPARE(r.tageswerte, perDay);
  chart::Layer &unten = r.unten->layer(0);
  // Per day, the outputs become bars of hours on instead of step lines.
  QCOMPARE(unten.kind(), perDay ? chart::Layer::Kind::Bar : chart::Layer::Kind::StepLine);
  if (!perDay) {
    QCOMPARE(r.oben->layerCount(), 1);
    return;
  }
  // A band under the line of daily means; the output's bars reach six of
  // the band's 24 hours.
  QCOMPARE(r.oben->layerCount(), 2);
  QCOMPARE(r.oben->layer(0).kind(), chart::Layer::Kind::Band);
  const chart::DataSet &flaeche = r.oben->layer(0).dataSet(0);
  const chart::DataSet &mittel = r.oben->layer(1).dataSet(0);
  QCOMPARE(flaeche.count(), days);
  // Day 4 runs 0 to 143 with mean 71.5; the pump is on for 36 records, 6 hours, scaled so 24 hours
  // fill the band's 100: 6 × 100/24 = 25.
  QCOMPARE(flaeche.values()[4], 0.0);
  QCOMPARE(flaeche.highValues()[4], 143.0);
  QCOMPARE(mittel.values()[4], 71.5);
  QCOMPARE(unten.dataSet(0).values()[4], 6.0);
  QCOMPARE(unten.dataSet(0).values()[4] * unten.dataSet(0).scale(), 25.0);
  // The picture: the band in a light shade of the line's colour.
  QImage b = bild(r, QSize(1200, 700));
  // A pixel in the middle, three quarters down the plot, falls inside the band.
  const QRgb hell = b.pixel(r.geoOben.plotLinks + r.geoOben.plotBreite / 2,
                            r.geoOben.plotOben + r.geoOben.plotHoehe * 3 / 4);
  QVERIFY2(qRed(hell) > 0xcc && qBlue(hell) > 0xcc && qGreen(hell) < 0xf8,
           qPrintable(QString::number(hell, 16)));
}

void TestDiagrammbau::drawnColoursAreDistinct_data() {
  QTest::addColumn<QList<unsigned>>("colours");
  QTest::addColumn<QList<bool>>("chosen");
  QTest::addColumn<QList<unsigned>>("drawn"); // 0: any free line colour
  QTest::newRow("a colour the user chose is kept, even red")
      << QList<unsigned>{0xff0000, 0x00ff00} << QList<bool>{true, true}
      << QList<unsigned>{0xff0000, 0x00ff00};
  QTest::newRow("a default colour like the cross-hair's red is replaced")
      << QList<unsigned>{0xff0000, 0x00ff00} << QList<bool>{false, true} << QList<unsigned>{0, 0x00ff00};
  QTest::newRow("a default colour some channel has already is replaced")
      << QList<unsigned>{0x0072b2, 0x0072b2, 0x0072b2} << QList<bool>{true, false, false}
      << QList<unsigned>{0x0072b2, 0, 0};
}

void TestDiagrammbau::drawnColoursAreDistinct() {
  QFETCH(QList<unsigned>, colours);
  QFETCH(QList<bool>, chosen);
  QFETCH(QList<unsigned>, drawn);
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 10);
  for (int i = 0; i < colours.size(); ++i)
    l.kanal(QStringLiteral("Kanal %1").arg(i), true, colours[i], [](int) {
       return 1.0;
     })->setFarbeGewaehlt(chosen[i]);
  const QVector<unsigned> farben = zeichenFarben(l.alle());
  QCOMPARE(farben.size(), colours.size());
  for (int i = 0; i < farben.size(); ++i) {
    if (drawn[i] != 0) {
      QCOMPARE(farben[i], drawn[i]);
      continue;
    }
    // A replaced colour comes from the safe line colours and is used by no other channel.
    QVERIFY(chart::ChartColor::safeLineColors().contains(farben[i]));
    QCOMPARE(farben.count(farben[i]), 1);
  }
}

void TestDiagrammbau::shortenedLegendNamesKeepTheirFullText() {
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 100);
  const QString lang = QStringLiteral("Temperatur des Speichers oben beim Wärmetauscher der Solaranlage");
  l.kanal(
      lang, true, 0xff0000, [](int i) { return i; }, 1, 1, QStringLiteral("°C"));
  l.kanal(
      QStringLiteral("Vorlauf"), true, 0x00ff00, [](int i) { return i; }, 1, 1, QStringLiteral("°C"));
  Ergebnis r = baue(l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15)));
  QCOMPARE(r.legendeOben.size(), 2);
  // The entry keeps the whole name with its unit, though the legend shows it shortened.
  QCOMPARE(r.legendeOben[0].text, lang + QStringLiteral(" (°C) "));
  QVERIFY(r.legendeOben[0].gekuerzt);
  QCOMPARE(r.legendeOben[1].text, QStringLiteral("Vorlauf (°C) "));
  QVERIFY(!r.legendeOben[1].gekuerzt);
  // The rows lie in the legend, one below the other.
  QVERIFY(r.legendeOben[0].bereich.bottom() < r.legendeOben[1].bereich.top());
  // The rows start at the legend's left edge.
  QCOMPARE(r.legendeOben[0].bereich.left(), r.oben->legend()->left());
}

// Channels hidden from the chart are listed greyed in the legend of their
// side, in the channels' order, and drawn nowhere.
void TestDiagrammbau::hiddenChannelsStayInTheLegendAtTheirPlace() {
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 1440);
  Element *a = l.kanal(
      QStringLiteral("A"), true, 0xff0000, [](int i) { return i % 50; }, 1, 1, QString());
  Element *b = l.kanal(
      QStringLiteral("B"), true, 0x00ff00, [](int i) { return i % 70; }, 1, 1, QString());
  Element *c = l.kanal(
      QStringLiteral("C"), true, 0x0000ff, [](int i) { return i % 30; }, 1, 1, QString());
  Element *p = l.kanal(
      QStringLiteral("P"), false, 0x808000, [](int i) { return i % 2 ? 100 : 0; }, 1, 1, QString());
  Eingabe e = l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15));
  // Only a and c are drawn; the hidden ones are given out of order.
  e.kanaele = {a, c};
  e.ausgeblendet = {p, b};
  const Ergebnis r = baue(e);
  QCOMPARE(r.legendeOben.size(), 3);
  const QVector<const Element *> oben{r.legendeOben[0].kanal, r.legendeOben[1].kanal, r.legendeOben[2].kanal};
  // Listed by channel order, the hidden B between A and C.
  QCOMPARE(oben, (QVector<const Element *>{a, b, c}));
  // With no unit the text is the bare name.
  QCOMPARE(r.legendeOben[1].text, QStringLiteral("B"));
  QVERIFY(!r.legendeOben[0].ausgeblendet && r.legendeOben[1].ausgeblendet && !r.legendeOben[2].ausgeblendet);
  QVERIFY(r.legendeOben[0].bereich.bottom() < r.legendeOben[1].bereich.top());
  QCOMPARE(r.legendeUnten.size(), 1);
  QCOMPARE(r.legendeUnten[0].kanal, p);
  QVERIFY(r.legendeUnten[0].ausgeblendet);
  // Drawn: A and C above, nothing below.
  QCOMPARE(r.oben->layer(0).dataSetCount(), 2);
  // A hidden output is not counted.
  QCOMPARE(r.ausgaenge, 0);
}

void TestDiagrammbau::valueLabelsFollowTheLocale() {
  // The format locale is global; it is saved here and set back at the end.
  const QLocale vorher = chart::ChartFormat::locale();
  Logging l = Logging::ab(QDateTime(QDate(2023, 6, 14), QTime(0, 0)), 1440);
  // Values 1.5 to 2.4 give ticks with decimals.
  l.kanal(
      QStringLiteral("Kollektor"), true, 0xff0000, [](int i) { return 1.5 + (i % 10) / 10.0; }, 10, 1,
      QStringLiteral("°C"));
  l.kanal(
      QStringLiteral("Pumpe"), false, 0x0000ff, [](int i) { return i % 2 ? 10.0 : 0.0; }, 10);
  for (const QLocale &sprache : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
    chart::ChartFormat::setLocale(sprache);
    Ergebnis r = baue(l.eingabe(tag(2023, 6, 14), tag(2023, 6, 15)));
    // First character of the locale's decimal point: a comma for German, a point for English.
    const QChar komma = sprache.decimalPoint().at(0);
    QStringList zahlen;
    for (const chart::Axis::Tick &t : r.oben->yAxis().ticks())
      zahlen << t.label;
    QVERIFY2(
        std::any_of(zahlen.cbegin(), zahlen.cend(), [komma](const QString &z) { return z.contains(komma); }),
        qPrintable(zahlen.join(QLatin1Char(' '))));
    // The band marks of an output logged in tenths: one decimal.
    QStringList marken;
    for (const chart::Mark *m : r.unten->yAxis().marks())
      if (!m->text().isEmpty())
        marken << m->text();
    QVERIFY2(marken.contains(QStringLiteral("10") + komma + QStringLiteral("0 %")),
             qPrintable(marken.join(QLatin1Char('|'))));
  }
  chart::ChartFormat::setLocale(vorher);
}

QTEST_MAIN(TestDiagrammbau)
#include "tst_diagrammbau.moc"
