// heliada-cli on generated loggings: its export equals the document's, its
// yield table matches the generator's own counter readings, and its exit
// status and messages for wrong use and failures.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <unistd.h>

#include "datei.h"
#include "diagramm.h"
#include "dlfbau.h"
#include "dlfgen.h"
#include "pdfwerkzeuge.h"
#include "scriptedresponder.h"

namespace {

struct Lauf {
  // -1 when the tool does not finish within the wait, -2 when it ends abnormally, otherwise its
  // exit code.
  int status = -1;
  // Standard output as UTF-8; empty when it went to a file.
  QString aus;
  QString fehler;
};

QString cliPfad() {
  // The tool's path inside the build directory taken from the environment; initTestCase checks
  // that it is executable.
  return qEnvironmentVariable("HELIADA_BUILD_DIR") + QStringLiteral("/heliada-cli");
}

// Runs the tool; `ausgabe` names a file (such as /dev/full) for its standard
// output instead of a pipe.
Lauf cli(const QStringList &args, const QString &zone = QString(), const QString &ausgabe = QString()) {
  QProcess p;
  // With a file here, standard output never reaches the pipe, so the run's aus stays empty.
  if (!ausgabe.isEmpty())
    p.setStandardOutputFile(ausgabe);
  if (!zone.isEmpty()) {
    // A copy of the whole environment with TZ replaced, so days and clock changes are computed in
    // that zone for the child alone.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), zone);
    p.setProcessEnvironment(env);
  }
  p.start(cliPfad(), args);
  Lauf l;
  // One minute at most; on timeout the returned record keeps status −1 and empty texts.
  if (!p.waitForFinished(60000))
    return l;
  // A crash gives −2, which matches no expected exit code.
  l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  l.aus = QString::fromUtf8(p.readAllStandardOutput());
  l.fehler = QString::fromUtf8(p.readAllStandardError());
  return l;
}

// A definition file with one block per entry of `typen` (channel index and
// type).
QString schreibeTypDefinition(const QString &pfad, const QList<QPair<int, int>> &typen) {
  QFile f(pfad);
  // Returns an empty path when the file cannot be opened.
  if (!f.open(QIODevice::WriteOnly))
    return QString();
  // Header lines with tabs between key and value and CRLF line ends.
  f.write("DateiVersion\t1.01\r\nDateiZuordnung\t1\r\nDateiBeschreibung\tTypen\r\n\r\n");
  for (const auto &t : typen)
    f.write(QStringLiteral("KANAL\r\n\tID\t%1\r\n\tBEZEICHNUNG\tInfo %1\r\n\tTYP\t%2\r\n/KANAL\r\n")
                .arg(t.first)
                .arg(t.second)
                .toUtf8());
  // The path comes back so the call can stand inline as the -d argument.
  return pfad;
}

// A day of records every ten minutes, 1 June 2023: a counter (0), a sensor
// at 10 until noon and at 1000 from noon on (1), a pump on from 6:00 to 18:00
// (2).
QStringList schreibeBildLogging(const QString &ordner) {
  QDir().mkpath(ordner);
  dlfbau::Kopf k;
  // Three channels at an interval of 600 seconds, ten minutes.
  k.kanaele = 3;
  k.intervall = 600;
  QByteArray bytes = dlfbau::kopf(k);
  // 144 records: 24 hours of six.
  for (int i = 0; i < 144; ++i) {
    const int stunde = i / 6;
    // Record i is at hour i / 6 and minute i % 6 × 10, so record 75 is at 12:30.
    bytes += dlfbau::satz(
        dlfbau::stempel(QDate(2023, 6, 1), stunde, i % 6 * 10),
        {qint16(i), qint16(stunde < 12 ? 10 : 1000), qint16(stunde >= 6 && stunde < 18 ? 100 : 0)}, true);
  }
  const QString datei = ordner + QStringLiteral("/S230601.dlf");
  // An empty list tells the caller that writing failed.
  return dlfbau::schreibe(datei, bytes) ? QStringList{datei} : QStringList{};
}

// Names, colours and roles of that logging; `zaehlerTyp` 3 makes channel 0 an
// information channel.
QString schreibeBildDefinition(const QString &pfad, int zaehlerTyp) {
  QFile f(pfad);
  // Returns an empty path when the file cannot be opened.
  if (!f.open(QIODevice::WriteOnly))
    return QString();
  f.write("DateiVersion\t1.01\r\nDateiZuordnung\t1\r\nDateiBeschreibung\tBild\r\n\r\n");
  const auto block = [&f](int id, const char *name, const char *farbe, const char *io, int typ, bool aktiv) {
    // "%\r" is no placeholder for QString::arg, so the unit stays a literal %; the three strings
    // fill %2 to %4 in one call.
    f.write(QStringLiteral("KANAL\r\n\tID\t%1\r\n\tBEZEICHNUNG\t%2\r\n\tFARBE\t%3\r\n\tEINHEIT\t%\r\n"
                           "\tIO\t%4\r\n\tTYP\t%5\r\n\tAKTIV\t%6\r\n/KANAL\r\n")
                .arg(id)
                .arg(QLatin1String(name), QLatin1String(farbe), QLatin1String(io))
                .arg(typ)
                .arg(aktiv ? "JA" : "NEIN")
                .toLatin1());
  };
  // Short names: both legends 90 wide, the plots 1025 at 1200 pixels.
  block(0, "Z", "250\t200\t10", "Eingang", zaehlerTyp, zaehlerTyp == 3);
  // The sensor's colour 200, 0, 200 and the pump's 0, 160, 0 are those the png tests search for.
  block(1, "T", "200\t0\t200", "Eingang", 1, true);
  block(2, "P", "0\t160\t0", "Ausgang", 0, true);
  return pfad;
}

// Whether a pixel of colour rgb lies at (x, y) or a row beside it; smoothed
// lines cover their pixels not quite in full.
bool farbeBei(const QImage &bild, int x, int y, QRgb rgb) {
  // Looks at column x in rows y − 1, y and y + 1.
  for (int dy = -1; dy <= 1; ++dy) {
    // Rows outside the image are skipped rather than read.
    if (!bild.rect().contains(x, y + dy))
      continue;
    const QRgb p = bild.pixel(x, y + dy);
    // Each colour channel may differ by up to 64.
    if (qAbs(qRed(p) - qRed(rgb)) <= 64 && qAbs(qGreen(p) - qGreen(rgb)) <= 64 &&
        qAbs(qBlue(p) - qBlue(rgb)) <= 64)
      return true;
  }
  return false;
}

} // namespace

class TestCli : public QObject {
  Q_OBJECT

private:
  // Every file of the tests lies in this folder, which goes away with the test object.
  QTemporaryDir tmp;
  // Options of the main logging, and the base that other tests copy and change.
  dlfgen::Options v300;
  // The files of the version-300 logging, in the order the generator returned them.
  QStringList dateien300;
  QStringList dateien101;
  // The definition file written with the version-101 logging.
  QString definition101;

  // Opens the files in a document as the program does; `beschreibung` picks
  // a definition when several exist.
  bool dokumentOeffnen(Datei &d, const QStringList &dateien, const QString &beschreibung) {
    // A document that cannot open the files ends the attempt.
    if (!d.oeffnen(dateien))
      return false;
    // Step 1 waits for a definition to be chosen: the entry whose text equals beschreibung is
    // selected and its OK button clicked; without such an entry the opening fails.
    if (d.getSchritt() == 1) {
      auto *liste = d.findChild<QListWidget *>(QStringLiteral("listWidget_Definitionsdateien"));
      const auto treffer = liste->findItems(beschreibung, Qt::MatchExactly);
      if (treffer.isEmpty())
        return false;
      treffer.first()->setSelected(true);
      d.findChild<QPushButton *>(QStringLiteral("button_Ok_Einlesen"))->click();
    }
    // Waits up to 20 seconds for step 3, the state the tests treat as fully read; a timeout
    // returns false.
    return QTest::qWaitFor([&] { return d.getSchritt() == 3; }, 20000);
  }

  // Opens the files in a document and exports through the menu command.
  QByteArray dokumentExport(const QStringList &dateien, const QString &beschreibung,
                            const QString &defVerzeichnis) {
    // The program's locations under the build directory, with the definitions folder replaced so
    // each test reads and writes only its own.
    Orte orte = Orte::unter(qEnvironmentVariable("HELIADA_BUILD_DIR"));
    orte.definitionen = defVerzeichnis;
    Orte::umlenken(orte);
    Datei d;
    ScriptedResponder r;
    if (!dokumentOeffnen(d, dateien, beschreibung))
      return QByteArray();
    const QString ziel = tmp.path() + QStringLiteral("/dokument.txt");
    // A file left from an earlier run must not pass for this export.
    QFile::remove(ziel);
    // The answers are queued before the export: first the target file, then the OK button.
    r.push({{"file", ziel}});
    r.push({{"button", int(QMessageBox::Ok)}});
    d.exportieren();
    return lies(ziel);
  }

private slots:
  void initTestCase() {
    // Every later test writes into the temporary folder.
    QVERIFY(tmp.isValid());
    QVERIFY(QFileInfo(cliPfad()).isExecutable());
    v300.version = 300;
    v300.start = QDate(2023, 6, 1);
    v300.days = 3;
    v300.interval = 300;
    // A fixed seed, so every run writes the same logging.
    v300.seed = 7;
    // Three days at 300 seconds: 3 × 86400 / 300 = 864 slots, as info checks.
    const dlfgen::Result a = dlfgen::write(v300, tmp.path() + QStringLiteral("/v300"));
    QVERIFY2(a.ok, qPrintable(a.error));
    dateien300 = a.files;

    dlfgen::Options alt = v300;
    // The same options as version 101 over two days.
    alt.version = 101;
    alt.days = 2;
    QDir().mkpath(tmp.path() + QStringLiteral("/def101"));
    const dlfgen::Result b =
        dlfgen::write(alt, tmp.path() + QStringLiteral("/v101"), tmp.path() + QStringLiteral("/def101"));
    QVERIFY2(b.ok, qPrintable(b.error));
    dateien101 = b.files;
    definition101 = b.definitionFile;
    // Tests that pass -d need this file.
    QVERIFY(!definition101.isEmpty());
  }

  void exportEqualsTheDocuments_data() {
    QTest::addColumn<bool>("alt");
    QTest::newRow("version 300 with the plug-in's default definition") << false;
    QTest::newRow("version 101 with a chosen definition file") << true;
  }

  void exportEqualsTheDocuments() {
    QFETCH(bool, alt);
    const QString aus = tmp.path() + QStringLiteral("/cli.txt");
    QStringList args{QStringLiteral("export"), QStringLiteral("-o"), aus};
    if (alt)
      args << QStringLiteral("-d") << definition101;
    // The logging files follow the options.
    args += alt ? dateien101 : dateien300;
    const Lauf l = cli(args);
    QCOMPARE(l.status, 0);
    // Success also means nothing on standard error.
    QCOMPARE(l.fehler, QString());
    const QByteArray cliText = lies(aus);
    // The file begins with the export's header line.
    QVERIFY(cliText.startsWith("Dozuzivging Export\r\n"));
    const QString defVerzeichnis =
        alt ? tmp.path() + QStringLiteral("/def101") : tmp.path() + QStringLiteral("/def300");
    QDir().mkpath(defVerzeichnis);
    const QByteArray dokText =
        dokumentExport(alt ? dateien101 : dateien300, QStringLiteral("Solaranlage V101"), defVerzeichnis);
    QVERIFY(!dokText.isEmpty());
    // Comparing sizes first gives a readable failure before the byte comparison.
    QCOMPARE(cliText.size(), dokText.size());
    QVERIFY(cliText == dokText);
    if (!alt) // the channel names of a version-300 logging come from its own default definition
      QVERIFY(cliText.contains("\tKollektor\t"));
  }

  void yieldMatchesTheCounterReadings_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QStringList>("zeitraum"); // --from/--to arguments
    QTest::addColumn<int>("ersterTag");        // first day of the table (0-based)
    // The grid ends with the files' last day also across a clock change: no
    // day without readings follows (the spring change once ran an hour into
    // the next date, which appeared as a day of 0 kWh and a full outage).
    QTest::addColumn<bool>("leererFolgetag");
    // The reversed period covers days 1 and 2 of the logging, so the expected table starts at day
    // 1.
    QTest::newRow("an end before the start is exchanged")
        << QDate(2023, 6, 1) << "UTC" << QStringList{"--from", "03.06.23", "--to", "02.06.23"} << 1 << false;
    // No period: the table covers the whole logging across the change.
    QTest::newRow("spring clock change")
        << QDate(2023, 3, 25) << "Europe/Berlin" << QStringList{} << 0 << false;
    QTest::newRow("autumn clock change")
        << QDate(2023, 10, 28) << "Europe/Berlin" << QStringList{} << 0 << false;
  }

  void yieldMatchesTheCounterReadings() {
    QFETCH(QDate, start);
    QFETCH(QString, zone);
    QFETCH(QStringList, zeitraum);
    QFETCH(int, ersterTag);
    QFETCH(bool, leererFolgetag);
    dlfgen::Options o = v300;
    o.start = start;
    // A folder per start day, so rows do not share files.
    const dlfgen::Result r =
        dlfgen::write(o, tmp.path() + QStringLiteral("/ertrag-") + start.toString(Qt::ISODate));
    QVERIFY2(r.ok, qPrintable(r.error));

    // Expected: per day the last minus the first reading of each kWh channel,
    // taken from the generator's records.
    const QVector<dlfgen::Channel> kanaele = dlfgen::channels(o);
    QList<int> kwh;
    QString kopf = QStringLiteral("Datum");
    for (int k = 0; k < kanaele.size(); ++k) {
      // The units are compared in upper case, so any case of kWh counts.
      if (kanaele[k].unit.toUpper() == QLatin1String("KWH")) {
        kwh.append(k);
        // The expected header: "Datum" and each kWh channel's name, separated by tabs.
        kopf += QLatin1Char('\t') + kanaele[k].name;
      }
    }
    QVERIFY(!kwh.isEmpty());
    // German format: decimal comma.
    const QLocale deutsch(QLocale::German);
    QString erwartet = kopf + QLatin1Char('\n');
    QVector<double> summen(kwh.size(), 0.0);
    // Steps through the days of the same options the files were written with.
    dlfgen::Generator g(o);
    dlfgen::Day tag;
    QDate letzterTag;
    // At most three days, the days of v300; letzterTag is updated before the skip, so it names the
    // last generated day even when that day is left out.
    for (int nummer = 0; g.nextDay(tag) && nummer < 3; ++nummer) {
      letzterTag = tag.date;
      // Days before ersterTag are left out of the expected table.
      if (nummer < ersterTag || (zeitraum.size() == 4 && nummer > 2))
        continue;
      QVERIFY(!tag.records.isEmpty());
      erwartet += tag.date.toString(QStringLiteral("dd.MM.yy"));
      for (int i = 0; i < kwh.size(); ++i) {
        const dlfgen::Channel &c = kanaele[kwh[i]];
        // A day's yield is its last scaled reading minus its first, with 300 as the version
        // argument of scaled().
        const double e = dlfgen::scaled(c, tag.records.last().raw[kwh[i]], 300) -
                         dlfgen::scaled(c, tag.records.first().raw[kwh[i]], 300);
        summen[i] += e;
        // Two decimals and " kWh" after each figure.
        erwartet += QLatin1Char('\t') + deutsch.toString(e, 'f', 2) + QStringLiteral(" kWh");
      }
      erwartet += QLatin1Char('\n');
    }
    if (leererFolgetag) {
      erwartet += letzterTag.addDays(1).toString(QStringLiteral("dd.MM.yy"));
      for (int i = 0; i < kwh.size(); ++i)
        erwartet += QLatin1Char('\t') + deutsch.toString(0.0, 'f', 2) + QStringLiteral(" kWh");
      erwartet += QLatin1Char('\n');
    }
    // The total line sums each channel over the days that were kept.
    erwartet += QStringLiteral("Gesamtsumme");
    for (double s : summen)
      erwartet += QLatin1Char('\t') + deutsch.toString(s, 'f', 2) + QStringLiteral(" kWh");
    erwartet += QLatin1Char('\n');

    // The zone becomes TZ for the tool.
    const Lauf l = cli(QStringList{"yield"} + zeitraum + r.files, zone);
    QCOMPARE(l.status, 0);
    // The whole of standard output must match, line ends included.
    QCOMPARE(l.aus, erwartet);
    if (zeitraum.isEmpty()) {
      // The operating analysis covers the same days, each against its own slots.
      const QString danach = letzterTag.addDays(1).toString(QStringLiteral("dd.MM.yy"));
      const Lauf stats = cli(QStringList{"stats"} + r.files, zone);
      QCOMPARE(stats.status, 0);
      // No row for a day past the last.
      QVERIFY2(!stats.aus.contains(danach), qPrintable(stats.aus));
      const Lauf info = cli(QStringList{"info"} + r.files, zone);
      // The last record lies in hour 23 of the last day, in the given zone.
      QVERIFY2(info.aus.contains(QStringLiteral("last: %1 23:").arg(letzterTag.toString("dd.MM.yyyy"))),
               qPrintable(info.aus));
    }
  }

  void acceptListsInReadingOrder() {
    // A text file that is no logging.
    const QString fremd = tmp.path() + QStringLiteral("/notiz.txt");
    QFile f(fremd);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("kein Logging");
    f.close();
    QStringList rueckwaerts = dateien300;
    // The files are given in reverse order.
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    const Lauf l = cli(QStringList{"accept"} + rueckwaerts + QStringList{fremd});
    QCOMPARE(l.status, 0);
    // The accepted files come back in their reading order, one per line, not in the order given.
    QCOMPARE(l.aus, dateien300.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // The refused file is named with its reason, yet the exit status stays 0 since other files
    // were accepted.
    QCOMPARE(l.fehler, QStringLiteral("refused: %1: not a logging file\n").arg(fremd));
  }

  // accept and info name every refused file with its reason, from the
  // plug-in's answer; the good file beside it is read.
  void refusedFilesNameTheirReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("grund");
    dlfbau::Kopf k;
    k.kanaele = 3;
    // One record with three values, the channel count of k.
    const QByteArray satz = dlfbau::satz(dlfbau::stempel(QDate(2023, 6, 1)), {1, 2, 3}, true);
    dlfbau::Kopf version = k;
    // A header version of 9, which the expected reason calls damaged.
    version.version = 9;
    dlfbau::Kopf breit = k;
    // Four channels, refused only as the second file beside a three-channel first one.
    breit.kanaele = 4;
    QTest::newRow("an invoice renamed to .dlf")
        << "rechnung.dlf" << QByteArray("Rechnung 4711\nSumme 12,00 EUR\n") << "not a logging file";
    // A file of no bytes.
    QTest::newRow("an empty file") << "leer.dlf" << QByteArray() << "the file is empty";
    QTest::newRow("a file nobody may read")
        << "gesperrt.dlf" << dlfbau::kopf(k) + satz << "no permission to read it";
    QTest::newRow("a header without records") << "kopf.dlf" << dlfbau::kopf(k) << "the file holds no record";
    QTest::newRow("a damaged header")
        << "version.dlf" << dlfbau::kopf(version) + satz << "the header is damaged";
    dlfbau::Kopf lang = k;
    // Intervals of one second over 255 days promise 255 × 86400 = 22032000 slots for one record.
    lang.intervall = 1;
    lang.tage = 255;
    QTest::newRow("a header promising 255 one-second days for one record")
        << "lang.dlf" << dlfbau::kopf(lang) + satz
        << "the header is implausible: far more channels or slots than its records fill";
    QTest::newRow("another channel count than the first file")
        << "breit.dlf"
        << dlfbau::kopf(breit) + dlfbau::satz(dlfbau::stempel(QDate(2023, 6, 1)), {1, 2, 3, 4}, true)
        << "another controller, version, channel count or interval than the first file";
  }
  void refusedFilesNameTheirReason() {
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, grund);
    // Root reads the file despite its permissions, so the row cannot hold.
    if (name == QLatin1String("gesperrt.dlf") && ::geteuid() == 0)
      QSKIP("root may read every file");
    // A folder per row, so the good file is always the first of its folder.
    const QString ordner = tmp.path() + QStringLiteral("/abgelehnt-") + name;
    QVERIFY(QDir().mkpath(ordner));
    dlfbau::Kopf k;
    k.kanaele = 3;
    const QString gut = ordner + QStringLiteral("/S230601.dlf");
    QVERIFY(dlfbau::schreibe(gut, dlfbau::kopf(k) +
                                      dlfbau::satz(dlfbau::stempel(QDate(2023, 6, 1)), {1, 2, 3}, true)));
    const QString schlecht = ordner + QLatin1Char('/') + name;
    QVERIFY(dlfbau::schreibe(schlecht, inhalt));
    // Only the owner's write right remains, so the file cannot be read.
    if (name == QLatin1String("gesperrt.dlf"))
      QVERIFY(QFile::setPermissions(schlecht, QFileDevice::WriteOwner));
    // The exact line expected on standard error.
    const QString zeile = QStringLiteral("refused: %1: %2\n").arg(schlecht, grund);

    const Lauf accept = cli({"accept", gut, schlecht});
    QCOMPARE(accept.status, 0);
    // Only the good file is listed as accepted.
    QCOMPARE(accept.aus, gut + QLatin1Char('\n'));
    QCOMPARE(accept.fehler, zeile);
    const Lauf info = cli({"info", gut, schlecht});
    QCOMPARE(info.status, 0);
    // info begins standard error with the refused line and still succeeds.
    QVERIFY2(info.fehler.startsWith(zeile), qPrintable(info.fehler));
    // Alone the wider file is the first file and has nothing to differ from, so that row skips
    // this part.
    if (name != QLatin1String("breit.dlf")) {
      const Lauf allein = cli({"info", schlecht});
      QCOMPARE(allein.status, 1);
      // With no file accepted, status 1 and the final line names the refused file again.
      QCOMPARE(allein.fehler,
               zeile + QStringLiteral("heliada-cli: no file accepted (refused: %1)\n").arg(schlecht));
    }
  }

  void info() {
    const Lauf l = cli(QStringList{"info"} + dateien300);
    QCOMPARE(l.status, 0);
    const QStringList zeilen = l.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.value(1), QStringLiteral("slots: %1").arg(3 * 86400 / 300));
    QCOMPARE(zeilen.value(2), QStringLiteral("first: 01.06.2023 00:00:00"));
    QCOMPARE(zeilen.value(3), QStringLiteral("last: 03.06.2023 23:55:00"));
    QCOMPARE(zeilen.value(4), QStringLiteral("channels: %1").arg(dlfgen::channels(v300).size()));
    // Channel lines start with the index and name, separated by tabs.
    QVERIFY(zeilen.value(5).startsWith(QStringLiteral("0\tKollektor\t")));
    // Kinds, directions and states in English words, not numbers.
    const QStringList kollektor = zeilen.value(5).split(QLatin1Char('\t'));
    // Fields from index 3 on are words, not numbers.
    QCOMPARE(kollektor.mid(3), (QStringList{"input", "input", "on"}));
  }

  void yieldForScripts() {
    const Lauf l = cli(QStringList{"yield", "--tsv"} + dateien300);
    QCOMPARE(l.status, 0);
    const QStringList zeilen = l.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The tab-separated header starts with "date", and units stand in brackets.
    QVERIFY(zeilen.value(0).startsWith(QStringLiteral("date\t")));
    QVERIFY(zeilen.value(0).contains(QStringLiteral(" [kWh]")));
    // Dates in ISO form.
    QVERIFY(zeilen.value(1).startsWith(QStringLiteral("2023-06-01\t")));
    QVERIFY(zeilen.last().startsWith(QStringLiteral("total\t")));
    for (const QString &zeile : zeilen.mid(1)) {
      // No decimal comma and no unit in the values.
      QVERIFY2(!zeile.contains(QLatin1Char(',')) && !zeile.contains(QStringLiteral("kWh")),
               qPrintable(zeile));
      // Every cell after the first parses as a number; the first holds the date or "total".
      for (const QString &zelle : zeile.split(QLatin1Char('\t')).mid(1)) {
        bool zahl = false;
        zelle.toDouble(&zahl);
        QVERIFY2(zahl, qPrintable(zelle));
      }
    }
    // stats does not take --tsv: a usage error, status 2.
    QCOMPARE(cli(QStringList{"stats", "--tsv"} + dateien300).status, 2);
  }

  void fourDigitYears() {
    // Every command with a period takes four-digit years as the report does.
    for (const char *befehl : {"yield", "stats", "findings"}) {
      // Only the four-digit run's status is checked; both outputs must be equal.
      const Lauf kurz = cli(QStringList{befehl, "--from", "02.06.23", "--to", "02.06.23"} + dateien300);
      const Lauf lang = cli(QStringList{befehl, "--from", "02.06.2023", "--to", "02.06.2023"} + dateien300);
      QCOMPARE(lang.status, 0);
      QCOMPARE(lang.aus, kurz.aus);
    }
  }

  void failuresAndUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("meldung"); // start of the one stderr line
    // A path in a folder that does not exist.
    const QString nichtDa = QStringLiteral("/nonexistent-dir/x.txt");
    // Status 2 marks wrong use, status 1 a failure while running.
    QTest::newRow("no arguments") << QStringList{} << 2 << "heliada-cli: no command given";
    // "a.dlf" need not exist: the expected message is a usage line, and refused lines may stand
    // before it.
    QTest::newRow("unknown command") << QStringList{"drucken", "a.dlf"} << 2
                                     << "heliada-cli: unknown command";
    QTest::newRow("unknown option") << QStringList{"info", "--schnell", "a.dlf"} << 2
                                    << "heliada-cli: unknown option";
    QTest::newRow("export without output")
        << QStringList{"export", "a.dlf"} << 2 << "heliada-cli: export needs -o";
    QTest::newRow("no file") << QStringList{"info"} << 2 << "heliada-cli: no logging file";
    QTest::newRow("bad date") << QStringList{"yield", "--from", "1.6.23", "a.dlf"} << 2
                              << "heliada-cli: --from";
    QTest::newRow("a short cycle that is no number of minutes")
        << QStringList{"stats", "--short-cycle", "fünf", "a.dlf"} << 2 << "heliada-cli: --short-cycle needs";
    QTest::newRow("a short cycle of no minute")
        << QStringList{"stats", "--short-cycle", "0", "a.dlf"} << 2 << "heliada-cli: --short-cycle needs";
    QTest::newRow("a short cycle for yield") << QStringList{"yield", "--short-cycle", "5", "a.dlf"} << 2
                                             << "heliada-cli: --short-cycle belongs to stats";
    // An existing file that is no logging.
    QTest::newRow("no file accepted")
        << QStringList{"export", "-o", "x.txt", "/etc/hostname"} << 1 << "heliada-cli: no file accepted";
    QTest::newRow("accept with no file accepted")
        << QStringList{"accept", "/etc/hostname"} << 1 << "heliada-cli: no file accepted";
    QTest::newRow("missing definition file")
        << QStringList{"info", "-d", nichtDa, "a.dlf"} << 1 << "heliada-cli: definition file not found";
    QTest::newRow("png without output") << QStringList{"png", "a.dlf"} << 2 << "heliada-cli: png needs -o";
    // 300 × 200 is rejected with the same message as a malformed size.
    QTest::newRow("png of a size too small")
        << QStringList{"png", "--size", "300x200", "-o", "x.png", "a.dlf"} << 2
        << "heliada-cli: --size needs WxH";
    QTest::newRow("png of a size that is no size")
        << QStringList{"png", "--size", "1200", "-o", "x.png", "a.dlf"} << 2
        << "heliada-cli: --size needs WxH";
    QTest::newRow("png with a span and a range")
        << QStringList{"png", "--span", "3600", "--range", "1 Tag", "-o", "x.png", "a.dlf"} << 2
        << "heliada-cli: --span and --range exclude each other";
    // 299 seconds, just below five minutes.
    QTest::newRow("png with a span below five minutes")
        << QStringList{"png", "--span", "299", "-o", "x.png", "a.dlf"} << 2 << "heliada-cli: --span needs";
    QTest::newRow("png with a range the list does not have")
        << QStringList{"png", "--range", "3 Tage", "-o", "x.png", "a.dlf"} << 2
        << "heliada-cli: --range is not";
    QTest::newRow("png with a start that is no time")
        << QStringList{"png", "--from", "1.6.23", "-o", "x.png", "a.dlf"} << 2
        << "heliada-cli: --from is not";
    QTest::newRow("pdf without output") << QStringList{"pdf", "a.dlf"} << 2 << "heliada-cli: pdf needs -o";
    QTest::newRow("a window size for pdf") << QStringList{"pdf", "--size", "800x600", "-o", "x.pdf", "a.dlf"}
                                           << 2 << "heliada-cli: --size belongs to png";
    QTest::newRow("a table for png") << QStringList{"png", "--table", "-o", "x.png", "a.dlf"} << 2
                                     << "heliada-cli: --table belongs to pdf";
    QTest::newRow("a picture for the table")
        << QStringList{"pdf", "--table", "--picture", "b.png", "-o", "x.pdf", "a.dlf"} << 2
        << "heliada-cli: --picture belongs to the chart";
    QTest::newRow("pdf with a span and a range")
        << QStringList{"pdf", "--span", "3600", "--range", "1 Tag", "-o", "x.pdf", "a.dlf"} << 2
        << "heliada-cli: --span and --range exclude each other";
    QTest::newRow("a picture that cannot be read")
        << QStringList{"pdf", "--picture", "/nonexistent-dir/b.png", "-o", "x.pdf", "a.dlf"} << 1
        << "heliada-cli: cannot read the picture: /nonexistent-dir/b.png";
    QTest::newRow("report without output")
        << QStringList{"report", "a.dlf"} << 2 << "heliada-cli: report needs -o";
    QTest::newRow("a window length for the report")
        << QStringList{"report", "--range", "1 Tag", "-o", "x.pdf", "a.dlf"} << 2
        << "heliada-cli: --range belongs to png and pdf";
    QTest::newRow("a report period that is no date")
        << QStringList{"report", "--to", "21.6.", "-o", "x.pdf", "a.dlf"} << 2
        << "heliada-cli: --to is not a date";
    QTest::newRow("a report section that does not exist")
        << QStringList{"report", "--contents", "summary,tabels", "-o", "x.pdf", "a.dlf"} << 2
        << "heliada-cli: --contents knows summary, findings, yield, operation, coverage, charts, inputs, not "
           "tabels";
    QTest::newRow("a chart step the report does not know")
        << QStringList{"report", "--charts", "day", "-o", "x.pdf", "a.dlf"} << 2
        << "heliada-cli: --charts needs week, month or auto, not day";
    QTest::newRow("a technician for the chart PDF")
        << QStringList{"pdf", "--technician", "M. Muster", "-o", "x.pdf", "a.dlf"} << 2
        << "heliada-cli: --contents, --charts, --installation and --technician belong to report";
    QTest::newRow("a window size for another command")
        << QStringList{"export", "--size", "800x600", "-o", "x.txt", "a.dlf"} << 2
        << "heliada-cli: --size belongs to png";
  }

  void failuresAndUsage() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, meldung);
    const Lauf l = cli(args);
    QCOMPARE(l.status, status);
    // Failures write nothing to standard output.
    QCOMPARE(l.aus, QString());
    // one line, after the refused files with their reasons
    const QStringList zeilen = l.fehler.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!zeilen.isEmpty());
    QVERIFY2(zeilen.last().startsWith(meldung), qPrintable(l.fehler));
    // Every line but the last must be a refused file.
    for (const QString &z : zeilen.mid(0, zeilen.size() - 1))
      QVERIFY2(z.startsWith(QStringLiteral("refused: ")), qPrintable(l.fehler));
  }

  void unwritableOutput() {
    const Lauf l = cli(QStringList{"export", "-o", "/nonexistent-dir/x.txt"} + dateien300);
    QCOMPARE(l.status, 1);
    // The whole of standard error is this one line.
    QCOMPARE(l.fehler, QStringLiteral("heliada-cli: cannot write /nonexistent-dir/x.txt\n"));
  }

  // An export killed while it writes must leave the file that was there
  // untouched: the output is either the old bytes or the complete new export,
  // never a truncated mix.
  void interruptedExportKeepsTheOldFile() {
    dlfgen::Options gross = v300;
    gross.days = 30;
    gross.interval = 60;
    // 30 days of one-minute records over 30 channels make an export long enough to be caught while
    // it writes.
    gross.channels = 30;
    const dlfgen::Result r = dlfgen::write(gross, tmp.path() + QStringLiteral("/gross"));
    QVERIFY2(r.ok, qPrintable(r.error));
    const QString ziel = tmp.path() + QStringLiteral("/abbruch/export.txt");
    QVERIFY(QDir().mkpath(QFileInfo(ziel).path()));
    // Content that no export can produce.
    const QByteArray alt = "alter Inhalt\r\n";
    {
      QFile f(ziel);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(alt);
    }
    // The trailing slash keeps a sibling folder with the same prefix from matching.
    const QString ordner = QFileInfo(ziel).path() + QLatin1Char('/');
    // Writing has begun once the tool holds a file of that folder open: the
    // target itself, or a temporary file beside it (which may have no name).
    const auto schreibtNeben = [&](qint64 pid) {
      // Each entry of /proc/<pid>/fd is a link to what the descriptor has open; this is
      // Linux-only.
      const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
      for (const QFileInfo &fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString wohin = fd.symLinkTarget();
        // The target of a file without a name still begins with its folder.
        if (wohin.startsWith(ordner))
          return true;
      }
      return false;
    };
    QProcess p;
    // The tool's own QProcess, since the loop needs its process id while it runs.
    p.start(cliPfad(), QStringList{"export", "-o", ziel} + r.files);
    QVERIFY(p.waitForStarted());
    // Kill the tool as soon as it has begun writing beside the old file.
    bool getoetet = false;
    QElapsedTimer uhr;
    uhr.start();
    // waitForFinished(0) returns at once, so the loop polls until the tool ends, is found writing,
    // or a minute passes.
    while (!p.waitForFinished(0) && p.state() == QProcess::Running && uhr.elapsed() < 60000) {
      if (schreibtNeben(p.processId())) {
        // kill() sends SIGKILL, so the tool gets no chance to clean up.
        p.kill();
        getoetet = true;
        break;
      }
      QThread::usleep(200);
    }
    // Waits for the killed process before the target is read.
    p.waitForFinished(10000);
    const QByteArray jetzt = lies(ziel);
    if (getoetet) {
      // Killed mid-write, the target must still hold the old bytes.
      QCOMPARE(jetzt, alt);
    } else {
      // The tool finished first: the target must then be a whole export, and the test is skipped.
      QVERIFY(jetzt.startsWith("Dozuzivging Export"));
      QSKIP("the export finished before it could be interrupted");
    }
  }

  // The output is never one of the inputs, the definition file or anything
  // but a regular file: the save would rename a new file over it.
  void outputNeverReplacesItsInputs_data() {
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<bool>("mitDefinition");
    QTest::addColumn<QString>("meldung");
    // The first file of the version-101 logging.
    QTest::newRow("an input file") << dateien101.first() << false << "heliada-cli: -o names an input file";
    // A symbolic link to that file, made in the test function.
    QTest::newRow("a link to an input file")
        << tmp.path() + QStringLiteral("/verweis.dlf") << false << "heliada-cli: -o names an input file";
    // Only this row passes -d, so the definition file is an input.
    QTest::newRow("the definition file")
        << definition101 << true << "heliada-cli: -o names the definition file";
    // A FIFO, made in the test function.
    QTest::newRow("a FIFO") << tmp.path() + QStringLiteral("/fifo") << false
                            << "heliada-cli: -o names something other than a regular file";
  }

  void outputNeverReplacesItsInputs() {
    QFETCH(QString, ausgabe);
    QFETCH(bool, mitDefinition);
    QFETCH(QString, meldung);
    QFile::remove(tmp.path() + QStringLiteral("/verweis.dlf"));
    // The link is made again for every row.
    QVERIFY(QFile::link(dateien101.first(), tmp.path() + QStringLiteral("/verweis.dlf")));
    const QString fifo = tmp.path() + QStringLiteral("/fifo");
    // The FIFO is made once and kept for later rows.
    if (!QFileInfo::exists(fifo))
      QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {fifo}), 0);
    // A snapshot of a regular target, to show afterwards that it was left alone.
    const QByteArray vorher = QFileInfo(ausgabe).isFile() ? lies(ausgabe) : QByteArray();
    QStringList args{"export", "-o", ausgabe};
    if (mitDefinition)
      args << "-d" << definition101;
    const Lauf l = cli(args + dateien101);
    // All these refusals are usage errors, status 2.
    QCOMPARE(l.status, 2);
    QVERIFY2(l.fehler.startsWith(meldung), qPrintable(l.fehler));
    if (QFileInfo(ausgabe).isFile())
      QCOMPARE(lies(ausgabe), vorher);
    // The FIFO must not have been replaced by a regular file.
    QVERIFY(!QFileInfo(fifo).isFile());
  }

  void exportToStandardOutput() {
    const QString datei = tmp.path() + QStringLiteral("/standard.txt");
    QCOMPARE(cli(QStringList{"export", "-o", datei} + dateien300).status, 0);
    // "-" sends the export to standard output.
    const Lauf l = cli(QStringList{"export", "-o", "-"} + dateien300);
    QCOMPARE(l.status, 0);
    // Standard output, decoded as UTF-8 and encoded back, equals the file export byte for byte.
    QCOMPARE(l.aus.toUtf8(), lies(datei));
  }

  void outputThatCannotBeWrittenFails_data() {
    QTest::addColumn<QString>("befehl");
    QTest::newRow("info") << "info";
    QTest::newRow("yield") << "yield";
    QTest::newRow("stats") << "stats";
    QTest::newRow("accept") << "accept";
    // export, png and pdf write to standard output with "-o -".
    QTest::newRow("export to standard output") << "export";
    QTest::newRow("png to standard output") << "png";
    QTest::newRow("pdf to standard output") << "pdf";
  }

  void outputThatCannotBeWrittenFails() {
    QFETCH(QString, befehl);
    QStringList args{befehl};
    if (befehl == QLatin1String("export") || befehl == QLatin1String("png") || befehl == QLatin1String("pdf"))
      args << "-o"
           << "-";
    // Standard output goes to /dev/full, where every write fails for lack of space.
    const Lauf l = cli(args + dateien300, QString(), QStringLiteral("/dev/full"));
    // A failed write must give status 1 and a message, not a success.
    QCOMPARE(l.status, 1);
    QVERIFY2(l.fehler.startsWith(QStringLiteral("heliada-cli: cannot write")), qPrintable(l.fehler));
  }

  // A period given on one side only never reaches outside that side; an
  // empty period gives the header and the total line alone.
  void yieldPeriodGivenOnOneSide_data() {
    QTest::addColumn<QStringList>("zeitraum");
    QTest::addColumn<QStringList>("tage");
    // A period wholly outside the logging gives no day rows.
    QTest::newRow("an end before the first logged day") << QStringList{"--to", "31.05.23"} << QStringList{};
    QTest::newRow("a start after the last logged day") << QStringList{"--from", "04.06.23"} << QStringList{};
    QTest::newRow("a start inside the logging")
        << QStringList{"--from", "02.06.23"} << QStringList{"02.06.23", "03.06.23"};
    QTest::newRow("an end inside the logging") << QStringList{"--to", "01.06.23"} << QStringList{"01.06.23"};
  }

  void yieldPeriodGivenOnOneSide() {
    QFETCH(QStringList, zeitraum);
    QFETCH(QStringList, tage);
    const Lauf l = cli(QStringList{"yield"} + zeitraum + dateien300);
    QCOMPARE(l.status, 0);
    QStringList zeilen = l.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(zeilen.size() >= 2);
    QVERIFY(zeilen.first().startsWith(QStringLiteral("Datum\t")));
    QVERIFY(zeilen.last().startsWith(QStringLiteral("Gesamtsumme\t")));
    QStringList gefunden;
    // The rows between header and total; a row's first field is its date.
    for (int i = 1; i + 1 < zeilen.size(); ++i)
      gefunden << zeilen[i].section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(gefunden, tage);
    if (tage.isEmpty())
      QVERIFY(!zeilen.last().contains(QRegularExpression(QStringLiteral("[1-9]"))));
  }

  // stats: a block per table with its header line, the days of the period
  // (one side given stays on its side), the same text on every run.
  void statsBlocksOfThePeriod_data() {
    QTest::addColumn<QStringList>("zeitraum");
    QTest::addColumn<QStringList>("tage");
    QTest::newRow("the whole logging") << QStringList{} << QStringList{"01.06.23", "02.06.23", "03.06.23"};
    QTest::newRow("a start inside the logging")
        << QStringList{"--from", "02.06.23"} << QStringList{"02.06.23", "03.06.23"};
    QTest::newRow("an end before the first logged day") << QStringList{"--to", "31.05.23"} << QStringList{};
    QTest::newRow("a start after the last logged day") << QStringList{"--from", "04.06.23"} << QStringList{};
  }

  void statsBlocksOfThePeriod() {
    QFETCH(QStringList, zeitraum);
    QFETCH(QStringList, tage);
    // A short-cycle threshold of 10 minutes.
    const Lauf l = cli(QStringList{"stats", "--short-cycle", "10"} + zeitraum + dateien300);
    QCOMPARE(l.status, 0);
    // A second run prints the same text.
    QCOMPARE(cli(QStringList{"stats", "--short-cycle", "10"} + zeitraum + dateien300).aus, l.aus);
    // Blocks are separated by empty lines; five are expected.
    const QStringList bloecke = l.aus.split(QStringLiteral("\n\n"));
    QCOMPARE(bloecke.size(), 5);
    // Each block's first header fields, in block order.
    const QStringList koepfe{"Ausgang\t", "Datum\tAusgang\t", "Datum\tEingang\t", "Datum\tSätze\t",
                             "Lücke von\t"};
    for (int b = 0; b < koepfe.size(); ++b)
      QVERIFY2(bloecke[b].startsWith(koepfe[b]), qPrintable(bloecke[b].left(80)));
    QStringList gefunden;
    // Block 3 holds a row per day; its first field is the date.
    for (const QString &zeile : bloecke[3].split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
      gefunden << zeile.section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(gefunden, tage);
  }

  // A pump on from 6:00 to 18:00 in ten-minute records: one start, twelve
  // hours, one phase of 720 minutes; the sensor's extremes at their times;
  // every slot of the day there.
  void statsOfAKnownDay() {
    const QStringList dateien = schreibeBildLogging(tmp.path() + QStringLiteral("/bild"));
    // Type 1 leaves channel 0 an ordinary counter, switched off.
    const QString def = schreibeBildDefinition(tmp.path() + QStringLiteral("/bild-1.txt"), 1);
    QVERIFY(!dateien.isEmpty() && !def.isEmpty());
    const Lauf l = cli(QStringList{"stats", "-d", def} + dateien);
    QCOMPARE(l.status, 0);
    // The pump: 12.00 hours, one start, one phase of 720 minutes as shortest, mean and longest,
    // and 0 short cycles.
    QVERIFY2(l.aus.contains(QStringLiteral("\nP\t12.00\t1\t720.0\t720.0\t720.0\t0\t-\n")), qPrintable(l.aus));
    // The sensor: lowest 10 at 00:00, mean (72 × 10 + 72 × 1000) / 144 = 505, highest 1000 at
    // 12:00.
    QVERIFY2(l.aus.contains(QStringLiteral("\n01.06.23\tT\t%\t10.00\t01.06.23 00:00:00\t505.00\t1000.00\t"
                                           "01.06.23 12:00:00\n")),
             qPrintable(l.aus));
    // 144 records of 144 slots, coverage 1.00 and 0 in the last column.
    QVERIFY2(l.aus.contains(QStringLiteral("\n01.06.23\t144\t144\t1.00\t0\n")), qPrintable(l.aus));
    // A threshold above the phase's length makes it a short cycle.
    const Lauf lang = cli(QStringList{"stats", "-d", def, "--short-cycle", "721"} + dateien);
    QCOMPARE(lang.status, 0);
    // With a threshold of 721 minutes the 720-minute phase counts as one short cycle.
    QVERIFY2(lang.aus.contains(QStringLiteral("\nP\t12.00\t1\t720.0\t720.0\t720.0\t1\t-\n")),
             qPrintable(lang.aus));
  }

  // A day of 23 or 25 hours is whole with 23 or 25 hours of records, for
  // every file version: stats reports no gap at the clock change (in autumn
  // the repeated hour keeps both of its passes) and no empty day after the
  // last one, while an outage on that day is still a gap.
  void statsGapsAcrossAClockChange_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<int>("stunden");
    QTest::newRow("spring, version 300") << 300 << QDate(2023, 3, 26) << 23;
    QTest::newRow("autumn, version 300") << 300 << QDate(2023, 10, 29) << 25;
    // Version 0 and version 101 stand for older file layouts.
    QTest::newRow("spring, an old version") << 0 << QDate(2023, 3, 26) << 23;
    QTest::newRow("autumn, an old version") << 101 << QDate(2023, 10, 29) << 25;
  }

  void statsGapsAcrossAClockChange() {
    QFETCH(int, version);
    QFETCH(QDate, tag);
    QFETCH(int, stunden);
    dlfgen::Options o = v300;
    o.version = version;
    // The logging starts the day before the change and runs three days.
    o.start = tag.addDays(-1);
    QString grund;
    // A gap at 10:00 on the day of the change; the expected rows below count it as two hours, and
    // a parse error would fill grund.
    o.faults << dlfgen::parseFault(QStringLiteral("gap@%1 10:00+2").arg(tag.toString(Qt::ISODate)), &grund);
    QVERIFY2(grund.isEmpty(), qPrintable(grund));
    const QString ordner = tmp.path() + QStringLiteral("/umstellung-%1-%2").arg(version).arg(tag.month());
    // The generator writes its definition file into this folder.
    QDir().mkpath(ordner + QStringLiteral("-def"));
    const dlfgen::Result r = dlfgen::write(o, ordner, ordner + QStringLiteral("-def"));
    QVERIFY2(r.ok, qPrintable(r.error));
    // The clock change exists only in a zone with daylight saving.
    const Lauf l = cli(QStringList{"stats"} + r.files, QStringLiteral("Europe/Berlin"));
    QCOMPARE(l.status, 0);
    const QStringList bloecke = l.aus.split(QStringLiteral("\n\n"));
    QCOMPARE(bloecke.size(), 5);
    // 3600 / 300 = 12 slots per hour.
    const int proStunde = 3600 / o.interval;
    // A day row: date, records, slots, their ratio to two decimals, and 1 when records fall short
    // of slots.
    const auto tagesZeile = [](const QDate &d, int saetze, int soll) {
      return QStringLiteral("%1\t%2\t%3\t%4\t%5")
          .arg(d.toString(QStringLiteral("dd.MM.yy")))
          .arg(saetze)
          .arg(soll)
          .arg(double(saetze) / soll, 0, 'f', 2)
          .arg(saetze < soll ? 1 : 0);
    };
    // Spring: 21 × 12 = 252 records of 23 × 12 = 276 slots gives 0.91; autumn: 276 of 300 gives
    // 0.92; the days around hold 288 of 288.
    const QStringList tage{tagesZeile(tag.addDays(-1), 24 * proStunde, 24 * proStunde),
                           tagesZeile(tag, (stunden - 2) * proStunde, stunden * proStunde),
                           tagesZeile(tag.addDays(1), 24 * proStunde, 24 * proStunde)};
    // Exactly three days: no empty day after the last.
    QCOMPARE(bloecke[3].split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1), tage);
    const QString d = tag.toString(QStringLiteral("dd.MM.yy"));
    // One gap from 10:00:00 to 11:55:00, the last slot of hour 11 (3600 − 300 seconds into it),
    // counted as 24 slots.
    QCOMPARE(bloecke[4].split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1),
             QStringList{QStringLiteral("%1 10:00:00\t%1 11:%2\t%3")
                             .arg(d, QTime(0, 0).addSecs(3600 - o.interval).toString(QStringLiteral("mm:ss")))
                             .arg(2 * proStunde)});
  }

  // Channels without a definition get random colours; the tool's output
  // must still be the same for the same inputs.
  void exportIsReproducible() {
    const QString a = tmp.path() + QStringLiteral("/wieder-a.txt");
    const QString b = tmp.path() + QStringLiteral("/wieder-b.txt");
    QCOMPARE(cli(QStringList{"export", "-o", a} + dateien101).status, 0);
    QThread::msleep(1100); // the program's colours change with the clock's second
    QCOMPARE(cli(QStringList{"export", "-o", b} + dateien101).status, 0);
    QVERIFY(!lies(a).isEmpty());
    // The second export equals the first byte for byte.
    QVERIFY(lies(a) == lies(b));
  }

  // The number of records belongs to the logging, not to its first channel:
  // an information channel in front must not empty the export.
  void informationChannelsAndTheExport() {
    const QString ausgabe = tmp.path() + QStringLiteral("/info.txt");
    // A definition that makes channel 0 an information channel (type 3).
    const QString vorne = schreibeTypDefinition(tmp.path() + QStringLiteral("/info-vorne.txt"), {{0, 3}});
    const Lauf l = cli(QStringList{"export", "-d", vorne, "-o", ausgabe} + dateien300);
    QCOMPARE(l.status, 0);
    const QList<QByteArray> zeilen = lies(ausgabe).split('\n');
    int datenZeilen = 0;
    // Data lines are counted by their date prefix.
    for (const QByteArray &z : zeilen)
      if (z.startsWith("01.06.2023") || z.startsWith("02.06.2023") || z.startsWith("03.06.2023"))
        ++datenZeilen;
    // Every slot of the three days gives a line: 864.
    QCOMPARE(datenZeilen, 3 * 86400 / 300);

    QList<QPair<int, int>> alle;
    // Every channel of the logging becomes type 3.
    for (int k = 0; k < dlfgen::channels(v300).size(); ++k)
      alle.append({k, 3});
    const QString nurInfo = schreibeTypDefinition(tmp.path() + QStringLiteral("/nur-info.txt"), alle);
    // Removed first, so the check below sees only this run.
    QFile::remove(ausgabe);
    const Lauf leer = cli(QStringList{"export", "-d", nurInfo, "-o", ausgabe} + dateien300);
    // With nothing to export the tool fails and leaves no file.
    QCOMPARE(leer.status, 1);
    QVERIFY2(leer.fehler.startsWith(QStringLiteral("heliada-cli: no channel can be exported")),
             qPrintable(leer.fehler));
    QVERIFY(!QFileInfo::exists(ausgabe));
  }

  // Each reason for reading nothing is named, for every command.
  void readFailuresNameTheirCause_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("every check sum wrong")
        << "summen"
        << "heliada-cli: no channel could be read: every record has a wrong check sum";
  }

  void readFailuresNameTheirCause() {
    QFETCH(QString, fall);
    QFETCH(QString, meldung);
    const QString ordner = tmp.path() + QStringLiteral("/ursache-") + fall;
    QVERIFY(QDir().mkpath(ordner));
    QStringList dateien;
    dlfbau::Kopf k;
    k.kanaele = 3;
    // One record per hour.
    k.intervall = 3600;
    const QVector<qint16> werte{100, 200, 300};
    dateien << ordner + QStringLiteral("/S230601.dlf");
    QByteArray bytes;
    if (fall == QLatin1String("summen"))
      bytes = dlfbau::kopf(k) + dlfbau::satz(dlfbau::stempel(QDate(2023, 6, 1), 1), werte, true, true) +
              dlfbau::satz(dlfbau::stempel(QDate(2023, 6, 1), 2), werte, true, true);
    QVERIFY(dlfbau::schreibe(dateien.last(), bytes));
    // Each command must name the same cause.
    for (const QString &befehl : {QStringLiteral("info"), QStringLiteral("yield")}) {
      const Lauf l = cli(QStringList{befehl} + dateien);
      QCOMPARE(l.status, 1);
      QVERIFY2(l.fehler.startsWith(meldung), qPrintable(l.fehler));
      // The cause is the one line on standard error.
      QCOMPARE(l.fehler.count(QLatin1Char('\n')), 1);
    }
  }

  // A definition file over the size limit is read by neither the plug-in
  // nor the program, and the tool says so.
  void anOversizedDefinitionIsSkippedWithAWarning() {
    const QString gross = tmp.path() + QStringLiteral("/gross.bin");
    QFile::remove(gross);
    QVERIFY(QFile::copy(definition101, gross));
    {
      QFile f(gross);
      QVERIFY(f.open(QIODevice::Append));
      // 4 MiB of filler on top of the definition pushes it over the limit.
      QVERIFY(f.write(QByteArray(4 * 1024 * 1024, '#')) > 0);
    }
    const Lauf l = cli(QStringList{"info", "-d", gross} + dateien101);
    // Skipping the definition is a warning, not a failure.
    QCOMPARE(l.status, 0);
    QCOMPARE(l.fehler,
             QStringLiteral("heliada-cli: warning: the definition file is larger than 4 MiB and was "
                            "not read: %1\n")
                 .arg(gross));
    // Without the definition, channel 0 keeps the default name the check expects.
    QVERIFY2(l.aus.contains(QStringLiteral("\n0\tKanal 0\t")), qPrintable(l.aus));
  }

  // A FIFO named like a logging is refused without waiting for a writer.
  void aFifoIsRefusedAtOnce() {
    const QString fifo = tmp.path() + QStringLiteral("/fifo-logging/S230601.dlf");
    QVERIFY(QDir().mkpath(QFileInfo(fifo).path()));
    // Opening a FIFO for reading waits for a writer; a tool that waited would hit the one-minute
    // timeout and give status −1.
    QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {fifo}), 0);
    const Lauf l = cli({QStringLiteral("accept"), fifo});
    QCOMPARE(l.status, 1);
    // Refused with its reason, then no file left: status 1.
    QCOMPARE(l.fehler, QStringLiteral("refused: %1: no such file, or not a regular file\n"
                                      "heliada-cli: no file accepted (refused: %1)\n")
                           .arg(fifo));
  }

  // Records the reader leaves out are counted: info lists them, stats in a
  // block of its own (and its coverage misses the slot), the other commands
  // warn once on stderr and still succeed.
  void recordsLeftOutAreReported() {
    const QString ordner = tmp.path() + QStringLiteral("/ausgelassen");
    QVERIFY(QDir().mkpath(ordner));
    dlfbau::Kopf k;
    k.kanaele = 2;
    // Two channels, one record per hour.
    k.intervall = 3600;
    QByteArray bytes = dlfbau::kopf(k);
    for (int stunde = 0; stunde < 24; ++stunde)
      bytes +=
          dlfbau::satz(dlfbau::stempel(QDate(2023, 6, 1), stunde), {qint16(stunde), 5}, true, stunde == 7);
    const QString datei = ordner + QStringLiteral("/S230601.dlf");
    QVERIFY(dlfbau::schreibe(datei, bytes));

    const Lauf info = cli({QStringLiteral("info"), datei});
    QCOMPARE(info.status, 0);
    // info reports the record left out among its notes.
    QVERIFY2(info.aus.contains(QStringLiteral("\nnote: Ausgelassene Datensätze: 1 mit falscher Prüfsumme\n")),
             qPrintable(info.aus));
    const Lauf stats = cli({QStringLiteral("stats"), datei});
    QCOMPARE(stats.status, 0);
    // stats ends with a notes block of its own.
    QVERIFY2(stats.aus.endsWith(
                 QStringLiteral("\n\nHinweise\nAusgelassene Datensätze: 1 mit falscher Prüfsumme\n")),
             qPrintable(stats.aus));
    // 23 of 24 slots read: 23 / 24 rounds to 0.96.
    QVERIFY2(stats.aus.contains(QStringLiteral("\n01.06.23\t23\t24\t0.96\t0\n")), qPrintable(stats.aus));
    const QString bild = ordner + QStringLiteral("/bild.png");
    for (const QStringList &befehl : {QStringList{"yield"}, QStringList{"png", "-o", bild}}) {
      const Lauf l = cli(befehl + QStringList{datei});
      QCOMPARE(l.status, 0);
      QVERIFY2(l.fehler.startsWith(QStringLiteral("heliada-cli: warning: not every record was read")),
               qPrintable(l.fehler));
      // The warning is the only line on standard error.
      QCOMPARE(l.fehler.count(QLatin1Char('\n')), 1);
    }
    // The chart is still written and readable.
    QVERIFY(!QImage(bild).isNull());
  }

  // The two charts of the window in one image of the asked size, each line
  // where its values put it: the sensor near the bottom of the upper plot
  // (10 of 0 ... 1000) before noon and at its top after (in the middle where
  // it is flat), the pump at the top of its band from 6:00 to 18:00.
  void pngDrawsTheChartsOfTheWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("zaehlerTyp");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("sensor"); // pixels of the sensor's colour
    QTest::addColumn<QList<QPoint>>("pump");   // pixels of the pump's colour
    // 1200 x 700: plots from x 60, 1025 wide (legends 90), a quarter of the
    // window at x 316, three quarters at 828; the upper plot from row 10 to
    // 425, 10 at row 421; the lower from row 466 + 5, its band's 100 at row
    // 490, its 0 at 660.
    const QList<QPoint> sensor{{316, 421}, {828, 10}};
    const QList<QPoint> pumpe{{572, 490}};
    // Type 1 leaves the counter switched off.
    QTest::newRow("the whole logging at the default size")
        << QStringList{} << 1 << QSize(1200, 700) << sensor << pumpe;
    QTest::newRow("channel 0 is an information channel")
        << QStringList{} << 3 << QSize(1200, 700) << sensor << pumpe;
    // The quarter and three-quarter points are 11:15 and 11:45, both before noon, so the sensor
    // sits at row 421 at both.
    QTest::newRow("an hour from 11:00, chosen from the range list")
        << QStringList{"--from", "01.06.2023 11:00", "--range", "1 Stunde"} << 1 << QSize(1200, 700)
        << QList<QPoint>{{316, 421}, {828, 421}} << QList<QPoint>{{572, 490}};
    // 800 x 500: plots 625 wide, the upper one from row 10 to 291.
    QTest::newRow("a window from 18:00 to the end, at 800 x 500")
        << QStringList{"--from", "01.06.2023 18:00", "--size", "800x500"} << 1 << QSize(800, 500)
        << QList<QPoint>{{216, 151}, {528, 151}} << QList<QPoint>{};
    QTest::newRow("a window past the end starts earlier: 12:00 to 24:00")
        << QStringList{"--from", "01.06.2023 20:00", "--span", "43200"} << 1 << QSize(1200, 700)
        << QList<QPoint>{{316, 218}, {828, 218}} << QList<QPoint>{{316, 490}, {828, 660}};
  }

  void pngDrawsTheChartsOfTheWindow() {
    QFETCH(QStringList, args);
    QFETCH(int, zaehlerTyp);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, sensor);
    QFETCH(QList<QPoint>, pump);
    const QStringList dateien = schreibeBildLogging(tmp.path() + QStringLiteral("/bild"));
    QVERIFY(!dateien.isEmpty());
    const QString def =
        schreibeBildDefinition(tmp.path() + QStringLiteral("/bild-%1.txt").arg(zaehlerTyp), zaehlerTyp);
    const QString ausgabe = tmp.path() + QStringLiteral("/bild.png");
    // Removed first, so an older image cannot pass.
    QFile::remove(ausgabe);
    const Lauf l = cli(QStringList{"png", "-d", def, "-o", ausgabe} + args + dateien);
    QCOMPARE(l.status, 0);
    QCOMPARE(l.fehler, QString());
    const QImage bild(ausgabe);
    QCOMPARE(bild.size(), size);
    for (const QPoint &p : sensor)
      QVERIFY2(farbeBei(bild, p.x(), p.y(), qRgb(200, 0, 200)),
               qPrintable(QStringLiteral("sensor at %1, %2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : pump)
      QVERIFY2(farbeBei(bild, p.x(), p.y(), qRgb(0, 160, 0)),
               qPrintable(QStringLiteral("pump at %1, %2").arg(p.x()).arg(p.y())));
    // The counter is off or an information channel: never drawn.
    for (int y = 0; y < bild.height(); y += 2)
      for (int x = 60; x < bild.width() - 200; x += 2)
        QVERIFY2(!farbeBei(bild, x, y, qRgb(250, 200, 10)),
                 qPrintable(QStringLiteral("counter at %1, %2").arg(x).arg(y)));
  }

  void pngToStandardOutput() {
    const QStringList dateien = schreibeBildLogging(tmp.path() + QStringLiteral("/bild"));
    const QString def = schreibeBildDefinition(tmp.path() + QStringLiteral("/bild-1.txt"), 1);
    const QString datei = tmp.path() + QStringLiteral("/standard.png");
    // The third argument sends standard output into a file, where a PNG of the default 1200 × 700
    // must arrive.
    const Lauf l = cli(QStringList{"png", "-d", def, "-o", "-"} + dateien, QString(), datei);
    QCOMPARE(l.status, 0);
    QCOMPARE(QImage(datei).size(), QSize(1200, 700));
  }

  // Wrong windows, nothing to draw and outputs that cannot or must not be
  // written: one line on stderr, and an existing file stays as it was.
  void pngFailures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("zaehlerTyp");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("meldung");
    // OUT, INPUT and DIR are replaced in the test by the old file, the first input and a folder.
    QTest::newRow("a start before the logging")
        << QStringList{"--from", "31.05.2023 23:00", "-o", "OUT"} << 1 << 2
        << "heliada-cli: --from lies outside the logging (01.06.2023 to 01.06.2023)";
    QTest::newRow("a start after the logging")
        << QStringList{"--from", "02.06.2023", "-o", "OUT"} << 1 << 2 << "heliada-cli: --from lies outside";
    QTest::newRow("an unwritable output") << QStringList{"-o", "/nonexistent-dir/x.png"} << 1 << 1
                                          << "heliada-cli: cannot write /nonexistent-dir/x.png";
    QTest::newRow("the input as output")
        << QStringList{"-o", "INPUT"} << 1 << 2 << "heliada-cli: -o names an input file";
    QTest::newRow("a folder as output")
        << QStringList{"-o", "DIR"} << 1 << 2 << "heliada-cli: -o names something other than a regular file";
  }

  void pngFailures() {
    QFETCH(QStringList, args);
    QFETCH(int, zaehlerTyp);
    QFETCH(int, status);
    QFETCH(QString, meldung);
    const QStringList dateien = schreibeBildLogging(tmp.path() + QStringLiteral("/bild"));
    const QString def =
        schreibeBildDefinition(tmp.path() + QStringLiteral("/bild-%1.txt").arg(zaehlerTyp), zaehlerTyp);
    // An existing output of three bytes that must stay untouched.
    const QString alt = tmp.path() + QStringLiteral("/alt.png");
    {
      QFile f(alt);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("alt");
    }
    // Only whole arguments are replaced.
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), alt);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^INPUT$")), dateien.first());
    args.replaceInStrings(QRegularExpression(QStringLiteral("^DIR$")), tmp.path());
    const QByteArray eingabe = lies(dateien.first());
    const Lauf l = cli(QStringList{"png", "-d", def} + args + dateien);
    QCOMPARE(l.status, status);
    // Exactly one line on standard error.
    QCOMPARE(l.fehler.count(QLatin1Char('\n')), 1);
    QVERIFY2(l.fehler.startsWith(meldung), qPrintable(l.fehler));
    QCOMPARE(lies(alt), QByteArray("alt"));
    // The input file is also left as it was.
    QCOMPARE(lies(dateien.first()), eingabe);
  }

  // heliada-cli pdf writes what "PDF erstellen" writes in the program for
  // the window a logging opens with (its first day): the chart page pixel
  // for pixel, with the document's print picture given as --picture, and
  // the table with the same text.
  void pdfWritesWhatTheChartTabWrites_data() {
    QTest::addColumn<bool>("tabelle");
    QTest::newRow("the chart") << false;
    QTest::newRow("the table") << true;
  }

  void pdfWritesWhatTheChartTabWrites() {
    QFETCH(bool, tabelle);
    const QString defVerzeichnis = tmp.path() + QStringLiteral("/def-pdf");
    // A definitions folder of its own, set before the document opens.
    QDir().mkpath(defVerzeichnis);
    Orte orte = Orte::unter(qEnvironmentVariable("HELIADA_BUILD_DIR"));
    orte.definitionen = defVerzeichnis;
    Orte::umlenken(orte);
    Datei d;
    ScriptedResponder r;
    // An empty description: no definition is picked by name.
    QVERIFY(dokumentOeffnen(d, dateien300, QString()));
    const QString bild = tmp.path() + QStringLiteral("/druckbild.png");
    // The document's print picture, passed to the tool as --picture.
    QVERIFY(d.getDruckBild().save(bild));
    const QString programm = tmp.path() + QStringLiteral("/programm.pdf");
    r.push({{"file", programm}});
    r.push({{"button", int(QMessageBox::Ok)}});
    auto *diagramm = d.findChild<Diagramm *>();
    QVERIFY(diagramm);
    // The program's own commands for the table and the chart PDF.
    if (tabelle)
      diagramm->onTabellePDF();
    else
      diagramm->onDiagrammPDF();
    QVERIFY(QFileInfo::exists(programm));

    const QString werkzeug = tmp.path() + QStringLiteral("/werkzeug.pdf");
    // The first day and a one-day range, the window the document opens with.
    QStringList args{"pdf", "--from", "01.06.2023", "--range", "1 Tag", "-o", werkzeug};
    args += tabelle ? QStringList{"--table"} : QStringList{"--picture", bild};
    const Lauf l = cli(args + dateien300);
    QCOMPARE(l.status, 0);
    QCOMPARE(l.fehler, QString());
    // Same page size and page count as the program's PDF.
    QCOMPARE(pdfinfo(werkzeug, QStringLiteral("Page size")), pdfinfo(programm, QStringLiteral("Page size")));
    QCOMPARE(pdfinfo(werkzeug, QStringLiteral("Pages")), pdfinfo(programm, QStringLiteral("Pages")));
    if (tabelle) {
      const QString text = pdftext(programm);
      // "Kollektor" may break between its syllables in a narrow column.
      QVERIFY2(text.contains(QStringLiteral("Uhrzeit")) && text.contains(QStringLiteral("lektor")) &&
                   text.contains(QStringLiteral("[°C]")),
               qPrintable(text.left(500)));
      // The table's text must equal the program's.
      QCOMPARE(pdftext(werkzeug), text);
    } else {
      const QImage seiteProgramm = seite(programm, 40);
      QVERIFY(!seiteProgramm.isNull());
      // The chart page, rendered from both PDFs, must be the same image.
      QVERIFY(seite(werkzeug, 40) == seiteProgramm);
    }
  }

  // A table of more records than a printout takes is refused; outputs that
  // cannot or must not be written fail, and an older file stays.
  void pdfFailures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("a table of 14401 records")
        << QStringList{"--table", "--span", QString::number((14401 - 2) * 60), "-o", "OUT"} << 1
        << "heliada-cli: the window holds 14401 records, the table takes at most 14400";
    QTest::newRow("an unwritable output") << QStringList{"-o", "/nonexistent-dir/x.pdf"} << 1
                                          << "heliada-cli: cannot write /nonexistent-dir/x.pdf";
    // The same file as --picture and -o is a usage error.
    QTest::newRow("the picture as output")
        << QStringList{"--picture", "OUT", "-o", "OUT"} << 2 << "heliada-cli: -o names the picture";
    QTest::newRow("the input as output")
        << QStringList{"-o", "INPUT"} << 2 << "heliada-cli: -o names an input file";
  }

  void pdfFailures() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, meldung);
    // Eleven days of one-minute records.
    const QString ordner = tmp.path() + QStringLiteral("/elf-tage");
    dlfgen::Options o;
    o.version = 300;
    o.start = QDate(2023, 6, 1);
    o.days = 11;
    o.interval = 60;
    // Eleven days of one-minute records are 15840 records, more than the window of 14401 needs.
    o.channels = 4;
    const dlfgen::Result erzeugt = dlfgen::write(o, ordner);
    QVERIFY2(erzeugt.ok, qPrintable(erzeugt.error));
    const QString alt = tmp.path() + QStringLiteral("/alt.pdf");
    {
      QImage bild(20, 20, QImage::Format_RGB32);
      bild.fill(Qt::white);
      // The old output is a small PNG, so any change shows in the byte comparison.
      QVERIFY(bild.save(alt, "PNG"));
    }
    const QByteArray vorher = lies(alt);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), alt);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^INPUT$")), erzeugt.files.first());
    const QByteArray eingabe = lies(erzeugt.files.first());
    const Lauf l = cli(QStringList{"pdf"} + args + erzeugt.files);
    QCOMPARE(l.status, status);
    QCOMPARE(l.fehler.count(QLatin1Char('\n')), 1);
    QVERIFY2(l.fehler.startsWith(meldung), qPrintable(l.fehler));
    // The old file keeps its bytes whatever the failure.
    QCOMPARE(lies(alt), vorher);
    QCOMPARE(lies(erzeugt.files.first()), eingabe);
  }

  // A picture is read only from a regular file, and at once: a FIFO (or a
  // link to one) that no one writes would block the tool for ever.
  void aPictureMustBeARegularFile_data() {
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("bild");
    QTest::newRow("pdf with a FIFO") << "pdf"
                                     << "fifo";
    QTest::newRow("pdf with a link to a FIFO") << "pdf"
                                               << "link";
    QTest::newRow("report with a FIFO") << "report"
                                        << "fifo";
    QTest::newRow("report with a folder") << "report"
                                          << "ordner";
  }

  void aPictureMustBeARegularFile() {
    QFETCH(QString, befehl);
    QFETCH(QString, bild);
    const QString ordner = tmp.path() + QStringLiteral("/bild-fifo");
    const QString fifo = ordner + QStringLiteral("/bild.png");
    const QString link = ordner + QStringLiteral("/link.png");
    // The FIFO and the link to it are made once and kept for later rows.
    if (!QFileInfo::exists(fifo)) {
      QVERIFY(QDir().mkpath(ordner));
      QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {fifo}), 0);
      QVERIFY(QFile::link(fifo, link));
    }
    // "fifo" and "link" pick those paths; any other row gets the folder itself.
    const QString pfad = bild == QLatin1String("fifo") ? fifo : bild == QLatin1String("link") ? link : ordner;
    const Lauf l = cli(QStringList{befehl, "--picture", pfad, "-o", tmp.path() + QStringLiteral("/nie.pdf")} +
                       dateien300);
    QCOMPARE(l.status, 1);
    // The one line on standard error names the path and why it was refused.
    QCOMPARE(l.fehler,
             QStringLiteral("heliada-cli: cannot read the picture: %1 (not a regular file)\n").arg(pfad));
    // No output is written.
    QVERIFY(!QFileInfo::exists(tmp.path() + QStringLiteral("/nie.pdf")));
  }

  // Under a file size limit of 8 KiB (its signal ignored, as on a full disk)
  // no PDF can be written whole: the tool fails and the older file stays.
  void aPdfThatCannotBeWrittenWholeKeepsTheOldFile_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("the chart") << QStringList{"pdf"};
    // The table over a two-hour span.
    QTest::newRow("the table") << QStringList{"pdf", "--table", "--span", "7200"};
    QTest::newRow("the report") << QStringList{"report"};
  }

  void aPdfThatCannotBeWrittenWholeKeepsTheOldFile() {
    QFETCH(QStringList, args);
    const QString alt = tmp.path() + QStringLiteral("/begrenzt.pdf");
    QFile::remove(alt);
    {
      QFile f(alt);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("altes PDF");
    }
    QProcess p;
    p.start(QStringLiteral("sh"),
            QStringList{"-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\"", cliPfad()} + args +
                QStringList{"-o", alt} + dateien300);
    QVERIFY(p.waitForFinished(60000));
    // The tool must end by itself with status 1, not by a signal.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("heliada-cli: cannot write %1\n").arg(alt));
    // The old file keeps its bytes.
    QCOMPARE(lies(alt), QByteArray("altes PDF"));
  }

  void pdfToStandardOutput() {
    const QStringList dateien = schreibeBildLogging(tmp.path() + QStringLiteral("/bild"));
    const QString datei = tmp.path() + QStringLiteral("/standard.pdf");
    const Lauf l = cli(QStringList{"pdf", "-o", "-"} + dateien, QString(), datei);
    QCOMPARE(l.status, 0);
    // The chart PDF of that logging has one page.
    QCOMPARE(pdfinfo(datei, QStringLiteral("Pages")), QStringLiteral("1"));
  }

  // The service report: the text pages, then one chart page per week of
  // the period (per day below a week), each titled with its days.
  void reportWritesOnePdf_data() {
    QTest::addColumn<QStringList>("zeitraum");
    QTest::addColumn<QStringList>("titel");
    // 21 days from the period's start give three weekly chart pages.
    QTest::newRow("three weeks give three weekly chart pages")
        << QStringList{"--from", "02.06.23", "--to", "22.06.2023"}
        << QStringList{"Verlauf vom 02.06.2023 bis 08.06.2023", "Verlauf vom 09.06.2023 bis 15.06.2023",
                       "Verlauf vom 16.06.2023 bis 22.06.2023"};
    // From the 29th of the 31 generated days to their end, three days, below a week, so one chart
    // page per day.
    QTest::newRow("three days give a chart page per day")
        << QStringList{"--from", "29.06.23"}
        << QStringList{"Verlauf am 29.06.2023", "Verlauf am 30.06.2023", "Verlauf am 01.07.2023"};
  }

  void reportWritesOnePdf() {
    QFETCH(QStringList, zeitraum);
    QFETCH(QStringList, titel);
    const QString ordner = tmp.path() + QStringLiteral("/monat");
    dlfgen::Options o;
    o.version = 300;
    o.start = QDate(2023, 6, 1);
    // 31 days at five-minute intervals with a seed of its own.
    o.days = 31;
    o.interval = 300;
    o.seed = 3;
    const dlfgen::Result erzeugt = dlfgen::write(o, ordner);
    QVERIFY2(erzeugt.ok, qPrintable(erzeugt.error));
    const QString pdf = tmp.path() + QStringLiteral("/bericht.pdf");
    const Lauf l = cli(QStringList{"report", "-o", pdf} + zeitraum + erzeugt.files);
    QCOMPARE(l.status, 0);
    QCOMPARE(l.fehler, QString());
    bool ok = false;
    const int seiten = pdfinfo(pdf, QStringLiteral("Pages")).toInt(&ok);
    QVERIFY(ok);
    // One chart page per expected title.
    const int charts = int(titel.size());
    // At least one text page more than the two required for cover and tables, beside the charts.
    QVERIFY2(seiten >= charts + 2, qPrintable(QString::number(seiten))); // the cover and the tables
    // The text pages are all pages before the chart pages.
    const QString texte = pdftext(pdf, 1, seiten - charts);
    QVERIFY(texte.contains(QStringLiteral("Servicebericht")));
    QVERIFY(texte.contains(QStringLiteral("Datenabdeckung")));
    // No chart title may stand among the text pages.
    QVERIFY(!texte.contains(QStringLiteral("Verlauf")));
    for (int i = 0; i < charts; ++i) {
      const QString seite = pdftext(pdf, seiten - charts + 1 + i, seiten - charts + 1 + i);
      // The chart pages follow in order, each starting with its title.
      QVERIFY2(seite.simplified().startsWith(titel[i]), qPrintable(seite.left(200)));
    }
  }

  // The report's choices: only the chosen sections, one chart page per
  // month, the installation's and the technician's lines on the summary.
  void reportTakesItsChoices() {
    const QString pdf = tmp.path() + QStringLiteral("/auswahl.pdf");
    const Lauf l =
        cli(QStringList{"report", "--contents", "summary,charts", "--charts", "month", "--installation",
                        "Familie Beispiel\nSüddach", "--technician", "M. Muster", "-o", pdf} +
            dateien300);
    QCOMPARE(l.status, 0);
    const QString erste = pdftext(pdf, 1, 1);
    QVERIFY(erste.contains(QStringLiteral("Familie Beispiel")));
    QVERIFY(erste.contains(QStringLiteral("M. Muster")));
    // The summary is on page 1 with the names given.
    QVERIFY(erste.contains(QStringLiteral("Kennzahlen")));
    const int seiten = pdfinfo(pdf, QStringLiteral("Pages")).toInt();
    const QString rest = pdftext(pdf, 2, seiten);
    // The coverage section was not chosen and must be missing.
    QVERIFY(!rest.contains(QStringLiteral("Datenabdeckung")));
    // The pages after the first start with a chart.
    QVERIFY(rest.simplified().startsWith(QStringLiteral("Verlauf")));
  }

  // A chart PDF is lines and text under its heading: pdftotext finds the
  // heading and the channel names, pdfimages no page-sized picture.
  void chartPdfIsVectorsWithText() {
    const QString pdf = tmp.path() + QStringLiteral("/vektor.pdf");
    // The chart PDF for a one-day range.
    const Lauf l = cli(QStringList{"pdf", "--range", "1 Tag", "-o", pdf} + dateien300);
    QCOMPARE(l.status, 0);
    const QString text = pdftext(pdf);
    QVERIFY2(text.contains(QStringLiteral(" bis ")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("Kollektor")));
    QVERIFY(text.contains(QStringLiteral("Eingänge")));
    QProcess bilder;
    bilder.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(bilder.waitForFinished(30000));
    // pdfimages -list prints two header lines; exactly two lines means the PDF holds no picture.
    QCOMPARE(QString::fromUtf8(bilder.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size(), 2);
  }

  // A channel name of thousands of characters from a definition file is cut
  // when applied: the report keeps its cover and tables, info shows the cut
  // name.
  void aVeryLongChannelNameIsCut() {
    const QString def = tmp.path() + QStringLiteral("/lang.txt");
    QFile f(def);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 6000 characters for both the channel name and its unit.
    const QByteArray name(6000, 'x');
    f.write("DateiVersion\t1.01\r\nDateiZuordnung\t1\r\nDateiBeschreibung\tLang\r\n\r\n"
            "KANAL\r\n\tID\t0\r\n\tBEZEICHNUNG\t" +
            name + "\r\n\tEINHEIT\t" + name + "\r\n\tAKTIV\tJA\r\n/KANAL\r\n");
    f.close();
    const Lauf info = cli(QStringList{"info", "-d", def} + dateien300);
    QCOMPARE(info.status, 0);
    // Both the name and the unit are cut to 200 characters.
    QVERIFY2(info.aus.contains(QStringLiteral("\n0\t%1\t%1\t").arg(QString(200, QLatin1Char('x')))),
             qPrintable(info.aus.left(400)));
    const QString pdf = tmp.path() + QStringLiteral("/lang.pdf");
    const Lauf l = cli(QStringList{"report", "-d", def, "-o", pdf} + dateien300);
    QCOMPARE(l.status, 0);
    const int seiten = pdfinfo(pdf, QStringLiteral("Pages")).toInt();
    // At least the cover, the tables and three day charts.
    QVERIFY2(seiten >= 3 + 2, qPrintable(QString::number(seiten))); // cover, tables, three days of charts
    QVERIFY(pdftext(pdf, 1, 1).contains(QStringLiteral("Servicebericht")));
  }

  // A report goes nowhere but to a regular file, and an older file stays
  // when it cannot be written.
  void reportFailures_data() {
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("meldung");
    // The temporary folder itself as output.
    QTest::newRow("a folder as output") << tmp.path() << 2 << "heliada-cli: -o names something other";
    QTest::newRow("the input as output") << "INPUT" << 2 << "heliada-cli: -o names an input file";
    // "--from" stands for a row that gives a period after the logging instead of a bad output.
    QTest::newRow("a period after the logging") << "--from" << 2 << "heliada-cli: the period lies outside";
  }

  void reportFailures() {
    QFETCH(QString, ausgabe);
    QFETCH(int, status);
    QFETCH(QString, meldung);
    QStringList args{"report", "-o", ausgabe};
    if (ausgabe == QLatin1String("INPUT"))
      args = QStringList{"report", "-o", dateien300.first()};
    if (ausgabe == QLatin1String("--from"))
      args = QStringList{"report", "--from", "01.07.23", "-o", tmp.path() + QStringLiteral("/spaet.pdf")};
    const QByteArray eingabe = lies(dateien300.first());
    const Lauf l = cli(args + dateien300);
    QCOMPARE(l.status, status);
    QVERIFY2(l.fehler.startsWith(meldung), qPrintable(l.fehler));
    // The input file must keep its bytes.
    QCOMPARE(lies(dateien300.first()), eingabe);
  }

  // findings: a pump forced on at night is found, in both forms, the same
  // twice; exit 0 also without findings; wrong options are usage errors.
  void findingsOfAFaultyNight() {
    dlfgen::Options o = v300;
    o.start = QDate(2023, 2, 9);
    o.interval = 60;
    QString grund;
    // The pump is forced on from midnight; the expected finding runs to 02:59.
    o.faults << dlfgen::parseFault(QStringLiteral("pump_on@2023-02-10 00:00+3"), &grund);
    const dlfgen::Result r = dlfgen::write(o, tmp.path() + QStringLiteral("/fehler"));
    QVERIFY(r.ok);
    const Lauf l = cli(QStringList{"findings"} + r.files);
    QCOMPARE(l.status, 0);
    // A second run gives the same text.
    QCOMPARE(cli(QStringList{"findings"} + r.files).aus, l.aus);
    const QStringList zeilen = l.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Tab-separated header of the findings.
    QCOMPARE(zeilen.first(), QStringLiteral("severity\trule\tchannels\tfrom\tto\tfigure\ttext"));
    QVERIFY2(l.aus.contains(QStringLiteral("Warnung\tpump_night\tSolarpumpe, Kollektor, Speicher unten\t"
                                           "2023-02-10 00:00\t2023-02-10 02:59\t")),
             qPrintable(l.aus));
    // With the night limit set to 240 minutes, the three-hour run is no longer reported.
    const Lauf json = cli(QStringList{"findings", "--json", "--rule-option", "night_minutes=240"} + r.files);
    QCOMPARE(json.status, 0);
    const QJsonObject o2 = QJsonDocument::fromJson(json.aus.toUtf8()).object();
    // Both arrays must be present in the JSON object.
    QVERIFY(o2.value("findings").isArray() && o2.value("not_checked").isArray());
    for (const QJsonValue &b : o2.value("findings").toArray())
      QVERIFY(b.toObject().value("rule").toString() != QLatin1String("pump_night"));
    // A period without the fault finds nothing of it and still succeeds.
    const Lauf ruhig = cli(QStringList{"findings", "--from", "11.02.23"} + r.files);
    QCOMPARE(ruhig.status, 0);
    QVERIFY(!ruhig.aus.contains(QStringLiteral("pump_night")));
    // An unknown rule, a value that is no number and a missing value are all usage errors.
    for (const QStringList &falsch :
         {QStringList{"--rule-option", "gibtsnicht=1"}, QStringList{"--rule-option", "stagnation=viel"},
          QStringList{"--rule-option"}}) {
      const Lauf f = cli(QStringList{"findings"} + falsch + r.files);
      QCOMPARE(f.status, 2);
      QVERIFY(f.fehler.contains(QStringLiteral("rule-option")));
    }
    // stats does not take --json.
    QCOMPARE(cli(QStringList{"stats", "--json"} + r.files).status, 2);
  }

  // The report on a logging with a pump running at night without flow: page
  // 1 counts the findings by severity and names the most important with
  // its channels and time; the findings section lists each with its figure
  // and meaning; in English with --language en. A limit given with
  // --rule-option is the findings' own.
  void reportListsTheFindings_data() {
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QStringList>("seiteEins");
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("the German report counts and names them")
        << QStringList{}
        << QStringList{"3 Fehler, 1 Warnung, 1 Hinweis", "Die wichtigsten Befunde",
                       "Fehler Pumpe läuft ohne Wärmetransport Solarpumpe, Kollektor, Speicher unten "
                       "11.06.23 "
                       "00:00–02:59"}
        << QStringList{"Warnung Pumpe nachts oder bei kaltem Kollektor", "Pumpe 100 %, über 180 min",
                       "Kollektor in Stagnation: Der Kollektor"};
    QTest::newRow("the English report counts and names them in English")
        << QStringList{"--language", "en"}
        << QStringList{"3 faults, 1 warning, 1 note", "The most important",
                       "Fault Pump runs without moving heat Solarpumpe, Kollektor, Speicher unten 11.06.23 "
                       "00:00–02:59"}
        << QStringList{"Warning Pump at night or with a cold collector", "pump 100 %, for 180 min"};
    // The night limit of 240 minutes drops the warning of the three-hour night run.
    QTest::newRow("a rule's limit of the user leaves that finding out")
        << QStringList{"--rule-option", "night_minutes=240"} << QStringList{"3 Fehler, 1 Hinweis"}
        << QStringList{"Pumpe läuft ohne Wärmetransport"};
  }

  void reportListsTheFindings() {
    QFETCH(QStringList, optionen);
    QFETCH(QStringList, seiteEins);
    QFETCH(QStringList, befunde);
    const QString ordner = tmp.path() + QStringLiteral("/befunde");
    // The logging is written once and reused by later rows.
    if (!QFileInfo::exists(ordner)) {
      dlfgen::Options o = v300;
      o.start = QDate(2023, 6, 10);
      o.interval = 60;
      QString grund;
      o.faults << dlfgen::parseFault(QStringLiteral("pump_on@2023-06-11 00:00+3"), &grund)
               << dlfgen::parseFault(QStringLiteral("no_flow@2023-06-12 10:00+4"), &grund);
      QVERIFY(dlfgen::write(o, ordner).ok);
    }
    // The files in name order.
    const QStringList dateien = QDir(ordner).entryList({QStringLiteral("*.dlf")}, QDir::Files, QDir::Name);
    QStringList pfade;
    for (const QString &d : dateien)
      pfade << ordner + QLatin1Char('/') + d;
    const QString pdf = tmp.path() + QStringLiteral("/befunde.pdf");
    const Lauf l = cli(QStringList{"report", "--contents", "summary,findings", "-o", pdf} + optionen + pfade);
    QCOMPARE(l.status, 0);
    // simplified() collapses line breaks, so phrases broken across lines still match.
    const QString erste = pdftext(pdf, 1, 1).simplified();
    for (const QString &t : seiteEins)
      QVERIFY2(erste.contains(t), qPrintable(t + QStringLiteral("\n") + erste));
    const QString alle = pdftext(pdf).simplified();
    for (const QString &t : befunde)
      QVERIFY2(alle.contains(t), qPrintable(t + QStringLiteral("\n") + alle));
  }

  void help() {
    const Lauf l = cli({QStringLiteral("--help")});
    QCOMPARE(l.status, 0);
    // Usage goes to standard output, not standard error.
    QVERIFY(l.aus.startsWith(QStringLiteral("Usage: heliada-cli")));
    QVERIFY(l.fehler.isEmpty());
  }
};

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
