#ifndef BEFUNDE_H
#define BEFUNDE_H

// Findings: rules that look for faults of a solar-thermal installation in a
// logging (sensors, solar loop, store, reheating, heat meter, data), in one
// pass over the records of a period and without widgets. Each rule reads its
// channels by role (rolle.h); a rule whose roles are missing is not checked
// and says which role it lacks. Used by the "Befunde" tab and heliada-cli
// findings.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "betriebsanalyse.h"
#include "rolle.h"

class QTranslator;

namespace befunde {

enum class Schwere { Hinweis, Warnung, Fehler };

enum class Regel {
  Bereich,          // reading outside its plausible range (open or shorted sensor)
  Haengt,           // collector reading does not move by day
  Sprung,           // jumps faster than the medium can change
  KeineWaerme,      // solar pump on, no heat moved
  PumpeAusWarm,     // collector far above the store, pump off
  PumpeNachts,      // solar pump at night or with a collector colder than the store
  Stagnation,       // collector above its stagnation temperature
  Ueberhitzung,     // store above its maximum
  NachheizungSolar, // reheating while the solar loop delivers to a warm store
  Kurzzyklen,       // many short on-phases of an output on one day
  NachheizungDauer, // reheating that never stops
  Zaehler,          // heat meter going backwards or standing while the pump runs
  KeinErtrag,       // sunny day, no yield
  Luecke,           // no records for an hour or more
  Ausgelassen,      // records the reader left out
  Abdeckung,        // day with few records
  Anzahl
};
constexpr int regelAnzahl = int(Regel::Anzahl);

// The rule's name in scripts ("range", "stuck" ...), its title (German,
// translatable) and its severity.
QString regelId(Regel r);
QString regelTitel(Regel r, const QTranslator *uebersetzer = nullptr);
Schwere regelSchwere(Regel r);
QString schwereText(Schwere s, const QTranslator *uebersetzer = nullptr);
// "Hinweis", "Warnung", "Fehler" (also in machine-readable output).
QString schwereId(Schwere s);

// ---- The rules' limits: one table of defaults the user can change ----------

struct Einstellung {
  const char *name;         // as given to heliada-cli --rule-option and stored in the settings
  double standard;          // default
  double minimum, maximum;  // accepted values
  const char *einheit;      // shown after the value ("°C", "min" ...)
  const char *beschreibung; // German, translatable
};
// The table, in a fixed order.
const QVector<Einstellung> &einstellungen();

// Values for every row of the table, in its order.
class Grenzen {
public:
  Grenzen(); // the defaults
  double wert(const char *name) const;
  double wert(int zeile) const { return werte.value(zeile); }
  // Sets a value; false (and no change) for an unknown name or a value out
  // of the row's range.
  bool setze(const QString &name, double wert);
  // "NAME=VALUE" as heliada-cli takes it; "" when set, else why not.
  QString setzeAusText(const QString &zuweisung);
  bool operator==(const Grenzen &o) const { return werte == o.werte; }

private:
  QVector<double> werte;
};

// ---- Input and result ------------------------------------------------------

struct Eingabe {
  QVector<betriebsanalyse::Kanal> kanaele;
  QVector<Rolle> rollen;                  // per channel (rollen::zuordnen)
  const QDateTime *zeitstempel = nullptr; // one per record
  const double *zeitachse = nullptr;      // wall-clock seconds per record (the document's time axis)
  int anzahl = 0;
  int intervallSekunden = 60;
  QDate von, bis;       // the period, both included
  QStringList hinweise; // the reader's lines on records left out
  Grenzen grenzen;
};

// A figure of a finding: a quantity kind and its value.
enum class Groesse : quint8 {
  Wert,       // °C
  Grenze,     // °C
  Maximum,    // °C
  DeltaT,     // K
  Sprung,     // K
  Pumpe,      // %
  Durchfluss, // l/h
  Minuten,    // min
  Stunden,    // h
  Anzahl,     // count
  Rueckgang,  // kWh
  Ertrag,     // kWh
  Abdeckung,  // %
};

struct Kennzahl {
  Groesse groesse = Groesse::Wert;
  double wert = 0;
};

struct Befund {
  Regel regel = Regel::Bereich;
  Schwere schwere = Schwere::Hinweis;
  QVector<int> kanaele; // positions in Eingabe::kanaele
  QDateTime von, bis;   // first and last record concerned
  Kennzahl kennzahlen[4];
  int anzahlKennzahlen = 0;
  QString zusatz; // the reader's own words (Ausgelassen)

  void dazu(Groesse g, double w) {
    if (anzahlKennzahlen < 4)
      kennzahlen[anzahlKennzahlen++] = Kennzahl{g, w};
  }
};

struct NichtGeprueft {
  Regel regel;
  QVector<Rolle> fehlend; // roles that were missing
};

struct Ergebnis {
  QList<Befund> befunde; // by start, then rule
  QList<NichtGeprueft> nichtGeprueft;
  int anzahl(Schwere s) const;
};

// The positions in r.befunde, most important first: faults before warnings
// before notes, then the longest, then the larger figure of the same rule,
// then the earlier.
QVector<int> nachBedeutung(const Ergebnis &r);

Ergebnis pruefe(const Eingabe &e);

// The input for the channels of a logging: their data and roles.
void kanaeleSetzen(Eingabe *e, const QVector<Element *> &kanaele);
// The input for the open logging's period von..bis (both included): its
// channels, records, time axis, grid step and the reader's notes; the
// limits stay the defaults.
Eingabe eingabeAus(const Ladevorgang &logging, const QDate &von, const QDate &bis);

// ---- Texts -----------------------------------------------------------------

// The figure for people: "ΔT 1,2 K, Pumpe 80 %, 45 min" (German or, with an
// English translator, English decimal point and words).
QString kennzahlText(const Befund &b, const QTranslator *uebersetzer = nullptr);
// The figure for machines: "delta_t=1.2 pump=80 minutes=45" (dot, no units).
QString kennzahlMaschine(const Befund &b);
// What the finding may mean, one or two sentences.
QString bedeutung(Regel r, const QTranslator *uebersetzer = nullptr);
// The findings counted by severity, faults first and severities without a
// finding left out: "2 Fehler, 1 Warnung, 3 Hinweise"; "keine" without any.
QString anzahlText(const Ergebnis &r, const QTranslator *uebersetzer = nullptr);
// The channel names of a finding, joined by ", ".
QString kanalNamen(const Eingabe &e, const Befund &b);

// Tab-separated lines with a header (severity, rule, channels, from, to,
// figure, text), English text with a translator, else German; then one line
// per rule not checked.
QString alsText(const Eingabe &e, const Ergebnis &r, const QTranslator *uebersetzer);
// A JSON object {"findings": [...], "not_checked": [...]}.
QByteArray alsJson(const Eingabe &e, const Ergebnis &r, const QTranslator *uebersetzer);

} // namespace befunde

#endif // BEFUNDE_H
