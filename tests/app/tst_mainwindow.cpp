// The main window against the test plug-ins: menus built from the plug-ins,
// the four ways to open files, view states while dragging, the optional
// plug-in commands, the settings, the help page and the clean-up.
//
// The test plug-ins append every OpenFile/OpenLog/Optionen call to a record
// file, which tells what reached the plug-in.

#include "datei.h"
#include "dllverwaltung.h"
#include "helplauncher.h"
#include "languagechooser.h"
#include "mainwindow.h"
#include "scriptedresponder.h"
#include "standinassistant.h"
#include "testplugins.h"
#include "ui_mainwindow.h"
#include "versionsdialog.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <memory>

namespace {

// Set once in main before the application starts; every helper below builds its paths from it.
QString scratch; // per-process directory: settings, data location, record file

// main passes this path to the plug-ins through HELIADA_TEST_RECORD.
QString recordFile() {
  return scratch + QStringLiteral("/record.txt");
}

// One call per line with tab-separated fields, the call's name first:
// "OpenFile\t/daten/logs/a.tst\t/daten/logs/b.tst" gives {"OpenFile", "/daten/logs/a.tst",
// "/daten/logs/b.tst"}. Empty lines, such as the one after the final newline, are skipped, and a
// missing file gives an empty list.
QList<QStringList> readRecord() {
  QList<QStringList> calls;
  QFile file(recordFile());
  if (file.open(QIODevice::ReadOnly))
    for (const QByteArray &line : file.readAll().split('\n'))
      if (!line.isEmpty())
        calls.append(QString::fromUtf8(line).split(u'\t'));
  return calls;
}

// Points at the INI file under the XDG_CONFIG_HOME that main sets, so reading and writing stay
// inside this run's directory. A temporary from here writes its changes when it is destroyed at
// the end of the statement.
QSettings userSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Kalorix", "Heliada");
}

// Only actions that carry a menu count, in menu-bar order, so separators and plain actions do not
// appear.
QStringList menuTitles(QMenuBar *bar) {
  QStringList titles;
  for (QAction *action : bar->actions())
    if (action->menu())
      titles << action->menu()->title();
  return titles;
}

// Objects released with deleteLater are removed only when their DeferredDelete events run. Calling
// this shows whether the window really dropped a document or old menus.
void flushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the language dialog like a user: checks the choice with that label
// and presses the button.
ScriptedResponder::Handler chooseLanguage(const QString &label, const char *button) {
  // A label that matches no choice leaves the preset checked, so an empty label just presses the
  // button.
  return [label, button](const QVariantMap &request) {
    auto *dialog = qobject_cast<LanguageChooser *>(request.value("object").value<QObject *>());
    // Requests for other dialogs get an empty answer.
    if (!dialog)
      return QVariantMap();
    for (QRadioButton *choice : dialog->findChildren<QRadioButton *>())
      if (choice->text() == label)
        choice->setChecked(true);
    dialog->findChild<QPushButton *>(button)->click();
    // The dialog's result goes back under "result" after the click has set it.
    return QVariantMap{{"result", dialog->result()}};
  };
}

// Looks at the pages of the window's document, i.e. the tab widget named "tabWidget" inside the
// Datei. Gives an empty string when the document has no such widget.
QString documentTab(MainWindow *w, int index) {
  auto *pages = w->findChild<Datei *>()->findChild<QTabWidget *>("tabWidget");
  return pages ? pages->tabText(index) : QString();
}

} // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void menusFollowThePlugins_data();
  void menusFollowThePlugins();
  void openDialogPassesTheChosenFiles();
  void dropOpensAtMost32Files();
  void dropWithoutFilesRestoresTheView();
  void theSaveFolderCarriesOverToTheNextLogging();
  void commandLine_data();
  void commandLine();
  void dataCarrierGoesToPlugin100();
  void failedOpenKeepsTheLogging();
  void dragEnterAndLeaveKeepsTheLogging();
  void optionalCommand_data();
  void optionalCommand();
  void settingsAreRead_data();
  void settingsAreRead();
  void startLanguage_data();
  void startLanguage();
  void closingWritesTheSettings();
  void languageSwitchRetranslates();
  void pluginTranslationOnlyForItsLanguage();
  void cancelledLanguageDialogKeepsTheLanguage();
  void helpPage_data();
  void helpPage();
  void f1TwiceStartsOneViewer();
  void aboutShowsThePluginVersions();
  void cleanupSparesForeignFiles();
  void menuKeysAndTitle();

private:
  // A window whose plug-in directory holds exactly the named plug-ins.
  std::unique_ptr<MainWindow> makeWindow(const QStringList &plugins = {"QXGood.so", "QXMemo.so"});
  // Puts the named test translations into the window's translation directory.
  bool installTranslations(const QStringList &files);
  // The tests only compare against values they observe: 0 goes with the invitation page
  // KeinLogging being visible, and 3 with the document tabs being shown.
  static int viewState(MainWindow &w) { return w.viewState; }

  // A new directory for every test; Orte::unter places Formate, Sprachen and Hilfe below it.
  std::unique_ptr<QTemporaryDir> formatRoot;
  std::unique_ptr<ScriptedResponder> responder;
};

// Removing the record lets readRecord see only this test's calls. Unsetting the menu suffix undoes
// what optionalCommand sets, and clearing the settings gives every test the stored state it writes
// itself.
void MainWindowTest::init() {
  QFile::remove(recordFile());
  qunsetenv("HELIADA_TEST_MENU_SUFFIX");
  userSettings().clear();
  responder = std::make_unique<ScriptedResponder>();
  formatRoot = std::make_unique<QTemporaryDir>();
}

void MainWindowTest::cleanup() {
  flushDeletes();
  responder.reset();
  // Clears the redirection made by makeWindow before the directory it points to is removed, so a
  // window built later does not look into a deleted directory.
  Orte::umlenken({});
  formatRoot.reset();
}

// The places are redirected before the window is built and init() runs. Windows built only with
// the constructor, without makeWindow, are used to test what happens before init().
std::unique_ptr<MainWindow> MainWindowTest::makeWindow(const QStringList &plugins) {
  const QString dir = formatRoot->path() + QStringLiteral("/Formate");
  QDir().mkpath(dir);
  // A plug-in that cannot be installed gives nullptr; menusFollowThePlugins checks for that.
  if (!installPlugins(dir, plugins))
    return nullptr;
  Orte orte = Orte::unter(formatRoot->path());
  orte.formate = dir;
  Orte::umlenken(orte);
  auto window = std::make_unique<MainWindow>();
  window->init();
  return window;
}

bool MainWindowTest::installTranslations(const QStringList &files) {
  // Same "Sprachen" directory under formatRoot as the window's redirected places use. The copy
  // stops at the first file that cannot be copied.
  const QString dir = formatRoot->path() + QStringLiteral("/Sprachen");
  QDir().mkpath(dir);
  for (const QString &file : files)
    if (!QFile::copy(QStringLiteral(TEST_SPRACHEN_DIR "/") + file, dir + u'/' + file))
      return false;
  return true;
}

void MainWindowTest::menusFollowThePlugins_data() {
  QTest::addColumn<QStringList>("plugins");
  QTest::addColumn<QString>("filter"); // empty: "Logging öffnen..." hidden
  QTest::addColumn<bool>("memoPlug");
  QTest::addColumn<QStringList>("menus");
  const QStringList plain{"Datei", "Optionen", "Hilfe"};
  // The patterns of two plug-ins are joined into one filter, "*.tst *.mem". The memo-plug action
  // appears only with QXMemo.
  QTest::newRow("pattern of two plug-ins listed once")
      << QStringList{"QXGood.so", "QXMemo.so"} << "Logging-Dateien (*.tst *.mem)" << true
      << QStringList{"Datei", "Optionen", "Extras", "Speicher", "Wartung", "Hilfe"};
  QTest::newRow("identifier 110 gives Extras only")
      << QStringList{"QXGood.so"} << "Logging-Dateien (*.tst)" << false
      << QStringList{"Datei", "Optionen", "Extras", "Hilfe"};
  QTest::newRow("no plug-in") << QStringList{} << QString() << false << plain;
  // None of these plug-ins adds a menu or a pattern, so only the three menus in plain are left and
  // the open action is hidden.
  QTest::newRow("only unusable plug-ins")
      << QStringList{"QXV103.so", "QXNull.so", "QXNoFactory.so", "QXGood.so>qxgood.so"} << QString() << false
      << plain;
}

void MainWindowTest::menusFollowThePlugins() {
  QFETCH(QStringList, plugins);
  QFETCH(QString, filter);
  QFETCH(bool, memoPlug);
  QFETCH(QStringList, menus);
  auto w = makeWindow(plugins);
  QVERIFY(w);
  QCOMPARE(w->fileFilter, filter);
  // The open command is visible only when at least one plug-in gives a file pattern.
  QCOMPARE(w->ui->actionLogging_ffnen->isVisible(), !filter.isEmpty());
  QCOMPARE(w->ui->actionMemoPluglesen->isVisible(), memoPlug);
  QCOMPARE(menuTitles(w->ui->menuBar), menus);
  QCOMPARE(w->windowTitle(), QString("heliada"));
  QVERIFY(!w->ui->actionExportieren->isEnabled()); // nothing open yet
}

void MainWindowTest::openDialogPassesTheChosenFiles() {
  auto w = makeWindow();
  // The queued answer is what the file dialog returns: two files in the same folder.
  responder->push({{"files", QStringList{"/daten/logs/a.tst", "/daten/logs/b.tst"}}});
  w->ui->actionLogging_ffnen->trigger();

  QCOMPARE(responder->requests.size() >= 1, true);
  const QVariantMap request = responder->requests.first();
  QCOMPARE(request["kind"].toString(), QString("openFiles")); // a plug-in takes several files
  QCOMPARE(request["title"].toString(), QString("Logging öffnen..."));
  QCOMPARE(request["filter"].toString(), QString("Logging-Dateien (*.tst *.mem)"));
  // Both files go to the plug-in in a single OpenFile call.
  QCOMPARE(readRecord().value(0), QStringList({"OpenFile", "/daten/logs/a.tst", "/daten/logs/b.tst"}));
  // The folder of the chosen files becomes the start folder of the next open dialog.
  QCOMPARE(w->openPath, QString("/daten/logs"));
  QCOMPARE(viewState(*w), 3);
  QCOMPARE(w->ui->tabWidget_Dateien->count(), 1);
  QVERIFY(w->ui->actionExportieren->isEnabled());

  // Cancelling the dialog opens nothing and keeps the logging.
  w->ui->actionLogging_ffnen->trigger();
  // No further OpenFile call was recorded for the second trigger.
  QCOMPARE(readRecord().size(), 1);
  QCOMPARE(viewState(*w), 3);
}

void MainWindowTest::dropOpensAtMost32Files() {
  auto w = makeWindow();
  QList<QUrl> urls;
  QStringList paths;
  for (int i = 0; i < 40; ++i) {
    // Gives 40 paths f00 to f39 whose folder has a space and an umlaut, to show that the names
    // survive the round trip through file URLs.
    paths << QStringLiteral("/tmp/Mess daten ä/f%1.tst").arg(i, 2, 10, QChar('0'));
    urls << QUrl::fromLocalFile(paths.last());
  }
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &enter); // Qt delivers a drop only after an accepted enter
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &drop);

  // One call with only the first 32 paths; the last 8 are dropped.
  QCOMPARE(readRecord().value(0), QStringList{"OpenFile"} + paths.mid(0, 32));
  QCOMPARE(w->openPath, QString("/tmp/Mess daten ä"));
  QVERIFY(drop.isAccepted());
  QCOMPARE(viewState(*w), 3);
}

void MainWindowTest::dropWithoutFilesRestoresTheView() {
  auto w = makeWindow();
  QVERIFY(w->openLogging({"/x/a.tst"}));
  QMimeData data;
  // The only URL is not a local file and the text is no file name, so nothing can be opened.
  data.setText("kein Dateiname");
  data.setUrls({QUrl("https://example.org/a.tst")});
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &enter);
  // The enter already shows the invitation page, and the drop of nothing must bring the open
  // logging back.
  QCOMPARE(viewState(*w), 0);
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &drop);
  QCOMPARE(viewState(*w), 3);
  // The only recorded call is the openLogging made before the drag.
  QCOMPARE(readRecord().size(), 1);
}

// File questions start in the folder last saved to, also for the next
// logging opened (and, through the settings, in the next session).
void MainWindowTest::theSaveFolderCarriesOverToTheNextLogging() {
  auto w = makeWindow();
  QTemporaryDir ordner;
  w->savePath = ordner.path();
  QVERIFY(w->openLogging({"/x/a.tst"}));
  // A newly opened document starts with the window's current save folder.
  QCOMPARE(w->datei->getSpeicherPfad(), ordner.path());
  // A save into another folder is reported from the document back to the window, which keeps the
  // folder for the next document.
  w->datei->onfileSavePathChanged(QDir::tempPath()); // a save into another folder
  QCOMPARE(w->savePath, QDir::tempPath());
  QVERIFY(w->openLogging({"/x/b.tst"}));
  QCOMPARE(w->datei->getSpeicherPfad(), QDir::tempPath());
}

void MainWindowTest::commandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("opened");
  // argv[0] alone opens nothing. With one file, that file is passed on without the program path.
  QTest::newRow("program name only") << QStringList{"/opt/heliada/heliada"} << false;
  QTest::newRow("one file: the program path is left out")
      << QStringList{"/opt/heliada/heliada", "/daten/a.tst"} << true;
}

void MainWindowTest::commandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, opened);
  auto w = makeWindow();
  w->openCommandLine(arguments);
  QCOMPARE(readRecord().value(0), opened ? QStringList{"OpenFile"} + arguments.mid(1) : QStringList());
  QCOMPARE(w->ui->tabWidget_Dateien->count(), opened ? 1 : 0);
  // Without a file no document object is created at all.
  QCOMPARE(w->findChildren<Datei *>().size(), opened ? 1 : 0);
}

void MainWindowTest::dataCarrierGoesToPlugin100() {
  auto w = makeWindow();
  w->ui->actionMemoPluglesen->trigger();
  // The record shows OpenLog without arguments.
  QCOMPARE(readRecord().value(0), QStringList{"OpenLog"});
  QCOMPARE(viewState(*w), 3);
}

// A failed open keeps the open logging and says why; without a logging the
// invitation page stays.
void MainWindowTest::failedOpenKeepsTheLogging() {
  auto w = makeWindow();
  // No plug-in reads the ".unbekannt" extension, so the open fails and the view stays on the
  // invitation page.
  QVERIFY(!w->openLogging({"/x/a.unbekannt"}));
  QCOMPARE(viewState(*w), 0);
  QVERIFY(!w->ui->KeinLogging->isHidden());
  QVERIFY(!w->ui->actionExportieren->isEnabled());
  QCOMPARE(responder->requests.last()["title"].toString(), QString("Logging öffnen"));
  QCOMPARE(
      responder->requests.last()["text"].toString(),
      QString(
          "Diese Datei konnte nicht geöffnet werden:\na.unbekannt: kein Format-Plug-in liest diese Datei"));

  QVERIFY(w->openLogging({"/x/a.tst"}));
  // QPointer becomes null if the document is deleted. flushDeletes() makes sure a pending
  // deleteLater would have run before the check.
  QPointer<Datei> first = w->datei;
  QVERIFY(first);
  QVERIFY(!w->openLogging({"/x/b.unbekannt"}));
  flushDeletes();
  QVERIFY(first);
  QVERIFY(w->datei == first);
  QCOMPARE(viewState(*w), 3);
  QCOMPARE(w->ui->tabWidget_Dateien->count(), 1);
  QVERIFY(w->ui->actionExportieren->isEnabled());
  // An empty list of files is also a failed open.
  QVERIFY(!w->openLogging({}));
}

void MainWindowTest::dragEnterAndLeaveKeepsTheLogging() {
  auto w = makeWindow();
  QVERIFY(w->openLogging({"/x/a.tst"}));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/x/b.tst")});
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &enter);
  // The enter is accepted, which Qt needs before it delivers a drop. While dragging, the view
  // changes to the invitation page.
  QVERIFY(enter.isAccepted());
  QCOMPARE(viewState(*w), 0);
  QVERIFY(!w->ui->KeinLogging->isHidden());
  QVERIFY(w->ui->tabWidget_Dateien->isHidden());

  QDragLeaveEvent leave;
  QApplication::sendEvent(w.get(), &leave);
  // Leaving without a drop restores the document tabs, and nothing is opened.
  QCOMPARE(viewState(*w), 3);
  QVERIFY(w->ui->KeinLogging->isHidden());
  QVERIFY(!w->ui->tabWidget_Dateien->isHidden());
  QCOMPARE(readRecord().size(), 1);
}

void MainWindowTest::optionalCommand_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QStringList>("call");
  QTest::addColumn<QStringList>("menus");
  // Which menus result depends on the plug-in's answer to its Optionen call. The suffix shows up
  // only on menus built again after the trigger, so " (neu)" marks a rebuild.
  QTest::newRow("answer 1 rebuilds the menus in front of Hilfe")
      << "Neu aufbauen" << QStringList{"Optionen", "Speicher", "3"}
      << QStringList{"Datei", "Optionen", "Extras", "Speicher (neu)", "Wartung (neu)", "Hilfe"};
  QTest::newRow("answer 0 keeps the menus")
      << "Auslesen" << QStringList{"Optionen", "Speicher", "2"}
      << QStringList{"Datei", "Optionen", "Extras", "Speicher", "Wartung", "Hilfe"};
}

void MainWindowTest::optionalCommand() {
  QFETCH(QString, entry);
  QFETCH(QStringList, call);
  QFETCH(QStringList, menus);
  auto w = makeWindow();
  QAction *action = nullptr;
  // Takes the last action with that text.
  for (QAction *a : w->optionalActions)
    if (a->text() == entry)
      action = a;
  QVERIFY(action);
  // Set only after the window is built, so only titles made by a rebuild carry the suffix.
  qputenv("HELIADA_TEST_MENU_SUFFIX", " (neu)");
  action->trigger();
  // Old menus go away through deferred deletion, so they must be flushed before the menu bar is
  // compared.
  flushDeletes();
  QCOMPARE(readRecord().value(0), call);
  QCOMPARE(menuTitles(w->ui->menuBar), menus);
  // A rebuild replaces the optional menus instead of adding to them.
  QCOMPARE(w->optionalMenus.size(), 2);
  QCOMPARE(w->optionalMenus[0]->actions().size(), 2);
}

void MainWindowTest::settingsAreRead_data() {
  QTest::addColumn<QVariantMap>("stored");
  QTest::addColumn<bool>("saveTaken");
  QTest::addColumn<bool>("openTaken");
  QTest::addColumn<bool>("desktop"); // the desktop folder exists
  // A stored path is used only when it is not empty and the folder exists. Otherwise the desktop
  // folder is used, or home when there is no desktop folder. The open path is read only when a
  // save path is stored as well.
  const QString existing = QDir::tempPath();
  const QString vanished = QDir::tempPath() + "/heliada-gibt-es-nicht";
  QTest::newRow("missing keys") << QVariantMap{} << false << false << true;
  QTest::newRow("missing keys, no desktop folder") << QVariantMap{} << false << false << false;
  QTest::newRow("existing directories")
      << QVariantMap{{"FILESAVEPATH", existing}, {"FILEOPENPATH", existing}} << true << true << true;
  QTest::newRow("empty values") << QVariantMap{{"FILESAVEPATH", ""}, {"FILEOPENPATH", ""}} << false << false
                                << true;
  QTest::newRow("vanished directories")
      << QVariantMap{{"FILESAVEPATH", vanished}, {"FILEOPENPATH", vanished}} << false << false << true;
  QTest::newRow("open path only read with a save path")
      << QVariantMap{{"FILEOPENPATH", existing}} << false << false << true;
}

void MainWindowTest::settingsAreRead() {
  QFETCH(QVariantMap, stored);
  QFETCH(bool, saveTaken);
  QFETCH(bool, openTaken);
  QFETCH(bool, desktop);
  const QString desktopDir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // Removes the Desktop folder that main creates under HOME. The guard creates it again when the
  // function leaves, also after a failed check, so the later rows still have it.
  if (!desktop)
    QVERIFY(QDir(desktopDir).removeRecursively());
  auto restoreDesktop = qScopeGuard([&] { QDir().mkpath(desktopDir); });
  {
    QSettings settings = userSettings();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
      settings.setValue(it.key(), it.value());
  }
  const QString fallback = desktop ? desktopDir : QDir::homePath();
  // Only the constructor runs, so the paths are read there.
  MainWindow w;
  QCOMPARE(w.savePath, saveTaken ? QDir::tempPath() : fallback);
  QCOMPARE(w.openPath, openTaken ? QDir::tempPath() : fallback);
}

// The language at the start: the stored one, else the locale's, as long as
// the program has a translation for it; German otherwise, also for the C and
// POSIX locales. Qt's own dialogs speak it from the start, and the language
// dialog opens with it checked.
void MainWindowTest::startLanguage_data() {
  // The choices come in file-name order, Deutsch before English. QXMemo_en.qm is a plug-in
  // translation and gives no choice.
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("stored"); // empty: no setting
  QTest::addColumn<QString>("language");
  QTest::addColumn<QList<bool>>("checked"); // Deutsch, English
  const QList<bool> deutsch{true, false}, english{false, true};
  QTest::newRow("the C locale starts in German") << "C"
                                                 << ""
                                                 << "de" << deutsch;
  QTest::newRow("the POSIX locale starts in German") << "POSIX"
                                                     << ""
                                                     << "de" << deutsch;
  QTest::newRow("a German locale starts in German") << "de_AT"
                                                    << ""
                                                    << "de" << deutsch;
  QTest::newRow("an English locale starts in English") << "en_GB"
                                                       << ""
                                                       << "en" << english;
  QTest::newRow("a locale without translation starts in German") << "fr_FR"
                                                                 << ""
                                                                 << "de" << deutsch;
  QTest::newRow("the stored language wins over the locale") << "de_DE"
                                                            << "en"
                                                            << "en" << english;
  QTest::newRow("a stored language without translation gives German") << "en_GB"
                                                                      << "fr"
                                                                      << "de" << deutsch;
  QTest::newRow("a stored C of earlier versions gives German") << "en_GB"
                                                               << "C"
                                                               << "de" << deutsch;
}

void MainWindowTest::startLanguage() {
  QFETCH(QString, locale);
  QFETCH(QString, stored);
  QFETCH(QString, language);
  QFETCH(QList<bool>, checked);
  QVERIFY(installTranslations({"heliada_de.qm", "heliada_en.qm", "QXMemo_en.qm"}));
  if (!stored.isEmpty())
    userSettings().setValue("LANGUAGE", stored);
  // The default locale is set before the window exists and restored by the guard on every exit.
  const QLocale before;
  QLocale::setDefault(QLocale(locale));
  auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
  auto w = makeWindow();
  QCOMPARE(w->language, language);
  // The first menu title shows which program translation was loaded.
  QCOMPARE(menuTitles(w->ui->menuBar).first(), QString(language == "en" ? "File" : "Datei"));

  // Qt's own translation is checked only when Qt's German file is installed on this system.
  const QString qtTexts = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
  if (QFileInfo::exists(qtTexts))
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             QString(language == "de" ? "Abbrechen" : "Cancel"));

  QList<bool> shown;
  // Records which choices are checked as the dialog opens, then cancels without changing anything.
  responder->push([&shown](const QVariantMap &request) {
    auto *dialog = qobject_cast<LanguageChooser *>(request.value("object").value<QObject *>());
    for (QRadioButton *choice : dialog->findChildren<QRadioButton *>())
      shown << choice->isChecked();
    return chooseLanguage("", "Button_Abbrechen")(request);
  });
  w->ui->actionSprache->trigger();
  QCOMPARE(shown, checked);
  // Opening and cancelling the dialog does not change the language.
  QCOMPARE(w->language, language);
}

void MainWindowTest::closingWritesTheSettings() {
  auto w = makeWindow();
  // Goes through the same handler the document uses, so savePath is set as after a save.
  w->onfileSavePathChanged("/daten/export");
  w->openPath = "/daten/logs";
  w->language = "en";
  // Closing the window writes all three values that the next start reads in settingsAreRead and
  // startLanguage.
  w->close();
  QSettings settings = userSettings();
  QCOMPARE(settings.value("FILESAVEPATH").toString(), QString("/daten/export"));
  QCOMPARE(settings.value("FILEOPENPATH").toString(), QString("/daten/logs"));
  QCOMPARE(settings.value("LANGUAGE").toString(), QString("en"));
}

// The language dialog switches the program's and the plug-ins' texts: the
// menus, the open document's pages, the open dialog's filter and the
// optional plug-in menus; the title stays.
void MainWindowTest::languageSwitchRetranslates() {
  QVERIFY(installTranslations({"heliada_de.qm", "heliada_en.qm", "heliada_fr.qm", "QXMemo_en.qm"}));
  auto w = makeWindow();
  QVERIFY(w->openLogging({"/x/a.tst"}));
  const QStringList german{"Datei", "Optionen", "Extras", "Speicher", "Wartung", "Hilfe"};
  QCOMPARE(menuTitles(w->ui->menuBar), german);
  QCOMPARE(documentTab(w.get(), 0), QString("Diagramm"));

  responder->push(chooseLanguage("English", "Button_Ok"));
  w->ui->actionSprache->trigger();
  // The request carries the class name of the dialog that was shown.
  QCOMPARE(responder->requests.last()["className"].toString(), QString("LanguageChooser"));
  QCOMPARE(w->language, QString("en"));
  QCOMPARE(menuTitles(w->ui->menuBar),
           QStringList({"File", "Options", "Extras", "Memory", "Service", "Help"}));
  // The text of an optional plug-in menu comes from QXMemo_en.qm.
  QCOMPARE(w->optionalMenus[0]->actions()[0]->text(), QString("Read out"));
  QCOMPARE(documentTab(w.get(), 0), QString("Chart"));
  // Page index 3 is the page the help table maps to the channel configuration page.
  QCOMPARE(documentTab(w.get(), 3), QString("Selection"));
  QCOMPARE(w->fileFilter, QString("Logging files (*.tst *.mem)"));
  QCOMPARE(w->windowTitle(), QString("heliada"));

  responder->push(chooseLanguage("Deutsch", "Button_Ok"));
  w->ui->actionSprache->trigger();
  QCOMPARE(w->language, QString("de"));
  QCOMPARE(menuTitles(w->ui->menuBar), german);
  QCOMPARE(w->optionalMenus[0]->actions()[0]->text(), QString("Auslesen"));
  QCOMPARE(documentTab(w.get(), 0), QString("Diagramm"));
  QCOMPARE(documentTab(w.get(), 3), QString("Auswahl"));
  QCOMPARE(w->fileFilter, QString("Logging-Dateien (*.tst *.mem)"));
  QCOMPARE(w->windowTitle(), QString("heliada"));
}

// Going from English to French, where the plug-in has no translation, takes
// the plug-in's English away: its texts show in their source language.
void MainWindowTest::pluginTranslationOnlyForItsLanguage() {
  // The plug-in has only an English translation here, QXMemo_en.qm.
  QVERIFY(installTranslations({"heliada_en.qm", "heliada_fr.qm", "QXMemo_en.qm"}));
  auto w = makeWindow();
  responder->push(chooseLanguage("English", "Button_Ok"));
  w->ui->actionSprache->trigger();
  QCOMPARE(menuTitles(w->ui->menuBar),
           QStringList({"File", "Options", "Extras", "Memory", "Service", "Help"}));

  responder->push(chooseLanguage("Français", "Button_Ok"));
  w->ui->actionSprache->trigger();
  QCOMPARE(w->language, QString("fr"));
  QCOMPARE(menuTitles(w->ui->menuBar),
           QStringList({"Fichier", "Optionen", "Extras", "Speicher", "Wartung", "Aide"}));
  // The lookup in the plug-in's context returns the source text, so the English plug-in translator
  // is no longer installed.
  QCOMPARE(QCoreApplication::translate("Testplugin", "Speicher"), QString("Speicher"));
}

void MainWindowTest::cancelledLanguageDialogKeepsTheLanguage() {
  QVERIFY(installTranslations({"heliada_en.qm", "heliada_fr.qm", "QXMemo_en.qm"}));
  QVERIFY(userSettings().isWritable());
  userSettings().setValue("LANGUAGE", "en");
  auto w = makeWindow();
  QCOMPARE(menuTitles(w->ui->menuBar).first(), QString("File"));
  QList<bool> checked; // the choices as the dialog opens
  responder->push([&checked](const QVariantMap &request) {
    auto *dialog = qobject_cast<LanguageChooser *>(request.value("object").value<QObject *>());
    for (QRadioButton *choice : dialog->findChildren<QRadioButton *>())
      checked << choice->isChecked();
    return chooseLanguage("Français", "Button_Abbrechen")(request);
  });
  w->ui->actionSprache->trigger();
  // The two choices are English and Français; the first one is checked because it matches the
  // stored "en".
  QCOMPARE(checked, QList<bool>({true, false})); // preset with the window's language
  // One request only: the dialog itself, with no message after cancelling.
  QCOMPARE(responder->requests.size(), 1);
  QCOMPARE(w->language, QString("en"));
  QCOMPARE(menuTitles(w->ui->menuBar),
           QStringList({"File", "Options", "Extras", "Memory", "Service", "Help"}));
}

void MainWindowTest::helpPage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<int>("tab"); // -1: no logging shown, -2: logging closed by the document
  QTest::addColumn<QString>("page");
  // The page depends only on the shown tab, not on the language. Tab 4 gives the diagram page, and
  // tab 5 gives its "befunde" anchor.
  QTest::newRow("English, nothing open") << "en" << -1 << "menue.html";
  QTest::newRow("English Diagramm") << "en" << 0 << "diagramm.html";
  QTest::newRow("English 3D Diagramm") << "en" << 1 << "Diagramm3D.html";
  QTest::newRow("English Tabelle") << "en" << 2 << "tabelle2.html";
  QTest::newRow("English Auswahl") << "en" << 3 << "kanaelekonfigurieren.html";
  QTest::newRow("nothing open") << "de" << -1 << "menue.html";
  QTest::newRow("document closed itself") << "de" << -2 << "menue.html";
  QTest::newRow("Diagramm") << "de" << 0 << "diagramm.html";
  QTest::newRow("3D Diagramm") << "de" << 1 << "Diagramm3D.html";
  QTest::newRow("Tabelle") << "de" << 2 << "tabelle2.html";
  QTest::newRow("Auswahl") << "de" << 3 << "kanaelekonfigurieren.html";
  QTest::newRow("Regler-Informationen") << "de" << 4 << "diagramm.html";
  QTest::newRow("Befunde") << "de" << 5 << "diagramm.html#befunde";
  QTest::newRow("English Befunde") << "en" << 5 << "diagramm.html#befunde";
}

void MainWindowTest::helpPage() {
  QFETCH(QString, language);
  QFETCH(int, tab);
  QFETCH(QString, page);
  auto w = makeWindow();
  // The language is set directly; the page name does not depend on it.
  w->language = language;
  if (tab != -1) {
    QVERIFY(w->openLogging({"/x/a.tst"}));
    if (tab == -2) {
      // After the document closes itself, the help falls back to the menu page, just as when
      // nothing is open.
      emit w->datei->closeRequest();
    } else if (tab > 0) {
      auto *pages = w->datei->findChild<QTabWidget *>("tabWidget");
      if (!pages)
        QSKIP("the document has no pages yet");
      pages->setCurrentIndex(tab);
    }
    if (tab >= 0)
      QCOMPARE(w->datei->aktuellerTab(), tab);
  }
  // helpPage() returns the page name, and the Hilfe action passes exactly that name to the viewer.
  QCOMPARE(w->helpPage(), page);
  QVERIFY(writeStandInAssistant(formatRoot->path()));
  w->ui->actionHilfe->trigger();
  QTRY_COMPARE(standInRecord(formatRoot->path()).filter("stdin"),
               QStringList{"stdin SetSource qthelp://Heliada2/doc/" + page});
}

// F1 while the viewer is open sends the next page to the same viewer; the
// window's end ends the viewer.
void MainWindowTest::f1TwiceStartsOneViewer() {
  auto w = makeWindow();
  QVERIFY(QDir().mkpath(formatRoot->path() + "/Hilfe"));
  // An empty German collection is enough, since only its presence is checked.
  QVERIFY(QFile(formatRoot->path() + "/Hilfe/hilfe_de.qhc").open(QIODevice::WriteOnly));
  QVERIFY(writeStandInAssistant(formatRoot->path()));
  w->language = "de";
  QVERIFY(w->openLogging({"/x/a.tst"}));
  w->ui->actionHilfe->trigger();
  // Switching to page 3 between the two F1 presses makes the second request go to the channel
  // configuration page.
  w->datei->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(3);
  w->ui->actionHilfe->trigger();
  QTRY_COMPARE(standInRecord(formatRoot->path()).filter("stdin").size(), 2);
  const QStringList record = standInRecord(formatRoot->path());
  // One start line: the second F1 reused the running viewer.
  QCOMPARE(record.filter("start").size(), 1);
  QVERIFY(record.contains("arg " + formatRoot->path() + "/Hilfe/hilfe_de.qhc"));
  QCOMPARE(record.filter("stdin"),
           QStringList({"stdin SetSource qthelp://Heliada2/doc/diagramm.html",
                        "stdin SetSource qthelp://Heliada2/doc/kanaelekonfigurieren.html"}));
  // Any failure to start the viewer would have appeared as such a message.
  for (const QVariantMap &request : responder->requests)
    QVERIFY(!request["text"].toString().startsWith("Unable to launch"));
}

void MainWindowTest::aboutShowsThePluginVersions() {
  auto w = makeWindow();
  QSize size;
  QString text;
  // Takes the size and text of the versions dialog while it is shown and accepts it.
  responder->push([&](const QVariantMap &request) {
    auto *dialog = qobject_cast<VersionsDialog *>(request.value("object").value<QObject *>());
    if (dialog) {
      size = dialog->size();
      text = dialog->findChild<QTextEdit *>("textEdit")->toPlainText();
    }
    return QVariantMap{{"result", int(QDialog::Accepted)}};
  });
  w->ui->action_ber_Dozuziv->trigger();
  QCOMPARE(size, QSize(300, 330));
  // Each plug-in is listed with the version string it gives, kept as it is, e.g. "01.2".
  QVERIFY2(text.contains("\nFormat-Plug-in QXGood 1.02\nFormat-Plug-in QXMemo 01.2\n"), qPrintable(text));
}

// Start and exit remove the program's data directory "Kalorix" with its
// contents, but never follow a link out of it. The start removes the
// program's own debug.txt, never one in the user's current directory.
void MainWindowTest::cleanupSparesForeignFiles() {
  // The named folder under the application data location, which the program removes at start and
  // at exit.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Kalorix";
  QTemporaryDir outside;
  QVERIFY(QFile(outside.path() + "/behalten.txt").open(QIODevice::WriteOnly));
  // A nested folder, a hidden file and a symbolic link to a folder outside. Removal must go
  // through all of them without deleting what the link points to.
  auto fill = [&] {
    QVERIFY(QDir().mkpath(data + "/unter/tiefer"));
    QVERIFY(QFile(data + "/unter/tiefer/a.txt").open(QIODevice::WriteOnly));
    QVERIFY(QFile(data + "/.versteckt").open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(outside.path(), data + "/verweis"));
  };
  fill();
  const QString previous = QDir::currentPath();
  // The current directory holds a debug.txt of its own, which the start must leave alone.
  QVERIFY(QDir::setCurrent(outside.path()));
  QVERIFY(QFile(outside.path() + "/debug.txt").open(QIODevice::WriteOnly));
  // The program's own debug.txt sits beside the executable.
  const QString ownDebugFile = QCoreApplication::applicationDirPath() + "/debug.txt";
  QVERIFY(QFile(ownDebugFile).open(QIODevice::WriteOnly));

  // Constructing the window is enough to run the start-up clean-up.
  auto w = std::make_unique<MainWindow>();
  QVERIFY(!QFileInfo::exists(ownDebugFile));
  QVERIFY(!QFileInfo::exists(data));
  QVERIFY(QFileInfo::exists(outside.path() + "/behalten.txt"));
  QVERIFY(QFileInfo::exists(outside.path() + "/debug.txt"));

  // Filled again, so that destroying the window can be shown to remove it a second time.
  fill();
  w.reset();
  QVERIFY(!QFileInfo::exists(data));
  QVERIFY(QFileInfo::exists(outside.path() + "/behalten.txt"));
  QDir::setCurrent(previous);
}

// The menu commands have the platform's standard keys, shown in the menu;
// the title names the logging and its days, plain without one.
void MainWindowTest::menuKeysAndTitle() {
  auto w = makeWindow();
  // The open command uses the platform's standard key.
  QCOMPARE(w->ui->actionLogging_ffnen->shortcut(), QKeySequence(QKeySequence::Open));
  QCOMPARE(w->ui->actionExportieren->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  QCOMPARE(w->ui->actionBeenden_2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  QCOMPARE(w->ui->actionHilfe->shortcut(), QKeySequence(Qt::Key_F1));
  QAction *drucken = nullptr;
  // The print command is found by its Ctrl+P key in the Datei menu.
  for (QAction *a : w->ui->menuDatei->actions())
    if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P))
      drucken = a;
  QVERIFY(drucken);
  QVERIFY(!drucken->isEnabled()); // nothing open yet
  QCOMPARE(w->windowTitle(), QString("heliada"));
  // The dates appear as dd.MM.yyyy joined by "bis". Invalid dates leave the plain title.
  QCOMPARE(MainWindow::fensterTitel("Anlage Süd", QDate(2024, 3, 1), QDate(2024, 3, 31)),
           QString("heliada – Anlage Süd – 01.03.2024 bis 31.03.2024"));
  QCOMPARE(MainWindow::fensterTitel("Anlage Süd", QDate(), QDate()), QString("heliada"));
}

int main(int argc, char **argv) {
  // Settings, data location and the record file live in a directory of this
  // run, set before the application reads its paths.
  QTemporaryDir dir;
  if (!dir.isValid())
    return 1;
  scratch = dir.path();
  // Settings, data and home all go under the scratch directory. With HOME moved, the desktop
  // location (by default $HOME/Desktop) also lies inside it.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch + "/config"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(scratch + "/data"));
  qputenv("HOME", QFile::encodeName(scratch + "/home"));
  // Makes the desktop folder exist, so the desktop fallback in settingsAreRead applies unless a
  // row removes the folder.
  QDir().mkpath(scratch + "/home/Desktop");
  // Tells the test plug-ins where to append their calls.
  qputenv("HELIADA_TEST_RECORD", QFile::encodeName(recordFile()));
  QApplication app(argc, argv);
  MainWindowTest test;
  // argc and argv go on to QTest, so single test functions can be chosen on the command line.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
