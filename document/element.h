#ifndef ELEMENT_H
#define ELEMENT_H

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <memory>

#include "kanalart.h"
#include "rolle.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;

// One value-to-text pair of a channel ("1 = Brenner an").
struct WertText {
  QString text;
  double wert = 0.0;
};

// One channel of an opened logging: its identity in the document, the display
// attributes a definition file gives it, its on/off state and the row widgets
// (check box, name field, colour button) with which the user changes them.
//
// It is a QWidget only so that it can own those widgets and receive their
// signals; it is never shown itself.
//
// Memory: `rohwerte` and `zeitstempel` belong to the document and are never
// freed here. `zeitachse` is freed by the destructor (it was allocated with
// new[]); the document owns one such array per logging, hands it to every
// channel and clears the pointer of all channels but the first before
// destroying them.
class Element : public QWidget {
  Q_OBJECT
public:
  explicit Element(QWidget *parent = nullptr);
  ~Element() override;

  // A copy of the channel as the outputs read it (name, unit, colour, type,
  // divisor, role, value texts, on/off and group state), without row widgets
  // and group buttons. It shares the document's values and time stamps,
  // which stay as long as the document, and owns no time axis. Made on the
  // GUI thread for work elsewhere, which then never sees the user's edits.
  std::unique_ptr<Element> abbild() const;

  // Builds the row widgets once: one set per attached group button, or one set
  // when the channel is in no group. Call after the definition was applied and
  // the group buttons were attached.
  void erzeugeWidgets();

  // Widget slots for the selection panels. Per panel fetch naechsteCheckBox()
  // first, then the other two: they come from the same slot. Without group
  // buttons all three always return the single set; asking for more slots than
  // exist keeps returning the last one. Null before erzeugeWidgets().
  QCheckBox *naechsteCheckBox();
  QPushButton *aktuellerFarbButton() const;
  QLineEdit *aktuellesTextFeld() const;
  int getWidgetIndex() const { return widgetIndex; }
  // Starts handing out widget slots from the first one again (-1).
  void setWidgetIndex(int i) { widgetIndex = i; }

  // Groups. False (and no change) when the button is already attached.
  bool addGruppenButton(QAbstractButton *button);
  bool hatGruppenButton(QWidget *button) const;
  bool istInGruppe() const { return inGruppe; }

  // State and attributes.
  void setAktiv(bool on);
  bool getAktiv() const { return aktiv; }
  bool getGruppeSichtbar() const { return gruppeSichtbar; }
  // Whether a group of the channel is selected (or it is in none); the
  // loading steps set it from the definition, the group buttons change it.
  void setGruppeSichtbar(bool on) { gruppeSichtbar = on; }
  void setFarbe(const QColor &c);
  QColor getFarbe() const { return farbe; }
  qint32 getRgbWert() const { return rgbWert; }
  // Whether the colour is the user's (a definition file's FARBE or the
  // colour dialog) rather than one given by default: the chart keeps the
  // user's and may give a default colour another free one.
  void setFarbeGewaehlt(bool gewaehlt) { farbeGewaehlt = gewaehlt; }
  bool getFarbeGewaehlt() const { return farbeGewaehlt; }
  void setBezeichnung(const QString &text) { bezeichnung = text; }
  QString getBezeichnung() const { return bezeichnung; }
  QStringList getGruppenNamen() const { return gruppenNamen; }

  void setLayer(bool on) { layer = on; }
  bool getLayer() const { return layer; }
  void setEingang(bool on) { eingang = on; }
  bool getEingang() const { return eingang; }
  void setTyp(quint8 t) { typ = t; }
  quint8 getTyp() const { return typ; }
  Kanalart art() const { return kanalart(typ); }
  bool wirdGezeichnet() const { return ::wirdGezeichnet(art()); }
  bool imLivePanel() const { return ::imLivePanel(art()); }
  void setTeiler(double t) { teiler = t; }
  double getTeiler() const { return teiler; }
  void setWarnung(double w) { warnung = w; }
  double getWarnung() const { return warnung; }
  void setDatenSatzIndex(int i) { datenSatzIndex = i; }
  int getDatenSatzIndex() const { return datenSatzIndex; }
  void setEinheit(const QString &e) { einheit = e; }
  QString getEinheit() const { return einheit; }
  void setIndex(int i) { index = i; }
  int getIndex() const { return index; }
  void setAnzahlWerte(int n) { anzahlWerte = n; }
  int getAnzahlWerte() const { return anzahlWerte; }
  void setRohwerte(const double *werte) { rohwerte = werte; }
  const double *getRohwerte() const { return rohwerte; }
  void setZeitachse(double *achse) { zeitachse = achse; }
  double *getZeitachse() const { return zeitachse; }
  void setZeitstempel(const QDateTime *stempel) { zeitstempel = stempel; }
  const QDateTime *getZeitstempel() const { return zeitstempel; }

  // The channel's role in the installation; gesetzt when a definition file
  // or the user gave it (else the program proposes one, see rollen::zuordnen).
  void setRolle(Rolle r, bool gesetzt = true) {
    rolle = r;
    rolleGesetzt = gesetzt;
  }
  Rolle getRolle() const { return rolle; }
  bool getRolleGesetzt() const { return rolleGesetzt; }

  const QList<WertText> &getWertTexte() const { return wertTexte; }
  // The text of the first value text for exactly this reading ("Solarbetrieb"
  // for 1), or an empty string when none is for it. Every view that writes a
  // status as text asks here.
  QString wertText(double wert) const;
  // The same for a value read back from a drawn chart: the first text whose
  // value lies within `toleranz`; null when none does.
  QString wertTextNahe(double wert, double toleranz) const;
  void addWertText(const WertText &w) { wertTexte.append(w); }
  const QVector<int> &getGruppenIds() const { return gruppenIds; }
  void addGruppenId(int id) { gruppenIds.append(id); }

  // A value of this channel as it is shown everywhere (cross-hair readout,
  // chart labels, table, live panel): the locale's decimal separator, as
  // many decimals as the divisor gives (10 -> one, 100 -> two, 1 -> none)
  // and the unit after a space ("45,3 °C"). Empty for a missing value
  // (1.7e308) or one that is no number. Without a locale the charts'
  // language (chart::ChartFormat::locale()).
  QString alsText(double wert) const;
  QString alsText(double wert, const QLocale &locale) const;
  // The decimals of a divisor: 0 for 1 or less, log10 rounded up above.
  static int dezimalen(double teiler);

  // Number of built widget sets (0 before erzeugeWidgets()).
  int anzahlWidgetSaetze() const { return int(kanalCheckBoxen.size()); }
  QCheckBox *checkBox(int i) const;
  QPushButton *farbButton(int i) const;
  QLineEdit *textFeld(int i) const;

  // "QPushButton{background-color: rgb(r,g,b)}" for a colour.
  static QString farbStyleSheet(const QColor &c);

public slots:
  void onGruppenButton_clicked(bool value);
  void onKanalCheckBox_clicked(bool value);
  void onFarbwahlButton_clicked();
  void onText_changed(QString text);

private:
  void setzeFarbStyleSheets();

  bool layer;
  bool inGruppe;
  bool eingang;
  bool gruppeSichtbar;
  bool aktiv;
  const double *rohwerte;
  double *zeitachse; // owned by the first channel of a document, shared by the others
  double warnung;
  int datenSatzIndex;
  qint32 rgbWert; // 0xRRGGBB, always in step with farbe
  bool farbeGewaehlt = false;
  int widgetIndex;
  QString einheit;
  QStringList gruppenNamen;
  QList<WertText> wertTexte;
  QVector<int> gruppenIds;
  QVector<QAbstractButton *> gruppenButtons; // not owned
  const QDateTime *zeitstempel;
  QColor farbe;
  QString bezeichnung;
  double teiler;
  int index;
  quint8 typ;
  Rolle rolle = Rolle::Keine;
  bool rolleGesetzt = false;
  // Owned. Held through QPointer because the panels reparent the widgets: when a
  // panel goes first, the widgets die with it and must not be deleted again.
  QVector<QPointer<QCheckBox>> kanalCheckBoxen;
  QVector<QPointer<QPushButton>> farbButtons;
  QVector<QPointer<QLineEdit>> textFelder;
  int anzahlWerte;
};

#endif // ELEMENT_H
