#include "tabelle.h"
#include "ui_tabelle.h"

#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSet>
#include <cmath>

#include "copytable.h"
#include "dialogseam.h"
#include "dozuzivging.h"
#include "element.h"

namespace {

const QString TagFormat = QStringLiteral("dd.MM.yyyy");
const QColor MarkierungFarbe(215, 215, 215);

// The wait cursor for as long as a fill runs, also when the table goes
// meanwhile.
struct WarteCursor {
  WarteCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WarteCursor() { QApplication::restoreOverrideCursor(); }
  WarteCursor(const WarteCursor &) = delete;
  WarteCursor &operator=(const WarteCursor &) = delete;
};

// What a fill needs of a channel, taken once per fill.
struct Spalte {
  QPointer<Element> element;
  const double *werte = nullptr;
  QList<WertText> texte; // empty: numbers
  bool ganzzahl = false;
};

QString ganzzahlText(double wert) {
  const double r = std::round(wert);
  return QString::number(r == 0 ? 0.0 : r, 'f', 0);
}

// A status shows its value text; a reading without one shows its number, as
// the channel's other numbers are written.
QString zellText(const Spalte &s, double wert) {
  if (wert == KEIN_WERT)
    return QCoreApplication::translate("Tabelle", "Wert n.V.");
  if (!s.texte.isEmpty()) {
    const QString text = s.element->wertText(wert);
    if (!text.isEmpty())
      return text;
  }
  return s.ganzzahl ? ganzzahlText(wert) : s.element->zahlText(wert);
}

// Wide enough for the header and the usual cells, set once before the rows
// come (sizing to the contents of a filled day would look at every cell).
void spaltenBreiten(CopyTable *t, const QVector<Spalte> &spalten) {
  const QFontMetrics fm(t->font());
  const int rand = 2 * fm.averageCharWidth() + 4;
  auto breite = [&](int spalte, const QStringList &muster) {
    int b = t->horizontalHeader()->sectionSizeHint(spalte);
    for (const QString &m : muster)
      b = qMax(b, fm.horizontalAdvance(m) + rand);
    t->setColumnWidth(spalte, b);
  };
  breite(0, {QStringLiteral("00:00:00")});
  const QString fehlt = QCoreApplication::translate("Tabelle", "Wert n.V.");
  for (int k = 0; k < spalten.size(); ++k) {
    QStringList muster{fehlt, QStringLiteral("-1.000,00")};
    for (const WertText &w : spalten[k].texte)
      muster.append(w.text);
    breite(k + 1, muster);
  }
}

} // namespace

Tabelle::Tabelle(QWidget *parent) : QWidget(parent), ui(new Ui::Tabelle) {
  ui->setupUi(this);
  ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui->tableWidget->verticalHeader()->hide();
  // A marked row is centred exactly, not to the nearest whole row.
  ui->tableWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(ui->tableWidget, &CopyTable::newDataPoint, this, &Tabelle::onNewDataPoint);
}

Tabelle::~Tabelle() {
  delete ui;
}

CopyTable *Tabelle::tabellenWidget() const {
  return ui->tableWidget;
}

QComboBox *Tabelle::tagListe() const {
  return ui->comboBox;
}

bool Tabelle::setKanaele(const QVector<Element *> &neu) {
  if (neu.isEmpty()) {
    DialogSeam::information(this, tr("Kein Kanal ausgewählt"),
                            tr("Es ist aktuell kein Kanal aktiviert, Sie müssen unter Auswahl mindenstens "
                               "einen Kanal aktivieren."));
    return false;
  }
  kanaele = neu;
  auffrischen = true;
  unterbrechen(true);
  return true;
}

void Tabelle::setZeitraum(const Zeitraum &z) {
  zeitraum = z;
  auffrischen = true;
  // A date that comes back after another one has runs of its own in the
  // range; the list names it once and its day shows all its runs.
  tage.clear();
  QSet<QDate> gesehen;
  for (const TagBereich &b : std::as_const(zeitraum.tage))
    if (!gesehen.contains(b.datum)) {
      gesehen.insert(b.datum);
      tage.append(b.datum);
    }
  QStringList texte;
  texte.reserve(tage.size());
  for (const QDate &d : std::as_const(tage))
    texte.append(d.toString(TagFormat));
  ui->comboBox->clear();
  ui->comboBox->addItems(texte);
  const int i = int(tage.indexOf(tag));
  if (i >= 0)
    ui->comboBox->setCurrentIndex(i);
  unterbrechen(true);
}

void Tabelle::leeren() {
  unterbrechen(false);
  wartet = false;
  kanaele.clear();
  zeitraum = Zeitraum();
  tage.clear();
  tag = QDate();
  vorgemerkt = QDate();
  auffrischen = true;
  ui->comboBox->clear();
  ui->tableWidget->clear();
  ui->tableWidget->setRowCount(0);
  ui->tableWidget->setColumnCount(0);
}

void Tabelle::retranslate() {
  ui->retranslateUi(this);
  if (ui->tableWidget->columnCount() > 0)
    kopfZeile();
}

void Tabelle::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange)
    retranslate();
  QWidget::changeEvent(event);
}

void Tabelle::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (vorgemerkt.isValid()) {
    const QDate d = vorgemerkt;
    vorgemerkt = QDate();
    zeigeTag(d);
  }
}

void Tabelle::folgeTag(const QDate &datum) {
  if (!tage.contains(datum))
    return;
  if (isVisible()) {
    vorgemerkt = QDate();
    zeigeTag(datum);
  } else {
    vorgemerkt = datum;
  }
}

void Tabelle::zeigeTag(const QDate &datum) {
  if ((datum == tag && !auffrischen) || !tage.contains(datum))
    return;
  anfordern(Auftrag{datum, QTime(), false});
}

void Tabelle::zeigeDatenpunkt(const QDateTime &zeit) {
  if (!tage.contains(zeit.date()))
    return;
  anfordern(Auftrag{zeit.date(), zeit.time(), true});
}

// --- navigation -------------------------------------------------------------

void Tabelle::tagWaehlen(int index) {
  if (index < 0 || index >= tage.size())
    return;
  auffrischen = true;
  vorgemerkt = QDate();
  zeigeTag(tage.at(index));
  emit tagGewechselt(tage.at(index));
}

void Tabelle::on_Button_Datum_Last_clicked() {
  const int i = int(tage.indexOf(tag));
  tagWaehlen(i < 0 ? ui->comboBox->currentIndex() : qMax(0, i - 1));
}

void Tabelle::on_Butto_Datum_Next_clicked() {
  const int i = int(tage.indexOf(tag));
  tagWaehlen(i < 0 ? ui->comboBox->currentIndex() : qMin(int(tage.size()) - 1, i + 1));
}

void Tabelle::on_comboBox_activated(int index) {
  const QDate d = QDate::fromString(ui->comboBox->itemText(index), TagFormat);
  auffrischen = true;
  vorgemerkt = QDate();
  zeigeTag(d);
  if (d.isValid())
    emit tagGewechselt(d);
}

void Tabelle::onNewDataPoint(QTime zeit) {
  if (tag.isValid() && zeit.isValid())
    emit newDataPoint(QDateTime(tag, zeit));
}

// --- filling ----------------------------------------------------------------

void Tabelle::unterbrechen(bool wiederholen) {
  ++lauf;
  if (fuellt && wiederholen && !wartet) {
    wartend = laufend;
    wartet = true;
  }
}

void Tabelle::anfordern(const Auftrag &a) {
  wartend = a;
  wartet = true;
  ++lauf;
  // Events are processed while a day fills, so a request can come from
  // within a fill: the running fill stops at its next look and takes it
  // over, instead of a second fill running inside the first.
  if (fuellt)
    return;
  fuellt = true;
  const QPointer<Tabelle> selbst(this);
  const WarteCursor cursor;
  while (wartet) {
    wartet = false;
    laufend = wartend;
    if (!fuellen(laufend, selbst) && !selbst)
      return; // the widget is gone: nothing of it may be touched
  }
  fuellt = false;
}

void Tabelle::kopfZeile() {
  QStringList koepfe{tr("Uhrzeit")};
  for (const Element *e : std::as_const(kanaele)) {
    QString k = e->getBezeichnung();
    if (!e->getEinheit().isEmpty())
      k += QStringLiteral(" (") + e->getEinheit() + QLatin1Char(')');
    koepfe.append(k);
  }
  ui->tableWidget->setHorizontalHeaderLabels(koepfe);
}

bool Tabelle::fuellen(const Auftrag &a, const QPointer<Tabelle> &selbst) {
  if (!tage.contains(a.tag) || kanaele.isEmpty() || zeitraum.istLeer())
    return true;
  const quint64 meinLauf = lauf;
  tag = a.tag;
  ui->comboBox->setCurrentIndex(int(tage.indexOf(tag)));

  QVector<Spalte> spalten;
  spalten.reserve(kanaele.size());
  for (Element *e : std::as_const(kanaele)) {
    Spalte s;
    s.element = e;
    s.werte = e->getRohwerte();
    // The same cells whichever way the day was reached, by the day list or
    // from a data point of the chart.
    s.texte = e->getWertTexte();
    s.ganzzahl = e->art() == Kanalart::Information || e->art() == Kanalart::Status;
    spalten.append(s);
  }

  // The rows: the records of the day's runs at which some channel has a
  // value. The runs come with the range, so a day costs the same in a
  // logging of years as in one of a day.
  QVector<int> zeilen;
  const int letzterSatz = zeitraum.anzahl - 1;
  for (const TagBereich &b : std::as_const(zeitraum.tage)) {
    if (b.datum != a.tag)
      continue;
    for (int i = qMax(0, b.erster), ende = qMin(letzterSatz, b.letzter); i <= ende; ++i) {
      for (const Spalte &s : std::as_const(spalten))
        if (s.werte && s.werte[i] != KEIN_WERT) {
          zeilen.append(i);
          break;
        }
    }
  }

  CopyTable *t = ui->tableWidget;
  t->clear();
  t->setRowCount(0);
  t->setColumnCount(int(spalten.size()) + 1);
  kopfZeile();
  spaltenBreiten(t, spalten);
  t->setRowCount(int(zeilen.size()));
  int markiert = -1;
  for (int r = 0; r < zeilen.size(); ++r) {
    const int satz = zeilen[r];
    const QTime zeit = zeitraum.zeitstempel[satz].time();
    auto *zelle = new QTableWidgetItem(zeit.toString(QStringLiteral("hh:mm:ss")));
    zelle->setTextAlignment(Qt::AlignCenter);
    t->setItem(r, 0, zelle);
    for (int k = 0; k < spalten.size(); ++k) {
      const Spalte &s = spalten[k];
      zelle = new QTableWidgetItem(zellText(s, s.werte ? s.werte[satz] : KEIN_WERT));
      zelle->setTextAlignment(Qt::AlignCenter);
      t->setItem(r, k + 1, zelle);
    }
    if (a.datenpunkt && markiert < 0 && zeit.hour() == a.markierung.hour() &&
        zeit.minute() == a.markierung.minute() && zeit.second() == a.markierung.second())
      markiert = r;

    QCoreApplication::processEvents();
    // Whatever happened meanwhile may have replaced or freed the data this
    // fill reads: the widget, a newer request, new channels or range.
    if (!selbst || lauf != meinLauf)
      return false;
    for (const Spalte &s : std::as_const(spalten))
      if (!s.element)
        return false;
  }

  if (markiert >= 0) {
    const QBrush grau(MarkierungFarbe);
    for (int k = 0; k < t->columnCount(); ++k)
      t->item(markiert, k)->setBackground(grau);
    t->scrollToItem(t->item(markiert, 0), QAbstractItemView::PositionAtCenter);
  } else if (t->rowCount() > 0) {
    t->scrollToTop();
  }
  auffrischen = false;
  ++fertig;
  return true;
}
