// The arrays of the time grid.

#include "raster.h"

#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace qx230 {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
#define QX230_GROSSE_SEITEN 1
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25 // Linux 6.1; older kernels refuse it and nothing changes
#endif
constexpr size_t GROSSE_SEITE = size_t(2) << 20;
// At most this many bytes of the C library's bookkeeping lie before the array.
constexpr size_t KOPF_BYTES = 64;
// The largest threshold above which the C library maps blocks on their own.
constexpr size_t EIGENE_ABBILDUNG = size_t(32) << 20;
#endif

} // namespace

double *neueWerte(quint32 anzahl) {
  const size_t bytes = size_t(anzahl) * sizeof(double);
#ifdef QX230_GROSSE_SEITEN
  if (bytes >= 2 * GROSSE_SEITE && sizeof(void *) >= 8) {
    // The C library serves a block of EIGENE_ABBILDUNG bytes or more from a
    // mapping of its own (its threshold for that never rises above it), and
    // the kernel places a mapping whose length is a whole number of huge
    // pages on a huge-page boundary. Asking for such a length puts the array
    // just past a boundary, each time. The part beyond the array is never
    // touched, so it costs address space but no memory.
    const size_t laenge =
        qMax((bytes + KOPF_BYTES + GROSSE_SEITE - 1) / GROSSE_SEITE * GROSSE_SEITE, EIGENE_ABBILDUNG) -
        KOPF_BYTES;
    double *werte = nullptr;
    try {
      werte = new double[laenge / sizeof(double)];
    } catch (const std::bad_alloc &) {
      return new double[anzahl]; // address space is short: the array alone
    }
    const quintptr anfang = quintptr(werte);
    const quintptr ende = anfang + bytes;
    const quintptr von = (anfang + GROSSE_SEITE - 1) & ~quintptr(GROSSE_SEITE - 1);
    const quintptr bis = ende & ~quintptr(GROSSE_SEITE - 1);
    const quintptr kopfSeite = von - GROSSE_SEITE;
    if (anfang - kopfSeite <= KOPF_BYTES) {
      // The first huge page already holds the library's bookkeeping, so a
      // write would no longer fault it in whole: have it made one now. All
      // but a few bytes of it belong to the array and would be written anyway.
      madvise(reinterpret_cast<void *>(kopfSeite), GROSSE_SEITE, MADV_COLLAPSE);
    }
    if (bis > von)
      madvise(reinterpret_cast<void *>(von), bis - von, MADV_HUGEPAGE);
    return werte;
  }
#endif
  return new double[anzahl];
}

namespace {

// Fills z[1 .. m-2] between z[0] and `letzte` (the local time m - 1 slots
// later) by stepping the compact representation of z[0]: a QDateTime in
// local time that needs no private part holds the local wall-clock
// milliseconds above a status byte (validity, kind of time, daylight saving),
// with bit 0 marking that compact form. This is done only when both ends are
// compact, share the status byte and lie exactly (m - 1) steps apart on the
// wall clock: then no change of offset lies between them, and each slot is
// the value its own conversion would give. Returns false and writes nothing
// otherwise.
bool fuelleStrecke(QDateTime *z, quint32 m, const QDateTime &letzte, qint64 schritt) {
  static_assert(sizeof(QDateTime) == sizeof(quint64), "QDateTime is one word");
  quint64 a = 0, b = 0;
  std::memcpy(&a, static_cast<const void *>(&z[0]), sizeof a);
  std::memcpy(&b, static_cast<const void *>(&letzte), sizeof b);
  if (!(a & 1) || (a & 0xFF) != (b & 0xFF))
    return false;
  const quint64 d = (quint64(schritt) * 1000) << 8;
  if (b - a != d * (m - 1))
    return false;
  quint64 wert = a;
  for (quint32 k = 1; k + 1 < m; ++k) {
    wert += d;
    // Overwrites a default-constructed QDateTime, which owns nothing either.
    std::memcpy(static_cast<void *>(&z[k]), &wert, sizeof wert);
  }
  z[m - 1] = letzte;
  return true;
}

} // namespace

void fuelleZeiten(QDateTime *zeiten, quint32 anzahl, qint64 basis, qint64 schritt) {
  const auto lokal = [basis, schritt](quint32 i) {
    return QDateTime::fromSecsSinceEpoch(basis + qint64(i) * schritt, Qt::LocalTime);
  };
  // Stretches of at most an hour: two changes of offset that cancel out
  // within one stretch would hide from the test at its ends.
  const quint32 proStrecke = schritt > 0 && schritt <= 1800 ? quint32(3600 / schritt) : 1;
  quint32 i = 0;
  while (i < anzahl) {
    const quint32 m = qMin(proStrecke, anzahl - i);
    zeiten[i] = lokal(i);
    if (m >= 2 && !fuelleStrecke(zeiten + i, m, lokal(i + m - 1), schritt)) {
      for (quint32 k = 1; k < m; ++k)
        zeiten[i + k] = lokal(i + k);
    }
    i += m;
  }
}

} // namespace qx230
