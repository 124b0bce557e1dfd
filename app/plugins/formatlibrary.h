#ifndef FORMATLIBRARY_H
#define FORMATLIBRARY_H

#include <QLibrary>
#include <QString>
#include <QStringList>

#include "dozuzivging.h"

// One holder of a plug-in library file. QLibrary objects of the same file
// share one handle, and (Qt 6.4) unload() on any of them unmaps the file even
// while another one still runs code from it. Every plug-in library of the
// program is therefore loaded through this class, which counts the holders
// per file and unloads only with the last one.
class PluginLibrary {
public:
  PluginLibrary() = default;
  explicit PluginLibrary(const QString &path) { load(path); }
  ~PluginLibrary() { unload(); }
  PluginLibrary(const PluginLibrary &) = delete;
  PluginLibrary &operator=(const PluginLibrary &) = delete;

  // Loads the file (after unloading a previous one); false when it cannot.
  bool load(const QString &path);
  bool isLoaded() const { return held; }
  QFunctionPointer resolve(const char *symbol);
  // The plug-in factory showMsg, or null.
  ShowMsgFunction factory();
  void unload();

private:
  QLibrary library;
  QString key; // canonical path: the count is kept per file
  bool held = false;
};

// One format plug-in library and, while loaded, the one plug-in object created
// by its factory. Invariant: loaded is true exactly when instance is not null;
// while loaded, the path cannot change.
class FormatLibrary {
public:
  FormatLibrary() = default;
  ~FormatLibrary();
  FormatLibrary(const FormatLibrary &) = delete;
  FormatLibrary &operator=(const FormatLibrary &) = delete;

  // Interface versions this program speaks, as major * 100 + minor.
  static constexpr int kLowestInterface = 100;
  static constexpr int kHighestInterface = 102;

  // True when a plug-in's Version() text names an interface in the range above:
  // "major.minor[.anything]" with 1 <= major <= 99 and 0 <= minor <= 99, both
  // plain decimal digits ("01.2" is 1.02).
  static bool isSupportedVersion(const QString &versionText);

  // Platform suffix of plug-in libraries (".so", ".dll", ".dylib").
  static QString librarySuffix();

  // Texts a plug-in returns may point into the library's own constant data
  // (string literals) and dangle once the library is unloaded. Everything
  // kept beyond the plug-in's lifetime goes through these copies.
  static QString ownCopy(const QString &text);
  static QStringList ownCopy(const QStringList &texts);

  // Stores the file to load next; refused (false) while a plug-in is loaded.
  bool setPath(const QString &path);
  QString currentPath() const { return path; }
  bool isLoaded() const { return loaded; }
  int id() const { return formatId; }
  QString versionText() const { return version; }

  // Loads the library, creates the plug-in through showMsg and checks its
  // interface version. Returns the loaded instance (the same one until it is
  // released) or null; a failed load leaves the library unloaded.
  Dozuzivging *load();

  // Destroys the instance and unloads the library, but only for the instance
  // this object loaded; false and no change otherwise.
  bool release(Dozuzivging *plugin);

private:
  PluginLibrary library;
  QString path;
  int formatId = 0;    // ID() of the loaded plug-in; 0 when empty
  QString version;     // Version() of the loaded plug-in; empty when empty
  bool loaded = false; // an accepted instance exists
  Dozuzivging *instance = nullptr;
};

#endif // FORMATLIBRARY_H
