#include <QApplication>
#include <QTextStream>

#include <cstdio>

#include "cli.h"

namespace {

// The tool's stderr carries its own messages only, one line per failure;
// Qt's and the plug-in's diagnostics are kept out unless asked for.
void meldungen(QtMsgType typ, const QMessageLogContext &, const QString &text) {
  if (typ == QtFatalMsg || typ == QtCriticalMsg || qEnvironmentVariableIsSet("HELIADA_CLI_DEBUG"))
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[]) {
  qInstallMessageHandler(meldungen);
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
