/*
 * Fills the side panel's fixed label rows, 5 status and 15 balance rows from the form, reached by
 * index through four lookup functions. The chart first hands over the channel lists, which show a
 * frame and name the rows. showValues then writes each row's text for one record via statusText or
 * bilanzText. A list longer than its rows shows the frame but neither names nor values any row.
 * clear hides everything again and resets each value to the no-value text.
 */
#include "liveview.h"
#include "ui_liveview.h"

#include <QLabel>
#include <QLocale>
#include <cmath>

#include "dozuzivging.h"
#include "element.h"
#include "wertformat.h"

namespace {

// Row counts of the form; the lookup arrays below must have exactly these lengths.
constexpr int StatusZeilen = 5;
constexpr int BilanzZeilen = 15;

// The channel's reading at a record, or null when there is none to show.
const double *wertBei(const Element *kanal, int satz) {
  // A null channel, a negative record (a gap) or a missing value array all give no reading.
  if (!kanal || satz < 0 || !kanal->getRohwerte())
    return nullptr;
  const double *v = kanal->getRohwerte() + satz;
  // Not a number is no reading either; it has no text and no integer.
  if (*v == KEIN_WERT || std::isnan(*v))
    return nullptr;
  return v;
}

} // namespace

LiveView::LiveView(QWidget *parent) : QWidget(parent), ui(new Ui::LiveView) {
  ui->setupUi(this);
  // Nothing to show until the chart hands over its channels; rows left over
  // from the form would read "TextLabel" and "n.V.".
  clear();
}

LiveView::~LiveView() {
  delete ui;
}

void LiveView::clear() {
  ui->frame_Status->hide();
  ui->frame_Bilanz->hide();
  for (int i = 0; i < StatusZeilen; ++i) {
    statusName(i)->hide();
    statusWert(i)->hide();
    // Each value row also gets the no-value text, so showing a row later never starts from a stale
    // reading.
    statusWert(i)->setText(wertformat::keinWert());
  }
  for (int i = 0; i < BilanzZeilen; ++i) {
    bilanzName(i)->hide();
    bilanzWert(i)->hide();
    bilanzWert(i)->setText(wertformat::keinWert());
  }
  // With the lists forgotten, showValues writes nothing and hatKanaele is false until new lists
  // arrive.
  statusChannels.clear();
  balanceChannels.clear();
}

// The column is narrow: names wrap and give way to the values (the form lets
// them shrink); a name cut short is shown whole as the row's tool tip.
void LiveView::setStatusChannels(const QList<Element *> &kanaele) {
  statusChannels = kanaele;
  // The stored list is replaced even when empty, but the frame is then left as it was.
  if (kanaele.isEmpty())
    return;
  ui->frame_Status->show();
  // More channels than rows: the frame is shown but no row is named, and showValues skips this
  // list.
  if (kanaele.size() > StatusZeilen)
    return;
  for (int i = 0; i < kanaele.size(); ++i) {
    // The colon goes on the visible name only; the tool tip keeps the plain name.
    statusName(i)->setText(kanaele.at(i)->getBezeichnung() + QLatin1Char(':'));
    statusName(i)->setToolTip(kanaele.at(i)->getBezeichnung());
    statusName(i)->show();
    statusWert(i)->show();
  }
}

void LiveView::setBalanceChannels(const QList<Element *> &kanaele) {
  balanceChannels = kanaele;
  if (kanaele.isEmpty())
    return;
  ui->frame_Bilanz->show();
  if (kanaele.size() > BilanzZeilen)
    return;
  for (int i = 0; i < kanaele.size(); ++i) {
    bilanzName(i)->setText(kanaele.at(i)->getBezeichnung() + QLatin1Char(':'));
    bilanzName(i)->setToolTip(kanaele.at(i)->getBezeichnung());
    bilanzName(i)->show();
    bilanzWert(i)->show();
  }
}

void LiveView::showValues(int satz) {
  // Same size guard as in the setters, so a list too long for the rows is never indexed past the
  // last label.
  if (statusChannels.size() <= StatusZeilen)
    for (int i = 0; i < statusChannels.size(); ++i)
      statusWert(i)->setText(statusText(statusChannels.at(i), satz));
  if (balanceChannels.size() <= BilanzZeilen)
    for (int i = 0; i < balanceChannels.size(); ++i)
      bilanzWert(i)->setText(bilanzText(balanceChannels.at(i), satz));
}

void LiveView::retranslate() {
  // retranslateUi resets the form's texts, so the rows are named again from the stored lists.
  ui->retranslateUi(this);
  setStatusChannels(statusChannels);
  setBalanceChannels(balanceChannels);
}

QString LiveView::statusText(const Element *kanal, int satz) {
  const double *v = wertBei(kanal, satz);
  if (!v)
    return wertformat::keinWert();
  // Without value texts the formatted number is shown; otherwise the text for this reading.
  if (kanal->getWertTexte().isEmpty())
    return wertformat::kanalWert(kanal, satz);
  return kanal->wertText(*v);
}

QString LiveView::bilanzText(const Element *kanal, int satz) {
  // Unlike statusText, value texts are not consulted; balance rows always show the formatted
  // value.
  return wertformat::kanalWert(kanal, satz);
}

QLabel *LiveView::statusName(int i) const {
  // The array is built per call from the ui pointers; i must lie in [0, StatusZeilen).
  QLabel *const namen[StatusZeilen] = {ui->label_Status_1, ui->label_Status_2, ui->label_Status_3,
                                       ui->label_Status_4, ui->label_Status_5};
  return namen[i];
}

QLabel *LiveView::statusWert(int i) const {
  QLabel *const werte[StatusZeilen] = {ui->label_Value_1, ui->label_Value_2, ui->label_Value_3,
                                       ui->label_Value_4, ui->label_Value_5};
  return werte[i];
}

QLabel *LiveView::bilanzName(int i) const {
  // i must lie in [0, BilanzZeilen); the order of the labels is the row order.
  QLabel *const namen[BilanzZeilen] = {ui->label_Bilanz_1,  ui->label_Bilanz_2,  ui->label_Bilanz_3,
                                       ui->label_Bilanz_4,  ui->label_Bilanz_5,  ui->label_Bilanz_6,
                                       ui->label_Bilanz_7,  ui->label_Bilanz_8,  ui->label_Bilanz_9,
                                       ui->label_Bilanz_10, ui->label_Bilanz_11, ui->label_Bilanz_12,
                                       ui->label_Bilanz_13, ui->label_Bilanz_14, ui->label_Bilanz_15};
  return namen[i];
}

QLabel *LiveView::bilanzWert(int i) const {
  QLabel *const werte[BilanzZeilen] = {
      ui->label_Bilanz_Value_1,  ui->label_Bilanz_Value_2,  ui->label_Bilanz_Value_3,
      ui->label_Bilanz_Value_4,  ui->label_Bilanz_Value_5,  ui->label_Bilanz_Value_6,
      ui->label_Bilanz_Value_7,  ui->label_Bilanz_Value_8,  ui->label_Bilanz_Value_9,
      ui->label_Bilanz_Value_10, ui->label_Bilanz_Value_11, ui->label_Bilanz_Value_12,
      ui->label_Bilanz_Value_13, ui->label_Bilanz_Value_14, ui->label_Bilanz_Value_15};
  return werte[i];
}
