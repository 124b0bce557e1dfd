#ifndef PDFDIALOG_H
#define PDFDIALOG_H

// Saving charts and tables as PDF in the program: the file question and the
// report of the outcome, around pdfausgabe::schreiben.

#include <QString>

class QWidget;

namespace pdfausgabe {

// The save dialog "PDF speichern" with the filter "PDF-Dateien (*.pdf)",
// starting in `verzeichnis` with the name `vorschlag` (see
// pdfausgabe::dateiVorschlag). A name without suffix gets ".pdf". Empty when
// cancelled.
QString dateiErfragen(QWidget *parent, const QString &verzeichnis, const QString &vorschlag = QString());

// Reports a save: on success an information box titled with the file name
// ("<datei> wurde erfolgreich gespeichert.") and the file's directory is
// returned (the new save directory); otherwise a warning ("<datei> konnte
// nicht gespeichert werden.") and an empty string.
QString meldeSpeichern(QWidget *parent, const QString &datei, bool geschrieben);

} // namespace pdfausgabe

#endif // PDFDIALOG_H
