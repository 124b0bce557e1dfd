/*
 * Reads, edits and writes the tab-separated definition files of a format. leseZeilen and
 * schreibeZeilen are the only file access; every other step works on a QStringList of lines.
 * leseBeschreibung and beschreibungen scan the header keys to list the files of a format. anwenden
 * walks the KANAL ... /KANAL blocks and sets the channel at each block's ID, then gives every
 * channel no block named a default name and colour. schreibeNeu builds a whole file, while
 * setzeKopfWert, setzeKanalWert and umschreiben edit the member buffer zeilen in place, so that
 * buffer must already hold a file's lines when they run.
 */
#include "definition.h"
#include "definitionstext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>

#include <algorithm>
#include <cmath>

#include "chartstyle.h"
#include "element.h"

namespace {

// Key left of the first tab, value right of it; a line without a tab is its
// own key and value.
void teile(const QString &zeile, QString *key, QString *wert) {
  // Only the first tab splits, so "FARBE\t10\t20\t30" gives key "FARBE" and value "10\t20\t30",
  // which the FARBE branch splits again. A key equal to its value is how callers recognise a line
  // without a value.
  const qsizetype tab = zeile.indexOf(QLatin1Char('\t'));
  if (tab < 0) {
    *key = zeile;
    *wert = zeile;
  } else {
    *key = zeile.left(tab);
    *wert = zeile.mid(tab + 1);
  }
}

// Unlike teile(), this trims first, so an indented "\tID\t3" gives "ID"; anwenden trims all lines
// itself before calling teile().
QString schluessel(const QString &zeile) {
  const QString t = zeile.trimmed();
  const qsizetype tab = t.indexOf(QLatin1Char('\t'));
  return tab < 0 ? t : t.left(tab);
}

// Text that is not a decimal int gives 0, so "ID\tabc" counts as ID 0.
int zahl(const QString &text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok, 10);
  return ok ? n : 0;
}

// Names, units and value texts go into tab-separated files (export, default
// definition) one per column or line: a tab or line break inside would shift
// every column after it.
// They are also cut to Definition::maxTextLaenge characters: no chart,
// table or report lays out a name of thousands of characters.
QString ohneSteuerzeichen(QString text) {
  // Cutting at maxTextLaenge can leave the first half of a surrogate pair at the end; it is
  // dropped, so the text may end up one unit shorter.
  if (text.size() > Definition::maxTextLaenge) {
    text.truncate(Definition::maxTextLaenge);
    if (text.back().isHighSurrogate())
      text.chop(1);
  }
  // Other_Control covers tab, CR and LF, the characters that would break the column layout.
  for (QChar &c : text)
    if (c.category() == QChar::Other_Control)
      c = QLatin1Char(' ');
  return text;
}

// Three decimal components separated by tabs, e.g. pure red gives "255\t0\t0"; the FARBE branch of
// anwenden reads this form back.
QString farbText(const QColor &c) {
  return QStringLiteral("%1\t%2\t%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The role a file keeps; "Keine" keeps a channel from being proposed one.
QString rollenWert(const Element *k) {
  return k->getRolle() == Rolle::Keine ? QStringLiteral("Keine") : rollen::schluessel(k->getRolle());
}

QString rollenZeile(const Element *k) {
  return QStringLiteral("\tROLLE\t") + rollenWert(k);
}

} // namespace

Definition::Definition(QObject *parent) : QObject(parent) {}

// Each UTF-16 unit is raised by one in char16_t arithmetic, so U+FFFF wraps to U+0000 and
// verschiebeAb() turns it back.
QString Definition::verschiebeAuf(QString text) {
  for (QChar &c : text)
    c = QChar(char16_t(c.unicode() + 1));
  return text;
}

QString Definition::verschiebeAb(QString text) {
  for (QChar &c : text)
    c = QChar(char16_t(c.unicode() - 1));
  return text;
}

// The list is cleared first, so it is empty after any false return.
bool Definition::leseZeilen(const QString &pfad, QStringList *zeilen, qint64 maxGroesse) {
  zeilen->clear();
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly))
    return false;
  if (datei.size() > maxGroesse)
    return false;
  // The size is checked again on the bytes actually read: reading one byte more than allowed
  // catches a file that is larger than its reported size.
  const QByteArray bytes = datei.read(maxGroesse + 1);
  if (bytes.size() > maxGroesse)
    return false;

  // UTF-8, or the 8-bit files of older installations with their umlauts; the
  // plug-in reads them the same way.
  const QString text = definitionsText(bytes);

  qsizetype anfang = 0;
  const qsizetype n = text.size();
  // A "\r" directly followed by "\n" is one break: "a\r\nb\n" gives "a", "b", while "a\n\nb" keeps
  // the empty middle line.
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      zeilen->append(text.mid(anfang, i - anfang));
      if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
        ++i;
      anfang = i + 1;
    }
  }
  // Text after the last break becomes a line only when it is not empty, so a final line end adds
  // nothing.
  if (anfang < n)
    zeilen->append(text.mid(anfang));
  return true;
}

bool Definition::schreibeZeilen(const QString &pfad, const QStringList &zeilen) {
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly))
    return false;
  QStringEncoder kodierer(QStringConverter::System);
  QByteArray bytes;
  for (const QString &z : zeilen) {
    bytes += kodierer.encode(z);
    bytes += "\r\n";
  }
  // A short write returns before commit(), so QSaveFile discards its temporary file and an
  // existing file at `pfad` stays as it was.
  if (datei.write(bytes) != bytes.size())
    return false;
  return datei.commit();
}

// Only the first DateiZuordnung line counts, while a later DateiBeschreibung line overrides an
// earlier one; keys match ignoring case.
QString Definition::leseBeschreibung(int formatNummer, QString pfad) {
  QStringList zeilen;
  if (!leseZeilen(pfad, &zeilen, maxListenGroesse))
    return QString();
  const bool bin = QFileInfo(pfad).suffix().compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0;
  QString zuordnung;
  QString beschreibung;
  bool hatZuordnung = false;
  for (const QString &zeile : std::as_const(zeilen)) {
    const qsizetype tab = zeile.indexOf(QLatin1Char('\t'));
    if (tab < 0)
      continue;
    const QString key = zeile.left(tab);
    if (key.compare(QLatin1String("DateiZuordnung"), Qt::CaseInsensitive) == 0) {
      if (!hatZuordnung)
        zuordnung = zeile.mid(tab + 1);
      hatZuordnung = true;
    } else if (key.compare(QLatin1String("DateiBeschreibung"), Qt::CaseInsensitive) == 0) {
      beschreibung = zeile.mid(tab + 1);
    }
  }
  if (!hatZuordnung)
    return QString();
  // The values are shifted back only after collection: a ".bin" line "DateiZuordnung\t23" gives
  // "12" and so format 12.
  if (bin) {
    zuordnung = verschiebeAb(zuordnung);
    beschreibung = verschiebeAb(beschreibung);
  }
  bool ok = false;
  const int nummer = zuordnung.toInt(&ok, 10);
  // A matching file with an empty description also gives "", which beschreibungen() treats as not
  // belonging.
  if (!ok || nummer != formatNummer)
    return QString();
  return beschreibung;
}

// entryList already sorts ignoring case; the stable sort applies the same order again.
QStringList Definition::beschreibungen(int formatNummer, QString verzeichnis, QString beschreibung) {
  QDir dir(verzeichnis);
  QStringList namen = dir.entryList({QStringLiteral("*.bin"), QStringLiteral("*.txt")}, QDir::Files,
                                    QDir::Name | QDir::IgnoreCase);
  std::stable_sort(namen.begin(), namen.end(),
                   [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  QStringList ergebnis;
  for (const QString &name : std::as_const(namen)) {
    if (name.compare(QLatin1String("tmp.txt"), Qt::CaseInsensitive) == 0)
      continue;
    const QString pfad = verzeichnis + QLatin1Char('/') + name;
    const QString b = leseBeschreibung(formatNummer, pfad);
    if (b.isEmpty())
      continue;
    if (beschreibung.isEmpty())
      ergebnis.append(b);
    else if (b == beschreibung)
      ergebnis.append(pfad);
  }
  return ergebnis;
}

// The size flag is set from the file size before reading; the result of leseZeilen() is not
// checked, so an unreadable file leaves no lines and every channel gets the defaults below.
bool Definition::anwenden(QString pfad, QVector<Element *> kanaele, int anzahl) {
  anzahl = qMin(anzahl, int(kanaele.size()));
  QStringList zeilen;
  zuGrossUebersprungen = !pfad.isEmpty() && QFileInfo(pfad).size() > maxDateiGroesse;
  if (!pfad.isEmpty())
    leseZeilen(pfad, &zeilen, maxDateiGroesse);
  for (QString &z : zeilen)
    z = z.trimmed();

  // Marks the channel indices some block named; the defaults below go only to the others.
  QVector<bool> benannt(kanaele.size(), false);
  const qsizetype n = zeilen.size();
  qsizetype i = 0;
  while (i < n && !kanaele.isEmpty()) {
    if (zeilen.at(i) != QLatin1String("KANAL")) {
      ++i;
      continue;
    }
    const qsizetype anfang = i + 1;
    // The block's ID line; the search stays inside the block.
    qsizetype idZeile = -1;
    // The search for the ID line stops at the next KANAL or /KANAL, so a block without an ID is
    // skipped from its first line on.
    for (qsizetype j = anfang; j < n; ++j) {
      const QString &z = zeilen.at(j);
      if (z == QLatin1String("KANAL") || z == QLatin1String("/KANAL"))
        break;
      if (schluessel(z) == QLatin1String("ID")) {
        idZeile = j;
        break;
      }
    }
    if (idZeile < 0) {
      i = anfang;
      continue;
    }
    QString key, wert;
    teile(zeilen.at(idZeile), &key, &wert);
    const int id = zahl(wert);
    // For an ID outside 0 .. anzahl-1 the scan continues after the ID line, and the block's other
    // lines are passed over as non-KANAL lines.
    if (id < 0 || id >= anzahl) {
      i = idZeile + 1;
      continue;
    }
    Element *kanal = kanaele.at(id);
    benannt[id] = true;
    // A named channel starts off; only an AKTIV line with "JA" in any case turns it on.
    kanal->setAktiv(false);

    qsizetype j = anfang;
    // The block ends at /KANAL, which is consumed, or at the next KANAL, which is left for the
    // outer loop to start its block.
    while (j < n) {
      const QString &z = zeilen.at(j);
      if (z == QLatin1String("/KANAL")) {
        ++j;
        break;
      }
      if (z == QLatin1String("KANAL"))
        break;
      teile(z, &key, &wert);
      const bool hatWert = wert != key;
      if (key == QLatin1String("BEZEICHNUNG")) {
        if (hatWert)
          kanal->setBezeichnung(ohneSteuerzeichen(wert));
      } else if (key == QLatin1String("EINHEIT")) {
        if (hatWert)
          kanal->setEinheit(ohneSteuerzeichen(wert));
      } else if (key == QLatin1String("AKTIV")) {
        kanal->setAktiv(wert.toUpper() == QLatin1String("JA"));
      } else if (key == QLatin1String("IO")) {
        kanal->setEingang(wert.toUpper() == QLatin1String("EINGANG"));
      } else if (key == QLatin1String("GRUPPEN_ID")) {
        kanal->addGruppenId(zahl(wert));
      } else if (key == QLatin1String("TYP")) {
        // Only the low 8 bits are kept: TYP 300 gives 44.
        kanal->setTyp(quint8(zahl(wert) & 0xFF));
      } else if (key == QLatin1String("TEILER")) {
        bool ok = false;
        const double t = wert.toDouble(&ok);
        // A TEILER that is not a number, infinite or NaN gives 1.0.
        kanal->setTeiler(ok && std::isfinite(t) ? t : 1.0);
      } else if (key == QLatin1String("LAYER")) {
        kanal->setLayer(wert.toUpper() == QLatin1String("JA"));
      } else if (key == QLatin1String("WARNUNG")) {
        bool ok = false;
        const double w = wert.toDouble(&ok);
        kanal->setWarnung(ok ? w : 0.0);
      } else if (key == QLatin1String("ROLLE")) {
        // Our own key: readers that do not know it pass over it, and a word
        // this version does not know leaves the role to the proposal.
        const Rolle rolle = rollen::ausSchluessel(wert);
        // The role is set only for a word that maps to a role other than Keine, or for the word
        // "Keine" itself in any case.
        if (hatWert && (rolle != Rolle::Keine ||
                        wert.trimmed().compare(QLatin1String("Keine"), Qt::CaseInsensitive) == 0))
          kanal->setRolle(rolle, true);
      } else if (key == QLatin1String("FARBE")) {
        // Missing components stay 0 and each is clamped to 0..255: "300\t-5" gives (255, 0, 0).
        const QStringList teileFarbe = wert.split(QLatin1Char('\t'));
        int rgb[3] = {0, 0, 0};
        for (int k = 0; k < 3 && k < teileFarbe.size(); ++k)
          rgb[k] = qBound(0, zahl(teileFarbe.at(k)), 255);
        kanal->setFarbe(QColor(rgb[0], rgb[1], rgb[2]));
        kanal->setFarbeGewaehlt(true);
      } else if (z == QLatin1String("AktiveFunktion")) {
        // The value-text list ends the block.
        ++j;
        // Each "number=text" line adds a value text, e.g. "1.5 = Ein" gives ("Ein", 1.5); lines
        // without "=", with an unparsable number or empty text are skipped.
        while (j < n) {
          const QString &t = zeilen.at(j);
          if (t == QLatin1String("KANAL"))
            break;
          ++j;
          if (t == QLatin1String("/AktiveFunktion") || t == QLatin1String("/KANAL"))
            break;
          const qsizetype gleich = t.indexOf(QLatin1Char('='));
          if (gleich < 0)
            continue;
          bool ok = false;
          const double w = t.left(gleich).trimmed().toDouble(&ok);
          const QString text = ohneSteuerzeichen(t.mid(gleich + 1).trimmed());
          if (!ok || text.isEmpty())
            continue;
          kanal->addWertText(WertText{text, w});
        }
        // The block ends with its value-text list: keys after it are not read.
        break;
      }
      ++j;
    }
    i = j;
  }

  // Channels that no block named get default attributes; their colours are
  // line colours for colour-blind readers, none like a colour the file gave.
  QList<unsigned> vergeben;
  // Colours the file chose for named channels are collected so the default colours avoid them;
  // ohneName counts the channels that need one.
  int ohneName = 0;
  for (int k = 0; k < kanaele.size(); ++k) {
    if (benannt.at(k)) {
      if (kanaele.at(k)->getFarbeGewaehlt())
        vergeben.append(unsigned(kanaele.at(k)->getRgbWert()));
    } else {
      ++ohneName;
    }
  }
  const QList<unsigned> farben = chart::ChartColor::distinctLineColors(ohneName, vergeben);
  int naechste = 0;
  for (int k = 0; k < kanaele.size(); ++k) {
    if (benannt.at(k))
      continue;
    Element *kanal = kanaele.at(k);
    kanal->setBezeichnung(QStringLiteral("Kanal ") + QString::number(k));
    kanal->setEingang(true);
    kanal->setAktiv(true);
    // QList::value() gives 0 for an index past the end, so a short colour list yields black.
    kanal->setFarbe(QColor::fromRgb(QRgb(farben.value(naechste++))));
    kanal->setFarbeGewaehlt(false);
  }
  return true;
}

namespace {

const QString DruckTextSchluessel = QStringLiteral("DruckText");

// The print text as header lines, one "DruckText" line per line of text.
QStringList druckTextZeilen(const QString &text) {
  // "A\r\nB\n" becomes "A\nB" and gives two lines; a text of only blanks and line breaks gives
  // none.
  QStringList zeilen;
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  while (t.endsWith(QLatin1Char('\n')))
    t.chop(1);
  if (t.trimmed().isEmpty())
    return zeilen;
  for (const QString &z : t.split(QLatin1Char('\n')))
    zeilen << DruckTextSchluessel + QLatin1Char('\t') + ohneSteuerzeichen(z);
  return zeilen;
}

} // namespace

// Replaces the print text lines of a file's lines by `text`: they go where
// the old ones were, else after the header.
void Definition::setzeDruckText(QStringList &zeilen, const QString &text) {
  // Only the header is searched, up to the first KANAL; every DruckText line there is removed and
  // the first one's position kept, and removeAt(i--) keeps the index on the line that moved up.
  int stelle = -1;
  for (int i = 0; i < zeilen.size(); ++i) {
    if (zeilen.at(i).trimmed() == QLatin1String("KANAL"))
      break;
    if (schluessel(zeilen.at(i)).compare(DruckTextSchluessel, Qt::CaseInsensitive) == 0) {
      if (stelle < 0)
        stelle = i;
      zeilen.removeAt(i--);
    }
  }
  // Without old lines the new ones go after the last DateiVersion, DateiZuordnung or
  // DateiBeschreibung line of the header, or at the top when there is none.
  if (stelle < 0) {
    stelle = 0;
    for (int i = 0; i < zeilen.size(); ++i) {
      const QString k = schluessel(zeilen.at(i));
      if (k.compare(QLatin1String("DateiVersion"), Qt::CaseInsensitive) == 0 ||
          k.compare(QLatin1String("DateiZuordnung"), Qt::CaseInsensitive) == 0 ||
          k.compare(QLatin1String("DateiBeschreibung"), Qt::CaseInsensitive) == 0)
        stelle = i + 1;
      if (zeilen.at(i).trimmed() == QLatin1String("KANAL"))
        break;
    }
  }
  const QStringList neu = druckTextZeilen(text);
  for (int i = 0; i < neu.size(); ++i)
    zeilen.insert(stelle + i, neu.at(i));
}

QString Definition::leseDruckText(const QString &pfad) {
  QStringList zeilen;
  if (pfad.isEmpty() || !leseZeilen(pfad, &zeilen, maxDateiGroesse))
    return QString();
  QStringList text;
  for (const QString &z : std::as_const(zeilen)) {
    if (z.trimmed() == QLatin1String("KANAL"))
      break;
    const qsizetype tab = z.indexOf(QLatin1Char('\t'));
    // A tab at position 0 means no key, so such a line is not taken.
    if (tab > 0 && z.left(tab).trimmed().compare(DruckTextSchluessel, Qt::CaseInsensitive) == 0)
      text << z.mid(tab + 1);
  }
  return text.join(QLatin1Char('\n'));
}

QString Definition::dateiName(QString beschreibung) {
  for (QChar &c : beschreibung)
    if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\'))
      c = QLatin1Char('_');
  // A leading dot would hide the file from the list.
  if (beschreibung.startsWith(QLatin1Char('.')))
    beschreibung[0] = QLatin1Char('_');
  return beschreibung;
}

bool Definition::schreibeNeu(const QString &pfad, const QVector<Element *> &kanaele, int formatNummer,
                             const QString &beschreibung, const QString &druckText) {
  QStringList z;
  // The format number and description are always written shifted, the ".bin" form, whatever the
  // suffix of `pfad`.
  z << QStringLiteral("DateiVersion\t1.01");
  z << QStringLiteral("DateiZuordnung\t") + verschiebeAuf(QString::number(formatNummer));
  z << QStringLiteral("DateiBeschreibung\t") + verschiebeAuf(beschreibung);
  z << druckTextZeilen(druckText);
  z << QString();
  z << QStringLiteral("KanalAnzahl\t") + QString::number(kanaele.size());
  z << QString();
  for (int i = 0; i < kanaele.size(); ++i) {
    const Element *k = kanaele.at(i);
    z << QStringLiteral("KANAL");
    // The ID is the channel's index, which anwenden() uses to find the channel again.
    z << QStringLiteral("\tID\t") + QString::number(i);
    z << QStringLiteral("\tBEZEICHNUNG\t") + k->getBezeichnung();
    z << QStringLiteral("\tFARBE\t") + farbText(k->getFarbe());
    z << (k->getEingang() ? QStringLiteral("\tIO\tEingang") : QStringLiteral("\tIO\tAusgang"));
    z << (k->getAktiv() ? QStringLiteral("\tAKTIV\tJA") : QStringLiteral("\tAKTIV\tNEIN"));
    if (k->getRolleGesetzt())
      z << rollenZeile(k);
    z << QStringLiteral("/KANAL");
    z << QString();
  }
  return schreibeZeilen(pfad, z);
}

// Only the first line with that key (exact case) is replaced; the value is written as given,
// without the ".bin" shift.
void Definition::setzeKopfWert(const QString &key, const QString &wert) {
  for (QString &z : zeilen) {
    if (schluessel(z) == key) {
      z = key + QLatin1Char('\t') + wert;
      return;
    }
  }
  // A file without this header line would never be offered again: add it
  // after the format line (or at the top).
  qsizetype pos = 0;
  for (qsizetype i = 0; i < zeilen.size(); ++i) {
    if (schluessel(zeilen.at(i)) == QLatin1String("DateiZuordnung")) {
      pos = i + 1;
      break;
    }
  }
  zeilen.insert(pos, key + QLatin1Char('\t') + wert);
}

void Definition::setzeKanalWert(int id, const QString &key, const QString &wert, const Element *kanal) {
  const qsizetype n = zeilen.size();
  qsizetype idZeile = -1;
  // The ID line is searched across the whole buffer, header included; the first line with key "ID"
  // and a matching number wins.
  for (qsizetype i = 0; i < n; ++i) {
    const QString z = zeilen.at(i).trimmed();
    QString k, v;
    teile(z, &k, &v);
    if (k == QLatin1String("ID") && zahl(v) == id) {
      idZeile = i;
      break;
    }
  }
  const QString neueZeile = QLatin1Char('\t') + key + QLatin1Char('\t') + wert;

  if (idZeile < 0) {
    // No block for this channel yet: append one, with its role so that it
    // reads back as it is now.
    if (!zeilen.isEmpty() && !zeilen.last().trimmed().isEmpty())
      zeilen << QString();
    // The new block is separated from the text before it by an empty line and gets an IO line when
    // a channel is given.
    zeilen << QStringLiteral("KANAL") << QStringLiteral("\tID\t") + QString::number(id) << neueZeile;
    if (kanal)
      zeilen << (kanal->getEingang() ? QStringLiteral("\tIO\tEingang") : QStringLiteral("\tIO\tAusgang"));
    zeilen << QStringLiteral("/KANAL") << QString();
    return;
  }

  // The block around the ID line: from its "KANAL" to its "/KANAL", the next
  // "KANAL" or the end. Keys after a value-text list are not read, so the
  // search ends there too.
  qsizetype anfang = 0;
  // The block starts after the nearest KANAL or /KANAL above the ID line, or at the top of the
  // buffer.
  for (qsizetype i = idZeile - 1; i >= 0; --i) {
    const QString z = zeilen.at(i).trimmed();
    if (z == QLatin1String("KANAL")) {
      anfang = i + 1;
      break;
    }
    if (z == QLatin1String("/KANAL")) {
      anfang = i + 1;
      break;
    }
  }
  qsizetype ende = n;
  for (qsizetype i = idZeile + 1; i < n; ++i) {
    const QString z = zeilen.at(i).trimmed();
    if (z == QLatin1String("KANAL") || z == QLatin1String("/KANAL") || z == QLatin1String("AktiveFunktion")) {
      ende = i;
      break;
    }
  }
  // The first line of the block with that key is replaced as a whole by the tab-indented form.
  for (qsizetype i = anfang; i < ende; ++i) {
    if (schluessel(zeilen.at(i)) == key) {
      zeilen[i] = neueZeile;
      return;
    }
  }
  // Missing in its own block: add it there. At the end of the file, keep it
  // before trailing empty lines.
  qsizetype pos = ende;
  // Example: a block that runs to the end of the buffer and is followed by two empty lines gets
  // the new key before those lines, but never above the line after the ID.
  if (ende == n)
    while (pos > idZeile + 1 && zeilen.at(pos - 1).trimmed().isEmpty())
      --pos;
  zeilen.insert(pos, neueZeile);
}

// Channel i is written to the block with ID i; AKTIV goes out as "Ja"/"Nein", which anwenden()
// reads back case-insensitively.
void Definition::umschreiben(const QVector<Element *> &kanaele) {
  for (int i = 0; i < kanaele.size(); ++i) {
    const Element *k = kanaele.at(i);
    setzeKanalWert(i, QStringLiteral("BEZEICHNUNG"), k->getBezeichnung(), k);
    setzeKanalWert(i, QStringLiteral("FARBE"), farbText(k->getFarbe()), k);
    setzeKanalWert(i, QStringLiteral("AKTIV"), k->getAktiv() ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                   k);
    if (k->getRolleGesetzt())
      setzeKanalWert(i, QStringLiteral("ROLLE"), rollenWert(k), k);
  }
}

// Lines up to "GRUPPEN" are skipped, and without that line the list is empty. Empty lines and
// lines starting with "#" are ignored.
QStringList Definition::leseGruppen(QString pfad) {
  QStringList zeilenDatei;
  QStringList gruppen;
  if (!leseZeilen(pfad, &zeilenDatei, maxDateiGroesse))
    return gruppen;
  bool drin = false;
  for (const QString &roh : std::as_const(zeilenDatei)) {
    const QString z = roh.trimmed();
    if (!drin) {
      drin = (z == QLatin1String("GRUPPEN"));
      continue;
    }
    if (z == QLatin1String("/GRUPPEN"))
      break;
    if (z.isEmpty() || z.startsWith(QLatin1Char('#')))
      continue;
    // "Heizung\tAktiv" gives "Heizung", "#Aktiv#"; a line without "\tAktiv" is taken whole with
    // "*Aktiv*".
    if (z.contains(QLatin1String("\tAktiv"))) {
      gruppen << z.left(z.indexOf(QLatin1Char('\t'))) << QStringLiteral("#Aktiv#");
    } else {
      gruppen << z << QStringLiteral("*Aktiv*");
    }
  }
  return gruppen;
}
