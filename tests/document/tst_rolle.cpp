// Channel roles: the proposal from names and units, the assignment that gives
// each role to one channel, and the key "ROLLE" of definition files.

#include <QTemporaryDir>
#include <QtTest>

#include "definition.h"
#include "element.h"
#include "rolle.h"

class TestRolle : public QObject {
  Q_OBJECT

private slots:
  // Columns: channel name, unit, whether the channel is an input, and the expected role. Rows mix
  // German and English names, spelling without umlauts, and cases where a matching word is
  // overruled by the rest of the name or by the unit.
  void vorschlag_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("einheit");
    QTest::addColumn<bool>("eingang");
    QTest::addColumn<Rolle>("rolle");
    QTest::newRow("a German collector sensor") << "Kollektor"
                                               << "°C" << true << Rolle::Kollektor;
    QTest::newRow("an English collector sensor") << "Collector T1"
                                                 << "°C" << true << Rolle::Kollektor;
    QTest::newRow("the store's top sensor") << "Speicher oben"
                                            << "°C" << true << Rolle::SpeicherOben;
    QTest::newRow("an English store bottom") << "Tank bottom"
                                             << "°C" << true << Rolle::SpeicherUnten;
    // A lone store sensor goes to SpeicherUnten, the reference low in the store, while an explicit
    // middle sensor gets none.
    QTest::newRow("a single store sensor is the solar reference at the bottom")
        << "Speicher"
        << "°C" << true << Rolle::SpeicherUnten;
    QTest::newRow("a store's middle sensor has no role") << "Speicher Mitte"
                                                         << "°C" << true << Rolle::Keine;
    QTest::newRow("the solar flow") << "Vorlauf"
                                    << "°C" << true << Rolle::Vorlauf;
    QTest::newRow("a heating circuit's flow is not the solar flow") << "Heizkreis Vorlauf"
                                                                    << "°C" << true << Rolle::Keine;
    QTest::newRow("a return spelt without umlaut") << "RUECKLAUF"
                                                   << "°C" << true << Rolle::Ruecklauf;
    QTest::newRow("the outdoor temperature") << "Außentemperatur"
                                             << "°C" << true << Rolle::Aussen;
    QTest::newRow("an English outdoor sensor") << "Outdoor"
                                               << "°C" << true << Rolle::Aussen;
    // Outputs are passed with eingang false and a percent unit; the same pump word on an input
    // counting hours gives no role.
    QTest::newRow("the solar pump as an output") << "Solarpumpe"
                                                 << "%" << false << Rolle::Solarpumpe;
    QTest::newRow("an English collector pump") << "Collector pump"
                                               << "%" << false << Rolle::Solarpumpe;
    QTest::newRow("the hours of the solar pump are no pump") << "Betriebsstunden Solarpumpe"
                                                             << "h" << true << Rolle::Keine;
    QTest::newRow("a burner is reheating") << "Brenner"
                                           << "%" << false << Rolle::Nachheizung;
    // An empty unit does not stop the reheating role, nor the status role further down.
    QTest::newRow("a heating rod is reheating") << "Heating rod"
                                                << "" << false << Rolle::Nachheizung;
    QTest::newRow("the heat quantity in kWh") << "Wärmemenge"
                                              << "kWh" << true << Rolle::Waermemenge;
    QTest::newRow("a heat meter in English") << "Heat meter"
                                             << "MWh" << true << Rolle::Waermemenge;
    QTest::newRow("a total yield counter is no heat meter") << "Solarertrag gesamt"
                                                            << "kWh" << true << Rolle::Keine;
    QTest::newRow("the solar power in watts") << "Solarleistung"
                                              << "W" << true << Rolle::Solarleistung;
    QTest::newRow("a flow rate by its unit") << "Durchfluss"
                                             << "l/h" << true << Rolle::Durchfluss;
    QTest::newRow("an English flow rate") << "Flow rate"
                                          << "l/min" << true << Rolle::Durchfluss;
    QTest::newRow("a status channel") << "Status"
                                      << "" << true << Rolle::Status;
    QTest::newRow("an unknown name has no role") << "Kanal 7"
                                                 << "°C" << true << Rolle::Keine;
    // The name alone is not enough: a collector also needs a temperature unit.
    QTest::newRow("a collector name with a pressure unit has no role") << "Kollektor"
                                                                       << "bar" << true << Rolle::Keine;
  }

  void vorschlag() {
    QFETCH(QString, name);
    QFETCH(QString, einheit);
    QFETCH(bool, eingang);
    QFETCH(Rolle, rolle);
    // vorschlag sees only the name, the unit and the input flag, never the other channels; giving
    // each role just once is left to rollen::zuordnen.
    QCOMPARE(rollen::vorschlag(name, einheit, eingang), rolle);
  }

  // By name alone a and b would both be proposed as collector and d as store bottom; the roles the
  // user set decide first.
  void zuordnungGibtJedeRolleEinmal() {
    Element a, b, c, d;
    a.setBezeichnung(QStringLiteral("Kollektor"));
    a.setEinheit(QStringLiteral("°C"));
    a.setEingang(true);
    b.setBezeichnung(QStringLiteral("Kollektor 2"));
    b.setEinheit(QStringLiteral("°C"));
    b.setEingang(true);
    c.setBezeichnung(QStringLiteral("T3"));
    c.setEingang(true);
    d.setBezeichnung(QStringLiteral("Speicher"));
    d.setEinheit(QStringLiteral("°C"));
    d.setEingang(true);
    // The user made T3 the collector and took the store's role away.
    c.setRolle(Rolle::Kollektor);
    d.setRolle(Rolle::Keine);
    // A role set by the user wins over every proposal, and a role set to Keine blocks the proposal
    // too: d's store role is not handed out, and neither a nor b gets the collector that c holds.
    const QVector<Rolle> r = rollen::zuordnen({&a, &b, &c, &d});
    QCOMPARE(r, (QVector<Rolle>{Rolle::Keine, Rolle::Keine, Rolle::Kollektor, Rolle::Keine}));
    // With false as second argument c gives up the collector, so the proposals decide again: a,
    // earlier in the list, takes it, b, also proposed as collector, gets none, and d keeps its
    // Keine.
    c.setRolle(Rolle::Keine, false);
    QCOMPARE(rollen::zuordnen({&a, &b, &c, &d}),
             (QVector<Rolle>{Rolle::Kollektor, Rolle::Keine, Rolle::Keine, Rolle::Keine}));
  }

  void rolleInDerDefinitionsdatei() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Anlage.txt"));
    // A role key before the value-text list; an unknown word reads as no role.
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    // Lines end in CR LF and the keys inside a KANAL block start with a tab; the third block puts
    // an unknown role word ahead of TEILER.
    datei.write("DateiVersion\t1.01\r\nDateiZuordnung\t12\r\nDateiBeschreibung\tAnlage\r\n\r\n"
                "KANAL\r\n\tID\t0\r\n\tBEZEICHNUNG\tT1\r\n\tROLLE\tKollektor\r\n/KANAL\r\n"
                "KANAL\r\n\tID\t1\r\n\tBEZEICHNUNG\tSpeicher\r\n\tROLLE\tKeine\r\n/KANAL\r\n"
                "KANAL\r\n\tID\t2\r\n\tBEZEICHNUNG\tT3\r\n\tROLLE\tirgendwas\r\n\tTEILER\t10\r\n/KANAL\r\n");
    datei.close();
    Element a, b, c, d;
    Definition def;
    // The file defines channels 0 to 2 only, so d is left untouched.
    QVERIFY(def.anwenden(pfad, {&a, &b, &c, &d}, 4));
    QCOMPARE(a.getRolle(), Rolle::Kollektor);
    QVERIFY(a.getRolleGesetzt());
    // Keine read from the file counts as set, unlike a role that was never given.
    QCOMPARE(b.getRolle(), Rolle::Keine);
    QVERIFY(b.getRolleGesetzt());
    QCOMPARE(c.getTeiler(), 10.0); // keys after the role are read as before
    QVERIFY(!d.getRolleGesetzt());

    // Written back: a set role is kept, a channel without one gets no key, and
    // a new file of channels without roles has the same lines as before.
    d.setRolle(Rolle::Aussen);
    const QString neu = ordner.filePath(QStringLiteral("Neu.bin"));
    // Writes all four channels with the assignment number 12 and the description "Neu".
    QVERIFY(Definition::schreibeNeu(neu, {&a, &b, &c, &d}, 12, QStringLiteral("Neu")));
    QStringList zeilen;
    QVERIFY(Definition::leseZeilen(neu, &zeilen, 100000));
    // Only three role lines: c's unknown word left its role unset, so c gets no key, while b's
    // explicit Keine is written out.
    QCOMPARE(zeilen.filter(QStringLiteral("ROLLE")),
             (QStringList{"\tROLLE\tKollektor", "\tROLLE\tKeine", "\tROLLE\tAussen"}));
    Element e1, e2;
    // Read back, the written role reaches a fresh element again.
    QVERIFY(def.anwenden(neu, {&e1, &e2}, 2));
    QCOMPARE(e1.getRolle(), Rolle::Kollektor);
    Element ohne;
    const QString ohnePfad = ordner.filePath(QStringLiteral("Ohne.bin"));
    // A default Element has no set role, so no ROLLE line is written at all.
    QVERIFY(Definition::schreibeNeu(ohnePfad, {&ohne}, 12, QStringLiteral("Ohne")));
    QVERIFY(Definition::leseZeilen(ohnePfad, &zeilen, 100000));
    QVERIFY(zeilen.filter(QStringLiteral("ROLLE")).isEmpty());
  }
};

QTEST_MAIN(TestRolle)
#include "tst_rolle.moc"
