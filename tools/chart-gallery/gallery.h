#ifndef GALLERY_H
#define GALLERY_H

#include <QString>

// Each writes its PNG images into dir and returns the number written.
int write2DGallery(const QString &dir);
int writeSurfaceGallery(const QString &dir);

#endif // GALLERY_H
