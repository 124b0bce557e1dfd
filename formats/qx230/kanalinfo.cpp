// The channel information block of version-300 files, the scaling taken from
// a definition file, and the default definition file "tmp.bin".

#include "definitionstext.h"
#include "qx230core.h"

#include "definitionsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTextStream>

namespace qx230 {

const int PALETTE[15][3] = {{66, 183, 255}, {255, 0, 251},  {255, 106, 0}, {255, 0, 4},   {128, 189, 29},
                            {255, 179, 0},  {255, 0, 127},  {170, 0, 255}, {0, 85, 255},  {0, 85, 127},
                            {85, 170, 127}, {85, 255, 127}, {170, 85, 0},  {170, 170, 0}, {170, 170, 127}};

namespace {

// The text with every control character (C0, DEL and C1, among them tab and
// line breaks) replaced by a blank. Names, units and value texts end up in
// tab-separated lines of the default definition and the export, where a tab
// or line break would shift columns or start lines of its own.
QString einzeilig(QString text) {
  for (QChar &c : text) {
    if (c.category() == QChar::Other_Control)
      c = QLatin1Char(' ');
  }
  return text;
}

// Little-endian reader over the block; past its end every byte is zero, as a
// data stream reads past the end of its device.
class BlockLeser {
public:
  explicit BlockLeser(const QByteArray &b) : d(b) {}
  quint8 u8() {
    const quint8 wert = pos < d.size() ? quint8(d.at(pos)) : 0;
    if (pos < d.size())
      ++pos;
    return wert;
  }
  quint16 u16() {
    const quint8 lo = u8();
    return quint16(lo | (u8() << 8));
  }
  // Latin-1 characters up to a 0 byte (consumed) or `maximal` characters;
  // control characters become blanks (see einzeilig()).
  QString text(int maximal) {
    QString t;
    for (int i = 0; i < maximal; ++i) {
      const quint8 c = u8();
      if (c == 0)
        break;
      t += QChar(ushort(c));
    }
    return einzeilig(t);
  }

private:
  const QByteArray &d;
  int pos = 0;
};

} // namespace

void leseKanalInfoBlock(QVector<KanalInfo> &kanaele, int anzahl, const QByteArray &block) {
  if (block.isEmpty() || anzahl <= 0)
    return;
  if (kanaele.size() < anzahl)
    kanaele.resize(anzahl);
  BlockLeser leser(block);
  int farbeTyp0 = 0, farbeAndere = 0;
  int aktivTyp0 = 2, aktivTyp1 = 3;
  for (int i = 0; i < anzahl; ++i) {
    KanalInfo &k = kanaele[i];
    k.typ = leser.u8();
    k.teiler = leser.u16();
    k.multiplikator = qint16(leser.u16());
    k.bezeichnung = leser.text(32);
    k.einheit = leser.text(8);
    if (k.typ == 0) {
      k.eingang = false;
      const int *f = PALETTE[farbeTyp0];
      farbeTyp0 = (farbeTyp0 + 1) % 15;
      k.rot = f[0], k.gruen = f[1], k.blau = f[2];
      if (aktivTyp0 > 0) {
        k.aktiv = true;
        --aktivTyp0;
      }
    } else {
      const int *f = PALETTE[farbeAndere];
      farbeAndere = (farbeAndere + 1) % 15;
      k.rot = f[0], k.gruen = f[1], k.blau = f[2];
      if (k.typ == 1 && aktivTyp1 > 0) {
        k.aktiv = true;
        --aktivTyp1;
      } else if (k.typ == 2 || k.typ == 4) {
        k.aktiv = true;
      }
    }
    const int m = leser.u8();
    if (m != 0) {
      k.funktionsTexte.clear();
      k.funktionsWerte.clear();
      for (int f = 0; f < m; ++f) {
        k.funktionsWerte << leser.u16();
        k.funktionsTexte << leser.text(32);
      }
    }
  }
}

namespace {

// Key and value of a definition line: split at the first tab; a line without
// a tab is key and value at once. Control characters in the value count as
// blanks.
void teileZeile(const QString &zeile, QString *schluessel, QString *wert) {
  const int tab = zeile.indexOf(QLatin1Char('\t'));
  if (tab < 0) {
    *schluessel = zeile;
    *wert = zeile;
  } else {
    *schluessel = zeile.left(tab);
    *wert = einzeilig(zeile.mid(tab + 1)).trimmed();
  }
}

double zahl(const QString &wert) {
  bool ok = false;
  const double d = wert.toDouble(&ok);
  return ok ? d : double(wert.toInt());
}

} // namespace

void leseSkalierung(const QString &defPfad, QVector<KanalInfo> &kanaele) {
  QFile datei(defPfad);
  if (defPfad.isEmpty() || !oeffneRegulaereDatei(datei))
    return;
  // The program ignores a larger file, so its divisors must not count here
  // either.
  if (datei.size() > MAX_DEFINITIONSDATEI_BYTES)
    return;
  const QByteArray bytes = datei.read(MAX_DEFINITIONSDATEI_BYTES + 1);
  if (bytes.size() > MAX_DEFINITIONSDATEI_BYTES)
    return;
  // Lines end at a line feed, a carriage return or both, as the program reads them.
  const QString text = definitionsText(bytes);
  QStringList schluessel;
  QStringList werte;
  for (const QString &z : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    QString k, w;
    teileZeile(z.trimmed(), &k, &w);
    schluessel << k.toUpper();
    werte << w;
  }
  const int zeilenAnzahl = schluessel.size();
  int i = 0;
  while (i < zeilenAnzahl) {
    if (schluessel[i] != QLatin1String("KANAL")) {
      ++i;
      continue;
    }
    // The block's ID; the search ends with the block, so that a block without
    // ID never takes the next block's.
    int j = i + 1;
    while (j < zeilenAnzahl && schluessel[j] != QLatin1String("ID") &&
           schluessel[j] != QLatin1String("KANAL") && schluessel[j] != QLatin1String("/KANAL"))
      ++j;
    if (j >= zeilenAnzahl)
      break;
    if (schluessel[j] != QLatin1String("ID")) {
      i = j; // a block of no channel: go on at its end or at the next block
      continue;
    }
    const int id = werte[j].toInt();
    if (id < 0 || id >= kanaele.size()) {
      i = j + 1;
      continue;
    }
    KanalInfo &kanal = kanaele[id];
    int z = i + 1;
    for (; z < zeilenAnzahl; ++z) {
      const QString &s = schluessel[z];
      if (s == QLatin1String("/KANAL") || s == QLatin1String("KANAL"))
        break;
      if (s == QLatin1String("TEILER"))
        kanal.teiler = zahl(werte[z]);
      else if (s == QLatin1String("TYP")) {
        kanal.typ = quint8(werte[z].toInt());
        if (kanal.typ == 0) // a digital output
          kanal.eingang = false;
      } else if (s == QLatin1String("MULTIPLIKATOR"))
        kanal.multiplikator = zahl(werte[z]);
    }
    i = (z < zeilenAnzahl && schluessel[z] == QLatin1String("/KANAL")) ? z + 1 : qMax(z, j + 1);
  }
}

QString verschiebeAuf(const QString &text) {
  QByteArray bytes = text.toLatin1();
  for (char &c : bytes)
    c = char(uchar(c) + 1);
  return QString::fromLatin1(bytes);
}

QByteArray standardDefinition(const QVector<KanalInfo> &kanaele, qint32 formatID, int kanalAnzahl) {
  QString text;
  QTextStream s(&text);
  s << "DateiVersion\t1.01\r\n";
  s << "DateiZuordnung\t" << verschiebeAuf(QString::number(formatID));
  s << "\r\nDateiBeschreibung\t" << verschiebeAuf(QStringLiteral("Standard"));
  s << "\r\nKANAL_ANZAHL\t" << kanalAnzahl << "\r\n\r\n";
  for (int i = 0; i < kanaele.size(); ++i) {
    const KanalInfo &k = kanaele[i];
    s << "KANAL\r\n";
    s << "\tID\t" << i << "\r\n";
    s << "\tBEZEICHNUNG\t" << k.bezeichnung << "\r\n";
    s << "\tFARBE\t" << k.rot << "\t" << k.gruen << "\t" << k.blau << "\r\n";
    s << "\tEINHEIT\t" << k.einheit << "\r\n";
    s << "\tTEILER\t" << k.teiler << "\r\n";
    s << "\tMULTIPLIKATOR\t" << k.multiplikator << "\r\n";
    s << (k.eingang ? "\tIO\tEingang\r\n" : "\tIO\tAusgang\r\n");
    s << "\tTYP\t" << int(k.typ) << "\r\n";
    s << (k.aktiv ? "\tAKTIV\tJA\r\n" : "\tAKTIV\tNEIN\r\n");
    if (!k.funktionsTexte.isEmpty()) {
      s << "\tAktiveFunktion\t"
        << "\r\n";
      for (int f = 0; f < k.funktionsTexte.size(); ++f)
        s << "\t\t" << uint(k.funktionsWerte.value(f)) << " = " << k.funktionsTexte[f] << "\r\n";
      s << "\t/AktiveFunktion\t"
        << "\r\n";
    }
    s << "/KANAL\r\n\r\n";
  }
  s.flush();
  QStringEncoder kodierer(QStringConverter::System);
  return kodierer.encode(text);
}

bool schreibeStandardDefinition(const QString &verzeichnis, const QVector<KanalInfo> &kanaele,
                                qint32 formatID, int kanalAnzahl) {
  const QString pfad = verzeichnis + QStringLiteral("/tmp.bin");
  QSaveFile datei(pfad);
  if (datei.open(QIODevice::WriteOnly)) {
    datei.write(standardDefinition(kanaele, formatID, kanalAnzahl));
    if (datei.commit())
      return true;
  }
  // The old default belongs to an earlier logging: better none than a wrong one.
  QFile::remove(pfad);
  return false;
}

} // namespace qx230
