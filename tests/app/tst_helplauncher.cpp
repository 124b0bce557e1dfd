// The help launcher against a stand-in viewer (tests/support/standinassistant.h):
// the command line and environment it starts the viewer with, one viewer for
// every page request, the German collection when there is none for the
// language, the message when the viewer cannot be started or ends at once,
// and the end of the viewer with the launcher.

#include "helplauncher.h"
#include "scriptedresponder.h"
#include "standinassistant.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/types.h>

namespace {

// The record line expected for one page request: the viewer's record marks each line it read on
// its input with "stdin ", followed by the remote-control command carrying the page's help
// address.
QString page(const QString &name) {
  return QStringLiteral("stdin SetSource qthelp://Heliada2/doc/") + name;
}

// Signal 0 sends nothing and only tests whether the process exists and may be signalled. Values of
// 0 or below are rejected first, since kill(0, 0) would address the whole process group and
// succeed.
bool alive(qint64 pid) {
  return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// The last "pid " line wins, so after a restart this is the newest viewer's pid. A record without
// such a line gives 0, which alive() reports as not running.
qint64 viewerPid(const QStringList &record) {
  qint64 pid = 0;
  for (const QString &line : record)
    if (line.startsWith("pid "))
      pid = line.mid(4).toLongLong();
  return pid;
}

} // namespace

class HelpLauncherTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();
  void pageRequestsGoToOneViewer();
  void collectionOfTheLanguage_data();
  void collectionOfTheLanguage();
  void viewerThatDoesNotRun_data();
  void viewerThatDoesNotRun();
  void closedViewerIsStartedAgain();
  void destructionEndsTheViewer();

private:
  // Collections (empty files, the stand-in does not read them) for the codes.
  void makeCollections(const QStringList &codes);
  // The temporary directory serves as the program directory, where the launcher looks for
  // "assistant" (see the message text checked in viewerThatDoesNotRun). Its "Hilfe" subdirectory
  // serves as the collection directory that makeCollections fills.
  std::unique_ptr<HelpLauncher> makeLauncher() {
    return std::make_unique<HelpLauncher>(dir->path(), dir->path() + "/Hilfe");
  }

  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<ScriptedResponder> responder;
};

// Every test function gets a new directory and a new responder, so records, collections and
// counted requests never carry over between tests.
void HelpLauncherTest::init() {
  dir = std::make_unique<QTemporaryDir>();
  responder = std::make_unique<ScriptedResponder>();
}

void HelpLauncherTest::cleanup() {
  responder.reset();
  dir.reset();
}

void HelpLauncherTest::makeCollections(const QStringList &codes) {
  QDir().mkpath(dir->path() + "/Hilfe");
  for (const QString &code : codes)
    QVERIFY(QFile(dir->path() + "/Hilfe/hilfe_" + code + ".qhc").open(QIODevice::WriteOnly));
}

void HelpLauncherTest::pageRequestsGoToOneViewer() {
  makeCollections({"de", "en"});
  QVERIFY(writeStandInAssistant(dir->path()));
  auto launcher = makeLauncher();
  launcher->setLanguage("en");
  launcher->showPage("diagramm.html");
  launcher->showPage("Diagramm3D.html");
  // The viewer writes its record from its own process, so the test polls with QTRY until both page
  // lines have arrived.
  QTRY_COMPARE(standInRecord(dir->path()).filter("stdin").size(), 2);
  const QStringList record = standInRecord(dir->path());
  // A single "start" line means the second page went to the running viewer instead of starting
  // another one.
  QCOMPARE(record.filter("start").size(), 1);
  // Exactly three arguments, in this order: the collection option, the collection of the chosen
  // language, and remote control.
  QCOMPARE(record.filter("arg "),
           QStringList({"arg -collectionFile", "arg " + dir->path() + "/Hilfe/hilfe_en.qhc",
                        "arg -enableRemoteControl"}));
  QCOMPARE(record.filter("stdin"), QStringList({page("diagramm.html"), page("Diagramm3D.html")}));
  // No dialog request means no message was shown.
  QCOMPARE(responder->requests.size(), 0);
}

void HelpLauncherTest::collectionOfTheLanguage_data() {
  QTest::addColumn<QStringList>("collections");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("used"); // the language of the collection and the environment
  // When there is no collection for the requested language, German is used: "fr" with de and en
  // present gives de, and "en" with only de present also gives de.
  QTest::newRow("German") << QStringList{"de", "en"} << "de"
                          << "de";
  QTest::newRow("English") << QStringList{"de", "en"} << "en"
                           << "en";
  QTest::newRow("no English collection: German") << QStringList{"de"} << "en"
                                                 << "de";
  QTest::newRow("a language without collection: German") << QStringList{"de", "en"} << "fr"
                                                         << "de";
}

void HelpLauncherTest::collectionOfTheLanguage() {
  QFETCH(QStringList, collections);
  QFETCH(QString, language);
  QFETCH(QString, used);
  makeCollections(collections);
  QVERIFY(writeStandInAssistant(dir->path()));
  auto launcher = makeLauncher();
  launcher->setLanguage(language);
  launcher->showPage("menue.html");
  QTRY_COMPARE(standInRecord(dir->path()).filter("stdin").size(), 1);
  const QStringList record = standInRecord(dir->path());
  // The language that was actually used also decides the collection file, not only the
  // environment.
  QVERIFY(record.contains("arg " + dir->path() + "/Hilfe/hilfe_" + used + ".qhc"));
  // No language option: the viewer would refuse its whole command line.
  QCOMPARE(record.filter("arg ").size(), 3);
  QVERIFY(record.contains("LANGUAGE " + used));
  // LANG is built from the locale name of the used code plus ".UTF-8", e.g. "en" gives "en_US", so
  // LANG is "en_US.UTF-8".
  QVERIFY(record.contains("LANG " + QLocale(used).name() + ".UTF-8"));
  // currentLanguage() reports the fallback that was used, not the code that was requested.
  QCOMPARE(launcher->currentLanguage(), used);
}

void HelpLauncherTest::viewerThatDoesNotRun_data() {
  QTest::addColumn<QString>("viewer");
  // "missing" writes no viewer at all, "ends" writes one through writeStandInAssistant's second
  // argument, and "not executable" writes a working viewer and then removes its execute
  // permission.
  QTest::newRow("no viewer beside the program") << "missing";
  QTest::newRow("a viewer that ends at once") << "ends";
  QTest::newRow("a viewer that cannot be run") << "not executable";
}

// The user is told, nothing is written into a pipe without reader, and the
// next request tries again.
void HelpLauncherTest::viewerThatDoesNotRun() {
  QFETCH(QString, viewer);
  makeCollections({"de"});
  if (viewer == "ends")
    QVERIFY(writeStandInAssistant(dir->path(), true));
  if (viewer == "not executable") {
    QVERIFY(writeStandInAssistant(dir->path()));
    QVERIFY(QFile::setPermissions(dir->path() + "/assistant", QFile::ReadOwner | QFile::WriteOwner));
  }
  auto launcher = makeLauncher();
  launcher->showPage("menue.html");
  // This is checked without QTRY, so the failure must already be reported when showPage() returns.
  QCOMPARE(responder->requests.size(), 1);
  const QVariantMap message = responder->requests[0];
  QCOMPARE(message["kind"].toString(), QString("message"));
  QCOMPARE(message["icon"].toInt(), int(QMessageBox::Critical));
  QCOMPARE(message["text"].toString(), "Unable to launch Qt Assistant (" + dir->path() + "/assistant)");

  // After a working viewer is put in place, the same launcher must start it on the next request,
  // and the request count staying at 1 shows no further message.
  QFile::remove(dir->path() + "/assistant");
  QVERIFY(writeStandInAssistant(dir->path()));
  launcher->showPage("menue.html");
  QTRY_COMPARE(standInRecord(dir->path()).filter("stdin"), QStringList{page("menue.html")});
  QCOMPARE(responder->requests.size(), 1);
}

void HelpLauncherTest::closedViewerIsStartedAgain() {
  makeCollections({"de"});
  QVERIFY(writeStandInAssistant(dir->path()));
  auto launcher = makeLauncher();
  launcher->showPage("menue.html");
  QTRY_COMPARE(standInRecord(dir->path()).filter("stdin").size(), 1);
  const qint64 first = viewerPid(standInRecord(dir->path()));
  QVERIFY(alive(first));
  ::kill(pid_t(first), SIGTERM); // the user closes the viewer
  QTRY_VERIFY(!alive(first));    // gone once the launcher's process object has noticed
  launcher->showPage("tabelle2.html");
  QTRY_COMPARE(standInRecord(dir->path()).filter("stdin").size(), 2);
  // A second "start" line shows that a new viewer was started instead of writing to the ended one.
  QCOMPARE(standInRecord(dir->path()).filter("start").size(), 2);
  QCOMPARE(standInRecord(dir->path()).last(), page("tabelle2.html"));
}

void HelpLauncherTest::destructionEndsTheViewer() {
  makeCollections({"de"});
  QVERIFY(writeStandInAssistant(dir->path()));
  auto launcher = makeLauncher();
  launcher->showPage("menue.html");
  QTRY_COMPARE(standInRecord(dir->path()).filter("stdin").size(), 1);
  const qint64 pid = viewerPid(standInRecord(dir->path()));
  QVERIFY(alive(pid));
  launcher.reset();
  // This is checked at once without polling, so the launcher's destruction has to wait until the
  // viewer has actually ended.
  QVERIFY(!alive(pid));
}

QTEST_MAIN(HelpLauncherTest)
#include "tst_helplauncher.moc"
