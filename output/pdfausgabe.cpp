#include "pdfausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cctype>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pdfausgabe {

namespace {

// Where the printer writes the document before it is checked: a file that
// lives only in memory where the system has one (nothing is left behind
// when the program is killed), otherwise a file in a private temporary
// directory. The printer writes to a path, not to a device.
class Zwischenablage {
public:
  Zwischenablage() {
#ifdef Q_OS_LINUX
    fd = ::memfd_create("heliada-pdf", MFD_CLOEXEC);
    if (fd >= 0) {
      pfad = QStringLiteral("/proc/self/fd/%1").arg(fd);
      if (QFileInfo::exists(pfad))
        return;
      ::close(fd); // no /proc to name it by
      fd = -1;
    }
#endif
    ordner = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/heliada-pdf-XXXXXX"));
    pfad = ordner->isValid() ? ordner->filePath(QStringLiteral("heliada.pdf")) : QString();
  }
  ~Zwischenablage() {
#ifdef Q_OS_LINUX
    if (fd >= 0)
      ::close(fd);
#endif
  }
  Zwischenablage(const Zwischenablage &) = delete;
  Zwischenablage &operator=(const Zwischenablage &) = delete;

  QString pfad;

  // What the printer wrote; empty when it cannot be read.
  QByteArray inhalt() const {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }

private:
  std::unique_ptr<QTemporaryDir> ordner;
  int fd = -1;
};

// The unsigned number at `*pos` after white space, or -1; `*pos` moves past it.
qint64 zahl(const QByteArray &text, qsizetype *pos) {
  while (*pos < text.size() && std::isspace(static_cast<unsigned char>(text[*pos])))
    ++*pos;
  qint64 wert = -1;
  while (*pos < text.size() && text[*pos] >= '0' && text[*pos] <= '9' && wert < (qint64(1) << 40)) {
    wert = (wert < 0 ? 0 : wert * 10) + (text[*pos] - '0');
    ++*pos;
  }
  return wert;
}

} // namespace

bool vollstaendig(const QByteArray &pdf) {
  // The end: "startxref", the offset of the cross-reference table, "%%EOF".
  if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
    return false;
  const qsizetype start = pdf.lastIndexOf("startxref");
  if (start < 0)
    return false;
  qsizetype pos = start + 9;
  const qint64 tabelle = zahl(pdf, &pos);
  if (tabelle < 0 || tabelle >= start || !pdf.mid(tabelle, 4).startsWith("xref"))
    return false;
  // The table "xref 0 n" and n entries "offset generation n|f": every object
  // in use must begin where the table says. The engine counts the bytes it
  // meant to write, so a lost write anywhere shifts what follows it.
  pos = tabelle + 4;
  if (zahl(pdf, &pos) != 0)
    return false;
  const qint64 anzahl = zahl(pdf, &pos);
  if (anzahl < 1)
    return false;
  for (qint64 i = 0; i < anzahl; ++i) {
    const qint64 stelle = zahl(pdf, &pos);
    if (zahl(pdf, &pos) < 0)
      return false;
    while (pos < pdf.size() && pdf[pos] == ' ')
      ++pos;
    if (pos >= pdf.size())
      return false;
    const char art = pdf[pos++];
    if (art == 'f')
      continue;
    if (art != 'n' || stelle < 0 || stelle >= tabelle ||
        !pdf.mid(stelle, 24).startsWith(QByteArray::number(i) + " 0 obj"))
      return false;
  }
  return true;
}

QString dateiVorschlag(const QString &bezeichnung, const QDate &von, const QDate &bis) {
  QStringList teile;
  QString name = bezeichnung.simplified();
  for (QChar &c : name)
    if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
      c = QLatin1Char('_');
  // A name of dots alone would name a directory.
  if (!name.isEmpty() && name.count(QLatin1Char('.')) < name.size())
    teile << name.left(64);
  const QString form = QStringLiteral("yyyy-MM-dd");
  if (von.isValid())
    teile << von.toString(form);
  if (bis.isValid() && bis != von)
    teile << bis.toString(form);
  return teile.join(QLatin1Char('_')) + QStringLiteral(".pdf");
}

bool speichern(const QString &pfad, const QByteArray &inhalt) {
  const QFileInfo ziel(pfad);
  if (pfad.isEmpty() || (ziel.exists() && !ziel.isFile()))
    return false;
  // As every other file of the program: the new content under a temporary
  // name (or none), renamed over the target only when all of it was
  // written; links are written through, the umask gives the mode.
  QSaveFile datei(pfad);
  return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.commit();
}

bool schreiben(const QString &pfad, const std::function<bool(QPrinter &)> &malen,
               QPageSize::PageSizeId groesse, QPageLayout::Orientation lage, int aufloesung) {
  const QFileInfo ziel(pfad);
  if (pfad.isEmpty() || (ziel.exists() && !ziel.isFile()))
    return false;
  Zwischenablage zwischen;
  if (zwischen.pfad.isEmpty())
    return false;
  bool ok;
  {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(zwischen.pfad);
    drucker.setPageSize(QPageSize(groesse));
    drucker.setPageOrientation(lage);
    drucker.setResolution(aufloesung);
    ok = malen(drucker);
    // The printer writes the end of the file when it is destroyed (or its
    // painter ends), and says nothing of a write that failed: the document
    // is checked afterwards.
  }
  if (!ok)
    return false;
  const QByteArray pdf = zwischen.inhalt();
  return vollstaendig(pdf) && speichern(pfad, pdf);
}

} // namespace pdfausgabe
