#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include "orte.h"

namespace Ui {
class MainWindow;
}
class Datei;
class DLLVerwaltung;
class HelpLauncher;
class QMenu;
class QTranslator;

// The one main window: its menus, the page that invites the user to open a
// logging, and at most one open logging document as the only page of a tab
// widget whose tab bar is styled away.
class MainWindow : public QMainWindow {
  Q_OBJECT
  friend class MainWindowTest;

public:
  explicit MainWindow(QWidget *parent = nullptr);
  ~MainWindow() override;

  // Called once before the window is shown: plug-in scan, menus, first page.
  void init();
  // Opens the files as one logging, replacing the open one. False when the
  // list is empty or the document could not open the files.
  bool openLogging(const QStringList &dateien);
  // The program's arguments: with more than the program's own name, the
  // files after it are opened as one logging.
  void openCommandLine(const QStringList &arguments);
  // The language the program starts in for a wished code (from the settings
  // or the locale): that code when the program has a translation for it in
  // `sprachen`, else German, the program's own language, which the C and
  // POSIX locales ("C") get too.
  static QString sprachcode(const QString &wunsch, const QString &sprachen);
  // Installs the translations of the language code and retranslates.
  void setLanguage(const QString &code);
  // The window title: "heliada", with a logging open "heliada – <designation>
  // – <first day> bis <last day>" (the file name when it has no designation).
  static QString fensterTitel(const QString &bezeichnung, const QDate &von, const QDate &bis);
  // The help page for what is shown now.
  QString helpPage() const;

  // Removes a directory with everything inside. Symbolic links are removed,
  // never followed. A directory that does not exist counts as removed.
  static bool removeDirectoryTree(const QString &directory);

signals:
  void menue_waehlen(int);

private slots:
  void on_actionHilfe_triggered();
  void on_action_ber_Dozuziv_triggered();
  void on_actionBeenden_2_triggered();
  void on_actionExportieren_triggered();
  void on_actionLogging_ffnen_triggered();
  void on_actionErtrag_dokumentieren_triggered();
  void on_actionBetriebsanalyse_triggered();
  void on_actionServicebericht_triggered();
  void on_actionMemoPluglesen_triggered();
  void on_actionDefinitions_Datei_speichern_triggered();
  void onCloseCurrent();
  void onMenueOptional_clicked();
  void onfileSavePathChanged(QString path);
  void on_actionSprache_triggered();

protected:
  void closeEvent(QCloseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dragLeaveEvent(QDragLeaveEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void readSettings();
  void writeSettings();
  void scanFormats();
  // The open dialog's filter from filePatterns, in the current language.
  void buildFileFilter();
  void collectOptionalMenuTexts();
  void buildOptionalMenus();
  void setViewState(int state);
  void titelSetzen();
  // Standard keys for the menu commands, shown in the menus.
  void tastenSetzen();
  static QString dataCleanupDir();
  static void startupCleanup();

  Ui::MainWindow *ui;
  const Orte orte; // where plug-ins, definitions and translations are, resolved once
  QString fileFilter;
  QStringList filePatterns; // of all plug-ins, each once, for fileFilter
  QString language;
  QString openPath;
  QString savePath;
  // Per optional menu: [0] plug-in file name, [1] title, [2..] entry texts.
  QList<QStringList> optionalMenuTexts;
  QVector<QMenu *> optionalMenus;
  QList<QAction *> optionalActions; // the entries of optionalMenus
  DLLVerwaltung *formats;
  HelpLauncher *help = nullptr;
  QTranslator *translator = nullptr;
  QTranslator *qtTranslator = nullptr; // Qt's own texts
  QList<QTranslator *> pluginTranslators;
  bool hasMemoPlugFormat = false;
  bool hasFormat110 = false;
  bool hasFormat120 = false;
  bool multiSelection = false;
  int viewState = 0; // 0 no logging (page KeinLogging), 3 document shown
  int savedViewState = 0;
  QMenu *extrasMenu = nullptr;
  QAction *druckenAction = nullptr; // "Diagramm drucken..." (Ctrl+P)
  QPointer<Datei> datei;            // the open document, if any
};

#endif // MAINWINDOW_H
