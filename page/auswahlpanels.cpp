/*
 * Lays out the channel selection rows in an input frame and an output frame, optionally under a
 * bar of checkable group buttons. gruppenAufbauen creates the buttons and hands each one to the
 * channels whose group ids point at it. aufbauen then creates the group boxes and moves each
 * channel's check box, name field and colour button into a row of a box. anordnen sizes, shows and
 * hides those boxes from the rows they hold. Both aufbauen and anordnen choose the grouped or the
 * flat layout by whether any group button exists, so gruppenAufbauen has to run first.
 */
#include "auswahlpanels.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "element.h"

namespace {

const char *const BoxStyle = "QGroupBox{\n\nborder: 1px solid  rgb(6, 89, 105);\nborder-radius: 5px;\n}";
const char *const NamensFeldStyle = "QLineEdit{border: 1px solid  rgb(6, 89, 105);}";
const char *const GruppenKnopfStyle =
    "QPushButton{color: white; border: 1px solid rgb(6, 89, 105); border-radius: 3px; padding: 2px 10px;"
    " background-color: rgb(6, 89, 105); background-image: url(:/bilder/bg35px_bb.png);}"
    "QPushButton:!checked{color: rgb(6, 89, 105); background-color: white;"
    " background-image: url(:/bilder/bg35px.png);}";

// Places one channel's row (check box, name field, colour button) in row r.
void setzeZeile(Element *e, QGroupBox *box, int r, int oben) {
  QCheckBox *check = e->naechsteCheckBox();
  QLineEdit *name = e->aktuellesTextFeld();
  QPushButton *farbe = e->aktuellerFarbButton();
  // Rows are 20 pixels apart, counted from oben: with oben 18, row 2 lands at y = 58.
  const int y = oben + 20 * r;
  // A null widget is skipped, and the rest of the row is still placed.
  if (check) {
    // In Qt, a reparented widget becomes hidden, so each widget is shown again after it is moved.
    check->setParent(box);
    check->setGeometry(10, y, 15, 15);
    check->show();
  }
  if (name) {
    name->setParent(box);
    name->setGeometry(25, y, 180, 15);
    name->setStyleSheet(QString::fromLatin1(NamensFeldStyle));
    name->setToolTip(e->getEinheit());
    name->show();
  }
  if (farbe) {
    farbe->setParent(box);
    farbe->setGeometry(206, y, 30, 15);
    farbe->show();
  }
}

} // namespace

AuswahlPanels::AuswahlPanels(QFrame *knopfLeiste, QFrame *eingaenge, QFrame *ausgaenge)
    : knopfLeiste(knopfLeiste), eingaengeRahmen(eingaenge), ausgaengeRahmen(ausgaenge) {}

// Buttons go first, then the boxes and the layout. Both helpers clear their lists, so a later call
// has nothing left to delete twice.
AuswahlPanels::~AuswahlPanels() {
  knoepfeFreigeben();
  freigeben();
}

void AuswahlPanels::knoepfeFreigeben() {
  qDeleteAll(gruppenKnoepfe);
  gruppenKnoepfe.clear();
}

void AuswahlPanels::freigeben() {
  // Deleting a box also deletes any row widgets still parented to it.
  qDeleteAll(gruppenBoxen);
  gruppenBoxen.clear();
  // The layout installed on knopfLeiste has to go: a widget takes only one layout, and the next
  // gruppenAufbauen installs a new one.
  delete gruppenLayout;
  gruppenLayout = nullptr;
}

void AuswahlPanels::gruppenAufbauen(const QStringList &gruppen, const QVector<Element *> &kanaele,
                                    const std::function<void()> &beiWahl) {
  // gruppen alternates name and flag, so {"A", "#Aktiv#", "B", "*Aktiv*"} gives two groups. A
  // trailing odd entry is ignored, and fewer than two entries build nothing and leave the bar
  // hidden.
  const int anzahlGruppen = int(gruppen.size()) / 2;
  if (anzahlGruppen <= 0)
    return;
  gruppenLayout = new QHBoxLayout(knopfLeiste);
  gruppenLayout->setContentsMargins(10, 4, 10, 4);
  for (int g = 0; g < anzahlGruppen; ++g) {
    auto *knopf = new QPushButton(gruppen[2 * g], knopfLeiste);
    knopf->setCheckable(true);
    // Only the exact text "#Aktiv#" starts a button checked; any other flag starts it unchecked.
    knopf->setChecked(gruppen[2 * g + 1] == QLatin1String("#Aktiv#"));
    knopf->setStyleSheet(QString::fromLatin1(GruppenKnopfStyle));
    // knopfLeiste is the connection context, so the callback ends with the bar. clicked arrives
    // after the toggle, so beiWahl already sees the new checked state.
    QObject::connect(knopf, &QPushButton::clicked, knopfLeiste, beiWahl);
    gruppenLayout->addWidget(knopf);
    gruppenKnoepfe.append(knopf);
  }
  gruppenLayout->addStretch();
  for (Element *e : std::as_const(kanaele)) {
    // Ids outside the button range are dropped silently; id 1 with two groups maps to the second
    // button.
    for (int id : e->getGruppenIds())
      if (id >= 0 && id < gruppenKnoepfe.size())
        e->addGruppenButton(gruppenKnoepfe[id]);
  }
  knopfLeiste->show();
}

void AuswahlPanels::aufbauen(const QVector<Element *> &kanaele) {
  // Earlier boxes are deleted first, so repeated calls do not pile up boxes.
  freigeben();
  const QString style = QString::fromLatin1(BoxStyle);
  if (gruppenKnoepfe.isEmpty()) {
    auto *eingaenge = new QGroupBox(eingaengeRahmen);
    auto *ausgaenge = new QGroupBox(ausgaengeRahmen);
    for (QGroupBox *box : {eingaenge, ausgaenge}) {
      box->setStyleSheet(style);
      box->setTitle(QString());
      gruppenBoxen.append(box);
    }
    // Each side has its own row counter, and channels take the next row of their side in kanaele
    // order.
    int zeilen[2] = {0, 0};
    for (Element *e : std::as_const(kanaele)) {
      const int seite = e->getEingang() ? 0 : 1;
      setzeZeile(e, gruppenBoxen[seite], zeilen[seite]++, 10);
    }
    return;
  }

  // Grouped: per group a titled input and output box, then one untitled pair
  // for the channels of no group.
  const int anzahlGruppen = int(gruppenKnoepfe.size());
  // g runs one past the last group to add the pair for ungrouped channels. Box 2g holds inputs and
  // box 2g+1 outputs, so with 3 groups there are 8 boxes and the ungrouped pair is 6 and 7.
  for (int g = 0; g <= anzahlGruppen; ++g) {
    const QString titel = g < anzahlGruppen ? gruppenKnoepfe[g]->text() : QString();
    for (QFrame *frame : {eingaengeRahmen, ausgaengeRahmen}) {
      auto *box = new QGroupBox(titel, frame);
      box->setStyleSheet(style);
      gruppenBoxen.append(box);
    }
  }
  QVector<int> zeilen(gruppenBoxen.size(), 0);
  // Titled boxes start their rows at 18 instead of 10, which leaves room for the title.
  const int oben = 18;
  for (Element *e : std::as_const(kanaele))
    e->setWidgetIndex(-1);
  // Groups are walked one after another, so a channel is passed to setzeZeile once for every group
  // button it holds.
  for (int g = 0; g < anzahlGruppen; ++g) {
    for (Element *e : std::as_const(kanaele)) {
      if (!e->hatGruppenButton(gruppenKnoepfe[g]))
        continue;
      const int b = 2 * g + (e->getEingang() ? 0 : 1);
      setzeZeile(e, gruppenBoxen[b], zeilen[b]++, oben);
    }
  }
  for (Element *e : std::as_const(kanaele)) {
    if (e->istInGruppe())
      continue;
    const int b = 2 * anzahlGruppen + (e->getEingang() ? 0 : 1);
    setzeZeile(e, gruppenBoxen[b], zeilen[b]++, oben);
  }
}

void AuswahlPanels::anordnen(const QVector<Element *> &kanaele) {
  if (gruppenBoxen.isEmpty())
    return;
  if (gruppenKnoepfe.isEmpty()) {
    QFrame *frames[2] = {eingaengeRahmen, ausgaengeRahmen};
    for (int s = 0; s < 2 && s < gruppenBoxen.size(); ++s) {
      int n = 0;
      for (const Element *e : std::as_const(kanaele))
        if (e->getEingang() == (s == 0))
          ++n;
      if (n > 0) {
        // For 3 inputs the box is 75 high and the frame 95, leaving 10 pixels above and below the
        // box.
        gruppenBoxen[s]->setGeometry(10, 10, 246, 20 * n + 15);
        frames[s]->setFixedHeight(20 * n + 35);
      } else {
        // An empty panel keeps its (empty) box and a low frame.
        frames[s]->setFixedHeight(20);
      }
      gruppenBoxen[s]->show();
    }
    return;
  }

  // Grouped: the boxes of selected groups (and of the channels without
  // group) stacked one below the other.
  const int anzahlGruppen = int(gruppenKnoepfe.size());
  int hoehe[2] = {10, 10};
  QFrame *frames[2] = {eingaengeRahmen, ausgaengeRahmen};
  for (int b = 0; b < gruppenBoxen.size(); ++b) {
    // Box index b splits into group and side: box 5 is group 2, outputs.
    const int g = b / 2;
    const int s = b % 2;
    QGroupBox *box = gruppenBoxen[b];
    int n = 0;
    // Only direct child check boxes are counted, one per placed row; a row without a check box
    // does not count.
    for (QWidget *kind : box->findChildren<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly)) {
      Q_UNUSED(kind);
      ++n;
    }
    // The trailing pair (g == anzahlGruppen) holds the ungrouped channels and always counts as
    // selected.
    const bool gewaehlt = g < anzahlGruppen ? gruppenKnoepfe[g]->isChecked() : true;
    if (!gewaehlt || n == 0) {
      box->hide();
      continue;
    }
    // Boxes stack per side: a box with 2 rows is 65 high at y 10, and the next one starts at 10 +
    // 75 = 85.
    box->setGeometry(10, hoehe[s], 246, 20 * n + 25);
    box->show();
    hoehe[s] += 20 * n + 35;
  }
  // With every box hidden, hoehe stays 10 and the frame gets the minimum of 20.
  for (int s = 0; s < 2; ++s)
    frames[s]->setFixedHeight(qMax(20, hoehe[s]));
}
