/*
 * Runs heliada-cli. fuehreAus parses the arguments against the table of all options, refuses
 * options that belong to other commands and runs the command's own check. It then resolves the
 * definition file and checks output, window, language, picture, dates and short cycle before
 * anything is read. Next it registers Antworter with DialogSeam so plug-in dialog requests get
 * automatic answers, opens and reads the logging unless the command reads nothing, and finally
 * calls the command's ausfuehren. Usage errors exit 2; a missing definition or translation, an
 * unreadable picture or a failed read exits 1.
 */
#include "cli.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>
#include <QVariantMap>

#include "befehl.h"
#include "bild.h"
#include "chartformat.h"
#include "definition.h"
#include "dialogseam.h"
#include "dozuzivging.h"
#include "ertrag.h"
#include "sitzung.h"

namespace {

// The overview of every command; each command's own usage is generated from
// its declaration ("heliada-cli help COMMAND").
const char *const Hilfe =
    "Usage: heliada-cli COMMAND [OPTIONS] FILE...\n"
    "\n"
    "Reads logging files through the format plug-ins in Formate/ beside the program.\n"
    "\n"
    "Commands:\n"
    "  export [-d DEFFILE] -o OUT FILE...\n"
    "      Writes the text export of the logging, as \"Logging exportieren\" does.\n"
    "  yield [-d DEFFILE] [--from dd.MM.yy] [--to dd.MM.yy] [--tsv] FILE...\n"
    "      Prints the kWh yield per logged day and channel (tab-separated),\n"
    "      closed by the line \"Gesamtsumme\".\n"
    "  stats [-d DEFFILE] [--from dd.MM.yy] [--to dd.MM.yy] [--short-cycle MINUTES] FILE...\n"
    "      Prints the operating analysis of the period as tab-separated blocks,\n"
    "      each with a header line: per output the hours on, starts, shortest,\n"
    "      mean and longest on-phase, short cycles and the mean value while on\n"
    "      (modulating outputs), for the period and per day; per input and day\n"
    "      minimum, mean and maximum with their times; per day the records\n"
    "      against the day's slots and the gaps of three slots or more; and the\n"
    "      reader's notes on records left out (\"Hinweise\").\n"
    "  accept FILE...\n"
    "      Prints the files the plug-in accepts, in reading order; refused files\n"
    "      are named on stderr.\n"
    "  info [-d DEFFILE] FILE...\n"
    "      Prints the format identifier, the number of slots, the first and last\n"
    "      time and one line per channel: index, name, unit, type, input or\n"
    "      output, on or off.\n"
    "  png [-d DEFFILE] [--from \"dd.MM.yyyy[ hh:mm]\"] [--span SECONDS | --range \"1 Woche\"]\n"
    "      [--size WxH] -o OUT.png FILE...\n"
    "      Draws the two charts of the \"Diagramm\" tab for a time window into one\n"
    "      PNG image, as the program shows them: the channels that are on (and in\n"
    "      a selected group), inputs as lines above, outputs in bands below;\n"
    "      balance, status and information channels are not drawn. Default: the\n"
    "      whole logging at 1200x700 pixels.\n"
    "  pdf [-d DEFFILE] [--from \"dd.MM.yyyy[ hh:mm]\"] [--span SECONDS | --range \"1 Woche\"]\n"
    "      [--table | --picture FILE] -o OUT.pdf FILE...\n"
    "      Writes the PDF of the same window that \"PDF erstellen\" of the\n"
    "      \"Diagramm\" tab writes: both print charts on one A4 landscape page.\n"
    "      With --table the PDF of the window's values instead (\"Tabellarische\n"
    "      Werte\": a row per record with a value, a column per channel that is\n"
    "      on), for at most 14400 records.\n"
    "  report [-d DEFFILE] [--from DAY] [--to DAY] [--picture FILE] [--contents LIST]\n"
    "      [--charts week|month|auto] [--installation TEXT] [--technician TEXT]\n"
    "      [--rule-option NAME=VALUE ...] -o OUT.pdf FILE...\n"
    "      Writes the service report as one PDF (A4 landscape): a summary page\n"
    "      (installation, period, controller, the data, key figures with the\n"
    "      findings by severity and the three most important, the daily yield as\n"
    "      bars, the picture), the findings, the yield per day, the operating\n"
    "      statistics of outputs and inputs, the data coverage with its gaps and\n"
    "      the print charts of every week of the period (of every month beyond\n"
    "      three months, of every day when it is shorter than a week; periods\n"
    "      without a record get no page). Beyond three months the tables are\n"
    "      per month. A report of more than 300 pages is refused.\n"
    "  findings [-d DEFFILE] [--from dd.MM.yy] [--to dd.MM.yy] [--json] [--rule-option NAME=VALUE ...] "
    "FILE...\n"
    "      Checks the period for faults of a solar-thermal installation (sensors,\n"
    "      solar loop, store, reheating, heat meter, data gaps) and prints one\n"
    "      tab-separated line per finding after a header: severity (Hinweis,\n"
    "      Warnung, Fehler), rule, channels, from, to (yyyy-MM-dd hh:mm), figure\n"
    "      (NAME=VALUE with a dot, no units: temperatures in degrees Celsius or\n"
    "      kelvin, durations in minutes or hours, energy in kWh) and what it may\n"
    "      mean; then a line \"nicht geprüft\" per rule whose channel roles are\n"
    "      missing. With --json an object with the arrays \"findings\" and\n"
    "      \"not_checked\". Channels are found by their role (definition file key\n"
    "      ROLLE, else proposed from names and units). Exit status 0 with or\n"
    "      without findings.\n"
    "\n"
    "Options:\n"
    "  -d DEFFILE   definition file for channel names, colours and states, as a\n"
    "               path or by its name in Definitionsdateien beside the program\n"
    "               (default: the plug-in's default definition tmp.bin of the files)\n"
    "  -o OUT       output file of export, png, pdf and report (\"-\": standard output); never\n"
    "               one of the inputs, the definition file, the picture or anything\n"
    "               but a regular file\n"
    "  --from, --to yield, stats, findings: first and last day, dd.MM.yy or dd.MM.yyyy (default:\n"
    "               the whole logging; one side given: from the logging's first or to\n"
    "               its last day)\n"
    "  --from, --to report: first and last day, dd.MM.yy or dd.MM.yyyy (default:\n"
    "               the logging's first and last day)\n"
    "  --short-cycle MINUTES  stats, report: on-phases shorter than this are short\n"
    "               cycles, 1 to 1440 (default 5)\n"
    "  --from       png, pdf: start of the window, dd.MM.yyyy or \"dd.MM.yyyy hh:mm\",\n"
    "               a day of the logging (default: 00:00 of its first day)\n"
    "  --span SECONDS  png, pdf: length of the window, at least 300 (default: up to\n"
    "               the end of the logging's last day)\n"
    "  --range TEXT png, pdf: a length of the chart's range list, \"5 Minuten\",\n"
    "               \"15 Minuten\", \"30 Minuten\", \"1 Stunde\", \"2 Stunden\", \"4 Stunden\",\n"
    "               \"12 Stunden\", \"1 Tag\", \"2 Tage\", \"4 Tage\", \"1 Woche\", \"2 Wochen\",\n"
    "               \"1 Monat\", \"2 Monate\", \"6 Monate\", \"1 Jahr\", \"2 Jahre\"\n"
    "               A window longer than the logging shows the whole logging; one that\n"
    "               would reach past its end starts earlier, as in the program.\n"
    "  --json       findings: JSON instead of tab-separated lines\n"
    "  --tsv        yield: for scripts: days as yyyy-MM-dd, numbers with a dot and no\n"
    "               unit in the cells, the unit in the header, the last line \"total\"\n"
    "  --rule-option NAME=VALUE  findings, report: a rule's limit other than its default\n"
    "               (repeatable), e.g. stagnation=130 or gap_minutes=120; an\n"
    "               unknown name lists the known ones\n"
    "  --size WxH   png: image size in pixels, 400x300 to 8000x8000 (default 1200x700)\n"
    "  --language de|en  png, pdf, report: the language of the charts' titles, dates\n"
    "               and numbers (default de)\n"
    "  --table      pdf: the window's values as a table instead of the charts\n"
    "  --picture FILE  pdf: an image printed below the charts where the program\n"
    "               prints the logging page's print text (default: none);\n"
    "               report: an image on the summary page. A regular file (or a link\n"
    "               to one) of at most 64 MiB in a format Qt reads (PNG, JPEG, ...)\n"
    "  --contents LIST  report: the sections, comma-separated, of summary,\n"
    "               findings, yield, operation, coverage, charts, inputs (default: all)\n"
    "  --charts week|month|auto  report: one chart page per week, per month, or per\n"
    "               week up to three months and per month beyond (default: auto)\n"
    "  --installation TEXT  report: the installation's lines on the summary page\n"
    "               (default: the plug-in's print text)\n"
    "  --technician TEXT  report: the technician's line on the summary page\n"
    "  -h, --help   this text\n"
    "\n"
    "Exit status: 0 success, 1 failure (no file accepted, no channel read,\n"
    "more than 14400 records for --table, file not written), 2 wrong usage.\n";

// Answers every dialog the plug-in or the loading code would show: messages
// are acknowledged, everything else is cancelled. Nothing waits for a user.
class Antworter : public QObject {
  Q_OBJECT
public:
  // Each acknowledged message as "title: text", with the text's whitespace simplified.
  QStringList meldungen;
  // Answers by the request's kind: "message" gets Ok, "choice" gets index -1, "dialog" gets
  // Rejected, and any other kind gets an empty map.
  Q_INVOKABLE QVariantMap answer(const QVariantMap &request) {
    const QString kind = request.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("message")) {
      meldungen.append(request.value(QStringLiteral("title")).toString() + QStringLiteral(": ") +
                       request.value(QStringLiteral("text")).toString().simplified());
      return {{QStringLiteral("button"), int(QMessageBox::Ok)}};
    }
    if (kind == QLatin1String("choice"))
      return {{QStringLiteral("index"), -1}};
    if (kind == QLatin1String("dialog"))
      return {{QStringLiteral("result"), int(QDialog::Rejected)}};
    return {};
  }
};

// A parser that knows the options of `nur` (all options when null).
void deklariere(QCommandLineParser *parser, const Befehl *nur) {
  // ParseAsLongOptions makes "-from" mean the same as "--from", instead of splitting single-dash
  // words into letters.
  parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Help is declared as a plain option, so parse() itself decides when help wins over an error.
  parser->addOption(
      QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("this text")));
  // Filtering by the first name means one command's usage text lists only its own options. With
  // nur null every option is declared, so parse() can notice options of other commands and report
  // them per command.
  for (const Option &o : optionen())
    if (!nur || nur->nimmt(o.option.names().first()))
      parser->addOption(o.option);
}

// The usage of one command, generated from its declaration.
QString befehlsHilfe(const Befehl &b) {
  QCommandLineParser parser;
  deklariere(&parser, &b);
  parser.setApplicationDescription(QStringLiteral("heliada-cli %1").arg(QString::fromLatin1(b.name)));
  parser.addPositionalArgument(QStringLiteral("FILE..."), QStringLiteral("the logging files"));
  // helpText begins with a usage line naming the executable. Everything before its first newline
  // is replaced, for example by "Usage: heliada-cli png [options] FILE...".
  QString text = parser.helpText();
  // The parser names the running program; the usage line names the command.
  const QString kopf = QStringLiteral("Usage: ");
  const int ende = int(text.indexOf(QLatin1Char('\n')));
  text.replace(0, ende,
               kopf + QStringLiteral("heliada-cli ") + QString::fromLatin1(b.name) +
                   QStringLiteral(" [options] FILE..."));
  return text;
}

// Where `argument` first stands as an option in `argumente` ("-x", "--x" or
// "--x=..."), -1 when nowhere.
int stelle(const QStringList &argumente, const QString &name) {
  // The scan stops at "--", after which every argument is positional. "-x" matches a long name
  // because single-dash words are parsed as long options.
  for (int i = 0; i < argumente.size(); ++i) {
    const QString &a = argumente[i];
    if (a == QLatin1String("--"))
      break;
    if (a == QLatin1Char('-') + name || a == QStringLiteral("--") + name ||
        a.startsWith(QStringLiteral("--") + name + QLatin1Char('=')))
      return i;
  }
  return -1;
}

// Weiter runs the command, Hilfe prints the overview, and Fehler is a usage error with a message.
enum class Ergebnis { Weiter, Hilfe, Fehler };

// Parses the arguments into `a`; on Fehler, `meldung` is the usage error.
Ergebnis parse(const QStringList &argumente, Aufruf *a, const Befehl **befehl, QString *meldung) {
  QCommandLineParser parser;
  deklariere(&parser, nullptr);
  // The program name is put first because QCommandLineParser skips the first element of the list.
  const bool ok = parser.parse(QStringList{QStringLiteral("heliada-cli")} + argumente);
  const bool hilfe = parser.isSet(QStringLiteral("help"));
  // The earliest position of -h or --help, so help can win only when it comes before an unknown
  // option.
  int hilfeStelle = -1;
  for (const QString &name : {QStringLiteral("h"), QStringLiteral("help")}) {
    const int s = stelle(argumente, name);
    if (s >= 0 && (hilfeStelle < 0 || s < hilfeStelle))
      hilfeStelle = s;
  }
  if (!ok) {
    // The first trouble in the order of the arguments counts, as help does
    // when it comes before.
    const QStringList unbekannt = parser.unknownOptionNames();
    if (!unbekannt.isEmpty()) {
      const int s = stelle(argumente, unbekannt.first());
      // For example, "-h --bogus" prints help, while "--bogus -h" reports the unknown option.
      if (hilfe && hilfeStelle >= 0 && hilfeStelle < s)
        return Ergebnis::Hilfe;
      *meldung = QStringLiteral("unknown option %1").arg(s >= 0 ? argumente[s] : unbekannt.first());
      return Ergebnis::Fehler;
    }
    // Help also wins over a value missing at the end, for example "--help -d".
    if (hilfe)
      return Ergebnis::Hilfe;
    // A value is missing after the last argument.
    const QString letztes = argumente.value(argumente.size() - 1);
    // Leading dashes are stripped, so "-d" or "--from" at the end finds its Option and its
    // ohneWert message. An unknown last argument falls back to the parser's error text.
    const Option *o = option(QString(letztes).remove(QRegularExpression(QStringLiteral("^-+"))));
    *meldung = o ? o->ohneWert : parser.errorText();
    return Ergebnis::Fehler;
  }
  if (hilfe)
    return Ergebnis::Hilfe;

  // The first positional argument that is not "-" is taken out as the command. All the others,
  // including any "-", stay as logging files.
  QStringList positionen = parser.positionalArguments();
  // A lone "-" is no command.
  for (int i = 0; i < positionen.size(); ++i) {
    if (positionen[i] != QLatin1String("-")) {
      a->befehl = positionen.takeAt(i);
      break;
    }
  }
  a->dateien = positionen;
  // The command names in table order, for the message when no command was given.
  QStringList namen;
  for (const Befehl *b : befehle())
    namen.append(QString::fromLatin1(b->name));
  if (a->befehl.isEmpty()) {
    *meldung = QStringLiteral("no command given (%1; --help)").arg(namen.join(QStringLiteral(", ")));
    return Ergebnis::Fehler;
  }
  *befehl = ::befehl(a->befehl);
  if (!*befehl) {
    *meldung = QStringLiteral("unknown command %1").arg(a->befehl);
    return Ergebnis::Fehler;
  }
  const Befehl &b = **befehl;
  // Every command, accept included, needs at least one file.
  if (a->dateien.isEmpty()) {
    *meldung = QStringLiteral("no logging file given");
    return Ergebnis::Fehler;
  }

  // value() gives "" for an option not given, which Aufruf reads as absent.
  auto wert = [&parser](const char *name) { return parser.value(QString::fromLatin1(name)); };
  a->defDatei = wert("d");
  a->ausgabe = wert("o");
  a->von = wert("from");
  a->bis = wert("to");
  a->spanne = wert("span");
  a->bereich = wert("range");
  a->groesse = wert("size");
  a->bild = wert("picture");
  a->kurzzyklus = wert("short-cycle");
  a->sprache = wert("language");
  a->inhalte = wert("contents");
  a->takt = wert("charts");
  a->anlage = wert("installation");
  // isSet tells an empty --installation apart from none, because an empty text still replaces the
  // print text in report.
  a->anlageGesetzt = parser.isSet(QStringLiteral("installation"));
  a->techniker = wert("technician");
  a->regelOptionen = parser.values(QStringLiteral("rule-option"));
  a->json = parser.isSet(QStringLiteral("json"));
  a->tabelle = parser.isSet(QStringLiteral("table"));
  a->tsv = parser.isSet(QStringLiteral("tsv"));

  // Checked before the foreign options, so "export" without -o reports "export needs -o OUT".
  if (b.ausgabeForm && a->ausgabe.isEmpty()) {
    *meldung = QStringLiteral("%1 needs -o %2").arg(a->befehl, QLatin1String(b.ausgabeForm));
    return Ergebnis::Fehler;
  }
  // An option of other commands.
  for (const Option &o : optionen()) {
    const QString name = o.option.names().first();
    // Flags and options marked leerGegeben count once they are set. Other options with a value
    // count only when the value is non-empty, so an empty one given to a command that does not
    // take it goes unnoticed.
    const bool gegeben =
        o.option.valueName().isEmpty() || o.leerGegeben ? parser.isSet(name) : !parser.value(name).isEmpty();
    // A foreign option without a fremd function is tolerated, and fremd may also return "" to
    // tolerate it. The name is shown with one dash for a single letter and two otherwise.
    if (!gegeben || b.nimmt(name) || !o.fremd)
      continue;
    const QString text = o.fremd((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name, b);
    if (!text.isEmpty()) {
      *meldung = text;
      return Ergebnis::Fehler;
    }
  }
  // Only "en" changes anything later, when fuehreAus installs the translation.
  if (!a->sprache.isEmpty() && a->sprache != QLatin1String("de") && a->sprache != QLatin1String("en")) {
    *meldung = QStringLiteral("--language knows de and en: %1").arg(a->sprache);
    return Ergebnis::Fehler;
  }
  // The command's own checks run last, after every common check has passed.
  if (b.pruefen) {
    *meldung = b.pruefen(*a);
    if (!meldung->isEmpty())
      return Ergebnis::Fehler;
  }
  return Ergebnis::Weiter;
}

} // namespace

// Checks that exit 2 run before anything is read. The definition file is located before -o is
// checked, so ausgabeFehler can refuse it as the output.
int fuehreAus(const QStringList &argumente, QTextStream &aus, QTextStream &fehler) {
  // "help COMMAND": the usage of one command.
  if (argumente.size() == 2 && argumente[0] == QLatin1String("help") && befehl(argumente[1])) {
    aus << befehlsHilfe(*befehl(argumente[1]));
    return 0;
  }
  Aufruf a;
  const Befehl *b = nullptr;
  QString meldung;
  switch (parse(argumente, &a, &b, &meldung)) {
  case Ergebnis::Hilfe:
    aus << Hilfe;
    return 0;
  case Ergebnis::Fehler:
    fehler << "heliada-cli: " << meldung << '\n';
    return 2;
  case Ergebnis::Weiter:
    break;
  }

  Kontext k(a, aus, fehler);
  // findeDefinition accepts a path or a name in the program's Definitionsdateien; a -d that
  // resolves to nothing is exit 1.
  const QString gewaehlteDefinition =
      a.defDatei.isEmpty() ? QString() : findeDefinition(a.defDatei, Orte::programm());
  if (!a.defDatei.isEmpty() && gewaehlteDefinition.isEmpty()) {
    fehler << "heliada-cli: definition file not found: " << a.defDatei << '\n';
    return 1;
  }
  // Only commands that require -o check it, and before reading, so a bad target costs no loading.
  if (b->ausgabeForm) {
    const QString grund = ausgabeFehler(a, gewaehlteDefinition);
    if (!grund.isEmpty()) {
      fehler << "heliada-cli: " << grund << '\n';
      return 2;
    }
  }
  // pruefeFenster fills k.fenster for png and pdf. For these commands --from is the window start,
  // so the day parsing below skips it.
  if (b->mitFenster) {
    const QString grund = pruefeFenster(a, &k.fenster);
    if (!grund.isEmpty()) {
      fehler << "heliada-cli: " << grund << '\n';
      return 2;
    }
  }
  if (a.sprache == QLatin1String("en")) {
    // The charts' texts, dates and numbers in English.
    auto *uebersetzung = new QTranslator(QCoreApplication::instance());
    // An explicit --language en without the translation file is a failure (exit 1), not a silent
    // fallback.
    if (!uebersetzung->load(QStringLiteral("%1/heliada_en.qm").arg(Orte::programm().sprachen))) {
      fehler << "heliada-cli: the English translation is missing in " << Orte::programm().sprachen << '\n';
      return 1;
    }
    QCoreApplication::installTranslator(uebersetzung);
    chart::ChartFormat::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  // The picture is read before the logging, so a bad file fails early, with the reason leseBild
  // gives.
  if (!a.bild.isEmpty()) {
    QString grund;
    k.bild = leseBild(a.bild, &grund);
    if (k.bild.isNull()) {
      fehler << "heliada-cli: cannot read the picture: " << a.bild << " (" << grund << ")\n";
      return 1;
    }
  }
  // Every command takes two- and four-digit years, as png and pdf do.
  auto leseTag = [](const QString &text) {
    // The four-digit form is tried first; only when it does not parse is the two-digit reader
    // asked.
    const QDate langesJahr = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    return langesJahr.isValid() ? langesJahr : Ertrag::leseKurzDatum(text);
  };
  const char *tagForm = "dd.MM.yy or dd.MM.yyyy";
  // For png and pdf, --from is left to the window check; --to is parsed whenever it is given.
  if (!b->mitFenster && !a.von.isEmpty() && !(k.von = leseTag(a.von)).isValid()) {
    fehler << "heliada-cli: --from is not a date " << tagForm << ": " << a.von << '\n';
    return 2;
  }
  if (!a.bis.isEmpty() && !(k.bis = leseTag(a.bis)).isValid()) {
    fehler << "heliada-cli: --to is not a date " << tagForm << ": " << a.bis << '\n';
    return 2;
  }
  if (!a.kurzzyklus.isEmpty()) {
    bool ok = false;
    // toInt rejects text such as "5min" or "2.5". The range 1 to 1440 covers one minute up to one
    // day.
    k.kurzzyklus = a.kurzzyklus.toInt(&ok);
    if (!ok || k.kurzzyklus < 1 || k.kurzzyklus > 1440) {
      fehler << "heliada-cli: --short-cycle needs whole minutes from 1 to 1440: " << a.kurzzyklus << '\n';
      return 2;
    }
  }

  // Registered just before any plug-in code runs. The Abmelden destructor clears it on each return
  // below, including the early ones, so DialogSeam does not keep a pointer to this stack object.
  Antworter antworter;
  DialogSeam::setResponder(&antworter);
  struct Abmelden {
    ~Abmelden() { DialogSeam::setResponder(nullptr); }
  } abmelden;

  // accept opens the files itself and reads nothing, so it runs without the session set up here.
  if (!b->liest)
    return b->ausfuehren(k);

  Sitzung sitzung;
  if (!sitzung.oeffnen(a.dateien)) {
    meldeAbgelehnte(sitzung, a.dateien, fehler);
    fehler << keineDateiText(a.dateien) << '\n';
    return 1;
  }
  // Refused files are named on stderr even when others were accepted.
  meldeAbgelehnte(sitzung, a.dateien, fehler);
  Ladevorgang &logging = sitzung.logging;
  k.sitzung = &sitzung;
  // The path for the given -d (also when none was given) goes to the plug-in before laden, so
  // reading already uses that definition.
  k.defPfad = sitzung.definitionsPfad(a.defDatei);
  sitzung.plugin->setDefPfad(k.defPfad);
  if (!logging.laden(sitzung.plugin, k.defPfad)) {
    fehler << "heliada-cli: " << leseFehlerText(logging) << '\n';
    return 1;
  }
  // An oversized definition is only a warning: the logging was read without it.
  if (logging.definitionZuGross)
    fehler << "heliada-cli: warning: the definition file is larger than "
           << Definition::maxDateiGroesse / (1024 * 1024) << " MiB and was not read: " << k.defPfad << '\n';
  // What the reader left out (the plug-in's own words); info lists it itself.
  const QStringList hinweise = logging.hinweise();
  // The notes are joined with "; " on one stderr line, and the command still runs and exits with
  // its own status.
  if (!hinweise.isEmpty() && !b->nenntHinweise)
    fehler << "heliada-cli: warning: not every record was read (see info): "
           << hinweise.join(QStringLiteral("; ")) << '\n';
  return b->ausfuehren(k);
}

#include "cli.moc"
