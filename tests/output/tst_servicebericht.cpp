// The service report's chart pages: which days each page covers.

#include <QtTest>

#include "servicebericht.h"

class TestServicebericht : public QObject {
  Q_OBJECT

private slots:
  void chartPagesCoverTheWholePeriod_data() {
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QStringList>("seiten"); // "first-last" as dd.MM
    const QDate juni(2024, 6, 3);
    QTest::newRow("a single day is one page") << juni << juni << QStringList{"03.06-03.06"};
    QTest::newRow("six days get a page each")
        << juni << juni.addDays(5) << QStringList{"03.06-03.06", "04.06-04.06", "05.06-05.06",
                                                  "06.06-06.06", "07.06-07.06", "08.06-08.06"};
    QTest::newRow("seven days are one week") << juni << juni.addDays(6) << QStringList{"03.06-09.06"};
    QTest::newRow("eight days end with a week of one day")
        << juni << juni.addDays(7) << QStringList{"03.06-09.06", "10.06-10.06"};
    QTest::newRow("three weeks over a month's end")
        << QDate(2024, 6, 20) << QDate(2024, 7, 10)
        << QStringList{"20.06-26.06", "27.06-03.07", "04.07-10.07"};
    QTest::newRow("an end before the start gives no page") << juni << juni.addDays(-1) << QStringList{};
  }

  void chartPagesCoverTheWholePeriod() {
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QStringList, seiten);
    QStringList ist;
    for (const auto &[erster, letzter] : servicebericht::chartTage(von, bis))
      ist.append(erster.toString(QStringLiteral("dd.MM")) + u'-' + letzter.toString(QStringLiteral("dd.MM")));
    QCOMPARE(ist, seiten);
  }
};

QTEST_MAIN(TestServicebericht)
#include "tst_servicebericht.moc"
