#ifndef STANDINASSISTANT_H
#define STANDINASSISTANT_H

// A stand-in for the help viewer: a shell script "assistant" written into a
// directory of the test. It appends to "assistant.record" beside it a line
// "start", "pid N", one line "arg X" per argument, "LANG x" and "LANGUAGE x" from its
// environment, then "stdin LINE" for every line it reads, until its input
// closes or it is terminated. The variant that ends at once prints
// "Unknown option" and exits with 255, as the real viewer does with an
// option it does not know.

#include <QFile>
#include <QString>
#include <QStringList>

inline bool writeStandInAssistant(const QString &dir, bool endsAtOnce = false) {
  QFile script(dir + QStringLiteral("/assistant"));
  if (!script.open(QIODevice::WriteOnly))
    return false;
  if (endsAtOnce) {
    script.write("#!/bin/sh\necho 'Unknown option' >&2\nexit 255\n");
  } else {
    script.write("#!/bin/sh\n"
                 "rec=\"$(dirname \"$0\")/assistant.record\"\n"
                 "{ echo start; echo \"pid $$\"; for a in \"$@\"; do echo \"arg $a\"; done\n"
                 "  echo \"LANG $LANG\"; echo \"LANGUAGE $LANGUAGE\"; } >> \"$rec\"\n"
                 "while IFS= read -r line; do echo \"stdin $line\" >> \"$rec\"; done\n");
  }
  script.close();
  return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline QStringList standInRecord(const QString &dir) {
  QFile file(dir + QStringLiteral("/assistant.record"));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

#endif // STANDINASSISTANT_H
