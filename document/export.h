#ifndef EXPORT_H
#define EXPORT_H

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "element.h"

class QIODevice;

// One channel column of the export, as plain data.
struct ExportKanal {
  bool aktiv = false;
  bool eingang = false;
  QString einheit;
  QString bezeichnung;
  int rot = 0, gruen = 0, blau = 0;
  QVector<int> gruppenIds;
  QList<WertText> wertTexte;
  const double *rohwerte = nullptr; // anzahl values, not owned
};

// Everything the export file is made of.
struct ExportDaten {
  int formatNummer = 0;
  QStringList gruppen;
  QVector<ExportKanal> kanaele;
  const QDateTime *zeitstempel = nullptr; // anzahl time stamps, not owned
  int anzahl = 0;
};

// The tab-separated text export of a logging: header rows describing every
// channel column, the name row and one row per sample with date, time and the
// raw values in German number format ("1.234,50"; a missing value as 250,00).
// Written in the locale encoding with "\r\n" line ends.
class Export : public QObject {
  Q_OBJECT
public:
  explicit Export(QObject *parent = nullptr);

  // Asks for the file (a name without suffix gets ".txt"), writes it, reports
  // the result and returns the directory to save in from now on (the chosen
  // file's, or `verzeichnis` after a cancel).
  QString exportiere(const ExportDaten &daten, QString verzeichnis);

  // The data of the channels over the logging's `anzahl` records at
  // `zeitstempel` (the document's, shared by every channel).
  static ExportDaten daten(const QVector<Element *> &kanaele, const QStringList &gruppen, int formatNummer,
                           int anzahl, const QDateTime *zeitstempel);

  // Writes the export file through QSaveFile, without any dialog. False when
  // the file could not be written (an existing file is then left as it was).
  static bool schreibe(const QString &pfad, const ExportDaten &daten);
  static bool schreibe(QIODevice *geraet, const ExportDaten &daten);

  // German number with two decimals and "." as thousands separator, exactly as
  // QLocale(QLocale::German).toString(wert, 'f', 2); 1.7e308 gives "250,00".
  // Writes into `ziel` (at least maxWertLaenge bytes) and returns the number of
  // bytes.
  static constexpr int maxWertLaenge = 448;
  static int formatiereWert(double wert, char *ziel);
  static QString formatiereWert(double wert);
};

#endif // EXPORT_H
