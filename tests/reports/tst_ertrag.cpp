// The yield report: kWh per day (last minus first valid reading), totals
// and which channels count.

#include <QtTest>

#include "dozuzivging.h"
#include "element.h"
#include "ertrag.h"

namespace {

// "d hh:mm" in March 2024.
QDateTime zeit(const QString &text) {
  // Splits at the space: t[0] is the day of March 2024 and t[1] the clock time, so "3 08:00" gives
  // 3 March 2024 at 08:00.
  const QStringList t = text.split(QLatin1Char(' '));
  return QDateTime(QDate(2024, 3, t[0].toInt()), QTime::fromString(t[1], QStringLiteral("hh:mm")));
}

QVector<double> werte(const QString &text) {
  QVector<double> v;
  for (const QString &w : text.split(QLatin1Char(',')))
    v.append(w == QLatin1String("x") ? KEIN_WERT : w.toDouble());
  return v;
}

} // namespace

// Each case builds a Zeitraum from timestamps, hands Ertrag::berechne one or more channels as
// name, unit and a raw pointer to readings aligned with those timestamps, and compares the
// formatted text or the table's fields.
class TestErtrag : public QObject {
  Q_OBJECT

private slots:
  // Each row gives the timestamps, one reading per timestamp, and the exact tab-separated table
  // expected. Amounts are printed with a decimal comma and "." grouping.
  void tabelle_data() {
    QTest::addColumn<QStringList>("stempel");
    QTest::addColumn<QString>("kanal"); // values of the one kWh channel
    QTest::addColumn<QString>("tabelle");
    QTest::newRow("one day: the total equals the row")
        << QStringList{"1 00:00", "1 06:00", "1 12:00"} << "10,12,15.5"
        << "Datum\tWärme\n01.03.24\t5,50 kWh\nGesamtsumme\t5,50 kWh\n";
    // Day 1 gives 13 - 10 = 3,00 and day 3 gives 24 - 20 = 4,00, for a total of 7,00. Day 2 has no
    // timestamps and gets no row at all.
    QTest::newRow("a missing day between two recorded days")
        << QStringList{"1 10:00", "1 20:00", "3 08:00", "3 18:00"} << "10,13,20,24"
        << "Datum\tWärme\n01.03.24\t3,00 kWh\n03.03.24\t4,00 kWh\nGesamtsumme\t7,00 kWh\n";
    // The first valid reading is 5 at 01:00 and the last is 9 at 03:00, so the day gives 9 - 5 =
    // 4,00. The leading and trailing "x" play no part.
    QTest::newRow("missing values are skipped")
        << QStringList{"1 00:00", "1 01:00", "1 02:00", "1 03:00", "1 04:00"} << "x,5,x,9,x"
        << "Datum\tWärme\n01.03.24\t4,00 kWh\nGesamtsumme\t4,00 kWh\n";
    // Day 1 has no valid reading, yet it keeps its row with 0,00. Day 2 gives 3 - 1 = 2,00.
    QTest::newRow("a day without any value gives 0,00")
        << QStringList{"1 00:00", "1 01:00", "2 00:00", "2 01:00"} << "x,x,1,3"
        << "Datum\tWärme\n01.03.24\t0,00 kWh\n02.03.24\t2,00 kWh\nGesamtsumme\t2,00 kWh\n";
    // 990.5 - 1000 = -9.5: the yield is not clamped at zero.
    QTest::newRow("a falling counter gives a negative yield")
        << QStringList{"1 00:00", "1 23:59"} << "1000,990.5"
        << "Datum\tWärme\n01.03.24\t-9,50 kWh\nGesamtsumme\t-9,50 kWh\n";
    // 1234.567 is rounded to two decimals and grouped as 1.234,57.
    QTest::newRow("thousands are grouped")
        << QStringList{"1 00:00", "1 23:59"} << "0,1234.567"
        << "Datum\tWärme\n01.03.24\t1.234,57 kWh\nGesamtsumme\t1.234,57 kWh\n";
  }

  // The date range runs from the first to the last day that setzeZeitstempel put into z.tage.
  void tabelle() {
    QFETCH(QStringList, stempel);
    QFETCH(QString, kanal);
    QFETCH(QString, tabelle);
    QVector<QDateTime> zeiten;
    for (const QString &s : stempel)
      zeiten.append(zeit(s));
    const QVector<double> w = werte(kanal);
    Zeitraum z;
    // This call must come before berechne, which reads the days from z. w must stay alive until
    // berechne returns, because only its data pointer is passed.
    z.setzeZeitstempel(zeiten.constData(), int(zeiten.size()));
    const ErtragsTabelle t =
        Ertrag::berechne({{QStringLiteral("Wärme"), QStringLiteral("kWh"), w.constData()}}, z,
                         z.tage.first().datum, z.tage.last().datum);
    QCOMPARE(Ertrag::alsText(t), tabelle);
  }

  // A channel counts only when its unit is kWh in any letter case: "kwh" and "KWH" count, "kW"
  // does not.
  void onlyKwhChannelsCount() {
    const QVector<QDateTime> zeiten{zeit("1 00:00"), zeit("1 12:00")};
    const QVector<double> a = werte("1,2"), b = werte("5,9"), c = werte("0,1");
    Zeitraum z;
    z.setzeZeitstempel(zeiten.constData(), 2);
    const ErtragsTabelle t = Ertrag::berechne({{"Leistung", "kW", a.constData()},
                                               {"Solar", "kwh", b.constData()},
                                               {"Zähler", "KWH", c.constData()}},
                                              z, QDate(2024, 3, 1), QDate(2024, 3, 1));
    // kwhKanaele holds indices into the channel list as passed, here Solar at 1 and Zähler at 2.
    // Solar gives 9 - 5 = 4 and Zähler 1 - 0 = 1.
    QCOMPARE(t.kwhKanaele, (QVector<int>{1, 2}));
    QCOMPARE(Ertrag::alsText(t),
             QStringLiteral(
                 "Datum\tSolar\tZähler\n01.03.24\t4,00 kWh\t1,00 kWh\nGesamtsumme\t4,00 kWh\t1,00 kWh\n"));

    // Without any kWh channel the date rows and the total line are still written, only with no
    // value columns.
    const ErtragsTabelle keine =
        Ertrag::berechne({{"Leistung", "kW", a.constData()}}, z, QDate(2024, 3, 1), QDate(2024, 3, 1));
    QCOMPARE(Ertrag::alsText(keine), QStringLiteral("Datum\n01.03.24\nGesamtsumme\n"));
  }

  // A counter without fractions is printed in whole kWh in every yield
  // table (the dialog's and the report's); one fractional day gives the
  // channel two decimals throughout.
  void countersWithoutFractionsAreWhole_data() {
    QTest::addColumn<QString>("kanal"); // readings at 00:00 and 23:00 of two days
    QTest::addColumn<int>("stellen");
    QTest::addColumn<QString>("gesamt");
    // Day 1 gives 1011 - 1000 = 11 and day 2 gives 2025 - 1011 = 1014. The total 1025 is printed
    // with no decimals as "1.025 kWh".
    QTest::newRow("a counter of whole kWh prints whole numbers") << "1000,1011,1011,2025" << 0 << "1.025 kWh";
    // Day 2 gives 1025.5 - 1011 = 14.5. That one fraction makes the channel use two decimals, so
    // the total prints as 25,50.
    QTest::newRow("one fractional day gives two decimals") << "1000,1011,1011,1025.5" << 2 << "25,50 kWh";
    // Day 1 gives 990 - 1000 = -10 and day 2 gives 0, so the whole negative total prints as "-10
    // kWh".
    QTest::newRow("a falling whole counter stays whole") << "1000,990,990,990" << 0 << "-10 kWh";
  }

  void countersWithoutFractionsAreWhole() {
    QFETCH(QString, kanal);
    QFETCH(int, stellen);
    QFETCH(QString, gesamt);
    const QVector<QDateTime> zeiten{zeit("1 00:00"), zeit("1 23:00"), zeit("2 00:00"), zeit("2 23:00")};
    const QVector<double> w = werte(kanal);
    Zeitraum z;
    z.setzeZeitstempel(zeiten.constData(), int(zeiten.size()));
    const ErtragsTabelle t =
        Ertrag::berechne({{QStringLiteral("Wärme"), QStringLiteral("kWh"), w.constData()}}, z,
                         QDate(2024, 3, 1), QDate(2024, 3, 2));
    // Ertrag::stellen yields one decimal count per kWh column. kwhText formats the channel's total
    // with that count.
    QCOMPARE(Ertrag::stellen(t), QVector<int>{stellen});
    QCOMPARE(Ertrag::kwhText(t.summen[0], stellen), gesamt);
  }

  // leseKurzDatum accepts only two-digit day, month and year separated by dots. Single digits,
  // four-digit years and impossible dates give a null QDate.
  void kurzDatum_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("datum");
    QTest::newRow("two-digit years are 20yy") << "05.11.24" << QDate(2024, 11, 5);
    // "00" is read as 2000, a leap year, so 29 February is valid.
    QTest::newRow("leap day of 2000") << "29.02.00" << QDate(2000, 2, 29);
    QTest::newRow("no such day") << "30.02.24" << QDate();
    QTest::newRow("single digits") << "5.1.24" << QDate();
    QTest::newRow("four-digit year") << "05.11.2024" << QDate();
  }

  void kurzDatum() {
    QFETCH(QString, text);
    QFETCH(QDate, datum);
    QCOMPARE(Ertrag::leseKurzDatum(text), datum);
  }
};

QTEST_MAIN(TestErtrag)
#include "tst_ertrag.moc"
