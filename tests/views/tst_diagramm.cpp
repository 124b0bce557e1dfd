// The 2-D chart tab with hand-made channels: what it draws and hands to the
// live panel, the refusal of an empty selection, coalesced builds, hiding a
// channel and the value-text readout.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <vector>

#include "charttime.h"
#include "chartviewer.h"
#include "diagramm.h"
#include "element.h"
#include "liveview.h"
#include "scriptedresponder.h"

namespace {

// A small logging: days of 15-minute records (two unless told) from
// 1 May 2024 and channels made by hand. With a gap, the records of 10:00 to
// 14:45 on the first day are missing.
struct Logging {
  int N = 0;
  QVector<QDateTime> stempel;
  QVector<double> achse;
  std::vector<std::unique_ptr<double[]>> werte;
  std::vector<std::unique_ptr<Element>> elemente;
  Zeitraum zeitraum;

  explicit Logging(int tage = 2, bool luecke = false) {
    const QDateTime start(QDate(2024, 5, 1), QTime(0, 0));
    for (int i = 0; i < tage * 96; ++i)
      if (!luecke || i < 40 || i >= 60)
        stempel.append(start.addSecs(qint64(i) * 900));
    N = int(stempel.size());
    achse.resize(N);
    chart::ChartTime::fromDateTimes(stempel.constData(), N, achse.data());
    zeitraum.setzeZeitstempel(stempel.constData(), N);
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

void bewege(QWidget *w, const QPoint &p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A shown chart tab of a logging with a collector temperature (divisor 10,
// 40.5 and 41.5 in turn), a pump (0 and 1 %), a status and a balance
// channel for the live panel.
struct Ansicht {
  Logging l;
  Diagramm d;
  Element *kollektor, *pumpe, *status, *waerme;

  explicit Ansicht(int tage = 2, bool luecke = false) : l(tage, luecke) {
    kollektor = l.kanal(QStringLiteral("Kollektor"), true, 1, 40.5);
    kollektor->setTeiler(10);
    kollektor->setEinheit(QStringLiteral("°C"));
    pumpe = l.kanal(QStringLiteral("Pumpe"), false, 0, 0);
    pumpe->setEinheit(QStringLiteral("%"));
    status = l.kanal(QStringLiteral("Status"), true, 4, 3);
    waerme = l.kanal(QStringLiteral("Wärmemenge"), true, 2, 12.25);
    waerme->setTeiler(100);
    waerme->setEinheit(QStringLiteral("kWh"));
    d.resize(1000, 600);
    d.show();
    d.setKanaele({kollektor, pumpe, status, waerme});
    d.setZeitraum(l.zeitraum, l.achse.constData());
  }

  bool gebaut() {
    return QTest::qWaitFor([this] { return d.bauAnzahl() > 0 && !d.bauAusstehend(); });
  }
  // A point in the upper plot at a fraction of its width.
  QPoint bei(double anteil) const {
    const QRect plot = d.viewer()->obererPlotBereich();
    return QPoint(plot.left() + int(anteil * plot.width()), plot.top() + plot.height() / 2);
  }
  // The record at or before a time.
  int satzBis(const QDateTime &t) const {
    int i = 0;
    while (i + 1 < l.N && l.stempel[i + 1] <= t)
      ++i;
    return i;
  }
  QString kollektorText(int satz) const {
    return QLocale().toString(40.5 + satz % 2, 'f', 1) + QStringLiteral(" °C");
  }
  QString liveWert(const char *name) const {
    return d.liveView()->findChild<QLabel *>(QString::fromLatin1(name))->text();
  }
  QComboBox *bereichListe() const { return d.findChild<QComboBox *>(QStringLiteral("comboBox_XAchse")); }
  QComboBox *tagListe() const { return d.findChild<QComboBox *>(QStringLiteral("comboBox")); }
};

const QString Strich = QStringLiteral("\u2013");

} // namespace

class TestDiagramm : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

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
    d.setZeitraum(l.zeitraum, l.achse.constData());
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
    d.setZeitraum(l.zeitraum, l.achse.constData());
    auto *zeile = d.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    d.onMouseDateChanged(l.stempel[1]); // odd records are 1: "An"
    QCOMPARE(zeile->text(), QStringLiteral("Aktive Funktionen: Pumpe: An"));
    d.onMouseDateChanged(l.stempel[2]);
    QCOMPARE(zeile->text(), QStringLiteral("Aktive Funktionen: Pumpe: Aus"));
    d.onMouseDateChanged(l.stempel[l.N - 1].addDays(3));
    QCOMPARE(zeile->text(), QString());
  }

  // Before the first hover the live panel shows the window's first record;
  // in the plot the readout lists every drawn channel at the record under
  // the cursor's time, hitting a line or not; a time in a gap shows dashes.
  void readoutAtTheCursorTime_data() {
    QTest::addColumn<bool>("luecke");
    QTest::addColumn<double>("anteil");
    QTest::newRow("a record under the cursor shows every drawn channel with decimals and unit")
        << false << 0.3;
    QTest::newRow("a time in a gap shows a dash for every channel, live panel included") << true << 0.5;
  }

  void readoutAtTheCursorTime() {
    QFETCH(bool, luecke);
    QFETCH(double, anteil);
    Ansicht a(2, luecke);
    QVERIFY(a.gebaut());
    QCOMPARE(a.liveWert("label_Value_1"), QStringLiteral("3"));
    QCOMPARE(a.liveWert("label_Bilanz_Value_1"), QStringLiteral("12,25 kWh"));
    QVERIFY(a.d.viewer()->auslesung().isEmpty());

    bewege(a.d.viewer(), a.bei(anteil));
    const QDateTime zeit = a.d.fadenkreuzZeit();
    QVERIFY(zeit.isValid());
    const auto zeilen = a.d.viewer()->auslesung();
    QCOMPARE(zeilen.size(), 2);
    QCOMPARE(zeilen[0].name, QStringLiteral("Kollektor"));
    QCOMPARE(zeilen[1].name, QStringLiteral("Pumpe"));
    if (luecke) {
      QCOMPARE(zeilen[0].wert, Strich);
      QCOMPARE(zeilen[1].wert, Strich);
      QCOMPARE(a.liveWert("label_Value_1"), Strich);
      QCOMPARE(a.liveWert("label_Bilanz_Value_1"), Strich);
    } else {
      const int satz = a.satzBis(zeit);
      QCOMPARE(zeilen[0].wert, a.kollektorText(satz));
      QCOMPARE(zeilen[1].wert, QStringLiteral("%1 %").arg(satz % 2));
      QCOMPARE(a.liveWert("label_Bilanz_Value_1"), QLocale().toString(12.25 + satz % 2, 'f', 2) + " kWh");
    }
    QVERIFY(a.d.viewer()->auslesungKopf().contains(QLocale().toString(zeit, QStringLiteral("dd.MM.yyyy"))));
  }

  // The cross-hair and readout stay at their time while it is in the window
  // and go when a change moves it out; a time from the table puts them at
  // that record.
  void crossHairFollowsTheData() {
    Ansicht a(3);
    QVERIFY(a.gebaut());
    bewege(a.d.viewer(), a.bei(0.3));
    const QDateTime zeit = a.d.fadenkreuzZeit();
    const auto vorher = a.d.viewer()->auslesung();
    const auto xBei = [&a](const QDateTime &t) {
      const QRect plot = a.d.viewer()->obererPlotBereich();
      const double t0 = a.d.fenster().t0(), t1 = a.d.fenster().t1();
      return plot.left() + (chart::ChartTime::fromDateTime(t) - t0) / (t1 - t0) * plot.width();
    };

    a.d.on_Button_Zoom_IN_clicked();
    QVERIFY(a.gebaut());
    QCOMPARE(a.d.bauAnzahl(), 2);
    QCOMPARE(a.d.fadenkreuzZeit(), zeit);
    QVERIFY(a.d.viewer()->fadenkreuzSichtbar());
    QVERIFY(qAbs(a.d.viewer()->fadenkreuzX() - xBei(zeit)) <= 1.0);
    QCOMPARE(a.d.viewer()->auslesung()[0].wert, vorher[0].wert);

    a.d.on_Butto_Datum_Next_clicked(); // the next day: the time is out
    QTRY_COMPARE(a.d.bauAnzahl(), 3);
    QVERIFY(!a.d.fadenkreuzZeit().isValid());
    QVERIFY(!a.d.viewer()->fadenkreuzSichtbar());
    QVERIFY(a.d.viewer()->auslesung().isEmpty());

    const QDateTime gezeigt = a.l.stempel[150];
    a.d.zeigeDatenpunkt(gezeigt);
    QTRY_COMPARE(a.d.bauAnzahl(), 4);
    QCOMPARE(a.d.fadenkreuzZeit(), gezeigt);
    QVERIFY(a.d.viewer()->fadenkreuzSichtbar());
    QVERIFY(qAbs(a.d.viewer()->fadenkreuzX() - xBei(gezeigt)) <= 1.0);
    QCOMPARE(a.d.viewer()->auslesung()[0].wert, a.kollektorText(150));
  }

  // The range list names the span on screen, the day list the window's
  // first day; the whole logging is an entry, a range as long is none.
  void controlsFollowTheView() {
    Ansicht a(20);
    QVERIFY(a.gebaut());
    QComboBox *bereich = a.bereichListe();
    QCOMPARE(bereich->currentText(), QStringLiteral("1 Tag"));
    QVERIFY(bereich->findText(QStringLiteral("Gesamtes Logging")) >= 0);
    QVERIFY(bereich->findText(QStringLiteral("2 Wochen")) >= 0);
    QCOMPARE(bereich->findText(QStringLiteral("1 Monat")), -1);

    a.d.on_Button_Zoom_Out_clicked();
    QTRY_COMPARE(a.d.bauAnzahl(), 2);
    QCOMPARE(bereich->currentText(), QStringLiteral("1 Tag 9 Std."));

    bereich->setCurrentIndex(bereich->findText(QStringLiteral("1 Woche")));
    QTRY_COMPARE(a.d.bauAnzahl(), 3);
    QCOMPARE(a.d.fenster().spanne, qint64(7 * 86400));
    QCOMPARE(bereich->findText(QStringLiteral("1 Tag 9 Std.")), -1);

    QSignalSpy tag(&a.d, &Diagramm::tagGewechselt);
    a.d.zeigeTag(QDate(2024, 5, 9)); // as the table chooses it: no echo
    QTRY_COMPARE(a.d.bauAnzahl(), 4);
    QCOMPARE(a.tagListe()->currentText(), QStringLiteral("09.05.2024"));
    QCOMPARE(bereich->currentText(), QStringLiteral("1 Woche"));
    QCOMPARE(tag.size(), 0);

    a.d.on_comboBox_XAchse_activated(bereich->findText(QStringLiteral("Gesamtes Logging")));
    QTRY_COMPARE(a.d.bauAnzahl(), 5);
    QCOMPARE(a.d.fenster().spanne, qint64(20 * 86400));
    QCOMPARE(bereich->currentText(), QStringLiteral("Gesamtes Logging"));
    QCOMPARE(a.tagListe()->currentText(), QStringLiteral("01.05.2024"));
    QCOMPARE(tag.size(), 1);

    // A finding shown from its list: the range names the window it opened.
    a.d.zeigeFenster(QDateTime(QDate(2024, 5, 12), QTime(6, 0)), QDateTime(QDate(2024, 5, 12), QTime(8, 0)));
    QTRY_COMPARE(a.d.bauAnzahl(), 6);
    QCOMPARE(bereich->currentData().toInt(), -1);
    QCOMPARE(bereich->currentText(), DiagrammFenster::spanneText(a.d.fenster().spanne));
    QCOMPARE(a.tagListe()->currentText(), QStringLiteral("12.05.2024"));
  }

  // A click on a legend entry hides its channel, as the context menu does;
  // the channel stays in the legend, greyed, with a tool tip that a click
  // shows it, and that click draws it again. A name the legend cuts short is
  // its tool tip in full.
  void legendClickTogglesTheChannel_data() {
    QTest::addColumn<bool>("eingang");
    QTest::newRow("an input is hidden and shown again") << true;
    QTest::newRow("an output is hidden and shown again") << false;
  }

  void legendClickTogglesTheChannel() {
    QFETCH(bool, eingang);
    Ansicht a;
    a.kollektor->setBezeichnung(
        QStringLiteral("Kollektortemperatur am Feld Süd, oberer Fühler im Tauchrohr"));
    a.d.setKanaele({a.kollektor, a.pumpe, a.status, a.waerme});
    QVERIFY(a.gebaut());
    QTRY_VERIFY(!a.d.bauAusstehend());
    ChartViewer *v = a.d.viewer();
    Element *kanal = eingang ? a.kollektor : a.pumpe;
    const QVector<Element *> alle = a.d.gezeichneteKanaele();
    QCOMPARE(alle, (QVector<Element *>{a.kollektor, a.pumpe}));
    // The legend row of the channel: drawn (a position among the drawn
    // channels) or hidden.
    const auto zeile = [&](bool ausgeblendet) {
      for (int y = 0; y < v->height(); y += 3)
        for (int x = v->width() / 2; x < v->width(); x += 3) {
          const ChartViewer::LegendenZeile *z = v->legendenZeile(QPoint(x, y));
          if (z && z->ausgeblendet == ausgeblendet && z->name == kanal->getBezeichnung())
            return QPoint(x, y);
        }
      return QPoint(-1, -1);
    };
    const QPoint gezeichnet = zeile(false);
    QVERIFY(gezeichnet.x() >= 0);
    QCOMPARE(v->legendenKanal(gezeichnet), int(alle.indexOf(kanal)));
    QCOMPARE(v->legendenTipp(gezeichnet), eingang ? kanal->getBezeichnung() : QString());

    QSignalSpy ausblenden(&a.d, &Diagramm::Kanalausblenden);
    QSignalSpy einblenden(&a.d, &Diagramm::Kanaleinblenden);
    int vorher = a.d.bauAnzahl();
    QTest::mouseClick(v, Qt::LeftButton, {}, gezeichnet);
    QCOMPARE(ausblenden.size(), 1);
    QCOMPARE(ausblenden[0][0].toInt(), kanal->getIndex());
    QCOMPARE(a.d.gezeichneteKanaele(), QVector<Element *>{eingang ? a.pumpe : a.kollektor});
    QTRY_VERIFY(a.d.bauAnzahl() > vorher && !a.d.bauAusstehend());
    const QPoint versteckt = zeile(true);
    QVERIFY(versteckt.x() >= 0);
    QCOMPARE(v->legendenKanal(versteckt), -1);
    QVERIFY(v->legendenTipp(versteckt).contains(kanal->getBezeichnung()));
    QVERIFY(v->legendenTipp(versteckt).contains(QStringLiteral("Ein Klick zeigt den Kanal wieder")));

    vorher = a.d.bauAnzahl();
    QTest::mouseClick(v, Qt::LeftButton, {}, versteckt);
    QCOMPARE(einblenden.size(), 1);
    QCOMPARE(einblenden[0][0].toInt(), kanal->getIndex());
    QCOMPARE(ausblenden.size(), 1);
    QCOMPARE(a.d.gezeichneteKanaele(), alle);
    QVERIFY(a.d.ausgeblendeteKanaele().isEmpty());
    QTRY_VERIFY(a.d.bauAnzahl() > vorher && !a.d.bauAusstehend());
    QVERIFY(zeile(false).x() >= 0);
    QCOMPARE(zeile(true), QPoint(-1, -1));
  }

  void keyboard_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("listeImFokus");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("spanne");
    const qint64 T = 86400;
    QTest::newRow("Right steps a day on") << int(Qt::Key_Right) << false << 6 * T << T;
    QTest::newRow("Left steps a day back") << int(Qt::Key_Left) << false << 4 * T << T;
    QTest::newRow("PageDown moves a window on, even from the focused range list")
        << int(Qt::Key_PageDown) << true << 6 * T << T;
    QTest::newRow("PageUp moves a window back from the focused day list")
        << int(Qt::Key_PageUp) << false << 4 * T << T;
    QTest::newRow("Home shows the first day") << int(Qt::Key_Home) << true << qint64(0) << T;
    QTest::newRow("End shows the last day") << int(Qt::Key_End) << false << 19 * T << T;
    QTest::newRow("plus zooms in around the centre")
        << int(Qt::Key_Plus) << false << 5 * T + 8640 << qint64(69120);
    QTest::newRow("minus zooms out around the centre")
        << int(Qt::Key_Minus) << true << 5 * T - 17280 << qint64(120960);
  }

  void keyboard() {
    QFETCH(int, taste);
    QFETCH(bool, listeImFokus);
    QFETCH(qint64, start);
    QFETCH(qint64, spanne);
    Ansicht a(20);
    QVERIFY(a.gebaut());
    a.d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a.d));
    a.d.zeigeTag(QDate(2024, 5, 6));
    QTRY_COMPARE(a.d.bauAnzahl(), 2);
    QWidget *fokus = listeImFokus ? static_cast<QWidget *>(a.bereichListe()) : a.tagListe();
    fokus->setFocus();
    QTRY_VERIFY(fokus->hasFocus());
    const QString bereichVorher = a.bereichListe()->currentText();
    QTest::keyClick(fokus, Qt::Key(taste));
    QTRY_COMPARE(a.d.bauAnzahl(), 3);
    QCOMPARE(a.d.fenster().start, start);
    QCOMPARE(a.d.fenster().spanne, spanne);
    if (spanne == 86400)
      QCOMPARE(a.bereichListe()->currentText(), bereichVorher);
    QCOMPARE(a.tagListe()->currentText(),
             a.d.fenster().tagDesStarts().toString(QStringLiteral("dd.MM.yyyy")));
  }
};

QTEST_MAIN(TestDiagramm)
#include "tst_diagramm.moc"
