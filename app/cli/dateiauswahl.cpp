/*
 * Copies the accepted and refused lists from the core's file check and always returns true.
 */
#include "dateiauswahl.h"

#include "qx230core.h"

bool leseAuswahl(const QStringList &dateien, QStringList *angenommen, QStringList *abgelehnt) {
  const qx230::DateiAuswahl auswahl = qx230::pruefeDateien(dateien, true);
  *angenommen = auswahl.dateien;
  *abgelehnt = auswahl.abgelehnt;
  return true;
}
