#ifndef IMAGEMAP_H
#define IMAGEMAP_H

// The hot spots of a chart image: rectangles with texts ("title", "path" and
// any further attribute). Hot spots are numbered from 1; 0 means none.

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <unordered_map>

namespace chart {

class ImageMap {
public:
  struct HotSpot {
    QRect rect;
    QPoint centre;
    QList<QPair<QString, QString>> values; // attribute name -> text
  };

  int count() const { return int(m_spots.size()); }
  bool isEmpty() const { return m_spots.isEmpty(); }
  void add(const QRect &rect, const QList<QPair<QString, QString>> &values);

  // A chart's data points give tens of thousands of hot spots of which the
  // mouse visits a few: their texts are made from these fields when read.
  struct Point {
    double value = 0;
    double x = 0;
    int dataSet = 0; // position in its layer
    int layer = 0;
    int name = -1; // into the data-set names of its patterns
  };
  // The attribute patterns shared by such hot spots ("title" ->
  // "{value|2} {x|hh:nn}"), the data-set names, whether x is a time number
  // (plain "{x}" is then a date) and the literal "path" (none when empty).
  // Returns the number to add() them with.
  int addPatterns(const QList<QPair<QString, QString>> &patterns, const QStringList &dataSetNames, bool dateX,
                  const QString &path = QString());
  void add(const QRect &rect, int patterns, const Point &point);

  // The hot spot under p (the one whose centre is nearest when several
  // overlap), 0 when none.
  int hotSpotAt(const QPoint &p) const;
  int hotSpotAt(int x, int y) const { return hotSpotAt(QPoint(x, y)); }
  // Text of an attribute of hot spot id; empty for an unknown id or key.
  QString value(int id, const QString &key) const;
  // The hot spot with its texts; the pointer stays valid while the map lives
  // unchanged.
  const HotSpot *hotSpot(int id) const;

  // An HTML "<area ...>" list and back; fromHtml reads what toHtml writes.
  QString toHtml() const;
  static ImageMap fromHtml(const QString &html);

  // Parses "name='text' other=\"text\"" into attribute pairs.
  static QList<QPair<QString, QString>> parseAttributes(const QString &attributes);

private:
  void index() const;
  struct Patterns {
    QList<QPair<QString, QString>> patterns;
    QStringList names;
    bool dateX = false;
    QString path;
  };
  struct Lazy {
    int patterns = -1; // -1: the hot spot's values are given
    Point point;
  };
  QString expand(const Lazy &lazy, const QString &pattern) const;
  HotSpot withTexts(int id) const; // id valid

  QList<HotSpot> m_spots;
  QList<Lazy> m_lazy; // beside m_spots
  QList<Patterns> m_patterns;
  // Hot spots with fields whose texts were asked for as a whole.
  mutable std::unordered_map<int, HotSpot> m_made;
  // Ids sorted by rectangle left edge, for the hit test; built on demand.
  mutable QList<int> m_byLeft;
  mutable int m_maxWidth = 0;
  mutable bool m_indexed = false;
};

} // namespace chart

#endif // IMAGEMAP_H
