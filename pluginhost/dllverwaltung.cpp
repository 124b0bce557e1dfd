/*
 * Finds format plug-ins in one directory and lends them out through one FormatLibrary, current, so
 * a manager holds at most one plug-in at a time. scan() tests each library with its own
 * FormatLibrary and releases it again, so only libraries whose factory and interface version pass
 * are listed. hasFormats() must come before nextFormat(). findFormat() and oeffnerFuer() run their
 * own walk and leave the matching plug-in loaded in current until releaseFormat(). A
 * QFileSystemWatcher schedules a delayed rescan when the directory changes.
 */
#include "dllverwaltung.h"

#include "dozuzivging.h"
#include "informationen.h"
#include "orte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimerEvent>

DLLVerwaltung::DLLVerwaltung(QObject *parent) : DLLVerwaltung(Orte::programm().formate, parent) {}

DLLVerwaltung::DLLVerwaltung(const QString &directory, QObject *parent)
    : QObject(parent), formatDir(directory) {
  connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &DLLVerwaltung::onDirectoryChanged);
  // Scanning here fills formatPaths and versionTexts before the first hasFormats(), and starts
  // watching if the directory already exists.
  scan();
}

DLLVerwaltung::~DLLVerwaltung() = default;

void DLLVerwaltung::watchDirectory() {
  // The directory may appear after start-up; watch it as soon as it exists.
  if (!watcher.directories().contains(formatDir) && QFileInfo(formatDir).isDir())
    watcher.addPath(formatDir);
}

void DLLVerwaltung::scan() {
  versionTexts.clear();
  watchDirectory();
  // Sorted by name, so that menus and lists come in the same order on every
  // file system; the prefix is matched case-sensitively.
  const QStringList names = QDir(formatDir).entryList({QStringLiteral("*") + FormatLibrary::librarySuffix()},
                                                      QDir::Files | QDir::CaseSensitive, QDir::Name);
  for (const QString &name : names) {
    // Only names starting with "QX" count; other libraries in the directory are skipped even when
    // they have the right suffix.
    if (!name.startsWith(QLatin1String("QX")))
      continue;
    const QString path = formatDir + u'/' + name;
    FormatLibrary probe;
    probe.setPath(path);
    Dozuzivging *plugin = probe.load();
    if (!plugin)
      continue;
    // Example: "QXdlf.so" whose Version() is "1.02" adds the line "QXdlf.so 1.02".
    versionTexts.append(name + u' ' + probe.versionText().left(12));
    if (!formatPaths.contains(path))
      formatPaths.append(path);
    // The probe is released at once, so a scan leaves no plug-in loaded and never touches current.
    probe.release(plugin);
  }
}

bool DLLVerwaltung::hasFormats() {
  if (current.isLoaded())
    return false;
  scan();
  if (formatPaths.isEmpty())
    return false;
  cursor = 0;
  return true;
}

Dozuzivging *DLLVerwaltung::nextFormat() {
  // A plug-in that is still loaded is handed out again instead of the next one, so a caller that
  // did not release it gets the same pointer.
  if (!current.isLoaded()) {
    if (cursor >= formatPaths.size())
      return nullptr;
    current.setPath(formatPaths.at(cursor));
    ++cursor;
  }
  return current.load();
}

bool DLLVerwaltung::releaseFormat(Dozuzivging *plugin) {
  return current.release(plugin);
}

Dozuzivging *DLLVerwaltung::findFormat(int id) {
  if (current.isLoaded())
    return nullptr;
  for (int i = 0; i < formatPaths.size(); ++i) {
    current.setPath(formatPaths.at(i));
    Dozuzivging *plugin = current.load();
    if (!plugin)
      continue;
    if (current.id() == id) {
      cursor = i;
      return plugin;
    }
    current.release(plugin);
  }
  return nullptr;
}

Dozuzivging *DLLVerwaltung::oeffnerFuer(const QStringList &dateien) {
  return oeffnerFuer(dateien, nullptr);
}

namespace {

// Adds the refused files of `plugin`'s information lists to `liste`, each
// path once.
void sammleAbgelehnte(Dozuzivging *plugin, QStringList *liste) {
  for (const QStringList &eintrag : plugin->Informationen()) {
    if (eintrag.value(0) != QLatin1String(INFORMATION_ABGELEHNT))
      continue;
    // After the key the entries come in threes, and i + 2 < size skips a cut-off last group.
    // Example: [key, a, c1, r1, b, c2] adds only a.
    for (int i = 1; i + 2 < eintrag.size(); i += 3) {
      bool bekannt = false;
      for (int k = 0; k < liste->size() && !bekannt; k += 3)
        bekannt = liste->at(k) == eintrag[i];
      if (!bekannt)
        *liste << eintrag[i] << eintrag[i + 1] << eintrag[i + 2];
    }
  }
}

} // namespace

Dozuzivging *DLLVerwaltung::oeffnerFuer(const QStringList &dateien, QStringList *abgelehnt) {
  if (abgelehnt)
    abgelehnt->clear();
  if (!hasFormats())
    return nullptr;
  QStringList alle;
  while (Dozuzivging *plugin = nextFormat()) {
    // When a plug-in accepts, only its own refusals are reported; those gathered from earlier
    // plug-ins in alle are dropped.
    if (plugin->OpenFile(dateien)) {
      if (abgelehnt)
        sammleAbgelehnte(plugin, abgelehnt);
      return plugin;
    }
    if (abgelehnt)
      sammleAbgelehnte(plugin, &alle);
    releaseFormat(plugin);
  }
  if (abgelehnt)
    *abgelehnt = alle;
  return nullptr;
}

QStringList DLLVerwaltung::listFormats() {
  scan();
  return formatPaths;
}

void DLLVerwaltung::onDirectoryChanged(const QString &) {
  if (rescanPending)
    return;
  // Changes within the next 50 ms find rescanPending set and start no timer, so a burst of copies
  // causes one scan.
  rescanPending = true;
  rescanTimer = startTimer(50);
}

void DLLVerwaltung::timerEvent(QTimerEvent *event) {
  if (event->timerId() != rescanTimer) {
    QObject::timerEvent(event);
    return;
  }
  killTimer(rescanTimer);
  rescanTimer = 0;
  rescanPending = false;
  scan();
}
