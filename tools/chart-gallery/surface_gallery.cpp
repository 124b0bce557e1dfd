#include "gallery.h"

int writeSurfaceGallery(const QString &dir)
{
    Q_UNUSED(dir);
    return 0;
}
