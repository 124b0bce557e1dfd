// The plug-in object: its fixed answers, the refusal message through the
// dialog seam, the default definition file, the progress bar and the hand-over
// of the arrays; and the shared library itself.

#include "dlfbau.h"
#include "format.h"
#include "informationen.h"
#include "scriptedresponder.h"

#include <QApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

using namespace qx230;
using namespace dlfbau;

// Each test function and data row runs with a fresh temporary directory that init() creates and
// cleanup() deletes, so no fixture or tmp.bin carries over from one run to the next.
class TstQx230Format : public QObject {
  Q_OBJECT

  QTemporaryDir *dir = nullptr;
  // The definitions folder inside the temporary directory. init() publishes it as the application
  // property "definitionsVerzeichnis", and oeffnen() finds tmp.bin there without calling
  // setDefPfad, so the plug-in takes its default definition path from this property.
  QString definitionen;

  // Writes a fixture into the temporary directory and returns its full path. A failed write stops
  // the whole run with qFatal, because every later comparison against that file would be
  // meaningless.
  QString datei(const QString &name, const QByteArray &bytes) const {
    const QString p = dir->filePath(name);
    if (!schreibe(p, bytes))
      qFatal("cannot write fixture %s", qPrintable(p));
    return p;
  }
  // Returns the bytes of tmp.bin, or the text "missing" when the file cannot be opened. A
  // comparison with the expected content then fails with a readable value instead of matching an
  // empty array.
  QByteArray tmpBin() const {
    QFile f(definitionen + "/tmp.bin");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
  }
  // One day of a version-300 logging with two channels and channel information.
  QByteArray v300Tag(const QDate &tag) const {
    Kanal a;
    a.name = "Kollektor";
    a.teiler = 10;
    Kanal b;
    b.typ = 0;
    b.name = "Pumpe";
    Kopf k;
    k.info = infoBlock({a, b});
    QByteArray bytes = kopf(k);
    // Writes 1440 one-minute records from 00:00 to 23:59. The first channel carries the minute
    // index m and has divisor 10, so minute 5 reads 0.5 and minute 100 reads 10.0, as lesen() and
    // gemeinsameBibliothek() expect.
    for (int m = 0; m < 1440; ++m)
      bytes += satz(stempel(tag, m / 60, m % 60), {qint16(m), 1}, true);
    return bytes;
  }

private slots:
  // Runs before every test function and data row. Pointing the property at the new folder keeps
  // each plug-in object away from the folder of an earlier run.
  void init() {
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    definitionen = dir->filePath("Definitionsdateien");
    QVERIFY(QDir().mkpath(definitionen));
    qApp->setProperty("definitionsVerzeichnis", definitionen);
  }
  // Clears the property before the directory is deleted, so nothing later sees a path that no
  // longer exists.
  void cleanup() {
    qApp->setProperty("definitionsVerzeichnis", QVariant());
    delete dir;
    dir = nullptr;
  }

  // Checks the answers that need no opened file. Before a read the array size is 0 and there is no
  // channel array.
  void festeAntworten() {
    Format f;
    QCOMPARE(f.Version(), QStringLiteral("1.02.00.334830"));
    QCOMPARE(f.ID(), 110);
    QCOMPARE(f.getFormatID(), 0x4C636671);
    QCOMPARE(f.getArrSize(), 0u);
    QCOMPARE(f.needConfig(), 0);
    QCOMPARE(f.MultiSelection(), true);
    QCOMPARE(f.Optionen("x", 3), 0);
    QCOMPARE(f.DateiEndung(), QStringList{"*.dlf"});
    QCOMPARE(f.getMenueTexte_Datei(), QStringList({"RT400 logging öffnen...", "2507 logging öffnen..."}));
    QVERIFY(f.getMenueTexte_Optional().isEmpty());
    QCOMPARE(f.translation.softwareText, QStringLiteral("Software:"));
    QVERIFY(!f.kanaele);
    const QList<QStringList> info = f.Informationen();
    QCOMPARE(info.size(), 3);
    // The second information entry holds today's date in dd.MM.yyyy form, followed by a tab.
    QCOMPARE(info[1][1], QDate::currentDate().toString("dd.MM.yyyy") + "\t");
    QCOMPARE(info[2], QStringList({"Datei", ""}));
  }

  // OpenFile() shows nothing itself: the refused files with their reasons
  // and the accepted ones in reading order are in Informationen().
  void oeffnen_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<bool>("ergebnis");
    QTest::addColumn<QStringList>("abgelehnt"); // name, code, reason
    // The channel count grows with the file index, so b.dlf has 3 channels against 2 in a.dlf. It
    // is refused with code "anders", while a.dlf alone is accepted and the open still succeeds.
    QTest::newRow("two channel counts")
        << QStringList{"a.dlf", "b.dlf"} << true
        << QStringList{"b.dlf", "anders", "andere Kanalanzahl (3) als die erste Datei (2)"};
    // A file without the .dlf ending is refused, and with nothing left to open the result is
    // false.
    QTest::newRow("only text files") << QStringList{"a.txt"} << false
                                     << QStringList{"a.txt", "keinLogging",
                                                    "keine Logging-Datei (Endung nicht „.dlf“)"};
    // An empty selection returns false and produces no refusal entry at all.
    QTest::newRow("nothing chosen") << QStringList{} << false << QStringList{};
  }
  void oeffnen() {
    QFETCH(QStringList, namen);
    QFETCH(bool, ergebnis);
    QFETCH(QStringList, abgelehnt);
    QStringList pfade;
    for (int i = 0; i < namen.size(); ++i) {
      Kopf k;
      k.kanaele = 2 + i;
      pfade << datei(namen[i],
                     kopf(k) + satz(stempel(QDate(2023, 7, 1)), QVector<qint16>(k.kanaele, 1), true));
    }
    // tmp.bin is filled with other content first. The final comparison then proves OpenFile
    // rewrote it, including when OpenFile returns false.
    QVERIFY(schreibe(definitionen + "/tmp.bin", "old content"));
    // The responder records every dialog request. Zero requests afterwards shows that OpenFile
    // asked and showed nothing.
    ScriptedResponder antworten;
    Format f;
    QCOMPARE(f.OpenFile(pfade), ergebnis);
    QCOMPARE(antworten.requests.size(), 0);
    QCOMPARE(f.dateien.size(), ergebnis ? 1 : 0);
    QStringList genannt;
    QStringList reihenfolge;
    for (const QStringList &eintrag : f.Informationen()) {
      if (eintrag.value(0) == QLatin1String(INFORMATION_ABGELEHNT))
        genannt = eintrag.mid(1);
      else if (eintrag.value(0) == QLatin1String(INFORMATION_LESEREIHENFOLGE))
        reihenfolge = eintrag.mid(1);
    }
    // Refusals come as triplets of name, code and reason. Only the name is cut down to the file
    // name, so the expectation does not depend on the temporary path.
    for (int i = 0; i < genannt.size(); i += 3)
      genannt[i] = QFileInfo(genannt[i]).fileName();
    QCOMPARE(genannt, abgelehnt);
    QCOMPARE(reihenfolge, ergebnis ? QStringList{pfade[0]} : QStringList{});
    // rewritten on every open, without channels
    const QByteArray kennung = ergebnis ? "23451418:9" : "2392693816";
    QCOMPARE(tmpBin(), "DateiVersion\t1.01\r\nDateiZuordnung\t" + kennung +
                           "\r\nDateiBeschreibung\tTuboebse\r\nKANAL_ANZAHL\t0\r\n\r\n");
  }

  void openLogFragtNachDateien_data() {
    QTest::addColumn<int>("art");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("7") << 7;
  }
  // The first file dialog is answered with one path and the second with an empty map, which counts
  // as a cancel. For each tested art the chosen file is taken, and the cancelled second call
  // returns false.
  void openLogFragtNachDateien() {
    QFETCH(int, art);
    const QString pfad = datei("a.dlf", kopf(Kopf()) + satz(stempel(QDate(2023, 7, 1)), {1, 1}, true));
    ScriptedResponder antworten;
    antworten.push({{"files", QStringList{pfad}}});
    antworten.push(QVariantMap{}); // cancelled
    Format f;
    QVERIFY(f.OpenLog(art));
    QCOMPARE(f.dateien, QStringList{pfad});
    QCOMPARE(antworten.requests[0]["title"].toString(), QStringLiteral("Datei Öffnen"));
    QCOMPARE(antworten.requests[0]["filter"].toString(), QStringLiteral("Logging File (*.dlf)"));
    QVERIFY(!f.OpenLog(art));
  }

  // The files are handed over day two first. The reading order in info[5] shows they are sorted to
  // a.dlf, then b.dlf.
  void lesen() {
    const QString tag1 = datei("b.dlf", v300Tag(QDate(2023, 7, 2)));
    const QString tag0 = datei("a.dlf", v300Tag(QDate(2023, 7, 1)));
    QProgressBar balken;
    balken.setRange(0, 1000);
    balken.setValue(0);
    LogDaten daten;
    {
      Format f;
      QVERIFY(f.OpenFile({tag1, tag0}));
      f.setDefPfad(definitionen + "/tmp.bin");
      f.progressBar = &balken;
      daten = f.ReadLog();
      // 2 days × 1440 one-minute records = 2880 slots.
      QCOMPARE(f.getArrSize(), 2880u);
      QCOMPARE(f.reglerKennung, QStringLiteral("12340307"));
      QCOMPARE(f.reglerSoftware, QStringLiteral("1.04.09 b"));
      QVERIFY(f.kanaele);
      QCOMPARE(f.kanaele[0].bezeichnung, QStringLiteral("Kollektor"));
      QCOMPARE(f.kanaele[1].farbe, QColor(66, 183, 255));
      QCOMPARE(f.kanaele[1].eingang, false);
      // QCOMPARE on pointers compares addresses: the element's raw values are the very array
      // handed out in daten.
      QCOMPARE(f.kanaele[0].rohwerte, daten.kanalWerte[0]);
      const QList<QStringList> info = f.Informationen();
      // A full read gives seven information entries, against three before any read.
      QCOMPARE(info.size(), 7);
      QCOMPARE(info[1], QStringList({"ReglerInfo", "Software: 12340307 1.04.09 b"}));
      QCOMPARE(info[4], QStringList({"Datei", "a.dlf, b.dlf [2]"}));
      QCOMPARE(info[5], QStringList({"Lesereihenfolge", tag0, tag1}));
      QCOMPARE(info[6], QStringList({"Dateitage", tag0, "2023-07-01", "2023-07-01", tag1, "2023-07-02",
                                     "2023-07-02"}));
    }
    // 2880 records, one step at the 29th and then every 28th
    QCOMPARE(balken.value(), 1 + (2880 - 29) / 28);
    QCOMPARE(tmpBin().count("\nKANAL\r\n"), 2);
    QVERIFY(tmpBin().contains("\tBEZEICHNUNG\tPumpe\r\n"));
    // the arrays outlive the plug-in object
    QCOMPARE(daten.anzahl, 2880);
    QCOMPARE(daten.reserve, 0);
    QCOMPARE(daten.kanalWerte.size(), 2);
    // Index 1440 + 100 is minute 100 of the second day: raw 100 / 10 = 10.0.
    QCOMPARE(daten.kanalWerte[0][1440 + 100], 10.0);
    QCOMPARE(daten.zeitstempel[1440], QDateTime(QDate(2023, 7, 2), QTime(0, 0)));
    // The caller owns the arrays and must release each with delete[].
    delete[] daten.zeitstempel;
    for (double *w : std::as_const(daten.kanalWerte))
      delete[] w;
  }

  // What the reading left out comes last in the information lists, below
  // the controller texts; a logging read in full has no such list (see lesen()).
  void hinweiseZuAusgelassenem() {
    const QDate tag(2023, 7, 1);
    // Besides the full day, there is one record at 03:00 built with the extra flag, and one record
    // nine days later. The expected note counts them as one wrong check sum and one outside the
    // time grid.
    const QString pfad = datei("a.dlf", v300Tag(tag) + satz(stempel(tag, 3), {1, 1}, true, true) +
                                            satz(stempel(tag.addDays(9)), {1, 1}, true));
    Format f;
    QVERIFY(f.OpenFile({pfad}));
    const LogDaten daten = f.ReadLog();
    const QList<QStringList> info = f.Informationen();
    // Nine entries instead of seven: the note text and the left-out counts are appended.
    QCOMPARE(info.size(), 9);
    QCOMPARE(info[1][0], QStringLiteral("ReglerInfo"));
    QCOMPARE(info[5], QStringList({"Hinweise", "Ausgelassene Datensätze: 1 außerhalb des Zeitrasters, "
                                               "1 mit falscher Prüfsumme"}));
    QCOMPARE(info[6], QStringList({"Ausgelassen", "2", "0", "0"}));
    delete[] daten.zeitstempel;
    for (double *w : daten.kanalWerte)
      delete[] w;
  }

  // With a count of 1, readKanalInfoBlock fills only the first element, so the second keeps its
  // name. An empty block leaves the names already there unchanged.
  void kanalInfoInElemente() {
    Kanal a;
    a.typ = 1;
    a.name = "Vorlauf";
    Format f;
    Element kanaele[2];
    kanaele[1].bezeichnung = "bleibt";
    f.readKanalInfoBlock(kanaele, 1, infoBlock({a}));
    QCOMPARE(kanaele[0].bezeichnung, QStringLiteral("Vorlauf"));
    QCOMPARE(kanaele[0].aktiv, true);
    QCOMPARE(kanaele[1].bezeichnung, QStringLiteral("bleibt"));
    f.readKanalInfoBlock(kanaele, 2, QByteArray());
    QCOMPARE(kanaele[0].bezeichnung, QStringLiteral("Vorlauf"));
    // Type 0 makes a channel an output (eingang false), matching channel "Pumpe" in lesen(), which
    // has typ 0.
    kanaele[0].setTyp(0);
    QCOMPARE(kanaele[0].eingang, false);
    short woerter[1] = {1};
    QCOMPARE(f.CheckSum(woerter, 2), quint16(0xFFFE));
    // Only the file name is kept, preceded by a space; the directory part is dropped.
    QCOMPARE(f.OffeneDateien({"/x/121001.dlf"}), QStringLiteral(" 121001.dlf"));
  }

  void gemeinsameBibliothek() {
    // The library path comes from the environment. When the file is absent the test is skipped,
    // not failed.
    const QString pfad = qEnvironmentVariable("HELIADA_BUILD_DIR") + "/Formate/QX230.so";
    if (!QFile::exists(pfad))
      QSKIP("plug-in not built");
    QLibrary bibliothek(pfad);
    QVERIFY2(bibliothek.load(), qPrintable(bibliothek.errorString()));
    // showMsg is the factory; each call returns a new plug-in object that the caller deletes.
    auto fabrik = reinterpret_cast<ShowMsgFunction>(bibliothek.resolve("showMsg"));
    QVERIFY(fabrik);
    // The mangled name of Format::ReadLog must not resolve.
    QVERIFY(!bibliothek.resolve("_ZN5qx2306Format7ReadLogEv")); // nothing but the factory is exported
    Dozuzivging *plugin = fabrik();
    QCOMPARE(plugin->Version(), QStringLiteral("1.02.00.334830"));
    QCOMPARE(plugin->ID(), 110);
    // A fresh object has no progress bar, so ReadLog runs without one.
    QVERIFY(!plugin->progressBar);
    const QString pfadLogging = datei("a.dlf", v300Tag(QDate(2023, 7, 1)));
    QVERIFY(plugin->OpenFile({pfadLogging}));
    const LogDaten daten = plugin->ReadLog();
    // The plug-in is deleted before the checks: the arrays it handed out must remain valid.
    delete plugin;
    QCOMPARE(daten.anzahl, 1440);
    QCOMPARE(daten.kanalWerte[0][5], 0.5);
    delete[] daten.zeitstempel;
    for (double *w : daten.kanalWerte)
      delete[] w;
    // The library is unloaded only after the plug-in object is gone.
    bibliothek.unload();
  }
};

QTEST_MAIN(TstQx230Format)
#include "tst_qx230format.moc"
