/*
 * Turns numbers and time numbers into label text and lays out marked-up labels for drawing. The
 * locale and the twelve short month names are process-wide settings kept in function-local
 * statics, which the setters overwrite for every later call. formatField chooses fixed decimals,
 * general format or a date format by its param. expand cuts a pattern into {name|param} fields
 * that a caller's resolver fills in. RichText parses its markup once in the constructor into lines
 * of measured runs, so size() is known before draw paints them.
 */
#include "chartformat.h"

#include "charttime.h"

#include <QFontMetricsF>
#include <cmath>

namespace chart {

namespace ChartFormat {

namespace {
// Returned by reference, so setMonthNames replaces the names used by every later "mmm".
QStringList &monthList() {
  static QStringList names = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mär"),
                              QStringLiteral("Apr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                              QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                              QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};
  return names;
}

QString twoDigits(int n) {
  return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Only plain digits count: "2" is a decimal count, while "-1" or "1.5" fall through to the date
// format and an empty param gives false.
bool isNumericParam(const QString &param) {
  if (param.isEmpty())
    return false;
  for (QChar c : param)
    if (!c.isDigit())
      return false;
  return true;
}
} // namespace

namespace {
QLocale &localeRef() {
  static QLocale l(QLocale::German, QLocale::Germany);
  return l;
}
} // namespace

QLocale locale() {
  return localeRef();
}

void setLocale(const QLocale &l) {
  localeRef() = l;
}

QString localNumber(double value, int decimals, const QLocale &l) {
  if (!std::isfinite(value))
    return QString();
  QLocale ohneGruppen = l;
  ohneGruppen.setNumberOptions(QLocale::OmitGroupSeparator);
  decimals = qBound(0, decimals, 9);
  // Rounded first, so that a value that rounds to zero shows no sign.
  const double p = std::pow(10.0, decimals);
  double gerundet = std::round(value * p) / p;
  // Example: -0.004 with 2 decimals rounds to -0.0. The comparison with 0 is true for negative
  // zero, and assigning 0 drops the sign, so the text is "0.00" and not "-0.00".
  if (gerundet == 0)
    gerundet = 0;
  return ohneGruppen.toString(gerundet, 'f', decimals);
}

QString dayText(double chartTime, const QLocale &l) {
  const QDate d = ChartTime::toDate(chartTime);
  // The order of day and month as the locale's short date writes them.
  const QString kurz = l.dateFormat(QLocale::ShortFormat);
  const qsizetype tag = kurz.indexOf(QLatin1Char('d'));
  const qsizetype monat = kurz.indexOf(QLatin1Char('M'));
  if (tag >= 0 && monat >= 0 && tag < monat) {
    qsizetype ende = tag;
    while (ende < kurz.size() && kurz.at(ende) == QLatin1Char('d'))
      ++ende;
    // For a short format "dd.MM.yy" the day run spans 0 to 2 and the month starts at 3. The
    // separator is therefore ".", and because it is a dot it is repeated at the end, giving
    // "dd.MM."; a "/" separator gives "dd/MM".
    const QString trenner = kurz.mid(ende, qMax<qsizetype>(0, monat - ende));
    const QString format = QStringLiteral("dd") + trenner + QStringLiteral("MM") +
                           (trenner.trimmed() == QLatin1String(".") ? QStringLiteral(".") : QString());
    return l.toString(d, format);
  }
  // Month first, or a short format lacking either letter: short month name then day, as in "Jun
  // 1".
  return l.toString(d, QStringLiteral("MMM d"));
}

QString monthText(double chartTime, const QLocale &l) {
  return l.toString(ChartTime::toDate(chartTime), QStringLiteral("MMMM yyyy"));
}

QStringList monthNames() {
  return monthList();
}

void setMonthNames(const QStringList &twelveNames) {
  if (twelveNames.size() == 12)
    monthList() = twelveNames;
}

QString formatDate(double chartTime, const QString &format) {
  const QDate d = ChartTime::toDate(chartTime);
  const QTime t = ChartTime::toTime(chartTime);
  QString out;
  out.reserve(format.size() + 8);
  const auto at = [&format](qsizetype i, const char *token) {
    return format.mid(i, qsizetype(qstrlen(token))).compare(QLatin1String(token), Qt::CaseInsensitive) == 0;
  };
  // Scans left to right, case-insensitively, trying longer tokens before shorter ones, so "MM" and
  // "mm" both mean month and minutes need "nn". Example: "dd.mm hh:nn" for day 1, month 6, 08:05
  // gives "01.06 08:05". A lone "n" or "s", and every other character, is copied.
  for (qsizetype i = 0; i < format.size();) {
    if (at(i, "yyyy")) {
      out += QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
      i += 4;
    } else if (at(i, "yy")) {
      out += twoDigits(d.year() % 100);
      i += 2;
    } else if (at(i, "mmm")) {
      // value() yields an empty string for an index outside 0 to 11 instead of failing.
      out += monthList().value(d.month() - 1);
      i += 3;
    } else if (at(i, "mm")) {
      out += twoDigits(d.month());
      i += 2;
    } else if (at(i, "m")) {
      out += QString::number(d.month());
      i += 1;
    } else if (at(i, "dd")) {
      out += twoDigits(d.day());
      i += 2;
    } else if (at(i, "d")) {
      out += QString::number(d.day());
      i += 1;
    } else if (at(i, "hh")) {
      out += twoDigits(t.hour());
      i += 2;
    } else if (at(i, "h")) {
      out += QString::number(t.hour());
      i += 1;
    } else if (at(i, "nn")) {
      out += twoDigits(t.minute());
      i += 2;
    } else if (at(i, "ss")) {
      out += twoDigits(t.second());
      i += 2;
    } else {
      out += format.at(i);
      ++i;
    }
  }
  return out;
}

QString formatNumber(double value, int decimals) {
  if (!std::isfinite(value))
    return QString();
  if (decimals < 0)
    return QString::number(value, 'g', 6);
  QString s = QString::number(value, 'f', decimals);
  // Only a string of zeros, one sign and, with decimals, one point meets this count. "-0.00" has 3
  // zeros and 3 + 1 + 1 = 5, its size. "-10.0" has 2 zeros, giving 4 against a size of 5, so it
  // keeps its sign.
  if (s.startsWith(QLatin1Char('-')) && s.count(QLatin1Char('0')) + 1 + (decimals > 0 ? 1 : 0) == s.size())
    s.remove(0, 1); // "-0.00" reads as 0
  return s;
}

// An empty param gives six significant digits and "{value|2}" gives two decimals. Any other param,
// such as "dd.mm", formats the value as a time number.
QString formatField(double value, const QString &param) {
  if (param.isEmpty())
    return formatNumber(value, -1);
  if (isNumericParam(param))
    return formatNumber(value, param.toInt());
  return formatDate(value, param);
}

QString expand(const QString &pattern,
               const std::function<QString(const QString &name, const QString &param)> &resolve) {
  QString out;
  out.reserve(pattern.size() + 16);
  qsizetype i = 0;
  while (i < pattern.size()) {
    const qsizetype open = pattern.indexOf(QLatin1Char('{'), i);
    // With no further '{', or one that is never closed, the loop ends and the rest is copied with
    // its braces.
    if (open < 0)
      break;
    // A field runs to the next '}'. A '{' inside it becomes part of the field text, and literal
    // braces have no escape.
    const qsizetype close = pattern.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0)
      break;
    out += QStringView(pattern).mid(i, open - i);
    const QString field = pattern.mid(open + 1, close - open - 1);
    const qsizetype bar = field.indexOf(QLatin1Char('|'));
    // Only the name is trimmed; the param after the first '|' keeps its spaces, so "dd.mm hh:nn"
    // survives.
    const QString name = (bar < 0 ? field : field.left(bar)).trimmed();
    const QString param = bar < 0 ? QString() : field.mid(bar + 1);
    out += resolve(name, param);
    i = close + 1;
  }
  out += QStringView(pattern).mid(i);
  return out;
}

QString expandValue(const QString &pattern, double value) {
  return expand(pattern, [value](const QString &name, const QString &param) {
    if (name == QLatin1String("value") || name == QLatin1String("x") || name == QLatin1String("label"))
      return formatField(value, param);
    return QString();
  });
}

} // namespace ChartFormat

// Font, font name, size and colour carry over from run to run; each tag changes them only for the
// text after it.
RichText::RichText(const QString &markup, const TextStyle &base) {
  QFont font = base.qfont();
  QColor color = ChartColor::toQColor(base.color);
  QString fontName = base.font;
  double points = base.size;
  Line line;

  // Measures with the font current at the call. The line takes the tallest height and largest
  // ascent of its runs, so all runs share one baseline.
  const auto addRun = [&](const QString &text) {
    if (text.isEmpty())
      return;
    const QFontMetricsF fm(font);
    Run r{text, font, color, fm.horizontalAdvance(text), fm.ascent()};
    line.width += r.width;
    line.height = qMax(line.height, fm.height());
    line.ascent = qMax(line.ascent, fm.ascent());
    line.runs.append(r);
  };
  const auto endLine = [&]() {
    // An empty line, as between two "<*br*>", still takes the current font's height, so blank
    // lines show.
    if (line.runs.isEmpty()) {
      const QFontMetricsF fm(font);
      line.height = fm.height();
      line.ascent = fm.ascent();
    }
    m_lines.append(line);
    line = Line();
  };

  qsizetype i = 0;
  while (i < markup.size()) {
    const qsizetype open = markup.indexOf(QLatin1String("<*"), i);
    const qsizetype close = open < 0 ? -1 : markup.indexOf(QLatin1String("*>"), open + 2);
    // With no further tag, or a "<*" without "*>", the rest becomes plain text, markers included.
    if (open < 0 || close < 0) {
      addRun(markup.mid(i));
      break;
    }
    addRun(markup.mid(i, open - i));
    const QString tag = markup.mid(open + 2, close - open - 2).trimmed();
    i = close + 2;
    // One tag may hold several settings, such as "<*font=bold,size=10*>"; unknown keys are
    // ignored.
    for (const QString &part : tag.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      const QString key = part.section(QLatin1Char('='), 0, 0).trimmed().toLower();
      const QString val = part.section(QLatin1Char('='), 1).trimmed();
      if (key == QLatin1String("br")) {
        endLine();
      } else if (key == QLatin1String("font")) {
        fontName =
            val.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0     ? QStringLiteral("arialbd.ttf")
            : val.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0 ? QStringLiteral("arial.ttf")
                                                                             : val;
        font = chartFont(fontName, points);
      } else if (key == QLatin1String("size")) {
        points = val.toDouble() > 0 ? val.toDouble() : points;
        font = chartFont(fontName, points);
      } else if (key == QLatin1String("color")) {
        bool ok = false;
        // Parsed as hex 0xAARRGGBB, so "ff0000" is opaque red; text that does not parse keeps the
        // colour.
        const unsigned c = val.toUInt(&ok, 16);
        if (ok)
          color = ChartColor::toQColor(c);
      } else if (key == QLatin1String("/")) {
        fontName = base.font;
        points = base.size;
        font = base.qfont();
        color = ChartColor::toQColor(base.color);
      }
    }
  }
  // The last line is kept if it has text or follows a break, so a trailing "<*br*>" adds an empty
  // line. Markup with neither leaves no lines, and isEmpty() is true.
  if (!line.runs.isEmpty() || !m_lines.isEmpty())
    endLine();

  double w = 0, h = 0;
  for (const Line &l : std::as_const(m_lines)) {
    w = qMax(w, l.width);
    h += l.height;
  }
  m_size = QSizeF(w, h);
}

void RichText::draw(QPainter &p, QPointF topLeft, Qt::Alignment lineAlignment) const {
  double y = topLeft.y();
  for (const Line &l : m_lines) {
    double x = topLeft.x();
    // Centred lines take half the spare width and right-aligned lines all of it; centring wins if
    // both flags are set.
    if (lineAlignment & Qt::AlignHCenter)
      x += (m_size.width() - l.width) / 2;
    else if (lineAlignment & Qt::AlignRight)
      x += m_size.width() - l.width;
    for (const Run &r : l.runs) {
      // Fully transparent runs are not drawn but still advance x, so the text after them keeps its
      // place.
      if (r.color.alpha() > 0) {
        p.setFont(r.font);
        p.setPen(r.color);
        p.drawText(QPointF(x, y + l.ascent), r.text);
      }
      x += r.width;
    }
    y += l.height;
  }
}

} // namespace chart
