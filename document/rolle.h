#ifndef ROLLE_H
#define ROLLE_H

// What a channel stands for in the installation (collector, store, pumps,
// meters ...). The findings read their channels by role. A role comes from
// the definition file (key "ROLLE" in the channel block) or from the user;
// without one the program proposes it from the channel's name and unit.

#include <QString>
#include <QVector>

class Element;

enum class Rolle : quint8 {
  Keine,
  Kollektor,
  SpeicherOben,
  SpeicherUnten,
  Vorlauf,
  Ruecklauf,
  Aussen,
  Solarpumpe,
  Nachheizung,
  Waermemenge,
  Solarleistung,
  Durchfluss,
  Status,
  Anzahl
};

namespace rollen {

constexpr int anzahl = int(Rolle::Anzahl);

// The word in definition files ("Kollektor", "SpeicherOben" ...); "" for Keine.
QString schluessel(Rolle r);
// The role of a file word (case ignored); Keine for an unknown word.
Rolle ausSchluessel(const QString &wort);
// The name shown to the user, translated.
QString name(Rolle r);

// The role a channel's name and unit suggest, Keine when none fits.
// German and English names; outputs (pumps, reheating) only for outputs.
Rolle vorschlag(const QString &bezeichnung, const QString &einheit, bool eingang);

// The role of every channel: the one the file or the user gave, else the
// proposal; a role proposed for several channels goes to the first of them
// only, and never to a channel when another channel has it explicitly.
QVector<Rolle> zuordnen(const QVector<Element *> &kanaele);

// Per role the position in `zuordnung` of its channel, -1 when none has it.
QVector<int> kanalJeRolle(const QVector<Rolle> &zuordnung);

} // namespace rollen

#endif // ROLLE_H
