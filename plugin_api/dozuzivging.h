#ifndef DOZUZIVGING_H
#define DOZUZIVGING_H

// The contract between heliada and its format plug-ins. Both sides compile this
// very header; the order of the virtual operations is part of the binary
// contract and must never change.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

class QProgressBar;

// What ReadLog() hands back. Ownership of both arrays passes to the caller:
// the plug-in never frees them, and they outlive the plug-in object.
struct LogDaten {
  qint32 anzahl = 0;                // N, number of time slots (rows)
  qint32 reserve = 0;               // always 0
  QDateTime *zeitstempel = nullptr; // N local times, strictly increasing on a fixed grid
  QVector<double *> kanalWerte;     // one array of N doubles per channel; 1.7e308 = no reading
};

// Marks a slot without a reading in every value array.
constexpr double KEIN_WERT = 1.7e308;

class Dozuzivging {
public:
  Dozuzivging() = default;
  Dozuzivging(const Dozuzivging &) = delete;
  Dozuzivging &operator=(const Dozuzivging &) = delete;
  virtual ~Dozuzivging() = default;

  // 1. Interface and plug-in version, "major.minor[.more]"; the program accepts 1.00 to 1.02.
  virtual QString Version() = 0;
  // 2. Path of the definition file chosen for the opened files (may be empty).
  virtual void setDefPfad(QString pfad) = 0;
  // 3. Asks the user for files and opens them through OpenFile(); the argument is unused.
  virtual bool OpenLog(int art) = 0;
  // 4. Checks the given files and keeps those it can read; true when at least one was accepted. It
  // shows nothing itself: the refused files with their reasons and the accepted ones in reading order
  // are in Informationen() (INFORMATION_ABGELEHNT, INFORMATION_LESEREIHENFOLGE).
  virtual bool OpenFile(QStringList dateien) = 0;
  // 5. Identifier of the opened files' format; selects the matching definition files.
  virtual qint32 getFormatID() = 0;
  // 6. Runs an optional plug-in command (see getMenueTexte_Optional()); 1 asks the program to rebuild its
  // menus.
  virtual qint32 Optionen(QString befehl, int wert) = 0;
  // 7. Reads all accepted files into one time grid. Call once, after OpenFile() and setDefPfad().
  virtual LogDaten ReadLog() = 0;
  // 8. Descriptive texts of the opened files; valid after ReadLog() (the lists of OpenFile() already
  // after OpenFile(); keys in informationen.h).
  virtual QList<QStringList> Informationen() = 0;
  // 9. Texts of the plug-in's entries in the program's file menu.
  virtual QStringList getMenueTexte_Datei() = 0;
  // 10. Optional menus: per menu a list of title followed by its command texts; may be empty.
  virtual QList<QStringList> getMenueTexte_Optional() = 0;
  // 11. True when several files may be opened together as one logging.
  virtual bool MultiSelection() = 0;
  // 12. File patterns the plug-in reads, such as "*.dlf".
  virtual QStringList DateiEndung() = 0;
  // 13. Plug-in identifier (100 data carrier, 110, 120).
  virtual qint32 ID() = 0;
  // 14. Non-zero when the plug-in needs a configuration before use.
  virtual qint32 needConfig() = 0;

  // Set by the program before ReadLog(); the plug-in only advances its value. May be null.
  QProgressBar *progressBar = nullptr;
};

// Signature of the factory every plug-in exports as plain "showMsg".
using ShowMsgFunction = Dozuzivging *(*)();

#endif // DOZUZIVGING_H
