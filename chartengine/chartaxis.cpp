/*
 * Computes axis ranges, tick positions and tick labels for linear and date scales, and holds an
 * axis's settings and marks. The ChartTicks functions are pure arithmetic: niceStep picks a round
 * step, linear fits a range and its ticks to a pixel length, and chooseDateStep with dateTicks
 * does the same in calendar units. Axis only stores what its setters give it until layout runs.
 * layout clears the previous ticks, fixes m_min and m_max, and fills m_ticks through labelFor. The
 * locale date path first measures label widths, once per font, size and locale, so that the step
 * leaves room for them.
 */
#include "chartaxis.h"

#include "chartformat.h"
#include "charttime.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace chart {

namespace ChartTicks {

double niceStep(double rough) {
  if (!(rough > 0) || !std::isfinite(rough))
    return 1;
  // Example: rough 0.37 gives magnitude 0.1; 0.1 and 0.2 are too small, so the step is 0.5. The
  // 1e-9 tolerance keeps a value a rounding error above a nice one from jumping to the next step.
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  // Leading digits 1, 2 and 5 keep the labels round numbers.
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * magnitude >= rough * (1 - 1e-9))
      return m * magnitude;
  return 10 * magnitude;
}

QList<double> multiples(double lo, double hi, double step) {
  QList<double> values;
  if (!(step > 0) || !(hi >= lo))
    return values;
  // Each value is k * step from an integer count rather than a running sum. Example: lo 0.3, hi
  // 1.1 and step 0.25 start at k 2 and give 0.5, 0.75 and 1.0.
  for (double k = std::ceil(lo / step - 1e-9);; k += 1) {
    const double v = k * step;
    if (v > hi + step * 1e-9 || values.size() >= MaxTicks)
      break;
    values.append(std::abs(v) < step * 1e-9 ? 0.0 : v); // no "-0" or 1e-17 labels
  }
  return values;
}

Linear linear(double dataMin, double dataMax, double pixels, double density, bool roundLower,
              bool roundUpper) {
  Linear r;
  if (!(dataMin <= dataMax) || !std::isfinite(dataMin) || !std::isfinite(dataMax)) {
    dataMin = 0;
    dataMax = 10;
  } else if (dataMin == dataMax) {
    // Example: 5..5 becomes 4.5..5.5, and 0..0 becomes -1..1.
    const double widen = dataMin != 0 ? std::abs(dataMin) * 0.1 : 1;
    dataMin -= widen;
    dataMax += widen;
  }
  // This is the number of intervals the pixels allow, at least one. Example: 200 pixels at density
  // 50 allow 4 intervals, and data 3..97 give a rough step of 23.5 and the nice step 50.
  const double intervals = qMax(1.0, std::floor(pixels / qMax(1.0, density)));
  r.step = niceStep((dataMax - dataMin) / intervals);
  // Rounding to whole steps can add a step on each side; fit it once more.
  if (roundLower || roundUpper) {
    for (int guard = 0; guard < 4; ++guard) {
      const double lo = roundLower ? std::floor(dataMin / r.step + 1e-9) * r.step : dataMin;
      const double hi = roundUpper ? std::ceil(dataMax / r.step - 1e-9) * r.step : dataMax;
      if ((hi - lo) / r.step <= intervals + 1e-9)
        break;
      // A step just above the current nice one rounds up to the next nice value, for example 20 to
      // 50. Four tries bound the loop.
      r.step = niceStep(r.step * 1.0001);
    }
  }
  // Continuing the example: the range becomes 0..100, with ticks at 0, 50 and 100.
  r.min = roundLower ? std::floor(dataMin / r.step + 1e-9) * r.step : dataMin;
  r.max = roundUpper ? std::ceil(dataMax / r.step - 1e-9) * r.step : dataMax;
  const double first = std::ceil(r.min / r.step - 1e-9) * r.step;
  for (int i = 0;; ++i) {
    double v = first + i * r.step;
    if (v > r.max + r.step * 1e-9 || i > 10000)
      break;
    if (std::abs(v) < r.step * 1e-9)
      v = 0; // no "-0" or 1e-17 labels
    r.values.append(v);
  }
  return r;
}

double DateStep::nominalSeconds() const {
  switch (unit) {
  case Seconds:
    return count;
  case Days:
    return count * 86400.0;
  case Months:
    return count * 30.4375 * 86400.0;
  }
  return count;
}

DateStep chooseDateStep(double span, double pixels, double minSpacing, double minSeconds) {
  // The steps are ordered from shortest to longest, so the first one that fits is the smallest.
  static const DateStep steps[] = {
      {DateStep::Seconds, 1},     {DateStep::Seconds, 2},     {DateStep::Seconds, 5},
      {DateStep::Seconds, 10},    {DateStep::Seconds, 15},    {DateStep::Seconds, 30},
      {DateStep::Seconds, 60},    {DateStep::Seconds, 120},   {DateStep::Seconds, 300},
      {DateStep::Seconds, 600},   {DateStep::Seconds, 900},   {DateStep::Seconds, 1800},
      {DateStep::Seconds, 3600},  {DateStep::Seconds, 7200},  {DateStep::Seconds, 10800},
      {DateStep::Seconds, 14400}, {DateStep::Seconds, 21600}, {DateStep::Seconds, 43200},
      {DateStep::Days, 1},        {DateStep::Days, 2},        {DateStep::Days, 3},
      {DateStep::Days, 5},        {DateStep::Days, 7},        {DateStep::Days, 10},
      {DateStep::Days, 15},       {DateStep::Months, 1},      {DateStep::Months, 2},
      {DateStep::Months, 3},      {DateStep::Months, 4},      {DateStep::Months, 6},
      {DateStep::Months, 12},     {DateStep::Months, 24},     {DateStep::Months, 60},
      {DateStep::Months, 120},    {DateStep::Months, 240},    {DateStep::Months, 600}};
  if (!(span > 0) || !(pixels > 0))
    return steps[0];
  // A step's pixel spacing is its share of the span times the axis length. Example: one day on 600
  // pixels with minSpacing 60 needs 8640 seconds. One and two hours give only 25 and 50 pixels, so
  // three hours is chosen.
  for (const DateStep &s : steps)
    if (s.nominalSeconds() / span * pixels >= minSpacing && s.nominalSeconds() >= minSeconds)
      return s;
  return steps[sizeof steps / sizeof steps[0] - 1];
}

QList<double> dateTicks(double t0, double t1, DateStep step) {
  QList<double> ticks;
  // Beyond some 300,000 years from 1970 there is no calendar to label.
  if (!(t1 >= t0) || !(std::abs(t0) < 1e13) || !(std::abs(t1) < 1e13) || step.count <= 0)
    return ticks;
  if (step.unit == DateStep::Seconds) {
    // Days start at multiples of 86400: steps that divide a day begin each
    // day on a tick, steps of whole days count them from 1970.
    double t = std::ceil(t0 / step.count) * step.count;
    // The first tick is the first multiple of count at or after t0; hourly steps from 10:20, for
    // example, start at 11:00.
    for (; t <= t1 && ticks.size() < MaxTicks; t += step.count)
      ticks.append(t);
  } else if (step.unit == DateStep::Days) {
    // Counted from each month's first day, so that months start on a tick;
    // a tick too close to the next month's first day is left out.
    double month = ChartTime::startOfMonth(t0);
    // Each pass covers one month from its first day. The first month may begin before t0, so ticks
    // before t0 are skipped rather than counted from t0.
    while (month <= t1 && ticks.size() < MaxTicks) {
      const double next = ChartTime::addMonths(month, 1);
      for (double t = month; t < next && ticks.size() < MaxTicks; t += step.count * 86400.0) {
        // Example: a ten-day step in a 31-day month gives the 1st, 11th and 21st. The 31st lies
        // one day before the next first, under half a step, and is dropped.
        if (t != month && next - t < step.count * 86400.0 * 0.5)
          break;
        if (t >= t0 && t <= t1)
          ticks.append(t);
      }
      month = next;
    }
  } else {
    const QDate d = ChartTime::toDate(t0);
    // Months are counted from year 0, so index / 12 is the year and index % 12 the zero-based
    // month. The index is rounded up to a multiple of the step: three-month steps from February
    // give April, so quarters fall on January, April, July and October.
    int index = d.year() * 12 + d.month() - 1;
    index = (index + step.count - 1) / step.count * step.count;
    // Rounding leaves the index unchanged when t0's month is already a multiple of the step; if t0
    // lies after that month's first day, the next step is taken.
    if (ChartTime::fromDateTime(QDate(index / 12, index % 12 + 1, 1)) < t0)
      index += step.count;
    for (;; index += step.count) {
      const double t = ChartTime::fromDateTime(QDate(index / 12, index % 12 + 1, 1));
      if (t > t1 || ticks.size() >= MaxTicks)
        break;
      if (t >= t0)
        ticks.append(t);
    }
  }
  return ticks;
}

} // namespace ChartTicks

// Returns true when the hour, day or month containing tick began after previousTick, that is, when
// a boundary lies in (previousTick, tick]. Example: ticks at 23:00 and at 01:00 the next day cross
// DayStart, because that day began at 00:00.
bool crossesBoundary(LabelFilter filter, double previousTick, double tick) {
  switch (filter) {
  case LabelFilter::Every:
    return true;
  case LabelFilter::HourStart:
    return ChartTime::startOfHour(tick) > previousTick;
  case LabelFilter::DayStart:
    return ChartTime::startOfDay(tick) > previousTick;
  case LabelFilter::MonthStart:
    return ChartTime::startOfMonth(tick) > previousTick;
  }
  return false;
}

Axis::Axis() = default;

Axis::~Axis() {
  // The axis owns the marks it created, and references returned by addMark stay valid until it is
  // destroyed.
  qDeleteAll(m_marks);
}

void Axis::setLinearScale(double lower, double upper, double step) {
  m_scale = Scale::Linear;
  m_lower = lower;
  m_upper = upper;
  m_fixedStep = step;
}

void Axis::setAutoScale() {
  m_scale = Scale::Auto;
}

void Axis::setDateScale(double t0, double t1) {
  m_scale = Scale::Date;
  m_lower = t0;
  m_upper = t1;
}

void Axis::setRounding(bool roundLower, bool roundUpper) {
  m_roundLower = roundLower;
  m_roundUpper = roundUpper;
}

void Axis::setTickDensity(int pixels) {
  m_density = pixels;
}

void Axis::setTitle(const QString &text, const QString &font, double size, unsigned color) {
  m_title = text;
  m_titleStyle = TextStyle{font, size, color};
}

void Axis::setLabelStyle(const QString &font, double size, unsigned color) {
  m_labelStyle = TextStyle{font, size, color};
}

void Axis::setLabelFormat(const QString &format) {
  m_format = format;
  m_multi = false;
}

void Axis::setMultiFormat(LabelFilter promoted, const QString &promotedFormat, LabelFilter others,
                          const QString &format, bool promoteFirst) {
  Q_UNUSED(others); // every label that is not promoted takes `format`
  m_multi = true;
  m_promoted = promoted;
  m_promotedFormat = promotedFormat;
  m_format = format;
  m_promoteFirst = promoteFirst;
}

void Axis::setLocaleLabels(const QLocale &locale, double minStepSeconds) {
  m_localeLabels = true;
  m_locale = locale;
  m_minStep = std::isfinite(minStepSeconds) ? qMax(0.0, minStepSeconds) : 0;
  // Clearing the format and multi mode lets labelFor fall through to the locale number formatting.
  m_format.clear();
  m_multi = false;
}

Mark &Axis::addMark(double value, unsigned lineColor, const QString &text) {
  auto *m = new Mark;
  m->m_value = value;
  m->m_color = lineColor;
  m->m_text = text;
  m_marks.append(m);
  return *m;
}

QString Axis::labelFor(double value, bool promoted, double step) const {
  // The promoted format applies only in multi-format mode, and any non-empty format wins over the
  // built-in date and number styles.
  const QString &format = (m_multi && promoted) ? m_promotedFormat : m_format;
  if (!format.isEmpty())
    return ChartFormat::expandValue(format, value);
  if (m_scale == Scale::Date)
    return ChartFormat::formatDate(value,
                                   step < 86400 ? QStringLiteral("hh:nn") : QStringLiteral("dd.mm.yy"));
  // Decimals follow the step's magnitude: a step of 0.5 gives one decimal, and steps of 1 and
  // above give none.
  const int decimals = qMax(0, int(-std::floor(std::log10(step) + 1e-9)));
  if (m_localeLabels)
    return ChartFormat::localNumber(value, decimals, m_locale);
  return ChartFormat::formatNumber(value, decimals);
}

namespace {

// The widest date label of each kind for a label font and locale.
struct DateLabelWidths {
  double month = 0, day = 0, time = 0, seconds = 0;
};

DateLabelWidths measureDateLabels(const TextStyle &style, const QLocale &locale) {
  const auto breite = [&style](const QString &markup) { return RichText(markup, style).size().width(); };
  const QString fett = QStringLiteral("<*font=bold*>");
  // A two-digit day and hour, the longest month name of the locale.
  const double probe = ChartTime::fromParts(2000, 12, 28, 23, 58, 58);
  DateLabelWidths w;
  for (int m = 1; m <= 12; ++m)
    w.month = qMax(w.month, breite(fett + ChartFormat::monthText(ChartTime::fromParts(2000, m, 28), locale)));
  // The second lines (the day below the first time of a day, the month
  // below the first day of a month) stand under a few ticks only.
  w.day = breite(ChartFormat::dayText(probe, locale));
  w.time = qMax(breite(QStringLiteral("23:58")), breite(fett + ChartFormat::dayText(probe, locale)) / 2);
  w.seconds = qMax(w.time, breite(QStringLiteral("23:58:58")));
  return w;
}

// Measured once per font, size and locale (and thread): every layout of a
// date axis needs them, and shaping a dozen texts costs more than the rest
// of the axis.
const DateLabelWidths &dateLabelWidths(const TextStyle &style, const QLocale &locale) {
  thread_local QHash<QString, DateLabelWidths> known;
  // Colour is not part of the key, since it does not change widths.
  const QString key = style.font + u'|' + QString::number(style.size) + u'|' + locale.name();
  auto it = known.constFind(key);
  if (it == known.constEnd())
    it = known.insert(key, measureDateLabels(style, locale));
  return it.value();
}

} // namespace

void Axis::layoutLocaleDates(double pixels) {
  using ChartTicks::DateStep;
  const double span = m_max - m_min;
  const QString fett = QStringLiteral("<*font=bold*>");
  const DateLabelWidths widths = dateLabelWidths(m_labelStyle, m_locale);
  const double monat = widths.month, tag = widths.day, zeit = widths.time, sekunden = widths.seconds;

  // Each choice refines the one before it. Time labels come first, then the wider hh:nn:ss labels
  // for steps below a minute. Day labels with at least a day follow once the step reaches a day,
  // and month labels with at least 28 days once it is in months. The order matters, since each
  // test reads the step chosen before it.
  DateStep step = ChartTicks::chooseDateStep(span, pixels, qMax(double(m_density), zeit + 10), m_minStep);
  if (step.unit == DateStep::Seconds && step.count < 60)
    step = ChartTicks::chooseDateStep(span, pixels, qMax(double(m_density), sekunden + 10), m_minStep);
  if (step.nominalSeconds() >= ChartTime::SecondsPerDay)
    step = ChartTicks::chooseDateStep(span, pixels, qMax(double(m_density), tag + 10),
                                      qMax(m_minStep, ChartTime::SecondsPerDay));
  if (step.unit == DateStep::Months)
    step = ChartTicks::chooseDateStep(span, pixels, qMax(double(m_density), monat + 10),
                                      qMax(m_minStep, 28 * ChartTime::SecondsPerDay));

  const QList<double> values = ChartTicks::dateTicks(m_min, m_max, step);
  for (int i = 0; i < values.size(); ++i) {
    const double t = values[i];
    const double previous = i > 0 ? values[i - 1] : t - step.nominalSeconds();
    QString label;
    if (step.unit == DateStep::Months) {
      label = ChartFormat::monthText(t, m_locale);
    } else if (step.unit == DateStep::Days || step.count >= ChartTime::SecondsPerDay) {
      label = ChartFormat::dayText(t, m_locale);
      // The month and year once: below the first tick and the first of
      // each month.
      if (i == 0 || crossesBoundary(LabelFilter::MonthStart, previous, t))
        label += QStringLiteral("<*br*>") + fett + ChartFormat::monthText(t, m_locale);
    } else {
      label =
          ChartFormat::formatDate(t, step.count < 60 ? QStringLiteral("hh:nn:ss") : QStringLiteral("hh:nn"));
      // The day once: below the first tick and the first of each day.
      if (i == 0 || crossesBoundary(LabelFilter::DayStart, previous, t))
        label += QStringLiteral("<*br*>") + fett + ChartFormat::dayText(t, m_locale);
    }
    m_ticks.append(Tick{t, label});
  }
}

void Axis::layout(double dataMin, double dataMax, double pixels) {
  m_ticks.clear();
  if (m_scale == Scale::Date && m_localeLabels) {
    m_min = m_lower;
    // An empty or reversed range becomes one second long, so the span stays positive.
    m_max = m_upper > m_lower ? m_upper : m_lower + 1;
    layoutLocaleDates(pixels);
    return;
  }
  if (m_scale == Scale::Date) {
    m_min = m_lower;
    m_max = m_upper > m_lower ? m_upper : m_lower + 1;
    // Spacing from the widest label a step could produce.
    double width = 0;
    // Labels are measured at the axis start with an hourly step, with and without promotion. The
    // unpromoted label is skipped when neither a format nor multi mode could make it differ.
    for (bool promoted : {false, true}) {
      if (!promoted && !m_multi && m_format.isEmpty())
        continue;
      width = qMax(width, RichText(labelFor(m_min, promoted, 3600), m_labelStyle).size().width());
    }
    if (width == 0)
      width = RichText(labelFor(m_min, false, 86400), m_labelStyle).size().width();
    const double spacing = qMax(double(m_density), width + 10);
    const ChartTicks::DateStep step = ChartTicks::chooseDateStep(m_max - m_min, pixels, spacing);
    const QList<double> values = ChartTicks::dateTicks(m_min, m_max, step);
    for (int i = 0; i < values.size(); ++i) {
      const double previous = i > 0 ? values[i - 1] : values[i] - step.nominalSeconds();
      // With promoteFirst set, the first tick takes the promoted format even without a boundary
      // before it.
      const bool promoted = (i == 0 && m_promoteFirst) || crossesBoundary(m_promoted, previous, values[i]);
      m_ticks.append(Tick{values[i], labelFor(values[i], promoted, step.nominalSeconds())});
    }
    return;
  }
  // Without a set density, ticks keep about two label heights apart.
  const double density =
      m_density > 0 ? m_density : qMax(30.0, 2 * QFontMetricsF(m_labelStyle.qfont()).height());
  ChartTicks::Linear lin;
  if (m_scale == Scale::Linear) {
    // Bounds given in reverse order are swapped, and rounding is off, so the fixed range is kept.
    const double lo = qMin(m_lower, m_upper), hi = qMax(m_lower, m_upper);
    lin = ChartTicks::linear(lo, hi, pixels, density, false, false);
    // A fixed step replaces the nice ticks but keeps the range. Its values are summed step by step
    // from the first multiple at or above min, up to MaxTicks of them.
    if (m_fixedStep > 0) {
      lin.step = m_fixedStep;
      lin.values.clear();
      // A step far too fine for the range, or too small to move its values
      // at all, stops at the bound.
      for (double v = std::ceil(lin.min / m_fixedStep - 1e-9) * m_fixedStep;
           v <= lin.max + 1e-9 * m_fixedStep && lin.values.size() < ChartTicks::MaxTicks; v += m_fixedStep)
        lin.values.append(v);
    }
  } else {
    lin = ChartTicks::linear(dataMin, dataMax, pixels, density, m_roundLower, m_roundUpper);
  }
  m_min = lin.min;
  m_max = lin.max;
  for (double v : std::as_const(lin.values))
    m_ticks.append(Tick{v, labelFor(v, false, lin.step)});
}

} // namespace chart
