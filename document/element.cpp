/*
 * Implements the channel object: its attributes, the row widgets built for its group buttons, and
 * the slots that keep those widgets and the channel state in step. erzeugeWidgets() builds one
 * check box, colour button and name field per set. The panels then fetch these slot by slot
 * through naechsteCheckBox() and the two aktueller getters, which share widgetIndex. A click or
 * edit on any widget reaches a slot, which copies the new state to the sibling widgets and stores
 * it in the channel. Display text for values is derived from the divisor and the unit.
 */
#include "element.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <cmath>

#include "chartformat.h"
#include "dialogseam.h"

// widgetIndex starts at -1 so that the first naechsteCheckBox() call hands out slot 0; a divisor
// of 1 means values are shown without decimals.
Element::Element(QWidget *parent)
    : QWidget(parent), layer(false), inGruppe(false), eingang(false), gruppeSichtbar(false), aktiv(false),
      rohwerte(nullptr), zeitachse(nullptr), warnung(0.0), datenSatzIndex(0), rgbWert(0), widgetIndex(-1),
      zeitstempel(nullptr), teiler(1.0), index(0), typ(1), anzahlWerte(0) {}

Element::~Element() {
  // The row widgets usually sit in a panel by now; deleting them takes them
  // out of it. Those that went with their panel already are null here.
  for (const QPointer<QCheckBox> &w : std::as_const(kanalCheckBoxen))
    delete w.data();
  for (const QPointer<QPushButton> &w : std::as_const(farbButtons))
    delete w.data();
  for (const QPointer<QLineEdit> &w : std::as_const(textFelder))
    delete w.data();
  // Only the time axis is freed here; rohwerte and zeitstempel are left untouched.
  delete[] zeitachse;
}

// The time axis, widgetIndex, widgets and group buttons are not copied. The copy's destructor
// therefore frees nothing of the document, and its widget getters return null.
std::unique_ptr<Element> Element::abbild() const {
  auto k = std::make_unique<Element>();
  k->layer = layer;
  k->inGruppe = inGruppe;
  k->eingang = eingang;
  k->gruppeSichtbar = gruppeSichtbar;
  k->aktiv = aktiv;
  k->rohwerte = rohwerte;
  k->warnung = warnung;
  k->datenSatzIndex = datenSatzIndex;
  k->rgbWert = rgbWert;
  k->farbeGewaehlt = farbeGewaehlt;
  k->einheit = einheit;
  k->gruppenNamen = gruppenNamen;
  k->wertTexte = wertTexte;
  k->gruppenIds = gruppenIds;
  k->zeitstempel = zeitstempel;
  k->farbe = farbe;
  k->bezeichnung = bezeichnung;
  k->teiler = teiler;
  k->index = index;
  k->typ = typ;
  k->rolle = rolle;
  k->rolleGesetzt = rolleGesetzt;
  k->anzahlWerte = anzahlWerte;
  return k;
}

void Element::erzeugeWidgets() {
  // A second call does nothing, so the widgets already handed to the panels stay the same objects.
  if (!kanalCheckBoxen.isEmpty())
    return;
  const int n = int(gruppenButtons.size());
  // With buttons, their state rules (they start as the definition says).
  gruppeSichtbar = (n == 0);
  for (QAbstractButton *b : std::as_const(gruppenButtons))
    if (b && b->isChecked())
      gruppeSichtbar = true;

  QPalette palette;
  palette.setColor(QPalette::Button, farbe);
  // qMax(n, 1) gives one set even without group buttons; three attached buttons give three sets,
  // one per panel.
  for (int i = 0; i < qMax(n, 1); ++i) {
    auto *box = new QCheckBox;
    box->setChecked(aktiv);
    connect(box, &QCheckBox::clicked, this, &Element::onKanalCheckBox_clicked);
    kanalCheckBoxen.append(box);

    auto *knopf = new QPushButton;
    knopf->setPalette(palette);
    connect(knopf, &QPushButton::clicked, this, &Element::onFarbwahlButton_clicked);
    farbButtons.append(knopf);

    auto *feld = new QLineEdit;
    feld->setText(bezeichnung);
    connect(feld, &QLineEdit::textChanged, this, &Element::onText_changed);
    textFelder.append(feld);
  }
  setzeFarbStyleSheets();
}

QString Element::wertText(double wert) const {
  // The comparison is exact, so a reading of 0.999 finds no text meant for 1; wertTextNahe()
  // handles such values.
  for (const WertText &w : wertTexte)
    if (w.wert == wert)
      return w.text;
  return QString();
}

QString Element::farbStyleSheet(const QColor &c) {
  return QStringLiteral("QPushButton{background-color: rgb(%1,%2,%3)}")
      .arg(c.red())
      .arg(c.green())
      .arg(c.blue());
}

void Element::setzeFarbStyleSheets() {
  const QString sheet = farbStyleSheet(farbe);
  for (const QPointer<QPushButton> &knopf : std::as_const(farbButtons))
    if (knopf)
      knopf->setStyleSheet(sheet);
}

QCheckBox *Element::naechsteCheckBox() {
  if (kanalCheckBoxen.isEmpty())
    return nullptr;
  // Without group ids, or with a single set, every panel gets the same set and widgetIndex is not
  // advanced.
  if (gruppenIds.isEmpty() || kanalCheckBoxen.size() == 1)
    return kanalCheckBoxen.first().data();
  // Pre-increment from -1: with three sets the calls yield slots 0, 1, 2, 2, and so on, because
  // qBound clamps to the last slot.
  ++widgetIndex;
  return kanalCheckBoxen.value(qBound(0, widgetIndex, int(kanalCheckBoxen.size()) - 1)).data();
}

QPushButton *Element::aktuellerFarbButton() const {
  if (farbButtons.isEmpty())
    return nullptr;
  if (gruppenIds.isEmpty() || farbButtons.size() == 1)
    return farbButtons.first().data();
  // This reads widgetIndex without changing it, so it must follow naechsteCheckBox() for the same
  // panel; before any such call, -1 is clamped to slot 0.
  return farbButtons.value(qBound(0, widgetIndex, int(farbButtons.size()) - 1)).data();
}

QLineEdit *Element::aktuellesTextFeld() const {
  if (textFelder.isEmpty())
    return nullptr;
  if (gruppenIds.isEmpty() || textFelder.size() == 1)
    return textFelder.first().data();
  return textFelder.value(qBound(0, widgetIndex, int(textFelder.size()) - 1)).data();
}

QCheckBox *Element::checkBox(int i) const {
  // QVector::value() gives a default null QPointer for an index out of range, so these getters
  // return null instead of failing.
  return kanalCheckBoxen.value(i).data();
}
QPushButton *Element::farbButton(int i) const {
  return farbButtons.value(i).data();
}
QLineEdit *Element::textFeld(int i) const {
  return textFelder.value(i).data();
}

bool Element::addGruppenButton(QAbstractButton *button) {
  // Duplicates are refused so that the clicked signal is not connected twice and gruppenNamen gets
  // no second entry.
  if (!button || gruppenButtons.contains(button))
    return false;
  gruppenNamen.append(button->text());
  gruppenButtons.append(button);
  connect(button, &QAbstractButton::clicked, this, &Element::onGruppenButton_clicked);
  inGruppe = true;
  return true;
}

bool Element::hatGruppenButton(QWidget *button) const {
  for (QAbstractButton *b : gruppenButtons)
    if (b == button)
      return true;
  return false;
}

void Element::setAktiv(bool on) {
  for (const QPointer<QCheckBox> &box : std::as_const(kanalCheckBoxen))
    if (box)
      box->setChecked(on);
  aktiv = on;
}

QString Element::wertTextNahe(double wert, double toleranz) const {
  for (const WertText &w : wertTexte)
    if (qAbs(w.wert - wert) <= toleranz)
      return w.text.isNull() ? QString(QLatin1String("")) : w.text;
  return QString();
}

void Element::setFarbe(const QColor &c) {
  farbe = c;
  // The colour is packed as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000.
  rgbWert = (c.red() << 16) | (c.green() << 8) | c.blue();
}

int Element::dezimalen(double teiler) {
  if (!std::isfinite(teiler) || teiler <= 1)
    return 0;
  // The 1e-9 keeps an exact power of ten from rounding up when log10 comes out slightly above the
  // integer. For example, 10 gives 1, 100 gives 2, 50 (log10 1.699) gives 2, and anything above
  // 10^6 stays at 6.
  return qBound(0, int(std::ceil(std::log10(teiler) - 1e-9)), 6);
}

QString Element::alsText(double wert) const {
  return alsText(wert, chart::ChartFormat::locale());
}

QString Element::alsText(double wert, const QLocale &locale) const {
  // Anything from 1e300 upward counts as a missing reading and yields an empty string.
  if (!std::isfinite(wert) || wert >= 1e300)
    return QString();
  const QString zahl = chart::ChartFormat::localNumber(wert, dezimalen(teiler), locale);
  return einheit.isEmpty() ? zahl : zahl + QLatin1Char(' ') + einheit;
}

void Element::onGruppenButton_clicked(bool value) {
  // A checked button makes the channel visible at once; an unchecked one hides it only when no
  // other group button is still checked.
  if (value) {
    gruppeSichtbar = true;
    return;
  }
  gruppeSichtbar = false;
  for (QAbstractButton *b : std::as_const(gruppenButtons))
    if (b && b->isChecked())
      gruppeSichtbar = true;
}

void Element::onKanalCheckBox_clicked(bool value) {
  // The state is copied to the sets that belong to group buttons, stopping at the smaller count.
  // With no group buttons nothing is touched, and the single clicked box already holds the new
  // state.
  for (int i = 0; i < gruppenButtons.size() && i < kanalCheckBoxen.size(); ++i)
    if (kanalCheckBoxen[i])
      kanalCheckBoxen[i]->setChecked(value);
  aktiv = value;
}

void Element::onFarbwahlButton_clicked() {
  const QColor neu = DialogSeam::color(farbe, nullptr, tr("Farbe wählen"));
  // An invalid colour means the dialog was cancelled, and nothing changes.
  if (!neu.isValid())
    return;
  setFarbe(neu);
  farbeGewaehlt = true;
  QPalette palette;
  palette.setColor(QPalette::Button, farbe);
  for (const QPointer<QPushButton> &knopf : std::as_const(farbButtons))
    if (knopf)
      knopf->setPalette(palette);
  setzeFarbStyleSheets();
}

void Element::onText_changed(QString text) {
  // Only grouped channels mirror the text into the fields of the other sets; the name is stored
  // either way.
  if (inGruppe)
    for (int i = 0; i < gruppenButtons.size() && i < textFelder.size(); ++i)
      if (textFelder[i])
        textFelder[i]->setText(text);
  bezeichnung = text;
}
