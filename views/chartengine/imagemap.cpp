/*
 * Keeps a list of rectangular hot spots with attribute texts, finds the one under a point, and
 * writes or reads them as HTML area tags. add appends a spot and marks the left-edge index stale;
 * hotSpotAt rebuilds that index lazily through index() and scans only rectangles whose left edge
 * lies near the point. Ids are list positions plus one, so hotSpot and value take exactly the ids
 * hotSpotAt returns. toHtml escapes values and fromHtml undoes it, so a map survives the round
 * trip.
 */
#include "imagemap.h"

#include <QRegularExpression>
#include <algorithm>

namespace chart {

void ImageMap::add(const QRect &rect, const QList<QPair<QString, QString>> &values) {
  // The centre is stored once here so the hit test need not recompute it for every candidate.
  m_spots.append(HotSpot{rect, rect.center(), values});
  // Any add invalidates m_byLeft and m_maxWidth; the next hit test rebuilds them.
  m_indexed = false;
}

void ImageMap::index() const {
  if (m_indexed)
    return;
  // Rebuilt from scratch: every id 0..n-1 appears once, then gets sorted by left edge.
  m_byLeft.resize(m_spots.size());
  m_maxWidth = 0;
  for (int i = 0; i < m_spots.size(); ++i) {
    m_byLeft[i] = i;
    // The widest rectangle bounds how far left of p a rectangle containing p can start.
    m_maxWidth = qMax(m_maxWidth, m_spots[i].rect.width());
  }
  std::stable_sort(m_byLeft.begin(), m_byLeft.end(),
                   [this](int a, int b) { return m_spots[a].rect.left() < m_spots[b].rect.left(); });
  m_indexed = true;
}

int ImageMap::hotSpotAt(const QPoint &p) const {
  // An empty map answers 0 without building the index.
  if (m_spots.isEmpty())
    return 0;
  index();
  // Only rectangles whose left edge lies in [p.x - widest, p.x] can contain p.
  auto it = std::lower_bound(m_byLeft.cbegin(), m_byLeft.cend(), p.x() - m_maxWidth,
                             [this](int id, int x) { return m_spots[id].rect.left() < x; });
  // best is a zero-based id and stays -1 while nothing contains p, so best + 1 yields 0 for none.
  int best = -1;
  qint64 bestDistance = 0;
  // The ids are sorted by left edge, so the first left edge past p.x ends the scan.
  for (; it != m_byLeft.cend() && m_spots[*it].rect.left() <= p.x(); ++it) {
    const HotSpot &s = m_spots[*it];
    if (!s.rect.contains(p))
      continue;
    // Squared distance in 64 bits: a difference of 50000 squares to 2.5e9, beyond int.
    const qint64 dx = s.centre.x() - p.x(), dy = s.centre.y() - p.y();
    const qint64 d = dx * dx + dy * dy;
    // On equal distance the lower id wins. Two identical rectangles stored at positions 0 and 1
    // give id 1.
    if (best < 0 || d < bestDistance || (d == bestDistance && *it < best)) {
      best = *it;
      bestDistance = d;
    }
  }
  return best + 1;
}

const ImageMap::HotSpot *ImageMap::hotSpot(int id) const {
  // Valid ids are 1..count; 0, negatives and larger ids give null.
  return id >= 1 && id <= m_spots.size() ? &m_spots[id - 1] : nullptr;
}

QString ImageMap::value(int id, const QString &key) const {
  const HotSpot *s = hotSpot(id);
  if (!s)
    return QString();
  // The key is compared ignoring case, and the first matching pair wins when a name repeats.
  for (const auto &kv : s->values)
    if (kv.first.compare(key, Qt::CaseInsensitive) == 0)
      return kv.second;
  return QString();
}

QList<QPair<QString, QString>> ImageMap::parseAttributes(const QString &attributes) {
  QList<QPair<QString, QString>> out;
  // The value may be single-quoted, double-quoted or bare up to whitespace or '>'. The pattern is
  // static, so it is compiled only once.
  static const QRegularExpression re(
      QStringLiteral(R"re((\w[\w-]*)\s*=\s*(?:'([^']*)'|"([^"]*)"|([^\s>]+)))re"));
  auto it = re.globalMatch(attributes);
  while (it.hasNext()) {
    const auto m = it.next();
    // Only one of captures 2-4 matched. For title="a b" group 3 gives "a b"; for x=5 group 4 gives
    // "5".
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
  e.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
  return e;
}
// Reverses escaped(). &amp; is replaced last, so "&amp;lt;" comes back as "&lt;" and not as "<".
QString unescaped(QString s) {
  s.replace(QLatin1String("&#10;"), QLatin1String("\n"));
  s.replace(QLatin1String("&quot;"), QLatin1String("\""));
  s.replace(QLatin1String("&lt;"), QLatin1String("<"));
  s.replace(QLatin1String("&gt;"), QLatin1String(">"));
  s.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return s;
}
} // namespace

QString ImageMap::toHtml() const {
  QString html;
  for (const HotSpot &s : m_spots) {
    // Written as left, top, right, bottom; fromHtml rebuilds the rectangle from these two corner
    // points, so it comes back equal.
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

ImageMap ImageMap::fromHtml(const QString &html) {
  ImageMap map;
  // Only the text between "<area" and the next '>' is parsed; toHtml escapes '>' in values, so its
  // own output never ends a tag early.
  static const QRegularExpression area(QStringLiteral(R"re(<area\s([^>]*)>)re"),
                                       QRegularExpression::CaseInsensitiveOption);
  auto it = area.globalMatch(html);
  while (it.hasNext()) {
    const auto attributes = parseAttributes(it.next().captured(1));
    QRect rect;
    QList<QPair<QString, QString>> values;
    for (const auto &kv : attributes) {
      if (kv.first.compare(QLatin1String("coords"), Qt::CaseInsensitive) == 0) {
        // Anything but four comma-separated parts leaves rect null, and the area is dropped below.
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
