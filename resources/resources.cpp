/*
 * Checks for one known image path to tell whether the compiled-in image resources are present.
 */
#include "resources.h"

#include <QFile>

bool heliadaResourcesAvailable() {
  return QFile::exists(QStringLiteral(":/bilder/Heliada.png"));
}
