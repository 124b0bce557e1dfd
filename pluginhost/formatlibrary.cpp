/*
 * Loads plug-in libraries in two layers. PluginLibrary loads a file with
 * QLibrary::PreventUnloadHint and resolves the showMsg factory. FormatLibrary uses it to create
 * one plug-in object, checks its Version() text and keeps the object until release(). A path must
 * be set before load(); release() clears it, so each new load needs setPath() again.
 */
#include "formatlibrary.h"

#include "dozuzivging.h"

#include <QFileInfo>

namespace {

// A plain run of ASCII digits, as the version fields are written. Signs,
// blanks and other number forms that QString::toInt would accept are refused.
bool parseDigits(QStringView text, int *value) {
  if (text.isEmpty() || text.size() > 9) // nine digits cannot overflow an int
    return false;
  int v = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9')
      return false;
    v = v * 10 + (c.unicode() - u'0');
  }
  *value = v;
  return true;
}

} // namespace

bool PluginLibrary::load(const QString &path) {
  unload();
  QFileInfo info(path);
  // Anything that is not an existing regular file is refused before QLibrary sees it.
  if (!info.isFile())
    return false;
  library.setFileName(info.absoluteFilePath());
  library.setLoadHints(QLibrary::PreventUnloadHint);
  return library.load();
}

QFunctionPointer PluginLibrary::resolve(const char *symbol) {
  return library.isLoaded() ? library.resolve(symbol) : nullptr;
}

ShowMsgFunction PluginLibrary::factory() {
  return reinterpret_cast<ShowMsgFunction>(resolve("showMsg"));
}

void PluginLibrary::unload() {
  if (library.isLoaded())
    library.unload();
}

FormatLibrary::~FormatLibrary() {
  if (loaded)
    release(instance);
}

bool FormatLibrary::isSupportedVersion(const QString &versionText) {
  const qsizetype firstDot = versionText.indexOf(u'.');
  if (firstDot < 0)
    return false;
  int major = 0;
  // A major that is not plain digits becomes 0, and the range check below then fails.
  if (!parseDigits(QStringView(versionText).left(firstDot), &major))
    major = 0;
  if (major < 1 || major > 99)
    return false;
  qsizetype nextDot = versionText.indexOf(u'.', firstDot + 1);
  if (nextDot < 0)
    nextDot = versionText.size();
  int minor = 0;
  // Example: "1.02.7" gives major 1 and minor 2, so interface 102, which is accepted. "1.3" gives
  // 103 and "1." an empty minor; both are refused.
  if (!parseDigits(QStringView(versionText).mid(firstDot + 1, nextDot - firstDot - 1), &minor) || minor > 99)
    return false;
  const int interface = major * 100 + minor;
  return interface >= kLowestInterface && interface <= kHighestInterface;
}

QString FormatLibrary::librarySuffix() {
#if defined(Q_OS_WIN)
  return QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
  return QStringLiteral(".dylib");
#else
  return QStringLiteral(".so");
#endif
}

bool FormatLibrary::setPath(const QString &newPath) {
  if (loaded)
    return false;
  path = newPath;
  return true;
}

Dozuzivging *FormatLibrary::load() {
  if (loaded)
    return instance;
  if (!path.isEmpty() && library.load(path)) {
    if (ShowMsgFunction factory = library.factory()) {
      instance = factory();
      if (instance) {
        version = instance->Version();
        formatId = instance->ID();
        if (isSupportedVersion(version)) {
          loaded = true;
          return instance;
        }
        // The object is deleted while its library is still loaded, because the object was created
        // by code in that library.
        delete instance;
        instance = nullptr;
        version.clear();
        formatId = 0;
      }
    }
  }
  library.unload();
  return nullptr;
}

bool FormatLibrary::release(Dozuzivging *plugin) {
  if (!loaded || plugin != instance)
    return false;
  delete instance;
  instance = nullptr;
  library.unload();
  path.clear();
  version.clear();
  formatId = 0;
  loaded = false;
  return true;
}
