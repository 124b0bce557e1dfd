#include "cli.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QVariantMap>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

#include "befundebefehl.h"
#include "betriebsanalyse.h"
#include "bild.h"
#include "chartformat.h"
#include "charttime.h"
#include "definition.h"
#include "diagrammbau.h"
#include "diagrammdruck.h"
#include "diagrammfenster.h"
#include "dialogseam.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "element.h"
#include "ertrag.h"
#include "export.h"
#include "informationen.h"
#include "ladevorgang.h"
#include "orte.h"
#include "servicebericht.h"
#include "tabellendokument.h"

namespace {

const char *const Hilfe =
    "Usage: heliada-cli COMMAND [OPTIONS] FILE...\n"
    "\n"
    "Reads logging files through the format plug-ins in Formate/ beside the program.\n"
    "\n"
    "Commands:\n"
    "  export [-d DEFFILE] -o OUT FILE...\n"
    "      Writes the text export of the logging, as \"Logging exportieren\" does.\n"
    "  yield [-d DEFFILE] [--from dd.MM.yy] [--to dd.MM.yy] FILE...\n"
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
    "  report [-d DEFFILE] [--from DAY] [--to DAY] [--picture FILE] [--contents LIST]\n"
    "      [--charts week|month|auto] [--installation TEXT] [--technician TEXT]\n"
    "      -o OUT.pdf FILE...\n"
    "      Writes the service report as one PDF (A4 landscape): a summary page\n"
    "      (installation, period, controller, the data, key figures, the daily\n"
    "      yield as bars, the picture), the yield per day, the operating\n"
    "      statistics of outputs and inputs, the data coverage with its gaps and\n"
    "      the print charts of every week of the period (of every month beyond\n"
    "      three months, of every day when it is shorter than a week; periods\n"
    "      without a record get no page). Beyond three months the tables are\n"
    "      per month. A report of more than 300 pages is refused.\n"
    "\n"
    "Options:\n"
    "  -d DEFFILE   definition file for channel names, colours and states, as a\n"
    "               path or by its name in Definitionsdateien beside the program\n"
    "               (default: the plug-in's default definition tmp.bin of the files)\n"
    "  -o OUT       output file of export, png, pdf and report (\"-\": standard output); never\n"
    "               one of the inputs, the definition file, the picture or anything\n"
    "               but a regular file\n"
    "  --from, --to yield, stats, findings: first and last day dd.MM.yy of the period (default:\n"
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
    "  --rule-option NAME=VALUE  findings: a rule's limit other than its default\n"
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
  QStringList meldungen;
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
  QString inhalte, takt, anlage, techniker;
  bool anlageGesetzt = false;
  QString sprache;
  QStringList dateien;
  QStringList regelOptionen;
  bool json = false;
  bool tabelle = false;
  bool hilfe = false;
};

// Parses the arguments; a non-empty return value is the usage error.
QString parse(const QStringList &args, Aufruf *a) {
  int i = 0;
  for (; i < args.size(); ++i) {
    const QString &arg = args[i];
    if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
      a->hilfe = true;
      return QString();
    }
    if (a->befehl.isEmpty() && !arg.startsWith(QLatin1Char('-'))) {
      a->befehl = arg;
      continue;
    }
    auto wert = [&](QString *ziel) -> bool {
      if (i + 1 >= args.size())
        return false;
      *ziel = args[++i];
      return true;
    };
    if (arg == QLatin1String("-d")) {
      if (!wert(&a->defDatei))
        return QStringLiteral("-d needs a definition file");
    } else if (arg == QLatin1String("-o")) {
      if (!wert(&a->ausgabe))
        return QStringLiteral("-o needs an output file");
    } else if (arg == QLatin1String("--from")) {
      if (!wert(&a->von))
        return QStringLiteral("--from needs a date");
    } else if (arg == QLatin1String("--to")) {
      if (!wert(&a->bis))
        return QStringLiteral("--to needs a date dd.MM.yy");
    } else if (arg == QLatin1String("--span")) {
      if (!wert(&a->spanne))
        return QStringLiteral("--span needs a number of seconds");
    } else if (arg == QLatin1String("--range")) {
      if (!wert(&a->bereich))
        return QStringLiteral("--range needs a length such as \"1 Woche\"");
    } else if (arg == QLatin1String("--size")) {
      if (!wert(&a->groesse))
        return QStringLiteral("--size needs WxH");
    } else if (arg == QLatin1String("--short-cycle")) {
      if (!wert(&a->kurzzyklus))
        return QStringLiteral("--short-cycle needs a number of minutes");
    } else if (arg == QLatin1String("--contents")) {
      if (!wert(&a->inhalte))
        return QStringLiteral("--contents needs a list of sections");
    } else if (arg == QLatin1String("--charts")) {
      if (!wert(&a->takt))
        return QStringLiteral("--charts needs week, month or auto");
    } else if (arg == QLatin1String("--installation")) {
      if (!wert(&a->anlage))
        return QStringLiteral("--installation needs a text");
      a->anlageGesetzt = true;
    } else if (arg == QLatin1String("--technician")) {
      if (!wert(&a->techniker))
        return QStringLiteral("--technician needs a text");
    } else if (arg == QLatin1String("--json")) {
      a->json = true;
    } else if (arg == QLatin1String("--rule-option")) {
      QString zuweisung;
      if (!wert(&zuweisung))
        return QStringLiteral("--rule-option needs NAME=VALUE");
      a->regelOptionen.append(zuweisung);
    } else if (arg == QLatin1String("--language")) {
      if (!wert(&a->sprache))
        return QStringLiteral("--language needs a language code (de, en)");
    } else if (arg == QLatin1String("--table")) {
      a->tabelle = true;
    } else if (arg == QLatin1String("--picture")) {
      if (!wert(&a->bild))
        return QStringLiteral("--picture needs an image file");
    } else if (arg == QLatin1String("--")) {
      for (++i; i < args.size(); ++i)
        a->dateien.append(args[i]);
    } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
      return QStringLiteral("unknown option %1").arg(arg);
    } else {
      a->dateien.append(arg);
    }
  }
  if (a->befehl.isEmpty())
    return QStringLiteral(
        "no command given (export, yield, stats, accept, info, png, pdf, report, findings; --help)");
  static const QStringList befehle{
      QStringLiteral("export"), QStringLiteral("yield"),  QStringLiteral("stats"),
      QStringLiteral("accept"), QStringLiteral("info"),   QStringLiteral("png"),
      QStringLiteral("pdf"),    QStringLiteral("report"), QStringLiteral("findings")};
  if (!befehle.contains(a->befehl))
    return QStringLiteral("unknown command %1").arg(a->befehl);
  if (a->dateien.isEmpty())
    return QStringLiteral("no logging file given");
  const bool png = a->befehl == QLatin1String("png");
  const bool pdf = a->befehl == QLatin1String("pdf");
  const bool bericht = a->befehl == QLatin1String("report");
  if (bericht && a->ausgabe.isEmpty())
    return QStringLiteral("report needs -o OUT.pdf");
  if (a->befehl == QLatin1String("export") && a->ausgabe.isEmpty())
    return QStringLiteral("export needs -o OUT");
  if (png && a->ausgabe.isEmpty())
    return QStringLiteral("png needs -o OUT.png");
  if (pdf && a->ausgabe.isEmpty())
    return QStringLiteral("pdf needs -o OUT.pdf");
  if ((png || pdf) && !a->bis.isEmpty())
    return QStringLiteral("--to belongs to yield and stats; %1 takes --span or --range").arg(a->befehl);
  if (!png && !pdf) {
    for (const auto &[text, option] : {std::pair{a->spanne, "--span"}, std::pair{a->bereich, "--range"}})
      if (!text.isEmpty())
        return QStringLiteral("%1 belongs to png and pdf").arg(QLatin1String(option));
  }
  if (!png && !a->groesse.isEmpty())
    return QStringLiteral("--size belongs to png");
  if (!png && !pdf && !bericht && !a->sprache.isEmpty())
    return QStringLiteral("--language belongs to png, pdf and report");
  if (!a->sprache.isEmpty() && a->sprache != QLatin1String("de") && a->sprache != QLatin1String("en"))
    return QStringLiteral("--language knows de and en: %1").arg(a->sprache);
  if (!pdf && a->tabelle)
    return QStringLiteral("--table belongs to pdf");
  if (!pdf && !bericht && !a->bild.isEmpty())
    return QStringLiteral("--picture belongs to pdf and report");
  if (a->befehl != QLatin1String("stats") && !bericht && !a->kurzzyklus.isEmpty())
    return QStringLiteral("--short-cycle belongs to stats and report");
  if (a->tabelle && !a->bild.isEmpty())
    return QStringLiteral("--picture belongs to the chart, not to --table");
  if (!bericht &&
      (!a->inhalte.isEmpty() || !a->takt.isEmpty() || a->anlageGesetzt || !a->techniker.isEmpty()))
    return QStringLiteral("--contents, --charts, --installation and --technician belong to report");
  static const QStringList teile{QStringLiteral("summary"),  QStringLiteral("findings"),
                                 QStringLiteral("yield"),    QStringLiteral("operation"),
                                 QStringLiteral("coverage"), QStringLiteral("charts"),
                                 QStringLiteral("inputs")};
  for (const QString &t : a->inhalte.split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (!teile.contains(t.trimmed()))
      return QStringLiteral("--contents knows %1, not %2").arg(teile.join(QStringLiteral(", ")), t.trimmed());
  if (!a->takt.isEmpty() &&
      !QStringList{QStringLiteral("week"), QStringLiteral("month"), QStringLiteral("auto")}.contains(a->takt))
    return QStringLiteral("--charts needs week, month or auto, not %1").arg(a->takt);
  if (a->befehl != QLatin1String("findings") && (a->json || !a->regelOptionen.isEmpty()))
    return QStringLiteral("--json and --rule-option belong to findings");
  if (a->befehl == QLatin1String("findings"))
    return befundeOptionenPruefen(a->regelOptionen);
  return QString();
}

// The window png and pdf were asked for, checked before anything is read.
struct FensterWahl {
  QDate vonTag; // invalid: the logging's first day
  QTime vonZeit{0, 0};
  qint64 spanne = 0; // 0: up to the end of the logging
  int bereich = -1;  // an entry of the chart's range list
  QSize groesse{1200, 700};
};

// Parses the window options of png and pdf (and png's size); a non-empty
// return value is the usage error.
QString pruefeFenster(const Aufruf &a, FensterWahl *w) {
  if (!a.von.isEmpty()) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d\d)\.(\d\d)\.(\d\d\d\d)(?:\s+(\d\d):(\d\d))?\s*$)"));
    const QRegularExpressionMatch m = form.match(a.von);
    if (m.hasMatch()) {
      w->vonTag = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
      if (m.capturedLength(4) > 0)
        w->vonZeit = QTime(m.captured(4).toInt(), m.captured(5).toInt());
    }
    if (!m.hasMatch() || !w->vonTag.isValid() || !w->vonZeit.isValid())
      return QStringLiteral("--from is not a time dd.MM.yyyy[ hh:mm]: %1").arg(a.von);
  }
  if (!a.spanne.isEmpty() && !a.bereich.isEmpty())
    return QStringLiteral("--span and --range exclude each other");
  if (!a.spanne.isEmpty()) {
    bool ok = false;
    w->spanne = a.spanne.toLongLong(&ok);
    // Beyond a thousand years there is no calendar to draw.
    if (!ok || w->spanne < 300 || w->spanne > qint64(366) * 86400 * 1000)
      return QStringLiteral("--span needs whole seconds, at least 300: %1").arg(a.spanne);
  }
  if (!a.bereich.isEmpty()) {
    w->bereich = DiagrammFenster::bereichIndex(a.bereich.simplified());
    if (w->bereich < 0)
      return QStringLiteral("--range is not a length of the range list (\"5 Minuten\" ... \"2 Jahre\", see "
                            "--help): %1")
          .arg(a.bereich);
  }
  if (!a.groesse.isEmpty()) {
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{1,5})\s*[xX]\s*(\d{1,5})\s*$)"));
    const QRegularExpressionMatch m = form.match(a.groesse);
    const QSize g = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    if (!m.hasMatch() || g.width() < 400 || g.height() < 300 || g.width() > 8000 || g.height() > 8000)
      return QStringLiteral("--size needs WxH between 400x300 and 8000x8000: %1").arg(a.groesse);
    w->groesse = g;
  }
  return QString();
}

// A definition file given with -d: as given (relative to the working
// directory), else by its name in the program's definition directory.
// Empty when neither exists.
QString findeDefinition(const QString &defDatei, const Orte &orte) {
  const QFileInfo direkt(defDatei);
  if (direkt.isFile())
    return direkt.absoluteFilePath();
  const QFileInfo beiProgramm(orte.definitionen + QLatin1Char('/') + defDatei);
  if (direkt.isRelative() && beiProgramm.isFile())
    return beiProgramm.absoluteFilePath();
  return QString();
}

// One opened logging: the plug-in that accepted the files and its manager.
//
// The plug-in writes its default definition ("tmp.bin") when it opens and
// reads files; here it writes into a directory of this run, so that tools
// running side by side on other loggings cannot swap that file between the
// read and its use.
class Sitzung {
public:
  Sitzung() : programm(Orte::programm()), verwaltung(programm.formate) {
    if (eigeneDefinitionen.isValid()) {
      Orte orte = programm;
      orte.definitionen = eigeneDefinitionen.path();
      Orte::umlenken(orte);
    }
  }
  ~Sitzung() {
    lader.freigeben();
    if (plugin)
      verwaltung.releaseFormat(plugin);
    Orte::umlenken(programm);
  }

  // The refused files are in `abgelehnt` (path, code, reason), whether or not
  // a plug-in accepted.
  bool oeffnen(const QStringList &dateien) {
    plugin = verwaltung.oeffnerFuer(dateien, &abgelehnt);
    return plugin != nullptr;
  }

  // The definition chosen with -d, or the plug-in's default definition of
  // these files when it wrote one.
  QString definitionsPfad(const QString &defDatei) const {
    if (!defDatei.isEmpty())
      return findeDefinition(defDatei, programm);
    const QString verzeichnis = Orte::programm().definitionen;
    const QString tmp = verzeichnis + QStringLiteral("/tmp.bin");
    if (!QFileInfo::exists(tmp))
      return QString();
    Definition definition;
    return definition.leseBeschreibung(plugin->getFormatID(), tmp).isEmpty() ? QString() : tmp;
  }

  QTemporaryDir eigeneDefinitionen;
  const Orte programm; // the directories before this run redirected its definitions
  DLLVerwaltung verwaltung;
  Dozuzivging *plugin = nullptr;
  QStringList abgelehnt;
  Ladevorgang lader;
};

// True when both paths name the same file (device and inode, after links).
bool gleicheDatei(const QString &a, const QString &b) {
  struct stat sa, sb;
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
      ::stat(QFile::encodeName(b).constData(), &sb) != 0)
    return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Why the export may not write to `ausgabe`, or "" when it may. The save
// replaces the file by renaming a complete new one over it, so it must be
// neither one of the inputs nor anything but a regular file ("-" is standard
// output).
QString ausgabeFehler(const Aufruf &a, const QString &defPfad) {
  if (a.ausgabe == QLatin1String("-"))
    return QString();
  const QFileInfo info(a.ausgabe);
  if (info.exists() && !info.isFile())
    return QStringLiteral("-o names something other than a regular file, which would be replaced: %1")
        .arg(a.ausgabe);
  for (const QString &eingabe : a.dateien)
    if (gleicheDatei(a.ausgabe, eingabe))
      return QStringLiteral("-o names an input file, which would be overwritten: %1").arg(a.ausgabe);
  if (!defPfad.isEmpty() && gleicheDatei(a.ausgabe, defPfad))
    return QStringLiteral("-o names the definition file, which would be overwritten: %1").arg(a.ausgabe);
  if (!a.bild.isEmpty() && gleicheDatei(a.ausgabe, a.bild))
    return QStringLiteral("-o names the picture, which would be overwritten: %1").arg(a.ausgabe);
  return QString();
}

// The one line of a failed opening.
QString keineDateiText(const QStringList &dateien) {
  return QStringLiteral("heliada-cli: no file accepted (refused: %1)")
      .arg(dateien.join(QStringLiteral(", ")));
}

// A refusal reason of the plug-in in the words of this tool.
QString ablehnungsText(const QString &code, const QString &grund) {
  static const QList<QPair<const char *, const char *>> texte = {
      {ABLEHNUNG_FEHLT, "no such file, or not a regular file"},
      {ABLEHNUNG_KEIN_ZUGRIFF, "no permission to read it"},
      {ABLEHNUNG_LEER, "the file is empty"},
      {ABLEHNUNG_KEIN_LOGGING, "not a logging file"},
      {ABLEHNUNG_KOPF, "the header is damaged"},
      {ABLEHNUNG_DATEINAME, "no date in the file name"},
      {ABLEHNUNG_KEINE_SAETZE, "the file holds no record"},
      {ABLEHNUNG_ANDERS, "another controller, version, channel count or interval than the first file"},
      {ABLEHNUNG_UNPLAUSIBEL, "the header is implausible: far more channels or slots than its records fill"},
  };
  for (const auto &t : texte)
    if (code == QLatin1String(t.first))
      return QString::fromLatin1(t.second);
  return grund.isEmpty() ? QStringLiteral("refused by the plug-in") : grund;
}

// "refused: FILE: REASON" for every file the plug-ins refused, in the
// order they were given; files no plug-in named are refused without reason.
void meldeAbgelehnte(const Sitzung &sitzung, const QStringList &dateien, QTextStream &fehler) {
  QStringList genannt;
  for (int i = 0; i + 2 < sitzung.abgelehnt.size(); i += 3) {
    genannt << sitzung.abgelehnt[i];
    fehler << "refused: " << sitzung.abgelehnt[i] << ": "
           << ablehnungsText(sitzung.abgelehnt[i + 1], sitzung.abgelehnt[i + 2]) << '\n';
  }
  if (sitzung.plugin)
    return;
  for (const QString &pfad : dateien)
    if (!genannt.contains(pfad))
      fehler << "refused: " << pfad << ": no format plug-in reads it\n";
}

int befehlAccept(const Aufruf &a, QTextStream &aus, QTextStream &fehler) {
  Sitzung sitzung;
  if (!sitzung.oeffnen(a.dateien)) {
    meldeAbgelehnte(sitzung, a.dateien, fehler);
    fehler << keineDateiText(a.dateien) << '\n';
    return 1;
  }
  // The plug-in names the accepted files in reading order; one that does not
  // accepted the list as given.
  QStringList angenommen = a.dateien;
  for (const QStringList &eintrag : sitzung.plugin->Informationen())
    if (eintrag.value(0) == QLatin1String(INFORMATION_LESEREIHENFOLGE))
      angenommen = eintrag.mid(1);
  for (const QString &pfad : std::as_const(angenommen))
    aus << pfad << '\n';
  meldeAbgelehnte(sitzung, a.dateien, fehler);
  return 0;
}

// The plug-in's list of `schluessel` in its information texts (without the
// key), empty when it has none.
QStringList informationsListe(Dozuzivging *plugin, const char *schluessel) {
  for (const QStringList &eintrag : plugin->Informationen())
    if (eintrag.value(0) == QLatin1String(schluessel))
      return eintrag.mid(1);
  return {};
}

// Why the loading steps delivered no channel.
QString leseFehlerText(const Ladevorgang &lader, Dozuzivging *plugin) {
  const QString code = informationsListe(plugin, INFORMATION_LESEFEHLER).value(0);
  if (lader.fehler == Ladevorgang::Fehler::ZuGross || code == QLatin1String(LESEFEHLER_ZU_GROSS))
    return QStringLiteral("the logging is too large: its grid of time slots and channels does not fit "
                          "the reader's limits or the memory");
  if (code == QLatin1String(LESEFEHLER_LEER))
    return QStringLiteral("no channel could be read: the files are empty");
  if (code == QLatin1String(LESEFEHLER_KEINE_SAETZE))
    return QStringLiteral("no channel could be read: the files hold no record");
  if (code == QLatin1String(LESEFEHLER_PRUEFSUMMEN))
    return QStringLiteral("no channel could be read: every record has a wrong check sum");
  if (code == QLatin1String(LESEFEHLER_UNPLAUSIBEL))
    return QStringLiteral("no channel could be read: the headers promise far more slots or channels than "
                          "the records can fill (damaged files)");
  if (code == QLatin1String(LESEFEHLER_AUSSERHALB))
    return QStringLiteral("no channel could be read: no record lies inside the files' time grid");
  return QStringLiteral("no channel could be read");
}

QString zeitText(const QDateTime &dt) {
  return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// The channels the chart tab is given: on, and in no group or in one that is
// selected when the logging opens. heliada-cli builds no group buttons, so
// the selection panels' rule is applied to the definition's groups here.
QVector<Element *> sichtbareKanaele(const Ladevorgang &lader) {
  const int gruppen = int(lader.gruppen.size()) / 2;
  QVector<Element *> sichtbar;
  for (Element *e : lader.kanaele) {
    if (!e->getAktiv())
      continue;
    bool inGruppe = false, gewaehlt = false;
    for (int id : e->getGruppenIds()) {
      if (id < 0 || id >= gruppen)
        continue;
      inGruppe = true;
      gewaehlt = gewaehlt || lader.gruppen[2 * id + 1] == QLatin1String("#Aktiv#");
    }
    if (!inGruppe || gewaehlt)
      sichtbar.append(e);
  }
  return sichtbar;
}

// The chart's input for the chosen window: the channels that are on, the
// window in chart time, the records of the logging whichever channel comes
// first. png, pdf and pdf --table draw or list the same window. Returns 0,
// or the exit status after a message.
int waehleFenster(const Aufruf &a, const FensterWahl &wahl, const Ladevorgang &lader, diagrammbau::Eingabe *e,
                  QVector<Element *> *sichtbar, QTextStream &fehler) {
  const Zeitraum &zr = lader.zeitraum;
  const double *zeitachse = lader.alleKanaele.isEmpty() ? nullptr : lader.alleKanaele.first()->getZeitachse();
  if (zr.tage.isEmpty() || !zeitachse) {
    fehler << "heliada-cli: the logging holds no record to draw\n";
    return 1;
  }
  *sichtbar = sichtbareKanaele(lader);
  if (sichtbar->isEmpty()) {
    fehler << "heliada-cli: no channel is shown: every channel is off, in no selected group or an "
              "information channel\n";
    return 1;
  }

  // The window as the chart tab keeps it: seconds from 00:00 of the first
  // listed day, over the calendar days up to the last one.
  const QDate ersterTag = zr.tage.first().datum;
  const QDate letzterTag = zr.tage.last().datum;
  const double ursprung = chart::ChartTime::fromDateTime(ersterTag);
  const qint64 gesamt = (ersterTag.daysTo(letzterTag) + 1) * 86400;
  qint64 start = 0;
  if (wahl.vonTag.isValid()) {
    start = qint64(std::llround(chart::ChartTime::fromDateTime(wahl.vonTag, wahl.vonZeit) - ursprung));
    if (start < 0 || start >= gesamt) {
      fehler << "heliada-cli: --from lies outside the logging ("
             << ersterTag.toString(QStringLiteral("dd.MM.yyyy")) << " to "
             << letzterTag.toString(QStringLiteral("dd.MM.yyyy")) << "): " << a.von << '\n';
      return 2;
    }
  }
  qint64 spanne = gesamt - start;
  if (wahl.bereich >= 0) {
    spanne =
        DiagrammFenster::bereichSekundenAb(wahl.bereich, wahl.vonTag.isValid() ? wahl.vonTag : ersterTag);
  } else if (wahl.spanne > 0) {
    spanne = wahl.spanne;
  }
  if (spanne > gesamt) {
    start = 0;
    spanne = gesamt;
  }
  start = qBound<qint64>(0, start, gesamt - spanne);

  e->kanaele = diagrammbau::gezeichnet(*sichtbar);
  e->liveEintraege = diagrammbau::hatLiveEintraege(*sichtbar);
  e->zeitachse = zeitachse;
  e->anzahl = lader.anzahl();
  e->t0 = ursprung + double(start);
  e->t1 = e->t0 + double(spanne);
  return 0;
}

// Writes `daten` to standard output; false when it could not.
bool aufStandardausgabe(const QByteArray &daten, QTextStream &aus) {
  aus.flush();
  QFile standard;
  return standard.open(stdout, QIODevice::WriteOnly) && standard.write(daten) == daten.size() &&
         standard.flush();
}

// png: the charts of the chosen window, written as the export writes.
int befehlPng(const Aufruf &a, const FensterWahl &wahl, const Ladevorgang &lader, QTextStream &aus,
              QTextStream &fehler) {
  diagrammbau::Eingabe e;
  QVector<Element *> sichtbar;
  if (const int status = waehleFenster(a, wahl, lader, &e, &sichtbar, fehler))
    return status;
  e.groesse = wahl.groesse;
  diagrammbau::Ergebnis r = diagrammbau::baue(e);
  const QImage bild = diagrammbau::bild(r, wahl.groesse);
  if (bild.isNull()) {
    fehler << "heliada-cli: not enough memory for an image of " << wahl.groesse.width() << 'x'
           << wahl.groesse.height() << " pixels\n";
    return 1;
  }

  // Encoded in memory first: a failing disk or pipe is then this tool's
  // to report, not the image library's.
  QByteArray png;
  {
    QBuffer puffer(&png);
    if (!puffer.open(QIODevice::WriteOnly) || !QImageWriter(&puffer, "png").write(bild)) {
      fehler << "heliada-cli: cannot encode the image\n";
      return 1;
    }
  }
  bool geschrieben;
  if (a.ausgabe == QLatin1String("-")) {
    geschrieben = aufStandardausgabe(png, aus);
  } else {
    // A failed write leaves whatever was there before.
    QSaveFile datei(a.ausgabe);
    geschrieben = datei.open(QIODevice::WriteOnly) && datei.write(png) == png.size() && datei.commit();
  }
  if (!geschrieben) {
    fehler << "heliada-cli: cannot write " << a.ausgabe << '\n';
    return 1;
  }
  return 0;
}

// pdf: the chart PDF of the chosen window as "PDF erstellen" writes it, or
// with --table the PDF of its values.
int befehlPdf(const Aufruf &a, const FensterWahl &wahl, const QImage &bild, const Ladevorgang &lader,
              Dozuzivging *plugin, QTextStream &aus, QTextStream &fehler) {
  diagrammbau::Eingabe e;
  QVector<Element *> sichtbar;
  if (const int status = waehleFenster(a, wahl, lader, &e, &sichtbar, fehler))
    return status;

  std::function<bool(const QString &)> schreibe;
  if (a.tabelle) {
    const diagrammbau::Satzbereich saetze = diagrammbau::satzbereich(e.zeitachse, e.anzahl, e.t0, e.t1);
    if (saetze.anzahl > tabellendokument::MaxSaetze) {
      fehler << "heliada-cli: the window holds " << saetze.anzahl << " records, the table takes at most "
             << tabellendokument::MaxSaetze << " (\"Zu viele Daten ausgewählt\")\n";
      return 1;
    }
    tabellendokument::Angaben angaben;
    angaben.kanaele = sichtbar;
    angaben.zeitstempel = lader.zeitraum.zeitstempel;
    angaben.satzAnzahl = lader.zeitraum.anzahl;
    angaben.erster = saetze.erster;
    angaben.anzahl = saetze.anzahl;
    angaben.dateiName = informationsListe(plugin, "Datei").value(0);
    angaben.bezeichnung = informationsListe(plugin, "Bezeichnung").value(0);
    angaben.druckText = informationsListe(plugin, "DruckText").value(0); // as the program prints it
    angaben.heute = QDate::currentDate();
    schreibe = [angaben](const QString &pfad) { return tabellendokument::schreibePdf(pfad, angaben); };
  } else {
    // With the line summaries the chart tab keeps, as it draws long windows.
    diagrammbau::Zusammenfassungen zusammenfassungen;
    e.zusammenfassungen = &zusammenfassungen;
    const diagrammdruck::Charts charts =
        diagrammdruck::baue(e, informationsListe(plugin, "Bezeichnung").value(0));
    schreibe = [charts, bild](const QString &pfad) { return diagrammdruck::schreibePdf(pfad, charts, bild); };
  }

  bool geschrieben;
  if (a.ausgabe == QLatin1String("-")) {
    // The PDF is made in a file of its own first: the printer writes files.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("heliada.pdf"));
    QFile datei(pfad);
    geschrieben = ordner.isValid() && schreibe(pfad) && datei.open(QIODevice::ReadOnly) &&
                  aufStandardausgabe(datei.readAll(), aus);
  } else {
    // A failed write leaves whatever was there before.
    geschrieben = schreibe(a.ausgabe);
  }
  if (!geschrieben) {
    fehler << "heliada-cli: cannot write " << a.ausgabe << '\n';
    return 1;
  }
  return 0;
}

// The period of yield, stats and report: both ends given in the wrong order
// are exchanged, as the yield report does; a side left open is filled from
// the logging, and then never reaches outside the other, given side (an end
// before the first logged day is an empty period).
void periodeFuellen(QDate *von, QDate *bis, const Zeitraum &zr) {
  if (von->isValid() && bis->isValid() && *bis < *von)
    std::swap(*von, *bis);
  if (!von->isValid())
    *von = zr.tage.isEmpty() ? QDate() : zr.tage.first().datum;
  if (!bis->isValid())
    *bis = zr.tage.isEmpty() ? QDate() : zr.tage.last().datum;
}

// report: the service report of the period as one PDF.
int befehlBericht(const Aufruf &a, QDate von, QDate bis, int kurzzyklus, const QImage &bild,
                  const QString &defPfad, const Ladevorgang &lader, Dozuzivging *plugin, QTextStream &aus,
                  QTextStream &fehler) {
  const Zeitraum &zr = lader.zeitraum;
  const double *zeitachse = lader.alleKanaele.isEmpty() ? nullptr : lader.alleKanaele.first()->getZeitachse();
  if (zr.tage.isEmpty() || !zeitachse || lader.kanaele.isEmpty()) {
    fehler << "heliada-cli: the logging holds no record to report\n";
    return 1;
  }
  // As yield, and the period kept inside the logging; a period outside it
  // is refused.
  periodeFuellen(&von, &bis, zr);
  const QDate erster = zr.tage.first().datum, letzter = zr.tage.last().datum;
  von = qMax(von, erster);
  bis = qMin(bis, letzter);
  if (bis < von) {
    fehler << "heliada-cli: the period lies outside the logging ("
           << erster.toString(QStringLiteral("dd.MM.yyyy")) << " to "
           << letzter.toString(QStringLiteral("dd.MM.yyyy")) << ")\n";
    return 2;
  }

  servicebericht::Angaben angaben;
  angaben.kanaele = lader.kanaele;
  angaben.sichtbar = sichtbareKanaele(lader);
  angaben.zeitraum = zr;
  angaben.zeitachse = zeitachse;
  angaben.von = von;
  angaben.bis = bis;
  // The controller's own texts first, then the latest values of the
  // information channels, as the logging page shows them.
  const QString reglerText = informationsListe(plugin, "ReglerInfo").value(0);
  angaben.reglerInfo = reglerText.isEmpty() ? lader.reglerInfo.mid(2) : reglerText + u'\n' + lader.reglerInfo;
  angaben.druckText = a.anlageGesetzt ? a.anlage : informationsListe(plugin, "DruckText").value(0);
  angaben.techniker = a.techniker;
  if (!a.inhalte.isEmpty()) {
    const QStringList teile = a.inhalte.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto hat = [&teile](const char *t) {
      return std::any_of(teile.cbegin(), teile.cend(),
                         [t](const QString &x) { return x.trimmed() == QLatin1String(t); });
    };
    servicebericht::Inhalte &i = angaben.inhalte;
    i.zusammenfassung = hat("summary");
    i.befunde = hat("findings");
    i.ertrag = hat("yield");
    i.betrieb = hat("operation");
    i.abdeckung = hat("coverage");
    i.charts = hat("charts");
    i.eingaenge = hat("inputs");
  }
  if (a.takt == QLatin1String("week"))
    angaben.inhalte.takt = servicebericht::Inhalte::Takt::Woche;
  else if (a.takt == QLatin1String("month"))
    angaben.inhalte.takt = servicebericht::Inhalte::Takt::Monat;
  // The definition as the user described it; the plug-in's default one is "Standard".
  if (!defPfad.isEmpty() && QFileInfo(defPfad).completeBaseName() != QLatin1String("tmp"))
    angaben.definitionsBeschreibung = Definition().leseBeschreibung(plugin->getFormatID(), defPfad);
  angaben.bezeichnung = informationsListe(plugin, "Bezeichnung").value(0);
  angaben.dateien = a.dateien;
  angaben.definitionsDatei = defPfad;
  angaben.druckBild = bild;
  angaben.hinweise = informationsListe(plugin, INFORMATION_HINWEISE);
  angaben.kurzzyklusMinuten = kurzzyklus;
  angaben.heute = QDate::currentDate();

  bool geschrieben;
  QString grund;
  if (a.ausgabe == QLatin1String("-")) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("heliada.pdf"));
    QFile datei(pfad);
    geschrieben = ordner.isValid() && servicebericht::schreibe(pfad, angaben, nullptr, &grund) &&
                  datei.open(QIODevice::ReadOnly) && aufStandardausgabe(datei.readAll(), aus);
  } else {
    geschrieben = servicebericht::schreibe(a.ausgabe, angaben, nullptr, &grund);
  }
  if (!geschrieben && !grund.isEmpty()) {
    fehler << "heliada-cli: " << grund << '\n';
    return 1;
  }
  if (!geschrieben) {
    fehler << "heliada-cli: cannot write " << a.ausgabe << '\n';
    return 1;
  }
  return 0;
}

} // namespace

int fuehreAus(const QStringList &argumente, QTextStream &aus, QTextStream &fehler) {
  Aufruf a;
  const QString fehlerText = parse(argumente, &a);
  if (a.hilfe) {
    aus << Hilfe;
    return 0;
  }
  if (!fehlerText.isEmpty()) {
    fehler << "heliada-cli: " << fehlerText << '\n';
    return 2;
  }
  const QString gewaehlteDefinition =
      a.defDatei.isEmpty() ? QString() : findeDefinition(a.defDatei, Orte::programm());
  if (!a.defDatei.isEmpty() && gewaehlteDefinition.isEmpty()) {
    fehler << "heliada-cli: definition file not found: " << a.defDatei << '\n';
    return 1;
  }
  const bool bericht = a.befehl == QLatin1String("report");
  if (a.befehl == QLatin1String("export") || a.befehl == QLatin1String("png") ||
      a.befehl == QLatin1String("pdf") || bericht) {
    const QString grund = ausgabeFehler(a, gewaehlteDefinition);
    if (!grund.isEmpty()) {
      fehler << "heliada-cli: " << grund << '\n';
      return 2;
    }
  }
  const bool mitFenster = a.befehl == QLatin1String("png") || a.befehl == QLatin1String("pdf");
  FensterWahl fensterWahl;
  if (mitFenster) {
    const QString grund = pruefeFenster(a, &fensterWahl);
    if (!grund.isEmpty()) {
      fehler << "heliada-cli: " << grund << '\n';
      return 2;
    }
  }
  if (a.sprache == QLatin1String("en")) {
    // The charts' texts, dates and numbers in English.
    auto *uebersetzung = new QTranslator(QCoreApplication::instance());
    if (!uebersetzung->load(QStringLiteral("%1/heliada_en.qm").arg(Orte::programm().sprachen))) {
      fehler << "heliada-cli: the English translation is missing in " << Orte::programm().sprachen << '\n';
      return 1;
    }
    QCoreApplication::installTranslator(uebersetzung);
    chart::ChartFormat::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  QImage bild;
  if (!a.bild.isEmpty()) {
    QString grund;
    bild = leseBild(a.bild, &grund);
    if (bild.isNull()) {
      fehler << "heliada-cli: cannot read the picture: " << a.bild << " (" << grund << ")\n";
      return 1;
    }
  }
  QDate von, bis;
  // The report takes four-digit years too, as png and pdf do.
  auto leseTag = [bericht](const QString &text) {
    const QDate lang = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    return bericht && lang.isValid() ? lang : Ertrag::leseKurzDatum(text);
  };
  const char *tagForm = bericht ? "dd.MM.yy or dd.MM.yyyy" : "dd.MM.yy";
  if (!mitFenster && !a.von.isEmpty() && !(von = leseTag(a.von)).isValid()) {
    fehler << "heliada-cli: --from is not a date " << tagForm << ": " << a.von << '\n';
    return 2;
  }
  if (!a.bis.isEmpty() && !(bis = leseTag(a.bis)).isValid()) {
    fehler << "heliada-cli: --to is not a date " << tagForm << ": " << a.bis << '\n';
    return 2;
  }
  int kurzzyklus = 5;
  if (!a.kurzzyklus.isEmpty()) {
    bool ok = false;
    kurzzyklus = a.kurzzyklus.toInt(&ok);
    if (!ok || kurzzyklus < 1 || kurzzyklus > 1440) {
      fehler << "heliada-cli: --short-cycle needs whole minutes from 1 to 1440: " << a.kurzzyklus << '\n';
      return 2;
    }
  }

  Antworter antworter;
  DialogSeam::setResponder(&antworter);
  struct Abmelden {
    ~Abmelden() { DialogSeam::setResponder(nullptr); }
  } abmelden;

  if (a.befehl == QLatin1String("accept"))
    return befehlAccept(a, aus, fehler);

  Sitzung sitzung;
  if (!sitzung.oeffnen(a.dateien)) {
    meldeAbgelehnte(sitzung, a.dateien, fehler);
    fehler << keineDateiText(a.dateien) << '\n';
    return 1;
  }
  meldeAbgelehnte(sitzung, a.dateien, fehler);
  const QString defPfad = sitzung.definitionsPfad(a.defDatei);
  sitzung.plugin->setDefPfad(defPfad);
  Ladevorgang &lader = sitzung.lader;
  if (!lader.laden(sitzung.plugin, defPfad)) {
    fehler << "heliada-cli: " << leseFehlerText(lader, sitzung.plugin) << '\n';
    return 1;
  }
  const int formatNummer = sitzung.plugin->getFormatID();
  // What the reader left out (the plug-in's own words).
  const QStringList hinweise = informationsListe(sitzung.plugin, INFORMATION_HINWEISE);
  if (lader.definitionZuGross)
    fehler << "heliada-cli: warning: the definition file is larger than "
           << Definition::maxDateiGroesse / (1024 * 1024) << " MiB and was not read: " << defPfad << '\n';
  if (!hinweise.isEmpty() && a.befehl != QLatin1String("info"))
    fehler << "heliada-cli: warning: not every record was read (see info): "
           << hinweise.join(QStringLiteral("; ")) << '\n';

  if (a.befehl == QLatin1String("export")) {
    if (lader.kanaele.isEmpty()) {
      fehler << "heliada-cli: no channel can be exported: every channel is an information channel\n";
      return 1;
    }
    const ExportDaten daten =
        Export::daten(lader.kanaele, lader.gruppen, formatNummer, lader.anzahl(), lader.zeitstempel());
    bool geschrieben;
    if (a.ausgabe == QLatin1String("-")) {
      aus.flush();
      QFile standard;
      geschrieben = standard.open(stdout, QIODevice::WriteOnly) && Export::schreibe(&standard, daten) &&
                    standard.flush();
    } else {
      geschrieben = Export::schreibe(a.ausgabe, daten);
    }
    if (!geschrieben) {
      fehler << "heliada-cli: cannot write " << a.ausgabe << '\n';
      return 1;
    }
    return 0;
  }

  if (a.befehl == QLatin1String("png"))
    return befehlPng(a, fensterWahl, lader, aus, fehler);
  if (a.befehl == QLatin1String("pdf"))
    return befehlPdf(a, fensterWahl, bild, lader, sitzung.plugin, aus, fehler);
  if (bericht)
    return befehlBericht(a, von, bis, kurzzyklus, bild, defPfad, lader, sitzung.plugin, aus, fehler);

  if (a.befehl == QLatin1String("yield") || a.befehl == QLatin1String("stats") ||
      a.befehl == QLatin1String("findings")) {
    const Zeitraum &zr = lader.zeitraum;
    periodeFuellen(&von, &bis, zr);
    if (a.befehl == QLatin1String("findings"))
      return befundeBefehl(BefundeOptionen{a.json, a.regelOptionen, von, bis}, lader.kanaele, zr,
                           lader.kanaele.isEmpty() ? nullptr : lader.kanaele.first()->getZeitachse(),
                           hinweise, aus, fehler);
    if (a.befehl == QLatin1String("stats")) {
      betriebsanalyse::Eingabe e;
      e.kanaele = betriebsanalyse::kanaeleAus(lader.kanaele);
      e.zeitstempel = zr.zeitstempel;
      e.anzahl = zr.anzahl;
      e.intervallSekunden = betriebsanalyse::intervallAus(zr.zeitstempel, zr.anzahl);
      e.von = von;
      e.bis = bis;
      e.kurzzyklusMinuten = kurzzyklus;
      e.hinweise = hinweise;
      aus << betriebsanalyse::alsText(e, betriebsanalyse::analysiere(e));
      return 0;
    }
    aus << Ertrag::alsText(Ertrag::berechne(Ertrag::kanaeleAus(lader.kanaele), zr, von, bis));
    return 0;
  }

  // info
  aus << "format: " << formatNummer << '\n';
  aus << "slots: " << lader.anzahl() << '\n';
  aus << "first: " << zeitText(lader.zeitraum.start) << '\n';
  aus << "last: " << zeitText(lader.zeitraum.ende) << '\n';
  aus << "channels: " << lader.alleKanaele.size() << '\n';
  for (const Element *e : std::as_const(lader.alleKanaele)) {
    aus << e->getIndex() << '\t' << e->getBezeichnung() << '\t' << e->getEinheit() << '\t' << int(e->getTyp())
        << '\t' << (e->getEingang() ? "Eingang" : "Ausgang") << '\t' << (e->getAktiv() ? "an" : "aus")
        << '\n';
  }
  for (const QString &zeile : hinweise)
    aus << "note: " << zeile << '\n';
  return 0;
}

#include "cli.moc"
