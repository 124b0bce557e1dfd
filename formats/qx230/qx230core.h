#ifndef QX230CORE_H
#define QX230CORE_H

// Reader core of the QX230 plug-in: everything about the controllers' logging
// files that needs no widgets. The plug-in's Format class is a thin layer over
// these functions; tests, the fuzzer, the benchmark and the command-line tool
// call them directly.
//
// File layout in short (all numbers little-endian after the signature):
//   signature "qfcL" or four zero bytes, then the 16-bit version.
//   Versions 200/300: identification, channel count n at 16, info length L at
//   18, slot bits B at 20, interval at 24 and days at 26 (300 only), info block
//   at 34 (300 only); records from B/8 + L + 44, each 2n + 6 bytes.
//   Versions 0/1/101: n at 14, B at 16; records from B/8 + 28, each 2n + 4
//   bytes (2n + 6 with a check sum for 101).
//   Record: 32-bit time stamp (seconds since 2010-01-01 local time), n raw
//   16-bit values, 16-bit check sum where the version has one.

#include "dozuzivging.h"
#include "informationen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <functional>

namespace qx230 {

// "qfcL" read big-endian.
constexpr quint32 SIGNATUR = 0x7166634C;
// Identifier of files without their own identification: the bytes "qfcL"
// read little-endian.
constexpr qint32 STANDARD_FORMAT_ID = 0x4C636671;
// Marks a slot without a reading: the contract's mark, which the program
// looks for in every value array.
using ::KEIN_WERT;
// Bytes one slot of a grid takes, in the reader and in the program that
// receives the grid: a value per channel, the slot's local time, and the
// chart time (one double per slot) the program computes from it.
constexpr qint64 bytesProSlot(quint32 kanaele) {
  return qint64(kanaele) * qint64(sizeof(double)) + qint64(sizeof(QDateTime)) + qint64(sizeof(double));
}
// Grids larger than these are not read (LeseErgebnis::zuGross): a damaged or
// hostile header of a few bytes must not make the reader or the program
// allocate more than a desktop has. 2 GiB still take ten years of one-minute
// slots with 30 channels (1.4 GB) or five years with 64 channels (1.4 GB);
// 2^25 slots are a year of one-second slots or 63 years of minutes.
constexpr qint64 MAX_SLOTS = qint64(1) << 25;
constexpr qint64 MAX_RASTER_BYTES = qint64(2) << 30;
// True when a grid of `slotAnzahl` slots with value arrays for `kanaele` channels
// stays within both limits.
bool rasterPasst(qint64 slotAnzahl, quint32 kanaele);
// No controller logs more channels than this; a header that says more is
// damaged (its grid would cost the program memory per channel for nothing).
constexpr quint32 MAX_KANAELE = 1000;
// What the program spends per channel besides its values: the channel
// element, its rows and check boxes on the selection page, its texts.
constexpr qint64 PROGRAMM_BYTES_PRO_KANAL = qint64(64) << 10;
// Grids up to this size are taken whatever the records; larger ones only
// when the records fill at least one slot in MAX_SLOTS_PRO_SATZ.
constexpr qint64 PLAUSIBLE_BYTES = qint64(256) << 20;
constexpr qint64 MAX_SLOTS_PRO_SATZ = 64;
// True when a grid of `slotAnzahl` slots and `kanaele` channels is plausible
// for files that hold `saetze` records: the channel count within
// MAX_KANAELE, and the grid with the program's per-channel cost either small
// or not far beyond what the records can fill. A damaged header of a few bytes
// must not cost gigabytes.
bool rasterPlausibel(qint64 slotAnzahl, quint32 kanaele, qint64 saetze);

// The header of one logging file as the reader keeps it.
struct DateiKopf {
  QString pfad;
  quint16 version = 0;
  quint16 kennung1 = 0;
  quint8 kennung2 = 0;
  qint8 kennung3 = 0;
  qint8 kennungZeichen = 32;
  quint8 software1 = 0;
  quint8 software2 = 0;
  quint8 software3 = 0;
  quint16 anzahlKanaele = 0;
  quint16 infoLaenge = 0;
  quint32 slotBits = 0; // already divided by 8: the byte length S of the section before the records
  quint16 intervall = 0;
  quint8 tage = 0;
  QByteArray infoBlock; // version 300 only

  qint64 dateiGroesse = 0;
  qint64 datenOffset = 0; // first record
  quint32 satzLaenge = 0; // record length
  qint64 satzAnzahl = 0;  // number of records as the header sizes it (never negative)
  qint32 formatID = STANDARD_FORMAT_ID;

  // Versions 200 and 300 share the long header layout.
  bool langerKopf() const { return version == 200 || version == 300; }
  // Version 300 carries interval, days and channel information; all others are
  // gridded from the date in the file name.
  bool neueFamilie() const { return version == 300; }
  // Versions 101, 200 and 300 end each record with a check sum.
  bool mitPruefsumme() const { return version == 101 || version >= 200; }
};

// The complete suffix (after the first dot) is exactly "dlf" or "DLF".
bool hatLoggingEndung(const QString &pfad);

// Decodes a header from the first bytes of a file (missing bytes count as
// zero). Returns false for a wrong signature. Does not judge the version; see
// istLoggingDatei().
bool parseKopf(const QByteArray &anfang, qint64 dateiGroesse, DateiKopf *kopf);

// Opens `datei` (its file name set) for reading when the name leads, after
// following links, to a regular file. Anything else (a FIFO, a device, a
// directory) is refused without waiting: opening a FIFO would wait for a
// writer, for good if none comes. Once open, `datei` may no longer report its
// name.
bool oeffneRegulaereDatei(QFile &datei);

// Reads the header of a file: suffix, a regular file, open, signature, version
// and the values the reader needs (see istLoggingDatei()). On true, `kopf` is
// filled.
bool leseKopf(const QString &pfad, DateiKopf *kopf);
// The same from a file already open for reading (from its start) whose name is
// `pfad`; the suffix is not checked.
bool leseKopf(QFile &datei, const QString &pfad, DateiKopf *kopf);

// True when the header describes something the reader can grid: a known
// version, a non-zero interval (300), a non-zero slot length and a valid date
// in the file name (all other versions).
bool istLoggingDatei(const DateiKopf &kopf);

// One's-complement sum over sign-extended 16-bit words (plus a trailing byte).
quint16 checkSum(const qint16 *daten, quint16 anzahlBytes);
// The same over little-endian raw bytes, as they lie in a file.
quint16 checkSumLE(const uchar *daten, quint32 anzahlBytes);

// Date of a time stamp on the controller's calendar (the year step knows no
// century rule); an invalid QDate when the day does not exist.
QDate datumAusStempel(quint32 stempel);
// The time stamp as a local QDateTime; invalid when the date is invalid.
QDateTime zeitAusStempel(quint32 stempel);

// Date in a file name: optional leading "s"/"S", then "yyMMdd" in the 21st
// century. Invalid when the name carries no date.
QDate datumAusDateiname(const QString &pfad);

// Slot length in seconds of the old versions: 86400 / (S * 8), 1 when S is 0.
// 0 means the header is unusable.
quint32 slotLaenge(quint32 slotBytes);

// Seconds from one slot of the file's grid to the next: the interval of
// version 300, the slot length of the others. Files read together must agree
// in it.
quint32 zeitschritt(const DateiKopf &kopf);

// Why a file was refused: one of the ABLEHNUNG_ codes of informationen.h
// and the reason in words for the user.
struct Ablehnung {
  QString pfad;
  QString code;
  QString grund;
};

// Result of checking a list of files.
struct DateiAuswahl {
  QStringList dateien;                  // accepted paths (sorted when asked)
  qint32 formatID = STANDARD_FORMAT_ID; // of the first accepted file
  QStringList abgelehnt;                // every refused path, in the given order
  QVector<Ablehnung> gruende;           // the same with the reason of each
};

// Checks one file on its own: suffix, a regular and readable file, not
// empty, signature, header and at least one record. On success the code is
// empty and `kopf` is filled.
Ablehnung pruefeDatei(const QString &pfad, DateiKopf *kopf);

// Accepts the files that pass pruefeDatei() and belong to the first of them:
// same version, kennung1, kennung2, channel count and time step
// (zeitschritt()), and slot bits equal or both non-zero.
DateiAuswahl pruefeDateien(const QStringList &pfade, bool sortieren);

// The refused files as the information list INFORMATION_ABGELEHNT (empty
// when none was refused).
QStringList ablehnungsListe(const QVector<Ablehnung> &gruende);

// Identification texts of a long header.
QString reglerKennungText(const DateiKopf &kopf);
QString reglerSoftwareText(const DateiKopf &kopf);

// One channel as the plug-in knows it; the GUI-free twin of the plug-in's
// Element. The colour is kept as red, green, blue.
struct KanalInfo {
  bool aktiv = false;
  int rot = 0, gruen = 0, blau = 0;
  bool eingang = true;
  double teiler = 1.0;
  quint8 typ = 1; // before the information block sets it: a signed analogue input
  double multiplikator = 1.0;
  QString bezeichnung;
  QString einheit;
  QStringList funktionsTexte;
  QList<quint16> funktionsWerte;

  // Raw values of these types are unsigned.
  bool vorzeichenlos() const { return typ == 3 || typ == 6 || typ == 7; }
};

// Colour palette of the information block, in order.
extern const int PALETTE[15][3];

// Decodes `anzahl` channel entries of a version-300 information block into
// kanaele[0 .. anzahl-1] (resized as needed). An empty block changes nothing;
// a short block reads zero bytes past its end.
void leseKanalInfoBlock(QVector<KanalInfo> &kanaele, int anzahl, const QByteArray &block);

// Divisor, type and multiplier from a definition file (old versions). Channels
// without a block keep their values.
void leseSkalierung(const QString &defPfad, QVector<KanalInfo> &kanaele);

// The default definition file "tmp.bin": its bytes, in the locale encoding.
// Writes a block for each of `kanaele` and `kanalAnzahl` under KANAL_ANZAHL.
QByteArray standardDefinition(const QVector<KanalInfo> &kanaele, qint32 formatID, int kanalAnzahl);
// Writes those bytes to verzeichnis + "/tmp.bin" (replacing it). False when
// the file could not be written; then no stale file is left behind.
bool schreibeStandardDefinition(const QString &verzeichnis, const QVector<KanalInfo> &kanaele,
                                qint32 formatID, int kanalAnzahl);

// The text shift of the two header values of ".bin" definition files.
QString verschiebeAuf(const QString &text);

// One-line summary of a file list (names without directories).
QString offeneDateien(const QStringList &dateien);

// What a reading left out, by cause. A record is counted once, under the
// first cause that applies in this order.
struct Auslassungen {
  quint64 ausserhalbRaster = 0;  // records without a valid time, or before the grid's start or past its end
  quint64 falschePruefsumme = 0; // records in the grid whose check sum is wrong
  quint64 ueberschrieben = 0;    // records replaced by a later record of the same slot
  quint32 dateienAbgelehnt = 0;  // files of the list not read: no regular logging file (any more),
                                 // or another version, channel count or time step than the first file
  quint32 abgeschnitten = 0;     // files that end in the middle of a record (the rest is not read)

  quint64 saetze() const { return ausserhalbRaster + falschePruefsumme + ueberschrieben; }
  bool keine() const { return saetze() == 0 && dateienAbgelehnt == 0 && abgeschnitten == 0; }
};

// The counts as German lines for users (records on one line, files on
// another); empty when nothing was left out.
QStringList auslassungsTexte(const Auslassungen &ausgelassen);

// The key of the information list that carries those lines (see
// informationen()).
inline QString hinweisSchluessel() {
  return QString::fromLatin1(INFORMATION_HINWEISE);
}

// The information lists of an opened logging (see Format::Informationen()).
// When anything was left out, a last list follows: hinweisSchluessel(), then
// the lines of auslassungsTexte(), and the list INFORMATION_AUSGELASSEN with
// the counts.
QList<QStringList> informationen(const QString &versionText, const QString &softwareText,
                                 const QString &reglerKennung, const QString &reglerSoftware,
                                 const QStringList &dateien, const QDate &heute,
                                 const Auslassungen &ausgelassen = {});

// The order in which the reader takes files: by the date their days start
// with (the date in the name for the old versions; for version 300 the day of
// the first good record, unless most of the first records and the last one
// lie on later days: then the first of those), files without a date last;
// then by file name ignoring case; then by path. Paths that are no logging
// files keep their order behind the others.
QStringList leseReihenfolge(const QStringList &pfade);

// What one reading delivers. The arrays are allocated with new[] and belong to
// the receiver; gibFrei() releases them.
struct LeseErgebnis {
  quint32 anzahl = 0;               // N, number of slots
  QDateTime *zeitstempel = nullptr; // N local times on the grid (an empty array when N is 0)
  QVector<double *> kanalWerte;     // one array of N values per channel; empty when no record was stored
  QVector<KanalInfo> kanaele;       // channel parameters (types 6 and 7 already turned into 1 and 2)
  QString reglerKennung;
  QString reglerSoftware;
  qint32 formatID = STANDARD_FORMAT_ID; // of the first file
  bool mitKanalInfo =
      false; // version 300 with an information block: the default definition gets the channels
  bool zuGross =
      false; // the grid exceeded MAX_SLOTS or MAX_RASTER_BYTES (or memory ran out) and was not read
  bool unplausibel = false;       // the grid was far beyond the records (rasterPlausibel()) and was not read
  quint64 gespeicherteSaetze = 0; // records stored into the grid (also those a later one replaced)
  Auslassungen ausgelassen;       // what was left out; only files are counted when zuGross
  QStringList dateien;            // the files read, in reading order (see leseReihenfolge())
  QStringList dateiTage;          // per file read with a record: path, first and last day (yyyy-MM-dd)
};

// Reads the files, in reading order (see leseReihenfolge()), into one grid.
// `fortschritt` is called each time the progress bar should advance by one.
// `defPfad` gives the scaling for the old versions unless its base name is
// "tmp".
LeseErgebnis leseLogging(const QStringList &dateien, const QString &defPfad,
                         const std::function<void()> &fortschritt = {});

// Why a reading delivered no channel: {INFORMATION_LESEFEHLER, code, German
// text}, or an empty list when it delivered channels.
QStringList lesefehler(const LeseErgebnis &ergebnis);

// Releases the arrays of a result (for callers that do not keep them).
void gibFrei(LeseErgebnis &ergebnis);

} // namespace qx230

#endif // QX230CORE_H
