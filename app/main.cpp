#include "mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  MainWindow window;
  window.setLocale(QLocale(QLocale::German));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/Heliada.png")));
  window.init();
  window.openCommandLine(QCoreApplication::arguments());
  window.showNormal();
  return app.exec();
}
