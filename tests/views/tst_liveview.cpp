// The live panel beside the chart: status and balance texts of the record
// under the cross-hair, which rows are filled, clearing and re-translation.

#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QtTest>
#include <memory>
#include <vector>

#include "chartformat.h"
#include "dozuzivging.h"
#include "element.h"
#include "liveview.h"

namespace {

// Channels with one reading each, kept alive as long as the panel looks at them.
struct Kanaele {
  // The elements keep raw pointers into the arrays in `werte`, so both vectors must live as long
  // as any LiveView that shows these channels.
  std::vector<std::unique_ptr<Element>> liste;
  std::vector<std::unique_ptr<double[]>> werte;

  Element *neu(const QString &name, double wert, const QString &einheit = QString(),
               const QList<WertText> &texte = {}) {
    // Each channel gets an array of one reading, so record index 0 is the only valid one and shows
    // `wert`.
    werte.emplace_back(new double[1]{wert});
    auto k = std::make_unique<Element>();
    k->setBezeichnung(name);
    k->setEinheit(einheit);
    k->setRohwerte(werte.back().get());
    for (const WertText &t : texte)
      k->addWertText(t);
    liste.push_back(std::move(k));
    return liste.back().get();
  }

  // Gives channels named K1 to Kn, all with unit kWh and the same reading; the rows test expects
  // "7 kWh" in each filled row.
  QList<Element *> viele(int n, double wert) {
    QList<Element *> l;
    for (int i = 0; i < n; ++i)
      l << neu(QStringLiteral("K%1").arg(i + 1), wert, QStringLiteral("kWh"));
    return l;
  }
};

// Looks a label up by its object name; the assertion only stops a debug build when the name is
// missing.
QLabel *label(LiveView &v, const QString &name) {
  QLabel *l = v.findChild<QLabel *>(name);
  Q_ASSERT(l);
  return l;
}

// Uses isHidden, not isVisible: the panel is never shown, so isVisible would be false for every
// child whatever the panel did.
bool sichtbar(LiveView &v, const QString &name) {
  QWidget *w = v.findChild<QWidget *>(name);
  Q_ASSERT(w);
  return !w->isHidden();
}

// Short name for KEIN_WERT, used in the data rows to stand for a missing reading.
const double Fehlt = KEIN_WERT;

} // namespace

class TestLiveView : public QObject {
  Q_OBJECT

private slots:
  void statusText_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("mitTexten"); // 0 = Aus, 1 = Ein
    QTest::addColumn<QString>("text");
    QTest::newRow("a value with a text shows the text") << 1.0 << true << "Ein";
    QTest::newRow("zero shows its text too") << 0.0 << true << "Aus";
    QTest::newRow("a value without a text shows nothing") << 2.0 << true << "";
    // A value that differs from 1.0 in the seventh decimal finds no text, because texts are
    // matched exactly.
    QTest::newRow("texts match only the exact value") << 1.0000001 << true << "";
    QTest::newRow("without texts the value is rounded to the divisor's decimals") << 2.9 << false << "3";
    QTest::newRow("a negative value is rounded too") << -2.9 << false << "-3";
    QTest::newRow("a small negative value shows 0, not -0") << -0.4 << false << "0";
    // 1e20 lies above the largest 64-bit integer (about 9.2e18), so the expected text needs every
    // digit written out.
    QTest::newRow("a reading beyond 64 bits is written with all its digits")
        << 1e20 << false << "100000000000000000000";
    QTest::newRow("a missing value shows a dash") << Fehlt << false << "–";
    QTest::newRow("a missing value shows a dash despite texts") << Fehlt << true << "–";
  }

  // With a single status channel, only the first row is filled; its label carries the channel name
  // followed by a colon.
  void statusText() {
    QFETCH(double, wert);
    QFETCH(bool, mitTexten);
    QFETCH(QString, text);
    Kanaele k;
    QList<WertText> texte;
    if (mitTexten)
      texte = {{QStringLiteral("Aus"), 0.0}, {QStringLiteral("Ein"), 1.0}};
    Element *kanal = k.neu(QStringLiteral("Pumpe"), wert, QString(), texte);
    LiveView v;
    v.setStatusChannels({kanal});
    v.showValues(0);
    QCOMPARE(label(v, "label_Value_1")->text(), text);
    QCOMPARE(label(v, "label_Status_1")->text(), QStringLiteral("Pumpe:"));
  }

  // The divisor fixes the number of decimals: 10 gives one, 100 gives two, and 1 gives none.
  void balanceText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("teiler");
    QTest::addColumn<QString>("einheit");
    QTest::addColumn<QString>("text");
    QTest::newRow("divisor 10 gives one decimal with the German comma") << "de_DE" << 1234.5 << 10.0 << "kWh"
                                                                        << "1234,5 kWh";
    QTest::newRow("divisor 100 gives two decimals, trailing zeros kept") << "de_DE" << 12.0 << 100.0 << "h"
                                                                         << "12,00 h";
    QTest::newRow("divisor 1 gives a whole number without grouping") << "de_DE" << 1234567.4 << 1.0 << "kWh"
                                                                     << "1234567 kWh";
    QTest::newRow("the C locale writes the decimal point") << "C" << 161.9 << 10.0 << "kWh"
                                                           << "161.9 kWh";
    QTest::newRow("a missing value shows a dash") << "de_DE" << Fehlt << 10.0 << "kWh"
                                                  << "–";
  }

  void balanceText() {
    QFETCH(QString, locale);
    QFETCH(double, wert);
    QFETCH(double, teiler);
    QFETCH(QString, einheit);
    QFETCH(QString, text);
    // Numbers follow the program's language, as the charts' do.
    const QLocale vorher = chart::ChartFormat::locale();
    chart::ChartFormat::setLocale(QLocale(locale));
    auto zurueck = qScopeGuard([&] { chart::ChartFormat::setLocale(vorher); });
    Kanaele k;
    LiveView v;
    Element *e = k.neu(QStringLiteral("Ertrag"), wert, einheit);
    e->setTeiler(teiler);
    v.setBalanceChannels({e});
    v.showValues(0);
    QCOMPARE(label(v, "label_Bilanz_Value_1")->text(), text);
    QCOMPARE(label(v, "label_Bilanz_1")->text(), QStringLiteral("Ertrag:"));
  }

  // QtTest runs initTestCase before every other test wherever it is declared, so all tests start
  // with a German default locale.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

  void gapShowsADashNotTheRecordBefore() {
    Kanaele k;
    LiveView v;
    v.setStatusChannels({k.neu(QStringLiteral("Pumpe"), 1.0)});
    v.setBalanceChannels({k.neu(QStringLiteral("Ertrag"), 5.0, QStringLiteral("kWh"))});
    v.showValues(0);
    QCOMPARE(label(v, "label_Value_1")->text(), QStringLiteral("1"));
    // Index -1 stands for no record under the cross-hair: both rows show a dash instead of the
    // last values.
    v.showValues(-1);
    QCOMPARE(label(v, "label_Value_1")->text(), QStringLiteral("\u2013"));
    QCOMPARE(label(v, "label_Bilanz_Value_1")->text(), QStringLiteral("\u2013"));
  }

  // The panel has 5 status rows and 15 balance rows. One channel too many (6 or 16) still shows
  // its frame, but none of its rows is filled.
  void rows_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("bilanz");
    QTest::addColumn<int>("statusZeilen");
    QTest::addColumn<int>("bilanzZeilen");
    QTest::newRow("a new panel shows nothing") << 0 << 0 << 0 << 0;
    QTest::newRow("two status channels fill two rows") << 2 << 0 << 2 << 0;
    QTest::newRow("five status channels fill every row") << 5 << 3 << 5 << 3;
    QTest::newRow("six status channels show the frame but fill no row") << 6 << 1 << 0 << 1;
    QTest::newRow("fifteen balance channels fill every row") << 0 << 15 << 0 << 15;
    QTest::newRow("sixteen balance channels show the frame but fill no row") << 1 << 16 << 1 << 0;
  }

  void rows() {
    QFETCH(int, status);
    QFETCH(int, bilanz);
    QFETCH(int, statusZeilen);
    QFETCH(int, bilanzZeilen);
    Kanaele k;
    LiveView v;
    v.setStatusChannels(k.viele(status, 7.0));
    v.setBalanceChannels(k.viele(bilanz, 7.0));
    v.showValues(0);
    QCOMPARE(sichtbar(v, "frame_Status"), status > 0);
    QCOMPARE(sichtbar(v, "frame_Bilanz"), bilanz > 0);
    // Rows that stay hidden are checked too: their value label must keep the dash and must not
    // show the channel's 7 kWh.
    for (int i = 1; i <= 5; ++i) {
      const bool an = i <= statusZeilen;
      QCOMPARE(sichtbar(v, QStringLiteral("label_Status_%1").arg(i)), an);
      QCOMPARE(sichtbar(v, QStringLiteral("label_Value_%1").arg(i)), an);
      QCOMPARE(label(v, QStringLiteral("label_Value_%1").arg(i))->text(),
               an ? QStringLiteral("7 kWh") : QStringLiteral("\u2013"));
      if (an)
        QCOMPARE(label(v, QStringLiteral("label_Status_%1").arg(i))->text(), QStringLiteral("K%1:").arg(i));
    }
    for (int i = 1; i <= 15; ++i) {
      const bool an = i <= bilanzZeilen;
      QCOMPARE(sichtbar(v, QStringLiteral("label_Bilanz_%1").arg(i)), an);
      QCOMPARE(sichtbar(v, QStringLiteral("label_Bilanz_Value_%1").arg(i)), an);
      QCOMPARE(label(v, QStringLiteral("label_Bilanz_Value_%1").arg(i))->text(),
               an ? QStringLiteral("7 kWh") : QStringLiteral("\u2013"));
    }
  }

  // After clear, hatKanaele turns false and every label except the two headlines is hidden.
  void clearHidesEverything() {
    Kanaele k;
    LiveView v;
    v.setStatusChannels(k.viele(3, 1.0));
    v.setBalanceChannels(k.viele(4, 1.0));
    QVERIFY(v.hatKanaele());
    v.clear();
    QVERIFY(!v.hatKanaele());
    const QList<QLabel *> labels = v.findChildren<QLabel *>();
    for (QLabel *l : labels) {
      // Headline labels are left out of the check because clear does not hide them.
      if (!l->objectName().endsWith(QLatin1String("_Headline")))
        QVERIFY2(l->isHidden(), qPrintable(l->objectName()));
    }
    QVERIFY(!sichtbar(v, "frame_Status"));
    QVERIFY(!sichtbar(v, "frame_Bilanz"));
    // The channels are forgotten: a record shown now writes nothing.
    v.showValues(0);
    QCOMPARE(label(v, "label_Value_1")->text(), QStringLiteral("\u2013"));
  }

  // Retranslating resets the headline texts but keeps the channel names in the rows and which rows
  // are visible.
  void retranslateKeepsTheNames() {
    Kanaele k;
    LiveView v;
    v.setStatusChannels(k.viele(2, 1.0));
    v.setBalanceChannels(k.viele(1, 1.0));
    v.retranslate();
    QCOMPARE(label(v, "label_Status_Headline")->text(), QStringLiteral("Status"));
    QCOMPARE(label(v, "label_Bilanz_Headline")->text(), QStringLiteral("Bilanzwerte"));
    QCOMPARE(label(v, "label_Status_1")->text(), QStringLiteral("K1:"));
    QCOMPARE(label(v, "label_Status_2")->text(), QStringLiteral("K2:"));
    QCOMPARE(label(v, "label_Bilanz_1")->text(), QStringLiteral("K1:"));
    QVERIFY(sichtbar(v, "label_Status_2"));
    QVERIFY(!sichtbar(v, "label_Status_3"));
    QVERIFY(!sichtbar(v, "label_Bilanz_2"));
  }
};

QTEST_MAIN(TestLiveView)
#include "tst_liveview.moc"
