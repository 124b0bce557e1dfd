#ifndef DEFINITION_H
#define DEFINITION_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "definitionsdatei.h"

class Element;

// Definition files ("*.bin", "*.txt" in Definitionsdateien): listing them for a
// format, applying one to the channels, writing a new one and rewriting the
// names, colours and on/off states of an existing one.
//
// The file format lives in definition.cpp, the dialog flow of saving
// (neueDatei, frageBeschreibung, aktualisieren, konfigurationSpeichern) in
// definitionsdialog.cpp; only the latter asks or reports through the dialog
// seam.
//
// Files are written in the locale encoding (UTF-8 here) with "\r\n" line ends,
// always through QSaveFile so that a failed save leaves the old file intact. A
// file that is not valid in the locale encoding (8-bit files of older
// installations) is read as Windows-1252.
//
// In ".bin" files the values of DateiZuordnung and DateiBeschreibung are stored
// with every character code raised by one ("12" is stored as "23").
class Definition : public QObject {
  Q_OBJECT
public:
  explicit Definition(QObject *parent = nullptr);

  // Largest file that is offered in the list.
  static constexpr qint64 maxListenGroesse = 15000;
  // Largest file that is read at all, the same for the plug-in.
  static constexpr qint64 maxDateiGroesse = MAX_DEFINITIONSDATEI_BYTES;
  // Names, units and value texts longer than this are cut when applied.
  static constexpr int maxTextLaenge = 200;

  // Empty `beschreibung`: the descriptions of all files in `verzeichnis`
  // belonging to `formatNummer`, sorted by file name ignoring case (files with an
  // empty description and "tmp.txt" left out). Otherwise the full paths of the
  // files of that format whose description equals `beschreibung`.
  QStringList beschreibungen(int formatNummer, QString verzeichnis, QString beschreibung);
  // The description of the file when it belongs to `formatNummer`, else "".
  // Files larger than maxListenGroesse give "".
  QString leseBeschreibung(int formatNummer, QString pfad);

  // Applies the file to the channels (the first `anzahl` of `kanaele` can be
  // named by a block). Channels that no block names get "Kanal <n>", a free
  // colour of the line colours for colour-blind readers, the input role and the on state. A file that cannot
  // be read counts as a file without blocks (one over maxDateiGroesse also sets zuGrossUebersprungen).
  // Control characters in names, units and value texts become blanks. Returns true.
  bool anwenden(QString pfad, QVector<Element *> kanaele, int anzahl);
  // The last anwenden() skipped its file for its size.
  bool zuGrossUebersprungen = false;

  // Asks for a description and writes a new ".bin" file in `verzeichnis`.
  // Returns its path, or "" when cancelled or the file could not be written.
  QString neueDatei(QVector<Element *> kanaele, int formatNummer, QString verzeichnis);

  // The channel key ROLLE (the channel's role, rolle.h: "Kollektor" ...,
  // "Keine") is our own addition: it is read by anwenden(), and written by
  // schreibeNeu() and aktualisieren() for channels whose role the file or the
  // user gave; readers that do not know it ignore it.
  //
  // Rewrites BEZEICHNUNG, FARBE and AKTIV of every channel in the file `pfad`,
  // in place or (alsNeu) as a new file under a new description in
  // `verzeichnis`. Returns the path written, or `pfad` after a cancel or a
  // failure (both reported).
  QString aktualisieren(QVector<Element *> kanaele, QString pfad, bool alsNeu, int formatNummer,
                        QString verzeichnis);

  // The description dialog loop. Returns the entry as typed (without blanks
  // around it), or "" when cancelled. `endung` is the suffix of the file that
  // will be written, used to ask before replacing an existing one.
  QString frageBeschreibung(QString verzeichnis, QString endung = QStringLiteral("bin"));

  // The document's "save configuration" command without the document:
  // `definitionsPfad` is the file applied at loading ("" when none),
  // `tmpDefinition` whether its base name is "tmp". Returns the document's new
  // definition path.
  // `druckText` is saved with the configuration (see leseDruckText()).
  static QString konfigurationSpeichern(const QString &definitionsPfad, bool tmpDefinition,
                                        const QVector<Element *> &kanaele, int formatNummer,
                                        const QString &verzeichnis, const QString &druckText = QString());

  // The print text saved with a configuration: the values of the "DruckText"
  // lines before the first channel block, one line of text each, joined by
  // line feeds; "" when the file has none. Readers that do not know the key
  // pass over those lines like any other unknown key.
  static QString leseDruckText(const QString &pfad);
  // The print text to write with the next save (aktualisieren, neueDatei).
  QString druckText;

  // The file name (without suffix) for a description: blanks, the separators
  // of folders and a leading dot become "_" ("Haus am See" gives
  // "Haus_am_See"). The
  // file keeps the description as typed, which the list shows.
  static QString dateiName(QString beschreibung);

  // Writes a new definition file for the channels without asking anything.
  // False when the file could not be written.
  static bool schreibeNeu(const QString &pfad, const QVector<Element *> &kanaele, int formatNummer,
                          const QString &beschreibung, const QString &druckText = QString());

  // Group names from a "GRUPPEN" ... "/GRUPPEN" block, each followed by
  // "#Aktiv#" (initially selected) or "*Aktiv*".
  QStringList leseGruppen(QString pfad);

  // Character shift of the header values of ".bin" files.
  static QString verschiebeAuf(QString text);
  static QString verschiebeAb(QString text);

  // Reads a text file: locale encoding, or Windows-1252 when the bytes are not
  // valid in it. Split into lines at "\r\n", "\n" or "\r"; a final line end
  // gives no extra empty line. False when it cannot be read or exceeds
  // `maxGroesse` bytes.
  static bool leseZeilen(const QString &pfad, QStringList *zeilen, qint64 maxGroesse);
  // Writes the lines, each followed by "\r\n", through QSaveFile.
  static bool schreibeZeilen(const QString &pfad, const QStringList &zeilen);

private:
  // Replaces the print text lines of `zeilen` (a file's lines) by `text`.
  static void setzeDruckText(QStringList &zeilen, const QString &text);
  // Sets BEZEICHNUNG, FARBE and AKTIV of every channel in `zeilen`, adding
  // keys and blocks that are missing.
  void umschreiben(const QVector<Element *> &kanaele);
  void setzeKopfWert(const QString &key, const QString &wert);
  void setzeKanalWert(int id, const QString &key, const QString &wert, const Element *kanal);

  // Line buffer while a file is rewritten.
  QStringList zeilen;
};

#endif // DEFINITION_H
