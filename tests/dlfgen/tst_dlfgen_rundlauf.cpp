// Generated loggings read back through the reader core: every record with a
// right check sum appears in a slot that carries its wall-clock time, and
// every other slot is empty. Runs under TZ=Europe/Berlin, so the loggings
// across the summer-time changes meet a skipped and a repeated hour.

#include "dlfgen.h"
#include "qx230core.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(dlfgen::Options)

namespace {

QString label(const QDateTime &t) {
  return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString label(quint32 stamp) {
  const QDate d = QDate(2010, 1, 1).addDays(stamp / 86400);
  return label(QDateTime(d, QTime(0, 0).addSecs(int(stamp % 86400)), Qt::UTC));
}

dlfgen::Options options(int version, QDate start, int days, int interval) {
  dlfgen::Options o;
  o.version = version;
  o.start = start;
  o.days = days;
  o.interval = interval;
  o.channels = 16;
  o.seed = 11;
  o.dst = true;
  return o;
}

} // namespace

class TestDlfgenRundlauf : public QObject {
  Q_OBJECT

private slots:
  void roundTrip_data();
  void roundTrip();
};

void TestDlfgenRundlauf::roundTrip_data() {
  QTest::addColumn<dlfgen::Options>("o");
  QTest::addColumn<int>("anzahl");

  dlfgen::Options o = options(300, QDate(2023, 6, 1), 3, 60);
  o.gapRate = 1.0;
  o.badSumRate = 0.05;
  QTest::newRow("version 300 with outages and wrong check sums") << o << 3 * 1440;
  // The grid ends with the third day: the skipped hour has no slots.
  QTest::newRow("version 300 across the skipped hour")
      << options(300, QDate(2023, 3, 25), 3, 60) << 3 * 1440 - 60;
  // The repeated hour makes the last day's records run an hour past the
  // grid of three times 1440 slots; the grid must reach the last record.
  QTest::newRow("version 300 across the repeated hour")
      << options(300, QDate(2023, 10, 28), 3, 60) << 3 * 1440 + 60;
  o = options(300, QDate(2024, 2, 28), 3, 600);
  o.daysPerFile = 2;
  QTest::newRow("version 300, two days in a file") << o << 3 * 144;
  o = options(200, QDate(2023, 6, 1), 2, 300);
  o.badSumRate = 0.1;
  QTest::newRow("version 200 with wrong check sums") << o << 2 * 288;
  o = options(101, QDate(2023, 6, 1), 3, 600);
  o.skipDays << QDate(2023, 6, 2);
  QTest::newRow("version 101 with a day missing") << o << 3 * 144;
  // Old versions grid whole local days from the first file name: the
  // skipped hour has no slots, and the repeated hour six 10-minute slots
  // more.
  o = options(0, QDate(2023, 10, 28), 2, 600);
  o.zeroSignature = true;
  QTest::newRow("version 0 with a zero signature, repeated hour") << o << 2 * 144 + 6;
  o = options(1, QDate(2023, 3, 25), 3, 600);
  QTest::newRow("version 1 across the skipped hour") << o << 3 * 144 - 6;
}

void TestDlfgenRundlauf::roundTrip() {
  QFETCH(dlfgen::Options, o);
  QFETCH(int, anzahl);
  QTemporaryDir dir;
  const dlfgen::Result written = dlfgen::write(o, dir.path());
  QVERIFY2(written.ok, qPrintable(written.error));

  const qx230::DateiAuswahl auswahl = qx230::pruefeDateien(written.files, true);
  QCOMPARE(auswahl.dateien, written.files);
  QVERIFY(auswahl.gruende.isEmpty());
  qx230::LeseErgebnis e = qx230::leseLogging(auswahl.dateien, written.definitionFile);
  const auto release = qScopeGuard([&e] { qx230::gibFrei(e); });

  const QVector<dlfgen::Channel> chans = dlfgen::channels(o);
  QCOMPARE(e.kanalWerte.size(), chans.size());
  QCOMPARE(int(e.anzahl), anzahl);
  QCOMPARE(e.zeitstempel[0], QDateTime(o.start, QTime(0, 0)));
  for (quint32 i = 1; i < e.anzahl; ++i)
    QCOMPARE(e.zeitstempel[i - 1].secsTo(e.zeitstempel[i]), qint64(o.interval));

  // Every file with the days of its records, in reading order.
  QCOMPARE(e.dateiTage.size(), 3 * written.files.size());
  QDate vorher = o.start;
  for (int i = 0; i < written.files.size(); ++i) {
    QCOMPARE(e.dateiTage[3 * i], written.files[i]);
    const QDate von = QDate::fromString(e.dateiTage[3 * i + 1], Qt::ISODate);
    const QDate bis = QDate::fromString(e.dateiTage[3 * i + 2], Qt::ISODate);
    QVERIFY(von >= vorher && bis >= von && von.daysTo(bis) < o.daysPerFile);
    vorher = bis;
  }
  QCOMPARE(vorher, o.start.addDays(o.days - 1));

  // Channel parameters: from the information block (version 300) or the definition file.
  for (int c = 0; c < chans.size(); ++c) {
    QCOMPARE(e.kanaele[c].teiler, double(chans[c].divisor));
    if (o.version == 300) {
      QCOMPARE(e.kanaele[c].bezeichnung, chans[c].name);
      QCOMPARE(e.kanaele[c].multiplikator, double(chans[c].multiplier));
      QCOMPARE(int(e.kanaele[c].typ), chans[c].type == 6 ? 1 : chans[c].type == 7 ? 2 : int(chans[c].type));
    }
  }

  // What the files hold, by wall-clock time; a later record of the same time wins.
  QHash<QString, QVector<QVector<quint16>>> byLabel; // every stored record of a time
  QHash<QString, QVector<quint16>> last;
  dlfgen::Generator gen(o);
  dlfgen::Day day;
  int stored = 0;
  while (gen.nextDay(day)) {
    if (o.skipDays.contains(day.date))
      continue;
    for (const dlfgen::Record &r : day.records) {
      if (r.badSum && o.version > 1)
        continue;
      byLabel[label(r.stamp)] << r.raw;
      last[label(r.stamp)] = r.raw;
      ++stored;
    }
  }
  QVERIFY(stored > 0);

  auto holds = [&](quint32 slot, const QVector<quint16> &raw) {
    for (int c = 0; c < chans.size(); ++c)
      if (e.kanalWerte[c][slot] != dlfgen::scaled(chans[c], raw[c], o.version))
        return false;
    return true;
  };
  QSet<QString> found;
  for (quint32 i = 0; i < e.anzahl; ++i) {
    const QString l = label(e.zeitstempel[i]);
    bool empty = true;
    for (int c = 0; c < chans.size(); ++c)
      empty = empty && e.kanalWerte[c][i] == qx230::KEIN_WERT;
    if (empty)
      continue;
    const auto candidates = byLabel.value(l);
    const bool match =
        std::any_of(candidates.begin(), candidates.end(), [&](const auto &raw) { return holds(i, raw); });
    QVERIFY2(match,
             qPrintable(QStringLiteral("slot %1 (%2) holds values of no record of its time").arg(i).arg(l)));
    if (holds(i, last.value(l)))
      found.insert(l);
  }
  for (auto it = last.cbegin(); it != last.cend(); ++it)
    QVERIFY2(found.contains(it.key()), qPrintable(QStringLiteral("the record of %1 was lost").arg(it.key())));
}

QTEST_GUILESS_MAIN(TestDlfgenRundlauf)
#include "tst_dlfgen_rundlauf.moc"
