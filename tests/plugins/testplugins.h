#ifndef TESTPLUGINS_H
#define TESTPLUGINS_H

// Puts copies of the test plug-ins (built into TEST_PLUGIN_DIR) into a
// plug-in directory of the test's own.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

inline QString testPluginFile(const QString &name) {
  return QStringLiteral(TEST_PLUGIN_DIR "/") + name;
}

// Fills dir with the named plug-ins. A name may be "source>target" to copy a
// plug-in under another file name (e.g. "QXGood.so>qxgood.so").
inline bool installPlugins(const QString &dir, const QStringList &names) {
  QDir().mkpath(dir);
  for (const QString &entry : names) {
    const QStringList parts = entry.split(u'>');
    const QString target = dir + u'/' + parts.last();
    QFile::remove(target);
    if (!QFile::copy(testPluginFile(parts.first()), target)) {
      qWarning("cannot copy test plug-in %s", qPrintable(entry));
      return false;
    }
  }
  return true;
}

#endif // TESTPLUGINS_H
