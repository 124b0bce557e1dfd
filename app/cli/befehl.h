#ifndef BEFEHL_H
#define BEFEHL_H

// What every command of heliada-cli is made of: its options, declared once
// for the parser and the usage text, its checks and its work. The table of
// commands (befehle.cpp) lists one Befehl per command file.

#include <QCommandLineOption>
#include <QDate>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>

class QTextStream;
class Sitzung;
struct Befehl;

// The options as given; empty: not given.
struct Aufruf {
  QString befehl;
  QString defDatei;
  QString ausgabe;
  QString von;
  QString bis;
  QString spanne;
  QString bereich;
  QString groesse;
  QString bild;
  QString kurzzyklus;
  QString sprache;
  QString inhalte;            // --contents
  QString takt;               // --charts
  QString anlage;             // --installation
  bool anlageGesetzt = false; // --installation given, also empty
  QString techniker;          // --technician
  QStringList dateien;
  QStringList regelOptionen; // "NAME=VALUE" each
  bool json = false;
  bool tabelle = false;
  bool tsv = false; // yield: machine-readable cells
};

// The window png and pdf were asked for, checked before anything is read.
struct FensterWahl {
  QDate vonTag; // invalid: the logging's first day
  QTime vonZeit{0, 0};
  qint64 spanne = 0; // 0: up to the end of the logging
  int bereich = -1;  // an entry of the chart's range list
  QSize groesse{1200, 700};
};

// What a command works with once the arguments were checked.
struct Kontext {
  Kontext(const Aufruf &aufruf, QTextStream &ausgabe, QTextStream &fehlerAusgabe)
      : a(aufruf), aus(ausgabe), fehler(fehlerAusgabe) {}
  const Aufruf &a;
  QTextStream &aus;
  QTextStream &fehler;
  Sitzung *sitzung = nullptr; // the opened and read logging (commands that read one)
  QString defPfad;            // the definition applied ("" = none)
  FensterWahl fenster;        // png, pdf
  QImage bild;                // --picture
  QDate von, bis;             // the period as given (invalid: open)
  int kurzzyklus = 5;
};

// One option of the tool: the parser's declaration (names, value name,
// description for the usage text) and the message when its value is missing.
struct Option {
  QCommandLineOption option;
  QString ohneWert; // "-d needs a definition file"
  // The message when a command that does not take the option is given it:
  // empty = tolerated there (as the tool always did).
  QString (*fremd)(const QString &optionText, const Befehl &befehl) = nullptr;
  // Given also with an empty value (an empty text means something).
  bool leerGegeben = false;
};

// The options of the tool, in the order their checks run.
const QList<Option> &optionen();
// The option of a name ("d", "from"), null when none.
const Option *option(const QString &name);

struct Befehl {
  const char *name = "";
  // The names of the options it takes.
  QStringList optionen;
  // -o is required: the form named in the message ("OUT.png"); null: not.
  const char *ausgabeForm = nullptr;
  // png and pdf: --from is a time of the window, --span or --range its length.
  bool mitFenster = false;
  // info: lists the reader's notes itself, no warning on stderr.
  bool nenntHinweise = false;
  // Reads the logging before ausfuehren() (all but accept).
  bool liest = true;
  // Further checks of the arguments; a non-empty return value is the usage
  // error. May be null.
  QString (*pruefen)(const Aufruf &a) = nullptr;
  int (*ausfuehren)(Kontext &k) = nullptr;

  bool nimmt(const QString &optionName) const { return optionen.contains(optionName); }
};

// Each command file defines one function that returns its command, built
// once:
//   const Befehl &befehlExport() {
//     static const Befehl b = [] { Befehl b; b.name = "export"; ...; return b; }();
//     return b;
//   }
// and the table in befehle.cpp lists it.

// The table of commands, in the order of the usage text.
const QList<const Befehl *> &befehle();
// The command of a name, null when none.
const Befehl *befehl(const QString &name);

#endif // BEFEHL_H
