#ifndef LADEVORGANG_H
#define LADEVORGANG_H

// The loading steps of a logging, from the plug-in's reading result to the
// channel elements with their definition, the shared time axis, the
// controller-information text and the time range. No dialogs, no panels:
// the document widget and heliada-cli run the very same steps.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "dozuzivging.h"
#include "zeitraum.h"

class Element;

class Ladevorgang {
public:
  Ladevorgang() = default;
  ~Ladevorgang();
  Ladevorgang(const Ladevorgang &) = delete;
  Ladevorgang &operator=(const Ladevorgang &) = delete;

  // Why the last step failed.
  enum class Fehler {
    Keiner,
    KeinKanal, // the plug-in delivered no value array
    ZuGross,   // memory for the logging could not be had; nothing of it is kept
  };

  // Reads the logging through the plug-in (whose definition path and
  // progress bar the caller has set). The arrays of the result belong to this
  // object from now on. False when no channel was read (see fehler).
  bool lesen(Dozuzivging *plugin);

  // One element per channel, in plug-in order, then the definition file
  // applied ("" = default names). At least the first element ends up on.
  void kanaeleErzeugen(const QString &definitionsPfad);

  // More than 40 entries in `gruppen` (more than 20 groups) cannot be built.
  bool zuVieleGruppen() const { return gruppen.size() > 40; }

  // The chart time of every sample, computed once, shared by all elements.
  // False (fehler ZuGross, everything released) when there is no memory
  // for it.
  bool zeitachseBerechnen();

  // alleKanaele = all elements; the information channels (type 3) move from
  // kanaele to infoKanaele.
  void infoKanaeleTrennen();

  // The controller-information text from the latest valid value of every
  // information channel.
  void reglerInfoBilden();
  static QString reglerInfoText(const QVector<Element *> &info, int anzahl);

  void zeitraumBilden();

  // All steps after the read, for callers without questions to ask (no
  // groups are built). False when reading or a step failed (see fehler).
  bool laden(Dozuzivging *plugin, const QString &definitionsPfad);

  // The channels shown in the views: on, in a selected group, in kanaele order.
  QVector<Element *> sichtbareKanaele() const;

  // Swaps everything with `anderer`: a new logging read beside the shown one
  // takes its place only once it was read.
  void tauschen(Ladevorgang &anderer);

  // Destroys the elements and releases the arrays of the reading result,
  // each exactly once. Safe to call again.
  void freigeben();

  // The number of records and their times, the same for every channel.
  int anzahl() const { return daten.anzahl; }
  const QDateTime *zeitstempel() const { return daten.zeitstempel; }

  LogDaten daten;                 // arrays owned until freigeben()
  QVector<double *> kanalDaten;   // the value arrays, one per channel
  QVector<Element *> kanaele;     // displayable channels, owned
  QVector<Element *> infoKanaele; // information channels (type 3), owned
  QVector<Element *> alleKanaele; // all channels in plug-in order
  QStringList gruppen;            // group names, each followed by "#Aktiv#" or "*Aktiv*"
  Zeitraum zeitraum;
  QString reglerInfo;
  Fehler fehler = Fehler::Keiner;
  // kanaeleErzeugen() went on without its definition file: it exceeds the
  // size definition files may have.
  bool definitionZuGross = false;
};

#endif // LADEVORGANG_H
