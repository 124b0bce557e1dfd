// The options of heliada-cli, declared once: the parser, the usage text of
// each command and the messages for a missing value or an option given to a
// command that does not take it come from here.

#include "befehl.h"

#include <QRegularExpression>

namespace {

// "--span belongs to png and pdf": the commands that take the option, from
// the table.
QString gehoertZu(const QString &optionText, const Befehl &) {
  // Strips every leading dash, so "--span" and "-span" both become "span", the bare name that
  // nimmt() checks.
  const QString name = QString(optionText).remove(QRegularExpression(QStringLiteral("^-+")));
  QStringList namen;
  // Walks the command table in its own order, so the listed names follow that order.
  for (const Befehl *b : befehle())
    if (b->nimmt(name))
      namen.append(QString::fromLatin1(b->name));
  // Names a, b and c give "a, b and c", two give "a and b", and one stands alone; when no command
  // takes the option, value(0) yields an empty list text.
  QString liste = namen.value(0);
  if (namen.size() > 1)
    liste =
        namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + namen.last();
  // The option is quoted as the user typed it, dashes included, and only the command list comes
  // from the table.
  return QStringLiteral("%1 belongs to %2").arg(optionText, liste);
}

// --to is tolerated where it means nothing, but the window commands say
// what they take instead.
QString bisFremd(const QString &, const Befehl &befehl) {
  // For a command without a window the answer is an empty text, and only window commands get a
  // message pointing to --span or --range.
  if (!befehl.mitFenster)
    return QString();
  return QStringLiteral("--to belongs to yield and stats; %1 takes --span or --range")
      .arg(QString::fromLatin1(befehl.name));
}

// --json is findings' own.
QString befundeFremd(const QString &, const Befehl &) {
  // A fixed text, whatever the command, because only findings takes --json.
  return QStringLiteral("--json belongs to findings");
}

// The report's choices.
QString berichtFremd(const QString &, const Befehl &) {
  // One shared text for all four report options, so it does not say which of them was given.
  return QStringLiteral("--contents, --charts, --installation and --technician belong to report");
}

// Builds an option that takes a value called wertName; ohneWert is the message for a missing value
// and fremd is the message maker for a command that does not take it, left as nullptr for -d, -o
// and --from.
Option mitWert(const QStringList &namen, const QString &beschreibung, const QString &wertName,
               const QString &ohneWert, QString (*fremd)(const QString &, const Befehl &)) {
  return Option{QCommandLineOption(namen, beschreibung, wertName), ohneWert, fremd};
}

} // namespace

// Every option the tool knows, with its value name, the message for a missing value and the maker
// of the message for a command that does not take it.
const QList<Option> &optionen() {
  // A function-local static is built once, on the first call, and never changes afterwards, so the
  // pointers that option() hands out stay valid for the rest of the run; the flags --tsv, --table
  // and --json take no value and carry an empty missing-value message.
  static const QList<Option> liste{
      mitWert({QStringLiteral("d")},
              QStringLiteral("definition file for channel names, colours and states, as a path or by its "
                             "name in Definitionsdateien beside the program (default: the plug-in's "
                             "default definition tmp.bin of the files)"),
              QStringLiteral("DEFFILE"), QStringLiteral("-d needs a definition file"), nullptr),
      mitWert({QStringLiteral("o")},
              QStringLiteral("output file (\"-\": standard output); never one of the inputs, the definition "
                             "file, the picture or anything but a regular file"),
              QStringLiteral("OUT"), QStringLiteral("-o needs an output file"), nullptr),
      mitWert({QStringLiteral("from")}, QStringLiteral("first day of the period, or start of the window"),
              QStringLiteral("DAY"), QStringLiteral("--from needs a date"), nullptr),
      mitWert({QStringLiteral("to")}, QStringLiteral("last day of the period"), QStringLiteral("DAY"),
              QStringLiteral("--to needs a date dd.MM.yy or dd.MM.yyyy"), bisFremd),
      mitWert({QStringLiteral("span")}, QStringLiteral("length of the window, at least 300 seconds"),
              QStringLiteral("SECONDS"), QStringLiteral("--span needs a number of seconds"), gehoertZu),
      mitWert({QStringLiteral("range")},
              QStringLiteral("a length of the chart's range list, \"5 Minuten\" ... \"2 Jahre\""),
              QStringLiteral("TEXT"), QStringLiteral("--range needs a length such as \"1 Woche\""),
              gehoertZu),
      mitWert({QStringLiteral("size")}, QStringLiteral("image size in pixels, 400x300 to 8000x8000"),
              QStringLiteral("WxH"), QStringLiteral("--size needs WxH"), gehoertZu),
      Option{QCommandLineOption(QStringList{QStringLiteral("tsv")},
                                QStringLiteral("plain numbers with a dot, units in the header")),
             QString(), gehoertZu},
      Option{QCommandLineOption(QStringList{QStringLiteral("table")},
                                QStringLiteral("the window's values as a table instead of the charts")),
             QString(), gehoertZu},
      mitWert({QStringLiteral("picture")}, QStringLiteral("an image printed with the charts or on the cover"),
              QStringLiteral("IMAGE"), QStringLiteral("--picture needs an image file"), gehoertZu),
      mitWert({QStringLiteral("short-cycle")},
              QStringLiteral("on-phases shorter than this are short cycles, 1 to 1440 (default 5)"),
              QStringLiteral("MINUTES"), QStringLiteral("--short-cycle needs a number of minutes"),
              gehoertZu),
      mitWert({QStringLiteral("language")},
              QStringLiteral("the language of the charts' titles, dates and numbers, de or en (default de)"),
              QStringLiteral("LANG"), QStringLiteral("--language needs a language code (de, en)"), gehoertZu),
      mitWert(
          {QStringLiteral("contents")},
          QStringLiteral("the sections, comma-separated, of summary, findings, yield, operation, coverage, "
                         "charts, inputs (default: all)"),
          QStringLiteral("LIST"), QStringLiteral("--contents needs a list of sections"), berichtFremd),
      mitWert({QStringLiteral("charts")},
              QStringLiteral("one chart page per week, per month, or per week up to three months and per "
                             "month beyond (default: auto)"),
              QStringLiteral("week|month|auto"), QStringLiteral("--charts needs week, month or auto"),
              berichtFremd),
      Option{QCommandLineOption(QStringList{QStringLiteral("installation")},
                                QStringLiteral("the installation's lines on the summary page (default: the "
                                               "plug-in's print text)"),
                                QStringLiteral("TEXT")),
             QStringLiteral("--installation needs a text"), berichtFremd, true},
      mitWert({QStringLiteral("technician")}, QStringLiteral("the technician's line on the summary page"),
              QStringLiteral("TEXT"), QStringLiteral("--technician needs a text"), berichtFremd),
      Option{QCommandLineOption(QStringList{QStringLiteral("json")},
                                QStringLiteral("JSON instead of tab-separated lines")),
             QString(), befundeFremd},
      mitWert({QStringLiteral("rule-option")},
              QStringLiteral("a rule's limit other than its default (repeatable), e.g. stagnation=130"),
              QStringLiteral("NAME=VALUE"), QStringLiteral("--rule-option needs NAME=VALUE"), gehoertZu),
  };
  return liste;
}

// Searches linearly and matches any of an option's names as the parser stores them, without
// dashes; an unknown name gives nullptr, and a match points into the static list.
const Option *option(const QString &name) {
  for (const Option &o : optionen())
    if (o.option.names().contains(name))
      return &o;
  return nullptr;
}
