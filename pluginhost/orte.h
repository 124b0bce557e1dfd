#ifndef ORTE_H
#define ORTE_H

#include <QString>

// Where the program's data directories are. The build tree and an installed
// program look alike: beside the program lie Formate (plug-ins),
// Definitionsdateien (definition files), Sprachen (translations) and Hilfe
// (help collections).
//
// The value is resolved once (Orte::programm()) and handed to whoever needs
// a directory: the plug-in manager, the logging page, the definition listing,
// the language switch and the command-line tool. Tests, benchmarks and the
// command-line tool redirect it in one place, umlenken(); the plug-in, which
// cannot link this library, follows through the application property
// anwendung::DEFINITIONS_VERZEICHNIS that umlenken() sets.
struct Orte {
  QString programmVerzeichnis; // the program's own directory, where the help viewer "assistant" lies
  QString formate;
  QString definitionen;
  QString sprachen;
  QString hilfe;

  // `programmVerzeichnis` and the four directories below it.
  static Orte unter(const QString &programmVerzeichnis);

  // The directories of this run: unter(application directory) unless
  // umlenken() said otherwise. Needs the application object.
  static Orte programm();

  // Redirects programm() for the rest of the run (or until the next call);
  // an empty value goes back to the application directory.
  static void umlenken(const Orte &orte);
};

#endif // ORTE_H
