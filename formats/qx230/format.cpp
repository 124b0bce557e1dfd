/*
 * Implements the program's plug-in for QX230 logging files on top of the reader core. OpenLog or
 * OpenFile checks the chosen files, keeps the accepted ones and the refusal reasons, and resets
 * the default definition. ReadLog then reads exactly those files, builds the channel records and
 * keeps the controller texts, the time stamps and what was left out. Informationen, called after
 * ReadLog, gathers all of this into the program's information lists. ReadLog replaces the file
 * list with the files actually read, in reading order.
 */
#include "format.h"

#include "anwendungseigenschaften.h"
#include "dialogseam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QVariant>

#include <new>

namespace qx230 {

Format::Format() : versionText(QString::asprintf("%d.%02d.%02d.%d%d", 1, 2, 0, 33483, 0)) {}

Format::~Format() {
  delete[] kanaele;
}

QString Format::Version() {
  return versionText;
}

void Format::setDefPfad(QString pfad) {
  defPfad = pfad;
}

bool Format::OpenLog(int art) {
  Q_UNUSED(art);
  const QStringList liste =
      DialogSeam::openFileNames(nullptr, QCoreApplication::translate("QX230", "Datei Öffnen"), QString(),
                                QCoreApplication::translate("QX230", "Logging File (*.dlf)"));
  return OpenFile(liste);
}

bool Format::OpenFile(QStringList dateiListe) {
  // The refused files and their reasons are not shown here: the program
  // asks for them through Informationen() and names them in one message.
  const DateiAuswahl auswahl = pruefeDateien(dateiListe, true);
  ablehnungen = ablehnungsListe(auswahl.gruende);
  dateien = auswahl.dateien;
  formatID = auswahl.formatID;
  // A definition of no channels replaces the default until ReadLog knows the channels.
  schreibeStandardDefinition(definitionsVerzeichnis(), {}, formatID, 0);
  return !dateien.isEmpty();
}

qint32 Format::getFormatID() {
  return formatID;
}

qint32 Format::Optionen(QString befehl, int wert) {
  Q_UNUSED(befehl);
  Q_UNUSED(wert);
  return 0;
}

LogDaten Format::ReadLog() {
  // The callback uses the bar set when ReadLog starts and does nothing when there is none.
  QProgressBar *balken = progressBar;
  auto fortschritt = [balken]() {
    if (balken)
      balken->setValue(balken->value() + 1);
  };
  LeseErgebnis e = leseLogging(dateien, defPfad, fortschritt);
  // From here on the list holds the files actually read, in reading order, without those left out.
  dateien = e.dateien;
  dateiTage = e.dateiTage;
  ausgelassen = e.ausgelassen;
  lesefehler = qx230::lesefehler(e);

  // Records from an earlier reading are released first, so pointers into them must not outlive
  // this call.
  delete[] kanaele;
  kanaele = nullptr;
  anzahlKanaele = e.kanaele.size();
  // The channel records are widgets: a host without a widget application (a
  // command-line tool) gets the values and the definition file without them.
  if (anzahlKanaele > 0 && qobject_cast<QApplication *>(QCoreApplication::instance())) {
    try {
      kanaele = new Element[anzahlKanaele];
    } catch (const std::bad_alloc &) {
      kanaele = nullptr; // the program needs only the values and the definition file
    }
    for (int i = 0; kanaele && i < anzahlKanaele; ++i) {
      kanaele[i].uebernehme(e.kanaele[i]);
      // The records point at the same value arrays that LogDaten hands to the program; nothing is
      // copied.
      kanaele[i].rohwerte = i < e.kanalWerte.size() ? e.kanalWerte[i] : nullptr;
    }
  }
  reglerKennung = e.reglerKennung;
  reglerSoftware = e.reglerSoftware;
  arrSize = e.anzahl;
  zeitstempel = e.zeitstempel;
  // Only version-300 files carry a channel information block, so only they rewrite the default
  // definition with their channels.
  if (e.mitKanalInfo)
    schreibeStandardDefinition(definitionsVerzeichnis(), e.kanaele, formatID, anzahlKanaele);

  LogDaten daten;
  daten.anzahl = qint32(e.anzahl);
  daten.reserve = 0;
  daten.zeitstempel = e.zeitstempel;
  daten.kanalWerte = e.kanalWerte;
  return daten;
}

QList<QStringList> Format::Informationen() {
  // The reading-order and file-day lists are appended last, each headed by its marker text.
  QList<QStringList> listen = informationen(versionText, translation.softwareText, reglerKennung,
                                            reglerSoftware, dateien, QDate::currentDate(), ausgelassen);
  if (!lesefehler.isEmpty())
    listen << lesefehler;
  if (!ablehnungen.isEmpty())
    listen << ablehnungen;
  if (!dateien.isEmpty())
    listen << QStringList{QString::fromLatin1(INFORMATION_LESEREIHENFOLGE)} + dateien;
  if (!dateiTage.isEmpty())
    listen << QStringList{QString::fromLatin1(INFORMATION_DATEITAGE)} + dateiTage;
  return listen;
}

QStringList Format::getMenueTexte_Datei() {
  return {QCoreApplication::translate("QX230", "RT400 logging öffnen..."),
          QCoreApplication::translate("QX230", "2507 logging öffnen...")};
}

QList<QStringList> Format::getMenueTexte_Optional() {
  return {};
}

bool Format::MultiSelection() {
  return true;
}

QStringList Format::DateiEndung() {
  return {QStringLiteral("*.dlf")};
}

qint32 Format::ID() {
  return 110;
}

qint32 Format::needConfig() {
  return 0;
}

void Format::readKanalInfoBlock(Element *erster, int anzahl, QByteArray block) {
  if (block.isEmpty() || !erster || anzahl <= 0)
    return;
  // The channel records go through KanalInfo copies, are filled from the block and are then taken
  // back over.
  QVector<KanalInfo> infos(anzahl);
  for (int i = 0; i < anzahl; ++i)
    infos[i] = erster[i].info();
  leseKanalInfoBlock(infos, anzahl, block);
  for (int i = 0; i < anzahl; ++i)
    erster[i].uebernehme(infos[i]);
}

quint16 Format::CheckSum(short *daten, unsigned short anzahlBytes) {
  return checkSum(reinterpret_cast<const qint16 *>(daten), anzahlBytes);
}

QString Format::OffeneDateien(QStringList liste) {
  return offeneDateien(liste);
}

QString Format::definitionsVerzeichnis() {
  // A directory set as an application property takes precedence over the program directory.
  if (QCoreApplication *app = QCoreApplication::instance()) {
    const QString gesetzt = app->property(anwendung::DEFINITIONS_VERZEICHNIS).toString();
    if (!gesetzt.isEmpty())
      return gesetzt;
  }
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Definitionsdateien");
}

} // namespace qx230
