#ifndef CURSORS_H
#define CURSORS_H

// The viewer's own mouse cursors: 32x32 monochrome bitmaps with the hot spot
// at (15, 15), drawn in code the first time one is asked for (a QGuiApplication
// must exist by then) and kept until the program ends.

#include <QCursor>

namespace cursors {

// Dragging the view: 0 left/right, 1 up/down, anything else all four ways.
const QCursor &ziehen(int richtung);
// A magnifier with "+", with "-", and an empty one (no zoom possible).
const QCursor &zoomIn();
const QCursor &zoomOut();
const QCursor &keinZoom();

} // namespace cursors

#endif // CURSORS_H
