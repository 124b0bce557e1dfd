#ifndef DEFINITIONSTEXT_H
#define DEFINITIONSTEXT_H

// How the program and its plug-ins turn the bytes of a definition file into
// text, so that both read the same names: UTF-8 when the bytes are valid
// UTF-8 (a byte-order mark is dropped), else the 8-bit encoding the files
// were written in by older installations (Windows-1252, Latin-1 where that is
// not available).

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

inline QString definitionsText(const QByteArray &bytes) {
  QStringDecoder utf8(QStringConverter::Utf8);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError())
    return text;
  QStringDecoder alt("windows-1252");
  if (alt.isValid())
    return alt.decode(bytes);
  return QString::fromLatin1(bytes);
}

#endif // DEFINITIONSTEXT_H
