// The loading steps without the document widget: the day runs of the time
// range and the channels built from a reading result.

#include <QtTest>

#include "charttime.h"
#include "element.h"
#include "ladevorgang.h"
#include "zeitraum.h"

namespace {

// Delivers a fixed reading result: two samples per channel on a 15-minute grid.
class FesterLeser : public Dozuzivging {
public:
  // Number of value arrays ReadLog appends; set to 0 to get a result that carries time stamps but
  // no channel.
  int kanaele = 3;
  QString Version() override { return QStringLiteral("1.02"); }
  void setDefPfad(QString) override {}
  bool OpenLog(int) override { return true; }
  bool OpenFile(QStringList) override { return true; }
  qint32 getFormatID() override { return 1; }
  qint32 Optionen(QString, int) override { return 0; }
  // Every call allocates fresh arrays with new[] and hands them over in the LogDaten; the reader
  // keeps no pointer to them, so whoever loads must release them.
  LogDaten ReadLog() override {
    LogDaten d;
    d.anzahl = 2;
    // The half second is deliberate: the loaded time axis keeps it, giving a first value of 12:00
    // plus 0.5 s and a gap of 899.5 s to 12:15.
    d.zeitstempel = new QDateTime[2]{QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0, 500)),
                                     QDateTime(QDate(2024, 5, 1), QTime(12, 15))};
    for (int k = 0; k < kanaele; ++k)
      d.kanalWerte.append(new double[2]{double(k), KEIN_WERT});
    return d;
  }
  QList<QStringList> Informationen() override { return {}; }
  QStringList getMenueTexte_Datei() override { return {}; }
  QList<QStringList> getMenueTexte_Optional() override { return {}; }
  bool MultiSelection() override { return false; }
  QStringList DateiEndung() override { return {}; }
  qint32 ID() override { return 110; }
  qint32 needConfig() override { return 0; }
};

QDateTime zeit(int tag, int stunde, int minute = 0) {
  return QDateTime(QDate(2024, 3, tag), QTime(stunde, minute));
}

} // namespace

class TestLadevorgang : public QObject {
  Q_OBJECT

private slots:
  // Each expected TagBereich is a date with the first and last index of its run, both inclusive:
  // {1 March, 0, 1} covers stamps 0 and 1.
  void tagBereiche_data() {
    QTest::addColumn<QList<QDateTime>>("stempel");
    QTest::addColumn<QList<TagBereich>>("tage");
    QTest::newRow("one sample") << QList<QDateTime>{zeit(1, 10)}
                                << QList<TagBereich>{{QDate(2024, 3, 1), 0, 0}};
    QTest::newRow("a day boundary") << QList<QDateTime>{zeit(1, 22), zeit(1, 23), zeit(2, 0), zeit(2, 1),
                                                        zeit(2, 2)}
                                    << QList<TagBereich>{{QDate(2024, 3, 1), 0, 1},
                                                         {QDate(2024, 3, 2), 2, 4}};
    // No run is made for 2 March; the run for the 3rd starts at the next stamp, index 1.
    QTest::newRow("a missing day") << QList<QDateTime>{zeit(1, 23), zeit(3, 0)}
                                   << QList<TagBereich>{{QDate(2024, 3, 1), 0, 0}, {QDate(2024, 3, 3), 1, 1}};
    // Runs follow the order of the stamps, not the calendar: going back to 1 March at index 3
    // opens a new run instead of extending the first one.
    QTest::newRow("a recurring date gets a run of its own")
        << QList<QDateTime>{zeit(1, 23), zeit(2, 0), zeit(2, 1), zeit(1, 23, 30), zeit(2, 3)}
        << QList<TagBereich>{{QDate(2024, 3, 1), 0, 0},
                             {QDate(2024, 3, 2), 1, 2},
                             {QDate(2024, 3, 1), 3, 3},
                             {QDate(2024, 3, 2), 4, 4}};
  }

  void tagBereiche() {
    QFETCH(QList<QDateTime>, stempel);
    QFETCH(QList<TagBereich>, tage);
    Zeitraum z;
    // start and ende come from the first and last stamp, anzahl from the count passed in.
    z.setzeZeitstempel(stempel.constData(), int(stempel.size()));
    QCOMPARE(z.tage, tage);
    QCOMPARE(z.start, stempel.first());
    QCOMPARE(z.ende, stempel.last());
    QCOMPARE(z.anzahl, int(stempel.size()));
  }

  // A null pointer with a count and a valid pointer with count 0 are both ignored, so the range of
  // the first call stays: 2 runs over 86400 s from 1 March 00:00 to 2 March 00:00.
  void emptyStampsLeaveTheRangeUnchanged() {
    const QDateTime s[2] = {zeit(1, 0), zeit(2, 0)};
    Zeitraum z;
    z.setzeZeitstempel(s, 2);
    z.setzeZeitstempel(nullptr, 5);
    z.setzeZeitstempel(s, 0);
    QCOMPARE(z.anzahl, 2);
    QCOMPARE(z.tage.size(), 2);
    QCOMPARE(z.spanneSekunden(), qint64(86400));
  }

  void channelsShareOneTimeAxis() {
    FesterLeser leser;
    Ladevorgang l;
    QVERIFY(l.laden(&leser, QString()));
    QCOMPARE(l.alleKanaele.size(), 3);
    // Axis values are ChartTime seconds; every channel must share this one array, so the
    // comparison in the loop is by address.
    const double *achse = l.kanaele[0]->getZeitachse();
    QVERIFY(achse != nullptr);
    QCOMPARE(achse[0], chart::ChartTime::fromDateTime(QDate(2024, 5, 1), QTime(12, 0)) + 0.5);
    QCOMPARE(achse[1] - achse[0], 899.5);
    for (int k = 0; k < 3; ++k) {
      const Element *e = l.kanaele[k];
      QCOMPARE(e->getIndex(), k);
      QCOMPARE(e->getZeitachse(), achse);
      QCOMPARE(e->getZeitstempel(), l.zeitstempel());
      // Each element's raw values are the loader's own kanalDaten pointer, compared by address.
      QCOMPARE(e->getRohwerte(), l.kanalDaten[k]);
      QCOMPARE(e->getBezeichnung(), QStringLiteral("Kanal %1").arg(k)); // no definition
    }
    QCOMPARE(l.kanaele[0]->getAnzahlWerte(), 2);
    QCOMPARE(l.zeitraum.tage.size(), 1);
    // freigeben empties kanaele and clears the stamps; the second call below must do nothing on
    // the emptied state.
    l.freigeben();
    QVERIFY(l.kanaele.isEmpty());
    QVERIFY(l.zeitstempel() == nullptr);
    l.freigeben(); // nothing left to release twice
  }

  void readWithoutChannelsStillReleasesTheStamps() {
    FesterLeser leser;
    leser.kanaele = 0;
    Ladevorgang l;
    // With no channel laden returns false, yet the stamps it received must still be released.
    QVERIFY(!l.laden(&leser, QString()));
    QVERIFY(l.kanaele.isEmpty());
    // The time stamps delivered with the empty result are freed by the
    // destructor (the sanitizer build checks it).
  }
};

QTEST_MAIN(TestLadevorgang)
#include "tst_ladevorgang.moc"
