/*
 * Saves the channel configuration through a sequence of dialogs. konfigurationSpeichern decides
 * between three outcomes: a new file, a save under a new description, or overwriting the current
 * file. It then hands off to neueDatei or aktualisieren, and both of these get a name from
 * frageBeschreibung. frageBeschreibung loops over input and message boxes until it has a usable
 * description or the user gives up, which it reports with an empty string. aktualisieren and
 * konfigurationSpeichern return the path in use afterwards: the written file on success, the old
 * path otherwise; neueDatei returns an empty string when nothing was written.
 */
#include "definition.h"

// The dialog flow of saving a configuration: asking for a description,
// confirming a replacement and reporting the outcome. The file format itself
// (reading, rewriting, writing) is in definition.cpp.

#include <QCoreApplication>
#include <QFileInfo>

#include "dialogseam.h"

namespace {

// This title is shared by every box in the save flow, translated in the Definition context because
// this is a free function outside the class.
QString titelSpeichern() {
  return QCoreApplication::translate("Definition", "Konfiguration speichern");
}

} // namespace

QString Definition::neueDatei(QVector<Element *> kanaele, int formatNummer, QString verzeichnis) {
  // An empty description means the user cancelled, so no file is made.
  const QString beschreibung = frageBeschreibung(verzeichnis);
  if (beschreibung.isEmpty())
    return QString();
  // New files always get the .bin extension; the base name is what dateiName() makes of the
  // description.
  const QString pfad = verzeichnis + QLatin1Char('/') + dateiName(beschreibung) + QStringLiteral(".bin");
  if (!schreibeNeu(pfad, kanaele, formatNummer, beschreibung, druckText))
    return QString();
  return pfad;
}

QString Definition::frageBeschreibung(QString verzeichnis, QString endung) {
  const QString eingeben = tr("Beschreibung eingeben");
  const QString abbrechen = tr("Abbrechen");
  // Each refused or declined description comes back here for new input; only a usable description
  // or a cancel leaves the loop.
  for (;;) {
    bool ok = false;
    const QString eingabe = DialogSeam::text(nullptr, titelSpeichern(),
                                             tr("Geben Sie eine kurze Beschreibung ein."), QString(), &ok)
                                .trimmed();
    // Cancel, a closed box and a blank entry (after trimming) all end the flow with an empty
    // string.
    if (!ok || eingabe.isEmpty())
      return QString();

    const QString klein = dateiName(eingabe).toLower();
    // The test is made on the lower-cased file name that would be written, so any input that
    // dateiName() turns into tmp or standard is refused too, whatever its case.
    if (klein == QLatin1String("tmp") || klein == QLatin1String("standard")) {
      const int wahl = DialogSeam::choice(
          QMessageBox::Information, nullptr, tr("Beschreibung ungültig"),
          tr("\"%1\" kann nicht als Beschreibung gewählt werden. Wollen Sie eine andere Beschreibung "
             "eingeben oder den Vorgang abbrechen?")
              .arg(eingabe),
          {eingeben, abbrechen});
      // Index 0 is the first button (enter another description); Abbrechen or a closed box, which
      // gives any other value, cancels.
      if (wahl != 0)
        return QString();
      continue;
    }

    // The file that will actually be written is the one to ask about. It is
    // not deleted here: the save replaces it only once the new content is
    // complete.
    const QString ziel = verzeichnis + QLatin1Char('/') + dateiName(eingabe) + QLatin1Char('.') + endung;
    if (!QFileInfo::exists(ziel))
      return eingabe;
    const int ueberschreiben =
        DialogSeam::choice(QMessageBox::Information, nullptr, tr("Datei existiert bereits"),
                           tr("Eine Konfiguration mit der Beschreibung \"%1\" existiert bereits. Wollen Sie "
                              "diese überschreiben?")
                               .arg(eingabe),
                           {tr("Ja"), tr("Nein")});
    // Yes keeps the description; the existing file is only replaced later by the save itself.
    if (ueberschreiben == 0)
      return eingabe;
    // Only an explicit No leads on to the question below; closing the box cancels.
    if (ueberschreiben != 1)
      return QString();
    const int wahl =
        DialogSeam::choice(QMessageBox::Information, nullptr, tr("Beschreibung eingeben"),
                           tr("Wollen Sie eine andere Beschreibung eingeben oder den Vorgang abbrechen?"),
                           {eingeben, abbrechen});
    if (wahl != 0)
      return QString();
  }
}

QString Definition::aktualisieren(QVector<Element *> kanaele, QString pfad, bool alsNeu, int formatNummer,
                                  QString verzeichnis) {
  Q_UNUSED(formatNummer);
  const QString fehler = tr("Die neue Konfiguration konnte nicht gepspeichert werden.");
  // The existing file is read first because its lines are the base the rewrite updates, so a read
  // failure stops before any question and keeps the old path.
  if (!leseZeilen(pfad, &zeilen, maxDateiGroesse)) {
    DialogSeam::critical(nullptr, titelSpeichern(), fehler);
    return pfad;
  }

  const QString endung = QFileInfo(pfad).suffix();
  QString ziel = pfad;
  if (alsNeu) {
    const QString beschreibung = frageBeschreibung(verzeichnis, endung);
    if (beschreibung.isEmpty()) {
      DialogSeam::information(nullptr, titelSpeichern(),
                              tr("Das speichern der Konfiguration wurde abgebrochen."));
      return pfad;
    }
    // Only for .bin files does the description pass through verschiebeAuf() before it becomes the
    // DateiBeschreibung header value; other extensions store it as typed.
    const bool bin = endung.compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0;
    setzeKopfWert(QStringLiteral("DateiBeschreibung"), bin ? verschiebeAuf(beschreibung) : beschreibung);
    // The new file keeps the extension of the file it was read from.
    ziel = verzeichnis + QLatin1Char('/') + dateiName(beschreibung) + QLatin1Char('.') + endung;
  }

  // The channel data and the print text go into the lines read above before anything is written.
  umschreiben(kanaele);
  setzeDruckText(zeilen, druckText);

  // On a write failure the caller keeps the old path, so it never switches to a file that was not
  // written.
  if (!schreibeZeilen(ziel, zeilen)) {
    DialogSeam::critical(nullptr, titelSpeichern(), fehler);
    return pfad;
  }
  DialogSeam::information(nullptr, titelSpeichern(), tr("Konfiguration wurde erfolgreich gespeichert."));
  return ziel;
}

QString Definition::konfigurationSpeichern(const QString &definitionsPfad, bool tmpDefinition,
                                           const QVector<Element *> &kanaele, int formatNummer,
                                           const QString &verzeichnis, const QString &druckText) {
  Definition definition;
  definition.druckText = druckText;
  // Without a current file there is nothing to overwrite, so a new file is made directly.
  if (definitionsPfad.isEmpty())
    return definition.neueDatei(kanaele, formatNummer, verzeichnis);
  // A temporary definition is never overwritten in place; it is always saved under a new
  // description, which means a new file.
  if (tmpDefinition)
    return definition.aktualisieren(kanaele, definitionsPfad, true, formatNummer, verzeichnis);
  const int wahl =
      DialogSeam::choice(QMessageBox::Information, nullptr, titelSpeichern(),
                         tr("Wollen Sie die aktuelle Konfiguration überschreiben?"), {tr("Ja"), tr("Nein")});
  // Yes overwrites the current file in place; No saves the configuration under a new description
  // instead.
  if (wahl == 0)
    return definition.aktualisieren(kanaele, definitionsPfad, false, formatNummer, verzeichnis);
  if (wahl == 1)
    return definition.aktualisieren(kanaele, definitionsPfad, true, formatNummer, verzeichnis);
  // Box closed without an answer: nothing saved, nothing changed.
  return definitionsPfad;
}
