#ifndef PDFAUSGABE_H
#define PDFAUSGABE_H

// Writing a PDF safely, shared by the chart and table
// printouts, the 3-D chart and the service report. No widgets: the file
// question and the report of the outcome are in pdfdialog.h of the views.

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

class QPrinter;

namespace pdfausgabe {

// Writes a PDF of the given page size, orientation and resolution: `malen`
// draws on the printer (and returns false on failure). The printer writes
// into memory; the document is checked for completeness there and then
// saved as `speichern` does, so an older file of that name survives every
// failure (a full disk, a size limit, a kill).
bool schreiben(const QString &pfad, const std::function<bool(QPrinter &)> &malen,
               QPageSize::PageSizeId groesse = QPageSize::A4,
               QPageLayout::Orientation lage = QPageLayout::Landscape, int aufloesung = 171);

// The file name a PDF save suggests: "<bezeichnung>_<von>_<bis>.pdf" with
// the days as yyyy-MM-dd (one day once), characters no file name may hold
// replaced by "_"; without a description only the days.
QString dateiVorschlag(const QString &bezeichnung, const QDate &von, const QDate &bis);

// Saves `inhalt` as `pfad` the way every file of the program is saved: the
// old file is replaced only when all of the new one was written, a link is
// written through, a new file gets the mode the umask leaves. Refuses to
// replace anything that is not a regular file (a directory, a FIFO).
bool speichern(const QString &pfad, const QByteArray &inhalt);

// True when `pdf` is a whole document as Qt's PDF engine writes it: it ends
// with its trailer, and every object lies where the cross-reference table
// says. A write lost anywhere on the way makes it false.
bool vollstaendig(const QByteArray &pdf);

} // namespace pdfausgabe

#endif // PDFAUSGABE_H
