// The text export: number format, file layout and the dialog flow.
//
// The layout tests compare with reference files in tests/document/golden/.
// After a deliberate change of the written form, refresh them with
//   HELIADA_UPDATE_GOLDEN=1 ctest -R tst_export
// and review the difference in git before committing it.

#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QtTest>

#include "dozuzivging.h"
#include "export.h"
#include "golden.h"
#include "scriptedresponder.h"

class TestExport : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void zahlenformat_data();
  void zahlenformat();
  void zahlenformatWieQLocale();
  void datei_data();
  void datei();
  void dialog_data();
  void dialog();

private:
  // A small logging: three channels over four samples, or one plain channel.
  void kleinesLogging(bool mitGruppenUndTexten);
  // Created in init and deleted in cleanup, so each test row writes into its own empty directory.
  QTemporaryDir *dir = nullptr;
  // Owned by the test and freed in cleanup.
  QVector<Element *> kanaele;
  QStringList gruppen;
  // Members rather than locals, because the channels keep pointers into these arrays until
  // cleanup.
  QDateTime zeiten[4];
  double werte[3][4];
};

void TestExport::init() {
  dir = new QTemporaryDir;
}

void TestExport::cleanup() {
  qDeleteAll(kanaele);
  kanaele.clear();
  gruppen.clear();
  delete dir;
}

void TestExport::zahlenformat_data() {
  QTest::addColumn<double>("wert");
  QTest::addColumn<QString>("text");
  // German format: a point between thousands, a comma before exactly two decimals.
  QTest::newRow("thousands and comma") << 1234.5 << "1.234,50";
  QTest::newRow("integer") << 3.0 << "3,00";
  QTest::newRow("negative") << -0.5 << "-0,50";
  QTest::newRow("negative thousands") << -1234.5 << "-1.234,50";
  QTest::newRow("million") << 1000000.0 << "1.000.000,00";
  // The missing-value marker is not left blank; it is formatted like any other number.
  QTest::newRow("missing value") << KEIN_WERT << "250,00";
  QTest::newRow("zero") << 0.0 << "0,00";
  QTest::newRow("negative zero") << -0.0 << "0,00";
  // -0.004 keeps its sign while -0.0 loses it, matching QLocale as checked below.
  QTest::newRow("tiny negative keeps its sign") << -0.004 << "-0,00";
  QTest::newRow("0.005 lies above the half") << 0.005 << "0,01";
  // Rounding acts on the stored double: 1.005 and 2.675 are held slightly below the written half,
  // whereas 0.005 is held slightly above it.
  QTest::newRow("1.005 lies below the half") << 1.005 << "1,00";
  QTest::newRow("2.675 lies below the half") << 2.675 << "2,67";
  // 0.125 and 0.375 are exact in binary, so a true half rounds away from zero.
  QTest::newRow("exact half rounds away from zero") << 0.125 << "0,13";
  QTest::newRow("negative exact half") << -0.375 << "-0,38";
  QTest::newRow("carry into the thousands") << 999.995 << "1.000,00";
  QTest::newRow("1.995") << 1.995 << "2,00";
  QTest::newRow("999") << 999.0 << "999,00";
  QTest::newRow("large") << 123456789012.345 << "123.456.789.012,35";
  QTest::newRow("beyond the fast range") << 1e20 << "100.000.000.000.000.000.000,00";
}

void TestExport::zahlenformat() {
  QFETCH(double, wert);
  QFETCH(QString, text);
  QCOMPARE(Export::formatiereWert(wert), text);
}

void TestExport::zahlenformatWieQLocale() {
  // The hand-made formatting must give QLocale's bytes for any value.
  const QLocale deutsch(QLocale::German);
  // The fixed seed makes failures reproducible; stellen spans -3 to 12, so magnitudes reach from
  // thousandths up to 10^12.
  QRandomGenerator zufall(4711);
  for (int i = 0; i < 200000; ++i) {
    const int stellen = int(zufall.bounded(16)) - 3;
    double wert = zufall.generateDouble() * std::pow(10.0, stellen);
    // Rounding to three decimals puts every third value on or next to a rounding half for two
    // decimals.
    if (i % 3 == 0)
      wert = std::round(wert * 1000.0) / 1000.0; // near the rounding halves
    if (i % 2)
      wert = -wert;
    const QString soll = deutsch.toString(wert, 'f', 2);
    if (Export::formatiereWert(wert) != soll)
      QFAIL(qPrintable(QString::number(wert, 'g', 17) + ": " + Export::formatiereWert(wert) + " != " + soll));
  }
}

void TestExport::kleinesLogging(bool mitGruppenUndTexten) {
  // Four samples 45 s apart from 23:58:30.500 cross midnight: the last one lands at 00:00:45.500.
  const QDateTime anfang(QDate(2024, 1, 5), QTime(23, 58, 30, 500));
  for (int i = 0; i < 4; ++i)
    zeiten[i] = anfang.addSecs(45 * i);
  const double roh[3][4] = {
      {1234.5, -0.5, 3.0, KEIN_WERT}, {0.0, 100.0, 99.999, -12.25}, {0.0, 1.0, 1000000.0, 0.005}};
  // Copied into the member so the row pointers handed to the channels stay valid after this
  // function.
  std::memcpy(werte, roh, sizeof roh);

  const int n = mitGruppenUndTexten ? 3 : 1;
  for (int k = 0; k < n; ++k) {
    auto *e = new Element;
    e->setIndex(k);
    e->setRohwerte(werte[k]);
    e->setTeiler(10.0); // not applied by the export
    kanaele << e;
  }
  // Only channel 0 carries the sample count and timestamps; datei and dialog read both from
  // kanaele[0].
  kanaele[0]->setAnzahlWerte(4);
  kanaele[0]->setZeitstempel(zeiten);
  kanaele[0]->setBezeichnung(QStringLiteral("Kollektor"));
  kanaele[0]->setEinheit(QStringLiteral("°C"));
  // Channel 1 is never made aktiv, giving the "channel off" case of the golden file.
  kanaele[0]->setEingang(true);
  kanaele[0]->setAktiv(true);
  kanaele[0]->setFarbe(QColor(255, 0, 0));
  if (!mitGruppenUndTexten)
    return;
  kanaele[0]->addGruppenId(0);
  kanaele[1]->setBezeichnung(QStringLiteral("Speicher unten"));
  kanaele[1]->setEinheit(QStringLiteral("%"));
  kanaele[1]->setFarbe(QColor(0, 128, 255));
  kanaele[1]->addGruppenId(1);
  // Ids added out of order, 1, 0, 2.
  kanaele[1]->addGruppenId(0);
  kanaele[1]->addGruppenId(2);
  kanaele[2]->setBezeichnung(QStringLiteral("Brenner"));
  kanaele[2]->setAktiv(true);
  // The value texts include umlauts, a fractional key and a large key.
  kanaele[2]->addWertText({QStringLiteral("Aus"), 0.0});
  kanaele[2]->addWertText({QStringLiteral("An"), 1.0});
  kanaele[2]->addWertText({QStringLiteral("Störung"), 2.5});
  kanaele[2]->addWertText({QStringLiteral("Groß"), 1234567.0});
  // Four group names, handed unchanged to Export::daten.
  gruppen = QStringList{"Solar", "#Aktiv#", "Heizung", "*Aktiv*"};
}

void TestExport::datei_data() {
  QTest::addColumn<bool>("mitGruppenUndTexten");
  QTest::addColumn<QString>("golden");
  QTest::newRow("groups, value texts, missing value, channel off") << true << "export_gruppen.txt";
  QTest::newRow("plain logging") << false << "export_einfach.txt";
}

void TestExport::datei() {
  QFETCH(bool, mitGruppenUndTexten);
  QFETCH(QString, golden);
  kleinesLogging(mitGruppenUndTexten);
  const QString pfad = dir->filePath("export.txt");
  QVERIFY(Export::schreibe(pfad, Export::daten(kanaele, gruppen, 110, kanaele[0]->getAnzahlWerte(),
                                               kanaele[0]->getZeitstempel())));
  vergleicheMitGolden(pfad, golden);
}

void TestExport::dialog_data() {
  QTest::addColumn<QString>("antwort"); // relative to the temporary directory; "" = cancel
  QTest::addColumn<QString>("geschrieben");
  QTest::addColumn<QString>("verzeichnis");
  QTest::addColumn<int>("icon");
  QTest::addColumn<QString>("titel");

  // The cancelled row returns before the second request, so icon and title are never read.
  QTest::newRow("cancelled") << ""
                             << ""
                             << "" << -1 << "";
  QTest::newRow("written") << "sub/log.txt"
                           << "sub/log.txt"
                           << "sub" << int(QMessageBox::Information) << "Exportieren erfolgreich!";
  QTest::newRow("a name without suffix gets .txt")
      << "sub/log"
      << "sub/log.txt"
      << "sub" << int(QMessageBox::Information) << "Exportieren erfolgreich!";
  QTest::newRow("another suffix is kept")
      << "sub/log.csv"
      << "sub/log.csv"
      << "sub" << int(QMessageBox::Information) << "Exportieren erfolgreich!";
  QTest::newRow("directory missing") << "fehlt/log.txt"
                                     << "fehlt/log.txt"
                                     << "fehlt" << int(QMessageBox::Critical) << "Fehler beim exportieren!";
}

void TestExport::dialog() {
  QFETCH(QString, antwort);
  QFETCH(QString, geschrieben);
  QFETCH(QString, verzeichnis);
  QFETCH(int, icon);
  QFETCH(QString, titel);
  kleinesLogging(false);
  // Only "sub" is created, so writing into "fehlt" must fail.
  QVERIFY(QDir(dir->path()).mkdir("sub"));
  const QString start = dir->filePath("start");

  ScriptedResponder r;
  // Two answers are queued in order: the file chosen in the save dialog, then Ok for the message
  // box.
  r.push({{"file", antwort.isEmpty() ? QString() : dir->filePath(antwort)}});
  r.push(QVariantMap{{"button", int(QMessageBox::Ok)}});
  // The result is the directory to offer next time: the chosen file's directory even when writing
  // failed, or start unchanged on cancel.
  const QString neu = Export().exportiere(
      Export::daten(kanaele, {}, 110, kanaele[0]->getAnzahlWerte(), kanaele[0]->getZeitstempel()), start);
  const QString datei = dir->filePath(geschrieben);

  QCOMPARE(r.requests[0]["kind"].toString(), QStringLiteral("saveFile"));
  QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Exportdatei speichern"));
  QCOMPARE(r.requests[0]["dir"].toString(), start);
  QCOMPARE(r.requests[0]["filter"].toString(), QStringLiteral("Exportdatei (*.txt)"));
  if (antwort.isEmpty()) {
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(neu, start);
    return;
  }
  QCOMPARE(neu, dir->filePath(verzeichnis));
  QCOMPARE(r.requests.size(), 2);
  QCOMPARE(r.requests[1]["icon"].toInt(), icon);
  QCOMPARE(r.requests[1]["title"].toString(), titel);
  if (icon == QMessageBox::Information) {
    QCOMPARE(r.requests[1]["text"].toString(), "Das Logging wurde erfolgreich exportiert.\n" + datei);
    // A successful file starts with its header line ended by CR LF.
    QVERIFY(lies(datei).startsWith("Dozuzivging Export\r\n"));
  } else {
    QCOMPARE(r.requests[1]["text"].toString(), QStringLiteral("Das Logging konnte nicht exportiert werden."));
  }
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
