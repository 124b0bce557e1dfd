// The 3-D tab: the hourly surface of a channel (medians of the readings,
// zeros where there are none, the day count), the box fitting, turning by
// dragging in the viewer with coalesced builds, the size fields, and the
// PDF and printout with the print picture.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "chart3d.h"
#include "chart3dbau.h"
#include "charttime.h"
#include "element.h"
#include "pdfwerkzeuge.h"
#include "qchartviewer.h"
#include "scriptedresponder.h"
#include "zeitraum.h"

// Lets Ausdehnung be used as a QTest data column.
Q_DECLARE_METATYPE(chart3dbau::Ausdehnung)

namespace {

// The marker for a missing reading in the series built below; readings equal to it are left out of
// the hourly medians.
constexpr double Kein = 1.7e308;

// Records every `schritt` seconds from `start`, for `anzahl` records.
struct Reihe {
  // stempel holds the record times, achse the same times as chart time numbers, and werte one
  // value per record, all zero until a test sets them. Some tests overwrite achse and werte
  // directly, and those must keep the two the same length.
  std::vector<QDateTime> stempel;
  std::vector<double> achse;
  std::vector<double> werte;

  // With anzahl 0 all three vectors stay empty, ready to be filled by hand.
  Reihe(const QDateTime &start, int schritt, int anzahl) {
    for (int i = 0; i < anzahl; ++i)
      stempel.push_back(start.addSecs(qint64(i) * schritt));
    achse.resize(stempel.size());
    chart::ChartTime::fromDateTimes(stempel.data(), qsizetype(stempel.size()), achse.data());
    werte.assign(stempel.size(), 0.0);
  }
  chart3dbau::Flaeche flaeche() const {
    return chart3dbau::vorbereiten(achse.data(), werte.data(), qsizetype(werte.size()));
  }
};

// The median of the values, as a statistics book defines it.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A logging with channels for the widget: days of ten-minute records.
struct Logging {
  Reihe reihe;
  Zeitraum zeitraum;
  std::vector<std::unique_ptr<double[]>> werte;
  std::vector<std::unique_ptr<Element>> elemente;
  QVector<Element *> kanaele;

  // The constructor body runs after reihe is built, so setzeZeitstempel sees all the timestamps.
  explicit Logging(int tage) : reihe(QDateTime(QDate(2024, 6, 1), QTime(0, 0)), 600, tage * 144) {
    zeitraum.setzeZeitstempel(reihe.stempel.data(), int(reihe.stempel.size()));
  }
  int n() const { return int(reihe.stempel.size()); }
  Element *kanal(const QString &name, double grund) {
    auto w = std::make_unique<double[]>(size_t(n()));
    for (int i = 0; i < n(); ++i)
      w[size_t(i)] = grund + 20 * std::sin((i % 144) / 144.0 * 2 * M_PI) + (i / 144) % 5;
    auto e = std::make_unique<Element>();
    e->setBezeichnung(name);
    e->setRohwerte(w.get());
    werte.push_back(std::move(w));
    elemente.push_back(std::move(e));
    kanaele.append(elemente.back().get());
    return elemente.back().get();
  }
  // Handing the same channels over again stands for reopening the tab.
  void uebergeben(Chart3D &c) { c.setKanaele(kanaele, zeitraum, reihe.achse.data()); }
};

// The bounding box of the pixels of a colour.
QRect flaecheIn(const QImage &bild, QRgb farbe) {
  QRect r;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QRgb c = bild.pixel(x, y);
      if (qAbs(qRed(c) - qRed(farbe)) < 40 && qAbs(qGreen(c) - qGreen(farbe)) < 40 &&
          qAbs(qBlue(c) - qBlue(farbe)) < 40)
        r |= QRect(x, y, 1, 1);
    }
  return r;
}

// Press and release name the left button as the one changing, and a move names none. knoepfe is
// the held-button state, so a drag is sent as moves with the left button held.
void maus(QWidget *w, QEvent::Type art, QPoint p, Qt::MouseButtons knoepfe) {
  const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(art, QPointF(p), QPointF(w->mapToGlobal(p)), knopf, knoepfe, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

} // namespace

class TestChart3D : public QObject {
  Q_OBJECT

private slots:
  // Three days of minute readings: day 1 (indices 1440 to 2879) is all missing, and on day 0
  // indices 300 to 359, the 05:00 hour, are missing too.
  void aDayWithoutReadingsIsARowOfZeros() {
    Reihe r(QDateTime(QDate(2024, 3, 4), QTime(0, 0)), 60, 3 * 1440);
    for (size_t i = 0; i < r.werte.size(); ++i)
      r.werte[i] = i / 1440 == 1 ? Kein : 30 + double(i % 1440) / 60;
    // The first day has no reading between 05:00 and 06:00 either.
    std::fill(r.werte.begin() + 300, r.werte.begin() + 360, Kein);
    // Empty hours become 0.0 instead of being dropped, and a wholly empty day still counts in
    // f.tage.
    const chart3dbau::Flaeche f = r.flaeche();
    QCOMPARE(f.tage, 3);
    for (int h = 0; h < 24; ++h) {
      QCOMPARE(f.wert(1, h), 0.0);
      QVERIFY(f.wert(2, h) > 30);
      if (h != 5)
        QVERIFY(f.wert(0, h) > 30);
    }
    QCOMPARE(f.wert(0, 5), 0.0);
  }

  // Days are counted by the calendar dates of the first and last records, both included.
  void theDaysRunFromTheFirstToTheLastRecord_data() {
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("tage");
    // 13 records ten minutes apart run from 23:00 to 01:00 of the next day.
    QTest::newRow("23:00 to 01:00 of the next day are two days")
        << QDateTime(QDate(2024, 1, 9), QTime(23, 0)) << 600 << 13 << 2;
    QTest::newRow("one record is one day") << QDateTime(QDate(2024, 1, 9), QTime(12, 0)) << 60 << 1 << 1;
    // 25 hourly records end at 00:00 of the next day, and that one record opens a second day.
    QTest::newRow("00:00 to 00:00 of the next day are two days")
        << QDateTime(QDate(2024, 1, 9), QTime(0, 0)) << 3600 << 25 << 2;
    // 8760 hours of 2023, not a leap year, end on 31 December at 23:00.
    QTest::newRow("a year of hours") << QDateTime(QDate(2023, 1, 1), QTime(0, 0)) << 3600 << 365 * 24 << 365;
  }

  void theDaysRunFromTheFirstToTheLastRecord() {
    QFETCH(QDateTime, start);
    QFETCH(int, schritt);
    QFETCH(int, anzahl);
    QFETCH(int, tage);
    const chart3dbau::Flaeche f = Reihe(start, schritt, anzahl).flaeche();
    QCOMPARE(f.tage, tage);
    // 24 values per day. tagAchse has one time per day, from the first record's midnight, 86400 s
    // apart.
    QCOMPARE(f.werte.size(), qsizetype(tage) * 24);
    QCOMPARE(f.tagAchse.size(), qsizetype(tage));
    QCOMPARE(f.tagAchse.first(), chart::ChartTime::fromDateTime(start.date()));
    QCOMPARE(f.tagAchse.last() - f.tagAchse.first(), (tage - 1) * 86400.0);
  }

  // A logging that reads every few minutes leaves most minutes empty; its
  // hourly value is still the median of what it read.
  void anHourIsTheMedianOfItsReadings_data() {
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("luecke"); // every n-th reading is missing (0: none)
    QTest::newRow("a reading every minute") << 60 << 0;
    QTest::newRow("a reading every five minutes") << 300 << 0;
    QTest::newRow("a reading every ten minutes, some missing") << 600 << 4;
    QTest::newRow("two readings a minute, the later one counts") << 30 << 0;
  }

  void anHourIsTheMedianOfItsReadings() {
    QFETCH(int, schritt);
    QFETCH(int, luecke);
    // 2 * 86400 / schritt records cover exactly two days, for example 2880 records at 60 s.
    Reihe r(QDateTime(QDate(2024, 7, 15), QTime(0, 0)), schritt, 2 * 86400 / schritt);
    for (size_t i = 0; i < r.werte.size(); ++i)
      r.werte[i] = luecke && i % size_t(luecke) == 1 ? Kein : 40 + double((i * 37) % 23) - (i % 7) * 0.5;
    const chart3dbau::Flaeche f = r.flaeche();
    QCOMPARE(f.tage, 2);
    for (int tag = 0; tag < 2; ++tag)
      for (int h = 0; h < 24; ++h) {
        std::vector<double> stunde;
        for (size_t i = 0; i < r.werte.size(); ++i) {
          const QDateTime &t = r.stempel[i];
          // The expected median is worked out here on its own terms: a reading is skipped when the
          // next record falls in the same minute. With 30-second steps only the second reading of
          // each minute counts.
          const bool spaeter =
              i + 1 < r.werte.size() && r.stempel[i + 1].time().minute() == t.time().minute();
          // daysTo gives -tag for a record on day tag after 15 July.
          if (t.date().daysTo(QDate(2024, 7, 15)) == -tag && t.time().hour() == h && r.werte[i] != Kein &&
              !spaeter)
            stunde.push_back(r.werte[i]);
        }
        QVERIFY(!stunde.empty());
        QCOMPARE(f.wert(tag, h), median(stunde));
      }
  }

  // Records that go back over midnight (the clock was set back) still land
  // on their own days.
  void recordsOutOfDayOrderLandOnTheirDays() {
    // stempel stays empty. Only achse and werte, set below, reach vorbereiten.
    Reihe r(QDateTime(QDate(2024, 2, 1), QTime(10, 0)), 0, 0);
    const double tag0 = chart::ChartTime::fromParts(2024, 2, 1);
    // The order is day 0 10:00, day 1 10:00, day 0 11:00, day 2 01:00. Each value must still land
    // on its own day and hour, giving 3 days.
    r.achse = {tag0 + 10 * 3600, tag0 + 86400 + 10 * 3600, tag0 + 11 * 3600, tag0 + 2 * 86400 + 3600};
    r.werte = {5, 6, 7, 8};
    const chart3dbau::Flaeche f = r.flaeche();
    QCOMPARE(f.tage, 3);
    QCOMPARE(f.wert(0, 10), 5.0);
    QCOMPARE(f.wert(0, 11), 7.0);
    QCOMPARE(f.wert(1, 10), 6.0);
    QCOMPARE(f.wert(2, 1), 8.0);
  }

  // Garbage times (a damaged file) give some surface and never an endless
  // loop: far beyond any calendar a second is below the precision of the
  // time number.
  void garbageTimesEndTheLoop_data() {
    QTest::addColumn<double>("basis");
    QTest::addColumn<double>("schritt");
    QTest::newRow("far beyond any calendar") << std::ldexp(1.0, 70) << 997000.0;
    QTest::newRow("not a number") << std::nan("") << 60.0;
  }

  void garbageTimesEndTheLoop() {
    QFETCH(double, basis);
    QFETCH(double, schritt);
    Reihe r(QDateTime(), 0, 0);
    for (int i = 0; i < 50; ++i) {
      r.achse.push_back(basis + i * schritt);
      r.werte.push_back(i);
    }
    const chart3dbau::Flaeche f = r.flaeche();
    // Only the bounds are checked: between 1 and MaxTage days, and a value array that matches the
    // count.
    QVERIFY(f.tage >= 1 && f.tage <= chart3dbau::MaxTage);
    QCOMPARE(f.werte.size(), qsizetype(f.tage) * 24);
  }

  // The rows cover a view from straight above, a rotation past 360, a negative elevation, and
  // charts too small or without width.
  void theFittedBoxStaysPositive_data() {
    QTest::addColumn<QSize>("chart");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("elevation");
    QTest::newRow("a screen chart") << QSize(1200, 636) << -40 << 25;
    QTest::newRow("the printed chart") << QSize(2000, 1300) << -40 << 25;
    QTest::newRow("seen from above") << QSize(1200, 636) << 30 << 90;
    QTest::newRow("turned far round") << QSize(1200, 636) << 400 << -70;
    QTest::newRow("a chart too small for any box") << QSize(10, 12) << -40 << 25;
    QTest::newRow("a chart without width") << QSize(0, 600) << -40 << 25;
  }

  void theFittedBoxStaysPositive() {
    QFETCH(QSize, chart);
    QFETCH(int, rotation);
    QFETCH(int, elevation);
    const chart3dbau::Ausdehnung a =
        chart3dbau::boxAnpassen(chart.width(), chart.height(), rotation, elevation);
    // Each extent is at least 1, even for a 10×12 or 0-wide chart. x and z are capped by the chart
    // height, or by 1 for a zero height.
    QVERIFY(a.x >= 1 && a.y >= 1 && a.z >= 1);
    QVERIFY(a.x <= qMax(1, chart.height()) && a.z <= qMax(1, chart.height()));
    QCOMPARE(a.x, a.y);
  }

  // The viewer reports every mouse step; whole five-pixel steps turn by a
  // degree, and the turns of a drag come together in one build.
  void draggingTurnsTheSurface_data() {
    QTest::addColumn<QPoint>("schritt"); // mouse movement per event
    QTest::addColumn<int>("schritte");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("elevation");
    // -100 / 5 = -20 degrees, and moving left raises the rotation, so -40 + 20 = -20.
    QTest::newRow("100 pixels to the left in one step") << QPoint(-100, 0) << 1 << -20 << 25;
    // Each event moves 4 and 3 pixels, and 4 / 5 = 0. A total of 100 pixels over 25 events
    // therefore does not turn at all.
    QTest::newRow("steps under 5 pixels do not turn") << QPoint(-4, 3) << 25 << -40 << 25;
    // Five events of 10 pixels down give 2 degrees each: 25 + 10 = 35.
    QTest::newRow("50 pixels down tilts the view") << QPoint(0, 10) << 5 << -40 << 35;
    // 10 events: 7 / 5 = 1 lowers the rotation by 1 each time, to -50, and -12 / 5 = -2 lowers the
    // elevation by 2 each time, to 5.
    QTest::newRow("to the right and up") << QPoint(7, -12) << 10 << -50 << 5;
  }

  void draggingTurnsTheSurface() {
    QFETCH(QPoint, schritt);
    QFETCH(int, schritte);
    QFETCH(int, rotation);
    QFETCH(int, elevation);
    Logging l(3);
    l.kanal(QStringLiteral("Kollektor"), 50);
    Chart3D c;
    c.resize(900, 600);
    c.show();
    l.uebergeben(c);
    c.zeichnen();
    // Builds run after zeichnen returns, so the test waits for the first one.
    QTRY_COMPARE(c.bauAnzahl(), 1);
    // The pointer is kept so that later builds can be checked to reuse this chart object.
    const chart::SurfaceChart *gebaut = c.bildschirm().letztesChart();
    QVERIFY(gebaut);
    auto *viewer = c.findChild<QChartViewer *>(QStringLiteral("Chart"));
    QVERIFY(viewer);
    QVERIFY(viewer->width() > 300);
    QPoint p(viewer->width() / 2, viewer->height() / 2);
    maus(viewer, QEvent::MouseButtonPress, p, Qt::LeftButton);
    for (int i = 0; i < schritte; ++i) {
      p += schritt;
      maus(viewer, QEvent::MouseMove, p, Qt::LeftButton);
    }
    maus(viewer, QEvent::MouseButtonRelease, p, Qt::NoButton);
    QCOMPARE(c.ansicht().rotation, rotation);
    QCOMPARE(c.ansicht().elevation, elevation);
    const bool gedreht = rotation != -40 || elevation != 25;
    // After release a build is pending only if the view changed. All turns of the drag are
    // gathered into it.
    QCOMPARE(c.bauAusstehend(), gedreht);
    // The wait lets the gathered build run: one more build, or none when nothing turned.
    QTest::qWait(120);
    QCOMPARE(c.bauAnzahl(), gedreht ? 2 : 1);
    // The turned image comes from the surface built for the first one.
    QCOMPARE(c.bildschirm().letztesChart(), gebaut);
    QCOMPARE(gebaut->resamplings(), 1);
  }

  // The screen chart is kept while only the view changes; another surface
  // or frame builds it anew, and each image shows its own view.
  void theScreenChartIsKeptWhileOnlyTheViewChanges_data() {
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("elevation");
    QTest::addColumn<bool>("manuell");
    QTest::addColumn<int>("breite");
    QTest::addColumn<bool>("andereFlaeche");
    QTest::addColumn<bool>("neu");
    QTest::newRow("a turn keeps it") << 60 << 25 << false << 900 << false << false;
    QTest::newRow("a tilt keeps it") << -40 << 70 << false << 900 << false << false;
    QTest::newRow("a box of fixed size keeps it") << -40 << 25 << true << 900 << false << false;
    QTest::newRow("another frame builds anew") << -40 << 25 << false << 700 << false << true;
    // The second Flaeche comes from the same readings but from a separate vorbereiten call, and it
    // still leads to a new chart.
    QTest::newRow("another surface builds anew") << 60 << 25 << false << 900 << true << true;
  }

  void theScreenChartIsKeptWhileOnlyTheViewChanges() {
    QFETCH(int, rotation);
    QFETCH(int, elevation);
    QFETCH(bool, manuell);
    QFETCH(int, breite);
    QFETCH(bool, andereFlaeche);
    QFETCH(bool, neu);
    Reihe r(QDateTime(QDate(2024, 6, 1), QTime(0, 0)), 600, 10 * 144);
    for (size_t i = 0; i < r.werte.size(); ++i)
      r.werte[i] = 20 + 30 * std::sin(double(i % 144) / 144.0 * M_PI);
    const chart3dbau::Flaeche flaeche = r.flaeche();
    chart3dbau::Bildschirm b;
    chart3dbau::Ansicht ansicht;
    // The first image uses the default view at 900×600.
    const QImage erstes = b.bild(flaeche, ansicht, 900, 600);
    const chart::SurfaceChart *gebaut = b.letztesChart();

    ansicht.rotation = rotation;
    ansicht.elevation = elevation;
    ansicht.manuell = manuell;
    // Every row sets a hand-made size, and it takes effect only where manuell is true.
    ansicht.groesse = {200, 250, 150};
    const chart3dbau::Flaeche andere = andereFlaeche ? r.flaeche() : flaeche;
    const QImage bild = b.bild(andere, ansicht, breite, 600);
    QCOMPARE(b.letztesChart() != gebaut, neu);
    QCOMPARE(b.letztesChart()->resamplings(), 1);
    // The same image as a chart built for this view alone.
    QCOMPARE(bild, chart3dbau::baue(andere, ansicht, breite, 600, false)->makeImage());
    QVERIFY(bild != erstes);
  }

  // While the scaling box is checked the size fields stay hidden. Unchecking it switches the view
  // to manual and starts from 400, 435, 400.
  void theScalingBoxSwitchesToTheSizeFields() {
    Logging l(3);
    l.kanal(QStringLiteral("Kollektor"), 50);
    Chart3D c;
    c.resize(900, 600);
    c.show();
    auto *skalierung = c.findChild<QCheckBox *>(QStringLiteral("checkBox_Skalierung"));
    auto *breite = c.findChild<QLineEdit *>(QStringLiteral("lineEdit_Breite"));
    QVERIFY(skalierung && breite);
    QVERIFY(skalierung->isChecked());
    QVERIFY(breite->isHidden());
    l.uebergeben(c);
    skalierung->setChecked(false);
    QVERIFY(!breite->isHidden());
    QVERIFY(c.ansicht().manuell);
    QCOMPARE(c.ansicht().groesse, (chart3dbau::Ausdehnung{400, 435, 400}));
    breite->selectAll();
    // Non-digits are rejected, so typing "2x50" leaves "250". This field sets groesse.y.
    QTest::keyClicks(breite, QStringLiteral("2x50")); // digits only
    QCOMPARE(breite->text(), QStringLiteral("250"));
    QCOMPARE(c.ansicht().groesse.y, 250);
    // "12" typed after "250" stops at four digits, giving 2501.
    QTest::keyClicks(breite, QStringLiteral("12")); // four at most
    QCOMPARE(c.ansicht().groesse.y, 2501);
    // A change of size leads to at least one build.
    QTRY_VERIFY(c.bauAnzahl() >= 1);
    skalierung->setChecked(true);
    QVERIFY(breite->isHidden());
    QVERIFY(!c.ansicht().manuell);
  }

  void channelChoiceAndAnEmptyList() {
    Logging l(3);
    l.kanal(QStringLiteral("Kollektor"), 50);
    l.kanal(QStringLiteral("Speicher"), 20);
    Chart3D c;
    auto *pdf = c.findChild<QPushButton *>(QStringLiteral("button_Diagramm3D_PDF"));
    auto *drucken = c.findChild<QPushButton *>(QStringLiteral("button_Diagramm3D_Drucken"));
    auto *liste = c.findChild<QComboBox *>(QStringLiteral("comboBox_Kanal"));
    // Before any channels are handed over, PDF and printing are disabled.
    QVERIFY(!pdf->isEnabled() && !drucken->isEnabled());
    l.uebergeben(c);
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->itemText(1), QStringLiteral("Speicher"));
    QVERIFY(pdf->isEnabled() && drucken->isEnabled());
    // Speicher has grund 20 against Kollektor's 50 with the same shape, so every hourly median is
    // exactly 30 lower after switching.
    const double kollektor = c.flaeche().wert(1, 12);
    c.on_comboBox_Kanal_activated(1);
    QCOMPARE(c.kanal(), 1);
    QCOMPARE(c.flaeche().wert(1, 12), kollektor - 30);
    // Handed over again (the tab is opened again), the choice stays.
    l.uebergeben(c);
    QCOMPARE(c.kanal(), 1);
    QCOMPARE(liste->currentIndex(), 1);
    // An empty channel list disables both buttons again and leaves a surface of 0 days.
    c.setKanaele({}, l.zeitraum, l.reihe.achse.data());
    QVERIFY(!pdf->isEnabled() && !drucken->isEnabled());
    QCOMPARE(c.flaeche().tage, 0);
  }

  // The page holds a heading line: installation, days and channel.
  void thePdfIsWrittenAndReported_data() {
    QTest::addColumn<int>("tage");
    QTest::addColumn<QString>("titel");
    // 31 days from 1 June end on 1 July, and 365 days from 1 June 2024 end on 31 May 2025; the
    // heading names the first and last days.
    QTest::newRow("a month") << 31 << "Anlage Nord – 01.06.2024 bis 01.07.2024 – Kollektor [°C]";
    QTest::newRow("a year") << 365 << "Anlage Nord – 01.06.2024 bis 31.05.2025 – Kollektor [°C]";
  }

  void thePdfIsWrittenAndReported() {
    QFETCH(int, tage);
    QFETCH(QString, titel);
    QTemporaryDir dir;
    Logging l(tage);
    l.kanal(QStringLiteral("Kollektor"), 50)->setEinheit(QStringLiteral("°C"));
    Chart3D c;
    c.setBezeichnung(QStringLiteral("Anlage Nord"));
    c.resize(900, 600);
    // A plain magenta print picture lets its printed width be found by colour on the rendered
    // page.
    QPixmap bild(748, 40);
    bild.fill(Qt::magenta);
    c.setDruckBild(bild);
    l.uebergeben(c);
    QSignalSpy pfad(&c, &Chart3D::fileSavePathChanged);
    ScriptedResponder r;
    // The file dialog's answer has no extension, and ".pdf" is added. The second answer
    // acknowledges the success message.
    r.push({{"file", dir.filePath(QStringLiteral("drei"))}});
    r.push({{"button", int(QMessageBox::Ok)}});
    c.on_button_Diagramm3D_PDF_clicked();
    const QString datei = dir.filePath(QStringLiteral("drei.pdf"));
    QCOMPARE(r.requests.size(), 2);
    QCOMPARE(r.requests[1]["text"].toString(), datei + QStringLiteral(" wurde erfolgreich gespeichert."));
    QCOMPARE(pfad.size(), 1);
    // The directory is reported once, and only when saving succeeds.
    QCOMPARE(pfad[0][0].toString(), dir.path());
    QCOMPARE(pdfinfo(datei, QStringLiteral("Pages")), QStringLiteral("1"));
    // 842 x 595 points is A4 in landscape.
    QVERIFY2(pdfinfo(datei, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")),
             qPrintable(pdfinfo(datei, QStringLiteral("Page size"))));
    // The picture is 1870 pixels at 171 dpi wide: 10.94 inches.
    QVERIFY(qAbs(flaecheIn(seite(datei, 40), qRgb(255, 0, 255)).width() - 1870.0 / 171 * 40) <= 3);
    QVERIFY2(pdftext(datei).contains(titel), qPrintable(pdftext(datei)));
    // The PDF pictures of the acceptance check, when asked for.
    if (!qEnvironmentVariableIsEmpty("CHART3D_PDF_DIR"))
      QFile::copy(datei,
                  qEnvironmentVariable("CHART3D_PDF_DIR") + QStringLiteral("/chart3d_%1.pdf").arg(tage));
  }

  // Six lines of print text make a picture that, 1870 pixels wide, would
  // reach below the page: it is drawn smaller, whole.
  void aTallPrintPictureStaysOnThePage() {
    QTemporaryDir dir;
    Logging l(3);
    l.kanal(QStringLiteral("Kollektor"), 50);
    Chart3D c;
    // A 700×110 picture: its printed ratio must stay 110 / 700, about 0.157, within 0.01, and it
    // must end above the page's last pixel row.
    QPixmap bild(700, 110);
    bild.fill(Qt::magenta);
    c.setDruckBild(bild);
    l.uebergeben(c);
    ScriptedResponder r;
    r.push({{"file", dir.filePath(QStringLiteral("hoch.pdf"))}});
    r.push({{"button", int(QMessageBox::Ok)}});
    c.on_button_Diagramm3D_PDF_clicked();
    const QImage seite40 = seite(dir.filePath(QStringLiteral("hoch.pdf")), 40);
    const QRect r40 = flaecheIn(seite40, qRgb(255, 0, 255));
    QVERIFY(!r40.isEmpty());
    QVERIFY2(qAbs(double(r40.height()) / r40.width() - 110.0 / 700) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(r40.width()).arg(r40.height())));
    QVERIFY(r40.bottom() < seite40.height() - 1);
  }

  void aFailedPdfIsReportedAndKeepsTheSaveDirectory() {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("ordner.pdf"));
    // A directory where the file should go makes the write fail.
    QVERIFY(QDir().mkdir(ziel)); // not a file: cannot be replaced
    Logging l(3);
    l.kanal(QStringLiteral("Kollektor"), 50);
    Chart3D c;
    l.uebergeben(c);
    QSignalSpy pfad(&c, &Chart3D::fileSavePathChanged);
    ScriptedResponder r;
    r.push({{"file", ziel}});
    r.push({{"button", int(QMessageBox::Ok)}});
    c.on_button_Diagramm3D_PDF_clicked();
    // The failure is reported, no save path is sent, and the directory is left as it was.
    QCOMPARE(r.requests[1]["text"].toString(), ziel + QStringLiteral(" konnte nicht gespeichert werden."));
    QCOMPARE(pfad.size(), 0);
    QVERIFY(QFileInfo(ziel).isDir());
  }

  // Printed through the print dialog onto a printer that writes a PDF: the
  // picture is 1840 pixels at 171 dpi wide on A4 and 1.414 times that on A3,
  // at the printer's every resolution.
  void printingScalesToThePaper_data() {
    QTest::addColumn<int>("papier");
    QTest::addColumn<int>("aufloesung");
    QTest::addColumn<QString>("seitengroesse");
    QTest::addColumn<double>("zoll");
    QTest::newRow("A4") << int(QPageSize::A4) << 1200 << "842 x 595" << 1840.0 / 171;
    QTest::newRow("A3") << int(QPageSize::A3) << 1200 << "1191 x 842" << 1840.0 / 171 * 1.4141961231470923;
    QTest::newRow("A4 at 600 dpi") << int(QPageSize::A4) << 600 << "842 x 595" << 1840.0 / 171;
  }

  void printingScalesToThePaper() {
    QFETCH(int, papier);
    QFETCH(int, aufloesung);
    QFETCH(QString, seitengroesse);
    QFETCH(double, zoll);
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("druck.pdf"));
    Logging l(10);
    l.kanal(QStringLiteral("Kollektor"), 50);
    Chart3D c;
    QPixmap bild(920, 20);
    bild.fill(Qt::magenta);
    c.setDruckBild(bild);
    l.uebergeben(c);
    ScriptedResponder r;
    // The request carries the print dialog object. The handler points its printer at a PDF file
    // with the row's paper and resolution, then accepts; anything else is rejected.
    r.push([&](const QVariantMap &anfrage) {
      auto *dialog = qobject_cast<QPrintDialog *>(anfrage["object"].value<QObject *>());
      if (!dialog)
        return QVariantMap{{"result", int(QDialog::Rejected)}};
      QPrinter *drucker = dialog->printer();
      drucker->setOutputFormat(QPrinter::PdfFormat);
      drucker->setOutputFileName(datei);
      drucker->setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
      drucker->setResolution(aufloesung);
      return QVariantMap{{"result", int(QDialog::Accepted)}};
    });
    c.on_button_Diagramm3D_Drucken_clicked();
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["kind"].toString(), QStringLiteral("dialog"));
    QCOMPARE(pdfinfo(datei, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY2(pdfinfo(datei, QStringLiteral("Page size")).startsWith(seitengroesse),
             qPrintable(pdfinfo(datei, QStringLiteral("Page size"))));
    // At 30 dpi on A4 the expected width is 1840 / 171 * 30, about 322.8 pixels. The 600 dpi row
    // shows the printer resolution does not change it.
    const int breite = flaecheIn(seite(datei, 30), qRgb(255, 0, 255)).width();
    QVERIFY2(qAbs(breite - zoll * 30) <= 3, qPrintable(QString::number(breite)));
  }

  // A box sized by hand is printed in the middle of the page, as large as
  // the fitted box and in the proportions the user gave it; where it sat in
  // the window does not matter.
  void aManualBoxIsFittedOnThePrintedPage_data() {
    QTest::addColumn<chart3dbau::Ausdehnung>("groesse");
    QTest::addColumn<QSize>("rahmen");
    // The fitted box for the print size at the default angles, used as one row's manual size.
    const chart3dbau::Ausdehnung passend =
        chart3dbau::boxAnpassen(chart3dbau::DruckBreite, chart3dbau::DruckHoehe, -40, 25);
    QTest::newRow("a box larger than the page in a small window")
        << chart3dbau::Ausdehnung{4000, 4000, 3000} << QSize(700, 500);
    QTest::newRow("a small box in a large window")
        << chart3dbau::Ausdehnung{100, 120, 80} << QSize(1600, 1000);
    QTest::newRow("a flat wide box") << chart3dbau::Ausdehnung{2500, 300, 100} << QSize(900, 600);
    QTest::newRow("the fitted box's own size") << passend << QSize(900, 600);
  }

  void aManualBoxIsFittedOnThePrintedPage() {
    QFETCH(chart3dbau::Ausdehnung, groesse);
    QFETCH(QSize, rahmen);
    chart3dbau::Ansicht automatisch;
    chart3dbau::Ansicht manuell;
    manuell.manuell = true;
    manuell.groesse = groesse;
    // The automatic layout for the same frame, with the print flag set, is the reference.
    const chart3dbau::BoxLage soll = chart3dbau::boxLage(automatisch, rahmen.width(), rahmen.height(), true);
    const chart3dbau::BoxLage ist = chart3dbau::boxLage(manuell, rahmen.width(), rahmen.height(), true);
    QCOMPARE(ist.mitte, soll.mitte);
    QVERIFY(ist.box.x <= soll.box.x && ist.box.y <= soll.box.y && ist.box.z <= soll.box.z);
    // One extent reaches the fitted box's; the proportions stay.
    QVERIFY(ist.box.x >= soll.box.x - 1 || ist.box.y >= soll.box.y - 1 || ist.box.z >= soll.box.z - 1);
    // f is the factor by which x was scaled. y and z must be scaled by the same factor, within 1.5
    // pixels of rounding: {4000, 4000, 3000} shrinks until one extent meets the fitted box.
    const double f = double(ist.box.x) / groesse.x;
    QVERIFY2(qAbs(double(ist.box.y) / groesse.y - f) * groesse.y <= 1.5 &&
                 qAbs(double(ist.box.z) / groesse.z - f) * groesse.z <= 1.5,
             qPrintable(QStringLiteral("%1 %2 %3").arg(ist.box.x).arg(ist.box.y).arg(ist.box.z)));
    // On the page: the same picture as the fitted box, when it is that size.
    if (groesse == soll.box) {
      Logging l(10);
      l.kanal(QStringLiteral("Kollektor"), 50);
      const chart3dbau::Flaeche flaeche =
          chart3dbau::vorbereiten(l.reihe.achse.data(), l.werte.front().get(), l.n());
      QCOMPARE(chart3dbau::baue(flaeche, manuell, rahmen.width(), rahmen.height(), true)->makeImage(),
               chart3dbau::baue(flaeche, automatisch, rahmen.width(), rahmen.height(), true)->makeImage());
    }
  }

  void cancellingThePrintDialogPrintsNothing() {
    Logging l(3);
    l.kanal(QStringLiteral("Kollektor"), 50);
    Chart3D c;
    l.uebergeben(c);
    ScriptedResponder r;
    r.push({{"result", int(QDialog::Rejected)}});
    c.on_button_Diagramm3D_Drucken_clicked();
    QCOMPARE(r.requests.size(), 1);
    // Only the print dialog is asked. No message box or further dialog follows a rejection.
    QCOMPARE(r.unexpected, 0);
  }
};

QTEST_MAIN(TestChart3D)
#include "tst_chart3d.moc"
