/*
 * Picks the definition directory: the shipped one when it is writable or no user data directory is
 * known; otherwise <benutzerDaten>/Definitionsdateien, which is created once and seeded with the
 * shipped *.bin and *.txt files.
 */
#include "benutzerorte.h"

#include <QDir>
#include <QFile>

Orte mitBenutzerDefinitionen(const Orte &programm, bool programmBeschreibbar, const QString &benutzerDaten) {
  if (programmBeschreibbar || benutzerDaten.isEmpty())
    return programm;
  Orte orte = programm;
  orte.definitionen = benutzerDaten + QStringLiteral("/Definitionsdateien");
  QDir eigene(orte.definitionen);
  if (eigene.exists())
    return orte; // what the user removed there stays removed
  // If the directory cannot be made, the shipped directory is used instead.
  if (!QDir().mkpath(orte.definitionen))
    return programm;
  const QDir mitgeliefert(programm.definitionen);
  const QStringList dateien =
      mitgeliefert.entryList({QStringLiteral("*.bin"), QStringLiteral("*.txt")}, QDir::Files);
  for (const QString &datei : dateien)
    QFile::copy(mitgeliefert.filePath(datei), eigene.filePath(datei));
  return orte;
}
