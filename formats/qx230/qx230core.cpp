// Headers, check sums, acceptance of files and the plug-in's texts.

#include "qx230core.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtEndian>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qx230 {

namespace {

// Little-endian fields of a byte array; bytes past its end read as zero,
// as a stream does past the end of a short file.
class Bytes {
public:
  // Keeps only a reference to the array, so a Bytes must not outlive the QByteArray it reads.
  explicit Bytes(const QByteArray &b) : d(b) {}
  quint8 u8(int pos) const { return pos < d.size() ? quint8(d.at(pos)) : 0; }
  quint16 u16(int pos) const { return quint16(u8(pos) | (u8(pos + 1) << 8)); }
  // Built from u8(), so a field cut off by the end of the array keeps its present low bytes and
  // zero high bytes. For example, with only two bytes left, u32 returns just their 16-bit value.
  quint32 u32(int pos) const { return quint32(u16(pos)) | (quint32(u16(pos + 2)) << 16); }

private:
  const QByteArray &d;
};

// Length of the version 300 header; its information block starts right after it.
constexpr int KOPF_LAENGE = 34;

} // namespace

// Only the exact suffixes "dlf" and "DLF" pass. completeSuffix() takes everything after the first
// dot, so "a.b.dlf" yields "b.dlf" and is refused.
bool hatLoggingEndung(const QString &pfad) {
  const QString endung = QFileInfo(pfad).completeSuffix();
  return endung == QLatin1String("dlf") || endung == QLatin1String("DLF");
}

// Reads the header fields, derives data offset, record length and record count from them and the
// file size, and writes `kopf` only on success. It keeps the path already stored in `kopf`.
bool parseKopf(const QByteArray &anfang, qint64 dateiGroesse, DateiKopf *kopf) {
  const Bytes b(anfang);
  // The first four bytes are read big-endian, unlike every other field.
  const quint32 signatur =
      (quint32(b.u8(0)) << 24) | (quint32(b.u8(1)) << 16) | (quint32(b.u8(2)) << 8) | b.u8(3);
  // A zero signature is accepted as well as SIGNATUR.
  if (signatur != SIGNATUR && signatur != 0)
    return false;
  DateiKopf k;
  k.pfad = kopf->pfad;
  k.dateiGroesse = dateiGroesse;
  k.version = b.u16(4);
  // Versions 0, 1 and 101 share one layout. Only 101 adds two more bytes per record, so 8 channels
  // give records of 20 bytes in 101 and 18 bytes otherwise.
  if (k.version == 0 || k.version == 1 || k.version == 101) {
    k.anzahlKanaele = b.u16(14);
    // The 32-bit field is divided by 8 with integer division before being stored.
    k.slotBits = b.u32(16) / 8;
    k.datenOffset = qint64(k.slotBits) + 28;
    k.satzLaenge = 2u * k.anzahlKanaele + (k.version == 101 ? 6u : 4u);
    // The count comes from the file size minus a fixed 210 bytes, not from datenOffset. It is
    // clamped to 0 for smaller files.
    k.satzAnzahl = qMax<qint64>(0, (dateiGroesse - 210) / k.satzLaenge);
  } else if (k.version == 200 || k.version == 300) {
    k.kennung1 = b.u16(6);
    k.kennung2 = b.u8(8);
    k.kennung3 = qint8(b.u8(9));
    k.kennungZeichen = qint8(b.u8(10));
    k.software1 = b.u8(11);
    k.software2 = b.u8(12);
    k.software3 = b.u8(13);
    k.anzahlKanaele = b.u16(16);
    k.infoLaenge = b.u16(18);
    k.slotBits = b.u32(20) / 8;
    // Only version 300 carries interval, day count, information block and formatID. For version
    // 200 these keep their defaults.
    if (k.version == 300) {
      k.intervall = b.u16(24);
      k.tage = b.u8(26);
      k.infoBlock = anfang.mid(KOPF_LAENGE, k.infoLaenge);
      // identification as one number; the sum wraps like the 32-bit original
      k.formatID = qint32(quint32(k.kennung1) * 1000000u + quint32(k.kennung2) * 10000u +
                          quint32(qint32(k.kennung3) * 100) + quint32(qint32(k.kennungZeichen)));
    }
    // Example: slotBits 64 and infoLaenge 100 give data starting at byte 208.
    k.datenOffset = qint64(k.slotBits) + k.infoLaenge + 44;
    k.satzLaenge = 2u * k.anzahlKanaele + 6u;
    // satzLaenge is at least 6 here, so the division is defined. A file shorter than the data
    // offset yields 0 records.
    k.satzAnzahl = qMax<qint64>(0, (dateiGroesse - k.datenOffset) / k.satzLaenge);
  }
  // other versions keep every size 0; istLoggingDatei() refuses them
  *kopf = k;
  return true;
}

// Version 300 files are judged by their interval. Older versions instead need a usable slot length
// and a date in the file name.
bool istLoggingDatei(const DateiKopf &kopf) {
  switch (kopf.version) {
  case 300:
    return kopf.intervall != 0;
  case 0:
  case 1:
  case 101:
  case 200:
    return slotLaenge(kopf.slotBits) != 0 && datumAusDateiname(kopf.pfad).isValid();
  default:
    return false;
  }
}

// Opens `datei` read-only only if it is a regular file, both by name beforehand and by descriptor
// after opening. Returns false without opening otherwise.
bool oeffneRegulaereDatei(QFile &datei) {
  // Asked first, so that a FIFO is not even opened.
  if (!QFileInfo(datei.fileName()).isFile())
    return false;
#ifdef Q_OS_UNIX
  // The name may lead elsewhere by now: open without waiting and look at what
  // was opened.
  const int fd = ::open(QFile::encodeName(datei.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat info {};
  const int flags = ::fcntl(fd, F_GETFL);
  // Any failure here closes the descriptor by hand. Once QFile has it, AutoCloseHandle makes QFile
  // close it instead. O_NONBLOCK is cleared again, so reads through QFile behave as on a normal
  // blocking file.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
      !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
#else
  return datei.open(QIODevice::ReadOnly);
#endif
}

// Quick acceptance used without reasons. It requires the suffix, a regular readable file and
// istLoggingDatei(); pruefeDatei() gives the reason for a refusal instead.
bool leseKopf(const QString &pfad, DateiKopf *kopf) {
  if (!hatLoggingEndung(pfad))
    return false;
  QFile datei(pfad);
  if (!oeffneRegulaereDatei(datei))
    return false;
  return leseKopf(datei, pfad, kopf);
}

bool leseKopf(QFile &datei, const QString &pfad, DateiKopf *kopf) {
  // One read covers the header and, usually, the information block.
  QByteArray anfang = datei.read(4096);
  DateiKopf k;
  k.pfad = pfad;
  if (!parseKopf(anfang, datei.size(), &k))
    return false;
  // Reads further only when the information block runs past the first read and that read was full,
  // that is, the file goes on.
  if (k.version == 300 && KOPF_LAENGE + k.infoLaenge > anfang.size() && anfang.size() == 4096) {
    anfang += datei.read(KOPF_LAENGE + k.infoLaenge - anfang.size());
    // The signature already matched, so the result is ignored; this parse only fills infoBlock
    // from the longer buffer.
    parseKopf(anfang, datei.size(), &k);
  }
  if (!istLoggingDatei(k))
    return false;
  *kopf = k;
  return true;
}

// Complements the folded 16-bit sum of the data read as signed 16-bit words in host order. Each
// word is sign-extended to 32 bits before adding. Example: words 1 and -1 sum to 0 modulo 2^32, so
// the result is 0xFFFF.
quint16 checkSum(const qint16 *daten, quint16 anzahlBytes) {
  quint32 summe = 0;
  const int worte = anzahlBytes / 2;
  for (int i = 0; i < worte; ++i)
    summe += quint32(qint32(daten[i]));
  // An odd trailing byte is added as an unsigned value.
  if (anzahlBytes & 1)
    summe += reinterpret_cast<const uchar *>(daten)[2 * worte];
  // Two folds bring every carry back into the low 16 bits: the first can leave at most one more
  // carry, which the second adds.
  summe = (summe >> 16) + (summe & 0xFFFF);
  summe += summe >> 16;
  return quint16(~summe);
}

// Same sum as checkSum(), but over a byte buffer of any alignment. Words are copied out and read
// as little-endian, and the count is 32-bit.
quint16 checkSumLE(const uchar *daten, quint32 anzahlBytes) {
  quint32 summe = 0;
  const quint32 worte = anzahlBytes / 2;
  for (quint32 i = 0; i < worte; ++i) {
    qint16 wort;
    std::memcpy(&wort, daten + 2 * i, sizeof wort); // the files are little-endian, like the host
    summe += quint32(qint32(qFromLittleEndian(wort)));
  }
  if (anzahlBytes & 1)
    summe += daten[2 * worte];
  summe = (summe >> 16) + (summe & 0xFFFF);
  summe += summe >> 16;
  return quint16(~summe);
}

namespace {

// An Ablehnung carrying a code is a refusal. An empty code means acceptance, as pruefeDatei()
// returns.
Ablehnung abgelehnt(const QString &pfad, const char *code, const QString &grund) {
  return {pfad, QString::fromLatin1(code), grund};
}

// The first of version, controller, channel count and time step in which
// `kopf` differs from `erster`; empty when it fits.
QString unterschied(const DateiKopf &kopf, const DateiKopf &erster) {
  if (kopf.version != erster.version)
    return QCoreApplication::translate("QX230", "andere Version (%1) als die erste Datei (%2)")
        .arg(kopf.version)
        .arg(erster.version);
  if (kopf.kennung1 != erster.kennung1 || kopf.kennung2 != erster.kennung2)
    return QCoreApplication::translate("QX230", "von einem anderen Regler als die erste Datei");
  if (kopf.anzahlKanaele != erster.anzahlKanaele)
    return QCoreApplication::translate("QX230", "andere Kanalanzahl (%1) als die erste Datei (%2)")
        .arg(kopf.anzahlKanaele)
        .arg(erster.anzahlKanaele);
  // The slot lengths count as different only when exactly one of them is zero.
  if (zeitschritt(kopf) != zeitschritt(erster) ||
      !(kopf.slotBits == erster.slotBits || (kopf.slotBits != 0 && erster.slotBits != 0)))
    return QCoreApplication::translate("QX230", "anderes Intervall (%1 s) als die erste Datei (%2 s)")
        .arg(zeitschritt(kopf))
        .arg(zeitschritt(erster));
  return QString();
}

} // namespace

// Runs the checks in a fixed order and reports the first that fails. On success it fills `kopf`
// and returns an Ablehnung with empty code and reason; on any refusal `kopf` is left untouched.
Ablehnung pruefeDatei(const QString &pfad, DateiKopf *kopf) {
  if (!hatLoggingEndung(pfad))
    return abgelehnt(pfad, ABLEHNUNG_KEIN_LOGGING,
                     QCoreApplication::translate("QX230", "keine Logging-Datei (Endung nicht „.dlf“)"));
  const QFileInfo info(pfad);
  if (!info.exists())
    return abgelehnt(pfad, ABLEHNUNG_FEHLT,
                     QCoreApplication::translate("QX230", "die Datei ist nicht vorhanden"));
  if (!info.isFile())
    return abgelehnt(pfad, ABLEHNUNG_FEHLT, QCoreApplication::translate("QX230", "keine gewöhnliche Datei"));
  if (!info.isReadable())
    return abgelehnt(pfad, ABLEHNUNG_KEIN_ZUGRIFF,
                     QCoreApplication::translate("QX230", "keine Berechtigung, die Datei zu lesen"));
  QFile datei(pfad);
  if (!oeffneRegulaereDatei(datei))
    return abgelehnt(pfad, ABLEHNUNG_KEIN_ZUGRIFF,
                     QCoreApplication::translate("QX230", "die Datei lässt sich nicht öffnen"));
  // An empty file is reported here as empty rather than as a bad header.
  if (datei.size() == 0)
    return abgelehnt(pfad, ABLEHNUNG_LEER, QCoreApplication::translate("QX230", "die Datei ist leer"));
  QByteArray anfang = datei.read(4096);
  DateiKopf k;
  k.pfad = pfad;
  if (!parseKopf(anfang, datei.size(), &k))
    return abgelehnt(
        pfad, ABLEHNUNG_KEIN_LOGGING,
        QCoreApplication::translate("QX230", "keine Logging-Datei (der Dateianfang passt nicht)"));
  // Same re-read as in leseKopf(), so infoBlock is complete before the checks below.
  if (k.version == 300 && KOPF_LAENGE + k.infoLaenge > anfang.size() && anfang.size() == 4096) {
    anfang += datei.read(KOPF_LAENGE + k.infoLaenge - anfang.size());
    parseKopf(anfang, datei.size(), &k);
  }
  switch (k.version) {
  case 0:
  case 1:
  case 101:
  case 200:
  case 300:
    break;
  default:
    return abgelehnt(
        pfad, ABLEHNUNG_KOPF,
        QCoreApplication::translate("QX230", "Dateikopf beschädigt (unbekannte Version %1)").arg(k.version));
  }
  // Applied before any record count, so the subtraction on the next lines never goes negative.
  if (k.dateiGroesse < k.datenOffset)
    return abgelehnt(pfad, ABLEHNUNG_KOPF,
                     QCoreApplication::translate("QX230", "Dateikopf beschädigt (die Datei endet im Kopf)"));
  if (k.version == 300 && k.intervall == 0)
    return abgelehnt(pfad, ABLEHNUNG_KOPF,
                     QCoreApplication::translate("QX230", "Dateikopf beschädigt (Intervall 0)"));
  if (k.version != 300 && slotLaenge(k.slotBits) == 0)
    return abgelehnt(
        pfad, ABLEHNUNG_KOPF,
        QCoreApplication::translate("QX230", "Dateikopf beschädigt (ungültige Zeitschrittlänge)"));
  if (k.version != 300 && !datumAusDateiname(pfad).isValid())
    return abgelehnt(
        pfad, ABLEHNUNG_DATEINAME,
        QCoreApplication::translate("QX230", "kein Datum im Dateinamen (erwartet wie „S230602.dlf“)"));
  if (k.anzahlKanaele > MAX_KANAELE)
    return abgelehnt(pfad, ABLEHNUNG_UNPLAUSIBEL,
                     QCoreApplication::translate(
                         "QX230", "Dateikopf beschädigt (%1 Kanäle, ein Regler zeichnet höchstens %2 auf)")
                         .arg(k.anzahlKanaele)
                         .arg(MAX_KANAELE));
  // Computed from datenOffset, unlike satzAnzahl for versions 0, 1 and 101.
  const qint64 saetze = k.dateiGroesse >= k.datenOffset ? (k.dateiGroesse - k.datenOffset) / k.satzLaenge : 0;
  // The header's step count is days times 86400 divided by the interval. Example: 2 days at 60 s
  // give 2880 steps, which are checked against the channel count and the records present.
  if (k.version == 300 && saetze > 0 &&
      !rasterPlausibel(qint64(k.tage) * 86400 / k.intervall, k.anzahlKanaele, saetze))
    return abgelehnt(pfad, ABLEHNUNG_UNPLAUSIBEL,
                     QCoreApplication::translate(
                         "QX230", "Dateikopf unplausibel (%1 Tage in Schritten von %2 s für %3 Datensätze)")
                         .arg(k.tage)
                         .arg(k.intervall)
                         .arg(saetze));
  // At least one complete record must follow the data offset.
  if (k.dateiGroesse < k.datenOffset + qint64(k.satzLaenge))
    return abgelehnt(pfad, ABLEHNUNG_KEINE_SAETZE,
                     QCoreApplication::translate("QX230", "die Datei enthält keine Datensätze"));
  *kopf = k;
  return {pfad, QString(), QString()};
}

// Checks each path in order. The first accepted file becomes the reference that every later
// accepted file must match, and it supplies formatID. Refused paths and their reasons go into two
// parallel lists in the same order.
DateiAuswahl pruefeDateien(const QStringList &pfade, bool sortieren) {
  DateiAuswahl auswahl;
  DateiKopf erster;
  for (const QString &pfad : pfade) {
    DateiKopf kopf;
    Ablehnung ergebnis = pruefeDatei(pfad, &kopf);
    // Compared only when an earlier file was accepted, so the first accepted file is never
    // compared with itself.
    if (ergebnis.code.isEmpty() && !auswahl.dateien.isEmpty()) {
      const QString anders = unterschied(kopf, erster);
      if (!anders.isEmpty())
        ergebnis = abgelehnt(pfad, ABLEHNUNG_ANDERS, anders);
    }
    if (!ergebnis.code.isEmpty()) {
      auswahl.abgelehnt << pfad;
      auswahl.gruende << ergebnis;
      continue;
    }
    if (auswahl.dateien.isEmpty()) {
      erster = kopf;
      auswahl.formatID = kopf.formatID;
    }
    auswahl.dateien << pfad;
  }
  // Only the accepted paths are reordered; refused ones keep input order.
  if (sortieren)
    auswahl.dateien = leseReihenfolge(auswahl.dateien);
  return auswahl;
}

// Flattens the refusals into one list: the key first, then path, code and reason for each. Two
// refusals thus give 7 entries.
QStringList ablehnungsListe(const QVector<Ablehnung> &gruende) {
  if (gruende.isEmpty())
    return {};
  QStringList liste{QString::fromLatin1(INFORMATION_ABGELEHNT)};
  for (const Ablehnung &a : gruende)
    liste << a.pfad << a.code << a.grund;
  return liste;
}

// Zero-pads the three identification parts to 4, 2 and 2 digits. Example: 12, 3 and 5 give
// "00120305".
QString reglerKennungText(const DateiKopf &kopf) {
  return QStringLiteral("%1%2%3").arg(QString::number(kopf.kennung1).rightJustified(4, QLatin1Char('0')),
                                      QStringLiteral("%1").arg(kopf.kennung2, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("%1").arg(int(kopf.kennung3), 2, 10, QLatin1Char('0')));
}

// Example: software 2, 5, 7 with identification character 'A' give "2.05.07 A". The character is
// taken as one Latin-1 byte.
QString reglerSoftwareText(const DateiKopf &kopf) {
  return QStringLiteral("%1.%2.%3 %4")
      .arg(QString::number(kopf.software1), QStringLiteral("%1").arg(kopf.software2, 2, 10, QLatin1Char('0')),
           QStringLiteral("%1").arg(kopf.software3, 2, 10, QLatin1Char('0')),
           QString(QChar(ushort(uchar(kopf.kennungZeichen)))));
}

// One file gives its name with a leading space. Several give "a.dlf, b.dlf [2]". If that text
// exceeds 150 characters, only the first and last names and the count remain.
QString offeneDateien(const QStringList &dateien) {
  if (dateien.isEmpty())
    return QString();
  if (dateien.size() == 1)
    return QLatin1Char(' ') + QFileInfo(dateien.first()).fileName();
  QStringList namen;
  for (const QString &pfad : dateien)
    namen << QFileInfo(pfad).fileName();
  const QString text = namen.join(QStringLiteral(", ")) + QStringLiteral(" [%1]").arg(dateien.size());
  if (text.size() > 150)
    return QStringLiteral(" %1 , ..., %2 [%3]")
        .arg(namen.first(), namen.last(), QString::number(dateien.size()));
  return text;
}

QStringList auslassungsTexte(const Auslassungen &ausgelassen) {
  // Counts always use German digit grouping, so 1234 reads "1.234" whatever the system locale.
  const QLocale deutsch(QLocale::German);
  QStringList zeilen;
  QStringList saetze;
  if (ausgelassen.ausserhalbRaster > 0)
    saetze << QCoreApplication::translate("QX230", "%1 außerhalb des Zeitrasters")
                  .arg(deutsch.toString(ausgelassen.ausserhalbRaster));
  if (ausgelassen.falschePruefsumme > 0)
    saetze << QCoreApplication::translate("QX230", "%1 mit falscher Prüfsumme")
                  .arg(deutsch.toString(ausgelassen.falschePruefsumme));
  // A single replaced record gets its own singular sentence; larger counts use the plural form.
  if (ausgelassen.ueberschrieben == 1)
    saetze << QCoreApplication::translate("QX230", "1 durch einen späteren im selben Zeitschritt ersetzt");
  else if (ausgelassen.ueberschrieben > 1)
    saetze << QCoreApplication::translate("QX230", "%1 durch spätere im selben Zeitschritt ersetzt")
                  .arg(deutsch.toString(ausgelassen.ueberschrieben));
  if (!saetze.isEmpty())
    zeilen << QCoreApplication::translate("QX230", "Ausgelassene Datensätze: ") +
                  saetze.join(QStringLiteral(", "));
  if (ausgelassen.abgeschnitten > 0)
    zeilen << QCoreApplication::translate("QX230",
                                          "Dateien, die mitten in einem Datensatz enden: %1 (der Rest "
                                          "ist nicht gelesen)")
                  .arg(deutsch.toString(ausgelassen.abgeschnitten));
  if (ausgelassen.dateienAbgelehnt > 0)
    zeilen << QCoreApplication::translate(
                  "QX230",
                  "Nicht gelesene Dateien: %1 (nicht mehr lesbar oder anders aufgebaut als die erste Datei)")
                  .arg(deutsch.toString(ausgelassen.dateienAbgelehnt));
  return zeilen;
}

// Returns nothing when any channel values were read. Otherwise it explains the failure by the
// first matching cause in this order: implausible, too large, all files empty, checksums, outside
// the time grid, no records.
QStringList lesefehler(const LeseErgebnis &e) {
  if (!e.kanalWerte.isEmpty())
    return {};
  auto fehler = [](const char *code, const QString &text) {
    return QStringList{QString::fromLatin1(INFORMATION_LESEFEHLER), QString::fromLatin1(code), text};
  };
  if (e.unplausibel)
    return fehler(LESEFEHLER_UNPLAUSIBEL,
                  QCoreApplication::translate(
                      "QX230", "Die Dateiköpfe versprechen weit mehr Zeitschritte oder Kanäle, als die "
                               "Datensätze füllen können: die Dateien sind beschädigt."));
  if (e.zuGross)
    return fehler(LESEFEHLER_ZU_GROSS,
                  QCoreApplication::translate(
                      "QX230", "Das Logging ist zu groß: seine Zeitschritte und Kanäle passen nicht "
                               "in den Arbeitsspeicher. Öffnen Sie weniger Dateien auf einmal."));
  // Requires at least one file, so an empty list is never called empty files.
  const bool leer =
      !e.dateien.isEmpty() && std::all_of(e.dateien.cbegin(), e.dateien.cend(),
                                          [](const QString &p) { return QFileInfo(p).size() == 0; });
  if (leer)
    return fehler(LESEFEHLER_LEER, QCoreApplication::translate("QX230", "Die Dateien sind leer."));
  const Auslassungen &a = e.ausgelassen;
  // Blamed on checksums only when no record fell outside the grid; any out-of-grid record takes
  // precedence.
  if (a.falschePruefsumme > 0 && a.ausserhalbRaster == 0)
    return fehler(
        LESEFEHLER_PRUEFSUMMEN,
        QCoreApplication::translate("QX230", "Kein Datensatz ist lesbar: alle Prüfsummen sind falsch."));
  if (a.ausserhalbRaster > 0)
    return fehler(LESEFEHLER_AUSSERHALB,
                  QCoreApplication::translate("QX230",
                                              "Kein Datensatz liegt im Zeitraster der Dateien (Zeitstempel "
                                              "ungültig oder außerhalb der Tage der Dateien)."));
  return fehler(LESEFEHLER_KEINE_SAETZE,
                QCoreApplication::translate("QX230", "Die Dateien enthalten keine Datensätze."));
}

// Builds the information lists, each headed by its key. Controller lines appear only when both
// controller texts are present. The print text uses the date as dd.MM.yyyy and tab-separated
// parts.
QList<QStringList> informationen(const QString &versionText, const QString &softwareText,
                                 const QString &reglerKennung, const QString &reglerSoftware,
                                 const QStringList &dateien, const QDate &heute,
                                 const Auslassungen &ausgelassen) {
  QList<QStringList> listen;
  listen << QStringList{QStringLiteral("Version ") + versionText};
  const QString offen = offeneDateien(dateien);
  const QString datum = heute.toString(QStringLiteral("dd.MM.yyyy"));
  if (!reglerKennung.isEmpty() && !reglerSoftware.isEmpty()) {
    const QString bezeichnung = QStringLiteral("%1 %2").arg(reglerKennung, reglerSoftware);
    listen << QStringList{QStringLiteral("ReglerInfo"),
                          QStringLiteral("%1 %2 %3").arg(softwareText, reglerKennung, reglerSoftware)};
    listen << QStringList{QStringLiteral("Bezeichnung"), bezeichnung};
    listen << QStringList{QStringLiteral("DruckText"),
                          QStringLiteral("%1\t%2\t%3").arg(datum, bezeichnung, offen)};
  } else {
    listen << QStringList{QStringLiteral("DruckText"), datum + QLatin1Char('\t') + offen};
  }
  listen << QStringList{QStringLiteral("Datei"), offen};
  // The note and the counts of skipped records are added only when something was skipped.
  if (!ausgelassen.keine()) {
    listen << QStringList{hinweisSchluessel()} + auslassungsTexte(ausgelassen);
    listen << QStringList{QString::fromLatin1(INFORMATION_AUSGELASSEN), QString::number(ausgelassen.saetze()),
                          QString::number(ausgelassen.abgeschnitten),
                          QString::number(ausgelassen.dateienAbgelehnt)};
  }
  return listen;
}

} // namespace qx230
