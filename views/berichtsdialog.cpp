/*
 * Collects what a service report should contain: a day range inside the logged days, seven content
 * check boxes, a period choice, the installation text and the technician. The constructor fills
 * the widgets with defaults and then overrides them from the settings group that gruppe derives
 * from the definition key. merken writes the same keys back, so the next dialog for that key
 * starts from these choices. The getters read the widgets directly, and von()/bis() put the two
 * dates in order.
 */
#include "berichtsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace {

QString gruppe(const QString &schluessel) {
  // The definition's path as a settings key: slashes would open subgroups.
  QString s = schluessel.isEmpty() ? QStringLiteral("Standard") : schluessel;
  s.replace(QLatin1Char('/'), QLatin1Char('|'));
  s.replace(QLatin1Char('\\'), QLatin1Char('|'));
  return QStringLiteral("Servicebericht/") + s;
}

} // namespace

BerichtsDialog::BerichtsDialog(const QDate &erster, const QDate &letzter, const QString &schluessel,
                               const QString &anlagenText, QWidget *parent)
    : QDialog(parent), schluessel(schluessel) {
  setObjectName(QStringLiteral("BerichtsDialog"));
  setWindowTitle(tr("Servicebericht"));
  auto *layout = new QVBoxLayout(this);

  auto *form = new QFormLayout;
  vonFeld = new QDateEdit(erster, this);
  bisFeld = new QDateEdit(letzter, this);
  for (QDateEdit *f : {vonFeld, bisFeld}) {
    f->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    f->setCalendarPopup(true);
    // Both fields accept only the logged days, but nothing keeps von before bis; von() and bis()
    // sort the two dates instead.
    f->setDateRange(erster, letzter);
  }
  vonFeld->setObjectName(QStringLiteral("von"));
  bisFeld->setObjectName(QStringLiteral("bis"));
  form->addRow(tr("Von:"), vonFeld);
  form->addRow(tr("Bis:"), bisFeld);
  layout->addLayout(form);

  auto *inhalt = new QGroupBox(tr("Inhalt"), this);
  auto *raster = new QGridLayout(inhalt);
  // The object name given here is also the settings key the constructor and merken use for the
  // box.
  const auto box = [&](const QString &text, const char *name, int zeile, int spalte) {
    auto *c = new QCheckBox(text, inhalt);
    c->setObjectName(QLatin1String(name));
    c->setChecked(true);
    raster->addWidget(c, zeile, spalte);
    return c;
  };
  zusammenfassung = box(tr("Zusammenfassung"), "zusammenfassung", 0, 0);
  befunde = box(tr("Befunde"), "befunde", 0, 1);
  ertrag = box(tr("Ertrag"), "ertrag", 1, 0);
  betrieb = box(tr("Betriebsstatistik"), "betrieb", 1, 1);
  abdeckung = box(tr("Datenabdeckung"), "abdeckung", 2, 0);
  eingaenge = box(tr("Tabellen der Eingänge"), "eingaenge", 2, 1);
  charts = box(tr("Diagramme"), "charts", 3, 0);
  takt = new QComboBox(inhalt);
  takt->setObjectName(QStringLiteral("takt"));
  // inhalte() casts the current index straight to Inhalte::Takt, so these items must stay in the
  // enum's order.
  takt->addItems({tr("je Woche, ab drei Monaten je Monat"), tr("je Woche"), tr("je Monat")});
  raster->addWidget(takt, 3, 1);
  layout->addWidget(inhalt);

  auto *texte = new QFormLayout;
  anlage = new QPlainTextEdit(this);
  anlage->setObjectName(QStringLiteral("anlage"));
  anlage->setPlainText(anlagenText);
  anlage->setMaximumHeight(fontMetrics().lineSpacing() * 7);
  technikerFeld = new QLineEdit(this);
  technikerFeld->setObjectName(QStringLiteral("techniker"));
  texte->addRow(tr("Anlage:"), anlage);
  texte->addRow(tr("Techniker:"), technikerFeld);
  layout->addLayout(texte);

  auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(knoepfe);

  // The last choices for this definition.
  QSettings s;
  s.beginGroup(gruppe(schluessel));
  for (QCheckBox *c : {zusammenfassung, befunde, ertrag, betrieb, abdeckung, eingaenge, charts})
    c->setChecked(s.value(c->objectName(), true).toBool());
  // A stored index outside the three items is clamped, so 5 becomes 2; a missing one selects the
  // first item.
  takt->setCurrentIndex(qBound(0, s.value(QStringLiteral("takt"), 0).toInt(), 2));
  // Only a stored key replaces the passed installation text, so the first report shows the passed
  // text. A stored empty text does replace it.
  if (s.contains(QStringLiteral("anlage")))
    anlage->setPlainText(s.value(QStringLiteral("anlage")).toString());
  technikerFeld->setText(s.value(QStringLiteral("techniker")).toString());
}

QDate BerichtsDialog::von() const {
  // Crossed dates are swapped: von 10.05. and bis 03.05. give von() 03.05. and bis() 10.05.
  return qMin(vonFeld->date(), bisFeld->date());
}

QDate BerichtsDialog::bis() const {
  return qMax(vonFeld->date(), bisFeld->date());
}

servicebericht::Inhalte BerichtsDialog::inhalte() const {
  servicebericht::Inhalte i;
  i.zusammenfassung = zusammenfassung->isChecked();
  i.befunde = befunde->isChecked();
  i.ertrag = ertrag->isChecked();
  i.betrieb = betrieb->isChecked();
  i.abdeckung = abdeckung->isChecked();
  i.eingaenge = eingaenge->isChecked();
  i.charts = charts->isChecked();
  i.takt = static_cast<servicebericht::Inhalte::Takt>(takt->currentIndex());
  return i;
}

QString BerichtsDialog::anlagenText() const {
  return anlage->toPlainText();
}

QString BerichtsDialog::techniker() const {
  return technikerFeld->text();
}

// The dates are not stored. Nothing in this class calls this method, so the caller decides when
// the choices are kept.
void BerichtsDialog::merken() const {
  QSettings s;
  s.beginGroup(gruppe(schluessel));
  for (QCheckBox *c : {zusammenfassung, befunde, ertrag, betrieb, abdeckung, eingaenge, charts})
    s.setValue(c->objectName(), c->isChecked());
  s.setValue(QStringLiteral("takt"), takt->currentIndex());
  s.setValue(QStringLiteral("anlage"), anlage->toPlainText());
  s.setValue(QStringLiteral("techniker"), technikerFeld->text());
}
