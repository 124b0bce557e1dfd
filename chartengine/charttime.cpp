/*
 * Converts between calendar date plus wall-clock time and the time number. The forward direction
 * takes the Julian day minus that of the epoch, times 86400, plus the seconds of the day. The
 * reverse splits t by floor division into a day and the seconds within it.
 */
#include "charttime.h"

#include <cmath>

namespace chart {

namespace ChartTime {

namespace {
const qint64 EpochJulianDay = QDate(1970, 1, 1).toJulianDay();
}

double fromDateTime(const QDate &date, const QTime &time) {
  if (!date.isValid())
    return 0;
  const double day = double(date.toJulianDay() - EpochJulianDay) * SecondsPerDay;
  // An invalid time counts as midnight.
  return time.isValid() ? day + time.msecsSinceStartOfDay() / 1000.0 : day;
}

double fromDateTime(const QDateTime &dt) {
  if (!dt.isValid())
    return 0;
  return fromDateTime(dt.date(), dt.time());
}

double fromParts(int year, int month, int day, int hour, int minute, double second) {
  const QDate d(year, month, day);
  if (!d.isValid())
    return 0;
  // Hours, minutes and seconds are added unchecked, so hour 25 lands in the next day.
  return fromDateTime(d) + hour * 3600.0 + minute * 60.0 + second;
}

void fromDateTimes(const QDateTime *stamps, qsizetype n, double *out) {
  for (qsizetype i = 0; i < n; ++i)
    out[i] = fromDateTime(stamps[i]);
}

QDate toDate(double t) {
  // Uses floor, not truncation: t = -1 belongs to the day before the epoch day.
  return QDate::fromJulianDay(EpochJulianDay + qint64(std::floor(t / SecondsPerDay)));
}

double secondsOfDay(double t) {
  const double s = t - std::floor(t / SecondsPerDay) * SecondsPerDay;
  return s >= SecondsPerDay ? 0.0 : s; // guard against rounding up to a full day
}

QTime toTime(double t) {
  const int ms = int(std::llround(secondsOfDay(t) * 1000.0));
  // 86399.9996 s rounds to 86400000 ms, which is clamped to the day's last millisecond.
  return QTime::fromMSecsSinceStartOfDay(qMin(ms, 86399999));
}

QDateTime toDateTime(double t) {
  const QDate d = toDate(t);
  const QTime tm = toTime(t);
  QDateTime dt(d, tm);
  if (!dt.isValid()) {
    // Skipped hour: the same instant an hour later on the clock is what the
    // wall clock shows after the change.
    for (int h = 1; h <= 2 && !dt.isValid(); ++h)
      dt = QDateTime(d, tm.addSecs(3600 * h));
  }
  return dt;
}

double startOfDay(double t) {
  return std::floor(t / SecondsPerDay) * SecondsPerDay;
}

double startOfHour(double t) {
  return std::floor(t / 3600.0) * 3600.0;
}

double startOfMonth(double t) {
  const QDate d = toDate(t);
  return fromDateTime(QDate(d.year(), d.month(), 1));
}

double addMonths(double t, int months) {
  const QDate d = toDate(t);
  // Going to day 1 before adding keeps short months from clamping the day.
  return fromDateTime(QDate(d.year(), d.month(), 1).addMonths(months));
}

} // namespace ChartTime

} // namespace chart
