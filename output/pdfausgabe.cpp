#include "pdfausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdio>

namespace pdfausgabe {

bool schreiben(const QString &pfad, const std::function<bool(QPrinter &)> &malen,
               QPageSize::PageSizeId groesse, QPageLayout::Orientation lage, int aufloesung) {
  const QFileInfo ziel(pfad);
  if (pfad.isEmpty() || (ziel.exists() && !ziel.isFile()))
    return false;
  // The temporary file lies beside the target, so that the final rename
  // stays on one file system and replaces the old file in one step.
  QTemporaryFile zwischen(ziel.absolutePath() + QStringLiteral("/.") + ziel.fileName() +
                          QStringLiteral(".XXXXXX"));
  if (!zwischen.open())
    return false;
  zwischen.close();

  bool ok;
  {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(zwischen.fileName());
    drucker.setPageSize(QPageSize(groesse));
    drucker.setPageOrientation(lage);
    drucker.setResolution(aufloesung);
    ok = malen(drucker);
    // The printer writes the file when it is destroyed (or its painter ends).
  }
  ok = ok && QFileInfo(zwischen.fileName()).size() > 0;
  if (!ok)
    return false;
  if (std::rename(QFile::encodeName(zwischen.fileName()).constData(), QFile::encodeName(pfad).constData()) !=
      0)
    return false;
  zwischen.setAutoRemove(false); // renamed away
  return true;
}

} // namespace pdfausgabe
