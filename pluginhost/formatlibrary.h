#ifndef FORMATLIBRARY_H
#define FORMATLIBRARY_H

#include <QLibrary>
#include <QString>
#include <QStringList>

#include "dozuzivging.h"

// A plug-in library file as the program loads it. The file stays mapped
// after unload(): texts a plug-in hands out may point into its constant data
// (string literals), and QLibrary objects of one file share one handle, so
// that in Qt 6.4 unload() on one of them would unmap the code under the
// others. Every plug-in library of the program is loaded through this class.
class PluginLibrary {
public:
  PluginLibrary() = default;
  explicit PluginLibrary(const QString &path) { load(path); }
  ~PluginLibrary() { unload(); }
  PluginLibrary(const PluginLibrary &) = delete;
  PluginLibrary &operator=(const PluginLibrary &) = delete;

  // Loads the file (after unloading a previous one); false when it cannot.
  bool load(const QString &path);
  bool isLoaded() const { return library.isLoaded(); }
  QFunctionPointer resolve(const char *symbol);
  // The plug-in factory showMsg, or null.
  ShowMsgFunction factory();
  void unload();

private:
  QLibrary library;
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
