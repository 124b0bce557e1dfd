/*
 * Keeps the visible window over a chart's full data range as fractions of that range, and turns
 * drags and zooms given in plot-area pixels into new window values. The pixel geometry comes from
 * the metrics last passed to setChartMetrics. Every change goes through changeTo, which stores the
 * candidate, clamps it with validateViewPort and reports whether any of the four values moved by
 * more than a tiny tolerance. A drag needs startDrag first, because dragTo measures its offset
 * from the position saved there rather than from the current one.
 */
#include "viewport.h"

#include <cmath>

namespace chart {

namespace {
// The 1e-12 tolerance keeps rounding noise from clamping from being reported as a change that
// would trigger a redraw.
bool differs(double a, double b) {
  return std::abs(a - b) > 1e-12;
}
} // namespace

// Half-open in both directions: a plot at left 10 and 100 wide accepts x from 10 to 109.
bool ViewPortManager::inPlotArea(int x, int y) const {
  return x >= m_metrics.plotLeft && x < m_metrics.plotLeft + m_metrics.plotWidth && y >= m_metrics.plotTop &&
         y < m_metrics.plotTop + m_metrics.plotHeight;
}

void ViewPortManager::setViewPort(double left, double top, double width, double height) {
  m_left = left;
  m_top = top;
  m_width = width;
  m_height = height;
  validateViewPort();
}

// Limits are clamped into 1e-9 .. 1, so a zero or negative limit still leaves a positive smallest
// width.
void ViewPortManager::setZoomInLimits(double minWidth, double minHeight) {
  m_minWidth = qBound(1e-9, minWidth, 1.0);
  m_minHeight = qBound(1e-9, minHeight, 1.0);
}

// The zoom-out limit is bounded below by the zoom-in limit set at the time of this call, so set
// the zoom-in limits first.
void ViewPortManager::setZoomOutLimits(double maxWidth, double maxHeight) {
  m_maxWidth = qBound(m_minWidth, maxWidth, 1.0);
  m_maxHeight = qBound(m_minHeight, maxHeight, 1.0);
}

void ViewPortManager::validateViewPort() {
  if (!std::isfinite(m_width) || !std::isfinite(m_height) || !std::isfinite(m_left) ||
      !std::isfinite(m_top)) {
    m_left = m_top = 0;
    m_width = m_height = 1;
  }
  m_width = qBound(m_minWidth, m_width, m_maxWidth);
  m_height = qBound(m_minHeight, m_height, m_maxHeight);
  m_left = qBound(0.0, m_left, 1.0 - m_width);
  m_top = qBound(0.0, m_top, 1.0 - m_height);
}

bool ViewPortManager::changeTo(double left, double top, double width, double height) {
  const double oldLeft = m_left, oldTop = m_top, oldWidth = m_width, oldHeight = m_height;
  m_left = left;
  m_top = top;
  m_width = width;
  m_height = height;
  validateViewPort();
  return differs(oldLeft, m_left) || differs(oldTop, m_top) || differs(oldWidth, m_width) ||
         differs(oldHeight, m_height);
}

void ViewPortManager::startDrag() {
  m_dragLeft = m_left;
  m_dragTop = m_top;
}

// The offsets are totals since startDrag, scaled from pixels to range fractions: plot 500 pixels
// wide, width 0.2, deltaX 100 gives left = dragLeft - 0.04.
bool ViewPortManager::dragTo(Direction direction, int deltaX, int deltaY) {
  double left = m_left, top = m_top;
  // Moving the mouse right shows earlier data: the view port moves left.
  if (direction != Vertical && m_metrics.plotWidth > 0)
    left = m_dragLeft - double(deltaX) / m_metrics.plotWidth * m_width;
  // Screen y grows downwards while top is measured from the top of the range.
  if (direction != Horizontal && m_metrics.plotHeight > 0)
    top = m_dragTop - double(deltaY) / m_metrics.plotHeight * m_height;
  return changeTo(left, top, m_width, m_height);
}

bool ViewPortManager::canZoomIn(Direction direction) const {
  // The 1e-12 margin treats a width clamped exactly to its limit as being at the limit. Both asks
  // whether either direction can still zoom.
  const bool w = m_width > m_minWidth + 1e-12, h = m_height > m_minHeight + 1e-12;
  return direction == Horizontal ? w : direction == Vertical ? h : (w || h);
}

bool ViewPortManager::canZoomOut(Direction direction) const {
  const bool w = m_width < m_maxWidth - 1e-12, h = m_height < m_maxHeight - 1e-12;
  return direction == Horizontal ? w : direction == Vertical ? h : (w || h);
}

// !(ratio > 0) also rejects NaN. Plot at 50, 400 wide, x 150 gives fx 0.25; with left 0.2 and
// width 0.4 the anchor is 0.3, and ratio 2 gives width 0.2 and left 0.25, so 0.3 stays at a
// quarter of the plot. validateViewPort may still shift it at the range edges.
bool ViewPortManager::zoomAt(Direction direction, int x, int y, double ratio) {
  if (!(ratio > 0) || m_metrics.plotWidth <= 0 || m_metrics.plotHeight <= 0)
    return false;
  double left = m_left, top = m_top, width = m_width, height = m_height;
  if (direction != Vertical) {
    const double fx = double(x - m_metrics.plotLeft) / m_metrics.plotWidth; // position within the plot
    const double anchor = m_left + fx * m_width;
    width = qBound(m_minWidth, m_width / ratio, m_maxWidth);
    left = anchor - fx * width;
  }
  if (direction != Horizontal) {
    const double fy = double(y - m_metrics.plotTop) / m_metrics.plotHeight;
    const double anchor = m_top + fy * m_height;
    height = qBound(m_minHeight, m_height / ratio, m_maxHeight);
    top = anchor - fy * height;
  }
  return changeTo(left, top, width, height);
}

// The new window is centred on the rectangle's centre: plot at 0, 400 wide, x from 100 to 300 over
// the full range gives a 0.25, b 0.75, width 0.5 and left 0.25. A zero-size rectangle gives the
// smallest width centred on it.
bool ViewPortManager::zoomTo(Direction direction, int x1, int y1, int x2, int y2) {
  if (m_metrics.plotWidth <= 0 || m_metrics.plotHeight <= 0)
    return false;
  double left = m_left, top = m_top, width = m_width, height = m_height;
  if (direction != Vertical) {
    const double a = double(qMin(x1, x2) - m_metrics.plotLeft) / m_metrics.plotWidth;
    const double b = double(qMax(x1, x2) - m_metrics.plotLeft) / m_metrics.plotWidth;
    width = qMax(m_minWidth, (b - a) * m_width);
    left = m_left + (a + b) / 2 * m_width - width / 2;
  }
  if (direction != Horizontal) {
    const double a = double(qMin(y1, y2) - m_metrics.plotTop) / m_metrics.plotHeight;
    const double b = double(qMax(y1, y2) - m_metrics.plotTop) / m_metrics.plotHeight;
    height = qMax(m_minHeight, (b - a) * m_height);
    top = m_top + (a + b) / 2 * m_height - height / 2;
  }
  return changeTo(left, top, width, height);
}

} // namespace chart
