/*
 * Checks a logged period of a solar heating system against a fixed set of rules and turns what it
 * finds into findings with a severity, a time span, channels and figures, then renders them as
 * translated text, tab-separated lines or JSON. pruefe builds a Pruefung whose lauf first marks
 * the rules whose required roles lack a channel, then walks the records of the chosen days once.
 * During that walk it feeds runs, episodes and per-day tallies, each of which emits a finding when
 * it ends; at the close it drops findings of unchecked rules and sorts the rest by start time and
 * rule. The limits come from one static table, read through Grenzen, which validates user settings
 * against each row's range. Texts go through uebersetze, using either the given translator or the
 * application's.
 */
#include "befunde.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "dozuzivging.h"
#include "element.h"
#include "ladevorgang.h"

namespace befunde {

namespace {

// Translation context for uebersetze; it equals the first argument of every QT_TRANSLATE_NOOP
// here, so the strings extracted from those markers and the lookups at run time meet.
const char *const Kontext = "Befunde";

// One row per rule: an id for machine output, the rule's default severity, and a title and
// explanation that are only marked for translation and stored as German source text.
struct RegelEintrag {
  const char *id;
  Schwere schwere;
  const char *titel;
  const char *bedeutung;
};

// In the order of the enumeration.
const RegelEintrag regelTabelle[regelAnzahl] = {
    {"range", Schwere::Fehler, QT_TRANSLATE_NOOP("Befunde", "Messwert unplausibel"),
     QT_TRANSLATE_NOOP("Befunde", "Der Fühler ist unterbrochen, kurzgeschlossen oder falsch angeschlossen. "
                                  "Solange er so misst, regelt die Anlage blind.")},
    {"stuck", Schwere::Fehler, QT_TRANSLATE_NOOP("Befunde", "Fühler hängt"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Der Kollektorfühler bewegt sich tagsüber nicht: Fühler, Leitung oder Eingang "
                       "sind vermutlich defekt, die Solarpumpe schaltet dann nach einem falschen Wert.")},
    {"jump", Schwere::Warnung, QT_TRANSLATE_NOOP("Befunde", "Sprünge im Messwert"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Der Wert ändert sich schneller, als sich das Medium erwärmen oder abkühlen "
                       "kann: Wackelkontakt oder Störung auf der Fühlerleitung.")},
    {"no_heat", Schwere::Fehler, QT_TRANSLATE_NOOP("Befunde", "Pumpe läuft ohne Wärmetransport"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Die Solarpumpe läuft, aber es wird keine Wärme transportiert: Luft im Kreis, "
                       "zu wenig Druck, blockierte Pumpe oder geschlossenes Ventil.")},
    {"pump_off_hot", Schwere::Fehler, QT_TRANSLATE_NOOP("Befunde", "Kollektor heiß, Pumpe aus"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Der Kollektor ist lange viel wärmer als der Speicher, die Pumpe läuft aber "
                       "nicht: Pumpe, Relais oder Regeleinstellung prüfen.")},
    {"pump_night", Schwere::Warnung, QT_TRANSLATE_NOOP("Befunde", "Pumpe nachts oder bei kaltem Kollektor"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Die Solarpumpe läuft nachts oder mit einem Kollektor, der kälter als der "
                       "Speicher ist, und trägt so Wärme aus dem Speicher: Handbetrieb, vertauschte "
                       "Fühler oder Schwerkraftzirkulation.")},
    {"stagnation", Schwere::Hinweis, QT_TRANSLATE_NOOP("Befunde", "Kollektor in Stagnation"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Der Kollektor stand über seiner Stagnationstemperatur. Gelegentlich ist das "
                       "an sonnigen Tagen mit vollem Speicher normal, häufig altert es den "
                       "Wärmeträger.")},
    {"store_overheat", Schwere::Warnung, QT_TRANSLATE_NOOP("Befunde", "Speicher überhitzt"),
     QT_TRANSLATE_NOOP("Befunde", "Der Speicher war heißer als seine Höchsttemperatur: Verbrühungsgefahr und "
                                  "Kalk; Speichermaximum und Nachheizung prüfen.")},
    {"reheat_solar", Schwere::Warnung, QT_TRANSLATE_NOOP("Befunde", "Nachheizung trotz Solarertrag"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Die Nachheizung lief, während die Solaranlage lieferte und der Speicher oben "
                       "schon warm genug war: Sonnenwärme wird verschenkt; Zeiten und Sollwert der "
                       "Nachheizung prüfen.")},
    {"short_cycles", Schwere::Warnung, QT_TRANSLATE_NOOP("Befunde", "Takten"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Der Ausgang schaltet an diesem Tag sehr oft nur kurz ein: Hysterese, "
                       "Fühlerposition oder Leistung passen nicht; das verschleißt Pumpe, Relais oder "
                       "Brenner.")},
    {"reheat_long", Schwere::Warnung, QT_TRANSLATE_NOOP("Befunde", "Nachheizung hört nicht auf"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Die Nachheizung lief ohne Pause sehr lange: Thermostat, Fühler oder Sollwert "
                       "der Nachheizung prüfen.")},
    {"counter", Schwere::Warnung, QT_TRANSLATE_NOOP("Befunde", "Wärmemengenzähler unplausibel"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Der Wärmemengenzähler läuft rückwärts oder steht, obwohl die Solarpumpe lief: "
                       "Zähler, Durchflussmesser oder deren Einstellung prüfen.")},
    {"no_yield", Schwere::Warnung, QT_TRANSLATE_NOOP("Befunde", "Sonniger Tag ohne Ertrag"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Der Kollektor wurde heiß, aber der Tag brachte keinen Ertrag, obwohl der "
                       "Speicher nicht voll war: Pumpe, Regelung oder Zähler prüfen. Die Nachheizung "
                       "deckt so einen Ausfall sonst unbemerkt.")},
    {"gap", Schwere::Hinweis, QT_TRANSLATE_NOOP("Befunde", "Datenlücke"),
     QT_TRANSLATE_NOOP("Befunde",
                       "Der Regler hat in dieser Zeit nichts aufgezeichnet (ausgeschaltet, Speicher "
                       "voll, Datei fehlt). Regeln sehen in diese Zeit nicht hinein.")},
    {"left_out", Schwere::Hinweis, QT_TRANSLATE_NOOP("Befunde", "Ausgelassene Datensätze"),
     QT_TRANSLATE_NOOP("Befunde", "Das Einlesen hat Datensätze ausgelassen (beschädigt oder außerhalb des "
                                  "Zeitrasters); die Zeit zeigt, wo einzelne Datensätze fehlen.")},
    {"coverage", Schwere::Hinweis, QT_TRANSLATE_NOOP("Befunde", "Tag mit wenigen Daten"),
     QT_TRANSLATE_NOOP("Befunde",
                       "An diesem Tag fehlt ein guter Teil der Datensätze; Tageswerte wie Ertrag und "
                       "Laufzeit sind zu niedrig.")},
};

// The one table of the rules' limits.
const QVector<Einstellung> &tabelle() {
  // Function-local static, built once on first call. The row order is the index into
  // Grenzen::werte, because the Grenzen constructor appends the defaults in this order and
  // zeileVon returns a row number.
  static const QVector<Einstellung> t = {
      {"range_min", -40, -100, 0, "°C", QT_TRANSLATE_NOOP("Befunde", "Unplausibel unter")},
      {"range_max", 200, 50, 1000, "°C", QT_TRANSLATE_NOOP("Befunde", "Unplausibel über")},
      {"stuck_hours", 3, 0.5, 24, "h", QT_TRANSLATE_NOOP("Befunde", "Kollektorfühler hängt tagsüber nach")},
      {"day_from", 10, 0, 24, "h", QT_TRANSLATE_NOOP("Befunde", "Tag beginnt um (Uhr)")},
      {"day_to", 16, 0, 24, "h", QT_TRANSLATE_NOOP("Befunde", "Tag endet um (Uhr)")},
      {"jump_store", 10, 0.1, 1000, "K/min", QT_TRANSLATE_NOOP("Befunde", "Sprung Speicher größer als")},
      {"jump_loop", 40, 0.1, 1000, "K/min",
       QT_TRANSLATE_NOOP("Befunde", "Sprung Kollektor, Vorlauf, Rücklauf größer als")},
      {"jump_outdoor", 5, 0.1, 1000, "K/min",
       QT_TRANSLATE_NOOP("Befunde", "Sprung Außentemperatur größer als")},
      {"no_heat_dt", 1.5, 0, 50, "K",
       QT_TRANSLATE_NOOP("Befunde", "Kein Wärmetransport: ΔT Kollektor–Speicher unter")},
      {"no_heat_minutes", 45, 1, 1440, "min", QT_TRANSLATE_NOOP("Befunde", "Kein Wärmetransport (ΔT) über")},
      {"no_flow", 5, 0, 10000, "l/h", QT_TRANSLATE_NOOP("Befunde", "Kein Durchfluss: unter")},
      {"no_flow_minutes", 20, 1, 1440, "min", QT_TRANSLATE_NOOP("Befunde", "Pumpe ohne Durchfluss über")},
      {"pump_off_dt", 15, 1, 200, "K",
       QT_TRANSLATE_NOOP("Befunde", "Pumpe aus: Kollektor wärmer als Speicher um")},
      {"pump_off_minutes", 30, 1, 1440, "min",
       QT_TRANSLATE_NOOP("Befunde", "Pumpe aus bei heißem Kollektor über")},
      {"store_max", 80, 20, 150, "°C",
       QT_TRANSLATE_NOOP("Befunde", "Speicher gilt als voll ab (Pumpe darf dann aus sein)")},
      {"collector_protect", 110, 50, 250, "°C",
       QT_TRANSLATE_NOOP("Befunde", "Kollektorschutz ab (Pumpe darf dann aus sein)")},
      {"night_from", 23, 0, 24, "h", QT_TRANSLATE_NOOP("Befunde", "Nacht beginnt um (Uhr)")},
      {"night_to", 4, 0, 24, "h", QT_TRANSLATE_NOOP("Befunde", "Nacht endet um (Uhr)")},
      {"cold_dt", 1, 0, 50, "K", QT_TRANSLATE_NOOP("Befunde", "Pumpe bei Kollektor kälter als Speicher um")},
      {"night_minutes", 30, 1, 1440, "min",
       QT_TRANSLATE_NOOP("Befunde", "Pumpe nachts oder bei kaltem Kollektor über")},
      {"stagnation", 120, 60, 300, "°C", QT_TRANSLATE_NOOP("Befunde", "Stagnation ab")},
      {"stagnation_minutes", 10, 1, 1440, "min",
       QT_TRANSLATE_NOOP("Befunde", "Stagnation am Tag länger als")},
      {"store_overheat", 90, 40, 150, "°C", QT_TRANSLATE_NOOP("Befunde", "Speicher überhitzt ab")},
      {"store_overheat_minutes", 5, 1, 1440, "min",
       QT_TRANSLATE_NOOP("Befunde", "Speicher überhitzt am Tag länger als")},
      {"reheat_level", 58, 20, 100, "°C",
       QT_TRANSLATE_NOOP("Befunde", "Nachheizung unnötig ab Speicher oben")},
      {"reheat_solar_minutes", 15, 1, 1440, "min",
       QT_TRANSLATE_NOOP("Befunde", "Nachheizung trotz Solar über")},
      {"frost_limit", 8, -30, 30, "°C",
       QT_TRANSLATE_NOOP("Befunde", "Frostschutz: Pumpenlauf ab Kollektor unter (zählt nicht als Takten)")},
      {"short_cycle_minutes", 5, 1, 1440, "min",
       QT_TRANSLATE_NOOP("Befunde", "Kurzzyklus: Phase kürzer als")},
      {"short_cycles_per_day", 25, 1, 1440, "", QT_TRANSLATE_NOOP("Befunde", "Takten ab Kurzzyklen am Tag")},
      {"reheat_hours", 4, 0.5, 240, "h", QT_TRANSLATE_NOOP("Befunde", "Nachheizung ohne Pause länger als")},
      {"counter_back", 0.05, 0, 1000, "kWh", QT_TRANSLATE_NOOP("Befunde", "Zähler rückwärts um mehr als")},
      {"counter_pump_hours", 3, 0.1, 24, "h",
       QT_TRANSLATE_NOOP("Befunde", "Zähler steht, obwohl die Pumpe am Tag lief, länger als")},
      {"sunny", 60, 20, 200, "°C", QT_TRANSLATE_NOOP("Befunde", "Sonniger Tag: Kollektor erreicht")},
      {"no_yield", 0.1, 0, 100, "kWh", QT_TRANSLATE_NOOP("Befunde", "Kein Ertrag: Tagesertrag unter")},
      {"gap_minutes", 60, 1, 100000, "min", QT_TRANSLATE_NOOP("Befunde", "Datenlücke ab")},
      {"coverage", 90, 1, 100, "%", QT_TRANSLATE_NOOP("Befunde", "Tag mit wenigen Daten: Abdeckung unter")},
  };
  return t;
}

// Finds the row of a limit name by string comparison, behind a small per-thread cache keyed by the
// pointer's address, so a repeated call with the same literal skips the linear search.
int zeileVon(const char *name) {
  // The same literal comes back from the same place: remember where it was.
  thread_local const char *letzterName[8] = {};
  thread_local int letzteZeile[8] = {};
  // The slot comes from the address bits above the lowest three: for a pointer ending in 0x48,
  // 0x48 >> 3 = 9 and 9 % 8 = 1, so slot 1.
  const size_t fach = (reinterpret_cast<quintptr>(name) >> 3) % 8;
  // Compares addresses, not text: a hit needs the very same pointer. Two names sharing a slot only
  // overwrite each other and cost a search.
  if (letzterName[fach] == name)
    return letzteZeile[fach];
  const QVector<Einstellung> &t = tabelle();
  for (int i = 0; i < t.size(); ++i)
    if (qstrcmp(t[i].name, name) == 0) {
      letzterName[fach] = name;
      letzteZeile[fach] = i;
      return i;
    }
  // An unknown name stops a debug build. Otherwise -1 comes back, and QVector::value in
  // Grenzen::wert turns that index into 0.0.
  Q_ASSERT_X(false, "befunde", name);
  return -1;
}

// With a translator given, asks only that translator and falls back to the German source when it
// returns an empty string; without one, goes through the application's installed translators.
QString uebersetze(const char *text, const QTranslator *u) {
  if (u != nullptr) {
    const QString t = u->translate(Kontext, text);
    return t.isEmpty() ? QString::fromUtf8(text) : t;
  }
  return QCoreApplication::translate(Kontext, text);
}

// How one kind of figure prints: a key for machine output, a label before the number, a unit after
// it and the decimal places.
struct GroesseEintrag {
  const char *schluessel;
  const char *bezeichnung; // before the number; may be empty
  const char *einheit;
  int stellen;
};

// Indexed by int(Groesse) in kennzahlText, kennzahlMaschine and alsJson, so the rows must stay in
// the enumeration's order. The ΔT label is not marked for translation; kennzahlText passes it
// through unchanged.
const GroesseEintrag groessen[] = {
    {"value", "", "°C", 1},
    {"limit", QT_TRANSLATE_NOOP("Befunde", "Grenze"), "°C", 1},
    {"max", QT_TRANSLATE_NOOP("Befunde", "max."), "°C", 1},
    {"delta_t", "ΔT", "K", 1},
    {"jump", QT_TRANSLATE_NOOP("Befunde", "Sprung"), "K", 1},
    {"pump", QT_TRANSLATE_NOOP("Befunde", "Pumpe"), "%", 0},
    {"flow", QT_TRANSLATE_NOOP("Befunde", "Durchfluss"), "l/h", 0},
    {"minutes", QT_TRANSLATE_NOOP("Befunde", "über"), "min", 0},
    {"hours", QT_TRANSLATE_NOOP("Befunde", "über"), "h", 1},
    {"count", QT_TRANSLATE_NOOP("Befunde", "Anzahl"), "", 0},
    {"decrease", QT_TRANSLATE_NOOP("Befunde", "Rückgang"), "kWh", 2},
    {"yield", QT_TRANSLATE_NOOP("Befunde", "Ertrag"), "kWh", 2},
    {"coverage", QT_TRANSLATE_NOOP("Befunde", "Abdeckung"), "%", 0},
};

// Minute precision in the timestamp's own time spec; seconds are dropped from the TSV and JSON
// output.
QString zeitText(const QDateTime &t) {
  return t.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

// The six roles whose readings are checked for range and jumps and fed to plausibel.
bool istTemperatur(Rolle r) {
  return r == Rolle::Kollektor || r == Rolle::SpeicherOben || r == Rolle::SpeicherUnten ||
         r == Rolle::Vorlauf || r == Rolle::Ruecklauf || r == Rolle::Aussen;
}

// Channels of these types are left out of the outputs scanned for short cycles.
bool istSonderkanal(int typ) {
  return typ == 2 || typ == 3 || typ == 4;
}

// ---- The pass --------------------------------------------------------------

// A run of consecutive records for which a condition holds.
struct Lauf {
  // Record indices of the open run; erster < 0 means no run is open.
  int erster = -1, letzter = -1;
  // Each rule gives its own meaning to the sums (for example pump level and flow) and divides them
  // by n when it fills its finding; extrem holds a per-rule maximum.
  double summeA = 0, summeB = 0, summeC = 0, extrem = 0;
  int n = 0;
  bool aktiv() const { return erster >= 0; }
  // The first hit after a reset opens the run and clears the sums, so callers add their values
  // after this call, not before it.
  void treffer(int i) {
    if (erster < 0) {
      erster = i;
      summeA = summeB = summeC = extrem = 0;
      n = 0;
    }
    letzter = i;
    ++n;
  }
  // Clears only the indices; the sums stay until the next treffer clears them.
  void zuruecksetzen() { erster = letzter = -1; }
};

// Hits of a condition that may come one by one (jumps, implausible values):
// hits closer than `abstand` seconds belong to one episode.
struct Episode {
  // Record indices of the first and last hit and the hit count; extrem is the value the rule
  // reports, and letzteZeit is the time-axis second of the last hit, compared against the one-hour
  // episode gap.
  int erster = -1, letzter = -1, n = 0;
  double extrem = 0;
  double letzteZeit = 0;
};

// Holds the whole state of one pass: construct it with input and result and call lauf once. It
// keeps references, so the input and result must outlive it.
class Pruefung {
public:
  Pruefung(const Eingabe &e, Ergebnis &r) : e(e), r(r), g(e.grenzen) {}
  void lauf();

private:
  // Each call goes through zeileVon; the loop therefore uses the g_ copies below instead of
  // calling this per record.
  double gw(const char *name) const { return g.wert(name); }
  // Returns KEIN_WERT for an absent channel (-1), so callers test one value for both a missing
  // channel and a missing reading. The index is not checked; the loop only passes records in its
  // range.
  double wert(int kanal, int i) const {
    if (kanal < 0)
      return KEIN_WERT;
    const double v = e.kanaele[kanal].werte[i];
    return v;
  }
  // A temperature reading that other rules may use.
  bool plausibel(double v) const { return v != KEIN_WERT && v >= rangeMin && v <= rangeMax && v == v; }
  // Seconds from record a to the end of record b.
  qint64 dauer(int a, int b) const { return sekunden(a, b) + intervall; }
  // Seconds from record a to record b, as QDateTime::secsTo counts them but
  // without asking the time zone each time (which reads the zone file's
  // status for every call): the offset of the records' clock from UTC only
  // changes at a clock change, so it is looked up once per day.
  struct Versatz {
    int erster; // first record with this offset
    qint64 ms;  // local minus UTC milliseconds
  };
  // Sorted by erster and filled by versaetzeSuchen before the loop; utcMs needs at least the first
  // entry.
  QVector<Versatz> versaetze;
  // Wall-clock milliseconds counted from Julian day 0, ignoring the time zone: a record at
  // 01:00:00 gives its day number times 86400000 plus 3600000.
  qint64 lokalMs(int i) const {
    const QDateTime &t = e.zeitstempel[i];
    return t.date().toJulianDay() * qint64(86400000) + t.time().msecsSinceStartOfDay();
  }
  // Local minus UTC: for a clock one hour ahead of UTC this is 3600000.
  qint64 versatzVon(int i) const { return lokalMs(i) - e.zeitstempel[i].toMSecsSinceEpoch(); }
  // upper_bound finds the first entry that starts after i, and stepping back gives the entry
  // covering i. With entries {0, 3600000} and {500, 7200000}, record 700 uses the second entry,
  // and 7200000 is subtracted.
  qint64 utcMs(int i) const {
    auto it = std::upper_bound(versaetze.cbegin(), versaetze.cend(), i,
                               [](int j, const Versatz &v) { return j < v.erster; });
    if (it != versaetze.cbegin())
      --it;
    return lokalMs(i) - it->ms;
  }
  // The difference is taken in UTC so that a clock change neither adds nor removes an hour.
  // Integer division truncates toward zero.
  qint64 sekunden(int a, int b) const { return (utcMs(b) - utcMs(a)) / 1000; }
  void versaetzeSuchen(int von, int bis);
  // Builds a finding with the rule's default severity, the given channels without the absent (-1)
  // ones and the timestamps of records a and b. The returned reference points into r.befunde, so
  // callers fill in figures before the next finding is appended.
  Befund &neu(Regel regel, int a, int b, std::initializer_list<int> kanaele) {
    Befund f;
    f.regel = regel;
    f.schwere = regelSchwere(regel);
    for (int k : kanaele)
      if (k >= 0)
        f.kanaele.append(k);
    f.von = e.zeitstempel[a];
    f.bis = e.zeitstempel[b];
    r.befunde.append(f);
    return r.befunde.last();
  }
  void episodeEnde(Regel regel, Episode &ep, int kanal);
  void haengtEnde(int i);
  void tagEnde();
  // Ends the runs that are open (at a gap and at the period's end).
  void laeufeSchliessen();
  // Indexes both the array in schliesse and g_lauf; the order here must match that array.
  enum {
    LaufKeinFluss,
    LaufKeineWaermeDT,
    LaufPumpeAus,
    LaufNachts,
    LaufNachSolar,
    LaufNachDauer,
    LaufAnzahl
  };
  void schliesse(int welcher);

  const Eingabe &e;
  Ergebnis &r;
  const Grenzen &g;
  // Record spacing in seconds, set in lauf to at least 1.
  int intervall = 60;
  // Copies of range_min and range_max for plausibel, set in lauf.
  double rangeMin = -40, rangeMax = 200;
  QVector<int> je; // channel per role
  // Channel index of each role used in the loop; -1 when the role has no usable channel.
  int koll = -1, oben = -1, unten = -1, pumpe = -1, nach = -1, fluss = -1, zaehler = -1, leistung = -1;

  // Per-day state.
  int tagErster = -1, tagLetzter = -1;
  // Day number on the time axis (floor of seconds / 86400). The start value -1 makes the first
  // record open a day.
  double tagNummer = -1;
  // Counts the records of the day that are present, not its time slots.
  int tagSaetze = 0;
  int tagFehltErster = -1, tagFehltLetzter = -1; // first and last record after/before a missing slot
  // First and last missing slot of the day, set at gaps in the loop; they span the coverage
  // finding.
  QDateTime tagFehltVon, tagFehltBis;
  // -1e300 means "nothing seen", so any real reading exceeds it.
  double kollMax = -1e300, speicherObenMax = -1e300;
  // Meter readings that bound the day's yield; zaehlerErster restarts after a backward step.
  double zaehlerErster = KEIN_WERT, zaehlerLetzter = KEIN_WERT;
  double leistungSumme = 0; // W * s
  // Records in which the solar loop delivered: pump on and collector more than 2 K above the store
  // bottom.
  qint64 pumpeSaetze = 0;
  int pumpeErster = -1, pumpeLetzter = -1;
  // The day's stagnation records: first and last index, and how many times the collector entered
  // stagnation.
  int stagErster = -1, stagLetzter = -1, stagEintritte = 0;
  qint64 stagSaetze = 0;
  double stagMax = 0;
  // The day's store overheating, with the channel that was hotter at its first record.
  int heissErster = -1, heissLetzter = -1, heissKanal = -1;
  qint64 heissSaetze = 0;
  double heissMax = 0;
  // Whether the previous plausible collector reading was in stagnation; entries are counted on the
  // change from false to true.
  bool vorherStag = false;

  // Short cycles per output.
  struct AusgangZustand {
    int kanal = -1;
    int vorher = 0; // 0 unknown, 1 off, 2 on
    // True when the phase began after an off reading, so its start was actually seen and is not
    // the period's first record or a record after a missing one.
    bool startGesehen = false;
    // Record at which the current on phase began.
    int phaseErster = -1;
    // Short phases counted this day; tagEnde resets both counters.
    int kurz = 0, starts = 0;
    // Span of the day's short phases, used as the finding's time span.
    int kurzErster = -1, kurzLetzter = -1;
    bool frost = false; // the phase began as frost protection of the collector
  };
  // One entry per output channel with data, in channel order.
  QVector<AusgangZustand> ausgaenge;

  // Sensor rules per temperature role.
  Episode bereich[rollen::anzahl];
  // Jump episodes, indexed by role number like bereich.
  Episode sprung[rollen::anzahl];
  // Last plausible reading per role. It becomes KEIN_WERT after a missing or implausible reading
  // or a gap, so no jump is measured across those.
  double vorherWert[rollen::anzahl];
  double vorherZeit[rollen::anzahl];
  // First record of the current run of an unchanged collector value; -1 when no run is open.
  int haengtErster = -1;
  double haengtStunden = 3;
  double haengtWert = KEIN_WERT;

  // The six runs that schliesse reports, each with its own least duration in g_lauf.
  Lauf keineWaermeDT, keinFluss, pumpeAusLauf, nachts, nachSolar, nachDauer;
  // Last meter reading seen; it carries over between days, so a backward step across midnight is
  // caught.
  double zaehlerVorher = KEIN_WERT;
  Episode zaehlerRueck; // the meter counting backwards
  // Emits one meter finding for the backward episode, with the summed decrease as its figure, then
  // clears the episode.
  void zaehlerRueckEnde() {
    if (zaehlerRueck.erster >= 0) {
      Befund &f = neu(Regel::Zaehler, zaehlerRueck.erster, zaehlerRueck.letzter, {zaehler});
      f.dazu(Groesse::Rueckgang, zaehlerRueck.extrem);
    }
    zaehlerRueck = Episode();
  }
  // Record of zaehlerVorher; a backward step's finding starts there.
  int zaehlerVorherIndex = -1;

  // Last record that had any value; gaps are measured from it.
  int letzterVorhanden = -1;
  // Whether both the collector and the store bottom have channels, so the ΔT half of the no-heat
  // rule can run.
  bool mitDT = false;
  // Limits read in the loop, looked up once.
  double g_no_flow = 0;
  double g_no_heat_dt = 0;
  double g_pump_off_dt = 0;
  double g_collector_protect = 0;
  double g_store_max = 0;
  double g_cold_dt = 0;
  double g_stagnation = 0;
  double g_store_overheat = 0;
  double g_reheat_level = 0;
  // A meter drop up to this size is ignored as noise; only larger ones count as backwards.
  double g_counter_back = 0;
  // Read when a run or a day ends.
  double g_lauf[LaufAnzahl] = {}; // a run's least duration in seconds
  double g_day_from = 0, g_day_to = 0, g_stagnation_minutes = 0, g_store_overheat_minutes = 0;
  double g_short_cycles_per_day = 0, g_counter_pump_hours = 0, g_sunny = 0, g_no_yield = 0, g_coverage = 0;
  // Per rule, whether all its roles are present. Set in lauf; findings of rules left false are
  // removed at the end.
  bool geprueft[regelAnzahl];
  // Span and count of the short gaps (more than one and at most three missing slots), reported
  // with the reader's notes.
  int ausgelassenErster = -1, ausgelassenLetzter = -1, ausgelassenLaeufe = 0;
};

// Rather than asking the zone for every record, checks the offset at each day's first record and
// at the last record. Only where the offset differs from the last one found does a binary search,
// over the records since the previous check, locate the change.
void Pruefung::versaetzeSuchen(int von, int bis) {
  versaetze.clear();
  // The first entry covers von, so utcMs finds an entry for every record of the range.
  versaetze.append(Versatz{von, versatzVon(von)});
  // Checks record j (the first of a day, and the last record): where its
  // offset differs, finds the records since the last check at which it changed.
  int geprueft = von;
  auto pruefeBis = [&](int j) {
    const qint64 w = versatzVon(j);
    // Two changes between checks add one entry each; the loop ends once the last entry matches the
    // offset of record j.
    while (versaetze.last().ms != w) {
      // The first record after `geprueft` with another offset than the last one found.
      int lo = qMax(geprueft, versaetze.last().erster) + 1, hi = j;
      while (lo < hi) {
        const int mitte = lo + (hi - lo) / 2;
        if (versatzVon(mitte) != versaetze.last().ms)
          hi = mitte;
        else
          lo = mitte + 1;
      }
      versaetze.append(Versatz{lo, versatzVon(lo)});
    }
    geprueft = j;
  };
  // Days on the time axis, as in the main loop: floor(seconds / 86400).
  double tag = std::floor(e.zeitachse[von] / 86400);
  for (int i = von + 1; i < bis; ++i) {
    const double t = std::floor(e.zeitachse[i] / 86400);
    if (t != tag) {
      tag = t;
      pruefeBis(i);
    }
  }
  // Also checks the last record unless it was already checked as a day's first.
  if (bis - 1 > geprueft)
    pruefeBis(bis - 1);
}

// Does nothing for a closed episode. Range findings lead with the reading furthest from zero and
// then the count; jump findings lead with the count and then the largest jump.
void Pruefung::episodeEnde(Regel regel, Episode &ep, int kanal) {
  if (ep.erster < 0)
    return;
  Befund &f = neu(regel, ep.erster, ep.letzter, {kanal});
  if (regel == Regel::Bereich) {
    f.dazu(Groesse::Wert, ep.extrem);
    f.dazu(Groesse::Anzahl, ep.n);
  } else {
    f.dazu(Groesse::Anzahl, ep.n);
    f.dazu(Groesse::Sprung, ep.extrem);
  }
  ep = Episode();
}

// The run must last stuck_hours in total and also hold that many seconds inside the day window
// [day_from, day_to] of the days it touches, so a collector that stays constant at night does not
// count. Example: a run from 09:00 to 14:00 with the window 10–16 and a limit of 3 h lasts 5 h in
// total and 4 h inside the window, so it is reported.
void Pruefung::haengtEnde(int ende) {
  // [haengtErster, ende]: the collector's hours inside the day window.
  if (haengtErster < 0 || ende < haengtErster)
    return;
  // The extra interval counts the last record's own slot.
  const double a = e.zeitachse[haengtErster], b = e.zeitachse[ende] + intervall;
  // Most runs of one value last a record or two.
  if (b - a < haengtStunden * 3600)
    return;
  const double von = g_day_from * 3600, bis = g_day_to * 3600;
  double tagSekunden = 0;
  // Walks every day from a's to the one where b falls and clips that day's window to [a, b].
  for (double tag = std::floor(a / 86400); tag * 86400 < b; tag += 1) {
    const double s = qMax(a, tag * 86400 + von), t = qMin(b, tag * 86400 + bis);
    if (t > s)
      tagSekunden += t - s;
  }
  if (tagSekunden >= haengtStunden * 3600) {
    Befund &f = neu(Regel::Haengt, haengtErster, ende, {je[int(Rolle::Kollektor)]});
    f.dazu(Groesse::Wert, haengtWert);
    f.dazu(Groesse::Stunden, dauer(haengtErster, ende) / 3600.0);
  }
}

// Emits the day's findings from its tallies and then resets every per-day field. It returns at
// once when no day is open, so the loop can call it before the first record.
void Pruefung::tagEnde() {
  if (tagErster < 0)
    return;
  // Counts stagnation records times the interval, not the span from the first to the last: 12
  // records at 60 s make 12 min, which reaches the default of 10 min.
  if (stagErster >= 0 && stagSaetze * intervall >= g_stagnation_minutes * 60) {
    Befund &f = neu(Regel::Stagnation, stagErster, stagLetzter, {koll});
    f.dazu(Groesse::Anzahl, stagEintritte);
    f.dazu(Groesse::Minuten, double(stagSaetze) * intervall / 60.0);
    f.dazu(Groesse::Maximum, stagMax);
  }
  if (heissErster >= 0 && heissSaetze * intervall >= g_store_overheat_minutes * 60) {
    Befund &f = neu(Regel::Ueberhitzung, heissErster, heissLetzter, {heissKanal});
    f.dazu(Groesse::Minuten, double(heissSaetze) * intervall / 60.0);
    f.dazu(Groesse::Maximum, heissMax);
  }
  for (AusgangZustand &a : ausgaenge) {
    // Each output is judged on its own count; the counters of every output are reset whether or
    // not it reported.
    if (a.kurz >= g_short_cycles_per_day) {
      Befund &f = neu(Regel::Kurzzyklen, a.kurzErster, a.kurzLetzter, {a.kanal});
      f.dazu(Groesse::Anzahl, a.kurz);
    }
    a.kurz = 0;
    a.starts = 0;
    a.kurzErster = a.kurzLetzter = -1;
  }
  // The day's yield: from the heat meter, else from the solar power.
  const bool mitZaehler = zaehler >= 0 && zaehlerErster != KEIN_WERT;
  // The meter difference in the meter's unit, or the power sum in W·s divided by 3.6e6 to give
  // kWh: 500 W over 7200 s is 3.6e6 W·s, that is 1 kWh.
  const double ertrag = mitZaehler ? zaehlerLetzter - zaehlerErster : leistungSumme / 3.6e6;
  // Without a meter and without a power channel the no-yield rule does not judge the day.
  const bool ertragBekannt = mitZaehler || leistung >= 0;
  // Meter standing: the first and last reading of the day are equal within 1e-9, while the
  // delivery records add up to counter_pump_hours.
  if (zaehler >= 0 && pumpe >= 0 && pumpeErster >= 0 && zaehlerErster != KEIN_WERT &&
      double(pumpeSaetze) * intervall >= g_counter_pump_hours * 3600 &&
      std::abs(zaehlerLetzter - zaehlerErster) < 1e-9) {
    Befund &f = neu(Regel::Zaehler, pumpeErster, pumpeLetzter, {zaehler, pumpe});
    f.dazu(Groesse::Stunden, double(pumpeSaetze) * intervall / 3600.0);
    f.dazu(Groesse::Ertrag, 0);
  }
  // A sunny day without yield counts only when the store top was below store_max, or when there is
  // no top channel.
  if (koll >= 0 && ertragBekannt && kollMax >= g_sunny && ertrag < g_no_yield &&
      (oben < 0 || speicherObenMax < g_store_max)) {
    Befund &f = neu(Regel::KeinErtrag, tagErster, tagLetzter, {koll, mitZaehler ? zaehler : leistung});
    f.dazu(Groesse::Maximum, kollMax);
    f.dazu(Groesse::Ertrag, qMax(0.0, ertrag));
  }
  // Coverage: the day's slots from its first record of the logging on.
  const QDateTime tagAnfang = e.zeitstempel[tagErster].date().startOfDay();
  const QDateTime tagEndeZeit = e.zeitstempel[tagErster].date().addDays(1).startOfDay();
  QDateTime von = tagAnfang;
  // The logging's first day starts at its first record, not at midnight, so logging that began
  // mid-day is not counted as short.
  if (tagErster == 0)
    von = e.zeitstempel[0];
  QDateTime bis = tagEndeZeit;
  // Likewise the logging's very last record ends its day after its own slot.
  if (tagLetzter == e.anzahl - 1)
    bis = e.zeitstempel[tagLetzter].addSecs(intervall);
  // secsTo counts real seconds, so at 60 s a clock-change day has 1380 or 1500 slots and a normal
  // day 1440; with 1200 records that is 83.3 %, below the default 90 %. The lower bound of 1 keeps
  // the division from dividing by zero.
  const qint64 slotAnzahl = qMax<qint64>(1, von.secsTo(bis) / intervall);
  const double anteil = 100.0 * tagSaetze / double(slotAnzahl);
  if (anteil < g_coverage) {
    // The span: from the first to the last missing slot of the day.
    QDateTime fVon = tagFehltVon, fBis = tagFehltBis;
    // A missing start of day (first record more than half an interval after von) pulls the span
    // back to von.
    if (e.zeitstempel[tagErster] > von.addSecs(intervall / 2)) {
      fVon = von;
      if (!fBis.isValid())
        fBis = e.zeitstempel[tagErster].addSecs(-intervall);
    }
    const QDateTime letzte = e.zeitstempel[tagLetzter];
    // A missing end of day stretches the span to the last slot before bis.
    if (letzte.addSecs(intervall) < bis.addSecs(-intervall / 2)) {
      if (!fVon.isValid())
        fVon = letzte.addSecs(intervall);
      fBis = bis.addSecs(-intervall);
    }
    // Built by hand because the span's ends are slot times, which need not be record timestamps as
    // neu would require.
    Befund f;
    f.regel = Regel::Abdeckung;
    f.schwere = regelSchwere(f.regel);
    // With no missing slot located, the span falls back to the whole day.
    f.von = fVon.isValid() ? fVon : von;
    f.bis = fBis.isValid() ? fBis : bis.addSecs(-intervall);
    f.dazu(Groesse::Abdeckung, anteil);
    r.befunde.append(f);
  }

  tagErster = tagLetzter = -1;
  tagSaetze = 0;
  tagFehltVon = tagFehltBis = QDateTime();
  kollMax = speicherObenMax = -1e300;
  zaehlerErster = zaehlerLetzter = KEIN_WERT;
  leistungSumme = 0;
  pumpeSaetze = 0;
  pumpeErster = pumpeLetzter = -1;
  stagErster = stagLetzter = -1;
  stagEintritte = 0;
  stagSaetze = 0;
  stagMax = 0;
  heissErster = heissLetzter = heissKanal = -1;
  heissSaetze = 0;
  heissMax = 0;
  vorherStag = false;
}

void Pruefung::laeufeSchliessen() {
  for (int l = 0; l < LaufAnzahl; ++l)
    schliesse(l);
}

// Ends the one run named by welcher and reports it when it lasted at least its least duration.
void Pruefung::schliesse(int welcher) {
  // Called for nearly every record: nothing to do unless the run is open.
  Lauf *const laeufe[LaufAnzahl] = {&keinFluss, &keineWaermeDT, &pumpeAusLauf,
                                    &nachts,    &nachSolar,     &nachDauer};
  // The quick exit comes first because the loop calls this for many records.
  if (!laeufe[welcher]->aktiv())
    return;
  // Each of the six calls below compares its number with welcher, so only the matching run is
  // closed; dauer counts up to the end of the run's last record.
  auto schliesse = [&](int nummer, Lauf &l, double mindest, auto &&fuellen) {
    if (nummer != welcher)
      return;
    if (l.aktiv() && dauer(l.erster, l.letzter) >= mindest)
      fuellen(l);
    // The run is reset whether or not it was long enough to report.
    l.zuruecksetzen();
  };
  // Reports the average flow and pump level over the run's records.
  schliesse(LaufKeinFluss, keinFluss, g_lauf[LaufKeinFluss], [&](Lauf &l) {
    Befund &f = neu(Regel::KeineWaerme, l.erster, l.letzter, {pumpe, fluss});
    f.dazu(Groesse::Durchfluss, l.summeB / l.n);
    f.dazu(Groesse::Pumpe, l.summeA / l.n);
    f.dazu(Groesse::Minuten, dauer(l.erster, l.letzter) / 60.0);
  });
  // Reports the average ΔT of collector minus store bottom and the average pump level.
  schliesse(LaufKeineWaermeDT, keineWaermeDT, g_lauf[LaufKeineWaermeDT], [&](Lauf &l) {
    Befund &f = neu(Regel::KeineWaerme, l.erster, l.letzter, {pumpe, koll, unten});
    f.dazu(Groesse::DeltaT, l.summeA / l.n);
    f.dazu(Groesse::Pumpe, l.summeB / l.n);
    f.dazu(Groesse::Minuten, dauer(l.erster, l.letzter) / 60.0);
  });
  // Reports the average ΔT and the hottest collector reading of the run.
  schliesse(LaufPumpeAus, pumpeAusLauf, g_lauf[LaufPumpeAus], [&](Lauf &l) {
    Befund &f = neu(Regel::PumpeAusWarm, l.erster, l.letzter, {koll, unten, pumpe});
    f.dazu(Groesse::DeltaT, l.summeA / l.n);
    f.dazu(Groesse::Maximum, l.extrem);
    f.dazu(Groesse::Minuten, dauer(l.erster, l.letzter) / 60.0);
  });
  schliesse(LaufNachts, nachts, g_lauf[LaufNachts], [&](Lauf &l) {
    Befund &f = neu(Regel::PumpeNachts, l.erster, l.letzter, {pumpe, koll, unten});
    f.dazu(Groesse::DeltaT, l.summeA / l.n);
    f.dazu(Groesse::Pumpe, l.summeB / l.n);
    f.dazu(Groesse::Minuten, dauer(l.erster, l.letzter) / 60.0);
  });
  // Reports the average store-top reading while reheating ran during solar delivery.
  schliesse(LaufNachSolar, nachSolar, g_lauf[LaufNachSolar], [&](Lauf &l) {
    Befund &f = neu(Regel::NachheizungSolar, l.erster, l.letzter, {nach, pumpe, oben});
    f.dazu(Groesse::Wert, l.summeA / l.n);
    f.dazu(Groesse::Minuten, dauer(l.erster, l.letzter) / 60.0);
  });
  schliesse(LaufNachDauer, nachDauer, g_lauf[LaufNachDauer], [&](Lauf &l) {
    Befund &f = neu(Regel::NachheizungDauer, l.erster, l.letzter, {nach});
    f.dazu(Groesse::Stunden, dauer(l.erster, l.letzter) / 3600.0);
  });
}

// Reads the limits, decides which rules can run, narrows the records to the chosen days, walks
// them once and closes everything still open, then filters and sorts the findings.
void Pruefung::lauf() {
  // At least 1, so durations stay positive and the slot count never divides by zero.
  intervall = qMax(1, e.intervallSekunden);
  rangeMin = gw("range_min");
  rangeMax = gw("range_max");
  haengtStunden = gw("stuck_hours");
  g_store_max = gw("store_max");
  g_lauf[LaufKeinFluss] = gw("no_flow_minutes") * 60;
  g_lauf[LaufKeineWaermeDT] = gw("no_heat_minutes") * 60;
  g_lauf[LaufPumpeAus] = gw("pump_off_minutes") * 60;
  g_lauf[LaufNachts] = gw("night_minutes") * 60;
  g_lauf[LaufNachSolar] = gw("reheat_solar_minutes") * 60;
  g_lauf[LaufNachDauer] = gw("reheat_hours") * 3600;
  g_day_from = gw("day_from");
  g_day_to = gw("day_to");
  g_stagnation_minutes = gw("stagnation_minutes");
  g_store_overheat_minutes = gw("store_overheat_minutes");
  g_short_cycles_per_day = gw("short_cycles_per_day");
  g_counter_pump_hours = gw("counter_pump_hours");
  g_sunny = gw("sunny");
  g_no_yield = gw("no_yield");
  g_coverage = gw("coverage");
  je = rollen::kanalJeRolle(e.rollen);
  // Roles pointing past the channel list or at a channel without data become -1, so every later
  // test for >= 0 means usable data.
  for (int k = 0; k < je.size(); ++k)
    if (je[k] >= e.kanaele.size() || (je[k] >= 0 && e.kanaele[je[k]].werte == nullptr))
      je[k] = -1;
  auto kanal = [&](Rolle r) { return je[int(r)]; };

  // What each rule needs.
  struct Bedarf {
    // Roles that must all be present.
    Regel regel;
    QVector<Rolle> alle;
    // At least one of these must be present; an empty list counts as met.
    QVector<Rolle> eineVon;
  };
  const QVector<Rolle> temperaturen{Rolle::Kollektor, Rolle::SpeicherOben, Rolle::SpeicherUnten,
                                    Rolle::Vorlauf,   Rolle::Ruecklauf,    Rolle::Aussen};
  const QVector<Bedarf> bedarf{
      {Regel::Bereich, {}, temperaturen},
      {Regel::Haengt, {Rolle::Kollektor}, {}},
      {Regel::Sprung, {}, temperaturen},
      {Regel::KeineWaerme, {Rolle::Solarpumpe}, {Rolle::Durchfluss, Rolle::Kollektor}},
      {Regel::PumpeAusWarm, {Rolle::Solarpumpe, Rolle::Kollektor, Rolle::SpeicherUnten}, {}},
      {Regel::PumpeNachts, {Rolle::Solarpumpe, Rolle::Kollektor, Rolle::SpeicherUnten}, {}},
      {Regel::Stagnation, {Rolle::Kollektor}, {}},
      {Regel::Ueberhitzung, {}, {Rolle::SpeicherOben, Rolle::SpeicherUnten}},
      {Regel::NachheizungSolar, {Rolle::Nachheizung, Rolle::Solarpumpe, Rolle::SpeicherOben}, {}},
      {Regel::NachheizungDauer, {Rolle::Nachheizung}, {}},
      {Regel::Zaehler, {Rolle::Waermemenge, Rolle::Solarpumpe}, {}},
      {Regel::KeinErtrag, {Rolle::Kollektor}, {Rolle::Waermemenge, Rolle::Solarleistung}},
  };
  // Every rule starts as checked, and only the rules below whose needs fail are cleared; the gap,
  // left-out and coverage rules are not listed, so they stay checked.
  std::fill(std::begin(geprueft), std::end(geprueft), true);
  // Example: a solar pump with neither a flow nor a collector channel meets alle for KeineWaerme
  // but not eineVon; fehlend then names only the flow role (the first of eineVon), and the rule is
  // not checked.
  for (const Bedarf &b : bedarf) {
    NichtGeprueft n{b.regel, {}};
    for (Rolle rolle : b.alle)
      if (kanal(rolle) < 0)
        n.fehlend.append(rolle);
    bool eine = b.eineVon.isEmpty();
    for (Rolle rolle : b.eineVon)
      eine = eine || kanal(rolle) >= 0;
    if (!eine)
      n.fehlend.append(b.eineVon.first());
    if (!n.fehlend.isEmpty()) {
      geprueft[int(b.regel)] = false;
      r.nichtGeprueft.append(n);
    }
  }
  // Without the solar loop's ΔT the no-heat rule still checks the flow.
  mitDT = kanal(Rolle::Kollektor) >= 0 && kanal(Rolle::SpeicherUnten) >= 0;

  // With no usable records, the result holds only the list of rules not checked.
  if (e.zeitstempel == nullptr || e.zeitachse == nullptr || e.anzahl <= 0 || !e.von.isValid() ||
      !e.bis.isValid() || e.von > e.bis)
    return;
  const QDateTime *anfangStempel = e.zeitstempel, *endeStempel = e.zeitstempel + e.anzahl;
  // lower_bound needs ascending timestamps. The range is whole days, from midnight of e.von up to
  // midnight after e.bis.
  const int von = int(std::lower_bound(anfangStempel, endeStempel, e.von.startOfDay()) - anfangStempel);
  const int bis =
      int(std::lower_bound(anfangStempel, endeStempel, e.bis.addDays(1).startOfDay()) - anfangStempel);
  if (von >= bis)
    return;
  // Must run before the loop, because sekunden and dauer read versaetze.
  versaetzeSuchen(von, bis);

  // The outputs scanned for short cycles: channels that are not inputs, not of the special types
  // and that have data.
  for (int k = 0; k < e.kanaele.size(); ++k) {
    const betriebsanalyse::Kanal &c = e.kanaele[k];
    if (!c.eingang && !istSonderkanal(c.typ) && c.werte != nullptr) {
      AusgangZustand a;
      a.kanal = k;
      ausgaenge.append(a);
    }
  }
  // A record counts as present when any channel with data has a value in it.
  QVector<const double *> alle;
  for (const betriebsanalyse::Kanal &c : e.kanaele)
    if (c.werte != nullptr)
      alle.append(c.werte);
  std::fill(std::begin(vorherWert), std::end(vorherWert), KEIN_WERT);
  std::fill(std::begin(vorherZeit), std::end(vorherZeit), 0.0);

  koll = kanal(Rolle::Kollektor);
  oben = kanal(Rolle::SpeicherOben);
  unten = kanal(Rolle::SpeicherUnten);
  pumpe = kanal(Rolle::Solarpumpe);
  nach = kanal(Rolle::Nachheizung);
  fluss = kanal(Rolle::Durchfluss);
  zaehler = kanal(Rolle::Waermemenge);
  leistung = kanal(Rolle::Solarleistung);
  // The allowed change in K per minute, indexed by role number; only temperature roles are read,
  // so the zero rows are never used.
  const double sprungGrenze[rollen::anzahl] = {0,
                                               gw("jump_loop"),
                                               gw("jump_store"),
                                               gw("jump_store"),
                                               gw("jump_loop"),
                                               gw("jump_loop"),
                                               gw("jump_outdoor"),
                                               0,
                                               0,
                                               0,
                                               0,
                                               0,
                                               0};
  // Hits more than an hour apart start a new episode.
  const double episodenAbstand = 3600;
  // The temperature channels present, with their data.
  int temperaturRollen[rollen::anzahl];
  const double *temperaturWerte[rollen::anzahl];
  int temperaturAnzahl = 0;
  // Collects the temperature roles that have a channel, so the per-record loop does not look them
  // up again.
  for (int rr = 1; rr < rollen::anzahl; ++rr) {
    if (!istTemperatur(Rolle(rr)) || je[rr] < 0)
      continue;
    temperaturRollen[temperaturAnzahl] = rr;
    temperaturWerte[temperaturAnzahl++] = e.kanaele[je[rr]].werte;
  }
  // The outputs' data.
  QVector<const double *> ausgangWerte;
  for (const AusgangZustand &a : std::as_const(ausgaenge))
    ausgangWerte.append(e.kanaele[a.kanal].werte);
  // Nothing is appended to ausgaenge after this, so the pointer stays valid through the loop.
  AusgangZustand *const ausgangZustaende = ausgaenge.data();
  const int ausgangAnzahl = int(ausgaenge.size());
  const double kurzGrenze = gw("short_cycle_minutes") * 60;
  const double frostGrenze = gw("frost_limit");
  // The previous record's plausible collector reading, used to tell whether an on phase of the
  // solar pump is frost protection.
  double kollVorher = KEIN_WERT;
  // Seconds of the day on the time axis; the defaults 23 and 4 give 82800 and 14400, a window that
  // wraps past midnight.
  const double nachtVon = gw("night_from") * 3600, nachtBis = gw("night_to") * 3600;
  const double luecke = gw("gap_minutes") * 60;

  g_no_flow = gw("no_flow");
  g_no_heat_dt = gw("no_heat_dt");
  g_pump_off_dt = gw("pump_off_dt");
  g_collector_protect = gw("collector_protect");
  g_store_max = gw("store_max");
  g_cold_dt = gw("cold_dt");
  g_stagnation = gw("stagnation");
  g_store_overheat = gw("store_overheat");
  g_reheat_level = gw("reheat_level");
  g_counter_back = gw("counter_back");
  for (int i = von; i < bis; ++i) {
    const double t = e.zeitachse[i];
    const double tag = std::floor(t / 86400);
    // A new day closes the previous one before this record is counted.
    if (tag != tagNummer) {
      tagEnde();
      tagNummer = tag;
    }
    // The day's first and last records are set even for empty records, so the coverage span
    // includes them.
    if (tagErster < 0)
      tagErster = i;
    tagLetzter = i;

    // Is the record there at all?
    bool da = false;
    for (const double *w : std::as_const(alle))
      if (w[i] != KEIN_WERT) {
        da = true;
        break;
      }
    // An empty record changes nothing else; runs stay open across it unless the gap check below
    // closes them.
    if (!da)
      continue;
    ++tagSaetze;
    if (letzterVorhanden >= 0) {
      // A gap is suspected when indices were skipped or the time step exceeds 1.5 intervals.
      const bool grob = i - letzterVorhanden > 1 || t - e.zeitachse[letzterVorhanden] > 1.5 * intervall;
      if (grob) {
        // Missing seconds beyond one normal step, measured in UTC: at 60 s with the last present
        // record at 10:00 and this one at 10:05, 300 − 60 = 240 s.
        const qint64 fehlt = sekunden(letzterVorhanden, i) - intervall;
        if (fehlt >= intervall) {
          const QDateTime a = e.zeitstempel[letzterVorhanden].addSecs(intervall);
          const QDateTime b = e.zeitstempel[i].addSecs(-intervall);
          // The day's missing span starts at the day's first gap, or at midnight when the gap
          // began on an earlier day.
          if (!tagFehltVon.isValid() || a.date() != e.zeitstempel[i].date())
            tagFehltVon = a.date() == e.zeitstempel[i].date() ? a : e.zeitstempel[i].date().startOfDay();
          tagFehltBis = b;
          // A gap of at least gap_minutes becomes a gap finding with its minutes; up to three
          // slots count toward the left-out note. The 240 s above is neither.
          if (fehlt >= luecke) {
            Befund f;
            f.regel = Regel::Luecke;
            f.schwere = regelSchwere(f.regel);
            f.von = a;
            f.bis = b;
            f.dazu(Groesse::Minuten, fehlt / 60.0);
            r.befunde.append(f);
          } else if (fehlt <= 3 * intervall) {
            if (ausgelassenErster < 0)
              ausgelassenErster = letzterVorhanden + 1;
            ausgelassenLetzter = i - 1;
            ++ausgelassenLaeufe;
          }
          // Runs broken by missing records end here.
          for (double &v : vorherWert)
            v = KEIN_WERT;
          laeufeSchliessen();
          if (haengtErster >= 0)
            haengtEnde(letzterVorhanden);
          haengtErster = -1;
        }
      }
    }
    letzterVorhanden = i;

    // Sensors: range and jumps per temperature role.
    for (int tr = 0; tr < temperaturAnzahl; ++tr) {
      const int rr = temperaturRollen[tr];
      const double v = temperaturWerte[tr][i];
      // A missing reading only breaks the jump chain; open episodes continue.
      if (v == KEIN_WERT) {
        vorherWert[rr] = KEIN_WERT;
        continue;
      }
      Episode &b = bereich[rr];
      // The episode ends once its last hit is more than an hour back; this is checked only when
      // the role has a reading.
      if (b.erster >= 0 && t - b.letzteZeit > episodenAbstand)
        episodeEnde(Regel::Bereich, b, je[rr]);
      // An implausible reading goes into the range episode, which keeps the reading furthest from
      // zero; it also breaks the jump chain, so a jump to or from a bad value is not counted.
      if (!plausibel(v)) {
        if (b.erster < 0) {
          b.erster = i;
          b.extrem = v;
        }
        if (std::abs(v) > std::abs(b.extrem))
          b.extrem = v;
        b.letzter = i;
        b.letzteZeit = t;
        ++b.n;
        vorherWert[rr] = KEIN_WERT;
        continue;
      }
      Episode &s = sprung[rr];
      if (s.erster >= 0 && t - s.letzteZeit > episodenAbstand)
        episodeEnde(Regel::Sprung, s, je[rr]);
      if (vorherWert[rr] != KEIN_WERT) {
        // Minutes since the previous plausible reading, at least one interval. With jump_store 10
        // K/min and 60 s, a change of 12 K is a hit; after a 3-minute pause the limit is 30 K.
        const double minuten = qMax(double(intervall), t - vorherZeit[rr]) / 60.0;
        const double d = std::abs(v - vorherWert[rr]);
        if (d > sprungGrenze[rr] * minuten) {
          // The episode starts at the record before the first jump.
          if (s.erster < 0)
            s.erster = i - 1;
          s.letzter = i;
          s.letzteZeit = t;
          s.extrem = qMax(s.extrem, d);
          ++s.n;
        }
      }
      vorherWert[rr] = v;
      vorherZeit[rr] = t;
    }

    const double vk = wert(koll, i), vo = wert(oben, i), vu = wert(unten, i);
    const bool kOk = koll >= 0 && plausibel(vk), oOk = oben >= 0 && plausibel(vo),
               uOk = unten >= 0 && plausibel(vu);
    const double vp = wert(pumpe, i), vn = wert(nach, i), vf = wert(fluss, i);
    // Pump on means any positive reading and off means zero or below; a missing reading is
    // neither, so runs that need either one end.
    const bool pumpeAn = pumpe >= 0 && vp != KEIN_WERT && vp > 0;
    const bool pumpeAus = pumpe >= 0 && vp != KEIN_WERT && vp <= 0;
    const bool nachAn = nach >= 0 && vn != KEIN_WERT && vn > 0;

    // Collector stuck.
    if (geprueft[int(Regel::Haengt)]) {
      // The same plausible value within 1e-6 continues the run. Anything else ends it at the
      // previous record and starts a new one at this record when the reading is plausible.
      if (kOk && haengtErster >= 0 && std::abs(vk - haengtWert) < 1e-6) {
        // still the same
      } else {
        if (haengtErster >= 0)
          haengtEnde(i - 1);
        haengtErster = kOk ? i : -1;
        haengtWert = vk;
      }
    }

    // Solar pump on without heat moved.
    if (geprueft[int(Regel::KeineWaerme)]) {
      // The flow half needs no temperatures: pump on with flow below no_flow.
      if (pumpeAn && fluss >= 0 && vf != KEIN_WERT && vf < g_no_flow) {
        keinFluss.treffer(i);
        keinFluss.summeA += vp;
        keinFluss.summeB += vf;
        if (kOk && uOk)
          keinFluss.summeC += vk - vu;
      } else {
        if (keinFluss.aktiv())
          schliesse(LaufKeinFluss);
      }
      // The ΔT half needs both temperature channels and plausible readings of both.
      if (mitDT && pumpeAn && kOk && uOk && vk - vu < g_no_heat_dt) {
        keineWaermeDT.treffer(i);
        keineWaermeDT.summeA += vk - vu;
        keineWaermeDT.summeB += vp;
      } else {
        if (keineWaermeDT.aktiv())
          schliesse(LaufKeineWaermeDT);
      }
    }

    // Collector hot, pump off, store not full, collector not in its protection.
    if (geprueft[int(Regel::PumpeAusWarm)]) {
      // Counted only while the collector is below its protection temperature and the store bottom,
      // and the top when it is plausible, is below store_max, since in those cases the pump may
      // rightly be off.
      if (pumpeAus && kOk && uOk && vk - vu > g_pump_off_dt && vk < g_collector_protect && vu < g_store_max &&
          (!oOk || vo < g_store_max)) {
        pumpeAusLauf.treffer(i);
        pumpeAusLauf.summeA += vk - vu;
        pumpeAusLauf.extrem = qMax(pumpeAusLauf.extrem, vk);
      } else {
        if (pumpeAusLauf.aktiv())
          schliesse(LaufPumpeAus);
      }
    }

    // Pump at night or with a cold collector.
    if (geprueft[int(Regel::PumpeNachts)]) {
      // Seconds of the day on the time axis.
      const double sek = t - std::floor(t / 86400) * 86400;
      // With the window 23–4, 02:00 gives 7200 < 14400 and counts as night.
      const bool nacht =
          nachtVon > nachtBis ? (sek >= nachtVon || sek < nachtBis) : (sek >= nachtVon && sek < nachtBis);
      // Cold means the collector is more than cold_dt below the store bottom.
      const bool kalt = kOk && uOk && vk < vu - g_cold_dt;
      if (pumpeAn && (nacht || kalt)) {
        nachts.treffer(i);
        if (kOk && uOk)
          nachts.summeA += vk - vu;
        nachts.summeB += vp;
      } else {
        if (nachts.aktiv())
          schliesse(LaufNachts);
      }
    }

    // Stagnation and store overheating, per day.
    if (kOk) {
      kollMax = qMax(kollMax, vk);
      const bool stag = vk >= g_stagnation;
      if (stag) {
        if (stagErster < 0)
          stagErster = i;
        stagLetzter = i;
        ++stagSaetze;
        stagMax = qMax(stagMax, vk);
        if (!vorherStag)
          ++stagEintritte;
      }
      vorherStag = stag;
    }
    if (oOk)
      speicherObenMax = qMax(speicherObenMax, vo);
    {
      // The hotter of the plausible store readings; -1e300 when neither is plausible, so the limit
      // is never reached.
      const double heiss = qMax(oOk ? vo : -1e300, uOk ? vu : -1e300);
      if (heiss >= g_store_overheat) {
        if (heissErster < 0) {
          heissErster = i;
          // The top channel is reported when it is plausible and at least as hot as the bottom
          // reading, otherwise the bottom channel.
          heissKanal = oOk && vo >= vu ? oben : unten;
        }
        heissLetzter = i;
        ++heissSaetze;
        heissMax = qMax(heissMax, heiss);
      }
    }

    // Reheating while the solar loop delivers into a warm store.
    if (geprueft[int(Regel::NachheizungSolar)]) {
      // When either loop temperature is unusable the solar loop is taken to deliver; otherwise the
      // collector must be warmer than the store bottom.
      if (nachAn && pumpeAn && oOk && vo >= g_reheat_level && (!kOk || !uOk || vk > vu)) {
        nachSolar.treffer(i);
        nachSolar.summeA += vo;
      } else {
        if (nachSolar.aktiv())
          schliesse(LaufNachSolar);
      }
    }
    if (geprueft[int(Regel::NachheizungDauer)]) {
      // Every record with reheating on extends the run; a record reading off or missing ends it.
      if (nachAn) {
        nachDauer.treffer(i);
      } else {
        if (nachDauer.aktiv())
          schliesse(LaufNachDauer);
      }
    }

    // Short cycles of every output, as the operating analysis counts them.
    for (int ai = 0; ai < ausgangAnzahl; ++ai) {
      AusgangZustand &a = ausgangZustaende[ai];
      const double v = ausgangWerte[ai][i];
      // A missing value forgets the output's state, so the next on phase does not count as a seen
      // start.
      if (v == KEIN_WERT) {
        a.vorher = 0;
      } else if (v > 0) {
        if (a.vorher != 2) {
          // A start counts only when the previous record read off.
          a.startGesehen = a.vorher == 1;
          a.phaseErster = i;
          // The solar pump switched on by a cold collector protects it from frost.
          a.frost = a.kanal == pumpe && kollVorher != KEIN_WERT && kollVorher <= frostGrenze;
        }
        a.vorher = 2;
      } else {
        // Wall-clock seconds: short phases do not span a clock change.
        if (a.vorher == 2 && a.startGesehen && !a.frost &&
            e.zeitachse[i - 1] - e.zeitachse[a.phaseErster] + intervall < kurzGrenze) {
          // Example: at 60 s, on at records 10–12 and off at 13: 120 + 60 = 180 s, which is below
          // the default 300 s, so the phase is short.
          if (a.kurzErster < 0)
            a.kurzErster = a.phaseErster;
          a.kurzLetzter = i - 1;
          ++a.kurz;
        }
        a.vorher = 1;
      }
    }

    // Heat meter and yield: the hours the solar loop delivered.
    if (pumpeAn && kOk && uOk && vk > vu + 2) {
      ++pumpeSaetze;
      if (pumpeErster < 0)
        pumpeErster = i;
      pumpeLetzter = i;
    }
    if (zaehler >= 0) {
      const double z = e.kanaele[zaehler].werte[i];
      if (z != KEIN_WERT) {
        // Only a drop larger than counter_back counts, and only when the meter rule is checked.
        if (zaehlerVorher != KEIN_WERT && z < zaehlerVorher - g_counter_back &&
            geprueft[int(Regel::Zaehler)]) {
          // A drop to below 5 % of the previous reading and by more than 10 is a reset note for
          // this step alone: 1234.5 → 0.3 qualifies, since 0.3 < 61.7 and the drop is 1234.2.
          if (z < 0.05 * zaehlerVorher && zaehlerVorher - z > 10) {
            // Back to about zero: reset by hand or the register ran over.
            Befund &f = neu(Regel::Zaehler, zaehlerVorherIndex, i, {zaehler});
            f.schwere = Schwere::Hinweis;
            f.dazu(Groesse::Rueckgang, zaehlerVorher - z);
          } else {
            // Any other drop adds to the backward episode, whose extrem sums the decreases.
            Episode &ep = zaehlerRueck;
            if (ep.erster >= 0 && t - ep.letzteZeit > episodenAbstand)
              zaehlerRueckEnde();
            if (ep.erster < 0)
              ep.erster = zaehlerVorherIndex;
            ep.letzter = i;
            ep.letzteZeit = t;
            ep.extrem += zaehlerVorher - z;
            ++ep.n;
          }
          // After any backward step the day's yield counts from the new reading, so the drop is
          // not taken off the yield.
          zaehlerErster = z; // the day's yield counts from here
        }
        if (zaehlerErster == KEIN_WERT)
          zaehlerErster = z;
        zaehlerLetzter = z;
        zaehlerVorher = z;
        zaehlerVorherIndex = i;
      }
    }
    if (leistung >= 0) {
      const double w = e.kanaele[leistung].werte[i];
      // Only positive power adds, each record weighing one interval.
      if (w != KEIN_WERT && w > 0)
        leistungSumme += w * intervall;
    }
    kollVorher = kOk ? vk : KEIN_WERT;
  }

  // Runs still open at the end of the period.
  if (haengtErster >= 0)
    haengtEnde(letzterVorhanden >= 0 ? letzterVorhanden : bis - 1);
  // episodeEnde ignores closed episodes, so every role with a channel can be passed.
  for (int rr = 1; rr < rollen::anzahl; ++rr) {
    if (je[rr] < 0)
      continue;
    episodeEnde(Regel::Bereich, bereich[rr], je[rr]);
    episodeEnde(Regel::Sprung, sprung[rr], je[rr]);
  }
  laeufeSchliessen();
  zaehlerRueckEnde();
  tagEnde();

  // The left-out note appears only when the reader left notes; it spans the short gaps seen, or
  // the whole range when there were none.
  if (!e.hinweise.isEmpty()) {
    Befund f;
    f.regel = Regel::Ausgelassen;
    f.schwere = regelSchwere(f.regel);
    f.von = e.zeitstempel[ausgelassenErster >= 0 ? ausgelassenErster : von];
    f.bis = e.zeitstempel[ausgelassenLetzter >= 0 ? ausgelassenLetzter : bis - 1];
    f.zusatz = e.hinweise.join(QStringLiteral("; "));
    if (ausgelassenLaeufe > 0)
      f.dazu(Groesse::Anzahl, ausgelassenLaeufe);
    r.befunde.append(f);
  }

  // Rules that were skipped found nothing.
  QList<Befund> behalten;
  for (const Befund &f : std::as_const(r.befunde))
    if (geprueft[int(f.regel)])
      behalten.append(f);
  r.befunde = behalten;
  // Sorts by start and then by rule order; stable_sort keeps equal findings in the order they were
  // emitted.
  std::stable_sort(r.befunde.begin(), r.befunde.end(), [](const Befund &a, const Befund &b) {
    if (a.von != b.von)
      return a.von < b.von;
    return int(a.regel) < int(b.regel);
  });
}

} // namespace

QString regelId(Regel r) {
  return QString::fromLatin1(regelTabelle[int(r)].id);
}

QString regelTitel(Regel r, const QTranslator *u) {
  return uebersetze(regelTabelle[int(r)].titel, u);
}

Schwere regelSchwere(Regel r) {
  return regelTabelle[int(r)].schwere;
}

// Fixed German ids for machine output, never translated; any value other than the first two gives
// the Fehler id.
QString schwereId(Schwere s) {
  switch (s) {
  case Schwere::Hinweis:
    return QStringLiteral("Hinweis");
  case Schwere::Warnung:
    return QStringLiteral("Warnung");
  case Schwere::Fehler:
    break;
  }
  return QStringLiteral("Fehler");
}

QString schwereText(Schwere s, const QTranslator *u) {
  switch (s) {
  case Schwere::Hinweis:
    return uebersetze(QT_TRANSLATE_NOOP("Befunde", "Hinweis"), u);
  case Schwere::Warnung:
    return uebersetze(QT_TRANSLATE_NOOP("Befunde", "Warnung"), u);
  case Schwere::Fehler:
    break;
  }
  return uebersetze(QT_TRANSLATE_NOOP("Befunde", "Fehler"), u);
}

const QVector<Einstellung> &einstellungen() {
  return tabelle();
}

// Defaults in table order, so werte[i] belongs to row i.
Grenzen::Grenzen() {
  for (const Einstellung &z : tabelle())
    werte.append(z.standard);
}

double Grenzen::wert(const char *name) const {
  return werte.value(zeileVon(name));
}

// Rejects unknown names, non-finite values and values outside the row's range, keeping the old
// value in each case.
bool Grenzen::setze(const QString &name, double wert) {
  const QVector<Einstellung> &t = tabelle();
  for (int i = 0; i < t.size(); ++i) {
    if (name == QLatin1String(t[i].name)) {
      if (!std::isfinite(wert) || wert < t[i].minimum || wert > t[i].maximum)
        return false;
      werte[i] = wert;
      return true;
    }
  }
  return false;
}

QString Grenzen::setzeAusText(const QString &zuweisung) {
  const qsizetype gleich = zuweisung.indexOf(QLatin1Char('='));
  // Rejects both a missing '=' (-1) and an empty name ("=5").
  if (gleich <= 0)
    return QStringLiteral("needs NAME=VALUE: %1").arg(zuweisung);
  const QString name = zuweisung.left(gleich).trimmed();
  bool ok = false;
  const double w = zuweisung.mid(gleich + 1).trimmed().toDouble(&ok);
  for (const Einstellung &z : tabelle()) {
    if (name != QLatin1String(z.name))
      continue;
    if (!ok || !setze(name, w))
      return QStringLiteral("%1 needs a number from %2 to %3: %4")
          .arg(name)
          .arg(z.minimum)
          .arg(z.maximum)
          .arg(zuweisung.mid(gleich + 1));
    return QString();
  }
  // An unknown name answers with the list of all known names.
  QStringList namen;
  for (const Einstellung &z : tabelle())
    namen << QString::fromLatin1(z.name);
  return QStringLiteral("unknown rule option %1 (known: %2)").arg(name, namen.join(QStringLiteral(", ")));
}

int Ergebnis::anzahl(Schwere s) const {
  return int(
      std::count_if(befunde.cbegin(), befunde.cend(), [s](const Befund &b) { return b.schwere == s; }));
}

// Returns indices in display order and leaves befunde untouched. The order is higher severity
// value first, then longer span, then for findings of the same rule the larger first figure, then
// the earlier start.
QVector<int> nachBedeutung(const Ergebnis &r) {
  QVector<int> folge(r.befunde.size());
  std::iota(folge.begin(), folge.end(), 0);
  std::stable_sort(folge.begin(), folge.end(), [&r](int i, int j) {
    const Befund &a = r.befunde[i], &b = r.befunde[j];
    if (a.schwere != b.schwere)
      return a.schwere > b.schwere;
    const qint64 da = a.von.secsTo(a.bis), db = b.von.secsTo(b.bis);
    if (da != db)
      return da > db;
    if (a.regel == b.regel && a.anzahlKennzahlen > 0 && b.anzahlKennzahlen > 0 &&
        a.kennzahlen[0].wert != b.kennzahlen[0].wert)
      return a.kennzahlen[0].wert > b.kennzahlen[0].wert;
    return a.von < b.von;
  });
  return folge;
}

Ergebnis pruefe(const Eingabe &e) {
  Ergebnis r;
  Pruefung p(e, r);
  p.lauf();
  return r;
}

void kanaeleSetzen(Eingabe *e, const QVector<Element *> &kanaele) {
  e->kanaele = betriebsanalyse::kanaeleAus(kanaele);
  e->rollen = rollen::zuordnen(kanaele);
}

// The interval is derived from the timestamps, and the reader's notes come along for the left-out
// finding.
Eingabe eingabeAus(const Ladevorgang &logging, const QDate &von, const QDate &bis) {
  Eingabe e;
  kanaeleSetzen(&e, logging.kanaele);
  e.zeitstempel = logging.zeitraum.zeitstempel;
  e.zeitachse = logging.zeitachse();
  e.anzahl = logging.zeitraum.anzahl;
  e.intervallSekunden = betriebsanalyse::intervallAus(e.zeitstempel, e.anzahl);
  e.von = von;
  e.bis = bis;
  e.hinweise = logging.hinweise();
  return e;
}

QString kennzahlText(const Befund &b, const QTranslator *u) {
  const QLocale ort(u != nullptr ? QLocale::English : QLocale::German);
  QStringList teile;
  for (int i = 0; i < b.anzahlKennzahlen; ++i) {
    const GroesseEintrag &g = groessen[int(b.kennzahlen[i].groesse)];
    QString s;
    // An empty label is skipped, so a plain value prints as, for example, "123,4 °C".
    if (g.bezeichnung[0] != '\0')
      s = (qstrcmp(g.bezeichnung, "ΔT") == 0 ? QStringLiteral("ΔT") : uebersetze(g.bezeichnung, u)) +
          QLatin1Char(' ');
    s += ort.toString(b.kennzahlen[i].wert, 'f', g.stellen);
    if (g.einheit[0] != '\0')
      s += QLatin1Char(' ') + QString::fromUtf8(g.einheit);
    teile << s;
  }
  return teile.join(QStringLiteral(", "));
}

// Key=value pairs separated by spaces, with the keys from groessen.
QString kennzahlMaschine(const Befund &b) {
  QStringList teile;
  for (int i = 0; i < b.anzahlKennzahlen; ++i) {
    const GroesseEintrag &g = groessen[int(b.kennzahlen[i].groesse)];
    teile << QString::fromLatin1(g.schluessel) + QLatin1Char('=') +
                 betriebsanalyse::maschinenZahl(b.kennzahlen[i].wert, g.stellen);
  }
  return teile.join(QLatin1Char(' '));
}

QString bedeutung(Regel r, const QTranslator *u) {
  return uebersetze(regelTabelle[int(r)].bedeutung, u);
}

// For two errors and one warning this gives "2 Fehler, 1 Warnung"; with no findings it gives the
// translated "keine".
QString anzahlText(const Ergebnis &r, const QTranslator *u) {
  QStringList teile;
  const int fehler = r.anzahl(Schwere::Fehler), warnungen = r.anzahl(Schwere::Warnung),
            hinweise = r.anzahl(Schwere::Hinweis);
  if (fehler > 0)
    teile << (fehler == 1 ? uebersetze(QT_TRANSLATE_NOOP("Befunde", "1 Fehler"), u)
                          : uebersetze(QT_TRANSLATE_NOOP("Befunde", "%1 Fehler"), u).arg(fehler));
  if (warnungen > 0)
    teile << (warnungen == 1 ? uebersetze(QT_TRANSLATE_NOOP("Befunde", "1 Warnung"), u)
                             : uebersetze(QT_TRANSLATE_NOOP("Befunde", "%1 Warnungen"), u).arg(warnungen));
  if (hinweise > 0)
    teile << (hinweise == 1 ? uebersetze(QT_TRANSLATE_NOOP("Befunde", "1 Hinweis"), u)
                            : uebersetze(QT_TRANSLATE_NOOP("Befunde", "%1 Hinweise"), u).arg(hinweise));
  return teile.isEmpty() ? uebersetze(QT_TRANSLATE_NOOP("Befunde", "keine"), u)
                         : teile.join(QStringLiteral(", "));
}

// Channel indices outside the list are skipped.
QString kanalNamen(const Eingabe &e, const Befund &b) {
  QStringList namen;
  for (int k : b.kanaele)
    if (k >= 0 && k < e.kanaele.size())
      namen << e.kanaele[k].name;
  return namen.join(QStringLiteral(", "));
}

namespace {

// Keeps each finding on one TSV line with its columns intact.
QString ohneTabs(QString s) {
  s.replace(QLatin1Char('\t'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s;
}

QString befundText(const Befund &b, const QTranslator *u) {
  QString s = bedeutung(b.regel, u);
  if (!b.zusatz.isEmpty())
    s += QLatin1Char(' ') + b.zusatz;
  return s;
}

QString fehlendText(const NichtGeprueft &n) {
  QStringList rollenNamen;
  for (Rolle rolle : n.fehlend)
    rollenNamen << rollen::schluessel(rolle);
  return rollenNamen.join(QLatin1Char(','));
}

} // namespace

// One header row and one row per finding, then one "nicht geprüft" row per unchecked rule, with
// empty channel and time columns and the missing roles in the figure column.
QString alsText(const Eingabe &e, const Ergebnis &r, const QTranslator *u) {
  QString s = QStringLiteral("severity\trule\tchannels\tfrom\tto\tfigure\ttext\n");
  for (const Befund &b : r.befunde)
    s += schwereId(b.schwere) + QLatin1Char('\t') + regelId(b.regel) + QLatin1Char('\t') +
         ohneTabs(kanalNamen(e, b)) + QLatin1Char('\t') + zeitText(b.von) + QLatin1Char('\t') +
         zeitText(b.bis) + QLatin1Char('\t') + kennzahlMaschine(b) + QLatin1Char('\t') +
         ohneTabs(befundText(b, u)) + QLatin1Char('\n');
  for (const NichtGeprueft &n : r.nichtGeprueft)
    s += QStringLiteral("nicht geprüft\t") + regelId(n.regel) + QStringLiteral("\t\t\t\tmissing=") +
         fehlendText(n) + QLatin1Char('\t') +
         ohneTabs(uebersetze(QT_TRANSLATE_NOOP("Befunde", "Nicht geprüft: eine Rolle fehlt."), u)) +
         QLatin1Char('\n');
  return s;
}

// text follows the translator's language, while text_de always holds the German source; values
// holds the figures rounded through maschinenZahl's text.
QByteArray alsJson(const Eingabe &e, const Ergebnis &r, const QTranslator *u) {
  QJsonArray befunde;
  for (const Befund &b : r.befunde) {
    QJsonObject o;
    o.insert(QStringLiteral("severity"), schwereId(b.schwere));
    o.insert(QStringLiteral("rule"), regelId(b.regel));
    QJsonArray kanaele;
    for (int k : b.kanaele)
      kanaele.append(e.kanaele[k].name);
    o.insert(QStringLiteral("channels"), kanaele);
    o.insert(QStringLiteral("from"), zeitText(b.von));
    o.insert(QStringLiteral("to"), zeitText(b.bis));
    QJsonObject zahlen;
    for (int i = 0; i < b.anzahlKennzahlen; ++i) {
      const GroesseEintrag &g = groessen[int(b.kennzahlen[i].groesse)];
      zahlen.insert(QString::fromLatin1(g.schluessel),
                    betriebsanalyse::maschinenZahl(b.kennzahlen[i].wert, g.stellen).toDouble());
    }
    o.insert(QStringLiteral("figure"), kennzahlMaschine(b));
    o.insert(QStringLiteral("values"), zahlen);
    o.insert(QStringLiteral("text"), befundText(b, u));
    o.insert(QStringLiteral("text_de"), befundText(b, nullptr));
    befunde.append(o);
  }
  QJsonArray nicht;
  for (const NichtGeprueft &n : r.nichtGeprueft) {
    QJsonObject o;
    o.insert(QStringLiteral("rule"), regelId(n.regel));
    QJsonArray fehlend;
    for (Rolle rolle : n.fehlend)
      fehlend.append(rollen::schluessel(rolle));
    o.insert(QStringLiteral("missing_roles"), fehlend);
    nicht.append(o);
  }
  QJsonObject alles;
  alles.insert(QStringLiteral("findings"), befunde);
  alles.insert(QStringLiteral("not_checked"), nicht);
  return QJsonDocument(alles).toJson(QJsonDocument::Indented);
}

} // namespace befunde
