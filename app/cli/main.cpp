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
  int status = fuehreAus(argumente, aus, fehler);
  aus.flush();
  // Output that never arrived (a full disk, a closed pipe or descriptor) is
  // a failure, whatever the command thought of its work.
  const bool ausgabeOk = aus.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (!ausgabeOk) {
    fehler << "heliada-cli: cannot write to standard output\n";
    if (status == 0)
      status = 1;
  }
  fehler.flush();
  return status;
}
