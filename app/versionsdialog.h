#ifndef VERSIONSDIALOG_H
#define VERSIONSDIALOG_H

#include <QDate>
#include <QDialog>
#include <QStringList>

namespace Ui {
class VersionsDialog;
}
class QShortcut;

// "Über heliada": the logo, the program's version, the day it was built and
// the name and version of every installed format plug-in, with a button to
// close it. Alt+O switches between the short and the long version numbers.
class VersionsDialog : public QDialog {
  Q_OBJECT

public:
  explicit VersionsDialog(QWidget *parent = nullptr);
  ~VersionsDialog() override;

  // One line per plug-in: file name, a blank and its version.
  void setPluginTexts(const QStringList &texts);

  // The program's version, "1.02.00".
  static QString programmVersion();
  // The day of the build.
  static QDate bauDatum();
  // A plug-in line "QX230.so 1.02.00.3348" as the plug-in's name and its
  // version cut to "1.02", or "1.02.00" when detailed: "QX230 1.02".
  static QString pluginZeile(const QString &zeile, bool detailed);

public slots:
  void showOEMVersion();

private:
  void render();

  Ui::VersionsDialog *ui;
  QStringList pluginTexts;
  QShortcut *shortcut;
  bool detailed = false;
};

#endif // VERSIONSDIALOG_H
