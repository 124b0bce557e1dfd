#include "benutzerorte.h"
#include "mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  const Orte programm = Orte::programm();
  const Orte orte =
      mitBenutzerDefinitionen(programm, QFileInfo(programm.definitionen).isWritable(),
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  if (orte.definitionen != programm.definitionen)
    Orte::umlenken(orte);
  MainWindow window; // takes its language from the system's locale first
  // Numbers on screens and printouts are written as in German, with the
  // decimal comma, whatever the system's locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  window.setLocale(QLocale(QLocale::German));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/Heliada.png")));
  window.init();
  window.openCommandLine(QCoreApplication::arguments());
  window.showNormal();
  return app.exec();
}
