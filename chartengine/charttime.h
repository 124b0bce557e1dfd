#ifndef CHARTTIME_H
#define CHARTTIME_H

// The chart engine's time number: the local wall-clock time as seconds (a
// double) since 1970-01-01 00:00:00 wall-clock time. It is not UTC-based: a
// day is always 86400 units, so clock changes neither leave gaps nor fold the
// axis, and 00:00 of every day is a multiple of 86400. Every x value handed to
// the engine is such a number.

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace chart {

namespace ChartTime {

constexpr double SecondsPerDay = 86400.0;

// Date and wall-clock time to the time number. An invalid date gives 0.
double fromDateTime(const QDate &date, const QTime &time = QTime(0, 0));
// Uses the date and time as shown on the clock (date(), time()) of dt.
double fromDateTime(const QDateTime &dt);
double fromParts(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

// Converts n time stamps at once (the document's time axis).
void fromDateTimes(const QDateTime *stamps, qsizetype n, double *out);

// The calendar date of a time number.
QDate toDate(double t);
// Seconds since the start of the day of t, in [0, 86400).
double secondsOfDay(double t);
// The wall-clock time of day (whole milliseconds).
QTime toTime(double t);
// A local QDateTime showing the wall-clock time of t. A time inside a skipped
// hour (spring clock change) moves forward past the gap.
QDateTime toDateTime(double t);

// Start of the day / month / hour containing t.
double startOfDay(double t);
double startOfHour(double t);
double startOfMonth(double t);
// The time number of the first day of the month `months` months after the
// month of t (negative goes back).
double addMonths(double t, int months);

} // namespace ChartTime

} // namespace chart

#endif // CHARTTIME_H
