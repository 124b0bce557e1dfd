#include <QApplication>
#include <QTextStream>

#include <cstdio>

#include "cli.h"

int main(int argc, char *argv[]) {
  // Channels are QWidgets (they own their selection rows), so the tool needs
  // a QApplication, but never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList argumente = QCoreApplication::arguments();
  argumente.removeFirst();
  QTextStream aus(stdout);
  QTextStream fehler(stderr);
  const int status = fuehreAus(argumente, aus, fehler);
  aus.flush();
  fehler.flush();
  return status;
}
