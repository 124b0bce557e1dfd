/*
 * Asks for a PDF file name and reports how a save went, with every text translated in the context
 * "Diagramm".
 */
#include "pdfdialog.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "dialogseam.h"

namespace pdfausgabe {

QString dateiErfragen(QWidget *parent, const QString &verzeichnis, const QString &vorschlag) {
  QString datei =
      DialogSeam::saveFileName(parent, QCoreApplication::translate("Diagramm", "PDF speichern"), verzeichnis,
                               QCoreApplication::translate("Diagramm", "PDF-Dateien (*.pdf)"), vorschlag);
  // Only a name without a suffix gets ".pdf": "bericht" becomes "bericht.pdf", while "bericht.txt"
  // stays as it is.
  if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty())
    datei += QStringLiteral(".pdf");
  return datei;
}

QString meldeSpeichern(QWidget *parent, const QString &datei, bool geschrieben) {
  // Success also requires the file to exist, so a writer that returned true without producing the
  // file still leads to the warning.
  if (geschrieben && QFileInfo::exists(datei)) {
    DialogSeam::information(
        parent, datei, datei + QCoreApplication::translate("Diagramm", " wurde erfolgreich gespeichert."));
    // The caller keeps this directory as the next starting folder.
    return QFileInfo(datei).absolutePath();
  }
  DialogSeam::warning(parent, datei,
                      datei + QCoreApplication::translate("Diagramm", " konnte nicht gespeichert werden."));
  return QString();
}

} // namespace pdfausgabe
