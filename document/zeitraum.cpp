#include "zeitraum.h"

void Zeitraum::setzeZeitstempel(const QDateTime *stempel, int n) {
  if (stempel == nullptr || n <= 0)
    return;
  zeitstempel = stempel;
  anzahl = n;
  start = stempel[0];
  ende = stempel[n - 1];
  tage.clear();
  // date() of a local time stamp is a plain decomposition of its stored clock
  // time, so one call per sample stays cheap even for a year of minutes.
  TagBereich lauf{stempel[0].date(), 0, 0};
  for (int i = 1; i < n; ++i) {
    const QDate d = stempel[i].date();
    if (d != lauf.datum) {
      lauf.letzter = i - 1;
      tage.append(lauf);
      lauf = TagBereich{d, i, i};
    }
  }
  lauf.letzter = n - 1;
  tage.append(lauf);
}

qint64 Zeitraum::spanneSekunden() const {
  if (istLeer())
    return 0;
  return start.secsTo(ende);
}
