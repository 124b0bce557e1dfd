#ifndef PDFAUSGABE_H
#define PDFAUSGABE_H

// Writing a PDF through a temporary file, shared by the chart and table
// printouts, the 3-D chart and the service report. No widgets: the file
// question and the report of the outcome are in pdfdialog.h of the views.

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

class QPrinter;

namespace pdfausgabe {

// Writes a PDF of the given page size, orientation and resolution: `malen`
// draws on the printer (and returns false on failure). The document goes to
// a temporary file beside `pfad`, which replaces `pfad` only when it is
// complete; an older file of that name survives every failure. Refuses to
// replace anything that is not a regular file.
bool schreiben(const QString &pfad, const std::function<bool(QPrinter &)> &malen,
               QPageSize::PageSizeId groesse = QPageSize::A4,
               QPageLayout::Orientation lage = QPageLayout::Landscape, int aufloesung = 171);

} // namespace pdfausgabe

#endif // PDFAUSGABE_H
