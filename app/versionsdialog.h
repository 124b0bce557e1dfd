#ifndef VERSIONSDIALOG_H
#define VERSIONSDIALOG_H

#include <QDialog>
#include <QStringList>

namespace Ui {
class VersionsDialog;
}
class QShortcut;

// "Über heliada": the logo, the program's version and the version of every
// installed format plug-in. Alt+O switches between the short and the long
// version numbers.
class VersionsDialog : public QDialog {
  Q_OBJECT

public:
  explicit VersionsDialog(QWidget *parent = nullptr);
  ~VersionsDialog() override;

  // One line per plug-in: file name, a blank and its version.
  void setPluginTexts(const QStringList &texts);

  // The program's version, "1.02.00".
  static QString programmVersion();
  // A plug-in line with its version cut to "1.02", or "1.02.00" when detailed.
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
