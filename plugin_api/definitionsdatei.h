#ifndef DEFINITIONSDATEI_H
#define DEFINITIONSDATEI_H

// What the program and its plug-ins agree on about definition files, so that
// both sides read the same file the same way.

#include <QtGlobal>

// Definition files larger than this are not read at all, by either side:
// nobody writes them that large, and a wrong file chosen by mistake must not
// be pulled into memory whole. A file of exactly this size is still read.
inline constexpr qint64 MAX_DEFINITIONSDATEI_BYTES = qint64(4) * 1024 * 1024;

#endif // DEFINITIONSDATEI_H
