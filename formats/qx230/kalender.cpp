// Time stamps, dates in file names and local time.

#include "lokalzeit.h"
#include "qx230core.h"

#include <QFileInfo>
#include <QTime>
#include <ctime>

namespace qx230 {

namespace {
bool schaltjahrGregorianisch(int jahr) {
  return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}
} // namespace

QDate datumAusStempel(quint32 stempel) {
  // The controller's year step knows only the four-year rule; the month walk
  // is Gregorian. Both agree from 2010 to 2099; later, the day 366 of 2100
  // does not exist and gives an invalid date.
  quint32 rest = stempel;
  int jahr = 2010;
  for (;;) {
    const quint32 laenge = (jahr >= 2012 && (jahr - 2012) % 4 == 0) ? 31622400u : 31536000u;
    if (rest < laenge)
      break;
    rest -= laenge;
    ++jahr;
  }
  const int tagImJahr = int(rest / 86400) + 1;
  static const int monatsLaenge[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int summe = 0;
  for (int monat = 0; monat < 12; ++monat) {
    const int laenge = monatsLaenge[monat] + (monat == 1 && schaltjahrGregorianisch(jahr) ? 1 : 0);
    if (summe + laenge >= tagImJahr)
      return QDate(jahr, monat + 1, tagImJahr - summe);
    summe += laenge;
  }
  return QDate();
}

QDateTime zeitAusStempel(quint32 stempel) {
  const QDate datum = datumAusStempel(stempel);
  if (!datum.isValid())
    return QDateTime();
  const int s = int(stempel % 86400);
  return QDateTime(datum, QTime(s / 3600, (s % 3600) / 60, s % 60), Qt::LocalTime);
}

QDate datumAusDateiname(const QString &pfad) {
  QString name = QFileInfo(pfad).fileName();
  if (name.startsWith(QLatin1Char('s')) || name.startsWith(QLatin1Char('S')))
    name.remove(0, 1);
  const QDate datum = QDate::fromString(name.left(6), QStringLiteral("yyMMdd"));
  return datum.isValid() ? datum.addYears(100) : QDate();
}

quint32 slotLaenge(quint32 slotBytes) {
  if (slotBytes == 0)
    return 1;
  return quint32(86400 / (quint64(slotBytes) * 8));
}

quint32 zeitschritt(const DateiKopf &kopf) {
  return kopf.neueFamilie() ? kopf.intervall : slotLaenge(kopf.slotBits);
}

void LokalZeit::bereite(const QDate &datum) {
  tag = datum;
  mitternacht = wandSekunden(datum);
  const QDateTime anfang(datum, QTime(0, 0), Qt::LocalTime);
  const QDateTime ende(datum.addDays(1), QTime(0, 0), Qt::LocalTime);
  gleichmaessig = anfang.isValid() && ende.isValid() && anfang.offsetFromUtc() == ende.offsetFromUtc() &&
                  ende.toSecsSinceEpoch() - anfang.toSecsSinceEpoch() == 86400;
  zurueck = 0;
  if (gleichmaessig) {
    offset = anfang.offsetFromUtc();
  } else {
    // Noon before and after the day lie clear of any change.
    offset = QDateTime(datum.addDays(-1), QTime(12, 0), Qt::LocalTime).offsetFromUtc();
    zurueck = qMax(0, offset - QDateTime(datum.addDays(1), QTime(12, 0), Qt::LocalTime).offsetFromUtc());
  }
}

void LokalZeit::beide(const QDate &datum, int sekunde, qint64 *frueher, qint64 *spaeter) {
  const qint64 t = epoch(datum, sekunde);
  *frueher = *spaeter = t;
  if (zurueck <= 0)
    return;
  // Which of the two instants the zone gave for the wall time: the other
  // one lies `zurueck` seconds away and shows the same wall time.
  const QDateTime wand(datum, QTime(0, 0).addSecs(sekunde), Qt::LocalTime);
  const auto zeigt = [&wand](qint64 sekunden) {
    const QDateTime z = QDateTime::fromSecsSinceEpoch(sekunden, Qt::LocalTime);
    return z.date() == wand.date() && z.time() == wand.time();
  };
  if (zeigt(t + zurueck))
    *spaeter = t + zurueck;
  else if (zeigt(t - zurueck))
    *frueher = t - zurueck;
}

qint64 LokalZeit::epoch(const QDate &datum, int sekunde) {
  if (datum != tag)
    bereite(datum);
  if (!gleichmaessig) {
    const QDateTime lokal(datum, QTime(0, 0).addSecs(sekunde), Qt::LocalTime);
    if (lokal.isValid())
      return lokal.toSecsSinceEpoch();
  }
  return mitternacht + sekunde - offset;
}

ZonenCache::ZonenCache() {
  if (!qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", ":/etc/localtime");
    tzset();
    gesetzt = true;
  }
}

ZonenCache::~ZonenCache() {
  if (gesetzt) {
    qunsetenv("TZ");
    tzset();
  }
}

} // namespace qx230
