#ifndef BILD_H
#define BILD_H

// Reading the picture of `pdf --picture` and `report --picture`.

#include <QImage>
#include <QString>

// The largest picture file read, in bytes.
constexpr qint64 BildMaxBytes = 64 * 1024 * 1024;

// Reads the picture file `pfad`: a regular file (or a link to one) of at
// most BildMaxBytes. A FIFO, a device or a directory is refused without waiting
// for a writer. A null image and in `grund` why when it cannot be read.
QImage leseBild(const QString &pfad, QString *grund);

#endif // BILD_H
