#ifndef DLFGEN_H
#define DLFGEN_H

// dlfgen: writes logging files (".dlf") of a simulated solar-thermal
// installation, for demos, tests, benchmarks and the fuzz corpus. QtCore only.
//
// Byte layout written (all numbers after the first four bytes little-endian):
//
//   Signature, offset 0, 4 bytes: the ASCII letters "qfcL" (0x71 0x66 0x63 0x4C),
//   or four zero bytes with Options::zeroSignature.
//   Version, offset 4, u16: 0, 1, 101, 200 or 300.
//
//   Versions 200 and 300 (header of 44 + L + S bytes):
//     6  u16 kennung1        8  u8 kennung2       9  s8 kennung3
//     10 s8 kennungZeichen   11 u8 software1      12 u8 software2   13 u8 software3
//     14 u16 0               16 u16 channel count n
//     18 u16 L, length of the channel information block (0 for version 200)
//     20 u32 B, bits of the slot map; S = B / 8 bytes of slot map follow the header
//     24 u16 interval in seconds (version 300; 0 for 200)
//     26 u8  days covered by the file (version 300; 0 for 200)
//     27 7 bytes 0
//     34 L bytes channel information block (version 300)
//     34+L 10 bytes 0
//     44+L S bytes slot map, then the records.
//   Versions 0, 1 and 101 (header of 28 + S bytes):
//     6..13 controller identification as in the newer layout (readers ignore it)
//     14 u16 channel count n   16 u32 B   20 8 bytes 0   28 S bytes slot map, then the records.
//   B is the number of slots in one day (86400 / interval), so S = B / 8; bit i
//   (least significant bit first) of the map is set when the file has a record
//   in slot i of its first day.
//
//   Record: u32 time stamp, n x 16-bit raw values, and for versions 101, 200 and
//   300 a u16 check sum over the 2n value bytes: the 16-bit words sign-extended
//   and added in 32 bits, the sum folded twice (hi + lo, then + carry), the low
//   16 bits of its complement. Records are 2n + 4 bytes (versions 0, 1) or
//   2n + 6 bytes long.
//
//   Time stamp: the controller's wall-clock time (local time, the controller
//   follows daylight-saving time unless Options::dst is off) as seconds since
//   1 January 2010 00:00:00, counting every day as 86400 seconds.
//
//   Channel information block (version 300), one entry per channel:
//     s8 type, u16 divisor, s16 multiplier, name (Latin-1, 0-terminated, at most
//     32 characters; a name of 32 characters has no terminator), unit (the same,
//     at most 8 characters), u8 m, then m times (s16 value, text as the name).
//
//   File names: "S" + yyMMdd of the file's first day + ".dlf" (all versions).
//   Old versions (0, 1, 101, 200) come with a definition file "<description>.bin"
//   (blanks as "_"): "\r\n"-ended lines, channel blocks with TEILER, TYP and
//   MULTIPLIKATOR, header values DateiZuordnung and DateiBeschreibung shifted by
//   one character code.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

namespace dlfgen {

// The identifier of the old file versions' format (also the "qfcL" signature read little-endian).
constexpr qint32 kAltFormatId = 0x4C636671;

struct Channel {
  QString name;                            // at most 32 characters in the information block
  QString unit;                            // at most 8 characters
  qint8 type = 1;                          // 0 output, 1 analogue, 2 counter, 3 information, 4 status,
                                           // 6 and 7 unsigned analogue and counter
  quint16 divisor = 1;                     // raw value / divisor ...
  qint16 multiplier = 1;                   // ... x multiplier (version 300 only) = value
  bool active = false;                     // shown at first (definition file)
  bool input = true;                       // input or output (definition file)
  int red = 0, green = 0, blue = 0;        // colour (definition file)
  QList<QPair<qint16, QString>> functions; // value texts
};

// A fault injected into the simulated installation, from `start` (wall-clock
// time) for `hours`. Each one acts on the physics and the controller so that
// all channels stay consistent with it:
//   sensor_open   the collector sensor is open (reads 999.9); the controller
//                 keeps the solar pump off
//   sensor_stuck  the collector reading stays at its value at the start; the
//                 controller switches by that reading
//   sensor_jump   the store-bottom reading jumps 40 K up for one record every
//                 seven minutes (loose contact)
//   no_flow       the solar pump is switched as usual but moves nothing: no
//                 flow, the collector heats up, the store does not
//   pump_off      the controller never switches the solar pump on
//   pump_on       the solar pump runs at 100 % all the time (at night it
//                 carries heat from the store to the collector)
//   pump_cycle    the solar pump switches on and off every two minutes
//   store_max     the store's maximum limit does not act (nor the
//                 collector protection): the solar loop goes on loading
//   aux_on        the reheating stays on; only the heating rod's own limiter
//                 keeps the store top below 95 °C
//   meter_back    the heat meter's sensors are swapped: it counts backwards
//   meter_stuck   the heat meter stands still
//   gap           no records
//   badsum        records written with a wrong check sum (versions 101+)
struct Fault {
  QString kind;
  QDateTime start; // wall-clock time (Qt::UTC used as a plain wall clock)
  double hours = 24;
};
// The fault kinds above.
QStringList faultKinds();
// Parses "KIND@DAY[ HH:MM][+HOURS]" (DAY yyyy-MM-dd or dd.MM.yyyy; without a
// time the fault starts at 00:00, without hours it lasts 24 hours). Empty
// error when it was read.
Fault parseFault(const QString &text, QString *error);

struct Options {
  int version = 300;               // 0, 1, 101, 200 or 300
  QDate start = QDate(2023, 6, 1); // first day (2010-01-01 ... 2099-12-31)
  int days = 1;                    // number of days
  int interval = 60;               // seconds between two records; old versions need 86400 / interval
                                   // to be a multiple of 8
  int channels = 14;               // 1 ... 500; the first 14 are the installation, more are extra sensors
  quint64 seed = 1;                // same options and seed give the same bytes
  int daysPerFile = 1;             // version 300 only: days covered by one file (1 ... 255)
  double gapRate = 0.0;            // chance per day of an outage of 10 ... 240 minutes without records
  double badSumRate = 0.0;         // share of records written with a wrong check sum (versions 101+)
  QList<QDate> skipDays;           // days whose file is not written at all
  QList<Fault> faults;             // injected faults
  bool dst = true;                 // the controller clock follows central-European summer time
  bool zeroSignature = false;      // four zero bytes instead of "qfcL"
  QString description;             // definition file description; empty: "Solaranlage V<version>"
  // Controller identification (versions 200 and 300).
  quint16 kennung1 = 1230;
  quint8 kennung2 = 5;
  qint8 kennung3 = 2;
  char kennungZeichen = 'B';
  quint8 software1 = 2, software2 = 1, software3 = 5;
};

// One record as written: wall-clock time stamp and raw channel words.
struct Record {
  quint32 stamp = 0;
  QVector<quint16> raw;
  bool badSum = false; // written with a wrong check sum
};

struct Day {
  QDate date;
  QVector<Record> records; // in time order
};

struct Result {
  bool ok = false;
  QString error;
  QStringList files;      // the written ".dlf" files, sorted
  QString definitionFile; // the written definition file (old versions), else empty
};

// ---- Low-level builders -------------------------------------------------

struct Header {
  int version = 300;
  bool zeroSignature = false;
  quint16 kennung1 = 1230;
  quint8 kennung2 = 5;
  qint8 kennung3 = 2;
  char kennungZeichen = 'B';
  quint8 software1 = 2, software2 = 1, software3 = 5;
  quint16 channels = 0;
  quint32 slotBits = 1440;
  quint16 interval = 60; // version 300
  quint8 days = 1;       // version 300
  QByteArray info;       // version 300 (version 200: written too when not empty)
  QByteArray slotMap;    // S = slotBits / 8 bytes; padded with zeros or cut to S
};

// Header bytes up to the first record.
QByteArray header(const Header &h);
// One record; versions 0 and 1 have no check sum.
QByteArray record(int version, quint32 stamp, const QVector<quint16> &raw, bool badSum = false);
// The check sum over count 16-bit words.
quint16 checkSum(const quint16 *words, int count);
// Seconds since 2010-01-01 00:00:00 of a wall-clock date and time (dates 2010 ... 2099).
quint32 timeStamp(const QDate &date, const QTime &time);
// Channel information block of version 300.
QByteArray infoBlock(const QVector<Channel> &channels);
// One information block entry (name and texts in Latin-1, cut to their maximum length).
QByteArray infoEntry(const Channel &c);
// The format identifier the header stands for.
qint32 formatId(const Header &h);
// Definition file text (bytes, "\r\n" lines) for the given channels.
QByteArray definitionFile(const QVector<Channel> &channels, qint32 formatId, const QString &description);
// "S" + yyMMdd + ".dlf".
QString fileName(const QDate &date);
// The value a reader derives from a raw word of a channel.
double scaled(const Channel &c, quint16 raw, int version);

// ---- The installation ----------------------------------------------------

// The channels written for the given options (version 300 carries them in its
// information block, old versions in the definition file).
QVector<Channel> channels(const Options &o);
// Empty when the options can be written, else the reason.
QString check(const Options &o);

// Produces the records day by day; memory stays at one day.
class Generator {
public:
  explicit Generator(const Options &o);
  ~Generator();
  Generator(const Generator &) = delete;
  Generator &operator=(const Generator &) = delete;
  // Fills the next day (also days in skipDays, whose file is not written) and
  // returns false after the last one.
  bool nextDay(Day &day);

private:
  struct State;
  State *d;
};

// Writes the logging files (and for old versions the definition file) into dir
// (created when missing). definitionDir: where the definition file goes; empty: dir.
Result write(const Options &o, const QString &dir, const QString &definitionDir = QString());

} // namespace dlfgen

#endif // DLFGEN_H
