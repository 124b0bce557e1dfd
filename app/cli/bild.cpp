#include "bild.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QImage leseBild(const QString &pfad, QString *grund) {
  // Opened without waiting (a FIFO would wait for a writer) and then asked
  // what it is: the name may lead anywhere by then.
  const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *grund = QString::fromLocal8Bit(std::strerror(errno));
    return QImage();
  }
  struct stat info {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *grund = QStringLiteral("not a regular file");
    return QImage();
  }
  if (info.st_size > BildMaxBytes) {
    ::close(fd);
    *grund = QStringLiteral("larger than %1 MiB").arg(BildMaxBytes / (1024 * 1024));
    return QImage();
  }
  QFile datei;
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
      !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    *grund = QStringLiteral("cannot be opened");
    return QImage();
  }
  // The size may have grown since it was asked: never more than the cap.
  QByteArray inhalt = datei.read(BildMaxBytes + 1);
  if (inhalt.size() > BildMaxBytes) {
    *grund = QStringLiteral("larger than %1 MiB").arg(BildMaxBytes / (1024 * 1024));
    return QImage();
  }
  QBuffer puffer(&inhalt);
  puffer.open(QIODevice::ReadOnly);
  QImageReader leser(&puffer);
  const QImage bild = leser.read();
  if (bild.isNull())
    *grund = leser.errorString();
  return bild;
}
