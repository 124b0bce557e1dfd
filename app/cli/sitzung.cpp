/*
 * Holds one run's state: the program's locations, the format manager, the opened plug-in and the
 * loaded logging, and possibly redirects the definitions directory while the session lives.
 * oeffnen must come before definitionsPfad without a file, because that path reads the plug-in's
 * format ID. The free functions resolve the definition file, check -o against the inputs, turn
 * reader and plug-in codes into messages, and parse and place the chart window. They also write
 * the finished output either to a file or, through a temporary file, to standard output.
 */
#include "sitzung.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>

#include <sys/stat.h>

#include "charttime.h"
#include "definition.h"
#include "diagrammbau.h"
#include "diagrammfenster.h"
#include "dozuzivging.h"

// The locations are saved before any redirect, and the manager is built from their format
// directory; when eigeneDefinitionen is valid, a copy whose definition directory is
// eigeneDefinitionen's path is installed.
Sitzung::Sitzung() : programm(Orte::programm()), verwaltung(programm.formate) {
  if (eigeneDefinitionen.isValid()) {
    Orte orte = programm;
    orte.definitionen = eigeneDefinitionen.path();
    Orte::umlenken(orte);
  }
}

// The logging's data goes first, then the plug-in is handed back to the manager, and the saved
// locations come back last, which undoes the constructor's redirect.
Sitzung::~Sitzung() {
  logging.freigeben();
  if (plugin)
    verwaltung.releaseFormat(plugin);
  Orte::umlenken(programm);
}

// The refused list and the plug-in are passed to the logging even when no plug-in was found, so
// meldeAbgelehnte can still report the reader's refusals.
bool Sitzung::oeffnen(const QStringList &dateien) {
  QStringList abgelehnt;
  plugin = verwaltung.oeffnerFuer(dateien, &abgelehnt);
  logging.dateiAuswahlLesen(plugin, dateien, abgelehnt);
  return plugin != nullptr;
}

// An explicit name is resolved against the saved locations; without one, tmp.bin is looked up in
// Orte::programm() as it stands at call time, and it counts only if it describes the plug-in's
// format.
QString Sitzung::definitionsPfad(const QString &defDatei) const {
  if (!defDatei.isEmpty())
    return findeDefinition(defDatei, programm);
  const QString verzeichnis = Orte::programm().definitionen;
  const QString tmp = verzeichnis + QStringLiteral("/tmp.bin");
  if (!QFileInfo::exists(tmp))
    return QString();
  Definition definition;
  // The plug-in is dereferenced here, so this branch needs a successful oeffnen.
  return definition.leseBeschreibung(plugin->getFormatID(), tmp).isEmpty() ? QString() : tmp;
}

// A path that exists as given, whether relative to the working directory or absolute, wins; only a
// relative name is then tried under the definitions directory, so "heizung.bin" missing from the
// working directory but present there resolves to that absolute path.
QString findeDefinition(const QString &defDatei, const Orte &orte) {
  const QFileInfo direkt(defDatei);
  if (direkt.isFile())
    return direkt.absoluteFilePath();
  const QFileInfo beiProgramm(orte.definitionen + QLatin1Char('/') + defDatei);
  if (direkt.isRelative() && beiProgramm.isFile())
    return beiProgramm.absoluteFilePath();
  return QString();
}

namespace {

// True when both paths name the same file (device and inode, after links).
bool gleicheDatei(const QString &a, const QString &b) {
  // stat follows links; if either call fails, for instance because the output does not exist yet,
  // the paths do not count as the same, so a new output file passes every check.
  struct stat sa, sb;
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
      ::stat(QFile::encodeName(b).constData(), &sb) != 0)
    return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

// The save replaces the file by renaming a complete new one over it, so it
// must be neither one of the inputs nor anything but a regular file ("-" is
// standard output).
QString ausgabeFehler(const Aufruf &a, const QString &defPfad) {
  // Standard output needs none of the checks below.
  if (a.ausgabe == QLatin1String("-"))
    return QString();
  const QFileInfo info(a.ausgabe);
  // A path that does not exist yet passes, while an existing directory or device is refused.
  if (info.exists() && !info.isFile())
    return QStringLiteral("-o names something other than a regular file, which would be replaced: %1")
        .arg(a.ausgabe);
  // Checked in order against the inputs, the definition file and the picture, and the first match
  // alone is reported.
  for (const QString &eingabe : a.dateien)
    if (gleicheDatei(a.ausgabe, eingabe))
      return QStringLiteral("-o names an input file, which would be overwritten: %1").arg(a.ausgabe);
  if (!defPfad.isEmpty() && gleicheDatei(a.ausgabe, defPfad))
    return QStringLiteral("-o names the definition file, which would be overwritten: %1").arg(a.ausgabe);
  if (!a.bild.isEmpty() && gleicheDatei(a.ausgabe, a.bild))
    return QStringLiteral("-o names the picture, which would be overwritten: %1").arg(a.ausgabe);
  return QString();
}

QString keineDateiText(const QStringList &dateien) {
  return QStringLiteral("heliada-cli: no file accepted (refused: %1)")
      .arg(dateien.join(QStringLiteral(", ")));
}

// Too large is recognised either from the logging's own error or from the reader's code; an
// unknown code falls through to the bare message.
QString leseFehlerText(const Ladevorgang &logging) {
  const QString code = logging.leseFehlerCode();
  if (logging.fehler == Ladevorgang::Fehler::ZuGross || code == QLatin1String(LESEFEHLER_ZU_GROSS))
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

namespace {

// A refusal reason of the plug-in in the words of this tool.
QString ablehnungsText(const QString &code, const QString &grund) {
  // The first entry whose code matches gives the text; an unknown code keeps the plug-in's own
  // reason, or a generic one if that is empty.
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

} // namespace

void meldeAbgelehnte(const Sitzung &sitzung, const QStringList &dateien, QTextStream &fehler) {
  const QStringList &abgelehnt = sitzung.logging.abgelehnt;
  QStringList genannt;
  // The list is flat triples of path, code and reason, and an incomplete trailing triple is
  // skipped, so 7 entries report two files.
  for (int i = 0; i + 2 < abgelehnt.size(); i += 3) {
    genannt << abgelehnt[i];
    fehler << "refused: " << abgelehnt[i] << ": " << ablehnungsText(abgelehnt[i + 1], abgelehnt[i + 2])
           << '\n';
  }
  // With a plug-in, the files the reader did not name are the accepted ones; without one, each of
  // them is reported as read by no plug-in.
  if (sitzung.plugin)
    return;
  for (const QString &pfad : dateien)
    if (!genannt.contains(pfad))
      fehler << "refused: " << pfad << ": no format plug-in reads it\n";
}

QString zeitText(const QDateTime &dt) {
  // hh is the 24-hour clock here, because the format has no AP marker.
  return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString pruefeFenster(const Aufruf &a, FensterWahl *w) {
  // The pattern fixes the digit shape but not the calendar, so "31.02.2024" matches and is then
  // refused because the date is invalid, and a time such as "25:00" is refused because the time is
  // invalid.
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
    // The upper bound is 366 days times a thousand, 31,622,400,000 seconds.
    w->spanne = a.spanne.toLongLong(&ok);
    // Beyond a thousand years there is no calendar to draw.
    if (!ok || w->spanne < DiagrammFenster::MinSpanne || w->spanne > qint64(366) * 86400 * 1000)
      return QStringLiteral("--span needs whole seconds, at least 300: %1").arg(a.spanne);
  }
  if (!a.bereich.isEmpty()) {
    // simplified() collapses runs of whitespace, so "1  Woche" finds the entry "1 Woche", and a
    // negative index means no entry matched.
    w->bereich = DiagrammFenster::bereichIndex(a.bereich.simplified());
    if (w->bereich < 0)
      return QStringLiteral("--range is not a length of the range list (\"5 Minuten\" ... \"2 Jahre\", see "
                            "--help): %1")
          .arg(a.bereich);
  }
  if (!a.groesse.isEmpty()) {
    // Up to five digits on each side of an x or X, with spaces allowed, so "1920 x 1080" passes
    // while "399x300" fails the range; groesse is set only once the value is valid.
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{1,5})\s*[xX]\s*(\d{1,5})\s*$)"));
    const QRegularExpressionMatch m = form.match(a.groesse);
    const QSize g = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    if (!m.hasMatch() || g.width() < 400 || g.height() < 300 || g.width() > 8000 || g.height() > 8000)
      return QStringLiteral("--size needs WxH between 400x300 and 8000x8000: %1").arg(a.groesse);
    w->groesse = g;
  }
  return QString();
}

// The window as the chart tab keeps it (DiagrammFenster): seconds from 00:00
// of the first listed day, over the calendar days up to the last one; png,
// pdf and pdf --table draw or list the same window.
int waehleFenster(const Kontext &k, diagrammbau::Eingabe *e) {
  // Returns 1 when there is nothing to draw, 2 when --from lies outside the logging and 0 when e
  // has been filled.
  const Ladevorgang &logging = k.sitzung->logging;
  const FensterWahl &wahl = k.fenster;
  const Zeitraum &zr = logging.zeitraum;
  if (zr.tage.isEmpty() || !logging.zeitachse()) {
    k.fehler << "heliada-cli: the logging holds no record to draw\n";
    return 1;
  }
  if (logging.sichtbareKanaele().isEmpty()) {
    k.fehler << "heliada-cli: no channel is shown: every channel is off, in no selected group or an "
                "information channel\n";
    return 1;
  }

  DiagrammFenster fenster;
  QList<QDate> tage;
  for (const TagBereich &t : zr.tage)
    tage.append(t.datum);
  fenster.setzeLogging(tage, zr.start, zr.ende);
  const QDate ersterTag = fenster.tagListe().first();
  const QDate letzterTag = fenster.tagListe().last();
  qint64 start = 0;
  if (wahl.vonTag.isValid()) {
    // The start counts seconds from 00:00 of the first day: with a first day of 01.06.2024,
    // "02.06.2024 06:00" gives 86400 + 21600 = 108000, which must be below fenster.gesamt.
    start = qint64(std::llround(chart::ChartTime::fromDateTime(wahl.vonTag, wahl.vonZeit) -
                                chart::ChartTime::fromDateTime(ersterTag)));
    if (start < 0 || start >= fenster.gesamt) {
      k.fehler << "heliada-cli: --from lies outside the logging ("
               << ersterTag.toString(QStringLiteral("dd.MM.yyyy")) << " to "
               << letzterTag.toString(QStringLiteral("dd.MM.yyyy")) << "): " << k.a.von << '\n';
      return 2;
    }
  }
  // The default runs to the end of the logging; --range is measured from the --from day or the
  // first day, because calendar lengths depend on where they start, and otherwise --span applies.
  qint64 spanne = fenster.gesamt - start;
  if (wahl.bereich >= 0)
    spanne =
        DiagrammFenster::bereichSekundenAb(wahl.bereich, wahl.vonTag.isValid() ? wahl.vonTag : ersterTag);
  else if (wahl.spanne > 0)
    spanne = wahl.spanne;
  fenster.setzeFenster(start, spanne);
  *e = diagrammbau::eingabeAus(logging, fenster.t0(), fenster.t1());
  return 0;
}

void periodeFuellen(QDate *von, QDate *bis, const Zeitraum &zr) {
  // Reversed days are swapped, so 10.06 to 01.06 becomes 01.06 to 10.06; a missing end takes the
  // first or last logged day, and an empty logging leaves it invalid.
  if (von->isValid() && bis->isValid() && *bis < *von)
    std::swap(*von, *bis);
  if (!von->isValid())
    *von = zr.tage.isEmpty() ? QDate() : zr.tage.first().datum;
  if (!bis->isValid())
    *bis = zr.tage.isEmpty() ? QDate() : zr.tage.last().datum;
}

bool aufStandardausgabe(const QByteArray &daten, QTextStream &aus) {
  // The text stream is flushed first so that earlier text comes before the raw bytes; success
  // requires every byte written and flushed.
  aus.flush();
  QFile standard;
  return standard.open(stdout, QIODevice::WriteOnly) && standard.write(daten) == daten.size() &&
         standard.flush();
}

int schreibeDatei(const Kontext &k, const std::function<bool(const QString &)> &schreibe,
                  const QString *grund) {
  bool geschrieben;
  // For "-" the writer gets a file in a temporary directory, whose bytes are then copied to
  // standard output, and the directory is removed when ordner leaves scope.
  if (k.a.ausgabe == QLatin1String("-")) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("heliada.pdf"));
    QFile datei(pfad);
    geschrieben = ordner.isValid() && schreibe(pfad) && datei.open(QIODevice::ReadOnly) &&
                  aufStandardausgabe(datei.readAll(), k.aus);
  } else {
    // A failed write leaves whatever was there before.
    geschrieben = schreibe(k.a.ausgabe);
  }
  // grund is read only after the writer has run, so the writer may fill it in; a non-empty reason
  // replaces the generic message, and both cases exit with 1.
  if (!geschrieben && grund && !grund->isEmpty()) {
    k.fehler << "heliada-cli: " << *grund << '\n';
    return 1;
  }
  if (!geschrieben) {
    k.fehler << "heliada-cli: cannot write " << k.a.ausgabe << '\n';
    return 1;
  }
  return 0;
}
