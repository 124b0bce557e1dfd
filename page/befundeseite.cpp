/*
 * Presents the result of a findings check in a sortable tree, together with a status line and a
 * line naming the rules that could not be checked. zeige fills the tree from a befunde::Ergebnis
 * and keeps a copy in angezeigt. That copy is what the double-click signal's index, ergebnis() and
 * titel() refer to. leeren and rechnet reset this copy and the labels. The check box and button
 * only forward their signals.
 */
#include "befundeseite.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column order of the tree; SpAnzahl is the column count, and SpBedeutung is the last visible
// column.
enum Spalte { SpSchwere, SpRegel, SpKanaele, SpVon, SpBis, SpKennzahl, SpBedeutung, SpAnzahl };

// Sorts by the number kept under Qt::UserRole where there is one.
class Eintrag : public QTreeWidgetItem {
public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // Compares by the Qt::UserRole value of the sort column when both items have one. Equal values
  // are ordered by start time. Columns without such a value fall back to Qt's text comparison, and
  // that includes Regel, whose index sits at UserRole + 1.
  bool operator<(const QTreeWidgetItem &o) const override {
    // Without a tree, column 0 (severity) is used.
    const int s = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant a = data(s, Qt::UserRole), b = o.data(s, Qt::UserRole);
    if (a.isValid() && b.isValid() && a != b)
      return a.toLongLong() < b.toLongLong();
    if (a.isValid() && b.isValid())
      return data(SpVon, Qt::UserRole).toLongLong() < o.data(SpVon, Qt::UserRole).toLongLong();
    return QTreeWidgetItem::operator<(o);
  }
};

// Fehler, and any value outside the switch, gets the critical icon.
QIcon schwereSymbol(befunde::Schwere s, const QWidget *w) {
  switch (s) {
  case befunde::Schwere::Hinweis:
    return w->style()->standardIcon(QStyle::SP_MessageBoxInformation);
  case befunde::Schwere::Warnung:
    return w->style()->standardIcon(QStyle::SP_MessageBoxWarning);
  case befunde::Schwere::Fehler:
    break;
  }
  return w->style()->standardIcon(QStyle::SP_MessageBoxCritical);
}

} // namespace

BefundeSeite::BefundeSeite(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BefundeSeite"));
  auto *layout = new QVBoxLayout(this);
  auto *kopf = new QHBoxLayout;
  stand = new QLabel(this);
  schattierenBox = new QCheckBox(this);
  schattierenBox->setObjectName(QStringLiteral("checkBox_Schattieren"));
  grenzenKnopf = new QPushButton(this);
  grenzenKnopf->setObjectName(QStringLiteral("button_Grenzen"));
  kopf->addWidget(stand, 1);
  kopf->addWidget(schattierenBox);
  kopf->addWidget(grenzenKnopf);
  layout->addLayout(kopf);
  baum = new QTreeWidget(this);
  baum->setObjectName(QStringLiteral("treeWidget_Befunde"));
  baum->setRootIsDecorated(false);
  baum->setAlternatingRowColors(true);
  baum->setColumnCount(SpAnzahl);
  // Clicking a header sorts the list by that column.
  baum->setSortingEnabled(true);
  baum->setWordWrap(true);
  layout->addWidget(baum, 1);
  nichtGeprueft = new QLabel(this);
  nichtGeprueft->setWordWrap(true);
  layout->addWidget(nichtGeprueft);
  // The index is stored on the item rather than taken from its row, so it still holds after
  // sorting. Items without it emit nothing.
  connect(baum, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
    const QVariant i = item->data(SpRegel, Qt::UserRole + 1);
    if (i.isValid())
      emit befundGewaehlt(i.toInt());
  });
  connect(schattierenBox, &QCheckBox::toggled, this, &BefundeSeite::schattierenGeaendert);
  connect(grenzenKnopf, &QPushButton::clicked, this, &BefundeSeite::grenzenGewuenscht);
  retranslate();
  leeren();
}

void BefundeSeite::retranslate() {
  // The order of the labels has to follow the Spalte enum.
  baum->setHeaderLabels(
      {tr("Schwere"), tr("Regel"), tr("Kanäle"), tr("Von"), tr("Bis"), tr("Kennzahl"), tr("Bedeutung")});
  schattierenBox->setText(tr("Alle Befunde im Diagramm schattieren"));
  grenzenKnopf->setText(tr("Grenzen..."));
}

void BefundeSeite::leeren() {
  baum->clear();
  // Resetting the kept result keeps ergebnis() and titel() from reporting findings that are no
  // longer listed.
  angezeigt = befunde::Ergebnis();
  berechnet = false;
  stand->clear();
  nichtGeprueft->clear();
}

void BefundeSeite::rechnet() {
  leeren();
  stand->setText(tr("Die Befunde werden berechnet..."));
}

void BefundeSeite::zeige(const befunde::Eingabe &e, const befunde::Ergebnis &r) {
  // Sorting is off while items are added and switched on once afterwards, so the list is sorted a
  // single time.
  baum->setSortingEnabled(false);
  baum->clear();
  angezeigt = r;
  berechnet = true;
  const QLocale ort;
  const QString zeitForm = QStringLiteral("dd.MM.yyyy hh:mm");
  for (int i = 0; i < r.befunde.size(); ++i) {
    const befunde::Befund &b = r.befunde[i];
    auto *item = new Eintrag(baum);
    item->setIcon(SpSchwere, schwereSymbol(b.schwere, this));
    item->setText(SpSchwere, befunde::schwereText(b.schwere));
    // Severity is stored negated, so an ascending sort reverses the enum order.
    item->setData(SpSchwere, Qt::UserRole, -int(b.schwere));
    item->setText(SpRegel, befunde::regelTitel(b.regel));
    // i is the finding's position in r.befunde, which becomes angezeigt, so befundGewaehlt indexes
    // ergebnis().befunde.
    item->setData(SpRegel, Qt::UserRole + 1, i);
    item->setText(SpKanaele, befunde::kanalNamen(e, b));
    item->setText(SpVon, b.von.toString(zeitForm));
    // Milliseconds since the epoch sort by time; the dd.MM text would sort by day of month first.
    item->setData(SpVon, Qt::UserRole, b.von.toMSecsSinceEpoch());
    item->setText(SpBis, b.bis.toString(zeitForm));
    item->setData(SpBis, Qt::UserRole, b.bis.toMSecsSinceEpoch());
    item->setText(SpKennzahl, befunde::kennzahlText(b));
    QString text = befunde::bedeutung(b.regel);
    if (!b.zusatz.isEmpty())
      text += QLatin1Char(' ') + b.zusatz;
    item->setText(SpBedeutung, text);
    item->setToolTip(SpBedeutung, text);
  }
  baum->setSortingEnabled(true);
  baum->sortByColumn(SpVon, Qt::AscendingOrder);
  // Every column except Bedeutung is fitted to its contents; Bedeutung wraps and carries the full
  // text as its tool tip.
  for (int c = 0; c < SpBedeutung; ++c)
    baum->resizeColumnToContents(c);
  if (r.befunde.isEmpty())
    stand->setText(tr("Keine Befunde: keine Regel hat in diesem Logging etwas gefunden."));
  else
    stand->setText(tr("Doppelklick zeigt die Zeit des Befunds im Diagramm."));
  QStringList nicht;
  // Each unchecked rule becomes "title (es fehlt: roles)", and the rules are joined with "; ".
  for (const befunde::NichtGeprueft &n : r.nichtGeprueft) {
    QStringList rollenNamen;
    for (Rolle rolle : n.fehlend)
      rollenNamen << rollen::name(rolle);
    nicht
        << tr("%1 (es fehlt: %2)").arg(befunde::regelTitel(n.regel), rollenNamen.join(QStringLiteral(", ")));
  }
  nichtGeprueft->setText(nicht.isEmpty() ? QString()
                                         : tr("Nicht geprüft: %1. Rollen legen Sie unter \"Auswahl\" fest.")
                                               .arg(nicht.join(QStringLiteral("; "))));
}

QString BefundeSeite::titel() const {
  // The plain title is used before any result is shown and when it has no findings.
  if (!berechnet || angezeigt.befunde.isEmpty())
    return tr("Befunde");
  return tr("Befunde (%1)").arg(befunde::anzahlText(angezeigt));
}

bool BefundeSeite::schattieren() const {
  return schattierenBox->isChecked();
}
