#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "chartformat.h"
#include "datei.h"
#include "dialogseam.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "formatlibrary.h"
#include "helplauncher.h"
#include "languagechooser.h"
#include "versionsdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTranslator>
#include <QUrl>

namespace {

const char kTitle[] = "heliada";
// At most this many dropped files are opened together.
constexpr int kMaxDroppedFiles = 32;

QSettings userSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kalorix"),
                   QStringLiteral("Heliada"));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), orte(Orte::programm()),
      formats(new DLLVerwaltung(orte.formate)) {
  ui->setupUi(this);
  tastenSetzen();
  // The document is the only page: its tab is styled away. Set on the tab bar
  // itself, since a rule on the tab widget would cascade to the tab bars
  // inside the document.
  ui->tabWidget_Dateien->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab {height: 0px; border: none;}"));
  openPath = savePath = DialogSeam::startVerzeichnis();
  ui->KeinLogging->hide();
  language = locale().name().left(2);
  startupCleanup();
  readSettings();
  language = sprachcode(language, orte.sprachen);
  setLanguage(language);
}

MainWindow::~MainWindow() {
  if (datei)
    datei->CleanAll();
  delete help;
  removeDirectoryTree(dataCleanupDir());
  delete formats;
  delete ui;
}

QString MainWindow::dataCleanupDir() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // Without a data location there is nothing of ours to clean up; never fall
  // back to a path at the file system root.
  if (base.isEmpty())
    return QString();
  return base + QStringLiteral("/Kalorix");
}

// Left-overs of an earlier run: the data directory and the program's own
// debug.txt. The user's current directory is not ours and stays untouched.
void MainWindow::startupCleanup() {
  const QString debugFile = QCoreApplication::applicationDirPath() + QStringLiteral("/debug.txt");
  if (QFileInfo::exists(debugFile))
    QFile::remove(debugFile);
  removeDirectoryTree(dataCleanupDir());
}

bool MainWindow::removeDirectoryTree(const QString &directory) {
  const QFileInfo info(directory);
  if (directory.isEmpty() || (!info.exists() && !info.isSymLink()))
    return true;
  if (info.isSymLink() || !info.isDir())
    return false; // never follow a link out of the tree
  QDir dir(directory);
  const QFileInfoList entries = dir.entryInfoList(
      QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
  for (const QFileInfo &entry : entries) {
    bool removed;
    if (entry.isDir() && !entry.isSymLink())
      removed = removeDirectoryTree(entry.absoluteFilePath());
    else
      removed = QFile::remove(entry.absoluteFilePath());
    if (!removed)
      return false;
  }
  return dir.rmdir(dir.absolutePath());
}

void MainWindow::readSettings() {
  QSettings settings = userSettings();
  auto usableDir = [&settings](const char *key, QString *target) {
    const QString value = settings.value(QLatin1String(key)).toString();
    if (!value.isEmpty() && QFileInfo(value).isDir())
      *target = value;
  };
  if (settings.contains(QStringLiteral("FILESAVEPATH"))) {
    usableDir("FILESAVEPATH", &savePath);
    if (settings.contains(QStringLiteral("FILEOPENPATH")))
      usableDir("FILEOPENPATH", &openPath);
  }
  const QString lang = settings.value(QStringLiteral("LANGUAGE")).toString();
  if (!lang.isEmpty())
    language = lang;
}

void MainWindow::writeSettings() {
  QSettings settings = userSettings();
  settings.setValue(QStringLiteral("FILESAVEPATH"), savePath);
  settings.setValue(QStringLiteral("FILEOPENPATH"), openPath);
  settings.setValue(QStringLiteral("LANGUAGE"), language);
  settings.sync();
}

QString MainWindow::sprachcode(const QString &wunsch, const QString &sprachen) {
  const QString deutsch = QStringLiteral("de");
  // The C and POSIX locales name no language ("C"); the program's own texts
  // are German.
  if (wunsch.isEmpty() || wunsch == deutsch || wunsch.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
      wunsch.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0)
    return deutsch;
  return QFileInfo::exists(QStringLiteral("%1/heliada_%2.qm").arg(sprachen, wunsch)) ? wunsch : deutsch;
}

void MainWindow::setLanguage(const QString &code) {
  // Qt's own texts (file dialog buttons, standard buttons) in the language too.
  if (qtTranslator)
    QCoreApplication::removeTranslator(qtTranslator);
  delete qtTranslator;
  qtTranslator = new QTranslator(this);
  if (qtTranslator->load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtTranslator);

  if (translator)
    QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = new QTranslator(this);
  // Without a translation file the German source texts show; an empty
  // translator would change nothing, so only a loaded one is installed.
  if (translator->load(QStringLiteral("%1/heliada_%2.qm").arg(orte.sprachen, code)))
    QCoreApplication::installTranslator(translator);

  for (QTranslator *t : std::as_const(pluginTranslators)) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
  pluginTranslators.clear();
  const QStringList plugins = QDir(orte.formate)
                                  .entryList({QStringLiteral("QX*") + FormatLibrary::librarySuffix()},
                                             QDir::Files | QDir::CaseSensitive, QDir::Name);
  for (const QString &file : plugins) {
    auto *t = new QTranslator(this);
    if (t->load(QStringLiteral("%1/%2_%3.qm").arg(orte.sprachen, QFileInfo(file).completeBaseName(), code))) {
      QCoreApplication::installTranslator(t);
      pluginTranslators.append(t);
    } else {
      delete t;
    }
  }
  if (help)
    help->setLanguage(code);

  // The charts write dates, month names and numbers in the program's
  // language; the document's retranslation below draws them again.
  chart::ChartFormat::setLocale(code == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                                            : QLocale(code));
  chart::ChartFormat::setMonthNames({tr("Jan"), tr("Feb"), tr("Mär"), tr("Apr"), tr("Mai"), tr("Jun"),
                                     tr("Jul"), tr("Aug"), tr("Sep"), tr("Okt"), tr("Nov"), tr("Dez")});
  ui->retranslateUi(this);
  buildFileFilter();
  if (datei)
    datei->retranslate();
  if (hasMemoPlugFormat && !optionalMenus.isEmpty()) {
    collectOptionalMenuTexts();
    // Plug-ins may have come or gone since the menus were built: rename only
    // what both lists hold.
    for (int j = 0; j < optionalMenus.size() && j < optionalMenuTexts.size(); ++j) {
      const QStringList &texts = optionalMenuTexts.at(j);
      optionalMenus[j]->setTitle(texts.value(1));
      const QList<QAction *> actions = optionalMenus[j]->actions();
      for (int k = 2; k < texts.size() && k - 2 < actions.size(); ++k)
        actions[k - 2]->setText(texts.at(k));
    }
  }
  if (druckenAction)
    druckenAction->setText(tr("Diagramm drucken..."));
  titelSetzen();
}

QString MainWindow::fensterTitel(const QString &bezeichnung, const QDate &von, const QDate &bis) {
  if (!von.isValid() || !bis.isValid())
    return QString::fromLatin1(kTitle);
  const QString format = QStringLiteral("dd.MM.yyyy");
  return tr("%1 – %2 – %3 bis %4")
      .arg(QString::fromLatin1(kTitle), bezeichnung, von.toString(format), bis.toString(format));
}

void MainWindow::titelSetzen() {
  if (!datei || viewState != 3 || datei->getSchritt() != 3) {
    setWindowTitle(QString::fromLatin1(kTitle));
    return;
  }
  const Zeitraum &z = datei->getZeitraum();
  const QString name =
      datei->getBezeichnungLogging().isEmpty() ? datei->getDateiName() : datei->getBezeichnungLogging();
  setWindowTitle(fensterTitel(name, z.start.date(), z.ende.date()));
}

void MainWindow::tastenSetzen() {
  // The platform's key where it has one, else the usual one (some platform
  // themes have no key for quitting).
  const auto taste = [](QAction *a, QKeySequence::StandardKey standard, const QKeySequence &sonst) {
    QList<QKeySequence> tasten = QKeySequence::keyBindings(standard);
    tasten.removeAll(QKeySequence());
    a->setShortcuts(tasten.isEmpty() ? QList<QKeySequence>{sonst} : tasten);
  };
  taste(ui->actionLogging_ffnen, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
  ui->actionExportieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  taste(ui->actionBeenden_2, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
  taste(ui->actionHilfe, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
  druckenAction =
      new QAction(QIcon(QStringLiteral(":/bilder/linguist-fileprint.png")), tr("Diagramm drucken..."), this);
  taste(druckenAction, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
  druckenAction->setEnabled(false);
  connect(druckenAction, &QAction::triggered, this, [this] {
    if (datei)
      datei->diagrammDrucken();
  });
  ui->menuDatei->insertAction(ui->actionExportieren, druckenAction);
  // Menu keys work wherever the focus is, also while a list box is open.
  for (QAction *a :
       {ui->actionLogging_ffnen, ui->actionExportieren, ui->actionBeenden_2, ui->actionHilfe, druckenAction})
    a->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::init() {
  help = new HelpLauncher(orte.programmVerzeichnis, orte.hilfe);
  help->setLanguage(language);
  ui->actionMemoPluglesen->setVisible(false);
  ui->actionLogging_ffnen->setVisible(false);
  scanFormats();
  buildOptionalMenus();
  setViewState(0);
}

void MainWindow::scanFormats() {
  QStringList patterns;
  if (formats->hasFormats()) {
    while (Dozuzivging *plugin = formats->nextFormat()) {
      patterns += plugin->DateiEndung();
      switch (plugin->ID()) {
      case 100:
        hasMemoPlugFormat = true;
        break;
      case 110:
        hasFormat110 = true;
        break;
      case 120:
        hasFormat120 = true;
        break;
      default:
        break;
      }
      if (plugin->MultiSelection())
        multiSelection = true;
      formats->releaseFormat(plugin);
    }
  }
  patterns.removeDuplicates();
  filePatterns = patterns;
  buildFileFilter();
  ui->actionLogging_ffnen->setVisible(!patterns.isEmpty());
  ui->actionMemoPluglesen->setVisible(hasMemoPlugFormat);
  if ((hasMemoPlugFormat || hasFormat110 || hasFormat120) && !extrasMenu) {
    extrasMenu = new QMenu(QStringLiteral("Extras"), ui->menuBar);
    extrasMenu->addAction(ui->actionErtrag_dokumentieren);
    extrasMenu->addAction(ui->actionBetriebsanalyse);
    extrasMenu->addAction(ui->actionServicebericht);
    extrasMenu->setStyleSheet(ui->menuBar->styleSheet());
    ui->menuBar->insertMenu(ui->menuHilfe->menuAction(), extrasMenu);
  }
}

void MainWindow::buildFileFilter() {
  fileFilter.clear();
  if (filePatterns.isEmpty())
    return;
  fileFilter = tr("Logging-Dateien (%1)").arg(filePatterns.join(u' '));
}

void MainWindow::collectOptionalMenuTexts() {
  optionalMenuTexts.clear();
  const QStringList paths = formats->listFormats();
  for (const QString &path : paths) {
    PluginLibrary library(path);
    if (ShowMsgFunction factory = library.factory()) {
      if (Dozuzivging *plugin = factory()) {
        const QList<QStringList> menus = plugin->getMenueTexte_Optional();
        for (QStringList texts : menus) {
          if (texts.isEmpty())
            continue;
          texts.insert(0, QFileInfo(path).fileName());
          optionalMenuTexts.append(texts);
        }
        delete plugin;
      }
    }
    library.unload();
  }
}

void MainWindow::buildOptionalMenus() {
  collectOptionalMenuTexts();
  // A rebuild may be started by one of these very actions; let Qt delete
  // them once its signal has returned.
  for (QMenu *menu : std::as_const(optionalMenus))
    menu->deleteLater();
  for (QAction *action : std::as_const(optionalActions))
    action->deleteLater();
  optionalMenus.clear();
  optionalActions.clear();
  for (const QStringList &texts : std::as_const(optionalMenuTexts)) {
    auto *menu = new QMenu(texts.value(1), ui->menuBar);
    for (int k = 2; k < texts.size(); ++k) {
      auto *action = new QAction(texts.at(k), this);
      action->setVisible(true);
      menu->addAction(action);
      connect(action, &QAction::triggered, this, &MainWindow::onMenueOptional_clicked);
      optionalActions.append(action);
    }
    ui->menuBar->insertMenu(ui->menuHilfe->menuAction(), menu);
    optionalMenus.append(menu);
  }
}

void MainWindow::onMenueOptional_clicked() {
  auto *action = qobject_cast<QAction *>(sender());
  if (!action)
    return;
  const QString text = action->text();
  for (const QStringList &texts : std::as_const(optionalMenuTexts)) {
    for (int k = 2; k < texts.size(); ++k) {
      if (texts.at(k) != text)
        continue;
      const QString fileName = texts.at(0);
      const QString title = texts.at(1);
      PluginLibrary library(orte.formate + u'/' + fileName);
      if (ShowMsgFunction factory = library.factory()) {
        if (Dozuzivging *plugin = factory()) {
          const qint32 result = plugin->Optionen(title, k);
          delete plugin;
          if (result == 1)
            buildOptionalMenus(); // replaces optionalMenuTexts: leave the loops now
        }
      }
      library.unload();
      return;
    }
  }
}

bool MainWindow::openLogging(const QStringList &dateien) {
  if (dateien.isEmpty())
    return false;
  // An open document reads the new files itself and keeps its logging until
  // they have been read: a refusal, a cancelled choice or a failed reading
  // leave the window as it was.
  if (datei) {
    if (!datei->oeffnen(dateien))
      return false;
    setViewState(3);
    return true;
  }
  ui->tabWidget_Dateien->clear();
  setViewState(0);

  auto *document = new Datei(orte, this);
  document->hide(); // a child of the window; never show it outside the tab widget
  document->setSpeicherPfad(savePath);
  if (!document->oeffnen(dateien)) {
    document->CleanAll();
    delete document;
    return false;
  }
  datei = document;
  ui->tabWidget_Dateien->addTab(document, QString());
  setViewState(3);
  connect(document, &Datei::dirNameChanged, this, &MainWindow::onfileSavePathChanged);
  connect(document, &Datei::closeRequest, this, &MainWindow::onCloseCurrent);
  connect(document, &Datei::geladen, this, &MainWindow::titelSetzen);
  titelSetzen();
  return true;
}

void MainWindow::openCommandLine(const QStringList &arguments) {
  // The program's own path is no logging file: the plug-in would refuse it,
  // and the refusal would be named.
  if (arguments.size() > 1)
    openLogging(arguments.mid(1));
}

void MainWindow::setViewState(int state) {
  if (state != 0 && state != 3)
    return;
  const bool shown = state == 3;
  ui->KeinLogging->setVisible(!shown);
  ui->tabWidget_Dateien->setVisible(shown);
  ui->actionErtrag_dokumentieren->setEnabled(shown);
  ui->actionBetriebsanalyse->setEnabled(shown);
  ui->actionServicebericht->setEnabled(shown);
  ui->actionExportieren->setEnabled(shown);
  if (druckenAction)
    druckenAction->setEnabled(shown);
  ui->actionDefinitions_Datei_speichern->setEnabled(shown);
  viewState = state;
  titelSetzen();
}

// Every language's help has the same pages under the same names; the
// launcher opens the collection of the language.
QString MainWindow::helpPage() const {
  if (!datei || viewState != 3)
    return QStringLiteral("menue.html");
  switch (datei->aktuellerTab()) {
  case 0:
    return QStringLiteral("diagramm.html");
  case 1:
    return QStringLiteral("Diagramm3D.html");
  case 2:
    return QStringLiteral("tabelle2.html");
  case 3:
    return QStringLiteral("kanaelekonfigurieren.html");
  case 5:
    return QStringLiteral("diagramm.html#befunde");
  default:
    return QStringLiteral("diagramm.html");
  }
}

void MainWindow::on_actionHilfe_triggered() {
  if (help)
    help->showPage(helpPage());
}

void MainWindow::on_action_ber_Dozuziv_triggered() {
  VersionsDialog dialog(this);
  dialog.setFixedSize(300, 330);
  dialog.setPluginTexts(formats->versionTexts);
  DialogSeam::exec(&dialog);
}

void MainWindow::on_actionBeenden_2_triggered() {
  close();
}

void MainWindow::on_actionExportieren_triggered() {
  if (datei)
    datei->exportieren();
}

void MainWindow::on_actionLogging_ffnen_triggered() {
  QStringList files;
  const QString caption = tr("Logging öffnen...");
  if (multiSelection) {
    files = DialogSeam::openFileNames(this, caption, openPath, fileFilter);
  } else {
    const QString file = DialogSeam::openFileName(this, caption, openPath, fileFilter);
    if (!file.isEmpty())
      files << file;
  }
  if (files.isEmpty())
    return;
  openPath = QFileInfo(files.first()).absolutePath();
  openLogging(files);
}

void MainWindow::on_actionErtrag_dokumentieren_triggered() {
  if (datei)
    datei->ertragDokumentieren();
}

void MainWindow::on_actionBetriebsanalyse_triggered() {
  if (datei)
    datei->betriebsanalyseZeigen();
}

void MainWindow::on_actionServicebericht_triggered() {
  if (datei)
    datei->serviceberichtSpeichern();
}

void MainWindow::on_actionMemoPluglesen_triggered() {
  openLogging({QStringLiteral("MEMOPLUG")});
}

void MainWindow::on_actionDefinitions_Datei_speichern_triggered() {
  if (datei)
    datei->konfigurationSpeichern();
}

void MainWindow::onCloseCurrent() {
  setViewState(0);
}

void MainWindow::onfileSavePathChanged(QString path) {
  savePath = path;
}

void MainWindow::on_actionSprache_triggered() {
  LanguageChooser chooser(this, orte.sprachen);
  chooser.setLanguage(language);
  DialogSeam::exec(&chooser);
  // Whatever closed the dialog: "Abbrechen" keeps the preset code, and the
  // switch to the same language leaves everything as it was.
  language = chooser.language();
  setLanguage(language);
}

void MainWindow::closeEvent(QCloseEvent *event) {
  writeSettings();
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
  savedViewState = viewState;
  setViewState(0); // the invitation to drop shows while the drag is over the window
  event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event) {
  event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *) {
  setViewState(savedViewState);
}

void MainWindow::dropEvent(QDropEvent *event) {
  QStringList files;
  if (event->mimeData()->hasUrls()) {
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls.mid(0, kMaxDroppedFiles)) {
      const QString path = url.toLocalFile();
      if (!path.isEmpty())
        files << path;
    }
  }
  if (files.isEmpty()) {
    // Nothing to open: bring back what the drag replaced.
    setViewState(savedViewState);
  } else {
    openPath = QFileInfo(files.first()).absolutePath();
    // A refused drop brings back what the drag replaced.
    if (!openLogging(files))
      setViewState(savedViewState);
  }
  event->acceptProposedAction();
}
