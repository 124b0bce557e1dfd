// dlfgen: command-line front end of the logging generator.
//
//   dlfgen demo OUTDIR
//   dlfgen v300|v0|v1|v101|v200 [options] OUTDIR

#include "dlfgen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Reads the command line into dlfgen::Options, passes them to dlfgen::write and prints each
// written logging file, then the definition file if there is one. "demo" keeps version 300 and
// sets thirty days with a 5 % daily outage chance, reading no other option but --def-dir. A
// version command reads every option instead. Exit code 2 means bad arguments, 1 means writing
// failed, and 0 means success.
int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("dlfgen"));

  QCommandLineParser p;
  p.setApplicationDescription(
      QStringLiteral("Writes logging files (.dlf) of a simulated solar-thermal installation.\n\n"
                     "  dlfgen demo OUTDIR        a month of version-300 demo data (June 2023)\n"
                     "  dlfgen VERSION OUTDIR     VERSION is v300, v0, v1, v101 or v200; old versions\n"
                     "                            also get a matching definition file (.bin)\n\n"
                     "The same arguments always give the same bytes."));
  p.addHelpOption();
  p.addPositionalArgument(QStringLiteral("command"), QStringLiteral("demo, v300, v0, v1, v101 or v200"));
  p.addPositionalArgument(QStringLiteral("outdir"), QStringLiteral("Directory for the files (created)."));
  const QCommandLineOption days({"d", "days"}, "Number of days (default 1).", "N", "1");
  const QCommandLineOption start({"s", "start"}, "First day, yyyy-MM-dd (default 2023-06-01).", "DATE",
                                 "2023-06-01");
  const QCommandLineOption chans({"c", "channels"}, "Number of channels, 1 ... 500 (default 14).", "K", "14");
  const QCommandLineOption seed("seed", "Random seed (default 1).", "S", "1");
  const QCommandLineOption interval({"i", "interval"}, "Seconds between records (default 60).", "SEC", "60");
  const QCommandLineOption perFile("days-per-file", "Version 300: days in one file (default 1).", "N", "1");
  const QCommandLineOption gaps("gaps", "Chance per day of an outage without records (0 ... 1).", "RATE",
                                "0");
  const QCommandLineOption bad("bad-sums", "Share of records with a wrong check sum (0 ... 1).", "RATE", "0");
  const QCommandLineOption skip("skip-day", "Leave out the file of this day (repeatable).", "DATE");
  const QCommandLineOption noDst("no-dst", "The controller clock ignores summer time.");
  const QCommandLineOption zero("zero-signature", "Write four zero bytes as signature.");
  const QCommandLineOption defDir("def-dir", "Directory for the definition file (default OUTDIR).", "DIR");
  const QCommandLineOption desc("description", "Description of the definition file.", "TEXT");
  const QCommandLineOption fault("fault",
                                 "Inject a fault, KIND@DAY[ HH:MM][+HOURS] (repeatable); KIND is one of " +
                                     dlfgen::faultKinds().join(QStringLiteral(", ")) + ".",
                                 "FAULT");
  for (const auto &o :
       {days, start, chans, seed, interval, perFile, gaps, bad, skip, noDst, zero, defDir, desc, fault})
    p.addOption(o);
  p.process(app);

  QTextStream err(stderr);
  const QStringList args = p.positionalArguments();
  if (args.size() != 2) {
    err << "dlfgen: expected a command and an output directory (see --help)\n";
    return 2;
  }
  dlfgen::Options o;
  const QString cmd = args[0];
  if (cmd == QLatin1String("demo")) {
    o.days = 30;
    o.gapRate = 0.05;
  } else {
    // Only these exact spellings are accepted, so the number taken from the command below always
    // parses.
    static const QStringList versions{"v0", "v1", "v101", "v200", "v300"};
    if (!versions.contains(cmd)) {
      err << "dlfgen: unknown command " << cmd << " (see --help)\n";
      return 2;
    }
    // For example, "v101".mid(1) is "101", so the version becomes 101.
    o.version = cmd.mid(1).toInt();
    // ok is reused by each number parse, while all gathers every failure, so one message covers
    // any bad value.
    bool ok = true, all = true;
    o.days = p.value(days).toInt(&ok);
    all &= ok;
    o.start = QDate::fromString(p.value(start), Qt::ISODate);
    o.channels = p.value(chans).toInt(&ok);
    all &= ok;
    o.seed = p.value(seed).toULongLong(&ok);
    all &= ok;
    o.interval = p.value(interval).toInt(&ok);
    all &= ok;
    o.daysPerFile = p.value(perFile).toInt(&ok);
    all &= ok;
    o.gapRate = p.value(gaps).toDouble(&ok);
    all &= ok;
    o.badSumRate = p.value(bad).toDouble(&ok);
    all &= ok;
    // A skip date that does not parse is still appended, but it clears all, so the run stops
    // before anything is written.
    for (const QString &s : p.values(skip)) {
      const QDate d = QDate::fromString(s, Qt::ISODate);
      all &= d.isValid();
      o.skipDays << d;
    }
    // parseFault leaves why empty when the text was read. The first bad fault ends the run at once
    // with its own reason, ahead of the general number-and-date message.
    for (const QString &s : p.values(fault)) {
      QString why;
      o.faults << dlfgen::parseFault(s, &why);
      if (!why.isEmpty()) {
        err << "dlfgen: " << why << "\n";
        return 2;
      }
    }
    // These two options take no value, so only their presence counts.
    o.dst = !p.isSet(noDst);
    o.zeroSignature = p.isSet(zero);
    o.description = p.value(desc);
    if (!all) {
      err << "dlfgen: an option has a value that is not a number or date (see --help)\n";
      return 2;
    }
  }
  // An unset --def-dir gives an empty string, and write then puts the definition file into the
  // output directory.
  const dlfgen::Result r = dlfgen::write(o, args[1], p.value(defDir));
  if (!r.ok) {
    err << "dlfgen: " << r.error << "\n";
    return 1;
  }
  QTextStream out(stdout);
  for (const QString &f : r.files)
    out << f << "\n";
  // write fills definitionFile only for the old versions, so version-300 runs print just the .dlf
  // paths.
  if (!r.definitionFile.isEmpty())
    out << r.definitionFile << "\n";
  return 0;
}
