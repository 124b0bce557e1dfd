/*
 * Edits the limits at which the findings rules report, one table row per entry of
 * befunde::einstellungen(), and loads and stores them under the settings group "Befunde". The row
 * index doubles as the index into Grenzen::wert, while values go back into a Grenzen by each
 * entry's name. bearbeiten builds the dialog from given limits and copies grenzen() back only on
 * OK. gespeicherte and speichern work without a dialog, and speichern writes only values that
 * differ from a default-constructed Grenzen.
 */
#include "befundedialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "dialogseam.h"

namespace {

const char *const Gruppe = "Befunde";

// Whole numbers need no decimals and anything else gets two: 5.0 gives 0, 0.25 gives 2.
int stellen(double wert) {
  return wert == std::floor(wert) ? 0 : 2;
}

} // namespace

BefundeDialog::BefundeDialog(const befunde::Grenzen &g, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BefundeDialog"));
  setWindowTitle(tr("Grenzen der Befunde"));
  auto *layout = new QVBoxLayout(this);
  auto *hinweis = new QLabel(
      tr("Ab diesen Werten melden die Regeln einen Befund. Höhere Grenzen melden weniger, aber auch echte "
         "Fehler später."),
      this);
  hinweis->setWordWrap(true);
  layout->addWidget(hinweis);
  const QVector<befunde::Einstellung> &t = befunde::einstellungen();
  tabelle = new QTableWidget(int(t.size()), 3, this);
  tabelle->setHorizontalHeaderLabels({tr("Grenze"), tr("Wert"), tr("Name")});
  tabelle->verticalHeader()->hide();
  for (int i = 0; i < t.size(); ++i) {
    auto *text = new QTableWidgetItem(QCoreApplication::translate("Befunde", t[i].beschreibung));
    text->setFlags(Qt::ItemIsEnabled);
    tabelle->setItem(i, 0, text);
    auto *feld = new QDoubleSpinBox(tabelle);
    // Decimals are set before range and value because the spin box rounds both to its current
    // decimals. A minimum of 0.5 with a whole default still shows two places.
    feld->setDecimals(qMax(stellen(t[i].standard), stellen(t[i].minimum)));
    feld->setRange(t[i].minimum, t[i].maximum);
    // Set after the range, so a passed value outside minimum..maximum is clamped to the nearer
    // bound.
    feld->setValue(g.wert(i));
    feld->setSuffix(t[i].einheit[0] != '\0' ? QStringLiteral(" ") + QString::fromUtf8(t[i].einheit)
                                            : QString());
    tabelle->setCellWidget(i, 1, feld);
    auto *name = new QTableWidgetItem(QString::fromLatin1(t[i].name));
    name->setFlags(Qt::ItemIsEnabled);
    tabelle->setItem(i, 2, name);
  }
  tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  tabelle->resizeColumnToContents(1);
  tabelle->resizeColumnToContents(2);
  layout->addWidget(tabelle);
  auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // The reset button neither accepts nor rejects; it only refills the spin boxes, so Cancel still
  // discards the defaults.
  QPushButton *standard = knoepfe->addButton(tr("Standardwerte"), QDialogButtonBox::ResetRole);
  connect(standard, &QPushButton::clicked, this, &BefundeDialog::standardwerte);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(knoepfe);
  resize(720, 520);
}

befunde::Grenzen BefundeDialog::grenzen() const {
  // Starts from the defaults, so a row without a spin box leaves its entry at the default.
  befunde::Grenzen g;
  const QVector<befunde::Einstellung> &t = befunde::einstellungen();
  for (int i = 0; i < t.size(); ++i)
    if (auto *feld = qobject_cast<QDoubleSpinBox *>(tabelle->cellWidget(i, 1)))
      g.setze(QString::fromLatin1(t[i].name), feld->value());
  return g;
}

void BefundeDialog::standardwerte() {
  const befunde::Grenzen g;
  for (int i = 0; i < tabelle->rowCount(); ++i)
    if (auto *feld = qobject_cast<QDoubleSpinBox *>(tabelle->cellWidget(i, 1)))
      feld->setValue(g.wert(i));
}

bool BefundeDialog::bearbeiten(QWidget *parent, befunde::Grenzen *grenzen) {
  BefundeDialog dialog(*grenzen, parent);
  if (DialogSeam::exec(&dialog) != QDialog::Accepted)
    return false;
  *grenzen = dialog.grenzen();
  return true;
}

// Each entry whose key is missing or does not convert to a number keeps its default; the others
// are set by name.
befunde::Grenzen BefundeDialog::gespeicherte() {
  befunde::Grenzen g;
  QSettings einstellungen;
  einstellungen.beginGroup(QLatin1String(Gruppe));
  for (const befunde::Einstellung &z : befunde::einstellungen()) {
    bool ok = false;
    const double w = einstellungen.value(QLatin1String(z.name)).toDouble(&ok);
    if (ok)
      g.setze(QString::fromLatin1(z.name), w);
  }
  return g;
}

void BefundeDialog::speichern(const befunde::Grenzen &g) {
  QSettings einstellungen;
  einstellungen.beginGroup(QLatin1String(Gruppe));
  // A default-constructed Grenzen gives the comparison value for each index.
  const befunde::Grenzen standard;
  const QVector<befunde::Einstellung> &t = befunde::einstellungen();
  for (int i = 0; i < t.size(); ++i) {
    // Only what differs from the default: a later default then still applies.
    if (g.wert(i) != standard.wert(i))
      einstellungen.setValue(QLatin1String(t[i].name), g.wert(i));
    else
      einstellungen.remove(QLatin1String(t[i].name));
  }
}
