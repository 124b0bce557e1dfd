#ifndef HELPLAUNCHER_H
#define HELPLAUNCHER_H

#include <QString>

// Shows help pages in the separate help viewer. For now it only keeps the
// language; the viewer itself is started once the help collections exist.
class HelpLauncher {
public:
  HelpLauncher() = default;
  HelpLauncher(const HelpLauncher &) = delete;
  HelpLauncher &operator=(const HelpLauncher &) = delete;

  void setLanguage(const QString &code) { language = code; }
  QString currentLanguage() const { return language; }
  // Shows the page (a file name inside the help collection).
  void showPage(const QString &page) { lastPage = page; }
  QString lastShownPage() const { return lastPage; }

private:
  QString language = QStringLiteral("de");
  QString lastPage;
};

#endif // HELPLAUNCHER_H
