#ifndef HELPLAUNCHER_H
#define HELPLAUNCHER_H

#include <QCoreApplication>
#include <QString>

class QProcess;

// Shows help pages in the separate help viewer Qt Assistant: the program
// "assistant" in the program's directory, with the help collection
// Hilfe/hilfe_<language>.qhc, steered through its remote-control input. One
// viewer serves every request until the user closes it; the launcher's
// destruction ends it.
class HelpLauncher {
  Q_DECLARE_TR_FUNCTIONS(HelpLauncher)

public:
  // The viewer lies in `programmVerzeichnis`, the collections in `hilfeVerzeichnis`.
  HelpLauncher(const QString &programmVerzeichnis, const QString &hilfeVerzeichnis);
  ~HelpLauncher();
  HelpLauncher(const HelpLauncher &) = delete;
  HelpLauncher &operator=(const HelpLauncher &) = delete;

  // Takes effect with the next viewer started: a running one keeps its collection.
  void setLanguage(const QString &code) { language = code; }
  QString currentLanguage() const { return language; }

  // Starts the viewer unless it runs. False, after telling the user, when it
  // cannot be started or ends at once.
  bool start();
  // Shows the page (a file name inside the help collection), starting the
  // viewer first when needed.
  void showPage(const QString &page);

private:
  QString collection(const QString &code) const;

  QProcess *process = nullptr;
  QString language = QStringLiteral("de");
  QString programmVerzeichnis;
  QString hilfeVerzeichnis;
};

#endif // HELPLAUNCHER_H
