#ifndef CHARTAXIS_H
#define CHARTAXIS_H

// Axes of XY charts: a linear scale (automatic or fixed range) or a date scale
// over time numbers, their labels, title and marks. The tick arithmetic is
// free of drawing and lives in ChartTicks so that it can be checked alone.

#include "chartstyle.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <memory>

namespace chart {

namespace ChartTicks {

// Far more ticks than any axis can show: multiples(), dateTicks() and the
// fixed step of an Axis list no more.
constexpr int MaxTicks = 2000;

// The whole multiples of step within [lo, hi], a hair of rounding allowed at
// both ends. Each is k * step, so that rounding does not add up along the
// axis, and zero is exactly zero. Empty for a step that is not positive.
QList<double> multiples(double lo, double hi, double step);

struct Linear {
  double min = 0;
  double max = 0;
  double step = 0;      // distance of the major ticks
  QList<double> values; // tick values within [min, max]
};

// Ticks at least `density` pixels apart on an axis `pixels` long. With rounding
// the range grows to whole steps; without it [dataMin, dataMax] is kept.
// dataMin > dataMax (no data) gives the range 0..10; a flat range is widened.
Linear linear(double dataMin, double dataMax, double pixels, double density, bool roundLower = true,
              bool roundUpper = true);
// A "nice" step (1, 2 or 5 times a power of ten) of at least rough.
double niceStep(double rough);

// Date steps: seconds (multiples of the count since 1970, so that a step
// of whole days counts days from 1970), days (counted from each month's
// first day), months (counted from January).
struct DateStep {
  enum Unit { Seconds, Days, Months } unit = Seconds;
  int count = 3600;
  double nominalSeconds() const;
};
// The smallest step whose nominal spacing on the axis is at least minSpacing
// pixels (the whole span when none is) and at least minSeconds long.
DateStep chooseDateStep(double span, double pixels, double minSpacing, double minSeconds = 0);
// Tick times of a step within [t0, t1].
QList<double> dateTicks(double t0, double t1, DateStep step);

} // namespace ChartTicks

// Which ticks take the promoted label format: the first tick at or after the
// start of an hour, a day or a month; Every promotes all.
enum class LabelFilter { HourStart = 1, DayStart = 2, MonthStart = 4, Every = 7 };
bool crossesBoundary(LabelFilter filter, double previousTick, double tick);

class XYChart;

// A line across the plot area at a value of an axis, with optional text beside
// the axis.
class Mark {
public:
  void setLineColor(unsigned color) { m_color = color; }
  void setLineWidth(int w) { m_width = w; }
  void setDotted(bool dotted) { m_dotted = dotted; }
  void setDrawOnTop(bool onTop) { m_onTop = onTop; }
  void setText(const QString &text) { m_text = text; }
  void setFont(const QString &font, double size) {
    m_style.font = font;
    m_style.size = size;
  }
  void setFontColor(unsigned color) { m_style.color = color; }

  double value() const { return m_value; }
  unsigned lineColor() const { return m_color; }
  int lineWidth() const { return m_width; }
  bool dotted() const { return m_dotted; }
  bool drawOnTop() const { return m_onTop; }
  QString text() const { return m_text; }
  TextStyle textStyle() const { return m_style; }

private:
  friend class Axis;
  double m_value = 0;
  unsigned m_color = 0x000000;
  int m_width = 1;
  bool m_dotted = false;
  bool m_onTop = false;
  QString m_text;
  TextStyle m_style;
};

class Axis {
public:
  enum class Scale { Auto, Linear, Date };
  struct Tick {
    double value = 0;
    QString label; // markup of the label language
  };

  Axis();
  ~Axis();
  Axis(const Axis &) = delete;
  Axis &operator=(const Axis &) = delete;

  // Fixed range; step 0 chooses nice ticks inside it.
  void setLinearScale(double lower, double upper, double step = 0);
  void setAutoScale();
  void setDateScale(double t0, double t1);
  // Whether the automatic range grows to whole tick steps (default: both).
  void setRounding(bool roundLower, bool roundUpper);
  void setTickDensity(int pixels);

  void setTitle(const QString &text, const QString &font = QStringLiteral("arialbd.ttf"), double size = 8,
                unsigned color = ChartColor::Text);
  void setLabelStyle(const QString &font = QStringLiteral("arial.ttf"), double size = 8,
                     unsigned color = ChartColor::Text);
  // One format for all labels, e.g. "{value|1}" or "{value|dd.mm.}".
  void setLabelFormat(const QString &format);
  // Date labels that suit the chosen step, in the locale's words and order:
  // times ("14:30", seconds only for steps below a minute) with the day
  // below the first tick of each day; days ("01.06." / "Jun 1") with the
  // month and year below the first tick of each month; months ("Juni 2023").
  // No step is shorter than minStepSeconds (the records' interval: labels
  // finer than the data say nothing). Numbers of a linear axis take the
  // locale's decimal separator too.
  void setLocaleLabels(const QLocale &locale, double minStepSeconds = 0);
  // Where the axis stands: left of the plot (default) or right of it, over
  // the plot's whole height or over a zone of it (rows from the plot's top;
  // height 0 means the whole plot). A chart draws the data sets bound to
  // this axis against it, in its zone.
  void setSide(bool right) { m_right = right; }
  bool rightSide() const { return m_right; }
  void setZone(int top, int height) {
    m_zoneTop = qMax(0, top);
    m_zoneHeight = qMax(0, height);
  }
  int zoneTop() const { return m_zoneTop; }
  int zoneHeight() const { return m_zoneHeight; }
  // Ticks selected by `promoted` use promotedFormat, all others `format`.
  void setMultiFormat(LabelFilter promoted, const QString &promotedFormat, LabelFilter others,
                      const QString &format, bool promoteFirst = true);

  Mark &addMark(double value, unsigned lineColor, const QString &text = QString());

  // After the chart's layout.
  double minValue() const { return m_min; }
  double maxValue() const { return m_max; }
  const QList<Tick> &ticks() const { return m_ticks; }

  Scale scale() const { return m_scale; }
  const QString &title() const { return m_title; }
  const TextStyle &titleStyle() const { return m_titleStyle; }
  const TextStyle &labelStyle() const { return m_labelStyle; }
  const QList<Mark *> &marks() const { return m_marks; }

  // Fixes range and ticks for an axis `pixels` long; dataMin > dataMax means
  // no data. Called by the chart's layout.
  void layout(double dataMin, double dataMax, double pixels);

private:
  QString labelFor(double value, bool promoted, double step) const;
  void layoutLocaleDates(double pixels);

  Scale m_scale = Scale::Auto;
  double m_lower = 0, m_upper = 0, m_fixedStep = 0;
  bool m_roundLower = true, m_roundUpper = true;
  int m_density = 0;
  QString m_title;
  TextStyle m_titleStyle{QStringLiteral("arialbd.ttf"), 8, ChartColor::Text};
  TextStyle m_labelStyle{QStringLiteral("arial.ttf"), 8, ChartColor::Text};
  QString m_format;
  bool m_multi = false;
  LabelFilter m_promoted = LabelFilter::DayStart;
  QString m_promotedFormat;
  bool m_promoteFirst = true;
  QList<Mark *> m_marks;
  bool m_localeLabels = false;
  QLocale m_locale = QLocale::c();
  double m_minStep = 0;
  bool m_right = false;
  int m_zoneTop = 0, m_zoneHeight = 0;

  double m_min = 0, m_max = 0;
  QList<Tick> m_ticks;
};

} // namespace chart

#endif // CHARTAXIS_H
