/*
 * Builds and owns the designer form Ui::LiveView, and stores the status and balance channel lists
 * it is handed. It re-applies the form's translated texts on request, while showValues and the two
 * text helpers return without output.
 */
#include "liveview.h"
#include "ui_liveview.h"

// Placeholder until the panel lands.

#include "element.h"

LiveView::LiveView(QWidget *parent) : QWidget(parent), ui(new Ui::LiveView) {
  ui->setupUi(this);
}
LiveView::~LiveView() {
  delete ui;
}
// Only the lists are emptied; the Elements they point to are left alone.
void LiveView::clear() {
  statusChannels.clear();
  balanceChannels.clear();
}
void LiveView::setStatusChannels(const QList<Element *> &k) {
  statusChannels = k;
}
void LiveView::setBalanceChannels(const QList<Element *> &k) {
  balanceChannels = k;
}
void LiveView::showValues(int) {}
void LiveView::retranslate() {
  ui->retranslateUi(this);
}
QString LiveView::statusText(const Element *, int) {
  return {};
}
QString LiveView::bilanzText(const Element *, int) {
  return {};
}
