#ifndef PDFWERKZEUGE_H
#define PDFWERKZEUGE_H

// Reading back what the tests wrote: files, and PDFs through poppler's tools
// (pdfinfo, pdftotext, pdftoppm from poppler-utils, installed by the set-up).

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

// The bytes of a file; empty when it cannot be read.
inline QByteArray lies(const QString &pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A field of pdfinfo's answer, such as "Pages" or "Page size"; "" when absent.
inline QString pdfinfo(const QString &pfad, const QString &feld) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pfad});
  if (!p.waitForFinished(30000))
    return QString();
  for (const QByteArray &zeile : p.readAllStandardOutput().split('\n'))
    if (zeile.startsWith(feld.toLatin1() + ':'))
      return QString::fromLatin1(zeile.mid(feld.size() + 1)).simplified();
  return QString();
}

// The text of a PDF as pdftotext reads it (layout kept), or of its pages
// erste..letzte.
inline QString pdftext(const QString &pfad, int erste = 0, int letzte = 0) {
  QProcess p;
  QStringList args{QStringLiteral("-layout")};
  if (erste > 0)
    args += {QStringLiteral("-f"), QString::number(erste), QStringLiteral("-l"), QString::number(letzte)};
  p.start(QStringLiteral("pdftotext"), args + QStringList{pfad, QStringLiteral("-")});
  if (!p.waitForFinished(60000))
    return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page of a PDF at `dpi`, as poppler draws it; null on failure.
inline QImage seite(const QString &pdf, int dpi) {
  const QString stamm = pdf + QStringLiteral("-seite");
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stamm});
  if (!p.waitForFinished(60000) || p.exitCode() != 0)
    return QImage();
  return QImage(stamm + QStringLiteral(".png"));
}

#endif // PDFWERKZEUGE_H
