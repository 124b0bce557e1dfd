/*
 * Edits channel roles with one combo box per channel in a scrollable form. Each box holds the
 * computed proposal and then every role, preselected from the channel's current state. uebernehmen
 * writes back only the boxes that differ from that state. bearbeiten applies them only when the
 * dialog is accepted.
 */
#include "rollendialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "dialogseam.h"
#include "element.h"
#include "rolle.h"

namespace {

// Combo entries: 0 the proposal, 1 "keine", then the roles in their order.
int eintragVon(const Element *k) {
  // A channel without a role of its own shows the proposal entry.
  if (!k->getRolleGesetzt())
    return 0;
  // Rolle::Keine maps to entry 1 and any other set role r to int(r) + 1, e.g. a role of value 2 to
  // entry 3.
  return k->getRolle() == Rolle::Keine ? 1 : int(k->getRolle()) + 1;
}

} // namespace

RollenDialog::RollenDialog(const QVector<Element *> &k, QWidget *parent) : QDialog(parent), kanaele(k) {
  setObjectName(QStringLiteral("RollenDialog"));
  setWindowTitle(tr("Rollen der Kanäle"));
  auto *layout = new QVBoxLayout(this);
  auto *hinweis =
      new QLabel(tr("Die Befunde finden Kollektor, Speicher, Pumpen und Zähler über diese Rollen. "
                    "\"Vorschlag\" nimmt, was Name und Einheit nahelegen."),
                 this);
  hinweis->setWordWrap(true);
  layout->addWidget(hinweis);
  auto *flaeche = new QScrollArea(this);
  auto *innen = new QWidget(flaeche);
  auto *form = new QFormLayout(innen);
  const QVector<Rolle> vorschlaege = [&] {
    // The proposal each channel would get without a role of its own.
    QVector<Rolle> r;
    for (const Element *e : k)
      r << rollen::vorschlag(e->getBezeichnung(), e->getEinheit(), e->getEingang());
    return r;
  }();
  for (int i = 0; i < k.size(); ++i) {
    auto *feld = new QComboBox(innen);
    feld->addItem(tr("Vorschlag: %1").arg(rollen::name(vorschlaege[i])));
    for (int r = 0; r < rollen::anzahl; ++r)
      feld->addItem(rollen::name(Rolle(r)));
    feld->setCurrentIndex(eintragVon(k[i]));
    form->addRow(k[i]->getBezeichnung(), feld);
    // felder keeps the boxes in channel order, so felder[i] belongs to kanaele[i] in uebernehmen.
    felder << feld;
  }
  flaeche->setWidget(innen);
  flaeche->setWidgetResizable(true);
  layout->addWidget(flaeche, 1);
  auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(knoepfe);
  resize(460, 560);
}

bool RollenDialog::uebernehmen() {
  bool geaendert = false;
  for (int i = 0; i < kanaele.size(); ++i) {
    const int eintrag = felder[i]->currentIndex();
    // Boxes left on the channel's current entry are skipped, so untouched channels keep their
    // state and the result stays false when nothing moved.
    if (eintrag == eintragVon(kanaele[i]))
      continue;
    geaendert = true;
    // The proposal entry clears the channel's own role (Keine, not set) so the proposal applies
    // again; entry n stores Rolle(n - 1) as set.
    if (eintrag <= 0)
      kanaele[i]->setRolle(Rolle::Keine, false);
    else
      kanaele[i]->setRolle(Rolle(eintrag - 1), true);
  }
  return geaendert;
}

bool RollenDialog::bearbeiten(QWidget *parent, const QVector<Element *> &kanaele) {
  RollenDialog dialog(kanaele, parent);
  // Cancelling leaves every channel unchanged and reports no change.
  if (DialogSeam::exec(&dialog) != QDialog::Accepted)
    return false;
  return dialog.uebernehmen();
}
