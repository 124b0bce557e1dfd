#ifndef CHARTGEOMETRIE_H
#define CHARTGEOMETRIE_H

// The layout of one rendered chart as the viewer needs it to map the mouse
// onto the plot area: eight numbers in this order.
struct ChartGeometrie {
  int breite = 0;     // chart width
  int hoehe = 0;      // chart height
  int plotBreite = 0; // plot area width
  int plotHoehe = 0;  // plot area height
  int plotOben = 0;   // plot area top
  int reserviert = 0; // kept for the order of the eight values; always 0
  int plotLinks = 0;  // plot area left
  int randRechts = 0; // chart width - plot left - plot width

  bool operator==(const ChartGeometrie &o) const {
    return breite == o.breite && hoehe == o.hoehe && plotBreite == o.plotBreite && plotHoehe == o.plotHoehe &&
           plotOben == o.plotOben && reserviert == o.reserviert && plotLinks == o.plotLinks &&
           randRechts == o.randRechts;
  }
};

#endif // CHARTGEOMETRIE_H
