#ifndef IMAGEMAP_H
#define IMAGEMAP_H

// The hot spots of a chart image: rectangles with texts ("title", "path" and
// any further attribute). Hot spots are numbered from 1; 0 means none.

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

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

  // The hot spot under p (the one whose centre is nearest when several
  // overlap), 0 when none.
  int hotSpotAt(const QPoint &p) const;
  int hotSpotAt(int x, int y) const { return hotSpotAt(QPoint(x, y)); }
  // Text of an attribute of hot spot id; empty for an unknown id or key.
  QString value(int id, const QString &key) const;
  const HotSpot *hotSpot(int id) const;

  // An HTML "<area ...>" list and back; fromHtml reads what toHtml writes.
  QString toHtml() const;
  static ImageMap fromHtml(const QString &html);

  // Parses "name='text' other=\"text\"" into attribute pairs.
  static QList<QPair<QString, QString>> parseAttributes(const QString &attributes);

private:
  void index() const;

  QList<HotSpot> m_spots;
  // Ids sorted by rectangle left edge, for the hit test; built on demand.
  mutable QList<int> m_byLeft;
  mutable int m_maxWidth = 0;
  mutable bool m_indexed = false;
};

} // namespace chart

#endif // IMAGEMAP_H
