#ifndef QX230_LOKALZEIT_H
#define QX230_LOKALZEIT_H

// Local wall-clock time to elapsed seconds and back, fast for long runs of
// records: the zone is asked once per day, not once per record.

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

namespace qx230 {

// Seconds since 1970 of midnight of `datum` read as if it were UTC.
inline qint64 wandSekunden(const QDate &datum) {
  return (datum.toJulianDay() - 2440588) * 86400;
}

class LokalZeit {
public:
  // UTC seconds since 1970 of the local wall-clock time `datum` + `sekunde`
  // (0 .. 86399). A time in the hour skipped by a change to summer time is
  // read with the offset in force before the change, so it lands just after
  // the change; a repeated hour resolves as QDateTime resolves it.
  qint64 epoch(const QDate &datum, int sekunde);
  // The same, but of a time the clock shows twice (the hour repeated when
  // summer time ends) both instants: `frueher` the first pass, `spaeter` the
  // second; both epoch()'s for any other time.
  void beide(const QDate &datum, int sekunde, qint64 *frueher, qint64 *spaeter);

private:
  void bereite(const QDate &datum);

  QDate tag;                  // day of the cached values
  bool gleichmaessig = false; // one UTC offset for the whole day
  qint64 mitternacht = 0;     // wandSekunden(tag)
  int offset = 0;             // that offset (gleichmaessig) or the one before the change
  int zurueck = 0;            // seconds the clock is put back during the day (0: none)
};

// While alive, lets the C library keep its zone information between
// conversions. With TZ unset, glibc re-examines /etc/localtime on every
// tzset(), which Qt calls for every local conversion (about 2 µs each);
// TZ=":/etc/localtime" names the very same file, so every result stays the
// same while a conversion costs about a twentieth.
class ZonenCache {
public:
  ZonenCache();
  ~ZonenCache();
  ZonenCache(const ZonenCache &) = delete;
  ZonenCache &operator=(const ZonenCache &) = delete;

private:
  bool gesetzt = false;
};

} // namespace qx230

#endif // QX230_LOKALZEIT_H
