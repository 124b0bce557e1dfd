#ifndef DLLVERWALTUNG_H
#define DLLVERWALTUNG_H

#include "formatlibrary.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>

class Dozuzivging;

// Finds the format plug-ins in the plug-in directory and hands them out one
// at a time:
//
//   if (m.hasFormats())
//     while (Dozuzivging *p = m.nextFormat()) {
//       ... use p; keep it loaded and stop, or ...
//       m.releaseFormat(p);
//     }
//
// While a plug-in is handed out, no new iteration starts and findFormat()
// answers null. Every logging document owns its own manager, so the plug-in
// it reads with stays loaded while the window's manager is free.
class DLLVerwaltung : public QObject {
  Q_OBJECT
public:
  // Scans the program's plug-in directory (Orte::programm().formate).
  explicit DLLVerwaltung(QObject *parent = nullptr);
  // Scans the given directory instead.
  DLLVerwaltung(const QString &directory, QObject *parent = nullptr);
  ~DLLVerwaltung() override;

  QString directory() const { return formatDir; }

  // Rebuilds versionTexts and appends newly found plug-ins to the paths.
  void scan();
  // Rescans and starts an iteration; false while a plug-in is loaded or when
  // there is none.
  bool hasFormats();
  // The loaded plug-in, or the next one of the iteration; null at the end or
  // where a listed file no longer loads (which ends the iteration).
  Dozuzivging *nextFormat();
  // Gives back the loaded plug-in; false for any other pointer.
  bool releaseFormat(Dozuzivging *plugin);
  // Loads the first listed plug-in whose ID() is id and keeps it loaded;
  // null while another one is loaded or when none matches.
  Dozuzivging *findFormat(int id);
  // Hands the files to one plug-in after the other until one's OpenFile()
  // accepts them; that one stays loaded and is returned. Null when none
  // accepts (or a plug-in is loaded already).
  Dozuzivging *oeffnerFuer(const QStringList &dateien);
  // The same; `abgelehnt` receives the refused files the plug-ins name
  // (path, code, reason: the entries of their INFORMATION_ABGELEHNT lists):
  // the accepting plug-in's, or when none accepts every plug-in's, each file
  // once, with the first reason given for it.
  Dozuzivging *oeffnerFuer(const QStringList &dateien, QStringList *abgelehnt);
  // Rescans, then returns the full paths of all accepted plug-ins, in the
  // order they were first found.
  QStringList listFormats();

  // One line per plug-in accepted by the last scan: file name, a blank and the
  // first 12 characters of its version. Read by the about dialog.
  QStringList versionTexts;

public slots:
  // Coalesces bursts of directory changes into one rescan 50 ms later.
  void onDirectoryChanged(const QString &directory);

protected:
  void timerEvent(QTimerEvent *event) override;

private:
  void watchDirectory();

  int cursor = 0; // index into formatPaths of the next plug-in to hand out
  QString formatDir;
  QStringList formatPaths; // never shrinks; a scan only appends
  QFileSystemWatcher watcher;
  FormatLibrary current;
  bool rescanPending = false;
  int rescanTimer = 0;
};

#endif // DLLVERWALTUNG_H
