#ifndef CHARTFORMAT_H
#define CHARTFORMAT_H

// The engine's label language.
//
// Fields: "{name}" or "{name|param}" are replaced by the caller's values
// (value, x, dataSet, dataSetName, label). A numeric param gives the number of
// decimals ("{value|2}" -> "12.50"); any other param is a date format applied
// to the time number: yyyy yy mmm mm m dd d hh h nn ss (mmm is the short month
// name); other characters are copied.
//
// Markup: "<*br*>" breaks the line, "<*font=bold*>" / "<*font=arialbd.ttf*>"
// switches the font, "<*size=N*>" the size in points, "<*color=RRGGBB*>" the
// colour, "<*/*>" returns to the base style.

#include "chartstyle.h"

#include <QLocale>
#include <QPainter>
#include <QStringList>
#include <functional>

namespace chart {

namespace ChartFormat {

// The language of the labels the engine makes itself (date labels of
// automatic date axes, numbers of linear axes): German by default, set by
// the program to its language.
QLocale locale();
void setLocale(const QLocale &locale);
// A number with the locale's decimal separator and exactly `decimals`
// decimals (no group separators; "-0" reads as 0).
QString localNumber(double value, int decimals, const QLocale &locale);
// A day in the locale's order, without the year: "01.06." (German),
// "Jun 1" (English), "01/06" (where the day comes first with another
// separator).
QString dayText(double chartTime, const QLocale &locale);
// A month with its year: "Juni 2023", "June 2023".
QString monthText(double chartTime, const QLocale &locale);

// Short month names used by "mmm"; German by default.
QStringList monthNames();
void setMonthNames(const QStringList &twelveNames);

QString formatDate(double chartTime, const QString &format);
// decimals < 0: general format with 6 significant digits.
QString formatNumber(double value, int decimals);
// One field's text: a numeric param -> decimals, otherwise a date format.
QString formatField(double value, const QString &param);

// Replaces every {name|param}; resolve returns the text for one field.
QString expand(const QString &pattern,
               const std::function<QString(const QString &name, const QString &param)> &resolve);
// Expands the fields "value" and "x" (and "label" = value) of a pattern.
QString expandValue(const QString &pattern, double value);

} // namespace ChartFormat

// A label in the markup above, measured and drawn with a base style.
class RichText {
public:
  RichText(const QString &markup, const TextStyle &base);
  QSizeF size() const { return m_size; }
  // Draws with the top-left corner at topLeft; lines are centred (alignment
  // Qt::AlignHCenter), left or right aligned within the label's width.
  void draw(QPainter &p, QPointF topLeft, Qt::Alignment lineAlignment = Qt::AlignHCenter) const;
  bool isEmpty() const { return m_lines.isEmpty(); }

private:
  struct Run {
    QString text;
    QFont font;
    QColor color;
    double width = 0;
    double ascent = 0;
  };
  struct Line {
    QList<Run> runs;
    double width = 0;
    double height = 0;
    double ascent = 0;
  };
  QList<Line> m_lines;
  QSizeF m_size;
};

} // namespace chart

#endif // CHARTFORMAT_H
