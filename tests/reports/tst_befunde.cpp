// The findings on generated loggings: every rule finds the fault injected
// for it where it was injected, a clean year with outages and clock changes
// raises no warning or error, rules without their channels are listed as not
// checked, and the machine-readable output keeps to its form.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "befunde.h"
#include "charttime.h"
#include "dlfgen.h"
#include "qx230core.h"

using namespace befunde;

namespace {

// A generated logging read through the reader core, with the findings' input.
struct Logging {
  // Holds the reader's arrays, and the destructor releases them with gibFrei. The pointers in
  // achse and e point into this object, so they stay valid exactly as long as it does.
  qx230::LeseErgebnis gelesen;
  // One chart time per slot, computed from the read timestamps.
  QVector<double> achse;
  Eingabe e;
  ~Logging() { qx230::gibFrei(gelesen); }
};

// Generates the files into a temporary folder and reads them back; the folder disappears on
// return, and only the read arrays are kept. Returns null when writing fails or nothing is read. A
// non-empty entry in umbenennen replaces the generated name of the channel with that index.
std::unique_ptr<Logging> erzeuge(const dlfgen::Options &o, const QStringList &umbenennen = {}) {
  QTemporaryDir ordner;
  const dlfgen::Result geschrieben = dlfgen::write(o, ordner.path());
  if (!geschrieben.ok)
    return nullptr;
  auto l = std::make_unique<Logging>();
  l->gelesen = qx230::leseLogging(geschrieben.files, geschrieben.definitionFile);
  if (l->gelesen.kanalWerte.isEmpty())
    return nullptr;
  const int n = int(l->gelesen.anzahl);
  l->achse.resize(n);
  chart::ChartTime::fromDateTimes(l->gelesen.zeitstempel, n, l->achse.data());
  const QVector<dlfgen::Channel> kanaele = dlfgen::channels(o);
  // One flag per role, marking the roles already handed out.
  QVector<bool> vergeben(rollen::anzahl, false);
  for (int k = 0; k < kanaele.size(); ++k) {
    betriebsanalyse::Kanal c;
    c.name = umbenennen.value(k).isEmpty() ? kanaele[k].name : umbenennen.value(k);
    c.einheit = kanaele[k].unit;
    c.eingang = kanaele[k].input;
    // value(k) yields a default channel when the reader returned fewer channels than were
    // generated.
    c.typ = l->gelesen.kanaele.value(k).typ;
    // The channel points into the reader's arrays; no values are copied.
    c.werte = l->gelesen.kanalWerte[k];
    l->e.kanaele.append(c);
    // As the program proposes them: the first channel of a role gets it.
    Rolle r = rollen::vorschlag(c.name, c.einheit, c.eingang);
    if (vergeben[int(r)])
      r = Rolle::Keine;
    vergeben[int(r)] = r != Rolle::Keine;
    l->e.rollen.append(r);
  }
  l->e.zeitstempel = l->gelesen.zeitstempel;
  l->e.zeitachse = l->achse.constData();
  l->e.anzahl = n;
  l->e.intervallSekunden = o.interval;
  l->e.von = o.start;
  // The last day is inclusive: a start of 2023-05-09 with 3 days gives bis 2023-05-11.
  l->e.bis = o.start.addDays(o.days - 1);
  // The notes about left-out records are built from the reader's counts, as the program does.
  l->e.hinweise = qx230::auslassungsTexte(l->gelesen.ausgelassen);
  return l;
}

// A version-300 logging of n days from start. The fixed seed 7 makes every run generate the same
// data.
dlfgen::Options tage(const QDate &start, int n) {
  dlfgen::Options o;
  o.version = 300;
  o.start = start;
  o.days = n;
  o.seed = 7;
  return o;
}

} // namespace

class TestBefunde : public QObject {
  Q_OBJECT

private slots:
  void findetEingebautenFehler_data() {
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<bool>("abBeginn"); // the finding starts with the fault, within one slot
    QTest::newRow("an open collector sensor is an implausible value")
        << "range"
        << "sensor_open@2023-05-10 10:00+3" << true;
    QTest::newRow("a collector reading that stays put by day is a stuck sensor")
        << "stuck"
        << "sensor_stuck@2023-05-10 09:00+6" << true;
    QTest::newRow("spikes of a loose contact in the store are jumps")
        << "jump"
        << "sensor_jump@2023-03-15 08:00+2" << false;
    QTest::newRow("a pump that runs without flow moves no heat") << "no_heat"
                                                                 << "no_flow@2023-06-12 10:00+4" << true;
    QTest::newRow("a pump that is never switched on leaves a hot collector")
        << "pump_off_hot"
        << "pump_off@2023-04-20 09:00+5" << false;
    QTest::newRow("a pump forced on at night carries heat out") << "pump_night"
                                                                << "pump_on@2023-02-10 00:00+3" << true;
    QTest::newRow("a summer day without pump drives the collector into stagnation")
        << "stagnation"
        << "pump_off@2023-07-05 10:00+6" << false;
    QTest::newRow("a reheating that stays on overheats the store") << "store_overheat"
                                                                   << "aux_on@2023-08-10 06:00+18" << false;
    QTest::newRow("a reheating that stays on at noon runs while the sun delivers")
        << "reheat_solar"
        << "aux_on@2023-06-20 11:00+3" << false;
    QTest::newRow("a pump switching every two minutes at night cycles")
        << "short_cycles"
        << "pump_cycle@2023-01-20 01:00+3" << false;
    QTest::newRow("a reheating that stays on for hours never stops") << "reheat_long"
                                                                     << "aux_on@2023-10-05 08:00+6" << true;
    QTest::newRow("a heat meter with swapped sensors counts backwards")
        << "counter"
        << "meter_back@2023-05-20 10:00+3" << false;
    QTest::newRow("a heat meter that stands on a sunny day with the pump running stands still")
        << "counter"
        << "meter_stuck@2023-06-12" << false;
    QTest::newRow("a sunny day without pump has no yield") << "no_yield"
                                                           << "pump_off@2023-05-25" << true;
    QTest::newRow("two hours without records are a gap") << "gap"
                                                         << "gap@2023-03-08 10:00+2" << true;
    QTest::newRow("records with a wrong check sum are left out") << "left_out"
                                                                 << "badsum@2023-03-09 14:00+0.05" << true;
    QTest::newRow("four hours without records make a day of low coverage")
        << "coverage"
        << "gap@2023-03-10 06:00+4" << true;
  }

  void findetEingebautenFehler() {
    QFETCH(QString, regel);
    QFETCH(QString, fehler);
    QFETCH(bool, abBeginn);
    QString grund;
    const dlfgen::Fault f = dlfgen::parseFault(fehler, &grund);
    QVERIFY2(grund.isEmpty(), qPrintable(grund));
    // Three days starting the day before the fault, so the fault day has full days on both sides.
    dlfgen::Options o = tage(f.start.date().addDays(-1), 3);
    o.faults << f;
    const auto l = erzeuge(o);
    QVERIFY(l);
    const Ergebnis r = pruefe(l->e);
    const QDateTime anfang(f.start.date(), f.start.time());
    // For f.hours = 3 and a start at 10:00, ende is 13:00.
    const QDateTime ende = anfang.addSecs(qint64(f.hours * 3600));
    // One slot, in seconds, is the tolerance on both edges of the fault window.
    const int slot = o.interval;
    bool gefunden = false;
    QStringList gesehen;
    for (const Befund &b : r.befunde) {
      // Every finding is collected as text so that a failure message shows all that was found.
      gesehen << regelId(b.regel) + QLatin1Char(' ') + b.von.toString(QStringLiteral("dd. hh:mm")) +
                     QLatin1Char('-') + b.bis.toString(QStringLiteral("dd. hh:mm"));
      if (regelId(b.regel) != regel)
        continue;
      // The finding must lie within the fault window widened by one slot on each side, and must
      // not end before it starts.
      const bool drin = b.von >= anfang.addSecs(-slot) && b.bis <= ende.addSecs(slot) && b.von <= b.bis;
      // With abBeginn, the finding's start must be within one slot of the fault's start. Without
      // it, any start inside the window counts.
      const bool beginn = !abBeginn || qAbs(b.von.secsTo(anfang)) <= slot;
      gefunden = gefunden || (drin && beginn);
    }
    QVERIFY2(gefunden, qPrintable(gesehen.join(QStringLiteral("; "))));
    // Every channel got its role, so no rule may be left unchecked.
    QVERIFY(r.nichtGeprueft.isEmpty());
  }

  void sauberesJahrOhneWarnung() {
    // 365 days from January 1 cover both changes of the clock.
    dlfgen::Options o = tage(QDate(2023, 1, 1), 365);
    o.gapRate = 0.05; // outages; the clock follows summer time
    const auto l = erzeuge(o);
    QVERIFY(l);
    const Ergebnis r = pruefe(l->e);
    QStringList alarme;
    for (const Befund &b : r.befunde)
      if (b.schwere != Schwere::Hinweis)
        alarme << regelId(b.regel) + QLatin1Char(' ') + b.von.toString(Qt::ISODate) + QLatin1Char(' ') +
                      kennzahlMaschine(b);
    QVERIFY2(alarme.isEmpty(), qPrintable(alarme.join(QStringLiteral("; "))));
    // The outages are there as notes.
    QVERIFY(r.anzahl(Schwere::Hinweis) > 0);
  }

  void regelOhneRolleWirdNichtGeprueft() {
    dlfgen::Options o = tage(QDate(2023, 5, 9), 3);
    QString fehler;
    o.faults << dlfgen::parseFault(QStringLiteral("sensor_open@2023-05-10 10:00+3"), &fehler);
    // A collector the program cannot recognise: no role, no collector rules.
    const auto l = erzeuge(o, {QStringLiteral("T1")});
    QVERIFY(l);
    const Ergebnis r = pruefe(l->e);
    QStringList nicht;
    for (const NichtGeprueft &n : r.nichtGeprueft) {
      // Each unchecked rule lacks exactly the Kollektor role and nothing else.
      QCOMPARE(n.fehlend, QVector<Rolle>{Rolle::Kollektor});
      nicht << regelId(n.regel);
    }
    // The list is compared in the order the result reports it.
    QCOMPARE(nicht, (QStringList{"stuck", "pump_off_hot", "pump_night", "stagnation", "no_yield"}));
    for (const Befund &b : r.befunde)
      QVERIFY(b.regel != Regel::Haengt && b.regel != Regel::Bereich);
    const QByteArray json = alsJson(l->e, r, nullptr);
    const QJsonArray nichtJson = QJsonDocument::fromJson(json).object().value("not_checked").toArray();
    // The JSON lists the same five unchecked rules, each with its missing roles by name.
    QCOMPARE(nichtJson.size(), 5);
    QCOMPARE(nichtJson.first().toObject().value("missing_roles").toArray().first().toString(),
             QStringLiteral("Kollektor"));
  }

  void maschinenAusgabe() {
    dlfgen::Options o = tage(QDate(2023, 5, 9), 3);
    QString grund;
    o.faults << dlfgen::parseFault(QStringLiteral("pump_on@2023-05-10 00:00+3"), &grund);
    const auto l = erzeuge(o);
    QVERIFY(l);
    const Ergebnis r = pruefe(l->e);
    // Splitting on newlines with empty parts dropped leaves the header and one line per finding.
    const QStringList zeilen = alsText(l->e, r, nullptr).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.first(), QStringLiteral("severity\trule\tchannels\tfrom\tto\tfigure\ttext"));
    QVERIFY(zeilen.size() > 1);
    for (const QString &z : zeilen.mid(1)) {
      const QStringList zellen = z.split(QLatin1Char('\t'));
      // Each line has as many tab-separated cells as the header has columns.
      QCOMPARE(zellen.size(), 7);
      // Numbers with a dot and no unit in the figure.
      QVERIFY2(!zellen[5].contains(QLatin1Char(',')) && !zellen[5].contains(QStringLiteral("°C")),
               qPrintable(z));
    }
    const QJsonArray befunde =
        QJsonDocument::fromJson(alsJson(l->e, r, nullptr)).object().value("findings").toArray();
    // The JSON holds exactly as many findings as the result.
    QCOMPARE(befunde.size(), r.befunde.size());
    const QJsonObject erster = befunde.first().toObject();
    for (const char *feld : {"severity", "rule", "channels", "from", "to", "figure", "values", "text"})
      QVERIFY2(erster.contains(QLatin1String(feld)), feld);
    // People read the figure with a decimal comma.
    for (const Befund &b : r.befunde)
      if (b.regel == Regel::PumpeNachts)
        QVERIFY2(kennzahlText(b).contains(QStringLiteral(" K, ")), qPrintable(kennzahlText(b)));
    // The same input gives the same findings.
    QCOMPARE(alsText(l->e, pruefe(l->e), nullptr), alsText(l->e, r, nullptr));
  }

  void grenzeSetzen_data() {
    QTest::addColumn<QString>("zuweisung");
    QTest::addColumn<bool>("gesetzt");
    QTest::newRow("a known name with a value in range is set") << "stagnation=130" << true;
    QTest::newRow("a dot is the decimal separator") << "no_heat_dt=2.5" << true;
    QTest::newRow("an unknown name is refused") << "stagnatoin=130" << false;
    QTest::newRow("a value that is no number is refused") << "gap_minutes=lang" << false;
    QTest::newRow("a value out of the row's range is refused") << "coverage=150" << false;
    QTest::newRow("a missing equals sign is refused") << "stagnation" << false;
  }

  void grenzeSetzen() {
    QFETCH(QString, zuweisung);
    QFETCH(bool, gesetzt);
    // Assigning to g is compared against a default-constructed vorher. A refused assignment must
    // leave g equal to the defaults; an accepted one must change it.
    Grenzen g;
    const Grenzen vorher;
    // setzeAusText returns an empty text on success and a message on refusal.
    QCOMPARE(g.setzeAusText(zuweisung).isEmpty(), gesetzt);
    QCOMPARE(g == vorher, !gesetzt);
  }

  void hoehereGrenzeUnterdrueckt() {
    // The table's limits are the ones the rules use.
    dlfgen::Options o = tage(QDate(2023, 7, 4), 3);
    QString grund;
    o.faults << dlfgen::parseFault(QStringLiteral("pump_off@2023-07-05 10:00+6"), &grund);
    const auto l = erzeuge(o);
    QVERIFY(l);
    // Runs the full check on the given input and counts only the stagnation findings.
    auto stagnationen = [&](const Eingabe &e) {
      const Ergebnis r = pruefe(e);
      return std::count_if(r.befunde.cbegin(), r.befunde.cend(),
                           [](const Befund &b) { return b.regel == Regel::Stagnation; });
    };
    QVERIFY(stagnationen(l->e) > 0);
    // With the limit raised to 250, the same logging yields no stagnation finding.
    QVERIFY(l->e.grenzen.setze(QStringLiteral("stagnation"), 250));
    QCOMPARE(stagnationen(l->e), 0);
  }
};

QTEST_GUILESS_MAIN(TestBefunde)
#include "tst_befunde.moc"
