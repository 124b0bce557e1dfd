/*
 * Works out the program's data directories, with a process-wide override that umlenken() installs
 * and programm() prefers over the application directory.
 */
#include "orte.h"

#include "anwendungseigenschaften.h"

#include <QCoreApplication>
#include <QVariant>
#include <optional>

namespace {

std::optional<Orte> &umgelenkt() {
  // An empty optional means no redirection.
  static std::optional<Orte> orte;
  return orte;
}

} // namespace

Orte Orte::unter(const QString &programmVerzeichnis) {
  Orte o;
  o.programmVerzeichnis = programmVerzeichnis;
  // Example: unter("/opt/h") gives formate "/opt/h/Formate".
  o.formate = programmVerzeichnis + QStringLiteral("/Formate");
  o.definitionen = programmVerzeichnis + QStringLiteral("/Definitionsdateien");
  o.sprachen = programmVerzeichnis + QStringLiteral("/Sprachen");
  o.hilfe = programmVerzeichnis + QStringLiteral("/Hilfe");
  return o;
}

Orte Orte::programm() {
  if (umgelenkt())
    return *umgelenkt();
  return unter(QCoreApplication::applicationDirPath());
}

void Orte::umlenken(const Orte &orte) {
  // Only when all five fields are empty is the redirection reset; a partly empty value still
  // replaces it.
  if (orte.programmVerzeichnis.isEmpty() && orte.formate.isEmpty() && orte.definitionen.isEmpty() &&
      orte.sprachen.isEmpty() && orte.hilfe.isEmpty())
    umgelenkt().reset();
  else
    umgelenkt() = orte;
  // The plug-in writes its default definition where the program lists them.
  if (QCoreApplication *app = QCoreApplication::instance())
    app->setProperty(anwendung::DEFINITIONS_VERZEICHNIS,
                     umgelenkt() ? QVariant(umgelenkt()->definitionen) : QVariant());
}
