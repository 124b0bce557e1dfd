// chart-gallery [DIR]: writes PNG images of typical charts into DIR (default
// build/gallery) so that a person can look at them.
#include "gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString dir = args.size() > 1 ? args.at(1) : QStringLiteral("build/gallery");
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
    return 1;
  }
  const int flat = write2DGallery(dir);
  const int surface = writeSurfaceGallery(dir);
  std::printf("%d images written to %s\n", flat + surface, qPrintable(QDir(dir).absolutePath()));
  return flat > 0 ? 0 : 1;
}
