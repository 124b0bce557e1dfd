#ifndef QX230_FORMAT_H
#define QX230_FORMAT_H

#include "dozuzivging.h"
#include "qx230core.h"
#include "qx230element.h"
#include "translation.h"

namespace qx230 {

// The plug-in object: the program's door to the reader core. It keeps the
// opened file list and what the last reading found, shows the refusal message
// and advances the program's progress bar.
class Format : public Dozuzivging {
public:
  Format();
  ~Format() override;

  QString Version() override;
  void setDefPfad(QString pfad) override;
  bool OpenLog(int art) override;
  bool OpenFile(QStringList dateiListe) override;
  qint32 getFormatID() override;
  qint32 Optionen(QString befehl, int wert) override;
  LogDaten ReadLog() override;
  QList<QStringList> Informationen() override;
  QStringList getMenueTexte_Datei() override;
  QList<QStringList> getMenueTexte_Optional() override;
  bool MultiSelection() override;
  QStringList DateiEndung() override;
  qint32 ID() override;
  qint32 needConfig() override;

  void readKanalInfoBlock(Element *erster, int anzahl, QByteArray block);
  quint16 CheckSum(short *daten, unsigned short anzahlBytes);
  QString OffeneDateien(QStringList liste);
  quint32 getArrSize() const { return arrSize; }

  // Where the default definition "tmp.bin" goes: the application property
  // "definitionsVerzeichnis" when set (tests, relocated installations), else
  // the program's directory + "/Definitionsdateien".
  static QString definitionsVerzeichnis();

  QString defPfad;
  QStringList dateien;
  QStringList dateiTage;      // path, first and last day of every file read (INFORMATION_DATEITAGE)
  Element *kanaele = nullptr; // one per channel after ReadLog(); owned
  QString reglerKennung;
  QString reglerSoftware;
  QString versionText;
  quint32 arrSize = 0;
  qint32 formatID = STANDARD_FORMAT_ID;
  QDateTime *zeitstempel = nullptr; // handed to the program by ReadLog(); not owned
  Translation translation;

private:
  int anzahlKanaele = 0;
  Auslassungen ausgelassen; // what the last ReadLog() left out
  QStringList lesefehler;   // why the last ReadLog() delivered no channel; empty when it did
  QStringList ablehnungen;  // the refused files of the last OpenFile() as INFORMATION_ABGELEHNT
};

} // namespace qx230

#endif // QX230_FORMAT_H
