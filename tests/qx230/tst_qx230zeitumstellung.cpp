// Loggings across the changes to and from summer time (run with
// TZ=Europe/Berlin): every slot has a valid local time one interval after the
// one before, and every record lands in the slot of its wall-clock time.

#include "dlfbau.h"
#include "qx230core.h"
#include "raster.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace qx230;
using namespace dlfbau;

class TstQx230Zeitumstellung : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    if (QDateTime(QDate(2023, 3, 26), QTime(12, 0)).offsetFromUtc() != 7200)
      QSKIP("needs TZ=Europe/Berlin");
  }

  // The local times of the grid are those of one conversion per slot, in
  // everything that can be asked of them, for any slot length and around
  // both changes.
  void zeitenWieEinzeln_data() {
    QTest::addColumn<QDateTime>("anfang");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("anzahl");
    const QDateTime maerz(QDate(2023, 3, 24), QTime(0, 0));
    const QDateTime oktober(QDate(2023, 10, 27), QTime(0, 0));
    QTest::newRow("minutes across March") << maerz << 60 << 5 * 1440;
    QTest::newRow("minutes across October") << oktober << 60 << 5 * 1440;
    QTest::newRow("seconds, from inside the last hour before a change")
        << QDateTime(QDate(2023, 3, 26), QTime(1, 37, 13)) << 1 << 3 * 3600;
    QTest::newRow("7 seconds across October") << oktober.addDays(2) << 7 << 86400 / 7;
    QTest::newRow("10 minutes across March") << maerz << 600 << 5 * 144;
    QTest::newRow("half hours across October") << oktober << 1800 << 5 * 48;
    QTest::newRow("45 minutes across March") << maerz << 2700 << 5 * 32;
    QTest::newRow("hours across October") << oktober << 3600 << 5 * 24;
    QTest::newRow("one slot") << oktober << 60 << 1;
    QTest::newRow("no slot") << oktober << 60 << 0;
  }
  void zeitenWieEinzeln() {
    QFETCH(QDateTime, anfang);
    QFETCH(int, schritt);
    QFETCH(int, anzahl);
    const qint64 basis = anfang.toSecsSinceEpoch();
    std::vector<QDateTime> zeiten(size_t(anzahl) + 1);
    const QDateTime wache(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    zeiten[size_t(anzahl)] = wache;
    fuelleZeiten(zeiten.data(), quint32(anzahl), basis, schritt);
    for (int i = 0; i < anzahl; ++i) {
      const QDateTime erwartet = QDateTime::fromSecsSinceEpoch(basis + qint64(i) * schritt, Qt::LocalTime);
      const QDateTime &z = zeiten[size_t(i)];
      const QString wo = QStringLiteral("slot %1: %2 instead of %3")
                             .arg(i)
                             .arg(z.toString(Qt::ISODate), erwartet.toString(Qt::ISODate));
      QVERIFY2(z.timeSpec() == Qt::LocalTime && z.isValid(), qPrintable(wo));
      QVERIFY2(z.date() == erwartet.date() && z.time() == erwartet.time(), qPrintable(wo));
      QVERIFY2(z.toMSecsSinceEpoch() == erwartet.toMSecsSinceEpoch(), qPrintable(wo));
      QVERIFY2(z.offsetFromUtc() == erwartet.offsetFromUtc(), qPrintable(wo));
      QVERIFY2(z.isDaylightTime() == erwartet.isDaylightTime(), qPrintable(wo));
    }
    QCOMPARE(zeiten[size_t(anzahl)].timeSpec(), Qt::UTC); // nothing written past the end
    QCOMPARE(zeiten[size_t(anzahl)], wache);
  }

  void umstellung_data() {
    QTest::addColumn<QDate>("erster");
    QTest::addColumn<int>("rasterSlots");
    // three days of 1440 minutes; in March the elapsed time is an hour shorter
    // and the grid ends with the third day, not an hour into the fourth
    QTest::newRow("March, hour skipped") << QDate(2023, 3, 25) << 3 * 1440 - 60;
    // in October an hour longer: the grid reaches the end of the third day
    QTest::newRow("October, hour repeated") << QDate(2023, 10, 28) << 3 * 1440 + 60;
  }
  void umstellung() {
    QFETCH(QDate, erster);
    QFETCH(int, rasterSlots);
    QTemporaryDir dir;
    QStringList pfade;
    struct Satz {
      qint64 sekunden; // the record's instant
      qint16 wert;
    };
    QList<Satz> geschrieben;
    for (int tag = 0; tag < 3; ++tag) {
      const QDate d = erster.addDays(tag);
      Kopf k;
      k.kanaele = 1;
      QByteArray b = kopf(k);
      // the controller's clock follows the local time: it skips an hour, or
      // shows one twice, the second pass after the first
      const qint64 ende = QDateTime(d.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
      qint16 wert = qint16(tag * 2000);
      for (qint64 t = QDateTime(d, QTime(0, 0)).toSecsSinceEpoch(); t < ende; t += 60, ++wert) {
        const QTime wand = QDateTime::fromSecsSinceEpoch(t).time();
        b += satz(stempel(d, wand.hour(), wand.minute()), {wert}, true);
        geschrieben << Satz{t, wert};
      }
      if (d == QDate(2023, 3, 26)) // a stamp inside the skipped hour
        b += satz(stempel(d, 2, 30), {-1}, true);
      pfade << dir.filePath(QStringLiteral("t%1.dlf").arg(tag));
      QVERIFY(schreibe(pfade.last(), b));
    }
    LeseErgebnis e = leseLogging(pfade, QString());
    QCOMPARE(int(e.anzahl), rasterSlots);
    QCOMPARE(e.zeitstempel[0], QDateTime(erster, QTime(0, 0)));
    QCOMPARE(e.zeitstempel[e.anzahl - 1], QDateTime(erster.addDays(2), QTime(23, 59)));
    for (quint32 i = 1; i < e.anzahl; ++i) {
      QVERIFY2(e.zeitstempel[i].isValid(), qPrintable(QString::number(i)));
      QCOMPARE(e.zeitstempel[i - 1].secsTo(e.zeitstempel[i]), 60);
    }
    const qint64 basis = e.zeitstempel[0].toSecsSinceEpoch();
    for (const Satz &s : std::as_const(geschrieben)) {
      const qint64 k = (s.sekunden - basis) / 60;
      QVERIFY(k >= 0 && k < e.anzahl);
      QCOMPARE(e.zeitstempel[k].toSecsSinceEpoch(), s.sekunden);
      if (e.kanalWerte[0][k] != -1.0) // the stamp in the skipped hour, below
        QCOMPARE(e.kanalWerte[0][k], double(s.wert));
    }
    QCOMPARE(int(e.ausgelassen.ueberschrieben), erster.month() == 3 ? 1 : 0);
    if (erster.month() == 3) { // 02:30 in the gap is read as 03:30 summer time
      const qint64 k = (QDateTime(QDate(2023, 3, 26), QTime(3, 30)).toSecsSinceEpoch() - basis) / 60;
      QCOMPARE(e.kanalWerte[0][k], -1.0);
    }
    gibFrei(e);
  }
};

QTEST_GUILESS_MAIN(TstQx230Zeitumstellung)
#include "tst_qx230zeitumstellung.moc"
