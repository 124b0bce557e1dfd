#include "helplauncher.h"

#include "dialogseam.h"

#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

constexpr int kStartWaitMs = 30000;
// A viewer that does not accept its command line ends within a few
// milliseconds of its start; one still running after this lives.
constexpr int kEarlyExitMs = 500;
constexpr int kTerminateWaitMs = 3000;

} // namespace

HelpLauncher::HelpLauncher(const QString &programmVerzeichnis, const QString &hilfeVerzeichnis)
    : programmVerzeichnis(programmVerzeichnis), hilfeVerzeichnis(hilfeVerzeichnis) {}

HelpLauncher::~HelpLauncher() {
  if (process && process->state() != QProcess::NotRunning) {
    process->terminate();
    if (!process->waitForFinished(kTerminateWaitMs))
      process->kill(); // leaves no viewer behind that no one can steer any more
  }
  delete process;
}

QString HelpLauncher::collection(const QString &code) const {
  return hilfeVerzeichnis + QStringLiteral("/hilfe_") + code + QStringLiteral(".qhc");
}

bool HelpLauncher::start() {
  if (!process)
    process = new QProcess;
  if (process->state() == QProcess::Running)
    return true;
  const QString program = programmVerzeichnis + QStringLiteral("/assistant");
  if (!QFileInfo::exists(collection(language)))
    language = QStringLiteral("de");

  // The viewer takes no language option (it would refuse the whole command
  // line); it chooses the language of its own menus from its environment.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("LC_ALL"));
  environment.remove(QStringLiteral("LC_MESSAGES"));
  environment.insert(QStringLiteral("LANG"), QLocale(language).name() + QStringLiteral(".UTF-8"));
  environment.insert(QStringLiteral("LANGUAGE"), language);
  process->setProcessEnvironment(environment);
  // Its messages go where ours go; nothing collects them unread.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(
      program,
      {QStringLiteral("-collectionFile"), collection(language), QStringLiteral("-enableRemoteControl")},
      QIODevice::ReadWrite);
  const bool started = process->waitForStarted(kStartWaitMs) && !process->waitForFinished(kEarlyExitMs);
  if (!started) {
    process->kill();
    process->waitForFinished(kTerminateWaitMs);
    DialogSeam::critical(nullptr, tr("Hilfe"), tr("Unable to launch Qt Assistant (%1)").arg(program));
    return false;
  }
  return true;
}

void HelpLauncher::showPage(const QString &page) {
  if (!start())
    return;
  process->write(QByteArrayLiteral("SetSource qthelp://Heliada2/doc/") + page.toLocal8Bit() + '\n');
}
