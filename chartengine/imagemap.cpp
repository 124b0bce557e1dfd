/*
 * Collects rectangular hot spots with key/value texts for an HTML image map and finds the spot
 * under a point. m_spots and m_lazy are parallel lists indexed by id - 1, with ids counted from 1
 * and 0 meaning none. A spot either holds its texts itself or refers to a shared Patterns entry
 * and a data point. Those texts are expanded only when value, hotSpot or toHtml asks for them.
 * hotSpotAt uses an index sorted by left edge, which any add invalidates, and fromHtml reads back
 * the area tags that toHtml writes.
 */
#include "imagemap.h"

#include "chartformat.h"

#include <QRegularExpression>
#include <algorithm>

namespace chart {

void ImageMap::add(const QRect &rect, const QList<QPair<QString, QString>> &values) {
  m_spots.append(HotSpot{rect, rect.center(), values});
  m_lazy.append(Lazy());
  // A new spot invalidates the sorted index; hotSpotAt rebuilds it on its next call.
  m_indexed = false;
}

int ImageMap::addPatterns(const QList<QPair<QString, QString>> &patterns, const QStringList &dataSetNames,
                          bool dateX, const QString &path) {
  m_patterns.append(Patterns{patterns, dataSetNames, dateX, path});
  // The returned index is what add(rect, patterns, point) expects.
  return int(m_patterns.size()) - 1;
}

void ImageMap::add(const QRect &rect, int patterns, const Point &point) {
  m_spots.append(HotSpot{rect, rect.center(), {}});
  // An index outside m_patterns is stored as -1, giving a spot with no texts.
  m_lazy.append(Lazy{patterns >= 0 && patterns < m_patterns.size() ? patterns : -1, point});
  m_indexed = false;
}

QString ImageMap::expand(const Lazy &lazy, const QString &pattern) const {
  const Patterns &p = m_patterns[lazy.patterns];
  const Point &pt = lazy.point;
  return ChartFormat::expand(pattern, [&](const QString &name, const QString &param) -> QString {
    if (name == QLatin1String("value"))
      return ChartFormat::formatField(pt.value, param);
    if (name == QLatin1String("x"))
      return param.isEmpty() && p.dateX ? ChartFormat::formatDate(pt.x, QStringLiteral("dd.mm.yyyy hh:nn:ss"))
                                        : ChartFormat::formatField(pt.x, param);
    if (name == QLatin1String("dataSet"))
      return QString::number(pt.dataSet);
    if (name == QLatin1String("dataSetName"))
      return p.names.value(pt.name);
    if (name == QLatin1String("layer"))
      return QString::number(pt.layer);
    return QString();
  });
}

void ImageMap::index() const {
  if (m_indexed)
    return;
  m_byLeft.resize(m_spots.size());
  m_maxWidth = 0;
  for (int i = 0; i < m_spots.size(); ++i) {
    m_byLeft[i] = i;
    m_maxWidth = qMax(m_maxWidth, m_spots[i].rect.width());
  }
  // Stable, so spots with equal left edges keep their order of addition.
  std::stable_sort(m_byLeft.begin(), m_byLeft.end(),
                   [this](int a, int b) { return m_spots[a].rect.left() < m_spots[b].rect.left(); });
  m_indexed = true;
}

int ImageMap::hotSpotAt(const QPoint &p) const {
  if (m_spots.isEmpty())
    return 0;
  index();
  // Only rectangles whose left edge lies in [p.x - widest, p.x] can contain p.
  auto it = std::lower_bound(m_byLeft.cbegin(), m_byLeft.cend(), p.x() - m_maxWidth,
                             [this](int id, int x) { return m_spots[id].rect.left() < x; });
  int best = -1;
  qint64 bestDistance = 0;
  // Example: with a widest spot of 50 and p.x 120, only spots with left edges from 70 to 120 are
  // examined.
  for (; it != m_byLeft.cend() && m_spots[*it].rect.left() <= p.x(); ++it) {
    const HotSpot &s = m_spots[*it];
    if (!s.rect.contains(p))
      continue;
    const qint64 dx = s.centre.x() - p.x(), dy = s.centre.y() - p.y();
    const qint64 d = dx * dx + dy * dy;
    // Of overlapping spots the one with the nearest centre wins; at equal distance the one added
    // earlier wins.
    if (best < 0 || d < bestDistance || (d == bestDistance && *it < best)) {
      best = *it;
      bestDistance = d;
    }
  }
  // -1 for no hit becomes id 0.
  return best + 1;
}

const ImageMap::HotSpot *ImageMap::hotSpot(int id) const {
  if (id < 1 || id > m_spots.size())
    return nullptr;
  const Lazy &lazy = m_lazy[id - 1];
  if (lazy.patterns < 0)
    return &m_spots[id - 1];
  // The texts of a pattern spot are made once and kept in m_made under its id.
  const auto made = m_made.find(id);
  if (made != m_made.end())
    return &made->second;
  return &m_made.emplace(id, withTexts(id)).first->second;
}

ImageMap::HotSpot ImageMap::withTexts(int id) const {
  HotSpot s = m_spots[id - 1];
  const Lazy &lazy = m_lazy[id - 1];
  if (lazy.patterns < 0)
    return s;
  const Patterns &p = m_patterns[lazy.patterns];
  if (!p.path.isEmpty())
    s.values.append({QStringLiteral("path"), p.path});
  // "path" comes first, then the pattern keys in their order, each expanded for this point.
  for (const auto &kv : p.patterns)
    s.values.append({kv.first, expand(lazy, kv.second)});
  return s;
}

QString ImageMap::value(int id, const QString &key) const {
  if (id < 1 || id > m_spots.size())
    return QString();
  const Lazy &lazy = m_lazy[id - 1];
  if (lazy.patterns >= 0) {
    // Only the text asked for is made.
    const Patterns &p = m_patterns[lazy.patterns];
    if (!p.path.isEmpty() && key.compare(QLatin1String("path"), Qt::CaseInsensitive) == 0)
      return p.path;
    // Keys match case-insensitively, and the first match wins.
    for (const auto &kv : p.patterns)
      if (kv.first.compare(key, Qt::CaseInsensitive) == 0)
        return expand(lazy, kv.second);
    return QString();
  }
  for (const auto &kv : m_spots[id - 1].values)
    if (kv.first.compare(key, Qt::CaseInsensitive) == 0)
      return kv.second;
  return QString();
}

QList<QPair<QString, QString>> ImageMap::parseAttributes(const QString &attributes) {
  QList<QPair<QString, QString>> out;
  static const QRegularExpression re(
      QStringLiteral(R"re((\w[\w-]*)\s*=\s*(?:'([^']*)'|"([^"]*)"|([^\s>]+)))re"));
  auto it = re.globalMatch(attributes);
  while (it.hasNext()) {
    const auto m = it.next();
    // Group 2 holds a single-quoted value, group 3 a double-quoted one and group 4 an unquoted
    // one; attributes without '=' never match.
    QString v = m.captured(2);
    if (m.capturedStart(3) >= 0)
      v = m.captured(3);
    else if (m.capturedStart(4) >= 0)
      v = m.captured(4);
    out.append({m.captured(1), v});
  }
  return out;
}

namespace {
QString escaped(const QString &s) {
  QString e = s.toHtmlEscaped();
  // Newlines become &#10; so each area stays on one line and unescaped can restore them.
  e.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
  return e;
}
QString unescaped(QString s) {
  s.replace(QLatin1String("&#10;"), QLatin1String("\n"));
  s.replace(QLatin1String("&quot;"), QLatin1String("\""));
  s.replace(QLatin1String("&lt;"), QLatin1String("<"));
  s.replace(QLatin1String("&gt;"), QLatin1String(">"));
  // &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
  s.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return s;
}
} // namespace

QString ImageMap::toHtml() const {
  QString html;
  for (int id = 1; id <= m_spots.size(); ++id) {
    const HotSpot s = withTexts(id);
    // right() and bottom() are inclusive, so left 10 with width 20 writes 29; fromHtml rebuilds
    // the same rectangle from the two corners.
    html += QStringLiteral("<area shape=\"rect\" coords=\"%1,%2,%3,%4\"")
                .arg(s.rect.left())
                .arg(s.rect.top())
                .arg(s.rect.right())
                .arg(s.rect.bottom());
    for (const auto &kv : s.values)
      html += QStringLiteral(" %1=\"%2\"").arg(kv.first, escaped(kv.second));
    html += QStringLiteral(">\n");
  }
  return html;
}

// Every area becomes a spot with stored texts, so pattern spots come back with their expanded
// texts. The shape attribute is dropped. Areas without exactly four coordinates, or with an
// invalid rectangle, are skipped.
ImageMap ImageMap::fromHtml(const QString &html) {
  ImageMap map;
  static const QRegularExpression area(QStringLiteral(R"re(<area\s([^>]*)>)re"),
                                       QRegularExpression::CaseInsensitiveOption);
  auto it = area.globalMatch(html);
  while (it.hasNext()) {
    const auto attributes = parseAttributes(it.next().captured(1));
    QRect rect;
    QList<QPair<QString, QString>> values;
    for (const auto &kv : attributes) {
      if (kv.first.compare(QLatin1String("coords"), Qt::CaseInsensitive) == 0) {
        const QStringList c = kv.second.split(QLatin1Char(','));
        if (c.size() == 4)
          rect = QRect(QPoint(c[0].toInt(), c[1].toInt()), QPoint(c[2].toInt(), c[3].toInt()));
      } else if (kv.first.compare(QLatin1String("shape"), Qt::CaseInsensitive) != 0) {
        values.append({kv.first, unescaped(kv.second)});
      }
    }
    if (rect.isValid())
      map.add(rect, values);
  }
  return map;
}

} // namespace chart
