// The reader core: time stamps, check sums, headers and acceptance, the time
// grid, record decoding, channel information, the default definition and the
// information texts.

#include "definitionsdatei.h"
#include "dlfbau.h"
#include "qx230core.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace qx230;
using namespace dlfbau;

// Registers QList<QByteArray> with the meta-type system so that ohneSaetze_data can use it as a
// QTest column.
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// Watches a FIFO from a thread of its own. While a reader has the FIFO open
// (or waits in opening it), a writer opens it without waiting; the watch
// notes that and closes again, which also ends a reader's wait.
class FifoWache {
public:
  // The thread starts in the constructor and polls the path every 2 ms until the destructor sets
  // ende. A non-blocking write-only open of a FIFO fails while no reader has it open, so a success
  // means some reader opened it.
  explicit FifoWache(const QString &pfad) : name(QFile::encodeName(pfad)) {
    faden = std::thread([this] {
      while (!ende) {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          // Once set, the flag stays true; the test only needs to know whether any open happened.
          geoeffnet = true;
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  // Joining here is needed because the thread reads name and ende through this, which must outlive
  // it.
  ~FifoWache() {
    ende = true;
    faden.join();
  }
  bool vonLeserGeoeffnet() const { return geoeffnet; }

private:
  QByteArray name;
  // Both flags are atomic because the watch thread and the test thread share them.
  std::atomic<bool> ende{false};
  std::atomic<bool> geoeffnet{false};
  std::thread faden;
};

} // namespace

// Tests the reader core of qx230 against files built with dlfbau. init and cleanup give each test
// function a fresh temporary directory, so fixture names can repeat between tests.
class TstQx230Core : public QObject {
  Q_OBJECT

  QTemporaryDir *dir = nullptr;
  // Only forms a path inside the temporary directory and creates nothing, so tests use it for
  // files that must be missing.
  QString pfad(const QString &name) const { return dir->filePath(name); }
  QString datei(const QString &name, const QByteArray &bytes) const {
    const QString p = pfad(name);
    // A fixture that cannot be written ends the whole run, since every later check would be
    // meaningless.
    if (!schreibe(p, bytes))
      qFatal("cannot write fixture %s", qPrintable(p));
    return p;
  }

  // A version-300 file with one record per minute from `von` for `minuten` minutes.
  QByteArray v300Tag(const QDate &tag, int minuten, int kanaele = 2, int intervall = 60) const {
    // Each record stores its minute index m in every channel. For example, minute 61 is stamped
    // 01:01 and holds 61.
    Kopf k;
    k.kanaele = kanaele;
    k.intervall = intervall;
    QByteArray b = kopf(k);
    for (int m = 0; m < minuten; ++m)
      b += satz(stempel(tag, m / 60, m % 60), QVector<qint16>(kanaele, qint16(m)), true);
    return b;
  }

private slots:
  void init() {
    // Runs before every test function; the directory is removed with its files in cleanup.
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
  }
  void cleanup() {
    delete dir;
    dir = nullptr;
  }

  void zeitstempel_data() {
    QTest::addColumn<quint32>("t");
    QTest::addColumn<QDateTime>("erwartet");
    QTest::newRow("epoch") << 0u << QDateTime(QDate(2010, 1, 1), QTime(0, 0));
    // 2010 and 2011 have 365 days each: 730 * 86400 = 63072000. Adding 366 days for 2012 gives
    // 94694400 for 2013-01-01.
    QTest::newRow("first day of 2012") << 63072000u << QDateTime(QDate(2012, 1, 1), QTime(0, 0));
    QTest::newRow("leap day 2012") << 63072000u + 59 * 86400 << QDateTime(QDate(2012, 2, 29), QTime(0, 0));
    QTest::newRow("first day of 2013") << 94694400u << QDateTime(QDate(2013, 1, 1), QTime(0, 0));
    QTest::newRow("time of day") << 94694400u + 13 * 3600 + 7 * 60 + 9
                                 << QDateTime(QDate(2013, 1, 1), QTime(13, 7, 9));
    // 2871676800 minus one 365-day year minus one second is 2099-12-31 23:59:59 in the plain
    // calendar.
    QTest::newRow("last second of 2099")
        << 2871676800u - 365 * 86400 - 1 << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59));
    // the controller's year step counts 2100 as a leap year; its day 366 does not exist
    QTest::newRow("day 366 of 2100 is invalid") << 2871676800u << QDateTime();
  }
  void zeitstempel() {
    QFETCH(quint32, t);
    QFETCH(QDateTime, erwartet);
    // Both conversions must agree: datumAusStempel must be invalid exactly where zeitAusStempel
    // gives a null QDateTime.
    QCOMPARE(zeitAusStempel(t), erwartet);
    QCOMPARE(datumAusStempel(t).isValid(), erwartet.isValid());
  }

  void pruefsumme_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("erwartet");
    // No words sum to 0, complemented 0xFFFF. An odd byte 0x02 after word 1 adds as 2, giving 3
    // and then 0xFFFC. Two 0x7FFF words give 0xFFFE, complemented 0x0001.
    QTest::newRow("no bytes") << QByteArray() << 0xFFFF;
    QTest::newRow("word 1") << QByteArray("\x01\x00", 2) << 0xFFFE;
    QTest::newRow("word -1 sign-extended") << QByteArray("\xFF\xFF", 2) << 0x0000;
    QTest::newRow("odd byte added unsigned") << QByteArray("\x01\x00\x02", 3) << 0xFFFC;
    QTest::newRow("large positive words") << QByteArray("\xFF\x7F\xFF\x7F", 4) << 0x0001;
    QTest::newRow("end-around carry") << QByteArray("\xFF\xFF\x02\x00", 4) << 0xFFFE;
    QTest::newRow("mixed signs") << QByteArray("\x00\x80\x05\x00\xFE\xFF", 6)
                                 << int(summe({qint16(-32768), 5, -2}));
  }
  void pruefsumme() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, erwartet);
    // A zero byte is appended so that an odd length can still be read as whole qint16 words. Both
    // calls get the unpadded byte count, and both must give the same sum.
    QByteArray ausgerichtet = bytes;
    ausgerichtet.append('\0');
    QCOMPARE(int(checkSum(reinterpret_cast<const qint16 *>(ausgerichtet.constData()), quint16(bytes.size()))),
             erwartet);
    QCOMPARE(int(checkSumLE(reinterpret_cast<const uchar *>(bytes.constData()), quint32(bytes.size()))),
             erwartet);
  }

  void dateinamen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("erwartet");
    // The tests expect an optional S or s, then six digits as YYMMDD in the 2000s, matched
    // anywhere in the path's last name; "120101_anlage.dlf" still counts. A day that does not
    // exist, such as 30 February, gives a null QDate.
    QTest::newRow("leading S") << "S120315.dlf" << QDate(2012, 3, 15);
    QTest::newRow("leading s") << "/x/y/s991231.DLF" << QDate(2099, 12, 31);
    QTest::newRow("plain date, longer name") << "120101_anlage.dlf" << QDate(2012, 1, 1);
    QTest::newRow("no date") << "anlage.dlf" << QDate();
    QTest::newRow("30 February") << "120230.dlf" << QDate();
  }
  void dateinamen() {
    QFETCH(QString, name);
    QFETCH(QDate, erwartet);
    QCOMPARE(datumAusDateiname(name), erwartet);
  }

  void akzeptanz_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("angenommen");
    Kopf v300;
    Kopf alt;
    alt.version = 1;
    // slotBits 144 means s = 18 padding bytes in the short header.
    alt.slotBits = 144;
    Kopf null = v300;
    null.nullSignatur = true;
    QTest::newRow("version 300, .dlf") << "a.dlf" << kopf(v300) << true;
    QTest::newRow("upper-case suffix") << "a.DLF" << kopf(v300) << true;
    // The suffix is matched as ".dlf" or ".DLF" only; mixed case and a double suffix are refused.
    QTest::newRow("mixed-case suffix") << "a.Dlf" << kopf(v300) << false;
    QTest::newRow("double suffix") << "a.tar.dlf" << kopf(v300) << false;
    QTest::newRow("zero signature") << "a.dlf" << kopf(null) << true;
    QTest::newRow("wrong signature") << "a.dlf" << QByteArray("qfcM") + kopf(v300).mid(4) << false;
    QTest::newRow("version 1 with date") << "S120315.dlf" << kopf(alt) << true;
    QTest::newRow("version 1 without date") << "anlage.dlf" << kopf(alt) << false;
    Kopf unbekannt = v300;
    unbekannt.version = 250;
    QTest::newRow("unknown version") << "a.dlf" << kopf(unbekannt) << false;
    Kopf ohneIntervall = v300;
    ohneIntervall.intervall = 0;
    QTest::newRow("version 300 with interval 0") << "a.dlf" << kopf(ohneIntervall) << false;
    Kopf langerSlot = alt;
    langerSlot.slotBits = 8 * 10801; // 86400 / (S * 8) == 0
    // The file keeps only its first 40 bytes, so the fixture stays small even though the header
    // announces 8 + 10801 padding bytes.
    QTest::newRow("slot length 0") << "120315.dlf" << kopf(langerSlot).left(40) << false;
    QTest::newRow("old version shorter than its header")
        << "120315.dlf" << QByteArray("qfcL\x01\x00", 6) << true;
    // With an empty file and a dated name, the expected result is acceptance, as for a zero
    // signature.
    QTest::newRow("empty file reads as zero header") << "120315.dlf" << QByteArray() << true;
  }
  void akzeptanz() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, angenommen);
    // leseKopf fills k; here only its return value is checked.
    DateiKopf k;
    QCOMPARE(leseKopf(datei(name, bytes), &k), angenommen);
  }

  // Only regular files are taken, also behind links; a FIFO, a link to one
  // and a directory among the loggings are refused and named without being
  // opened (opening a FIFO waits for a writer).
  void nurRegulaereDateien() {
    // Builds one regular file, a FIFO, a link to each of them and a directory, all named like
    // dated loggings so that only the file kind sets them apart.
    const QString gut = datei("S230601.dlf", v300Tag(QDate(2023, 6, 1), 3));
    const QString fifo = pfad("S230602.dlf");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString verweis = pfad("S230603.dlf");
    QVERIFY(QFile::link(gut, verweis));
    const QString verweisAufFifo = pfad("S230604.dlf");
    QVERIFY(QFile::link(fifo, verweisAufFifo));
    const QString ordner = pfad("S230605.dlf");
    QVERIFY(QDir().mkdir(ordner));
    // The watch runs through every call below. If any of them opened the FIFO, the watch's open
    // would end that reader's wait so the test does not hang, and its flag would fail the last
    // check.
    FifoWache wache(fifo);

    const DateiAuswahl a = pruefeDateien({gut, fifo, verweis, verweisAufFifo, ordner}, true);
    // The link to the regular file is accepted next to the file itself, and both keep their input
    // order.
    QCOMPARE(a.dateien, QStringList({gut, verweis}));
    QCOMPARE(a.abgelehnt, QStringList({fifo, verweisAufFifo, ordner}));
    // The FIFO paths come first, yet all three records of the regular file are read. Slot 2 holds
    // 2.0 because v300Tag stores the minute index.
    LeseErgebnis e = leseLogging({verweisAufFifo, fifo, gut}, QString());
    QCOMPARE(e.gespeicherteSaetze, 3u);
    QCOMPARE(e.kanalWerte[0][2], 2.0);
    gibFrei(e);
    QVector<KanalInfo> kanaele(1);
    // With the FIFO as the definition file, the preset divisor of 1 must stay unchanged.
    leseSkalierung(fifo, kanaele);
    QCOMPARE(kanaele[0].teiler, 1.0);
    QVERIFY(!wache.vonLeserGeoeffnet());
  }

  void abgeleiteteWerte() {
    // slotBits 19 gives S = 19 / 8 = 2 padding bytes.
    Kopf v;
    v.kanaele = 3;
    v.slotBits = 19; // S = 2
    v.info = QByteArray(5, '\0');
    v.kennung1 = 1234;
    v.kennung2 = 3;
    v.kennung3 = 7;
    v.zeichen = 'b';
    DateiKopf k;
    // After the header come 29 bytes: two whole 12-byte records and 5 spare bytes that make no
    // third record.
    QVERIFY(leseKopf(datei("a.dlf", kopf(v) + QByteArray(2 * 12 + 5, 'x')), &k));
    QCOMPARE(k.slotBits, 2u);
    // 44 fixed bytes + 5 info bytes + S = 2 gives 51.
    QCOMPARE(k.datenOffset, 2 + 5 + 44);
    // A 4-byte stamp, three 2-byte values and a 2-byte check sum make 12 bytes.
    QCOMPARE(k.satzLaenge, 12u);
    QCOMPARE(k.satzAnzahl, 2);
    // 1234 * 1000000 + 30000 + 700 + 98 ('b') = 1234030798, the value auswahl expects for default
    // headers.
    QCOMPARE(k.formatID, 1234 * 1000000 + 3 * 10000 + 7 * 100 + 'b');
    QCOMPARE(k.infoBlock, QByteArray(5, '\0'));
    QCOMPARE(reglerKennungText(k), QStringLiteral("12340307"));
    QCOMPARE(reglerSoftwareText(k), QStringLiteral("1.04.09 b"));

    Kopf alt;
    alt.version = 101;
    alt.kanaele = 4;
    alt.slotBits = 144;
    QVERIFY(leseKopf(datei("S120315.dlf", kopf(alt)), &k));
    // Short header: 28 bytes plus 144 / 8 = 18 padding bytes.
    QCOMPARE(k.datenOffset, 18 + 28);
    // Version 101 records carry a check sum: 4 + 4 * 2 + 2 = 14 bytes.
    QCOMPARE(k.satzLaenge, 14u);
    QCOMPARE(k.satzAnzahl, 0); // shorter than 210 bytes
    QCOMPARE(k.formatID, STANDARD_FORMAT_ID);
  }

  // A logging file with one record; `k` decides its header.
  QByteArray mitSatz(const Kopf &k) {
    // The check sum is written exactly for the versions the tests treat as having one: 101 and 200
    // or above. The single record is stamped 2023-06-01 00:00 with 7 in every channel.
    return kopf(k) + satz(stempel(QDate(2023, 6, 1)), QVector<qint16>(k.kanaele, 7),
                          k.version == 101 || k.version >= 200);
  }

  void auswahl_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QList<int>>("kanaele"); // 0: not a logging file
    QTest::addColumn<QStringList>("angenommen");
    QTest::addColumn<QStringList>("abgelehnt");
    // b.dlf is listed first and becomes the reference, so a.dlf, with three channels, is refused
    // although it sorts first by name.
    QTest::newRow("different channel count")
        << QStringList{"b.dlf", "a.dlf"} << QList<int>{2, 3} << QStringList{"b.dlf"} << QStringList{"a.dlf"};
    QTest::newRow("two refused, named in order")
        << QStringList{"a.dlf", "c.dlf", "b.dlf"} << QList<int>{2, 0, 5} << QStringList{"a.dlf"}
        << QStringList{"c.dlf", "b.dlf"};
    QTest::newRow("accepted files sorted") << QStringList{"c.dlf", "a.dlf", "b.DLF"} << QList<int>{2, 2, 2}
                                           << QStringList{"a.dlf", "b.DLF", "c.dlf"} << QStringList{};
    QTest::newRow("text files are refused too")
        << QStringList{"a.txt", "b.dlf"} << QList<int>{2, 2} << QStringList{"b.dlf"} << QStringList{"a.txt"};
  }
  void auswahl() {
    QFETCH(QStringList, namen);
    QFETCH(QList<int>, kanaele);
    QFETCH(QStringList, angenommen);
    QFETCH(QStringList, abgelehnt);
    QStringList pfade;
    for (int i = 0; i < namen.size(); ++i) {
      Kopf k;
      k.kanaele = kanaele[i];
      // A zero channel count writes plain text instead of a logging.
      pfade << datei(namen[i], kanaele[i] ? mitSatz(k) : QByteArray("nothing"));
    }
    // pruefeDateien gets full paths; only the file names are compared below.
    const DateiAuswahl a = pruefeDateien(pfade, true);
    QStringList erhalten;
    for (const QString &p : a.dateien)
      erhalten << QFileInfo(p).fileName();
    QCOMPARE(erhalten, angenommen);
    QStringList nein;
    for (const Ablehnung &g : a.gruende)
      nein << QFileInfo(g.pfad).fileName();
    QCOMPARE(nein, abgelehnt);
    // With nothing accepted, the format ID falls back to STANDARD_FORMAT_ID; otherwise it comes
    // from the default header's identifiers.
    QCOMPARE(a.formatID, angenommen.isEmpty() ? STANDARD_FORMAT_ID : 1234030798);
  }

  // Every refused file is named with its reason: a code for programs and
  // words for the user. The first row's file is the reference the others
  // are compared with.
  void ablehnungsGruende_data() {
    // Each row gives a file name, its content, the expected refusal code and the expected German
    // reason text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("grund");
    Kopf gut;
    Kopf alt;
    alt.version = 101;
    alt.slotBits = 1152; // one-minute slots
    Kopf fremd = gut;
    fremd.kennung1 = 999;
    Kopf breit = gut;
    breit.kanaele = 3;
    Kopf fuenf = gut;
    fuenf.intervall = 300;
    Kopf riesig = gut;
    riesig.kanaele = 65535;
    Kopf ohneIntervall = gut;
    ohneIntervall.intervall = 0;
    Kopf version = gut;
    version.version = 7;
    // Built once and reused by rows whose content must be a valid logging, so that only the name
    // or the permissions cause the refusal.
    const QByteArray voll = mitSatz(gut);
    QTest::newRow("an invoice renamed to .dlf is no logging file")
        << "rechnung.dlf" << QByteArray("Rechnung Nr. 4711\nBetrag: 12,00 EUR\n") << ABLEHNUNG_KEIN_LOGGING
        << "keine Logging-Datei (der Dateianfang passt nicht)";
    QTest::newRow("another suffix is no logging file")
        << "daten.csv" << voll << ABLEHNUNG_KEIN_LOGGING << "keine Logging-Datei (Endung nicht „.dlf“)";
    QTest::newRow("an empty file is named empty")
        << "leer.dlf" << QByteArray() << ABLEHNUNG_LEER << "die Datei ist leer";
    QTest::newRow("a file that is not there")
        << "fehlt.dlf" << QByteArray("-") << ABLEHNUNG_FEHLT << "die Datei ist nicht vorhanden";
    QTest::newRow("a file nobody may read")
        << "gesperrt.dlf" << voll << ABLEHNUNG_KEIN_ZUGRIFF << "keine Berechtigung, die Datei zu lesen";
    QTest::newRow("a header without records")
        << "kopf.dlf" << kopf(gut) << ABLEHNUNG_KEINE_SAETZE << "die Datei enthält keine Datensätze";
    QTest::newRow("a header cut off") << "kurz.dlf" << kopf(gut).left(20) << ABLEHNUNG_KOPF
                                      << "Dateikopf beschädigt (die Datei endet im Kopf)";
    QTest::newRow("an unknown version") << "version.dlf" << mitSatz(version) << ABLEHNUNG_KOPF
                                        << "Dateikopf beschädigt (unbekannte Version 7)";
    QTest::newRow("an interval of 0")
        << "null.dlf" << mitSatz(ohneIntervall) << ABLEHNUNG_KOPF << "Dateikopf beschädigt (Intervall 0)";
    QTest::newRow("an old version without a date in its name")
        << "ohnedatum.dlf" << mitSatz(alt) << ABLEHNUNG_DATEINAME
        << "kein Datum im Dateinamen (erwartet wie „S230602.dlf“)";
    QTest::newRow("65535 channels are more than a controller has")
        << "riesig.dlf" << kopf(riesig) + QByteArray(2 * 65535 + 6, '\0') << ABLEHNUNG_UNPLAUSIBEL
        << "Dateikopf beschädigt (65535 Kanäle, ein Regler zeichnet höchstens 1000 auf)";
    Kopf lang = gut;
    // Interval 1 and 255 days promise 22032000 slots for the single record that follows.
    lang.intervall = 1;
    lang.tage = 255;
    QTest::newRow("255 one-second days for one record")
        << "lang.dlf" << mitSatz(lang) << ABLEHNUNG_UNPLAUSIBEL
        << "Dateikopf unplausibel (255 Tage in Schritten von 1 s für 1 Datensätze)";
    QTest::newRow("another controller than the first file")
        << "fremd.dlf" << mitSatz(fremd) << ABLEHNUNG_ANDERS
        << "von einem anderen Regler als die erste Datei";
    QTest::newRow("another channel count than the first file")
        << "breit.dlf" << mitSatz(breit) << ABLEHNUNG_ANDERS
        << "andere Kanalanzahl (3) als die erste Datei (2)";
    QTest::newRow("another interval than the first file")
        << "fuenf.dlf" << mitSatz(fuenf) << ABLEHNUNG_ANDERS
        << "anderes Intervall (300 s) als die erste Datei (60 s)";
  }
  void ablehnungsGruende() {
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, code);
    QFETCH(QString, grund);
    // Removing the read permission does not stop root, so that row is skipped when running as
    // root.
    if (name == QLatin1String("gesperrt.dlf") && ::geteuid() == 0)
      QSKIP("root may read every file");
    // The reference is a dated, valid version-300 file listed first; every row's file is checked
    // against it.
    const QString erste = datei("S230601.dlf", mitSatz(Kopf()));
    // For the missing file only the path is formed, so nothing exists there.
    const QString pfadDerDatei = name == QLatin1String("fehlt.dlf") ? pfad(name) : datei(name, inhalt);
    if (name == QLatin1String("gesperrt.dlf"))
      QVERIFY(QFile::setPermissions(pfadDerDatei, QFileDevice::WriteOwner));
    const DateiAuswahl a = pruefeDateien({erste, pfadDerDatei}, true);
    QCOMPARE(a.dateien, QStringList{erste});
    QCOMPARE(a.gruende.size(), 1);
    QCOMPARE(a.gruende[0].pfad, pfadDerDatei);
    QCOMPARE(a.gruende[0].code, code);
    QCOMPARE(a.gruende[0].grund, grund);
    // The list starts with the INFORMATION_ABGELEHNT heading, followed by path, code and reason
    // for the refused file.
    QCOMPARE(ablehnungsListe(a.gruende),
             QStringList({QString::fromLatin1(INFORMATION_ABGELEHNT), pfadDerDatei, code, grund}));
  }

  // Files whose slots are of another length than the reference file's are
  // refused like files of another channel count: on the reference grid their
  // records would land at other times or overwrite each other.
  void verschiedeneZeitschritte_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("schritt1");
    QTest::addColumn<int>("schritt2");
    // Steps are in seconds; version 300 files carry them as the interval, older files as slots per
    // day.
    QTest::newRow("version 300, a day of minutes, then one of five minutes") << 300 << 60 << 300;
    QTest::newRow("version 300, five minutes, then minutes") << 300 << 300 << 60;
    QTest::newRow("version 101, five minutes, then ten minutes") << 101 << 300 << 600;
    QTest::newRow("version 101, ten minutes, then five minutes") << 101 << 600 << 300;
  }
  void verschiedeneZeitschritte() {
    QFETCH(int, version);
    QFETCH(int, schritt1);
    QFETCH(int, schritt2);
    const QDate tag(2023, 6, 1);
    QStringList pfade;
    for (int i = 0; i < 2; ++i) {
      const int schritt = i == 0 ? schritt1 : schritt2;
      Kopf k;
      k.version = version;
      k.kanaele = 1;
      // Version 300 stores the interval in seconds, while older versions store slots per day. For
      // example, 300 s gives 288 slots.
      if (version == 300)
        k.intervall = schritt;
      else
        k.slotBits = quint32(86400 / schritt);
      QByteArray b = kopf(k);
      // Each file fills its whole day. The second file's values start at 10000, so any of them
      // landing in the grid would show.
      for (int r = 0; r < 86400 / schritt; ++r)
        b += satz(stempel(tag.addDays(i)) + quint32(r * schritt), {qint16(i * 10000 + r)}, true);
      pfade << datei(QStringLiteral("S23060%1.dlf").arg(i + 1), b);
    }
    const DateiAuswahl a = pruefeDateien(pfade, true);
    QCOMPARE(a.dateien, QStringList{pfade[0]});
    QCOMPARE(a.abgelehnt, QStringList{pfade[1]});
    QCOMPARE(a.gruende.value(0).code, QString::fromLatin1(ABLEHNUNG_ANDERS));

    // Read without the check, every record still lands at its own time.
    LeseErgebnis e = leseLogging(pfade, QString());
    QCOMPARE(e.zeitstempel[0], QDateTime(tag, QTime(0, 0)));
    QCOMPARE(e.zeitstempel[0].secsTo(e.zeitstempel[1]), qint64(schritt1));
    for (quint32 i = 0; i < e.anzahl; ++i) {
      const double erwartet = i < quint32(86400 / schritt1) ? double(i) : KEIN_WERT;
      QVERIFY2(e.kanalWerte[0][i] == erwartet,
               qPrintable(QStringLiteral("slot %1 holds %2").arg(i).arg(e.kanalWerte[0][i])));
    }
    gibFrei(e);
  }

  // Files are read in the order of their days, whatever their folders or
  // the case of their names: the earlier day must not fall before the grid.
  void reihenfolgeNachDatum_data() {
    // Each row names the first day's file and the second day's file. Folders and case are chosen
    // so that a plain path or name sort would put the second day first.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("tag1"); // file of the first day
    QTest::addColumn<QString>("tag2"); // file of the second day
    QTest::newRow("version 300, days in folders b and a") << 300 << "b/S230601.dlf"
                                                          << "a/S230602.dlf";
    QTest::newRow("version 300, lower-case s before capital S") << 300 << "s230601.dlf"
                                                                << "S230602.dlf";
    QTest::newRow("version 300, names without dates") << 300 << "b.dlf"
                                                      << "a.dlf";
    QTest::newRow("version 101, days in folders b and a") << 101 << "b/S230601.dlf"
                                                          << "a/S230602.dlf";
    QTest::newRow("version 101, lower-case s before capital S") << 101 << "s230601.dlf"
                                                                << "S230602.dlf";
  }
  void reihenfolgeNachDatum() {
    QFETCH(int, version);
    QFETCH(QString, tag1);
    QFETCH(QString, tag2);
    QVERIFY(QDir(dir->path()).mkpath("a") && QDir(dir->path()).mkpath("b"));
    const QDate erster(2023, 6, 1);
    // Version 101 uses 144 slots per day, which is 600 s each.
    const int schritt = version == 300 ? 60 : 600;
    QStringList pfade;
    for (int i = 0; i < 2; ++i) {
      Kopf k;
      k.version = version;
      k.kanaele = 1;
      k.slotBits = version == 300 ? 0 : 144;
      QByteArray b = kopf(k);
      for (int r = 0; r < 86400 / schritt; ++r)
        b += satz(stempel(erster.addDays(i)) + quint32(r * schritt), {qint16(i * 10000 + r)}, true);
      pfade << datei(i == 0 ? tag1 : tag2, b);
    }
    const QStringList erwartet = pfade;
    // The paths are reversed before every call, so only ordering by day can restore the expected
    // order.
    std::reverse(pfade.begin(), pfade.end());
    QCOMPARE(pruefeDateien(pfade, true).dateien, erwartet);
    QCOMPARE(leseReihenfolge(pfade), erwartet);

    LeseErgebnis e = leseLogging(pfade, QString());
    QCOMPARE(e.dateien, erwartet);
    QCOMPARE(e.zeitstempel[0], QDateTime(erster, QTime(0, 0)));
    const int proTag = 86400 / schritt;
    QCOMPARE(e.kanalWerte[0][0], 0.0);
    QCOMPARE(e.kanalWerte[0][proTag - 1], double(proTag - 1));
    // Slot proTag is the first slot of the second day and holds the second file's first value.
    QCOMPARE(e.kanalWerte[0][proTag], 10000.0);
    QCOMPARE(e.gespeicherteSaetze, quint64(2 * proTag));
    QVERIFY(e.ausgelassen.keine());
    gibFrei(e);
  }

  // Files of one day: by name ignoring case, then by path.
  void reihenfolgeAmSelbenTag() {
    // Three folders let two files of the same day carry equal names that differ only in case and
    // folder.
    QVERIFY(QDir(dir->path()).mkpath("a") && QDir(dir->path()).mkpath("b") && QDir(dir->path()).mkpath("c"));
    Kopf k;
    k.version = 101;
    k.kanaele = 1;
    k.slotBits = 144;
    // The files are bare headers; their day comes from the name.
    const QStringList pfade{datei("c/S230601a.dlf", kopf(k)), datei("b/S230601.dlf", kopf(k)),
                            datei("a/s230601.dlf", kopf(k))};
    // s230601 in a and S230601 in b tie when case is ignored, so the path puts a first. S230601a
    // follows both.
    QCOMPARE(leseReihenfolge(pfade), QStringList({pfade[2], pfade[1], pfade[0]}));
    // A path that does not exist goes to the end of the order.
    QCOMPARE(leseReihenfolge(pfade + QStringList{pfad("fehlt.dlf")}).last(), pfad("fehlt.dlf"));
  }

  // A stray first record (a clock not yet set, a record of the day before)
  // neither moves the grid's base nor the file's place in the order; it is
  // left out and counted.
  void ausreisserAmAnfang_data() {
    QTest::addColumn<quint32>("ausreisser");
    // Stamped at 12:00, a day too late or years ahead of the file's records.
    QTest::newRow("a first record dated 2080") << stempel(QDate(2080, 1, 1), 12);
    QTest::newRow("a first record of the day before") << stempel(QDate(2023, 5, 31), 12);
  }
  void ausreisserAmAnfang() {
    QFETCH(quint32, ausreisser);
    const QDate tag(2023, 6, 1);
    Kopf k;
    k.kanaele = 1;
    // The stray record stands first in b.dlf and holds -1, which must not appear anywhere in the
    // grid.
    QByteArray mitAusreisser = kopf(k) + satz(ausreisser, {-1}, true);
    QByteArray folgetag = kopf(k);
    for (int m = 0; m < 1440; ++m) {
      mitAusreisser += satz(stempel(tag, m / 60, m % 60), {qint16(m)}, true);
      folgetag += satz(stempel(tag.addDays(1), m / 60, m % 60), {qint16(5000 + m)}, true);
    }
    const QStringList pfade{datei("a.dlf", folgetag), datei("b.dlf", mitAusreisser)};
    // b.dlf is read first because its records belong to the earlier day, although a.dlf sorts
    // first by name.
    QCOMPARE(leseReihenfolge(pfade), QStringList({pfade[1], pfade[0]}));
    LeseErgebnis e = leseLogging(pfade, QString());
    QCOMPARE(e.zeitstempel[0], QDateTime(tag, QTime(0, 0)));
    // Two full days of minutes; the stray record adds no slots.
    QCOMPARE(e.anzahl, 2880u);
    QCOMPARE(e.gespeicherteSaetze, 2880u);
    for (int i = 0; i < 2880; ++i)
      QCOMPARE(e.kanalWerte[0][i], double(i < 1440 ? i : 5000 + i - 1440));
    QCOMPARE(e.ausgelassen.ausserhalbRaster, 1u);
    QCOMPARE(auslassungsTexte(e.ausgelassen),
             QStringList{"Ausgelassene Datensätze: 1 außerhalb des Zeitrasters"});
    gibFrei(e);
  }

  // Every record left out is counted under its cause, and every file not read.
  void auslassungenNachUrsache() {
    // The file holds 10 good minutes, a replacement for minute 3, a bad sum and three records
    // outside the grid, then minute 30. Twelve records are stored: 10 + 1 + 1, with the replaced
    // one included.
    const QDate tag(2023, 6, 1);
    Kopf k;
    k.kanaele = 2;
    QByteArray b = kopf(k);
    for (int m = 0; m < 10; ++m)
      b += satz(stempel(tag, 0, m), {qint16(m), 1}, true);
    b += satz(stempel(tag, 0, 3, 30), {33, 1}, true);            // the same slot again: the first gives way
    b += satz(stempel(tag, 0, 20), {20, 1}, true, true);         // wrong check sum
    b += satz(stempel(tag.addDays(5), 12), {50, 1}, true);       // after the grid
    b += satz(2871676800u, {60, 1}, true);                       // no valid time
    // A record outside the grid that also has a wrong sum is counted once, as outside the grid,
    // not under the bad check sum.
    b += satz(stempel(tag.addDays(5), 12), {50, 1}, true, true); // after the grid, wrong check sum
    b += satz(stempel(tag, 0, 30), {30, 1}, true);
    Kopf andere = k;
    andere.kanaele = 3;
    // Refused or unread: the three-channel file, the missing file and the text file, so three
    // files are counted.
    const QStringList pfade{datei("S230601.dlf", b), datei("S230602.dlf", kopf(andere)), pfad("fehlt.dlf"),
                            pfad("notiz.txt")};
    LeseErgebnis e = leseLogging(pfade, QString());
    // One day of minutes: the records outside the grid do not widen it.
    QCOMPARE(e.anzahl, 1440u);
    QCOMPARE(e.kanalWerte[0][3], 33.0);
    QCOMPARE(e.gespeicherteSaetze, 12u);
    QCOMPARE(e.ausgelassen.ausserhalbRaster, 3u);
    QCOMPARE(e.ausgelassen.falschePruefsumme, 1u);
    QCOMPARE(e.ausgelassen.ueberschrieben, 1u);
    QCOMPARE(e.ausgelassen.dateienAbgelehnt, 3u);
    QCOMPARE(e.dateien, QStringList{pfade[0]});
    gibFrei(e);

    // The same day read twice: each record of the second copy replaces one of the first.
    const QString kopie = datei("S230601_kopie.dlf", b);
    // The copy's 12 records each replace one from the first file, on top of the first file's own
    // replacement.
    e = leseLogging({pfade[0], kopie}, QString());
    QCOMPARE(e.ausgelassen.ueberschrieben, 1u + 12u);
    QCOMPARE(e.ausgelassen.dateienAbgelehnt, 0u);
    gibFrei(e);

    // Without a single good record nothing is stored, but all is counted.
    e = leseLogging({datei("S230603.dlf", kopf(k) + satz(stempel(tag, 1), {1, 1}, true, true) +
                                              satz(2871676800u, {1, 1}, true))},
                    QString());
    QVERIFY(e.kanalWerte.isEmpty());
    // The grid's base is 2023-06-01, the day of the bad-sum record, not 2023-06-03 from the name.
    QCOMPARE(e.zeitstempel[0], QDateTime(tag, QTime(0, 0)));
    QCOMPARE(e.ausgelassen.falschePruefsumme, 1u);
    QCOMPARE(e.ausgelassen.ausserhalbRaster, 1u);
    gibFrei(e);
  }

  void auslassungsZeilen_data() {
    QTest::addColumn<quint64>("ausserhalb");
    QTest::addColumn<quint64>("summe");
    QTest::addColumn<quint64>("ersetzt");
    QTest::addColumn<quint32>("dateien");
    QTest::addColumn<QStringList>("zeilen");
    // Each row gives the three record counts, the count of unread files and the expected note
    // lines.
    QTest::newRow("nothing left out: no lines")
        << quint64(0) << quint64(0) << quint64(0) << 0u << QStringList();
    // Counts use German digit grouping (1.440), and a cause with a count of zero is left out of
    // its line.
    QTest::newRow("every cause, with German digit grouping")
        << quint64(1440) << quint64(2) << quint64(3) << 1u
        << QStringList{
               "Ausgelassene Datensätze: 1.440 außerhalb des Zeitrasters, 2 mit falscher Prüfsumme, "
               "3 durch spätere im selben Zeitschritt ersetzt",
               "Nicht gelesene Dateien: 1 (nicht mehr lesbar oder anders aufgebaut als die erste Datei)"};
    // A count of one takes the singular wording.
    QTest::newRow("one record replaced") << quint64(0) << quint64(0) << quint64(1) << 0u
                                         << QStringList{"Ausgelassene Datensätze: 1 durch einen späteren im "
                                                        "selben Zeitschritt ersetzt"};
    QTest::newRow("only files")
        << quint64(0) << quint64(0) << quint64(0) << 2u
        << QStringList{
               "Nicht gelesene Dateien: 2 (nicht mehr lesbar oder anders aufgebaut als die erste Datei)"};
  }
  void auslassungsZeilen() {
    QFETCH(quint64, ausserhalb);
    QFETCH(quint64, summe);
    QFETCH(quint64, ersetzt);
    QFETCH(quint32, dateien);
    QFETCH(QStringList, zeilen);
    Auslassungen a;
    a.ausserhalbRaster = ausserhalb;
    a.falschePruefsumme = summe;
    a.ueberschrieben = ersetzt;
    a.dateienAbgelehnt = dateien;
    QCOMPARE(auslassungsTexte(a), zeilen);
    QCOMPARE(a.keine(), zeilen.isEmpty());
    // Only the last rows of informationen are checked here, for an otherwise empty set of inputs.
    const QList<QStringList> info = informationen("v", "S", "", "", {}, QDate(2024, 5, 6), a);
    if (zeilen.isEmpty()) {
      QCOMPARE(info.last(), QStringList({"Datei", ""}));
    } else {
      // With notes, the second-to-last row is "Hinweise" followed by the lines. The last row is
      // "Ausgelassen" with the record total, a "0" and the unread files.
      QCOMPARE(info[info.size() - 2], QStringList{"Hinweise"} + zeilen);
      QCOMPARE(info.last(), QStringList({"Ausgelassen", QString::number(ausserhalb + summe + ersetzt), "0",
                                         QString::number(dateien)}));
    }
  }

  void raster300EinTag() {
    const QDate tag(2023, 6, 14);
    Kopf k;
    QByteArray b = kopf(k);
    // Slot 10 * 60 + 15 = 615 for a one-minute grid.
    b += satz(stempel(tag, 10, 15), {100, -7}, true);
    b += satz(stempel(tag, 10, 15, 30), {200, -8}, true); // same slot: the later record wins
    // The bad sum at 23:59 leaves slot 1439 empty.
    b += satz(stempel(tag, 23, 59), {1, 1}, true, true);  // wrong check sum
    // Five bytes are too short for a record and are not read as one.
    b += QByteArray(5, 'x');                              // trailing part of a record
    LeseErgebnis e = leseLogging({datei("a.dlf", b)}, QString());
    QCOMPARE(e.anzahl, 1440u);
    QCOMPARE(e.zeitstempel[0], QDateTime(tag, QTime(0, 0)));
    QCOMPARE(e.zeitstempel[1439], QDateTime(tag, QTime(23, 59)));
    QCOMPARE(e.kanalWerte.size(), 2);
    QCOMPARE(e.kanalWerte[0][615], 200.0);
    QCOMPARE(e.kanalWerte[1][615], -8.0);
    QCOMPARE(e.kanalWerte[0][614], KEIN_WERT);
    QCOMPARE(e.kanalWerte[0][1439], KEIN_WERT);
    // Both records at 10:15 count as stored, though only the later one's values remain.
    QCOMPARE(e.gespeicherteSaetze, 2u);
    QCOMPARE(e.reglerKennung, QStringLiteral("12340307"));
    gibFrei(e);
  }

  // S120315.dlf, version 1, B = 144: ten-minute rasterSlots; 400 records give 4 days.
  void rasterAlteVersion() {
    // Version 1 has no check sum and no controller identification, so reglerKennung stays empty.
    Kopf k;
    k.version = 1;
    k.kanaele = 1;
    k.slotBits = 144;
    QByteArray b = kopf(k);
    for (int i = 0; i < 400; ++i)
      b += satz(stempel(QDate(2012, 3, 15)) + quint32(i) * 600, {qint16(i)}, false);
    LeseErgebnis e = leseLogging({datei("S120315.dlf", b)}, QString());
    // The grid rounds up to whole days: 4 * 144 = 576.
    QCOMPARE(e.anzahl, 576u);
    QCOMPARE(e.zeitstempel[0], QDateTime(QDate(2012, 3, 15), QTime(0, 0)));
    QCOMPARE(e.zeitstempel[1].toSecsSinceEpoch() - e.zeitstempel[0].toSecsSinceEpoch(), 600);
    QCOMPARE(e.kanalWerte[0][399], 399.0);
    QCOMPARE(e.kanalWerte[0][400], KEIN_WERT);
    QVERIFY(e.reglerKennung.isEmpty());
    gibFrei(e);
  }

  // Three daily files with a missing day between; versions with and without check sum.
  void mehrereAlteDateien_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("falscheSummeGilt");
    QTest::newRow("version 0: no check sum") << 0 << true;
    QTest::newRow("version 101: check sum") << 101 << false;
    QTest::newRow("version 200: check sum") << 200 << false;
  }
  void mehrereAlteDateien() {
    QFETCH(int, version);
    QFETCH(bool, falscheSummeGilt);
    Kopf k;
    k.version = version;
    k.kanaele = 1;
    // The expression evaluates to 144 slots per day, each of 600 s.
    k.slotBits = 144 * 8 / 8 * 1; // B = 144: 600-second rasterSlots
    // Version 0 records have no check sum, so satz ignores the wrong-sum flag for them.
    const bool mitSumme = version != 0;
    QStringList pfade;
    // 17 March is missing, so its slots stay empty.
    for (int tag : {15, 16, 18}) {
      const QDate d(2012, 3, tag);
      QByteArray b = kopf(k);
      for (int i = 0; i < 144; ++i)
        b += satz(stempel(d) + quint32(i) * 600, {qint16(tag * 10)}, mitSumme, i == 5);
      pfade << datei(QStringLiteral("S1203%1.dlf").arg(tag), b);
    }
    LeseErgebnis e = leseLogging(pfade, QString());
    QCOMPARE(e.anzahl, 4u * 144); // days from the first to the last name, plus one
    QCOMPARE(e.kanalWerte[0][0], 150.0);
    QCOMPARE(e.kanalWerte[0][144 + 7], 160.0);
    QCOMPARE(e.kanalWerte[0][2 * 144 + 7], KEIN_WERT);
    QCOMPARE(e.kanalWerte[0][3 * 144 + 143], 180.0);
    // Slot 144 + 5 is record 5 of 16 March: with a check sum it is dropped; version 0 keeps its
    // value.
    QCOMPARE(e.kanalWerte[0][144 + 5], falscheSummeGilt ? 160.0 : KEIN_WERT);
    QCOMPARE(e.zeitstempel[3 * 144], QDateTime(QDate(2012, 3, 18), QTime(0, 0)));
    gibFrei(e);
  }

  // Raw values: unsigned for types 3, 6, 7, signed otherwise; divisor and multiplier.
  void rohwerte() {
    // One channel per type tested; only channel 5 is scaled.
    QList<Kanal> kanaele(6);
    const int typen[6] = {1, 3, 6, 7, 0, 2};
    for (int i = 0; i < 6; ++i)
      kanaele[i].typ = typen[i];
    kanaele[5].teiler = 10;
    kanaele[5].multiplikator = -3;
    Kopf k;
    k.kanaele = 6;
    k.info = infoBlock(kanaele);
    const QDate tag(2023, 1, 2);
    // Every channel holds the raw word 0xFFFE, stamped 00:01 so that it lands in slot 1.
    QByteArray b = kopf(k) + satz(stempel(tag, 0, 1), QVector<qint16>(6, qint16(-2)), true);
    LeseErgebnis e = leseLogging({datei("a.dlf", b)}, QString());
    QCOMPARE(e.kanalWerte.size(), 6);
    // 0xFFFE read unsigned is 65534 and signed is -2. Channel 5 is -2 / 10 * -3 = 0.6.
    const double erwartet[6] = {-2, 65534, 65534, 65534, -2, -2 / 10.0 * -3};
    for (int c = 0; c < 6; ++c)
      QCOMPARE(e.kanalWerte[c][1], erwartet[c]);
    // The types after reading are the reader's: 6 is reported as 1 and 7 as 2, while the others
    // keep theirs.
    const int typNachher[6] = {1, 3, 1, 2, 0, 2};
    for (int c = 0; c < 6; ++c)
      QCOMPARE(int(e.kanaele[c].typ), typNachher[c]);
    QVERIFY(e.mitKanalInfo);
    gibFrei(e);
  }

  // Every value is exactly raw / divisor * multiplier, bit for bit, whether
  // the records of a file follow each other slot by slot or not.
  void skalierungBitgenau_data() {
    // Each row gives a channel type, a divisor and a multiplier.
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("teiler");
    QTest::addColumn<int>("multiplikator");
    QTest::newRow("unscaled") << 1 << 1 << 1;
    QTest::newRow("divisor 10") << 1 << 10 << 1;
    QTest::newRow("divisor 10, multiplier 3") << 1 << 10 << 3;
    QTest::newRow("divisor 7, multiplier -3") << 0 << 7 << -3;
    QTest::newRow("divisor a power of two") << 1 << 4096 << 1;
    QTest::newRow("divisor 2, multiplier 10") << 2 << 2 << 10;
    QTest::newRow("multiplier only") << 1 << 1 << 1000;
    // A multiplier of 0xFFFF is expected to act as -1 because it is taken as qint16.
    QTest::newRow("divisor and multiplier 0xFFFF") << 1 << 0xFFFF << 0xFFFF;
    QTest::newRow("divisor 0 reads unscaled") << 1 << 0 << 5;
    QTest::newRow("unsigned, divisor 10") << 3 << 10 << 1;
    QTest::newRow("unsigned, divisor 1024, multiplier 7") << 6 << 1024 << 7;
  }
  void skalierungBitgenau() {
    QFETCH(int, typ);
    QFETCH(int, teiler);
    QFETCH(int, multiplikator);
    Kanal kanal;
    kanal.typ = typ;
    kanal.teiler = teiler;
    kanal.multiplikator = multiplikator;
    Kopf k;
    k.kanaele = 1;
    k.info = infoBlock({kanal});
    // The raw values cover both ends of the qint16 range and small values whose quotients do not
    // round exactly. The duplicated 32767 makes two equal values follow each other.
    const QVector<qint16> roh{-32768, -32767, -1001, -1, 0, 1, 3, 7, 999, 1001, 12345, 32767, 32767, 5};
    const QDate tag(2023, 6, 7);
    // records from slot 1 or 2, one after the other or with a broken record between them
    const QList<QPair<int, bool>> arten{{1, true}, {2, true}, {1, false}};
    for (const auto &[erster, folgend] : arten) {
      QByteArray b = kopf(k);
      for (int m = 0; m < roh.size(); ++m) {
        if (!folgend && m == 4)
          b += satz(stempel(tag, 1, 0), {99}, true, true);
        b += satz(stempel(tag, 0, erster + m), {roh[m]}, true);
      }
      LeseErgebnis e =
          leseLogging({datei(QStringLiteral("%1%2.dlf").arg(erster).arg(folgend), b)}, QString());
      QCOMPARE(e.kanalWerte.size(), 1);
      const bool ohneVorzeichen = typ == 3 || typ == 6 || typ == 7;
      for (int m = 0; m < roh.size(); ++m) {
        const double x = ohneVorzeichen ? double(quint16(roh[m])) : double(roh[m]);
        const double erwartet = x / (teiler == 0 ? 1.0 : double(teiler)) * double(qint16(multiplikator));
        // memcmp compares the bits, so a result that differs from raw / divisor * multiplier only
        // by rounding, or by the sign of zero, fails.
        QVERIFY2(std::memcmp(&e.kanalWerte[0][erster + m], &erwartet, sizeof erwartet) == 0,
                 qPrintable(QStringLiteral("raw %1: %2 instead of %3")
                                .arg(roh[m])
                                .arg(e.kanalWerte[0][erster + m], 0, 'g', 17)
                                .arg(erwartet, 0, 'g', 17)));
      }
      // The slots on either side of the written run must stay empty.
      QCOMPARE(e.kanalWerte[0][erster - 1], KEIN_WERT);
      QCOMPARE(e.kanalWerte[0][erster + roh.size()], KEIN_WERT);
      gibFrei(e);
    }
  }

  void skalierungAusDefinition_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<double>("wert1");
    // The definition holds a block for ID 7 that matches no channel and a block for channel 1 with
    // divisor 4 and multiplier 9.
    const QByteArray def = "DateiVersion\t1.01\r\nKANAL\r\n\tID\t7\r\n\tTEILER\t100\r\n/KANAL\r\n"
                           "KANAL\r\n\tBEZEICHNUNG\tx\r\n\tID\t1\r\n\tTEILER\t4\r\n\tMULTIPLIKATOR\t9\r\n"
                           "/KANAL\r\n";
    // Raw 40 / 4 = 10. The multiplier 9 is not applied to old versions.
    QTest::newRow("divisor from its block") << "anlage.bin" << def << 10.0;
    // A definition file named tmp.bin is not read, so the value stays raw.
    QTest::newRow("never from tmp") << "tmp.bin" << def << 40.0;
    QTest::newRow("letters give 0: read unscaled")
        << "anlage.txt" << QByteArray("KANAL\n ID\t1\nTEILER\tabc\n/KANAL\n") << 40.0;
    // A decimal point is accepted, and the key is matched in lower case too: 40 / 2.5 = 16.
    QTest::newRow("decimal point") << "anlage.txt" << QByteArray("KANAL\nID\t1\nteiler\t2.5\n/KANAL\n")
                                   << 16.0;
    QTest::newRow("missing file") << "fehlt.bin" << QByteArray() << 40.0;
    // The search for a block's ID ends with the block: a block without ID and
    // end must not take the next block's ID and hide that block's divisor.
    QTest::newRow("block without ID or end leaves the next block its divisor")
        << "anlage.txt"
        << QByteArray("KANAL\r\n\tBEZEICHNUNG\tReserve\r\n\tTEILER\t10000\r\n"
                      "KANAL\r\n\tID\t1\r\n\tTEILER\t100\r\n/KANAL\r\n")
        << 0.4;
    QTest::newRow("block without ID before a block with one")
        << "anlage.txt"
        << QByteArray("KANAL\n\tTEILER\t10000\n/KANAL\nKANAL\n\tID\t1\n\tTEILER\t100\n/KANAL\n") << 0.4;
    QTest::newRow("control character after a value counts as a blank")
        << "anlage.txt" << QByteArray("KANAL\nID\t1\nTEILER\t4\x01\n/KANAL\n") << 10.0;
    QTest::newRow("lines ended by a carriage return alone")
        << "anlage.txt" << QByteArray("KANAL\rID\t1\rTEILER\t4\rMULTIPLIKATOR\t9\r/KANAL\r") << 10.0;
    // One size limit for definition files, the program's: a larger file gives no scaling at all.
    const QByteArray block = "KANAL\r\n\tID\t1\r\n\tTEILER\t4\r\n/KANAL\r\n";
    // Pads the block so that the file is exactly MAX_DEFINITIONSDATEI_BYTES long; one more byte
    // puts it over the limit.
    const QByteArray fuellung(int(MAX_DEFINITIONSDATEI_BYTES) - block.size(), ' ');
    QTest::newRow("definition file at the size limit") << "gross.bin" << block + fuellung << 10.0;
    QTest::newRow("definition file over the size limit is not read")
        << "gross.bin" << block + fuellung + ' ' << 40.0;
  }
  void skalierungAusDefinition() {
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(double, wert1);
    // A row with empty content stands for a missing file, so only the path is formed.
    const QString defPfad = inhalt.isEmpty() ? pfad(name) : datei(name, inhalt);
    Kopf k;
    k.version = 1;
    k.kanaele = 2;
    k.slotBits = 144;
    // An old-version file with two channels; the record at 01:00 falls into slot 6 of 600-s slots.
    const QByteArray b = kopf(k) + satz(stempel(QDate(2012, 3, 15), 1), {40, 40}, false);
    LeseErgebnis e = leseLogging({datei("120315.dlf", b)}, defPfad);
    // No definition block names channel 0, so it stays unscaled in every row.
    QCOMPARE(e.kanalWerte[0][6], 40.0);
    QCOMPARE(e.kanalWerte[1][6], wert1); // old versions apply no multiplier
    gibFrei(e);
  }

  void infoBlockEintraege() {
    Kanal a;
    a.typ = 0;
    a.teiler = 10;
    a.name = "Pumpe";
    // The entry takes 13 bytes: the five fixed ones, "Pumpe" with its zero, an empty unit's zero
    // and the function count.
    QCOMPARE(infoEintrag(a).size(), 13);

    Kanal lang;
    lang.name = QByteArray(32, 'N');
    lang.einheit = "kWh";
    lang.teiler = 0xFFFF;
    lang.multiplikator = 0xFFFF;
    Kanal status;
    status.typ = 4;
    // The function value -1 is written as the word 0xFFFF.
    status.funktionen = {{1, "Aus"}, {-1, "Fehler"}};
    QVector<KanalInfo> k;
    leseKanalInfoBlock(k, 3, infoBlock({a, lang, status}));
    QCOMPARE(k.size(), 3);
    QCOMPARE(k[0].eingang, false);
    QCOMPARE(k[0].teiler, 10.0);
    QCOMPARE(k[0].multiplikator, 1.0);
    QCOMPARE(QList<int>({k[0].rot, k[0].gruen, k[0].blau}), QList<int>({66, 183, 255}));
    QCOMPARE(k[0].aktiv, true);
    QCOMPARE(k[0].bezeichnung, QStringLiteral("Pumpe"));
    QCOMPARE(k[1].bezeichnung, QString(32, 'N'));
    // The 32-byte name has no terminator, and the unit is still read from its own field.
    QCOMPARE(k[1].einheit, QStringLiteral("kWh")); // no terminator after 32 characters
    QCOMPARE(k[1].teiler, 65535.0);
    // The multiplier word 0xFFFF is read signed as -1, while the divisor stays unsigned at 65535.
    QCOMPARE(k[1].multiplikator, -1.0);
    QCOMPARE(k[2].funktionsTexte, QStringList({"Aus", "Fehler"}));
    // Function values are read unsigned: -1 comes back as 0xFFFF.
    QCOMPARE(k[2].funktionsWerte, QList<quint16>({1, 0xFFFF}));
    QCOMPARE(k[2].aktiv, true);
    QCOMPARE(QList<int>({k[2].rot, k[2].gruen, k[2].blau}), QList<int>({255, 0, 251}));
  }

  // Names, units and value texts become single-line texts: a tab or line
  // break in them would shift the export's columns and put lines of their
  // own into the default definition.
  void steuerzeichenInNamen() {
    Kanal a;
    // Holds tab, CR, LF, the Latin-1 byte 0x85 and DEL; each must become one blank.
    a.name = "Vor\tlauf\r\nKANAL\x85x\x7f";
    // The unit is a Latin-1 degree sign and C, followed by a line feed.
    a.einheit = "\xB0"
                "C\n";
    a.funktionen = {{1, "An\taus"}};
    Kanal b;
    b.name = "Pumpe";
    QVector<KanalInfo> k;
    leseKanalInfoBlock(k, 2, infoBlock({a, b}));
    // Each control byte is replaced by one blank in place, so CR LF leaves two blanks and nothing
    // is dropped.
    QCOMPARE(k[0].bezeichnung, QStringLiteral("Vor lauf  KANAL x "));
    QCOMPARE(k[0].einheit, QStringLiteral("\u00B0C "));
    QCOMPARE(k[0].funktionsTexte, QStringList{"An aus"});
    QCOMPARE(k[1].bezeichnung, QStringLiteral("Pumpe"));
    // The definition is split at LF to check that no CR from a name stands anywhere but at a
    // line's end.
    const QList<QByteArray> zeilen = standardDefinition(k, 1, 2).split('\n');
    QVERIFY(zeilen.contains("\tBEZEICHNUNG\tVor lauf  KANAL x \r"));
    // "KANAL" in the name must not open a block of its own: there are exactly two, one per
    // channel.
    QCOMPARE(zeilen.count("KANAL\r"), 2);
    for (const QByteArray &zeile : zeilen)
      QVERIFY2(zeile.indexOf('\r') < 0 || zeile.indexOf('\r') == zeile.size() - 1, zeile.constData());
  }

  void infoBlockFarbenUndAktiv() {
    // four type 1, two type 0 between them, one more type 0, a type 3
    const QList<int> typen{1, 0, 1, 0, 1, 0, 1, 3};
    QList<Kanal> kanaele;
    for (int t : typen) {
      Kanal k;
      k.typ = t;
      kanaele << k;
    }
    QVector<KanalInfo> k;
    leseKanalInfoBlock(k, typen.size(), infoBlock(kanaele));
    // Type-1 channels take positions 0 to 3 in turn, the type-0 channels take 0 to 2, and the
    // type-3 channel takes 4.
    const QList<int> palette{0, 0, 1, 1, 2, 2, 3, 4}; // separate positions for type 0 and the others
    // The expected flags: the first five channels active, the last three not.
    const QList<bool> aktiv{true, true, true, true, true, false, false, false};
    for (int i = 0; i < typen.size(); ++i) {
      QCOMPARE(k[i].rot, PALETTE[palette[i]][0]);
      QCOMPARE(k[i].blau, PALETTE[palette[i]][2]);
      QCOMPARE(k[i].aktiv, aktiv[i]);
    }
  }

  void infoBlockZuKurz() {
    Kanal a;
    a.typ = 2;
    a.teiler = 5;
    a.name = "Kollektor";
    QVector<KanalInfo> k;
    // Three bytes hold only the type and the divisor of the first entry.
    leseKanalInfoBlock(k, 3, infoBlock({a}).left(3)); // ends before the multiplier
    QCOMPARE(k.size(), 3);
    QCOMPARE(int(k[0].typ), 2);
    QCOMPARE(k[0].teiler, 5.0);
    // The missing multiplier reads as zero, not as the default of 1.
    QCOMPARE(k[0].multiplikator, 0.0);
    QCOMPARE(int(k[1].typ), 0); // missing bytes read as zero
    QVERIFY(k[1].bezeichnung.isEmpty());
    // Preset entries given an empty block; the expected result is type 1 and inactive.
    QVector<KanalInfo> leer(2);
    leseKanalInfoBlock(leer, 2, QByteArray());
    QCOMPARE(int(leer[0].typ), 1);
    QCOMPARE(leer[0].aktiv, false);
  }

  void standardDefinitionOhneKanaele() {
    // With no channels, the definition is the four header lines followed by an empty line.
    QCOMPARE(standardDefinition({}, STANDARD_FORMAT_ID, 0),
             QByteArray("DateiVersion\t1.01\r\nDateiZuordnung\t2392693816\r\nDateiBeschreibung\tTuboebse\r\n"
                        "KANAL_ANZAHL\t0\r\n\r\n"));
    // The definition is written as tmp.bin into the given directory, with format ID 12.
    QVERIFY(schreibeStandardDefinition(dir->path(), {}, 12, 0));
    QFile f(pfad("tmp.bin"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(),
             QByteArray("DateiVersion\t1.01\r\nDateiZuordnung\t23\r\nDateiBeschreibung\tTuboebse\r\n"
                        "KANAL_ANZAHL\t0\r\n\r\n"));
    // The directory does not exist, so writing must fail.
    QVERIFY(!schreibeStandardDefinition(pfad("fehlt"), {}, 12, 0));
  }

  void standardDefinitionEinesLoggings() {
    Kanal kollektor;
    kollektor.typ = 1;
    kollektor.teiler = 10;
    kollektor.name = "Kollektor";
    kollektor.einheit = "\xB0"
                        "C"; // Latin-1 degree sign
    Kanal pumpe;
    pumpe.typ = 0;
    pumpe.teiler = 1;
    pumpe.multiplikator = 1000;
    pumpe.name = "Pumpe";
    pumpe.einheit = "%";
    pumpe.funktionen = {{0, "Aus"}, {-1, "Fehler"}};
    Kanal waerme;
    waerme.typ = 7;
    waerme.teiler = 3;
    waerme.name = "W\xE4rme";
    Kopf k;
    k.kanaele = 3;
    k.info = infoBlock({kollektor, pumpe, waerme});
    // The file is only a header, so no values are stored, but the channel information is still
    // read.
    LeseErgebnis e = leseLogging({datei("a.dlf", kopf(k))}, QString());
    QVERIFY(e.kanalWerte.isEmpty());
    // The degree sign and the umlaut come back in UTF-8. Type 7 is written as TYP 2, type 0 as
    // Ausgang, and the function value -1 as 65535. The third channel's colour and AKTIV NEIN
    // follow infoBlockFarbenUndAktiv.
    const QByteArray erwartet =
        "DateiVersion\t1.01\r\n"
        "DateiZuordnung\t23451418:9\r\n"
        "DateiBeschreibung\tTuboebse\r\n"
        "KANAL_ANZAHL\t3\r\n\r\n"
        "KANAL\r\n\tID\t0\r\n\tBEZEICHNUNG\tKollektor\r\n\tFARBE\t66\t183\t255\r\n"
        "\tEINHEIT\t\xC2\xB0"
        "C\r\n\tTEILER\t10\r\n\tMULTIPLIKATOR\t1\r\n\tIO\tEingang\r\n\tTYP\t1\r\n"
        "\tAKTIV\tJA\r\n/KANAL\r\n\r\n"
        "KANAL\r\n\tID\t1\r\n\tBEZEICHNUNG\tPumpe\r\n\tFARBE\t66\t183\t255\r\n"
        "\tEINHEIT\t%\r\n\tTEILER\t1\r\n\tMULTIPLIKATOR\t1000\r\n\tIO\tAusgang\r\n"
        "\tTYP\t0\r\n\tAKTIV\tJA\r\n"
        "\tAktiveFunktion\t\r\n\t\t0 = Aus\r\n\t\t65535 = Fehler\r\n\t/AktiveFunktion\t\r\n"
        "/KANAL\r\n\r\n"
        "KANAL\r\n\tID\t2\r\n\tBEZEICHNUNG\tW\xC3\xA4rme\r\n\tFARBE\t255\t0\t251\r\n"
        "\tEINHEIT\t\r\n\tTEILER\t3\r\n\tMULTIPLIKATOR\t1\r\n\tIO\tEingang\r\n\tTYP\t2\r\n"
        "\tAKTIV\tNEIN\r\n/KANAL\r\n\r\n";
    QCOMPARE(standardDefinition(e.kanaele, e.formatID, e.kanaele.size()), erwartet);
    gibFrei(e);
  }

  void zahlenschreibweise() {
    QVector<KanalInfo> k(1);
    k[0].teiler = 0.1;
    k[0].multiplikator = 1e6;
    // Numbers are written without fixed decimals: 0.1 as is, and 1e6 in exponent form.
    const QByteArray text = standardDefinition(k, 1, 1);
    QVERIFY(text.contains("\tTEILER\t0.1\r\n"));
    QVERIFY(text.contains("\tMULTIPLIKATOR\t1e+06\r\n"));
  }

  void offeneDateienText_data() {
    QTest::addColumn<QStringList>("dateien");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("none") << QStringList{} << QString();
    // A single file gets a leading blank and no count; a path keeps only its file name.
    QTest::newRow("one: leading blank") << QStringList{"C:/a/121001.dlf"} << " 121001.dlf";
    QTest::newRow("two") << QStringList{"/x/121001.dlf", "121002.dlf"} << "121001.dlf, 121002.dlf [2]";
    QStringList fuenfzehn;
    for (int i = 1; i <= 15; ++i)
      fuenfzehn << QStringLiteral("/d/1210%1.dlf").arg(i, 2, 10, QLatin1Char('0'));
    // When the long list would reach 183 characters, only the first and the last name are shown,
    // with the count.
    QTest::newRow("183 characters: short form") << fuenfzehn << " 121001.dlf , ..., 121015.dlf [15]";
    QTest::newRow("150 characters: long form")
        << QStringList(fuenfzehn.mid(0, 12))
        << fuenfzehn.mid(0, 12).replaceInStrings("/d/", "").join(", ") + " [12]";
  }
  void offeneDateienText() {
    QFETCH(QStringList, dateien);
    QFETCH(QString, erwartet);
    QCOMPARE(offeneDateien(dateien), erwartet);
  }

  void informationenListen() {
    const QDate heute(2024, 5, 6);
    const QList<QStringList> ohne =
        informationen("1.02.00.334830", "Software:", "", "", {"/d/120315.dlf"}, heute);
    QCOMPARE(ohne, QList<QStringList>({{"Version 1.02.00.334830"},
                                       {"DruckText", "06.05.2024\t 120315.dlf"},
                                       {"Datei", " 120315.dlf"}}));
    const QList<QStringList> mit =
        informationen("1.02.00.334830", "Programm:", "25070307", "1.04.09 b", {"a.dlf", "b.dlf"}, heute);
    QCOMPARE(mit, QList<QStringList>({{"Version 1.02.00.334830"},
                                      {"ReglerInfo", "Programm: 25070307 1.04.09 b"},
                                      {"Bezeichnung", "25070307 1.04.09 b"},
                                      {"DruckText", "06.05.2024\t25070307 1.04.09 b\ta.dlf, b.dlf [2]"},
                                      {"Datei", "a.dlf, b.dlf [2]"}}));
    // With no files, DruckText ends after the date's tab.
    QCOMPARE(informationen("v", "S", "", "", {}, heute).at(1), QStringList({"DruckText", "06.05.2024\t"}));
  }

  void fortschritt() {
    Kopf k;
    QByteArray b = kopf(k);
    for (int m = 0; m < 1440; ++m)
      b += satz(stempel(QDate(2023, 2, 1), m / 60, m % 60), {1, 2}, true, m % 2); // bad sums count too
    int schritte = 0;
    LeseErgebnis e = leseLogging({datei("a.dlf", b)}, QString(), [&] { ++schritte; });
    // 1 + (1440 - 15) / 14 = 102 callbacks for 1440 records.
    QCOMPARE(schritte, 1 + (1440 - 15) / 14);
    gibFrei(e);
  }

  // kanalWerte is empty exactly when no record was stored.
  void ohneSaetze_data() {
    QTest::addColumn<QList<QByteArray>>("saetze");
    QTest::addColumn<int>("kanaele");
    const QDate tag(2023, 4, 5);
    // Each row gives the records after a default header and the number of value arrays expected.
    QTest::newRow("no records") << QList<QByteArray>{} << 0;
    QTest::newRow("only bad check sums") << QList<QByteArray>{satz(stempel(tag, 3), {1, 1}, true, true)} << 0;
    QTest::newRow("only invalid time stamps") << QList<QByteArray>{satz(2871676800u, {1, 1}, true)} << 0;
    // A record at 00:00:30 belongs to slot 0, the grid's first slot.
    QTest::newRow("last record in slot 0")
        << QList<QByteArray>{satz(stempel(tag, 0, 0, 30), {1, 1}, true)} << 2;
  }
  void ohneSaetze() {
    QFETCH(QList<QByteArray>, saetze);
    QFETCH(int, kanaele);
    Kopf k;
    LeseErgebnis e = leseLogging({datei("a.dlf", kopf(k) + saetze.join())}, QString());
    // The grid still covers the header's day of minutes, and its last stamp is valid, even without
    // any stored record.
    QCOMPARE(e.anzahl, 1440u);
    QVERIFY(e.zeitstempel);
    QVERIFY(e.zeitstempel[1439].isValid());
    QCOMPARE(e.kanalWerte.size(), kanaele);
    if (kanaele)
      QCOMPARE(e.kanalWerte[0][0], 1.0);
    gibFrei(e);
  }

  // Headers that promise far more channels or slots than their records can
  // fill are refused before anything is allocated: a file of a few bytes must
  // not cost gigabytes, here or in the program.
  void unplausiblesRasterAbgelehnt_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kanaele");
    QTest::addColumn<int>("tage");
    QTest::addColumn<int>("dateien");
    QTest::addColumn<bool>("mitSatz");
    QTest::newRow("2595 channels over a header without records") << 101 << 2595 << 0 << 1 << false;
    QTest::newRow("65535 channels and one record") << 300 << 65535 << 1 << 1 << true;
    QTest::newRow("a 170-byte file promising 255 one-second days") << 300 << 30 << 255 << 1 << true;
    QTest::newRow("five one-record files of 255 one-second days") << 300 << 3 << 255 << 5 << true;
  }
  void unplausiblesRasterAbgelehnt() {
    QFETCH(int, version);
    QFETCH(int, kanaele);
    QFETCH(int, tage);
    QFETCH(int, dateien);
    QFETCH(bool, mitSatz);
    Kopf k;
    k.version = version;
    k.kanaele = kanaele;
    // The one-second interval is only used with 255 days, giving 22032000 slots per file.
    k.intervall = tage == 255 ? 1 : 60;
    k.tage = tage;
    QStringList pfade;
    for (int i = 0; i < dateien; ++i) {
      const QDate tag(2023, 1, 1 + i);
      // Old-version headers are cut to 16 bytes, so nothing follows the channel count.
      QByteArray b = version == 300 ? kopf(k) : kopf(k).left(16);
      if (mitSatz)
        b += satz(stempel(tag), QVector<qint16>(kanaele, 1), true);
      pfade << datei(QStringLiteral("S23010%1.dlf").arg(i + 1), b);
    }
    rusage vorher{};
    getrusage(RUSAGE_SELF, &vorher);
    LeseErgebnis e = leseLogging(pfade, QString());
    rusage nachher{};
    getrusage(RUSAGE_SELF, &nachher);
    QVERIFY(e.unplausibel);
    QVERIFY(e.kanalWerte.isEmpty());
    QCOMPARE(e.anzahl, 0u);
    QCOMPARE(lesefehler(e).value(1), QString::fromLatin1(LESEFEHLER_UNPLAUSIBEL));
    // ru_maxrss grows only with the peak. A rise under 64 * 1024 kB means no array for the grid
    // was allocated.
    QVERIFY2(nachher.ru_maxrss - vorher.ru_maxrss < 64 * 1024,
             qPrintable(QStringLiteral("peak grew by %1 kB").arg(nachher.ru_maxrss - vorher.ru_maxrss)));
    gibFrei(e);
  }

  // Plausibility: a grid larger than a quarter GB needs records for at
  // least one slot in 64; the program's cost per channel counts.
  void rasterPlausibilitaet_data() {
    QTest::addColumn<qint64>("slotAnzahl");
    QTest::addColumn<int>("kanaele");
    QTest::addColumn<qint64>("saetze");
    QTest::addColumn<bool>("plausibel");
    // 365 days * 1440 = 525600 slots.
    const qint64 jahr = 365 * 1440;
    QTest::newRow("a year of minutes with every record") << jahr << 64 << jahr << true;
    QTest::newRow("a day of minutes with a single record") << qint64(1440) << 30 << qint64(1) << true;
    // One record for 525600 slots of 64 channels is less than one slot in 64.
    QTest::newRow("a year of minutes with a single record") << jahr << 64 << qint64(1) << false;
    // One record per 60 slots meets the minimum of one in 64.
    QTest::newRow("ten years of minutes, every 60th slot recorded")
        << 10 * jahr << 30 << 10 * jahr / 60 << true;
    // 1001 channels are refused whatever the records, one more than the 1000 a controller records.
    QTest::newRow("more channels than a controller has") << qint64(1440) << 1001 << qint64(1440) << false;
    // One slot and no records: a small grid needs no records, even at the channel maximum.
    QTest::newRow("the program's cost of 1000 channels counts") << qint64(1) << 1000 << qint64(0) << true;
  }
  void rasterPlausibilitaet() {
    QFETCH(qint64, slotAnzahl);
    QFETCH(int, kanaele);
    QFETCH(qint64, saetze);
    QFETCH(bool, plausibel);
    QCOMPARE(rasterPlausibel(slotAnzahl, quint32(kanaele), saetze), plausibel);
  }

  void ungueltigerStempelUebersprungen() {
    Kopf k;
    const QDate tag(2023, 4, 5);
    // The first record carries a stamp that gives no valid time.
    QByteArray b = kopf(k) + satz(2871676800u, {9, 9}, true) + satz(stempel(tag, 1), {3, 4}, true);
    LeseErgebnis e = leseLogging({datei("a.dlf", b)}, QString());
    QCOMPARE(e.zeitstempel[0], QDateTime(tag, QTime(0, 0))); // the invalid record sets no base
    // 01:00 is slot 60, and channel 1 holds 4.
    QCOMPARE(e.kanalWerte[1][60], 4.0);
    gibFrei(e);
  }

  // Grids whose arrays would not fit are refused before anything is
  // allocated. Every array per slot counts: the values, the local times and
  // the chart time the program adds.
  void riesigesRasterAbgelehnt_data() {
    QTest::addColumn<int>("dateien");
    QTest::addColumn<int>("kanaele");
    // 22 million slots of 30 channels: more than 5 GB of values; the records
    // (zeros: only their number counts here) make the grid plausible
    QTest::newRow("one file of 255 one-second days, 30 channels") << 1 << 30;
  }
  void riesigesRasterAbgelehnt() {
    QFETCH(int, dateien);
    QFETCH(int, kanaele);
    Kopf k;
    k.kanaele = kanaele;
    k.intervall = 1;
    k.tage = 255;
    QStringList pfade;
    for (int i = 0; i < dateien; ++i)
      pfade << datei(QStringLiteral("S23010%1.dlf").arg(i + 1),
                     kopf(k) + satz(stempel(QDate(2023, 1, 1 + i)), QVector<qint16>(kanaele, 1), true) +
                         QByteArray(qsizetype(255) * 86400 / 60 * (2 * kanaele + 6), '\0'));
    rusage vorher{};
    getrusage(RUSAGE_SELF, &vorher);
    LeseErgebnis e = leseLogging(pfade, QString());
    rusage nachher{};
    getrusage(RUSAGE_SELF, &nachher);
    // zuGross is expected, not unplausibel: the grid passes the record count and fails on size.
    QVERIFY(e.zuGross);
    QVERIFY(e.kanalWerte.isEmpty());
    QCOMPARE(e.anzahl, 0u);
    QVERIFY2(nachher.ru_maxrss - vorher.ru_maxrss < 64 * 1024,
             qPrintable(QStringLiteral("peak grew by %1 kB").arg(nachher.ru_maxrss - vorher.ru_maxrss)));
    gibFrei(e);
  }

  // The limits leave room for years of one-minute loggings with many
  // channels and stop grids that would take gigabytes.
  void rasterGrenzen_data() {
    QTest::addColumn<qint64>("slotAnzahl");
    QTest::addColumn<int>("kanaele");
    QTest::addColumn<bool>("passt");
    // 366 days * 1440 = 527040 slots.
    const qint64 jahrInMinuten = 366 * 1440;
    QTest::newRow("five years of minutes, 64 channels fit") << 5 * jahrInMinuten << 64 << true;
    QTest::newRow("ten years of minutes, 30 channels fit") << 10 * jahrInMinuten << 30 << true;
    QTest::newRow("a year of seconds, 4 channels fits") << qint64(366) * 86400 << 4 << true;
    QTest::newRow("five files of 255 one-second days, 3 channels") << qint64(5) * 255 * 86400 << 3 << false;
    QTest::newRow("twenty years of minutes, 100 channels") << 20 * jahrInMinuten << 100 << false;
    // Exceeding MAX_SLOTS refuses a grid even with no channels.
    QTest::newRow("too many slots even without values") << MAX_SLOTS + 1 << 0 << false;
    // A small grid fits even at the largest channel count a header can hold.
    QTest::newRow("channel count at its maximum") << qint64(1440) << 65535 << true;
  }
  void rasterGrenzen() {
    QFETCH(qint64, slotAnzahl);
    QFETCH(int, kanaele);
    QFETCH(bool, passt);
    QCOMPARE(rasterPasst(slotAnzahl, quint32(kanaele)), passt);
    QVERIFY(rasterPasst(MAX_SLOTS, 0));
    // The slot limit and the byte limit must agree: MAX_SLOTS slots at the cost of zero channels
    // stay within MAX_RASTER_BYTES.
    QVERIFY(MAX_SLOTS * bytesProSlot(0) <= MAX_RASTER_BYTES);
  }

  // Files that do not follow each other day by day: the grid reaches the end
  // of every file's last day.
  void rasterReichtBisZumLetztenTag() {
    const QString montag = datei("a.dlf", v300Tag(QDate(2023, 5, 1), 1440));
    const QString freitag = datei("b.dlf", v300Tag(QDate(2023, 5, 5), 1440));
    // The later day is listed first; the order is set by day, not by argument order.
    LeseErgebnis e = leseLogging({freitag, montag}, QString());
    // 1 to 5 May make five days; 2 to 4 May have no file.
    QCOMPARE(e.anzahl, 5u * 1440);
    QCOMPARE(e.kanalWerte[0][4 * 1440 + 1439], 1439.0);
    // 3 May, slot 2 * 1440, is empty.
    QCOMPARE(e.kanalWerte[0][2 * 1440], KEIN_WERT);
    QCOMPARE(e.zeitstempel[5 * 1440 - 1], QDateTime(QDate(2023, 5, 5), QTime(23, 59)));
    gibFrei(e);
  }

  // An old-version file that runs past its first day; the grid follows its
  // last record only while that lies within the file's own days.
  void rasterAlteDateiUeberErstenTag_data() {
    QTest::addColumn<bool>("ausreisser");
    QTest::addColumn<int>("rasterSlots");
    // Each row gives whether a late record is added and the grid length expected in 600-s slots.
    QTest::newRow("last record on its third day") << false << 4 * 144;
    QTest::newRow("last record long after its days") << true << 2 * 144;
  }
  void rasterAlteDateiUeberErstenTag() {
    QFETCH(bool, ausreisser);
    QFETCH(int, rasterSlots);
    Kopf k;
    k.version = 101;
    k.kanaele = 1;
    k.slotBits = 144;
    // The first file holds a single record at 12:00 on its named day.
    QByteArray erste = kopf(k) + satz(stempel(QDate(2012, 3, 15), 12), {1}, true);
    QByteArray zweite = kopf(k);
    // 3 * 144 records of 600 s from the 16th fill the 16th to the 18th.
    for (int i = 0; i < 3 * 144; ++i) // its name says the 16th; it runs until the 18th
      zweite += satz(stempel(QDate(2012, 3, 16)) + quint32(i) * 600, {qint16(i)}, true);
    if (ausreisser)
      zweite += satz(stempel(QDate(2013, 1, 1)), {7}, true);
    LeseErgebnis e = leseLogging({datei("120315.dlf", erste), datei("120316.dlf", zweite)}, QString());
    QCOMPARE(int(e.anzahl), rasterSlots);
    // Without the late record the grid ends on the 18th at value 431. With it, the grid keeps two
    // days and its last slot holds record 143.
    QCOMPARE(e.kanalWerte[0][rasterSlots - 1], rasterSlots == 4 * 144 ? 3.0 * 144 - 1 : 143.0);
    gibFrei(e);
  }
};

// QTEST_GUILESS_MAIN runs the tests on a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstQx230Core)
#include "tst_qx230core.moc"
