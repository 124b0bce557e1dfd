// The generator writes exactly the bytes its layout comment promises, and the
// same options always give the same files. The expected bytes here are written
// out by hand, not computed with the generator's own helpers.

#include "dlfgen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so callers compare bytes without a
// separate open check.
QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a little-endian 16-bit value at byte offset at; the caller keeps at + 2 within b.
quint16 u16(const QByteArray &b, int at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}
// Same for 32 bits; used below for the slot-bit count and for record time stamps.
quint32 u32(const QByteArray &b, int at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}

} // namespace

// Lets a Channel sit in a QTest data column and be taken out with QFETCH.
Q_DECLARE_METATYPE(dlfgen::Channel)

class TestDlfgen : public QObject {
  Q_OBJECT

private slots:
  void sameOptionsSameBytes_data();
  void sameOptionsSameBytes();
  void checkSum_data();
  void checkSum();
  void timeStamp_data();
  void timeStamp();
  void headerBytes_data();
  void headerBytes();
  void recordBytes_data();
  void recordBytes();
  void infoEntry_data();
  void infoEntry();
  void dayFiles_data();
  void dayFiles();
  void definitionFile();
  void refusedOptions_data();
  void refusedOptions();
};

// Each version has its own header and record layout, so determinism is checked per version.
void TestDlfgen::sameOptionsSameBytes_data() {
  QTest::addColumn<int>("version");
  QTest::newRow("version 300") << 300;
  QTest::newRow("version 200") << 200;
  QTest::newRow("version 101") << 101;
  QTest::newRow("version 1") << 1;
}

// Two writes with seed 42 must give byte-identical files, and a third with seed 43 must differ in
// every file, which shows the seed reaches the written content.
void TestDlfgen::sameOptionsSameBytes() {
  QFETCH(int, version);
  dlfgen::Options o;
  o.version = version;
  // Two days give the two files the checks below expect.
  o.days = 2;
  o.interval = 300;
  o.channels = 20;
  o.seed = 42;
  o.gapRate = 0.5;
  o.badSumRate = 0.02;
  QTemporaryDir a, b, c;
  const dlfgen::Result ra = dlfgen::write(o, a.path());
  const dlfgen::Result rb = dlfgen::write(o, b.path());
  o.seed = 43;
  const dlfgen::Result rc = dlfgen::write(o, c.path());
  // On failure only ra's error text is printed.
  QVERIFY2(ra.ok && rb.ok && rc.ok, qPrintable(ra.error));
  QCOMPARE(ra.files.size(), 2);
  QCOMPARE(rb.files.size(), 2);
  for (int i = 0; i < ra.files.size(); ++i) {
    QCOMPARE(QFileInfo(ra.files[i]).fileName(), QFileInfo(rb.files[i]).fileName());
    QVERIFY(readAll(ra.files[i]) == readAll(rb.files[i]));
    QVERIFY(readAll(ra.files[i]) != readAll(rc.files[i]));
  }
  // Only version 300 writes no definition file; the round-trip test reads its channel parameters
  // from the information block instead.
  QCOMPARE(ra.definitionFile.isEmpty(), version == 300);
  if (version != 300)
    QVERIFY(readAll(ra.definitionFile) == readAll(rb.definitionFile));
}

void TestDlfgen::checkSum_data() {
  QTest::addColumn<QVector<quint16>>("words");
  QTest::addColumn<int>("sum");
  // The sum of nothing is 0, and its one's complement 0xFFFF.
  QTest::newRow("no words") << QVector<quint16>{} << 0xFFFF;
  QTest::newRow("one") << QVector<quint16>{0x0001} << 0xFFFE;
  QTest::newRow("minus one") << QVector<quint16>{0xFFFF} << 0x0000;
  // 0x7FFF + 0x0001 = 0x8000 with nothing in the high half to fold, complement 0x7FFF.
  QTest::newRow("carry folded back") << QVector<quint16>{0x7FFF, 0x0001} << 0x7FFF;
  // Sign extension: 0xFFFF8000 + 0xFFFF8000 = 0xFFFF0000 (mod 2^32), folded 0xFFFF.
  QTest::newRow("two negatives") << QVector<quint16>{0x8000, 0x8000} << 0x0000;
  // Sign-extended: 1 + (-1) + 0x1234 = 0x1234, complement 0xEDCB; recordBytes stores the same
  // three words.
  QTest::newRow("mixed signs") << QVector<quint16>{0x0001, 0xFFFF, 0x1234} << 0xEDCB;
}

void TestDlfgen::checkSum() {
  QFETCH(QVector<quint16>, words);
  QFETCH(int, sum);
  // checkSum takes a pointer and a count, so an empty vector passes a count of 0.
  QCOMPARE(int(dlfgen::checkSum(words.constData(), int(words.size()))), sum);
}

void TestDlfgen::timeStamp_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QTime>("time");
  QTest::addColumn<quint32>("stamp");
  // Stamps count plain seconds from 2010-01-01 00:00: 2010 and 2011 are 730 days, 730 * 86400 =
  // 63072000, and leap year 2012 adds 366 days to reach 94694400.
  QTest::newRow("epoch") << QDate(2010, 1, 1) << QTime(0, 0) << 0u;
  QTest::newRow("2012 starts") << QDate(2012, 1, 1) << QTime(0, 0) << 63072000u;
  // 31 days of January plus 28 of February put 29 February 59 days after 1 January.
  QTest::newRow("leap day 2012") << QDate(2012, 2, 29) << QTime(0, 0) << 63072000u + 59u * 86400u;
  QTest::newRow("2013 starts") << QDate(2013, 1, 1) << QTime(0, 0) << 94694400u;
  QTest::newRow("time of day") << QDate(2010, 1, 2) << QTime(13, 14, 15)
                               << 86400u + 13u * 3600u + 14u * 60u + 15u;
}

void TestDlfgen::timeStamp() {
  QFETCH(QDate, date);
  QFETCH(QTime, time);
  QFETCH(quint32, stamp);
  QCOMPARE(dlfgen::timeStamp(date, time), stamp);
}

void TestDlfgen::headerBytes_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<bool>("zero");
  QTest::addColumn<QByteArray>("expected");
  // Bytes 6..13 of every version: kennung1 42 as 16 bits, kennung2 7, kennung3 -2 as the single
  // byte 0xFE, the character 'A', then the three software numbers.
  const QByteArray ident = QByteArray::fromHex("2a00"
                                               "07"
                                               "fe"
                                               "41"
                                               "02"
                                               "03"
                                               "04"); // 6..13
  // Version 300, 2 channels, 3 bytes of information, B = 20 (S = 2), 60 s, 1 day.
  QTest::newRow("version 300") << 300 << false
                               << QByteArray("qfcL") + QByteArray::fromHex("2c01") + ident +
                                      QByteArray::fromHex("0000"
                                                          "0200"
                                                          "0300"
                                                          "14000000"
                                                          "3c00"
                                                          "01"
                                                          "00000000000000"
                                                          "aabbcc"
                                                          "00000000000000000000"
                                                          "0102");
  // Version 200 keeps the long layout but writes zeros where version 300 puts the information
  // length, interval and day count, and no information bytes.
  QTest::newRow("version 200 keeps no grid fields")
      << 200 << false
      << QByteArray("qfcL") + QByteArray::fromHex("c800") + ident +
             QByteArray::fromHex("0000"
                                 "0200"
                                 "0000"
                                 "14000000"
                                 "0000"
                                 "00"
                                 "00000000000000"
                                 "00000000000000000000"
                                 "0102");
  // A zero signature puts four zero bytes where "qfcL" would be; the short layout has channels at
  // 14, slot bits at 16, eight zero bytes, then the slot map.
  QTest::newRow("version 101, zero signature") << 101 << true
                                               << QByteArray::fromHex("00000000"
                                                                      "6500") +
                                                      ident +
                                                      QByteArray::fromHex("0200"
                                                                          "14000000"
                                                                          "0000000000000000"
                                                                          "0102");
  QTest::newRow("version 1") << 1 << false
                             << QByteArray("qfcL") + QByteArray::fromHex("0100") + ident +
                                    QByteArray::fromHex("0200"
                                                        "14000000"
                                                        "0000000000000000"
                                                        "0102");
}

void TestDlfgen::headerBytes() {
  QFETCH(int, version);
  QFETCH(bool, zero);
  QFETCH(QByteArray, expected);
  dlfgen::Header h;
  h.version = version;
  h.zeroSignature = zero;
  h.kennung1 = 42;
  h.kennung2 = 7;
  h.kennung3 = -2;
  h.kennungZeichen = 'A';
  h.software1 = 2;
  h.software2 = 3;
  h.software3 = 4;
  h.channels = 2;
  // 20 slot bits give S = 20 / 8 = 2 whole bytes, so only two of the three slotMap bytes are
  // written.
  h.slotBits = 20;
  h.interval = 60;
  h.days = 1;
  if (version == 300)
    h.info = QByteArray::fromHex("aabbcc");
  h.slotMap = QByteArray::fromHex("010203"); // cut to S = 2 bytes
  const QByteArray got = dlfgen::header(h);
  QCOMPARE(got.toHex(' '), expected.toHex(' '));
  // The records start where a reader computes them: S + L + 44, or S + 28.
  QCOMPARE(got.size(), version >= 200 ? 2 + int(h.info.size()) + 44 : 2 + 28);
}

void TestDlfgen::recordBytes_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<bool>("badSum");
  QTest::addColumn<QByteArray>("expected");
  // Stamp 2023-06-01 12:00:00 = 423316800 = 0x193B4D40; words 1, -1, 0x1234: sum 0x1234, complement 0xEDCB.
  const QByteArray body = QByteArray::fromHex("404d3b19"
                                              "0100"
                                              "ffff"
                                              "3412");
  QTest::newRow("version 300 with check sum") << 300 << false << body + QByteArray::fromHex("cbed");
  QTest::newRow("version 101 with check sum") << 101 << false << body + QByteArray::fromHex("cbed");
  // badSum stores a sum other than the right 0xEDCB; the test pins the exact wrong bytes so the
  // output stays reproducible.
  QTest::newRow("version 101 with a wrong check sum") << 101 << true << body + QByteArray::fromHex("91b7");
  // Versions 1 and 0 store no sum, so a record is the four stamp bytes and the words, and badSum
  // has nothing to alter.
  QTest::newRow("version 1 without check sum") << 1 << false << body;
  QTest::newRow("version 0 without check sum") << 0 << true << body;
}

void TestDlfgen::recordBytes() {
  QFETCH(int, version);
  QFETCH(bool, badSum);
  QFETCH(QByteArray, expected);
  const quint32 stamp = dlfgen::timeStamp(QDate(2023, 6, 1), QTime(12, 0));
  // 2010-01-01 to 2023-06-01 is 13 * 365 + 3 leap days + 151 = 4899 days; 4899 * 86400 + 12 * 3600
  // = 423316800.
  QCOMPARE(stamp, 423316800u);
  QCOMPARE(dlfgen::record(version, stamp, {0x0001, 0xFFFF, 0x1234}, badSum).toHex(' '), expected.toHex(' '));
}

void TestDlfgen::infoEntry_data() {
  QTest::addColumn<dlfgen::Channel>("channel");
  QTest::addColumn<QByteArray>("expected");
  dlfgen::Channel c;
  c.type = 0;
  c.divisor = 10;
  c.multiplier = 1;
  c.name = "Pumpe";
  // Layout: type byte, divisor 16 bits, signed multiplier 16 bits, zero-terminated name,
  // zero-terminated unit, then a count byte of value texts; here 1 + 2 + 2 + 6 + 1 + 1 = 13 bytes.
  QTest::newRow("13-byte output entry") << c
                                        << QByteArray::fromHex("00"
                                                               "0a00"
                                                               "0100"
                                                               "50756d706500"
                                                               "00"
                                                               "00");
  c.type = 3;
  c.divisor = 0xFFFF;
  c.multiplier = -1;
  c.name = QString(32, 'N');
  // Texts are written as Latin-1, so the degree sign is the single byte 0xB0.
  c.unit = QString::fromLatin1("\xb0"
                               "C");
  // A name of exactly 32 characters fills its field with no zero byte, and the unit follows
  // straight after it.
  QTest::newRow("32-character name without terminator") << c
                                                        << QByteArray::fromHex("03"
                                                                               "ffff"
                                                                               "ffff") +
                                                               QByteArray(32, 'N') +
                                                               QByteArray::fromHex("b04300"
                                                                                   "00");
  c.name = QString(40, 'L');
  c.unit = "kWh/m2abc";
  // The name is cut to 32 characters and the unit to 8; at full length neither gets a zero byte,
  // so the last 00 is the count of value texts.
  QTest::newRow("long texts cut") << c
                                  << QByteArray::fromHex("03"
                                                         "ffff"
                                                         "ffff") +
                                         QByteArray(32, 'L') + "kWh/m2ab" + QByteArray::fromHex("00");
  c.type = 4;
  c.divisor = 1;
  c.multiplier = 1;
  c.name = "S";
  c.unit.clear();
  // After the count byte 2, each value text is a signed 16-bit value and a zero-terminated Latin-1
  // text, so -1 is written as ffff.
  c.functions = {{0, "Aus"},
                 {-1, QString::fromLatin1("\xdc"
                                          "ber")}};
  QTest::newRow("value texts") << c
                               << QByteArray::fromHex("04"
                                                      "0100"
                                                      "0100"
                                                      "5300"
                                                      "00"
                                                      "02"
                                                      "0000"
                                                      "41757300"
                                                      "ffff"
                                                      "dc62657200");
}

void TestDlfgen::infoEntry() {
  QFETCH(dlfgen::Channel, channel);
  QFETCH(QByteArray, expected);
  QCOMPARE(dlfgen::infoEntry(channel).toHex(' '), expected.toHex(' '));
}

void TestDlfgen::dayFiles_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<QDate>("day");
  QTest::addColumn<bool>("dst");
  QTest::addColumn<int>("records");
  QTest::addColumn<int>("repeatedHourRecords");
  // With dst one day loses an hour, 1440 - 60 = 1380 one-minute records, and another repeats one,
  // 1440 + 60 = 1500 records with 60 of them repeated; without dst the day keeps 1440.
  QTest::newRow("version 300, summer time starts") << 300 << QDate(2023, 3, 26) << true << 1380 << 0;
  QTest::newRow("version 300, summer time ends") << 300 << QDate(2023, 10, 29) << true << 1500 << 60;
  QTest::newRow("version 300, clock without summer time") << 300 << QDate(2023, 10, 29) << false << 1440 << 0;
  QTest::newRow("version 101, summer time ends") << 101 << QDate(2023, 10, 29) << true << 1500 << 60;
  QTest::newRow("version 1, an ordinary day") << 1 << QDate(2024, 2, 29) << true << 1440 << 0;
}

// Reads a generated day file with an independent parse: header fields, record
// count from the file size, check sums, and the wall-clock time stamps.
void TestDlfgen::dayFiles() {
  QFETCH(int, version);
  QFETCH(QDate, day);
  QFETCH(bool, dst);
  QFETCH(int, records);
  QFETCH(int, repeatedHourRecords);
  dlfgen::Options o;
  o.version = version;
  o.start = day;
  o.dst = dst;
  // The interval stays at its default; the checks below need it to be 60 s: 1440 slot bits and
  // stamps on whole minutes.
  o.channels = 16;
  QTemporaryDir dir;
  const dlfgen::Result r = dlfgen::write(o, dir.path());
  QVERIFY2(r.ok, qPrintable(r.error));
  // One day gives exactly one file, named S, the date as yyMMdd, and .dlf.
  QCOMPARE(r.files, QStringList{dir.filePath("S" + day.toString("yyMMdd") + ".dlf")});
  const QByteArray b = readAll(r.files[0]);
  QCOMPARE(b.left(4), QByteArray("qfcL"));
  QCOMPARE(int(u16(b, 4)), version);
  const bool longHeader = version >= 200;
  // The channel count sits at 16 in the long header and at 14 in the short one.
  const int n = u16(b, longHeader ? 16 : 14);
  QCOMPARE(n, 16);
  const quint32 slotBits = u32(b, longHeader ? 20 : 16);
  QCOMPARE(slotBits, 1440u);
  const int info = longHeader ? u16(b, 18) : 0;
  QCOMPARE(info > 0, version == 300);
  if (version == 300) {
    QCOMPARE(int(u16(b, 24)), 60);
    QCOMPARE(int(quint8(b[26])), 1);
  }
  // The header ends with the slot map, so records start at 1440 / 8 = 180 map bytes plus info + 44
  // or plus 28.
  const int offset = int(slotBits / 8) + (longHeader ? info + 44 : 28);
  // With 16 channels a record is 4 + 32 + 2 = 38 bytes, or 36 bytes for versions 0 and 1, which
  // have no check sum.
  const int recLen = 2 * n + (version <= 1 ? 4 : 6);
  QCOMPARE((b.size() - offset) % recLen, 0);
  QCOMPARE((b.size() - offset) / recLen, records);

  // Stamps are wall-clock seconds from 2010-01-01, so every record of the day must fall in
  // [dayStart, dayStart + 86400).
  const quint32 dayStart = quint32(QDate(2010, 1, 1).daysTo(day) * 86400);
  int repeated = 0;
  quint32 previous = 0;
  for (int p = offset; p < b.size(); p += recLen) {
    const quint32 stamp = u32(b, p);
    QVERIFY(stamp >= dayStart && stamp < dayStart + 86400);
    QCOMPARE((stamp - dayStart) % 60, 0u);
    // Only the first record after the clock goes back is not above its predecessor; later records
    // in the repeated hour rise again.
    if (p > offset && stamp <= previous)
      ++repeated; // the clock was set back an hour
    previous = stamp;
    if (version > 1) {
      // Recomputes the sum independently: sign-extend each word, add in 32 bits, fold the high
      // half in twice, and compare with the complement.
      quint32 sum = 0;
      for (int c = 0; c < n; ++c)
        sum += quint32(qint32(qint16(u16(b, p + 4 + 2 * c))));
      sum = (sum >> 16) + (sum & 0xFFFF);
      // The second fold takes the carry the first can make: 0x0001FFFF folds to 0x10000, then to
      // 0x10001, and the quint16 complement keeps only the low 0x0001.
      sum += sum >> 16;
      QCOMPARE(u16(b, p + 4 + 2 * n), quint16(~sum));
    }
  }
  // repeated counts setbacks rather than records, so it is compared only as a flag.
  QCOMPARE(repeated > 0, repeatedHourRecords > 0);
  // The slot map marks the slots that hold a record.
  const QByteArray map = b.mid(offset - int(slotBits / 8), int(slotBits / 8));
  int marked = 0;
  for (char c : map)
    marked += qPopulationCount(quint8(c));
  // Records of the repeated hour reuse slots already marked, so 1500 - 60 = 1440 bits are set on
  // that day and 1380 on the day with the skipped hour.
  QCOMPARE(marked, records - repeatedHourRecords);
}

void TestDlfgen::definitionFile() {
  dlfgen::Options o;
  o.version = 101;
  o.description = "Anlage Ost";
  QTemporaryDir dir;
  const QString defDir = dir.filePath("Definitionsdateien");
  // The third argument names the folder that receives the definition file.
  const dlfgen::Result r = dlfgen::write(o, dir.path(), defDir);
  QVERIFY2(r.ok, qPrintable(r.error));
  // The blank in the description becomes an underscore in the file name.
  QCOMPARE(r.definitionFile, defDir + "/Anlage_Ost.bin");
  const QString text = QString::fromLocal8Bit(readAll(r.definitionFile));
  // 0x4C636671 = 1281582705, every character one code higher.
  QVERIFY(text.startsWith("DateiVersion\t1.01\r\nDateiZuordnung\t2392693816\r\n"
                          "DateiBeschreibung\tBombhf!Ptu\r\n\r\nKanalAnzahl\t14\r\n\r\n"));
  // The first channel block, with CRLF line ends and tab-indented keys.
  QVERIFY(text.contains("KANAL\r\n\tID\t0\r\n\tBEZEICHNUNG\tKollektor\r\n\tFARBE\t255\t106\t0\r\n"
                        "\tEINHEIT\t\u00B0C\r\n\tTEILER\t10\r\n\tMULTIPLIKATOR\t1\r\n\tIO\tEingang\r\n"
                        "\tTYP\t1\r\n\tAKTIV\tJA\r\n/KANAL\r\n\r\n"));
  // A type-4 channel gets an AktiveFunktion list of value texts, opened after its AKTIV line.
  QVERIFY(text.contains("\tTYP\t4\r\n\tAKTIV\tJA\r\n\tAktiveFunktion\t\r\n\t\t0 = Standby\r\n"));
  QVERIFY(text.contains("\t\t6 = Frostschutz\r\n\t/AktiveFunktion\t\r\n/KANAL\r\n"));
  // With channels left at its default, the file holds 14 KANAL blocks, as KanalAnzahl in the
  // header says.
  QCOMPARE(text.count("\nKANAL\r\n"), 14);
  // No LF may follow anything but a CR, so every line ends in CRLF.
  QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
}

void TestDlfgen::refusedOptions_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<QDate>("start");
  QTest::addColumn<int>("interval");
  QTest::addColumn<int>("channels");
  QTest::newRow("unknown version") << 2 << QDate(2023, 1, 1) << 60 << 4;
  QTest::newRow("before 2010") << 300 << QDate(2009, 12, 31) << 60 << 4;
  // 86400 / 7 is no whole number of slots, and the row expects old versions to refuse it.
  QTest::newRow("no whole slot map for an old version") << 101 << QDate(2023, 1, 1) << 7 << 4;
  QTest::newRow("no channels") << 300 << QDate(2023, 1, 1) << 60 << 0;
  QTest::newRow("interval 0") << 300 << QDate(2023, 1, 1) << 0 << 4;
}

void TestDlfgen::refusedOptions() {
  QFETCH(int, version);
  QFETCH(QDate, start);
  QFETCH(int, interval);
  QFETCH(int, channels);
  dlfgen::Options o;
  o.version = version;
  o.start = start;
  o.interval = interval;
  o.channels = channels;
  QTemporaryDir dir;
  const dlfgen::Result r = dlfgen::write(o, dir.path());
  QVERIFY(!r.ok);
  QVERIFY(!r.error.isEmpty());
  // A refused option must leave the output folder empty, so the refusal has to happen before any
  // file is written.
  QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestDlfgen)
#include "tst_dlfgen.moc"
