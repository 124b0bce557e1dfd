// The value table with hand-made channels: which records get rows, how values
// are written, the day list and its navigation, the data point from and to
// the chart, the copy for spreadsheets, and requests that arrive while a day
// is still filling.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "copytable.h"
#include "dozuzivging.h"
#include "element.h"
#include "scriptedresponder.h"
#include "tabelle.h"

namespace {

constexpr double X = KEIN_WERT;

// Three days of hourly records (1 to 3 May 2024); channels made by hand.
struct Logging {
  static constexpr int N = 3 * 24;
  QDateTime stempel[N];
  std::vector<std::unique_ptr<double[]>> werte;
  std::vector<std::unique_ptr<Element>> elemente;
  Zeitraum zeitraum;

  Logging() {
    const QDateTime start(QDate(2024, 5, 1), QTime(0, 0));
    for (int i = 0; i < N; ++i)
      stempel[i] = start.addSecs(qint64(i) * 3600);
    zeitraum.setzeZeitstempel(stempel, N);
  }

  // The value at record i is i.
  Element *kanal(const QString &name, int typ = 1, const QString &einheit = QString()) {
    auto w = std::make_unique<double[]>(N);
    for (int i = 0; i < N; ++i)
      w[i] = i;
    auto e = std::make_unique<Element>();
    e->setBezeichnung(name);
    e->setEinheit(einheit);
    e->setTyp(quint8(typ));
    e->setTeiler(100); // two decimals
    e->setIndex(int(elemente.size()));
    e->setRohwerte(w.get());
    werte.push_back(std::move(w));
    elemente.push_back(std::move(e));
    return elemente.back().get();
  }

  double *werteVon(const Element *e) { return const_cast<double *>(e->getRohwerte()); }
};

const QDate Tag1(2024, 5, 1), Tag2(2024, 5, 2), Tag3(2024, 5, 3);

QString zelle(Tabelle &t, int zeile, int spalte) {
  const QTableWidgetItem *i = t.tabellenWidget()->item(zeile, spalte);
  return i ? i->text() : QStringLiteral("<none>");
}

QStringList spalteNull(Tabelle &t) {
  QStringList s;
  for (int r = 0; r < t.tabellenWidget()->rowCount(); ++r)
    s << zelle(t, r, 0);
  return s;
}

} // namespace

class TestTabelle : public QObject {
  Q_OBJECT

private slots:
  void anEmptySelectionIsRefusedWithAMessage() {
    ScriptedResponder r;
    Tabelle t;
    QVERIFY(!t.setKanaele({}));
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Kein Kanal ausgewählt"));
  }

  // Rows come from the day's records only, and only where some shown channel
  // has a value; a missing value of one channel reads "Wert n.V.".
  void aRecordWithEveryValueMissingGetsNoRow() {
    Logging l;
    Element *a = l.kanal("Kollektor", 1, "°C");
    Element *b = l.kanal("Speicher");
    Element *c = l.kanal("Nicht gezeigt");
    // Day 2: at 03:00 both shown channels miss, at 04:00 only the first.
    l.werteVon(a)[24 + 3] = X;
    l.werteVon(b)[24 + 3] = X;
    l.werteVon(a)[24 + 4] = X;
    l.werteVon(c)[24 + 3] = 5; // a channel the table does not show does not count
    Tabelle t;
    QVERIFY(t.setKanaele({a, b}));
    t.setZeitraum(l.zeitraum);
    t.zeigeTag(Tag2);
    CopyTable *w = t.tabellenWidget();
    QCOMPARE(w->rowCount(), 23);
    QCOMPARE(w->columnCount(), 3);
    QCOMPARE(w->horizontalHeaderItem(0)->text(), QStringLiteral("Uhrzeit"));
    QCOMPARE(w->horizontalHeaderItem(1)->text(), QStringLiteral("Kollektor (°C)"));
    QCOMPARE(w->horizontalHeaderItem(2)->text(), QStringLiteral("Speicher"));
    const QStringList zeiten = spalteNull(t);
    QCOMPARE(zeiten.first(), QStringLiteral("00:00:00"));
    QCOMPARE(zeiten.last(), QStringLiteral("23:00:00"));
    QVERIFY(!zeiten.contains(QStringLiteral("03:00:00")));
    QCOMPARE(zeiten[3], QStringLiteral("04:00:00"));
    QCOMPARE(zelle(t, 3, 1), QStringLiteral("Wert n.V."));
    QCOMPARE(zelle(t, 3, 2), QStringLiteral("28,00"));
    QCOMPARE(w->item(3, 2)->textAlignment(), int(Qt::AlignCenter));
  }

  // A day of the list that comes back after another date lists the date once
  // and shows all its records.
  void aDateThatComesBackShowsAllItsRecords() {
    Logging l;
    // Records 48..71 carry day 1 again (a clock set back).
    for (int i = 48; i < Logging::N; ++i)
      l.stempel[i] = QDateTime(Tag1, QTime(i - 48, 30));
    l.zeitraum.setzeZeitstempel(l.stempel, Logging::N);
    Tabelle t;
    QVERIFY(t.setKanaele({l.kanal("A")}));
    t.setZeitraum(l.zeitraum);
    QCOMPARE(t.tagListe()->count(), 2);
    t.zeigeTag(Tag1);
    QCOMPARE(t.tabellenWidget()->rowCount(), 48);
    QCOMPARE(zelle(t, 24, 0), QStringLiteral("00:30:00"));
  }

  // The same cell whichever way the day was reached: by the day list or from
  // a data point of the chart.
  void valueFormatsByType_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("mitTexten");
    QTest::addColumn<double>("teiler");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("a divisor of 100 gives two decimals in German format")
        << 1 << false << 100.0 << 1234.567 << "1234,57";
    QTest::newRow("a divisor of 10 gives one decimal, the sign kept") << 1 << false << 10.0 << -3.5 << "-3,5";
    QTest::newRow("a divisor of 1 gives a whole number") << 1 << false << 1.0 << 48.0 << "48";
    QTest::newRow("an information channel is a whole number") << 3 << false << 10.0 << 41.6 << "42";
    QTest::newRow("a status channel is a whole number") << 4 << false << 1.0 << 7.0 << "7";
    QTest::newRow("a status shows its value text") << 4 << true << 1.0 << 1.0 << "Pumpe an";
    QTest::newRow("a status of value 0 shows its value text") << 4 << true << 1.0 << 0.0 << "Pumpe aus";
    QTest::newRow("a status without a value text shows its number") << 4 << true << 1.0 << 2.0 << "2";
    QTest::newRow("a value text of another channel type") << 0 << true << 1.0 << 1.0 << "Pumpe an";
    QTest::newRow("a missing value") << 4 << true << 1.0 << X << "Wert n.V.";
  }

  void valueFormatsByType() {
    QFETCH(int, typ);
    QFETCH(bool, mitTexten);
    QFETCH(double, teiler);
    QFETCH(double, wert);
    QFETCH(QString, text);
    Logging l;
    Element *k = l.kanal("K", typ);
    k->setTeiler(teiler);
    if (mitTexten) {
      k->addWertText({QStringLiteral("Pumpe aus"), 0});
      k->addWertText({QStringLiteral("Pumpe an"), 1});
    }
    l.werteVon(k)[24 + 5] = wert;
    Element *anker = l.kanal("Anker"); // keeps the row when the value is missing
    Tabelle t;
    QVERIFY(t.setKanaele({k, anker}));
    t.setZeitraum(l.zeitraum);
    t.zeigeTag(Tag2);
    QCOMPARE(zelle(t, 5, 1), text);
    t.zeigeDatenpunkt(QDateTime(Tag2, QTime(5, 0)));
    QCOMPARE(zelle(t, 5, 1), text);
    // Into the day straight from the chart, too.
    Tabelle direkt;
    QVERIFY(direkt.setKanaele({k, anker}));
    direkt.setZeitraum(l.zeitraum);
    direkt.zeigeDatenpunkt(QDateTime(Tag2, QTime(5, 0)));
    QCOMPARE(zelle(direkt, 5, 1), text);
  }

  // A date that is not in the list changes nothing, neither as a day nor as
  // a data point; nor does the day already shown.
  void aDateOutsideTheListLeavesTheTableUnchanged() {
    Logging l;
    Tabelle t;
    QVERIFY(t.setKanaele({l.kanal("A")}));
    t.setZeitraum(l.zeitraum);
    QCOMPARE(t.tagListe()->count(), 3);
    QCOMPARE(t.tagListe()->itemText(0), QStringLiteral("01.05.2024"));
    t.zeigeTag(Tag2);
    QCOMPARE(t.fertigeFuellungen(), 1);
    QTableWidgetItem *vorher = t.tabellenWidget()->item(0, 0);
    t.zeigeTag(QDate(2024, 5, 4));
    t.zeigeDatenpunkt(QDateTime(QDate(2024, 4, 30), QTime(12, 0)));
    t.zeigeTag(Tag2);
    QCOMPARE(t.fertigeFuellungen(), 1);
    QCOMPARE(t.aktuellerTag(), Tag2);
    QCOMPARE(t.tagListe()->currentIndex(), 1);
    QCOMPARE(t.tabellenWidget()->item(0, 0), vorher);
    QCOMPARE(zelle(t, 0, 1), QStringLiteral("24,00"));
  }

  // The buttons step through the list and stay at its ends; each refills.
  void dayNavigation() {
    Logging l;
    Tabelle t;
    QVERIFY(t.setKanaele({l.kanal("A")}));
    t.setZeitraum(l.zeitraum);
    t.zeigeTag(Tag1);
    t.on_Button_Datum_Last_clicked();
    QCOMPARE(t.aktuellerTag(), Tag1);
    QCOMPARE(t.fertigeFuellungen(), 2);
    t.on_Butto_Datum_Next_clicked();
    t.on_Butto_Datum_Next_clicked();
    t.on_Butto_Datum_Next_clicked();
    QCOMPARE(t.aktuellerTag(), Tag3);
    QCOMPARE(t.tagListe()->currentText(), QStringLiteral("03.05.2024"));
    QCOMPARE(zelle(t, 0, 1), QStringLiteral("48,00"));
    t.on_comboBox_activated(1);
    QCOMPARE(t.aktuellerTag(), Tag2);
    QCOMPARE(t.fertigeFuellungen(), 6);
  }

  // "Wert in Tabelle anzeigen": the row of that time is shaded in every cell
  // and scrolled to the middle; the other rows are not shaded.
  void showDataPointShadesAndCentresTheRow() {
    Logging l;
    Tabelle t;
    QVERIFY(t.setKanaele({l.kanal("A"), l.kanal("B")}));
    t.setZeitraum(l.zeitraum);
    t.resize(600, 300);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    t.zeigeTag(Tag1);
    t.zeigeDatenpunkt(QDateTime(Tag3, QTime(12, 0)));
    CopyTable *w = t.tabellenWidget();
    QCOMPARE(t.aktuellerTag(), Tag3);
    QCOMPARE(t.tagListe()->currentIndex(), 2);
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(w->item(12, k)->background().color(), QColor(215, 215, 215));
      QCOMPARE(w->item(11, k)->background().style(), Qt::NoBrush);
    }
    const QRect zeile = w->visualItemRect(w->item(12, 0));
    QVERIFY(w->verticalScrollBar()->value() > 0);
    QVERIFY2(
        qAbs(zeile.center().y() - w->viewport()->height() / 2) <= zeile.height(),
        qPrintable(QStringLiteral("row at %1 of %2").arg(zeile.center().y()).arg(w->viewport()->height())));
    // A day shown again is not shaded.
    t.zeigeTag(Tag2);
    t.zeigeTag(Tag3);
    QCOMPARE(w->item(12, 0)->background().style(), Qt::NoBrush);
  }

  // "Wert in Diagramm anzeigen": the time of the selected row on the day
  // shown goes to the chart.
  void aRowsTimeGoesToTheChart() {
    Logging l;
    Tabelle t;
    QVERIFY(t.setKanaele({l.kanal("A"), l.kanal("B")}));
    t.setZeitraum(l.zeitraum);
    t.zeigeTag(Tag2);
    QSignalSpy spy(&t, &Tabelle::newDataPoint);
    CopyTable *w = t.tabellenWidget();
    w->DataPoint(); // nothing selected
    QCOMPARE(spy.size(), 0);
    w->setRangeSelected(QTableWidgetSelectionRange(7, 1, 9, 2), true);
    w->DataPoint();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toDateTime(), QDateTime(Tag2, QTime(7, 0)));
    const std::unique_ptr<QMenu> menue(w->kontextMenue());
    const QList<QAction *> eintraege = menue->actions();
    QCOMPARE(eintraege.size(), 3);
    QCOMPARE(eintraege[0]->text(), QStringLiteral("Wert in Diagramm anzeigen"));
    QVERIFY(eintraege[1]->isSeparator());
    QCOMPARE(eintraege[2]->text(), QStringLiteral("Werte in Zwischenablage kopieren"));
    eintraege[0]->trigger();
    QCOMPARE(spy.size(), 2);
  }

  void copyToClipboard_data() {
    QTest::addColumn<QList<QTableWidgetSelectionRange>>("bereiche");
    QTest::addColumn<QString>("text");
    using R = QTableWidgetSelectionRange;
    QTest::newRow("two channels selected without the time column copy Uhrzeit in front")
        << QList<R>{R(2, 1, 3, 2)} << "Uhrzeit\tA\tB (kWh)\n02:00:00\t26,00\t26,00\n03:00:00\t27,00\t27,00\n";
    QTest::newRow("a selection with the time column is copied as it stands")
        << QList<R>{R(0, 0, 1, 1)} << "Uhrzeit\tA\n00:00:00\t24,00\n01:00:00\t25,00\n";
    QTest::newRow("the times in front are those of the selected rows")
        << QList<R>{R(1, 2, 1, 2), R(5, 2, 5, 2)} << "Uhrzeit\tB (kWh)\n01:00:00\t25,00\n05:00:00\t29,00\n";
    QTest::newRow("one cell") << QList<R>{R(4, 1, 4, 1)} << "Uhrzeit\tA\n04:00:00\t28,00\n";
  }

  void copyToClipboard() {
    QFETCH(QList<QTableWidgetSelectionRange>, bereiche);
    QFETCH(QString, text);
    Logging l;
    Tabelle t;
    QVERIFY(t.setKanaele({l.kanal("A"), l.kanal("B", 1, "kWh")}));
    t.setZeitraum(l.zeitraum);
    t.zeigeTag(Tag2);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    CopyTable *w = t.tabellenWidget();
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    w->copyToClipboard(); // nothing selected: the clipboard stays
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vorher"));
    for (const QTableWidgetSelectionRange &b : bereiche)
      w->setRangeSelected(b, true);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
  }

  // Events are processed after every row, so requests and the end of the
  // logging or of the window can come while a day fills. The fill that runs
  // takes a newer request over (no second fill inside the first) and stops
  // before it reads data that has gone.
  void requestsWhileADayFills_data() {
    QTest::addColumn<int>("was");
    QTest::addColumn<QDate>("tagDanach");
    QTest::addColumn<int>("zeilenDanach");
    QTest::newRow("a second day request takes over from the running fill") << 0 << Tag3 << 24;
    QTest::newRow("a data point request takes over from the running fill") << 1 << Tag3 << 24;
    QTest::newRow("the logging going away stops the fill") << 2 << QDate() << 0;
    QTest::newRow("the table going away stops the fill") << 3 << QDate() << -1;
  }

  void requestsWhileADayFills() {
    QFETCH(int, was);
    QFETCH(QDate, tagDanach);
    QFETCH(int, zeilenDanach);
    auto l = std::make_unique<Logging>();
    QPointer<Tabelle> t = new Tabelle;
    QVERIFY(t->setKanaele({l->kanal("A"), l->kanal("B")}));
    t->setZeitraum(l->zeitraum);
    bool warFuellend = false;
    bool zurueck = false;
    int nochNichtFertig = -1;
    QTimer::singleShot(0, [&] {
      warFuellend = t->fuelltGerade();
      nochNichtFertig = t->fertigeFuellungen();
      switch (was) {
      case 0:
        t->zeigeTag(Tag3);
        break;
      case 1:
        t->zeigeDatenpunkt(QDateTime(Tag3, QTime(6, 0)));
        break;
      case 2:
        t->leeren();
        l.reset(); // channels and arrays are freed
        break;
      case 3:
        delete t.data();
        break;
      }
      zurueck = true;
    });
    t->zeigeTag(Tag2);
    QVERIFY(zurueck);
    QVERIFY(warFuellend);
    QCOMPARE(nochNichtFertig, 0);
    if (zeilenDanach < 0) {
      QVERIFY(t.isNull());
      QVERIFY(!QApplication::overrideCursor());
      return;
    }
    QVERIFY(!t->fuelltGerade());
    QCOMPARE(t->aktuellerTag(), tagDanach);
    QCOMPARE(t->tabellenWidget()->rowCount(), zeilenDanach);
    QCOMPARE(t->fertigeFuellungen(), zeilenDanach > 0 ? 1 : 0);
    if (zeilenDanach > 0) {
      QCOMPARE(zelle(*t, 0, 1), QStringLiteral("48,00"));
      QCOMPARE(t->tagListe()->currentIndex(), 2);
    }
    QVERIFY(!QApplication::overrideCursor());
    delete t.data();
  }
};

QTEST_MAIN(TestTabelle)
#include "tst_tabelle.moc"
