// Plug-in management: the interface version check, the scan of the plug-in
// directory and the protocol that hands out one plug-in at a time.

#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "formatlibrary.h"
#include "testplugins.h"

#include <QTemporaryDir>
#include <QTest>

// Qt Test fixture for the plug-in manager; each private slot is run as one test, with init()
// before and cleanup() after it.
class PluginManagerTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void versionCheck_data();
  void versionCheck();
  void scanTakesOnlyUsablePlugins();
  void repeatedScansKeepTheLists();
  void copiedInPluginIsFoundWithoutRestart();
  void iterationHandsOutOnePluginAtATime();
  void releaseOfAForeignInstanceIsRefused();
  void vanishedPluginEndsTheIteration();
  void findFormatKeepsTheMatchLoaded();

private:
  // Builds the absolute path of a file in the temporary directory, in the form the expected
  // plug-in lists are compared against.
  QString path(const QString &name) const { return dir->path() + u'/' + name; }

  QTemporaryDir *dir = nullptr;
};

// Runs before every test function, so each test starts with a new, empty plug-in directory that
// cleanup() deletes again.
void PluginManagerTest::init() {
  dir = new QTemporaryDir;
  QVERIFY(dir->isValid());
}

void PluginManagerTest::cleanup() {
  delete dir;
  dir = nullptr;
}

// The rows expect a major of exactly 1 and a minor, read as an integer, of at most 2, with further
// fields ignored; "1.3" reads minor 3 like "1.03" and is refused, while "1.0002" reads 2 and is
// accepted.
void PluginManagerTest::versionCheck_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<bool>("supported");
  QTest::newRow("further fields after 1.02") << "1.02.00.5" << true;
  QTest::newRow("leading zero in major") << "01.2" << true;
  QTest::newRow("lowest interface") << "1.00" << true;
  QTest::newRow("minor above range") << "1.03" << false;
  QTest::newRow("one-digit minor is 1.03") << "1.3" << false;
  QTest::newRow("major above range") << "2.0" << false;
  QTest::newRow("major zero") << "0.9" << false;
  QTest::newRow("no dot") << "1" << false;
  QTest::newRow("empty minor") << "1." << false;
  QTest::newRow("empty major") << ".2" << false;
  QTest::newRow("not numbers") << "a.b" << false;
  QTest::newRow("three-digit major") << "100.1" << false;
  QTest::newRow("signed minor") << "1.-5" << false;
  QTest::newRow("blank in minor") << "1. 2" << false;
  QTest::newRow("leading zeros in minor") << "1.0002" << true;
  QTest::newRow("empty") << "" << false;
}

void PluginManagerTest::versionCheck() {
  QFETCH(QString, version);
  QFETCH(bool, supported);
  QCOMPARE(FormatLibrary::isSupportedVersion(version), supported);
}

// Only "QX" names with the platform suffix that create a plug-in of a
// supported version are listed; the version line is cut to 12 characters.
void PluginManagerTest::scanTakesOnlyUsablePlugins() {
  // Of these entries only QXGood.so and QXMemo.so are expected in the lists; "1.02.00.3348" is
  // exactly 12 characters long.
  QVERIFY(installPlugins(dir->path(), {"QXGood.so", "QXGood.so>qxgood.so", "QXGood.so>QXGood.so.bak",
                                       "QXNoFactory.so", "QXNull.so", "QXV103.so", "QXMemo.so"}));
  DLLVerwaltung manager(dir->path());
  QCOMPARE(manager.listFormats(), QStringList({path("QXGood.so"), path("QXMemo.so")}));
  QCOMPARE(manager.versionTexts, QStringList({"QXGood.so 1.02.00.3348", "QXMemo.so 01.2"}));
}

void PluginManagerTest::repeatedScansKeepTheLists() {
  QVERIFY(installPlugins(dir->path(), {"QXGood.so", "QXMemo.so"}));
  DLLVerwaltung manager(dir->path());
  const QStringList paths = manager.listFormats();
  const QStringList texts = manager.versionTexts;
  // Scanning again must not append duplicates to either list.
  manager.scan();
  manager.scan();
  QCOMPARE(manager.versionTexts, texts);
  QCOMPARE(manager.listFormats(), paths);
  QCOMPARE(paths.size(), 2);
}

void PluginManagerTest::copiedInPluginIsFoundWithoutRestart() {
  // The manager is created on an empty directory; the plug-in is copied in afterwards.
  DLLVerwaltung manager(dir->path());
  QVERIFY(manager.versionTexts.isEmpty());
  QVERIFY(installPlugins(dir->path(), {"QXGood.so"}));
  // QTRY_COMPARE polls while running the event loop until its timeout, so the manager must notice
  // the new file without an explicit scan() call.
  QTRY_COMPARE(manager.versionTexts, QStringList{"QXGood.so 1.02.00.3348"});
}

void PluginManagerTest::iterationHandsOutOnePluginAtATime() {
  QVERIFY(installPlugins(dir->path(), {"QXGood.so", "QXMemo.so"}));
  DLLVerwaltung manager(dir->path());
  QVERIFY(manager.hasFormats());

  // The first plug-in handed out has ID 110 and the second has ID 100.
  Dozuzivging *first = manager.nextFormat();
  QVERIFY(first);
  QCOMPARE(first->ID(), 110);
  // While one plug-in is loaded, nextFormat() repeats it, hasFormats() is false and findFormat()
  // gives null.
  QCOMPARE(manager.nextFormat(), first); // the same instance until released
  QVERIFY(!manager.hasFormats());        // no new iteration while one is loaded
  QVERIFY(!manager.findFormat(110));

  QVERIFY(manager.releaseFormat(first));
  Dozuzivging *second = manager.nextFormat();
  QVERIFY(second);
  QCOMPARE(second->ID(), 100);
  QVERIFY(manager.releaseFormat(second));
  // After both have been released, nextFormat() returns null, which ends the iteration.
  QVERIFY(!manager.nextFormat());

  QVERIFY(manager.hasFormats()); // a new iteration starts from the first
  Dozuzivging *again = manager.nextFormat();
  QVERIFY(again);
  QCOMPARE(again->ID(), 110);
  QVERIFY(manager.releaseFormat(again));
}

void PluginManagerTest::releaseOfAForeignInstanceIsRefused() {
  QVERIFY(installPlugins(dir->path(), {"QXGood.so"}));
  DLLVerwaltung manager(dir->path());
  DLLVerwaltung other(dir->path());
  QVERIFY(manager.hasFormats() && other.hasFormats());
  Dozuzivging *mine = manager.nextFormat();
  Dozuzivging *foreign = other.nextFormat();
  QVERIFY(mine && foreign && mine != foreign);

  // Neither an instance loaded by another manager nor null may be released; the loaded plug-in
  // stays handed out.
  QVERIFY(!manager.releaseFormat(foreign));
  QVERIFY(!manager.releaseFormat(nullptr));
  QCOMPARE(manager.nextFormat(), mine);
  QCOMPARE(mine->ID(), 110); // still alive and usable
  QVERIFY(manager.releaseFormat(mine));
  // Releasing the same instance twice fails the second time.
  QVERIFY(!manager.releaseFormat(mine));
  QVERIFY(other.releaseFormat(foreign));

  // A FormatLibrary used on its own keeps its path once load() has succeeded.
  FormatLibrary library;
  library.setPath(path("QXGood.so"));
  Dozuzivging *loaded = library.load();
  QVERIFY(loaded);
  QVERIFY(!library.setPath(path("QXMemo.so"))); // the path is fixed while loaded
  QCOMPARE(library.currentPath(), path("QXGood.so"));
}

// A listed plug-in whose file has gone since the scan is not offered; the
// iteration ends there (the next hasFormats() starts afresh).
void PluginManagerTest::vanishedPluginEndsTheIteration() {
  QVERIFY(installPlugins(dir->path(), {"QXGood.so", "QXMemo.so"}));
  DLLVerwaltung manager(dir->path());
  QVERIFY(manager.hasFormats());
  // The file is deleted after hasFormats() has started the iteration.
  QVERIFY(QFile::remove(path("QXGood.so")));
  QVERIFY(!manager.nextFormat());
}

void PluginManagerTest::findFormatKeepsTheMatchLoaded() {
  QVERIFY(installPlugins(dir->path(), {"QXGood.so", "QXMemo.so"}));
  DLLVerwaltung manager(dir->path());
  // An ID that no plug-in has gives null.
  QVERIFY(!manager.findFormat(120));

  QVERIFY(QFile::remove(path("QXGood.so"))); // skipped, not the end of the search
  Dozuzivging *memo = manager.findFormat(100);
  QVERIFY(memo);
  QCOMPARE(memo->ID(), 100);
  // The match stays loaded, so another iteration or search is refused until it is released.
  QVERIFY(!manager.hasFormats());
  QVERIFY(!manager.findFormat(100));
  // nextFormat() returns the instance that findFormat() left loaded.
  QCOMPARE(manager.nextFormat(), memo);
  QVERIFY(manager.releaseFormat(memo));
}

// Creates a QCoreApplication without a GUI, which provides the event loop that QTRY_COMPARE needs.
QTEST_GUILESS_MAIN(PluginManagerTest)
#include "tst_pluginmanager.moc"
