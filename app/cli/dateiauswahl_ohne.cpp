/*
 * Leaves both lists untouched and always returns false.
 */
#include "dateiauswahl.h"

bool leseAuswahl(const QStringList &, QStringList *, QStringList *) {
  return false;
}
