#ifndef LADEVORGANG_H
#define LADEVORGANG_H

// The logging that is open, without widgets: the loading steps from the
// plug-in's reading result to the channel elements with their definition, the
// shared time axis, the controller-information text and the time range, and
// what the plug-in says of the logging (its information lists under the keys
// of informationen.h: controller texts, print text, files read and refused,
// records left out). No dialogs, no panels: the logging page and heliada-cli
// each hold one and read the logging only from it; every output fills its
// input from it (beside the output's own code).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "dozuzivging.h"
#include "informationen.h"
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

  // The channels shown in the views: on, in a selected group (or in none),
  // in kanaele order.
  QVector<Element *> sichtbareKanaele() const;
  // Sets each channel's group visibility as the definition's groups start:
  // a channel in no group is shown, one in groups when one of them is
  // selected ("#Aktiv#"). Without groups (or with too many to build) every
  // channel is. The group buttons change it later.
  void gruppenSichtbarkeitSetzen();

  // The shared time axis (chart time, one entry per record), null before
  // zeitachseBerechnen() or without channels.
  const double *zeitachse() const;

  // --- what the plug-in says ---------------------------------------------
  // Right after the plug-in accepted `gegeben`: the files it reads, in
  // reading order (INFORMATION_LESEREIHENFOLGE), and the refused ones as the
  // plug-in manager collected them (path, ABLEHNUNG_ code, reason). A plug-in
  // that does not name its files takes the given files as they are.
  void dateiAuswahlLesen(Dozuzivging *plugin, const QStringList &gegeben, const QStringList &abgelehnt);
  // Reads the plug-in's information lists (lesen() does after the reading;
  // again after a language change).
  void informationenLesen(Dozuzivging *plugin);
  // The entries of the list `schluessel` without the key; empty when the
  // plug-in has none.
  QStringList informationsListe(const char *schluessel) const;
  QString informationsText(const char *schluessel) const { return informationsListe(schluessel).value(0); }
  bool hatInformation(const char *schluessel) const;
  QString reglerTexte() const { return informationsText(INFORMATION_REGLERINFO); }
  QString bezeichnung() const { return informationsText(INFORMATION_BEZEICHNUNG); }
  QString dateiText() const { return informationsText(INFORMATION_DATEI); }
  // Per file read: path, first and last day of its records (three entries
  // each); empty when the plug-in does not say.
  QStringList dateiTage() const { return informationsListe(INFORMATION_DATEITAGE); }
  // The files of `dateiTage` with records of the days von .. bis as one text
  // for headers, as the plug-in names all of them: "a.dlf, b.dlf [2]",
  // beyond 150 characters "a.dlf, ..., z.dlf [26]". Empty when no file has.
  static QString dateiTextFuer(const QStringList &dateiTage, const QDate &von, const QDate &bis);
  // The plug-in's part of the print text.
  QString pluginDruckText() const { return informationsText(INFORMATION_DRUCKTEXT); }
  // What the reader left out, one line each (its own words).
  QStringList hinweise() const { return informationsListe(INFORMATION_HINWEISE); }
  // The counts of what was left out (records, files ending early, files not
  // read); empty when nothing was.
  QStringList ausgelassen() const { return informationsListe(INFORMATION_AUSGELASSEN); }
  // After a reading without channel: the plug-in's LESEFEHLER_ code and its
  // reason in words (empty when it did not say).
  QString leseFehlerCode() const { return informationsListe(INFORMATION_LESEFEHLER).value(0); }
  QString leseFehlerGrund() const { return informationsListe(INFORMATION_LESEFEHLER).value(1); }
  // The controller information as shown and printed: the controller's own
  // texts, then the latest values of the information channels (these alone
  // for loggings without controller texts).
  QString reglerText() const;
  // The print text of the outputs: the plug-in's part, then the user's.
  QString druckText(const QString &benutzerText) const { return pluginDruckText() + u'\n' + benutzerText; }

  QStringList dateien;              // the files read, in reading order (after dateiAuswahlLesen())
  QStringList abgelehnt;            // the refused files: path, ABLEHNUNG_ code, reason, three entries each
  QList<QStringList> informationen; // the plug-in's lists as it gave them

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
