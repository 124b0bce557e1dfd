#ifndef PDFAUSGABE_H
#define PDFAUSGABE_H

// Saving charts and tables as PDF, shared by the 2-D chart, the value table
// and the 3-D chart: the file question, the writing through a temporary
// file and the report of the outcome.

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace pdfausgabe {

// The save dialog "Pdf speichern" with the filter "Pdf (*.pdf)", starting in
// `verzeichnis`. A name without suffix gets ".pdf". Empty when cancelled.
QString dateiErfragen(QWidget *parent, const QString &verzeichnis);

// Writes a PDF of the given page size, orientation and resolution: `malen`
// draws on the printer (and returns false on failure). The document goes to
// a temporary file beside `pfad`, which replaces `pfad` only when it is
// complete; an older file of that name survives every failure. Refuses to
// replace anything that is not a regular file.
bool schreiben(const QString &pfad, const std::function<bool(QPrinter &)> &malen,
               QPageSize::PageSizeId groesse = QPageSize::A4,
               QPageLayout::Orientation lage = QPageLayout::Landscape, int aufloesung = 171);

// Reports a save: on success an information box titled with the file name
// ("<datei> wurde erfolgreich gespeichert.") and the file's directory is
// returned (the new save directory); otherwise a warning ("<datei> konnte
// nicht gespeichert werden.") and an empty string.
QString meldeSpeichern(QWidget *parent, const QString &datei, bool geschrieben);

} // namespace pdfausgabe

#endif // PDFAUSGABE_H
