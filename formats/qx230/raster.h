#ifndef QX230_RASTER_H
#define QX230_RASTER_H

// The arrays of the time grid: the value arrays of the channels and the local
// times of the slots, made quickly for grids of years of data.

#include <QDateTime>
#include <QtGlobal>

namespace qx230 {

// A value array for `anzahl` slots, allocated with new double[] (the caller
// frees it with delete[]); its contents are undefined. Where the system
// allows, the array is laid out so that most of it can be backed by huge
// pages when it is first written: a year of one-minute slots is about 4 MB
// per channel, and faulting that in page by page costs more than decoding it.
// The block asked for may be larger than the array (up to 32 MB of address
// space), but only the `anzahl` slots are ever touched, so only they take up
// memory. Throws std::bad_alloc.
double *neueWerte(quint32 anzahl);

// zeiten[i] = QDateTime::fromSecsSinceEpoch(basis + i * schritt, Qt::LocalTime)
// for i < anzahl. Each stretch of slots within one hour is made from the
// local times of its first and its last slot; where both show one offset the
// slots between them are filled by stepping that representation, everything
// else is converted slot by slot. The result is the same either way.
void fuelleZeiten(QDateTime *zeiten, quint32 anzahl, qint64 basis, qint64 schritt);

} // namespace qx230

#endif // QX230_RASTER_H
