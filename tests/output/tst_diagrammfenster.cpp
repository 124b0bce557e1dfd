// The time window of the 2-D view: range list, choosing a range, day
// navigation, zoom buttons, wheel, hand scroll, zoom rectangle with its kept
// y range, a time shown from the value table, and the window's chart times.

#include <QtTest>
#include <cmath>
#include <limits>
#include <time.h>

#include "charttime.h"
#include "diagrammfenster.h"

namespace {

// Seconds in one day. The window's start and span are counted in seconds from midnight of the
// first logged day, and the axis length is a whole number of these days.
constexpr qint64 Tag = 86400;
// Used as a plot position: the window's span divided by it gives 0, so it stands for the plot's
// left edge and leaves the start where it is.
const double Unendlich = std::numeric_limits<double>::infinity();

// Builds a local clock time on the given day. The test case sets the time zone, so a time on a
// clock-change day keeps the clock reading asked for.
QDateTime um(const QDate &d, int stunde = 0, int minute = 0) {
  return QDateTime(d, QTime(stunde, minute));
}

// A logging with records on every day from `erster` on for `tage` calendar
// days, from 00:00 of the first to 23:59 of the last day, except the days
// (counted from 0) in `ohne`.
DiagrammFenster logging(const QDate &erster, int tage, const QList<int> &ohne = {}) {
  // These are the days that hold records. Days named in `ohne` are left out, so they become gaps
  // that day navigation must skip.
  QList<QDate> liste;
  for (int i = 0; i < tage; ++i)
    if (!ohne.contains(i))
      liste << erster.addDays(i);
  DiagrammFenster f;
  // The logging ends at 23:59 of the last day, so the axis covers `tage` whole days. For example,
  // 3 days give an axis of 3 * 86400 = 259200 s.
  f.setzeLogging(liste, um(erster), um(erster.addDays(tage - 1), 23, 59));
  return f;
}

// Shared first day. All offsets below count whole days from its midnight.
const QDate Mai1(2024, 5, 1);

} // namespace

// Each slot drives a `DiagrammFenster` through one public call, then checks `start` and `spanne`
// in seconds, which entry is shown, and the kept y range.
class TestDiagrammFenster : public QObject {
  Q_OBJECT

private slots:
  // Must run before any `QDateTime` is built, because `tzset` makes the C library read the new
  // `TZ` value.
  void initTestCase() {
    // Clock changes must not shift the window's times: run in a zone that has them.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // The +2 h summer offset in July shows that the zone with clock changes is really in force.
    // Without it, the clock-change rows in the window-times test would prove nothing.
    QCOMPARE(QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);
  }

  // The range list ends with the first fixed range that is at least as long as the logging. For
  // example, 30 hours go past one day, so the list ends at "2 Tage" with 9 entries.
  void rangeList_data() {
    QTest::addColumn<QDateTime>("von");
    QTest::addColumn<QDateTime>("bis");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("letzter");
    QTest::newRow("a logging of 30 hours offers up to two days")
        << um(Mai1) << um(Mai1.addDays(1), 6) << 9 << "2 Tage";
    // Exactly 24 h equals one day. That does not exceed it, so the list stops at "1 Tag".
    QTest::newRow("a logging of exactly one day ends at one day")
        << um(Mai1) << um(Mai1.addDays(1)) << 8 << "1 Tag";
    QTest::newRow("a logging of ten minutes still offers up to one day")
        << um(Mai1, 10) << um(Mai1, 10, 10) << 8 << "1 Tag";
    QTest::newRow("a logging of exactly two weeks ends at two weeks")
        << um(Mai1) << um(Mai1.addDays(14)) << 12 << "2 Wochen";
    // One minute more than 14 days no longer fits two weeks, so one more entry is added.
    QTest::newRow("a logging a minute longer than two weeks offers a month")
        << um(Mai1) << um(Mai1.addDays(14), 0, 1) << 13 << "1 Monat";
    QTest::newRow("a logging of exactly 365 days ends at one year")
        << um(Mai1) << um(Mai1.addDays(365)) << 16 << "1 Jahr";
    QTest::newRow("a logging a minute longer than 365 days offers two years")
        << um(Mai1) << um(Mai1.addDays(365), 0, 1) << 17 << "2 Jahre";
  }

  // Puts every calendar day from start to end into the day list. This makes the list's length
  // depend only on the logged duration.
  void rangeList() {
    QFETCH(QDateTime, von);
    QFETCH(QDateTime, bis);
    QFETCH(int, anzahl);
    QFETCH(QString, letzter);
    QList<QDate> tage;
    for (QDate d = von.date(); d <= bis.date(); d = d.addDays(1))
      tage << d;
    DiagrammFenster f;
    f.setzeLogging(tage, von, bis);
    const QStringList texte = f.bereichTexte();
    QCOMPARE(f.bereichAnzahl(), anzahl);
    QCOMPARE(texte.size(), anzahl);
    QCOMPARE(texte.first(), QStringLiteral("5 Minuten"));
    QCOMPARE(texte.last(), letzter);
    // Whatever the logging length, the starting entry is one day, and a new logging opens on the
    // first day's window.
    QCOMPARE(texte.at(DiagrammFenster::StartBereich), QStringLiteral("1 Tag"));
    QCOMPARE(f.spanne, Tag);
    QCOMPARE(f.start, 0);
  }

  // Here the lists are built from records on whole days, and the last entry is always the whole
  // logging. The entry before it must fit inside the logged days by calendar.
  void offeredRanges_data() {
    QTest::addColumn<QDate>("erster");
    QTest::addColumn<int>("tage");
    QTest::addColumn<QString>("letzterBereich");
    QTest::newRow("a 30-day logging offers two weeks but no month of 30 days, then the whole")
        << QDate(2024, 4, 1) << 30 << "2 Wochen";
    // 30 days from 1 May reach 30 May only, which is short of a calendar month from 1 May, so no
    // month is offered.
    QTest::newRow("a 30-day logging from a 31-day month offers no month either")
        << QDate(2024, 5, 1) << 30 << "2 Wochen";
    QTest::newRow("a logging of 31 days in April and May offers one month")
        << QDate(2024, 4, 1) << 31 << "1 Monat";
    QTest::newRow("a one-day logging offers the hours only") << Mai1 << 1 << "12 Stunden";
    QTest::newRow("a logging of 365 days offers six months") << QDate(2023, 1, 1) << 365 << "6 Monate";
    // 366 days from 1 January 2023 cover a full calendar year, while 365 days stop at six months.
    QTest::newRow("a logging of 366 days offers a year") << QDate(2023, 1, 1) << 366 << "1 Jahr";
  }

  void offeredRanges() {
    QFETCH(QDate, erster);
    QFETCH(int, tage);
    QFETCH(QString, letzterBereich);
    const DiagrammFenster f = logging(erster, tage);
    const QList<int> liste = f.angeboteneBereiche();
    QVERIFY(liste.size() >= 2);
    QCOMPARE(liste.last(), int(DiagrammFenster::GanzesLogging));
    QCOMPARE(DiagrammFenster::bereichText(liste.last()), QStringLiteral("Gesamtes Logging"));
    QCOMPARE(DiagrammFenster::bereichText(liste.at(liste.size() - 2)), letzterBereich);
    // Entry 0 is the shortest range, five minutes, and it is always offered.
    QCOMPARE(liste.first(), 0);
  }

  void shownRange_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<int>("bereich");
    QTest::addColumn<QString>("text");
    QTest::newRow("a chosen week is shown as that entry") << "week" << 10 << "";
    QTest::newRow("the whole logging chosen is shown as that entry") << "whole" << 17 << "";
    // Zooming out multiplies the day by 1.4: 86400 * 1.4 = 120960 s, which is 1 day 9 h 36 min.
    // Minutes are dropped once there are days, giving "1 Tag 9 Std.".
    QTest::newRow("zooming out of a day by 40 % shows a free span") << "zoomout" << -1 << "1 Tag 9 Std.";
    // Zooming in multiplies by 0.8: 86400 * 0.8 = 69120 s, which is 19 h 12 min. That matches no
    // list entry, so the shown entry is -1.
    QTest::newRow("zooming into a day by 20 % shows hours and minutes")
        << "zoomin" << -1 << "19 Std. 12 Min.";
    // Ten zoom-outs give 86400 * 1.4^10, about 29 days. That is past the 20-day axis, so the
    // window becomes the whole logging.
    QTest::newRow("zooming out past the end shows the whole logging") << "far" << 17 << "";
  }

  void shownRange() {
    QFETCH(QString, aktion);
    QFETCH(int, bereich);
    QFETCH(QString, text);
    DiagrammFenster f = logging(Mai1, 20);
    f.waehleBereich(DiagrammFenster::StartBereich);
    QCOMPARE(f.gezeigterBereich(), int(DiagrammFenster::StartBereich));
    if (aktion == QLatin1String("week"))
      f.waehleBereich(10);
    else if (aktion == QLatin1String("whole"))
      f.waehleBereich(DiagrammFenster::GanzesLogging);
    else if (aktion == QLatin1String("zoomout"))
      f.zoomOut();
    else if (aktion == QLatin1String("zoomin"))
      f.zoomIn();
    else
      for (int i = 0; i < 10; ++i)
        f.zoomOut();
    // A span that matches no entry reports -1, and only then is it shown as free text.
    QCOMPARE(f.gezeigterBereich(), bereich);
    if (bereich < 0)
      QCOMPARE(DiagrammFenster::spanneText(f.spanne), text);
    if (bereich == DiagrammFenster::GanzesLogging)
      QCOMPARE(f.spanne, 20 * Tag);
  }

  void spanText_data() {
    QTest::addColumn<qint64>("sekunden");
    QTest::addColumn<QString>("text");
    // 4 days 6 h 59 s: with days present, the minutes and seconds are cut off, not rounded.
    QTest::newRow("days and hours drop the minutes") << qint64(4 * Tag + 6 * 3600 + 59) << "4 Tage 6 Std.";
    QTest::newRow("one day alone") << Tag << "1 Tag";
    QTest::newRow("hours and minutes below a day") << qint64(2 * 3600 + 30 * 60) << "2 Std. 30 Min.";
    // 331 s is 5.52 minutes, which rounds to 6.
    QTest::newRow("seconds round to the nearest minute") << qint64(5 * 60 + 31) << "6 Min.";
    // Anything below a minute shows one minute, never zero.
    QTest::newRow("less than a minute shows one minute") << qint64(10) << "1 Min.";
  }

  void spanText() {
    QFETCH(qint64, sekunden);
    QFETCH(QString, text);
    QCOMPARE(DiagrammFenster::spanneText(sekunden), text);
  }

  // Calendar ranges are measured forward from the current day. Here that is 31 January 2024, a
  // leap year, so a month cannot keep day 31 and ends on 29 February.
  void rangeSeconds_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("sekunden");
    QTest::newRow("a week is fixed") << 10 << qint64(604800);
    QTest::newRow("a month from 31 January of a leap year ends on 29 February") << 12 << 29 * Tag;
    QTest::newRow("two months from 31 January end on 31 March") << 13 << 60 * Tag;
    // 31 January to 31 July: 29 + 31 + 30 + 31 + 30 + 31 = 182 days.
    QTest::newRow("six months from 31 January end on 31 July") << 14 << 182 * Tag;
    QTest::newRow("a year from January of a leap year has 366 days") << 15 << 366 * Tag;
    QTest::newRow("two years from January of a leap year have 731 days") << 16 << 731 * Tag;
    // Past the list and -1 both fall back to one day rather than failing.
    QTest::newRow("an index past the list counts as a day") << 17 << Tag;
    QTest::newRow("no entry chosen counts as a day") << -1 << Tag;
  }

  void rangeSeconds() {
    QFETCH(int, index);
    QFETCH(qint64, sekunden);
    // Three years from 2023 leave room for two years counted from 31 January 2024.
    DiagrammFenster f = logging(QDate(2023, 1, 1), 3 * 365);
    f.waehleTag(QDate(2024, 1, 31));
    QCOMPARE(f.aktuellerTag(), QDate(2024, 1, 31));
    QCOMPARE(f.bereichSekunden(index), sekunden);
  }

  void chooseRange_data() {
    QTest::addColumn<int>("tage");
    QTest::addColumn<qint64>("startVorher");
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("spanne");
    QTest::newRow("a range starts at midnight of the day the window starts in")
        << 10 << 3 * Tag + 10800 << 4 << 3 * Tag << qint64(7200);
    QTest::newRow("a range longer than the logging shows the whole logging from its start")
        << 5 << 2 * Tag << 10 << qint64(0) << 5 * Tag;
    QTest::newRow("a week chosen on the last day ends at the end of the axis")
        << 20 << 19 * Tag << 10 << 13 * Tag << 7 * Tag;
  }

  void chooseRange() {
    QFETCH(int, tage);
    QFETCH(qint64, startVorher);
    QFETCH(int, index);
    QFETCH(qint64, start);
    QFETCH(qint64, spanne);
    DiagrammFenster f = logging(Mai1, tage);
    f.start = startVorher;
    f.waehleBereich(index);
    QCOMPARE(f.start, start);
    QCOMPARE(f.spanne, spanne);
  }

  // Offsets 3 and 4 (4 and 5 May) hold no record. The axis still spans 7 days, because it runs
  // from the first to the last listed day.
  void dayNavigation_data() {
    // Records on 1, 2, 3, 6 and 7 May: the axis has 7 days.
    QTest::addColumn<qint64>("spanne");
    QTest::addColumn<qint64>("startVorher");
    QTest::addColumn<QString>("aktion"); // "<" previous, ">" next, or a day chosen in the list
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<qint64>("start");
    QTest::newRow("previous on the first day stays there") << Tag << qint64(0) << "<" << Mai1 << qint64(0);
    QTest::newRow("next on the last day stays there") << Tag << 6 * Tag << ">" << Mai1.addDays(6) << 6 * Tag;
    QTest::newRow("next skips the days without records")
        << Tag << 2 * Tag << ">" << Mai1.addDays(5) << 5 * Tag;
    QTest::newRow("previous skips the days without records")
        << Tag << 5 * Tag << "<" << Mai1.addDays(2) << 2 * Tag;
    // A start of 1 day plus 20000 s lies inside 2 May. Going back moves to the previous day with
    // records, 1 May, not to midnight of 2 May.
    QTest::newRow("previous from the middle of a day goes to the day before")
        << Tag << Tag + 20000 << "<" << Mai1 << qint64(0);
    // A start 1 h into 4 May lies in the gap. It counts as 3 May, so the next day with records is
    // 6 May at 5 * 86400.
    QTest::newRow("a window starting in a gap counts from the last day before it")
        << Tag << 3 * Tag + 3600 << ">" << Mai1.addDays(5) << 5 * Tag;
    // A two-day window may start at most at 7 - 2 = 5 days. Going to 7 May would pass the axis
    // end, so the start stays at 5 days.
    QTest::newRow("next with a two-day window stops at the end of the axis")
        << 2 * Tag << 5 * Tag << ">" << Mai1.addDays(5) << 5 * Tag;
    QTest::newRow("a day chosen in the list starts the window there")
        << Tag << qint64(0) << "06.05.2024" << Mai1.addDays(5) << 5 * Tag;
    // Choosing 7 May with a two-day window is also pulled back to day 5. The current day follows
    // the start, so it reads 6 May.
    QTest::newRow("the last day chosen with a two-day window ends at the end of the axis")
        << 2 * Tag << qint64(0) << "07.05.2024" << Mai1.addDays(5) << 5 * Tag;
  }

  void dayNavigation() {
    QFETCH(qint64, spanne);
    QFETCH(qint64, startVorher);
    QFETCH(QString, aktion);
    QFETCH(QDate, tag);
    QFETCH(qint64, start);
    DiagrammFenster f = logging(Mai1, 7, {3, 4});
    // Gap days still count in the axis length: 7 * 86400.
    QCOMPARE(f.gesamt, 7 * Tag);
    f.spanne = spanne;
    f.start = startVorher;
    if (aktion == QLatin1String("<"))
      f.vorherigerTag();
    else if (aktion == QLatin1String(">"))
      f.naechsterTag();
    else
      f.waehleTag(QDate::fromString(aktion, QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(f.start, start);
    // Day navigation moves the window only and never changes its span.
    QCOMPARE(f.spanne, spanne);
    QCOMPARE(f.aktuellerTag(), tag);
    // The list's current day and the day of the window's start must agree after every navigation.
    QCOMPARE(f.tagDesStarts(), tag);
  }

  void dayListKeepsEachDateOnceInOrder() {
    // A controller clock set back makes a date come back after a later one.
    DiagrammFenster f;
    // An unordered list with a repeated day. The end time lies before the last listed day, yet the
    // axis runs to the end of 3 May.
    f.setzeLogging({Mai1, Mai1.addDays(2), Mai1.addDays(1), Mai1.addDays(2)}, um(Mai1),
                   um(Mai1.addDays(1), 12));
    // Days are sorted and each is kept once, whatever order or repeats came in.
    QCOMPARE(f.tagListe(), (QList<QDate>{Mai1, Mai1.addDays(1), Mai1.addDays(2)}));
    QCOMPARE(f.gesamt, 3 * Tag);
    QCOMPARE(f.ursprung, um(Mai1));

    // An empty day list with invalid times leaves the window without a logging.
    f.setzeLogging({}, QDateTime(), QDateTime());
    QVERIFY(!f.hatLogging());
    // With no logging, navigation, range choice and showing a time must all do nothing: the start
    // stays 0 and no marker is set.
    f.naechsterTag();
    f.waehleBereich(10);
    f.zeigeZeitpunkt(um(Mai1, 12));
    QCOMPARE(f.start, 0);
    QVERIFY(!f.markerAn);
  }

  void zoomButtons_data() {
    QTest::addColumn<int>("tage");
    QTest::addColumn<qint64>("startVorher");
    QTest::addColumn<qint64>("spanneVorher");
    QTest::addColumn<bool>("hinein");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("spanne");
    QTest::addColumn<bool>("hineinMoeglich");
    QTest::addColumn<bool>("herausMoeglich");
    QTest::newRow("zooming in from 360 s gives 288 s and ends zooming in")
        << 1 << qint64(1000) << qint64(360) << true << qint64(1036) << qint64(288) << false << true;
    QTest::newRow("zooming in at the minimum stays at the minimum")
        << 1 << qint64(1000) << qint64(300) << true << qint64(1000) << qint64(300) << false << true;
    QTest::newRow("zooming in keeps the window's centre")
        << 3 << Tag << Tag << true << qint64(95040) << qint64(69120) << true << true;
    QTest::newRow("zooming out keeps the window's centre")
        << 3 << Tag << Tag << false << qint64(69120) << qint64(120960) << true << true;
    QTest::newRow("zooming out at the start stays at the start")
        << 3 << qint64(0) << Tag << false << qint64(0) << qint64(120960) << true << true;
    QTest::newRow("zooming out at the end stays at the end")
        << 3 << 2 * Tag << Tag << false << qint64(138240) << qint64(120960) << true << true;
    QTest::newRow("zooming out past the total shows the whole logging from its start")
        << 3 << qint64(50000) << qint64(200000) << false << qint64(0) << 3 * Tag << true << false;
  }

  void zoomButtons() {
    QFETCH(int, tage);
    QFETCH(qint64, startVorher);
    QFETCH(qint64, spanneVorher);
    QFETCH(bool, hinein);
    QFETCH(qint64, start);
    QFETCH(qint64, spanne);
    QFETCH(bool, hineinMoeglich);
    QFETCH(bool, herausMoeglich);
    DiagrammFenster f = logging(Mai1, tage);
    f.start = startVorher;
    f.spanne = spanneVorher;
    hinein ? f.zoomIn() : f.zoomOut();
    QCOMPARE(f.start, start);
    QCOMPARE(f.spanne, spanne);
    QCOMPARE(f.zoomInMoeglich(), hineinMoeglich);
    QCOMPARE(f.zoomOutMoeglich(), herausMoeglich);
    // The scroll bar's range ends where the window touches the axis end.
    QCOMPARE(f.scrollMaximum(), tage * Tag - spanne);
  }

  void wheel_data() {
    QTest::addColumn<int>("tage");
    QTest::addColumn<qint64>("startVorher");
    QTest::addColumn<qint64>("spanne");
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("start");
    // One wheel step moves an eighth of the span, 86400 / 8 = 10800 s. A positive turn moves
    // earlier.
    QTest::newRow("a forward turn moves a day window 10800 s earlier")
        << 3 << Tag << Tag << 1.0 << qint64(75600);
    QTest::newRow("a backward turn moves a day window 10800 s later")
        << 3 << Tag << Tag << -1.0 << qint64(97200);
    QTest::newRow("a turn moves a week window by an eighth")
        << 30 << qint64(1000000) << 7 * Tag << -1.0 << qint64(1075600);
    // 1001 / 8 is 125.125. Only the 125 whole seconds are moved.
    QTest::newRow("an eighth of the span drops its remainder")
        << 3 << qint64(5000) << qint64(1001) << -1.0 << qint64(5125);
    QTest::newRow("the wheel stops at the start") << 3 << qint64(5000) << Tag << 1.0 << qint64(0);
    // 170000 + 10800 passes the largest start, 259200 - 86400 = 172800, so the start stops there.
    QTest::newRow("the wheel stops at the end") << 3 << qint64(170000) << Tag << -1.0 << 2 * Tag;
  }

  void wheel() {
    QFETCH(int, tage);
    QFETCH(qint64, startVorher);
    QFETCH(qint64, spanne);
    QFETCH(double, x);
    QFETCH(qint64, start);
    DiagrammFenster f = logging(Mai1, tage);
    f.start = startVorher;
    f.spanne = spanne;
    f.rad(x);
    QCOMPARE(f.start, start);
    QCOMPARE(f.spanne, spanne);
  }

  void handScroll_data() {
    QTest::addColumn<qint64>("startVorher");
    QTest::addColumn<qint64>("spanne");
    QTest::addColumn<int>("richtungX");
    QTest::addColumn<double>("prozentX");
    QTest::addColumn<int>("schritte");
    QTest::addColumn<qint64>("start");
    QTest::newRow("dragging left moves the window later by span / percent")
        << Tag << Tag << 2 << 800.0 << 1 << qint64(86508);
    QTest::newRow("dragging right moves the window earlier")
        << Tag << Tag << 3 << 800.0 << 1 << qint64(86292);
    QTest::newRow("no horizontal percent moves nothing") << Tag << Tag << 3 << 0.0 << 1 << Tag;
    // 300 / 800 = 0.375 s per step. Eight steps add up to 3 s instead of being lost to rounding at
    // each step.
    QTest::newRow("fractions of a second on a short window add up")
        << Tag << qint64(300) << 2 << 800.0 << 8 << qint64(86403);
    // 50 - 86400 / 100 = 50 - 864 is below 0, so the start stops at 0.
    QTest::newRow("dragging stops at the start") << qint64(50) << Tag << 3 << 100.0 << 1 << qint64(0);
  }

  void handScroll() {
    QFETCH(qint64, startVorher);
    QFETCH(qint64, spanne);
    QFETCH(int, richtungX);
    QFETCH(double, prozentX);
    QFETCH(int, schritte);
    QFETCH(qint64, start);
    DiagrammFenster f = logging(Mai1, 3);
    f.start = startVorher;
    f.spanne = spanne;
    for (int i = 0; i < schritte; ++i)
      f.handScroll(richtungX, 1, prozentX, 0);
    QCOMPARE(f.start, start);
  }

  void handScrollMovesTheKeptYRange_data() {
    QTest::addColumn<int>("richtungY");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // The kept range from the rectangle is 50 .. 75, 25 high. Divided by 5 that gives 5, so
    // dragging down gives 55 .. 80.
    QTest::newRow("dragging down raises the range by its height / percent") << 1 << 55.0 << 80.0;
    QTest::newRow("dragging up lowers it") << 0 << 45.0 << 70.0;
  }

  void handScrollMovesTheKeptYRange() {
    QFETCH(int, richtungY);
    QFETCH(double, min);
    QFETCH(double, max);
    DiagrammFenster f = logging(Mai1, 3);
    f.yGelesen(0, 100);
    // With an infinite position and resolution 1, the time window stays as it is. Only the y range
    // is set from the rectangle.
    f.zoomRechteck(2, 4, Unendlich, 1);
    double a = 0, b = 0;
    QVERIFY(f.yFuerBau(&a, &b));
    f.handScroll(2, richtungY, 0, 5);
    QVERIFY(f.yFuerBau(&a, &b));
    QCOMPARE(a, min);
    QCOMPARE(b, max);
  }

  void zoomRectangle_data() {
    QTest::addColumn<qint64>("startVorher");
    QTest::addColumn<qint64>("spanneVorher");
    QTest::addColumn<double>("startPosition");
    QTest::addColumn<double>("aufloesung");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("spanne");
    QTest::newRow("a rectangle moves the start by span / position and divides the span")
        << Tag << Tag << 4.0 << 2.0 << qint64(108000) << qint64(43200);
    QTest::newRow("a rectangle at the plot's left edge keeps the start")
        << Tag << Tag << Unendlich << 4.0 << Tag << qint64(21600);
    QTest::newRow("a rectangle never makes the span smaller than 300 s")
        << qint64(1000) << qint64(3600) << 2.0 << 100.0 << qint64(2800) << qint64(300);
    QTest::newRow("a rectangle near the end stays inside the axis")
        << 2 * Tag << Tag << 1.25 << 2.0 << 2 * Tag + 43200 << qint64(43200);
  }

  void zoomRectangle() {
    QFETCH(qint64, startVorher);
    QFETCH(qint64, spanneVorher);
    QFETCH(double, startPosition);
    QFETCH(double, aufloesung);
    QFETCH(qint64, start);
    QFETCH(qint64, spanne);
    DiagrammFenster f = logging(Mai1, 3);
    f.start = startVorher;
    f.spanne = spanneVorher;
    f.zoomRechteck(2, 4, startPosition, aufloesung);
    QCOMPARE(f.start, start);
    QCOMPARE(f.spanne, spanne);
    // Every rectangle turns on the manual y range, whatever it does to the time window.
    QVERIFY(f.yManuellAn());
  }

  void zoomRectangleYRange_data() {
    // The last range drawn is 0 .. 100; ProzentYOben 2 puts the rectangle's
    // bottom at half the plot height, ProzentXUnten 4 its top at a quarter.
    QTest::addColumn<QString>("ablauf"); // r: a rectangle, b: a build
    QTest::addColumn<double>("yOben");
    QTest::addColumn<double>("xUnten");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Half and a quarter of the range 0 .. 100 give a bottom of 50 and a top of 75.
    QTest::newRow("the range is the values at the rectangle's edges") << "rb" << 2.0 << 4.0 << 50.0 << 75.0;
    QTest::newRow("the range is computed once and kept by later builds")
        << "rbbb" << 2.0 << 4.0 << 50.0 << 75.0;
    // The second rectangle applies the same fractions to 50 .. 75: 75 - 12.5 = 62.5 and 75 - 6.25
    // = 68.75.
    QTest::newRow("a second rectangle after a build zooms into the first")
        << "rbrb" << 2.0 << 4.0 << 62.5 << 68.75;
    QTest::newRow("a second rectangle before the build zooms into the first")
        << "rrb" << 2.0 << 4.0 << 62.5 << 68.75;
    // Equal edge positions give no height, so the last range drawn is kept as it is.
    QTest::newRow("a rectangle without height keeps the last range") << "rb" << 2.0 << 2.0 << 0.0 << 100.0;
  }

  void zoomRectangleYRange() {
    QFETCH(QString, ablauf);
    QFETCH(double, yOben);
    QFETCH(double, xUnten);
    QFETCH(double, min);
    QFETCH(double, max);
    DiagrammFenster f = logging(Mai1, 3);
    double a = 0, b = 0;
    // With no range read and no rectangle yet, there is no fixed range to build with.
    QVERIFY(!f.yFuerBau(&a, &b));
    f.yGelesen(0, 100);
    for (const QChar c : ablauf) {
      if (c == QLatin1Char('r')) {
        f.zoomRechteck(yOben, xUnten, Unendlich, 1);
      } else {
        QVERIFY(f.yFuerBau(&a, &b));
        // A build with the fixed range reads back what it was given.
        f.yGelesen(a - 1000, b + 1000);
      }
    }
    QCOMPARE(a, min);
    QCOMPARE(b, max);
  }

  void keptYRange_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("behalten");
    QTest::newRow("moving the scroll bar keeps the zoomed y range") << "slider" << true;
    QTest::newRow("a scroll bar value keeps it") << "value" << true;
    QTest::newRow("the wheel keeps it") << "wheel" << true;
    QTest::newRow("hand scrolling keeps it") << "hand" << true;
    QTest::newRow("choosing a day in the list keeps it") << "day" << true;
    QTest::newRow("zooming in keeps it") << "in" << true;
    QTest::newRow("choosing a range drops it") << "range" << false;
    QTest::newRow("the previous day button drops it") << "previous" << false;
    QTest::newRow("the next day button drops it") << "next" << false;
    QTest::newRow("zooming out drops it") << "out" << false;
    QTest::newRow("hiding a channel drops it") << "hide" << false;
  }

  void keptYRange() {
    QFETCH(QString, aktion);
    QFETCH(bool, behalten);
    DiagrammFenster f = logging(Mai1, 10);
    f.waehleTag(Mai1.addDays(4));
    f.yGelesen(0, 100);
    // This rectangle also changes the time window, but the y range is 50 .. 75 as before.
    f.zoomRechteck(2, 4, 4, 2);
    double a = 0, b = 0;
    QVERIFY(f.yFuerBau(&a, &b));
    if (aktion == QLatin1String("slider"))
      f.scrollBewegt(int(f.start + 3600));
    else if (aktion == QLatin1String("value"))
      f.scrollWert(int(f.start - 3600));
    else if (aktion == QLatin1String("wheel"))
      f.rad(1);
    else if (aktion == QLatin1String("hand"))
      f.handScroll(2, 1, 800, 0);
    else if (aktion == QLatin1String("day"))
      f.waehleTag(Mai1.addDays(7));
    else if (aktion == QLatin1String("in"))
      f.zoomIn();
    else if (aktion == QLatin1String("range"))
      f.waehleBereich(7);
    else if (aktion == QLatin1String("previous"))
      f.vorherigerTag();
    else if (aktion == QLatin1String("next"))
      f.naechsterTag();
    else if (aktion == QLatin1String("out"))
      f.zoomOut();
    else if (aktion == QLatin1String("hide"))
      f.yZuruecksetzen();
    a = b = 0;
    QCOMPARE(f.yFuerBau(&a, &b), behalten);
    if (behalten) {
      QCOMPARE(a, 50.0);
      QCOMPARE(b, 75.0);
    } else {
      // The next automatic build's range is what a new rectangle starts from.
      f.yGelesen(200, 300);
      f.zoomRechteck(2, 4, Unendlich, 1);
      QVERIFY(f.yFuerBau(&a, &b));
      // After the range is dropped, a rectangle works from the newly read 200 .. 300: its bottom
      // is 250 and its top is 275.
      QCOMPARE(a, 250.0);
      QCOMPARE(b, 275.0);
    }
  }

  void showDataPoint_data() {
    QTest::addColumn<int>("tage");
    QTest::addColumn<QDateTime>("zeit");
    QTest::addColumn<qint64>("start");
    QTest::newRow("a time from the table shows its whole day with the marker")
        << 10 << um(Mai1.addDays(3), 13, 30) << 3 * Tag;
    QTest::newRow("a one-day logging, whose list ends at one day, shows that day")
        << 1 << um(Mai1, 10) << qint64(0);
    // A time 40 days on lies past the 10-day axis, so the window shows the last day, 9 * 86400.
    QTest::newRow("a time after the logging shows its last day") << 10 << um(Mai1.addDays(40)) << 9 * Tag;
  }

  void showDataPoint() {
    QFETCH(int, tage);
    QFETCH(QDateTime, zeit);
    QFETCH(qint64, start);
    DiagrammFenster f = logging(Mai1, tage);
    // The window starts wider than a day, up to a week, so the test shows that showing a time sets
    // the span back to one day.
    f.spanne = qMin<qint64>(tage * Tag, 7 * Tag);
    f.start = 0;
    f.zeigeZeitpunkt(zeit);
    QCOMPARE(f.start, start);
    QCOMPARE(f.spanne, Tag);
    QVERIFY(f.markerAn);
    QCOMPARE(f.markerZeit, zeit);
  }

  void windowTimes_data() {
    QTest::addColumn<QDate>("erster");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("spanne");
    QTest::addColumn<double>("x");
    QTest::addColumn<QDateTime>("zeit");
    QTest::newRow("the middle of a spring clock-change day is 12:00 on the clock")
        << QDate(2024, 3, 31) << qint64(0) << Tag << 2.0 << um(QDate(2024, 3, 31), 12);
    QTest::newRow("the middle of an autumn clock-change day is 12:00 on the clock")
        << QDate(2024, 10, 27) << qint64(0) << Tag << 2.0 << um(QDate(2024, 10, 27), 12);
    // A quarter of a week is 151200 s, which is 1 day 18 h. From a start of 2 May that gives 3 May
    // 18:00.
    QTest::newRow("a quarter into a week window") << Mai1 << Tag << 7 * Tag << 4.0 << um(Mai1.addDays(2), 18);
    QTest::newRow("the plot's left edge is the window's start")
        << Mai1 << Tag + 600 << Tag << Unendlich << um(Mai1.addDays(1), 0, 10);
    // A negative position lies left of the plot and gives an invalid time.
    QTest::newRow("a position left of the plot has no time") << Mai1 << Tag << Tag << -3.0 << QDateTime();
  }

  void windowTimes() {
    QFETCH(QDate, erster);
    QFETCH(qint64, start);
    QFETCH(qint64, spanne);
    QFETCH(double, x);
    QFETCH(QDateTime, zeit);
    DiagrammFenster f = logging(erster, 10);
    f.start = start;
    f.spanne = spanne;
    // The window's left edge is the chart time of the first day's midnight plus `start`, and its
    // right edge is `spanne` further on.
    QCOMPARE(f.t0(), chart::ChartTime::fromDateTime(erster) + double(start));
    QCOMPARE(f.t1() - f.t0(), double(spanne));
    QCOMPARE(f.zeitBeiMaus(x), zeit);
  }
};

QTEST_GUILESS_MAIN(TestDiagrammFenster)
#include "tst_diagrammfenster.moc"
