/*
 * Maps channel roles to file keys and translated names, proposes a role from a channel's name and
 * unit, and hands out roles over a list of channels. The table eintraege is indexed by the
 * enumeration value, so its order must follow Rolle. vorschlag() normalises name and unit with
 * einfach() and tests them against German and English word lists through enthaelt(). zuordnen()
 * first keeps explicitly set roles, then fills the rest from vorschlag(), each role at most once,
 * and kanalJeRolle() turns that result into one channel position per role.
 */
#include "rolle.h"

#include <QCoreApplication>

#include "element.h"

namespace rollen {

namespace {

// schluessel is the word of definition files; name is only marked for translation in the context
// "Rolle" and is translated when name() is called.
struct Eintrag {
  const char *schluessel;
  const char *name;
};

// In the order of the enumeration.
const Eintrag eintraege[anzahl] = {
    {"", QT_TRANSLATE_NOOP("Rolle", "keine")},
    {"Kollektor", QT_TRANSLATE_NOOP("Rolle", "Kollektor")},
    {"SpeicherOben", QT_TRANSLATE_NOOP("Rolle", "Speicher oben")},
    {"SpeicherUnten", QT_TRANSLATE_NOOP("Rolle", "Speicher unten")},
    {"Vorlauf", QT_TRANSLATE_NOOP("Rolle", "Vorlauf")},
    {"Ruecklauf", QT_TRANSLATE_NOOP("Rolle", "Rücklauf")},
    {"Aussen", QT_TRANSLATE_NOOP("Rolle", "Außentemperatur")},
    {"Solarpumpe", QT_TRANSLATE_NOOP("Rolle", "Solarpumpe")},
    {"Nachheizung", QT_TRANSLATE_NOOP("Rolle", "Nachheizung")},
    {"Waermemenge", QT_TRANSLATE_NOOP("Rolle", "Wärmemenge")},
    {"Solarleistung", QT_TRANSLATE_NOOP("Rolle", "Solarleistung")},
    {"Durchfluss", QT_TRANSLATE_NOOP("Rolle", "Durchfluss")},
    {"Status", QT_TRANSLATE_NOOP("Rolle", "Status")},
};

// Lower case, umlauts spelt out, so that "Rücklauf", "Ruecklauf" and
// "RUECKLAUF" read alike.
QString einfach(const QString &text) {
  // Lower-casing first turns Ä, Ö and Ü into ä, ö and ü, so the replacements below catch them too.
  QString s = text.toLower();
  s.replace(u'ä', QLatin1String("ae"));
  s.replace(u'ö', QLatin1String("oe"));
  s.replace(u'ü', QLatin1String("ue"));
  s.replace(u'ß', QLatin1String("ss"));
  return s;
}

// A plain substring test: "pump" also matches "Pumpe", and "hk " needs the space behind it.
bool enthaelt(const QString &s, std::initializer_list<const char *> woerter) {
  for (const char *w : woerter)
    if (s.contains(QLatin1String(w)))
      return true;
  return false;
}

} // namespace

QString schluessel(Rolle r) {
  const int i = int(r);
  // Values outside the table, Anzahl among them, give an empty string.
  return i >= 0 && i < anzahl ? QString::fromLatin1(eintraege[i].schluessel) : QString();
}

Rolle ausSchluessel(const QString &wort) {
  const QString w = wort.trimmed();
  // Starts at 1 so the empty key of Keine never matches; an empty or unknown word ends as Keine.
  for (int i = 1; i < anzahl; ++i)
    if (w.compare(QLatin1String(eintraege[i].schluessel), Qt::CaseInsensitive) == 0)
      return Rolle(i);
  return Rolle::Keine;
}

QString name(Rolle r) {
  const int i = int(r);
  return i >= 0 && i < anzahl ? QCoreApplication::translate("Rolle", eintraege[i].name) : QString();
}

Rolle vorschlag(const QString &bezeichnung, const QString &einheit, bool eingang) {
  const QString n = einfach(bezeichnung);
  // Spaces are removed, so "kW h" becomes "kwh" and counts as energy.
  const QString e = einfach(einheit).remove(QLatin1Char(' '));
  const bool temperatur = e.contains(u'°') || e == QLatin1String("c") || e == QLatin1String("k");
  const bool durchflussEinheit = e.startsWith(QLatin1String("l/")) || e.startsWith(QLatin1String("m3/")) ||
                                 e.startsWith(QLatin1String("m³/"));
  const bool energie = e == QLatin1String("kwh") || e == QLatin1String("mwh") || e == QLatin1String("wh");
  const bool leistung = e == QLatin1String("w") || e == QLatin1String("kw");
  // Outputs carry no unit or a percentage.
  const bool stellwert = e.isEmpty() || e == QLatin1String("%");
  // A heating circuit has a flow and a return of its own.
  const bool heizkreis = enthaelt(n, {"heizkreis", "heating circuit", "hk ", "hk-", "kessel", "boiler"});

  // An output with any other unit gets no role; pumps are tested before reheating, so a name
  // holding both words becomes Solarpumpe.
  if (!eingang) {
    if (!stellwert)
      return Rolle::Keine;
    if (enthaelt(n, {"solarpumpe", "solar pump", "solarkreispumpe", "kollektorpumpe", "collector pump",
                     "solarrelais", "solar relay"}) ||
        (enthaelt(n, {"solar", "kollektor", "collector"}) && enthaelt(n, {"pumpe", "pump"})))
      return Rolle::Solarpumpe;
    if (enthaelt(n, {"nachheiz", "reheat", "re-heat", "brenner", "burner", "heizstab", "heating rod",
                     "heating element", "zusatzheiz", "auxiliary", "backup heat", "back-up heat"}))
      return Rolle::Nachheizung;
    if (enthaelt(n, {"status", "betriebsart", "betriebszustand", "operating state"}))
      return Rolle::Status;
    return Rolle::Keine;
  }
  // Status words count for inputs only without a temperature unit, so a "Status" channel in °C
  // goes on to the temperature checks.
  if (enthaelt(n, {"status", "betriebsart", "betriebszustand", "operating state"}) && !temperatur)
    return Rolle::Status;
  // A flow unit alone decides: "l/h" gives Durchfluss whatever the name says.
  if (durchflussEinheit ||
      (enthaelt(n, {"durchfluss", "volumenstrom", "flow rate", "flowrate"}) && !temperatur))
    return enthaelt(n, {"durchfluss", "volumenstrom", "flow", "solar"}) || durchflussEinheit
               ? Rolle::Durchfluss
               : Rolle::Keine;
  if (energie) {
    if (enthaelt(n, {"waermemenge", "heat quantity", "heat meter", "heat amount", "waermezaehler", "energy",
                     "energie"}))
      return Rolle::Waermemenge;
    return Rolle::Keine;
  }
  if (leistung)
    return enthaelt(n, {"solarleistung", "solar power", "leistung", "power"}) ? Rolle::Solarleistung
                                                                              : Rolle::Keine;
  // From here on only temperatures and channels without a unit are left.
  if (!temperatur && !einheit.trimmed().isEmpty())
    return Rolle::Keine;
  // Excluded before the location words, so an input named "Kollektorpumpe" gets no role instead of
  // Kollektor.
  if (enthaelt(n, {"pumpe", "pump", "stunden", "hours", "ertrag", "yield"}))
    return Rolle::Keine;
  if (enthaelt(n, {"kollektor", "collector"}))
    return Rolle::Kollektor;
  if (enthaelt(n, {"aussen", "outdoor", "outside", "ambient"}))
    return Rolle::Aussen;
  // "oben" gives the top of the store, "mitte" no role, and any other store name, "Speicher" alone
  // included, the bottom.
  if (enthaelt(n, {"speicher", "store", "tank", "cylinder"})) {
    if (enthaelt(n, {"oben", "top", "upper"}))
      return Rolle::SpeicherOben;
    if (enthaelt(n, {"mitte", "middle"}))
      return Rolle::Keine;
    return Rolle::SpeicherUnten;
  }
  // A heating-circuit name stops here, so its flow and return never take Vorlauf or Ruecklauf.
  if (heizkreis)
    return Rolle::Keine;
  if (enthaelt(n, {"vorlauf", "flow temp", "supply"}) || n.trimmed() == QLatin1String("flow"))
    return Rolle::Vorlauf;
  if (enthaelt(n, {"ruecklauf", "return"}))
    return Rolle::Ruecklauf;
  return Rolle::Keine;
}

QVector<Rolle> zuordnen(const QVector<Element *> &kanaele) {
  // Explicit roles are handed out in a first pass, so a proposal can never take a role that a
  // later channel sets explicitly.
  QVector<Rolle> r(kanaele.size(), Rolle::Keine);
  QVector<bool> vergeben(anzahl, false);
  for (int i = 0; i < kanaele.size(); ++i) {
    if (!kanaele[i]->getRolleGesetzt())
      continue;
    const Rolle rolle = kanaele[i]->getRolle();
    // A second channel with the same explicit role gets Keine; Keine itself is never marked as
    // taken.
    if (rolle != Rolle::Keine && !vergeben[int(rolle)]) {
      r[i] = rolle;
      vergeben[int(rolle)] = true;
    }
  }
  for (int i = 0; i < kanaele.size(); ++i) {
    const Element *k = kanaele[i];
    if (k->getRolleGesetzt())
      continue;
    const Rolle rolle = vorschlag(k->getBezeichnung(), k->getEinheit(), k->getEingang());
    if (rolle != Rolle::Keine && !vergeben[int(rolle)]) {
      r[i] = rolle;
      vergeben[int(rolle)] = true;
    }
  }
  return r;
}

QVector<int> kanalJeRolle(const QVector<Rolle> &zuordnung) {
  // The first channel of each role is kept: [Keine, Kollektor] gives position 1 for Kollektor and
  // -1 for every other role.
  QVector<int> je(anzahl, -1);
  for (int i = 0; i < zuordnung.size(); ++i)
    if (zuordnung[i] != Rolle::Keine && je[int(zuordnung[i])] < 0)
      je[int(zuordnung[i])] = i;
  return je;
}

} // namespace rollen
