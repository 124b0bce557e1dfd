// The 2-D chart tab with hand-made channels: what it draws and hands to the
// live panel, the refusal of an empty selection, coalesced builds, hiding a
// channel and the value-text readout.

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <vector>

#include "charttime.h"
#include "diagramm.h"
#include "element.h"
#include "liveview.h"
#include "scriptedresponder.h"

namespace {

// A small logging: two days of 15-minute records and channels made by hand.
struct Logging {
  static constexpr int N = 2 * 96;
  QDateTime stempel[N];
  double achse[N];
  std::vector<std::unique_ptr<double[]>> werte;
  std::vector<std::unique_ptr<Element>> elemente;
  Zeitraum zeitraum;

  Logging() {
    const QDateTime start(QDate(2024, 5, 1), QTime(0, 0));
    for (int i = 0; i < N; ++i)
      stempel[i] = start.addSecs(qint64(i) * 900);
    chart::ChartTime::fromDateTimes(stempel, N, achse);
    zeitraum.setzeZeitstempel(stempel, N);
  }

  Element *kanal(const QString &name, bool eingang, int typ, double wert) {
    auto w = std::make_unique<double[]>(N);
    for (int i = 0; i < N; ++i)
      w[i] = wert + (i % 2);
    auto e = std::make_unique<Element>();
    e->setBezeichnung(name);
    e->setEingang(eingang);
    e->setTyp(quint8(typ));
    e->setIndex(int(elemente.size()));
    e->setRohwerte(w.get());
    werte.push_back(std::move(w));
    elemente.push_back(std::move(e));
    return elemente.back().get();
  }
};

} // namespace

class TestDiagramm : public QObject {
  Q_OBJECT

private slots:
  void anEmptySelectionIsRefusedWithAMessage() {
    ScriptedResponder r;
    Diagramm d;
    QVERIFY(!d.setKanaele({}));
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Kein Kanal ausgewählt"));
  }

  // Information channels are not drawn; balance and status channels go to
  // the live panel; value texts show the readout line.
  void channelsAreSortedByType() {
    Logging l;
    Element *t = l.kanal("Kollektor", true, 1, 40);
    Element *info = l.kanal("Laufzeit", true, 3, 5);
    Element *bilanz = l.kanal("Wärme", true, 2, 10);
    Element *status = l.kanal("Status", true, 4, 0);
    Element *pumpe = l.kanal("Pumpe", false, 0, 0);
    pumpe->addWertText({QStringLiteral("Aus"), 0});
    pumpe->addWertText({QStringLiteral("An"), 1});
    Diagramm d;
    d.resize(900, 600);
    QVERIFY(d.setKanaele({t, info, bilanz, status, pumpe}));
    QCOMPARE(d.gezeichneteKanaele(), (QVector<Element *>{t, pumpe}));
    QVERIFY(d.findChild<LiveView *>()->hatKanaele());
    QVERIFY(!d.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->isHidden());
    Q_UNUSED(info);
    Q_UNUSED(bilanz);
    Q_UNUSED(status);
  }

  // Builds wait for the logging and come together: a burst of wheel turns
  // within the 27 ms gives one build.
  void aBurstOfWheelTurnsGivesOneBuild() {
    Logging l;
    Diagramm d;
    d.resize(900, 600);
    d.show();
    QVERIFY(d.setKanaele({l.kanal("Kollektor", true, 1, 40)}));
    QTest::qWait(60);
    QCOMPARE(d.bauAnzahl(), 0); // no time range yet
    d.setZeitraum(l.zeitraum, l.achse);
    QTRY_COMPARE(d.bauAnzahl(), 1);
    d.fenster().waehleBereich(4); // two hours, so that the wheel can move
    for (int i = 0; i < 50; ++i)
      d.onWheelScroll(i % 2 ? 1.0 : -1.0);
    QTest::qWait(100);
    QCOMPARE(d.bauAnzahl(), 2);
  }

  void hidingAChannel() {
    Logging l;
    Element *a = l.kanal("A", true, 1, 1);
    Element *b = l.kanal("B", false, 0, 0);
    Diagramm d;
    QSignalSpy ausblenden(&d, &Diagramm::Kanalausblenden);
    QVERIFY(d.setKanaele({a, b}));
    d.onKanalAusblenden(1);
    QCOMPARE(ausblenden.size(), 1);
    QCOMPARE(ausblenden[0][0].toInt(), b->getIndex());
    QCOMPARE(ausblenden[0][1].toBool(), false);
    QCOMPARE(d.gezeichneteKanaele(), QVector<Element *>{a});
    // The last channel stays; the document is asked to go to the selection.
    d.onKanalAusblenden(0);
    QCOMPARE(ausblenden.size(), 2);
    QCOMPARE(ausblenden[1][1].toBool(), true);
    QCOMPARE(d.gezeichneteKanaele(), QVector<Element *>{a});
  }

  // The line of value texts names, for the record under the cross-hair, the
  // channels whose value has a text; a time in no record empties it.
  void valueTextReadout() {
    Logging l;
    Element *pumpe = l.kanal("Pumpe", false, 0, 0);
    pumpe->addWertText({QStringLiteral("Aus"), 0});
    pumpe->addWertText({QStringLiteral("An"), 1});
    Diagramm d;
    QVERIFY(d.setKanaele({pumpe}));
    d.setZeitraum(l.zeitraum, l.achse);
    auto *zeile = d.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    d.onMouseDateChanged(l.stempel[1]); // odd records are 1: "An"
    QCOMPARE(zeile->text(), QStringLiteral("Aktive Funktionen: Pumpe: An"));
    d.onMouseDateChanged(l.stempel[2]);
    QCOMPARE(zeile->text(), QStringLiteral("Aktive Funktionen: Pumpe: Aus"));
    d.onMouseDateChanged(l.stempel[Logging::N - 1].addDays(3));
    QCOMPARE(zeile->text(), QString());
  }
};

QTEST_MAIN(TestDiagramm)
#include "tst_diagramm.moc"
