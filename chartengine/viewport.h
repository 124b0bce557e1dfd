#ifndef VIEWPORT_H
#define VIEWPORT_H

// The view port: the visible part of a chart's full data range, in fractions
// of that range (left/top 0 .. 1, width/height up to 1). A viewer widget asks
// it where the plot area is, drags and zooms it, and redraws the chart for the
// new view port.

#include "xychart.h"

namespace chart {

class ViewPortManager {
public:
  enum Direction { Horizontal = 0, Vertical = 1, Both = 2 };

  void setChartMetrics(const ChartMetrics &m) { m_metrics = m; }
  const ChartMetrics &chartMetrics() const { return m_metrics; }

  bool inPlotArea(int x, int y) const;
  int plotAreaLeft() const { return m_metrics.plotLeft; }
  int plotAreaTop() const { return m_metrics.plotTop; }
  int plotAreaWidth() const { return m_metrics.plotWidth; }
  int plotAreaHeight() const { return m_metrics.plotHeight; }

  double viewPortLeft() const { return m_left; }
  double viewPortTop() const { return m_top; }
  double viewPortWidth() const { return m_width; }
  double viewPortHeight() const { return m_height; }
  void setViewPort(double left, double top, double width, double height);

  // The smallest view port width/height (zoom-in limit) and the largest
  // (zoom-out limit, at most 1).
  void setZoomInLimits(double minWidth, double minHeight);
  void setZoomOutLimits(double maxWidth, double maxHeight);

  // Remembers the view port at the start of a drag; dragTo moves it by the
  // mouse offset from the start. Returns whether the view port changed.
  void startDrag();
  bool dragTo(Direction direction, int deltaX, int deltaY);

  bool canZoomIn(Direction direction) const;
  bool canZoomOut(Direction direction) const;
  // Zooms by ratio (> 1 in, < 1 out) so that the data under the pixel (x, y)
  // stays under it.
  bool zoomAt(Direction direction, int x, int y, double ratio);
  // Shows the data inside the pixel rectangle (x1, y1) - (x2, y2).
  bool zoomTo(Direction direction, int x1, int y1, int x2, int y2);

  // Brings the view port back inside the full range and its limits.
  void validateViewPort();

private:
  bool changeTo(double left, double top, double width, double height);

  ChartMetrics m_metrics;
  double m_left = 0, m_top = 0, m_width = 1, m_height = 1;
  double m_minWidth = 0.0001, m_minHeight = 0.0001, m_maxWidth = 1, m_maxHeight = 1;
  double m_dragLeft = 0, m_dragTop = 0;
};

} // namespace chart

#endif // VIEWPORT_H
