/*
 * Turns the plug-in's reading result into channel elements and keeps the logging's memory in one
 * place. lesen() takes over the plug-in's arrays. kanaeleErzeugen() wraps each value array in an
 * Element and applies the definition file, zeitachseBerechnen() gives every element one shared
 * time axis, and infoKanaeleTrennen() moves information channels aside; reglerInfoBilden() and
 * zeitraumBilden() then derive the controller text and the time range, and laden() runs these
 * steps in that order. kanaele, infoKanaele and alleKanaele can hold the same pointers, so
 * freigeben() collects each element once before deleting, and tauschen() swaps all of this state
 * with another instance.
 */
#include "ladevorgang.h"

#include <QFileInfo>

#include <algorithm>
#include <new>
#include <utility>

#include "chartstyle.h"
#include "charttime.h"
#include "definition.h"
#include "element.h"

// Releases the elements and the reading arrays, so an instance going out of scope keeps nothing of
// the logging.
Ladevorgang::~Ladevorgang() {
  freigeben();
}

bool Ladevorgang::lesen(Dozuzivging *plugin) {
  // Anything from an earlier logging is released first, so a second read does not leak the
  // previous arrays or elements.
  freigeben();
  fehler = Fehler::Keiner;
  if (plugin == nullptr) {
    fehler = Fehler::KeinKanal;
    return false;
  }
  try {
    daten = plugin->ReadLog();
  } catch (const std::bad_alloc &) {
    // What the plug-in allocated before it ran out is lost with it; the
    // program goes on without this logging.
    daten = LogDaten();
    fehler = Fehler::ZuGross;
    return false;
  }
  // A negative count from the plug-in is treated as no records, so every loop over anzahl runs
  // zero times.
  if (daten.anzahl < 0)
    daten.anzahl = 0;
  // kanalDaten only copies the pointer list; the arrays are deleted through daten.kanalWerte in
  // freigeben().
  kanalDaten = daten.kanalWerte;
  // The information lists are read even when no channel came, so the plug-in's reading error can
  // still be reported.
  informationenLesen(plugin);
  if (kanalDaten.isEmpty())
    fehler = Fehler::KeinKanal;
  return !kanalDaten.isEmpty();
}

void Ladevorgang::kanaeleErzeugen(const QString &definitionsPfad) {
  kanaele.clear();
  kanaele.reserve(kanalDaten.size());
  for (int k = 0; k < kanalDaten.size(); ++k) {
    auto *e = new Element(nullptr);
    e->setRohwerte(kanalDaten[k]);
    e->setIndex(k);
    // Only the first element gets the record count and the time-stamp pointer here;
    // zeitachseBerechnen() later hands the others the same time stamps.
    if (k == 0) {
      e->setAnzahlWerte(daten.anzahl);
      e->setZeitstempel(daten.zeitstempel);
    }
    kanaele.append(e);
  }
  // Set before the definition is applied, so freigeben() reaches every element whatever happens
  // next; infoKanaeleTrennen() sets it again later.
  alleKanaele = kanaele;

  Definition definition;
  definition.anwenden(definitionsPfad, kanaele, int(kanaele.size()));
  definitionZuGross = definition.zuGrossUebersprungen;
  // The plug-in's default definition ("tmp.bin") carries no colours of the
  // user's: the channels get distinct line colours for colour-blind readers.
  if (QFileInfo(definitionsPfad).completeBaseName() == QLatin1String("tmp")) {
    // QList::value() gives 0 for a missing entry, so a shorter colour list leaves the remaining
    // channels black instead of reading past its end.
    const QList<unsigned> farben = chart::ChartColor::distinctLineColors(int(kanaele.size()));
    for (int k = 0; k < kanaele.size(); ++k) {
      kanaele[k]->setFarbe(QColor::fromRgb(QRgb(farben.value(k))));
      kanaele[k]->setFarbeGewaehlt(false);
    }
  }

  // Only when no element is active at all; any choice of active channels the definition made is
  // kept.
  if (!kanaele.isEmpty() &&
      std::none_of(kanaele.cbegin(), kanaele.cend(), [](const Element *e) { return e->getAktiv(); }))
    kanaele.first()->setAktiv(true);
}

bool Ladevorgang::zeitachseBerechnen() {
  if (kanaele.isEmpty())
    return true;
  Element *erster = kanaele.first();
  // Owned by the first element from here on (it frees the array); the
  // others only share the pointer.
  double *achse = new (std::nothrow) double[size_t(qMax(daten.anzahl, 1))];
  // The array has qMax(anzahl, 1) entries, so zero records still allocate one; with std::nothrow a
  // failed allocation arrives as null and the whole logging is dropped.
  if (achse == nullptr) {
    freigeben();
    fehler = Fehler::ZuGross;
    return false;
  }
  if (daten.zeitstempel != nullptr)
    chart::ChartTime::fromDateTimes(daten.zeitstempel, daten.anzahl, achse);
  erster->setZeitachse(achse);
  // Every later element shares the first one's axis pointer and time stamps, and its index is set
  // again to its position in kanaele.
  for (int k = 1; k < kanaele.size(); ++k) {
    kanaele[k]->setZeitachse(achse);
    kanaele[k]->setZeitstempel(erster->getZeitstempel());
    kanaele[k]->setIndex(k);
  }
  return true;
}

void Ladevorgang::infoKanaeleTrennen() {
  // Must run once, while kanaele still holds every element in plug-in order; a second call would
  // take the reduced list for all channels.
  alleKanaele = kanaele;
  infoKanaele.clear();
  QVector<Element *> anzeige;
  anzeige.reserve(kanaele.size());
  for (Element *e : std::as_const(alleKanaele)) {
    if (e->art() == Kanalart::Information)
      infoKanaele.append(e);
    else
      anzeige.append(e);
  }
  kanaele = anzeige;
}

QString Ladevorgang::reglerInfoText(const QVector<Element *> &info, int anzahl) {
  if (info.isEmpty())
    return QString();
  QStringList zeilen;
  for (const Element *e : info) {
    QString zeile;
    if (!e->getBezeichnung().isEmpty())
      zeile = e->getBezeichnung() + QStringLiteral(": ");
    const double *werte = e->getRohwerte();
    // Walks back from the last record past KEIN_WERT entries: with anzahl 5 and values 1, 2, 3,
    // KEIN_WERT, KEIN_WERT it uses index 2, value 3. A channel without any valid value still gets
    // its label line.
    int i = anzahl - 1;
    if (werte != nullptr) {
      while (i >= 0 && werte[i] == KEIN_WERT)
        --i;
    } else {
      i = -1;
    }
    if (i >= 0) {
      const double wert = werte[i];
      if (e->getWertTexte().isEmpty())
        zeile += QStringLiteral("%1 %2").arg(QString::number(wert, 'g', 6), e->getEinheit());
      else
        zeile += e->wertText(wert);
    }
    zeilen.append(zeile);
  }
  // Every line, the first included, is preceded by "\r\n"; reglerText() cuts these two characters
  // off when there are no controller texts.
  return QStringLiteral("\r\n") + zeilen.join(QStringLiteral("\r\n"));
}

void Ladevorgang::reglerInfoBilden() {
  reglerInfo = reglerInfoText(infoKanaele, daten.anzahl);
}

void Ladevorgang::zeitraumBilden() {
  zeitraum.setzeZeitstempel(daten.zeitstempel, daten.anzahl);
}

bool Ladevorgang::laden(Dozuzivging *plugin, const QString &definitionsPfad) {
  if (!lesen(plugin))
    return false;
  kanaeleErzeugen(definitionsPfad);
  // With more than 40 entries the groups are dropped, so gruppenSichtbarkeitSetzen() shows every
  // channel.
  if (zuVieleGruppen())
    gruppen.clear();
  gruppenSichtbarkeitSetzen();
  if (!zeitachseBerechnen())
    return false;
  infoKanaeleTrennen();
  reglerInfoBilden();
  zeitraumBilden();
  return true;
}

QVector<Element *> Ladevorgang::sichtbareKanaele() const {
  QVector<Element *> sichtbar;
  for (Element *e : kanaele)
    if (e->getAktiv() && e->getGruppeSichtbar())
      sichtbar.append(e);
  return sichtbar;
}

void Ladevorgang::gruppenSichtbarkeitSetzen() {
  // gruppen holds name/state pairs, so 6 entries give 3 groups, and group id 1 reads its state at
  // index 3.
  const int anzahlGruppen = zuVieleGruppen() ? 0 : int(gruppen.size()) / 2;
  for (Element *e : std::as_const(kanaele)) {
    bool inGruppe = false, gewaehlt = false;
    for (int id : e->getGruppenIds()) {
      // Ids outside the built groups are skipped, so a channel only in such groups counts as in no
      // group and stays visible.
      if (id < 0 || id >= anzahlGruppen)
        continue;
      inGruppe = true;
      gewaehlt = gewaehlt || gruppen[2 * id + 1] == QLatin1String("#Aktiv#");
    }
    e->setGruppeSichtbar(!inGruppe || gewaehlt);
  }
}

const double *Ladevorgang::zeitachse() const {
  // Every channel shares the axis of the first one.
  return alleKanaele.isEmpty() ? nullptr : alleKanaele.first()->getZeitachse();
}

void Ladevorgang::dateiAuswahlLesen(Dozuzivging *plugin, const QStringList &gegeben,
                                    const QStringList &abgelehnt) {
  // The given list is the fallback; a plug-in list keyed INFORMATION_LESEREIHENFOLGE replaces it,
  // and with several such lists the last one wins.
  dateien = gegeben;
  this->abgelehnt = abgelehnt;
  if (!plugin)
    return;
  for (const QStringList &liste : plugin->Informationen())
    if (liste.value(0) == QLatin1String(INFORMATION_LESEREIHENFOLGE))
      dateien = liste.mid(1);
}

void Ladevorgang::informationenLesen(Dozuzivging *plugin) {
  informationen = plugin ? plugin->Informationen() : QList<QStringList>();
}

QString Ladevorgang::dateiTextFuer(const QStringList &dateiTage, const QDate &von, const QDate &bis) {
  QStringList namen;
  // Entries come in triples of path, first day, last day; an incomplete trailing triple is
  // ignored. A file is taken when its days overlap von..bis: days 2..5 overlap 4..9 because 2 <= 9
  // and 5 >= 4.
  for (int i = 0; i + 2 < dateiTage.size(); i += 3) {
    const QDate erster = QDate::fromString(dateiTage[i + 1], Qt::ISODate);
    const QDate letzter = QDate::fromString(dateiTage[i + 2], Qt::ISODate);
    if (erster.isValid() && letzter.isValid() && erster <= bis && letzter >= von)
      namen << QFileInfo(dateiTage[i]).fileName();
  }
  if (namen.size() <= 1)
    return namen.value(0);
  const QString anzahl = QStringLiteral(" [%1]").arg(namen.size());
  const QString text = namen.join(QStringLiteral(", ")) + anzahl;
  // Past 150 characters only the first and last name stay, and the bracketed count still tells how
  // many files matched.
  return text.size() > 150 ? namen.first() + QStringLiteral(", ..., ") + namen.last() + anzahl : text;
}

QStringList Ladevorgang::informationsListe(const char *schluessel) const {
  for (const QStringList &liste : informationen)
    if (liste.value(0) == QLatin1String(schluessel))
      return liste.mid(1);
  return {};
}

bool Ladevorgang::hatInformation(const char *schluessel) const {
  // Unlike informationsListe(), at least one entry after the key is required, so a key without
  // entries counts as absent.
  for (const QStringList &liste : informationen)
    if (liste.size() >= 2 && liste[0] == QLatin1String(schluessel))
      return true;
  return false;
}

QString Ladevorgang::reglerText() const {
  const QString regler = reglerTexte();
  return regler.isEmpty() ? reglerInfo.mid(2) : regler + u'\n' + reglerInfo;
}

void Ladevorgang::freigeben() {
  // Every element exactly once, whichever list it is in now.
  QVector<Element *> alle = alleKanaele;
  for (Element *e : std::as_const(kanaele))
    if (!alle.contains(e))
      alle.append(e);
  for (Element *e : std::as_const(infoKanaele))
    if (!alle.contains(e))
      alle.append(e);
  // The first element owns and frees the shared time axis; the others
  // forget their copy of the pointer first.
  for (int k = 1; k < alle.size(); ++k)
    alle[k]->setZeitachse(nullptr);
  qDeleteAll(alle);
  kanaele.clear();
  infoKanaele.clear();
  alleKanaele.clear();

  // Deleted through daten.kanalWerte, not kanalDaten, which only holds copies of the same
  // pointers.
  for (double *werte : std::as_const(daten.kanalWerte))
    delete[] werte;
  delete[] daten.zeitstempel;
  // Resetting daten after the deletes keeps a second freigeben() from deleting the same arrays
  // again.
  daten = LogDaten();
  kanalDaten.clear();
  zeitraum = Zeitraum();
  reglerInfo.clear();
  informationen.clear();
}

// Pointers and the ownership they carry move together, so each object afterwards frees exactly
// what it holds.
void Ladevorgang::tauschen(Ladevorgang &anderer) {
  std::swap(daten, anderer.daten);
  kanalDaten.swap(anderer.kanalDaten);
  kanaele.swap(anderer.kanaele);
  infoKanaele.swap(anderer.infoKanaele);
  alleKanaele.swap(anderer.alleKanaele);
  gruppen.swap(anderer.gruppen);
  std::swap(zeitraum, anderer.zeitraum);
  reglerInfo.swap(anderer.reglerInfo);
  std::swap(fehler, anderer.fehler);
  std::swap(definitionZuGross, anderer.definitionZuGross);
  dateien.swap(anderer.dateien);
  abgelehnt.swap(anderer.abgelehnt);
  informationen.swap(anderer.informationen);
}
