#ifndef SITZUNG_H
#define SITZUNG_H

// What the commands of heliada-cli share: the opened logging of a run, the
// checks of the output file and the window, and writing to a file or to
// standard output.

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "befehl.h"
#include "dllverwaltung.h"
#include "ladevorgang.h"
#include "orte.h"

class Dozuzivging;
class QTextStream;
#include "zeitraum.h"

namespace diagrammbau {
struct Eingabe;
}

// One opened logging: the plug-in that accepted the files, its manager and
// the open-logging object.
//
// The plug-in writes its default definition ("tmp.bin") when it opens and
// reads files; here it writes into a directory of this run, so that tools
// running side by side on other loggings cannot swap that file between the
// read and its use.
class Sitzung {
public:
  Sitzung();
  ~Sitzung();
  Sitzung(const Sitzung &) = delete;
  Sitzung &operator=(const Sitzung &) = delete;

  // Opens the files; the logging learns which the plug-in reads and refuses.
  bool oeffnen(const QStringList &dateien);
  // The definition chosen with -d, or the plug-in's default definition of
  // these files when it wrote one.
  QString definitionsPfad(const QString &defDatei) const;

  QTemporaryDir eigeneDefinitionen;
  const Orte programm; // the directories before this run redirected its definitions
  DLLVerwaltung verwaltung;
  Dozuzivging *plugin = nullptr;
  Ladevorgang logging;
};

// A definition file given with -d: as given (relative to the working
// directory), else by its name in the program's definition directory.
// Empty when neither exists.
QString findeDefinition(const QString &defDatei, const Orte &orte);

// Why a command may not write to `a.ausgabe`, or "" when it may.
QString ausgabeFehler(const Aufruf &a, const QString &defPfad);

// "refused: FILE: REASON" for every file the plug-ins refused, in the
// order they were given; when no plug-in accepted, the files no plug-in
// named are refused without reason.
void meldeAbgelehnte(const Sitzung &sitzung, const QStringList &dateien, QTextStream &fehler);

// The one line of a failed opening.
QString keineDateiText(const QStringList &dateien);

// Why the loading steps delivered no channel.
QString leseFehlerText(const Ladevorgang &logging);

QString zeitText(const QDateTime &dt);

// Parses the window options of png and pdf (and png's size); a non-empty
// return value is the usage error.
QString pruefeFenster(const Aufruf &a, FensterWahl *w);

// The chart's input for the chosen window of the logging. Returns 0, or the
// exit status after a message.
int waehleFenster(const Kontext &k, diagrammbau::Eingabe *e);

// The period of yield, stats and report: both ends given in the wrong order
// are exchanged, as the yield report does; a side left open is filled from
// the logging.
void periodeFuellen(QDate *von, QDate *bis, const Zeitraum &zr);

// Writes `daten` to standard output; false when it could not.
bool aufStandardausgabe(const QByteArray &daten, QTextStream &aus);

// Writes a file through `schreibe` to -o: a file of its own first when -o
// is standard output (the printer writes files). Reports a failure; returns
// the exit status.
// `grund`, when given and not empty after a failed write, is the reason told.
int schreibeDatei(const Kontext &k, const std::function<bool(const QString &)> &schreibe,
                  const QString *grund = nullptr);

#endif // SITZUNG_H
