/*
 * Drives one document from opening files through reading them to showing their channels. Opening
 * tries the format plug-ins of a DLLVerwaltung and keeps the one that accepts the files.
 * definitionWaehlen lists the matching definition files and moves through the steps kept in
 * schritt: 0 idle, 1 choosing a definition, 2 reading, 3 tabs shown. A 50 ms timer then runs
 * Datenladen, which has lader read the plug-in and build channels, groups and the time range.
 * Datenladen then places each channel's row widgets in group boxes (panelsAufbauen) and sizes them
 * (panelsAnordnen). CleanAll undoes all of this; it runs before each new opening and in the
 * destructor.
 */
#include "datei.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "definition.h"
#include "dialogseam.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "element.h"
#include "ertragsdialog.h"
#include "export.h"
#include "ui_datei.h"

namespace {

const char *const BoxStyle = "QGroupBox{\n\nborder: 1px solid  rgb(6, 89, 105);\nborder-radius: 5px;\n}";
const char *const NamensFeldStyle = "QLineEdit{border: 1px solid  rgb(6, 89, 105);}";
// The unchecked state swaps colours and background image, so a deselected group button looks
// inverted.
const char *const GruppenKnopfStyle =
    "QPushButton{color: white; border: 1px solid rgb(6, 89, 105); border-radius: 3px; padding: 2px 10px;"
    " background-color: rgb(6, 89, 105); background-image: url(:/bilder/bg35px_bb.png);}"
    "QPushButton:!checked{color: rgb(6, 89, 105); background-color: white;"
    " background-image: url(:/bilder/bg35px.png);}";

// Places one channel's row (check box, name field, colour button) in row r.
void setzeZeile(Element *e, QGroupBox *box, int r, int oben) {
  // Reparents the channel's widgets into box and skips any that are null. Rows are 20 pixels
  // apart; for example, r=2 with oben=10 gives y=50. The columns start at x 10, 25 and 206.
  QCheckBox *check = e->naechsteCheckBox();
  QLineEdit *name = e->aktuellesTextFeld();
  QPushButton *farbe = e->aktuellerFarbButton();
  const int y = oben + 20 * r;
  if (check) {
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

// The save path starts at the desktop location; it is replaced by export results and by
// onfileSavePathChanged.
Datei::Datei(QWidget *parent)
    : QWidget(parent), ui(new Ui::Datei), formatVerzeichnis(DLLVerwaltung::defaultFormatDir()),
      definitionsVerzeichnis(Definition::standardVerzeichnis()),
      speicherPfad(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)) {
  ui->setupUi(this);
  // The format manager is a child of this widget, so Qt deletes it after the destructor body has
  // run.
  formatVerwaltung = new DLLVerwaltung(formatVerzeichnis, this);
  ui->progressBar_2->setValue(0);
  ui->plainTextEdit_Dll_DruckText->hide();
  ui->label_Warning->hide();
  ui->frame_gruppen_button->hide();
  ui->frame_Help->hide();
  connect(this, &Datei::menue_waehlen, this, &Datei::menue_gewaehlt);
  // The views' signals (hide a channel, pass a time, save directory) are
  // connected here when the views are attached.
  setSchritt(0);
}

Datei::~Datei() {
  // CleanAll returns the plug-in to formatVerwaltung while that manager still exists.
  CleanAll();
  delete ui;
}

void Datei::setVerzeichnisse(const QString &formate, const QString &definitionen) {
  // An empty argument keeps the current directory, and the same format directory keeps the current
  // manager.
  if (!formate.isEmpty() && formate != formatVerzeichnis) {
    formatVerzeichnis = formate;
    // The plug-in came from the old manager, so it is released there before that manager is
    // deleted.
    if (plugin) {
      formatVerwaltung->releaseFormat(plugin);
      plugin = nullptr;
    }
    delete formatVerwaltung;
    formatVerwaltung = new DLLVerwaltung(formatVerzeichnis, this);
  }
  if (!definitionen.isEmpty())
    definitionsVerzeichnis = definitionen;
}

bool Datei::oeffnen(const QStringList &dateien) {
  setSchritt(0);
  // "MEMOPLUG" as the first entry selects a plug-in by findFormat and OpenLog instead of opening
  // files. Failure on this path returns false without a message.
  if (!dateien.isEmpty() && dateien.first() == QLatin1String("MEMOPLUG")) {
    CleanAll();
    plugin = formatVerwaltung->findFormat(100);
    if (!plugin)
      return false;
    if (!plugin->OpenLog(1)) {
      formatVerwaltung->releaseFormat(plugin);
      plugin = nullptr;
      return false;
    }
    return definitionWaehlen();
  }

  // A second opening in the same document starts from a clean state.
  CleanAll();
  if (formatVerwaltung->hasFormats()) {
    // Each format is tried in turn until one opens the files; each one that refuses is released at
    // once, so at most one plug-in is held.
    while ((plugin = formatVerwaltung->nextFormat())) {
      if (plugin->OpenFile(dateien))
        break;
      formatVerwaltung->releaseFormat(plugin);
      plugin = nullptr;
    }
  }
  if (!plugin) {
    DialogSeam::information(this, tr("Logging öffnen"), tr("Die Dateien konnte nicht geladen werden."));
    setSchritt(0);
    return false;
  }
  return definitionWaehlen();
}

bool Datei::definitionWaehlen() {
  // Both flags are reset so that Datenladen does not reuse the choice from an earlier opening.
  eineDefinition = false;
  ohneDefinition = false;
  Definition definition;
  const QStringList liste =
      definition.beschreibungen(plugin->getFormatID(), definitionsVerzeichnis, QString());
  if (liste.isEmpty()) {
    const int antwort = DialogSeam::choice(
        QMessageBox::Warning, this, tr("Warnung!"),
        tr("Keine Definitionsdatei gefunden!\nWollen sie mit Standard Bezeichnungen weitermachen?"),
        {tr("Ja"), tr("Nein")});
    // Only "Ja" (index 0) reads with standard names. "Nein" or closing the box leaves the document
    // at step 0, yet true is still returned.
    if (antwort == 0) {
      ohneDefinition = true;
      setSchritt(2);
      einlesenStarten();
    }
    return true;
  }
  ui->listWidget_Definitionsdateien->clear();
  ui->listWidget_Definitionsdateien->addItems(liste);
  ui->button_Remove->setEnabled(false);
  // With exactly one definition it is used without asking; with several, step 1 lets the user pick
  // one.
  if (liste.size() == 1) {
    eineDefinition = true;
    setSchritt(2);
    einlesenStarten();
  } else {
    setSchritt(1);
  }
  return true;
}

void Datei::einlesenStarten() {
  // The previous timer is deleted first, so repeated starts never stack timeout connections;
  // Datenladen stops the timer, so each start reads once.
  delete ladeTimer;
  ladeTimer = new QTimer(this);
  ladeTimer->setInterval(50);
  connect(ladeTimer, &QTimer::timeout, this, &Datei::Datenladen);
  ladeTimer->start();
}

void Datei::CleanAll() {
  // Stopping the timer keeps a pending Datenladen from firing during teardown.
  if (ladeTimer)
    ladeTimer->stop();
  // The information channels go back to the displayable ones so that every
  // channel is destroyed exactly once below.
  lader.kanaele += lader.infoKanaele;
  lader.infoKanaele.clear();
  ansichtenLeeren();
  druckBild = QPixmap();
  qDeleteAll(gruppenKnoepfe);
  gruppenKnoepfe.clear();
  // Channels first (each takes its row widgets along), then the arrays of the
  // reading result.
  lader.freigeben();
  if (plugin) {
    formatVerwaltung->releaseFormat(plugin);
    plugin = nullptr;
  }
  panelsFreigeben();
  informationen.clear();
}

void Datei::panelsFreigeben() {
  // Deleting a box also deletes widgets still parented to it; in CleanAll the channels and their
  // row widgets are freed first.
  qDeleteAll(gruppenBoxen);
  gruppenBoxen.clear();
  delete gruppenLayout;
  gruppenLayout = nullptr;
}

void Datei::konfigurationSpeichern() {
  if (!plugin)
    return;
  // The returned path is kept, so later saves go to the same definition file.
  definitionsPfad = Definition::konfigurationSpeichern(definitionsPfad, tmpDefinition, lader.alleKanaele,
                                                       plugin->getFormatID(), definitionsVerzeichnis);
}

void Datei::exportieren() {
  if (lader.kanaele.isEmpty() || !plugin) {
    DialogSeam::warning(this, tr("Dozuzivging exportieren"), tr("Es ist kein Dozuzivging geladen."));
    return;
  }
  Export exporter;
  // The exporter returns the path the user saved to, which becomes the starting point for the next
  // export and is passed on to the views.
  speicherPfad = exporter.exportiere(lader.kanaele, lader.gruppen, plugin->getFormatID(), speicherPfad);
  ansichtenSpeicherPfad();
}

void Datei::ertragDokumentieren() {
  if (lader.kanaele.isEmpty()) {
    DialogSeam::warning(this, tr("Ertrag dokumentieren"), tr("Es ist kein Dozuzivging geladen!"));
    return;
  }
  ErtragsDialog dialog(this);
  dialog.setFileText(dateiName);
  dialog.setDesignation(bezeichnungLogging);
  dialog.setChannels(lader.kanaele);
  dialog.setZeitraum(lader.zeitraum);
  // Run through DialogSeam so that an installed responder can answer it.
  DialogSeam::exec(&dialog);
}

int Datei::aktuellerTab() const {
  return ui->tabWidget->currentIndex();
}

void Datei::retranslate() {
  ui->retranslateUi(this);
  // Re-applying the current step restores the translated status texts of steps 1 and 2, which
  // retranslateUi does not set.
  setSchritt(schritt);
  pluginInformationenAnwenden();
}

// Steps: 0 hides everything, 1 shows the definition choice, 2 shows the reading frame, 3 shows the
// tabs. Any other value is stored but changes nothing on screen.
void Datei::setSchritt(int n) {
  schritt = n;
  switch (n) {
  case 0:
    ui->tabWidget->hide();
    ui->LoggingEinlesen->hide();
    break;
  case 1:
    ui->lineEdit_2->setText(tr("Auwählen der Konfiguration"));
    ui->tabWidget->hide();
    ui->LoggingEinlesen->show();
    ui->frame_Schritt2->show();
    ui->frame_Schritt3->hide();
    break;
  case 2:
    ui->lineEdit_2->setText(tr("Einlesen der Daten..."));
    ui->tabWidget->hide();
    ui->LoggingEinlesen->show();
    ui->frame_Schritt3->show();
    ui->frame_Schritt2->hide();
    break;
  case 3:
    ui->tabWidget->show();
    ui->LoggingEinlesen->hide();
    break;
  default:
    break;
  }
}

void Datei::on_button_Ok_Einlesen_clicked() {
  // Ignored outside step 1 or without a selection, so a click during reading cannot start a second
  // read.
  if (schritt != 1 || ui->listWidget_Definitionsdateien->selectedItems().isEmpty())
    return;
  setSchritt(2);
  einlesenStarten();
}

void Datei::on_listWidget_Definitionsdateien_itemDoubleClicked(QListWidgetItem *item) {
  if (item == nullptr || schritt != 1)
    return;
  item->setSelected(true);
  setSchritt(2);
  einlesenStarten();
}

void Datei::on_button_Abbrechen_Einlesen_clicked() {
  if (ladeTimer)
    ladeTimer->stop();
  setSchritt(0);
  emit closeRequest();
}

void Datei::on_listWidget_Definitionsdateien_itemSelectionChanged() {
  // The last remaining entry cannot be removed: without any definition left
  // the choice would have nothing to offer.
  ui->button_Remove->setEnabled(!ui->listWidget_Definitionsdateien->selectedItems().isEmpty() &&
                                ui->listWidget_Definitionsdateien->count() >= 2);
}

void Datei::on_button_Remove_clicked() {
  QListWidgetItem *item = ui->listWidget_Definitionsdateien->currentItem();
  if (item == nullptr || !plugin)
    return;
  Definition definition;
  // The definition path is looked up by the entry's text. The list entry goes away only when its
  // file was removed or no file matched.
  const QStringList pfade =
      definition.beschreibungen(plugin->getFormatID(), definitionsVerzeichnis, item->text());
  if (!pfade.isEmpty() && !QFile::remove(pfade.first())) {
    DialogSeam::warning(this, tr("Warnung!"),
                        tr("Die Definitionsdatei konnte nicht gelöscht werden:\n%1").arg(pfade.first()));
    return;
  }
  delete item;
  if (ui->listWidget_Definitionsdateien->count() < 2)
    ui->button_Remove->setEnabled(false);
}

void Datei::on_progressBar_2_valueChanged(int value) {
  ui->button_Prozent->setText(QString::number(value) + QLatin1Char('%'));
}

void Datei::Datenladen() {
  // Stopped first, so one einlesenStarten leads to exactly one read.
  if (ladeTimer)
    ladeTimer->stop();
  // Cancelling sets step 0, and CleanAll drops the plug-in; either makes a pending call return
  // here.
  if (schritt != 2 || !plugin)
    return;
  definitionsPfad.clear();

  if (!ohneDefinition) {
    QString beschreibung;
    // With a single definition nothing was selected, so the only list entry is used.
    if (eineDefinition) {
      if (ui->listWidget_Definitionsdateien->count() > 0)
        beschreibung = ui->listWidget_Definitionsdateien->item(0)->text();
    } else {
      const QList<QListWidgetItem *> auswahl = ui->listWidget_Definitionsdateien->selectedItems();
      if (!auswahl.isEmpty())
        beschreibung = auswahl.first()->text();
    }
    Definition definition;
    const QStringList pfade =
        definition.beschreibungen(plugin->getFormatID(), definitionsVerzeichnis, beschreibung);
    // value(0) gives an empty path when nothing matches, and the plug-in is then given an empty
    // path.
    definitionsPfad = pfade.value(0);
    plugin->setDefPfad(definitionsPfad);
    // Example: "/defs/tmp.def" has the complete base name "tmp", so the configuration is treated
    // as temporary.
    if (!definitionsPfad.isEmpty())
      tmpDefinition = QFileInfo(definitionsPfad).completeBaseName() == QLatin1String("tmp");
  }

  ui->progressBar_2->setValue(0);
  // The progress bar is lent to the plug-in only for the read and taken back right after, whether
  // the read succeeds or fails.
  plugin->progressBar = ui->progressBar_2;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool gelesen = lader.lesen(plugin);
  plugin->progressBar = nullptr;
  if (!gelesen) {
    // The wait cursor is removed before the warning box appears.
    QApplication::restoreOverrideCursor();
    DialogSeam::warning(this, tr("Fehler beim Einlesen"),
                        tr("Es ist beim einlesen des Dozuzivgings ein Fehler aufgetreten."));
    setSchritt(0);
    emit closeRequest();
    return;
  }

  lader.kanaeleErzeugen(definitionsPfad);

  // In either answer gruppenAufbauen is not called here, so no group buttons exist and
  // panelsAufbauen lays the channels out ungrouped.
  if (lader.zuVieleGruppen()) {
    QApplication::restoreOverrideCursor();
    const int antwort = DialogSeam::choice(
        QMessageBox::Warning, this, tr("Fehler in der Definitionsdatei"),
        tr("Die Kanäle konnten nicht gruppiert werden!\nWollen Sie ohne gruppierung fortfahren?"),
        {tr("Ja"), tr("Nein")});
    if (antwort == 0)
      lader.gruppen.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (!lader.gruppen.isEmpty()) {
    gruppenAufbauen();
  }

  // Order matters: info channels are split off before widgets are created for alleKanaele;
  // reglerInfoBilden must precede pluginInformationenAnwenden, which appends lader.reglerInfo; and
  // erzeugeWidgets must precede panelsAufbauen, which places those widgets.
  lader.zeitachseBerechnen();
  lader.infoKanaeleTrennen();
  for (Element *e : std::as_const(lader.alleKanaele))
    e->erzeugeWidgets();
  lader.reglerInfoBilden();
  pluginInformationenAnwenden();
  lader.zeitraumBilden();
  panelsAufbauen();
  panelsAnordnen();
  QApplication::restoreOverrideCursor();

  // 172800 seconds is 48 hours. Spans up to that length disable tab 1 and clear the 3D chart's
  // channels.
  const bool kurz = lader.zeitraum.spanneSekunden() <= 172800;
  ui->tabWidget->setTabEnabled(1, !kurz);
  if (kurz)
    chart3DKanaeleSetzen(false);

  diagrammNeuesLogging();
  ansichtenSpeicherPfad();
  setSchritt(3);
  if (diagrammKanaeleSetzen(lader.sichtbareKanaele())) {
    druckBildAktualisieren();
    diagrammBildUndZeitraum();
  } else {
    ui->tabWidget->setCurrentIndex(3);
  }
  // setCurrentIndex emits currentChanged only when the index actually changes, and that runs
  // on_tabWidget_currentChanged.
  ui->tabWidget->setCurrentIndex(0);
}

void Datei::pluginInformationenAnwenden() {
  if (!plugin)
    return;
  informationen = plugin->Informationen();
  bool reglerText = false;
  for (const QStringList &eintrag : std::as_const(informationen)) {
    // Entries with fewer than two fields carry no value and are skipped.
    if (eintrag.size() < 2)
      continue;
    const QString &art = eintrag[0];
    if (art == QLatin1String("ReglerInfo")) {
      ui->textEdit_ReglerInfo->setPlainText(eintrag[1]);
      // The plug-in's text comes first, followed by the values collected by
      // lader.reglerInfoBilden.
      ui->textEdit_ReglerInfo->append(lader.reglerInfo);
      reglerText = true;
    } else if (art == QLatin1String("DruckText")) {
      ui->plainTextEdit_Dll_DruckText->setVisible(true);
      ui->plainTextEdit_Dll_DruckText->setPlainText(eintrag[1]);
    } else if (art == QLatin1String("Datei")) {
      dateiName = eintrag[1];
    } else if (art == QLatin1String("Bezeichnung")) {
      bezeichnungLogging = eintrag[1];
    }
  }
  // Loggings without controller texts (older versions) still show the
  // latest values of their information channels.
  if (!reglerText)
    ui->textEdit_ReglerInfo->setPlainText(lader.reglerInfo.mid(2));
  ansichtenInfo();
}

void Datei::gruppenAufbauen() {
  // gruppen is a flat list of name/state pairs. For example, {"A","#Aktiv#","B",""} gives two
  // buttons with A checked; an odd last element is dropped by the integer division.
  const int anzahlGruppen = int(lader.gruppen.size()) / 2;
  if (anzahlGruppen <= 0)
    return;
  gruppenLayout = new QHBoxLayout(ui->frame_gruppen_button);
  gruppenLayout->setContentsMargins(10, 4, 10, 4);
  for (int g = 0; g < anzahlGruppen; ++g) {
    auto *knopf = new QPushButton(lader.gruppen[2 * g], ui->frame_gruppen_button);
    knopf->setCheckable(true);
    knopf->setChecked(lader.gruppen[2 * g + 1] == QLatin1String("#Aktiv#"));
    knopf->setStyleSheet(QString::fromLatin1(GruppenKnopfStyle));
    // Toggling a group button re-runs the layout through Gruppe_gewaehlt.
    connect(knopf, &QPushButton::clicked, this, &Datei::Gruppe_gewaehlt);
    gruppenLayout->addWidget(knopf);
    gruppenKnoepfe.append(knopf);
  }
  gruppenLayout->addStretch();
  for (Element *e : std::as_const(lader.kanaele)) {
    // Group ids outside the range of buttons are ignored, so a channel can end up in no group.
    for (int id : e->getGruppenIds())
      if (id >= 0 && id < gruppenKnoepfe.size())
        e->addGruppenButton(gruppenKnoepfe[id]);
  }
  ui->frame_gruppen_button->show();
}

void Datei::panelsAufbauen() {
  panelsFreigeben();
  const QString style = QString::fromLatin1(BoxStyle);
  // Ungrouped: box 0 collects inputs and box 1 outputs, each numbering its rows from 0 below a top
  // margin of 10.
  if (gruppenKnoepfe.isEmpty()) {
    auto *eingaenge = new QGroupBox(ui->frame_eingaenge);
    auto *ausgaenge = new QGroupBox(ui->frame_ausgaenge);
    for (QGroupBox *box : {eingaenge, ausgaenge}) {
      box->setStyleSheet(style);
      box->setTitle(QString());
      gruppenBoxen.append(box);
    }
    int zeilen[2] = {0, 0};
    for (Element *e : std::as_const(lader.kanaele)) {
      const int seite = e->getEingang() ? 0 : 1;
      setzeZeile(e, gruppenBoxen[seite], zeilen[seite]++, 10);
    }
    return;
  }

  // Grouped: per group a titled input and output box, then one untitled pair
  // for the channels of no group.
  const int anzahlGruppen = int(gruppenKnoepfe.size());
  // Box index 2g holds the inputs of group g and 2g+1 its outputs; the last pair serves ungrouped
  // channels. For example, with two groups there are six boxes, and an output channel of group 1
  // goes to box 3.
  for (int g = 0; g <= anzahlGruppen; ++g) {
    const QString titel = g < anzahlGruppen ? gruppenKnoepfe[g]->text() : QString();
    for (QFrame *frame : {ui->frame_eingaenge, ui->frame_ausgaenge}) {
      auto *box = new QGroupBox(titel, frame);
      box->setStyleSheet(style);
      gruppenBoxen.append(box);
    }
  }
  QVector<int> zeilen(gruppenBoxen.size(), 0);
  const int oben = 18;
  for (Element *e : std::as_const(lader.kanaele))
    e->setWidgetIndex(-1);
  for (int g = 0; g < anzahlGruppen; ++g) {
    // A channel is placed once for each group button it holds.
    for (Element *e : std::as_const(lader.kanaele)) {
      if (!e->hatGruppenButton(gruppenKnoepfe[g]))
        continue;
      const int b = 2 * g + (e->getEingang() ? 0 : 1);
      setzeZeile(e, gruppenBoxen[b], zeilen[b]++, oben);
    }
  }
  for (Element *e : std::as_const(lader.kanaele)) {
    if (e->istInGruppe())
      continue;
    const int b = 2 * anzahlGruppen + (e->getEingang() ? 0 : 1);
    setzeZeile(e, gruppenBoxen[b], zeilen[b]++, oben);
  }
}

void Datei::panelsAnordnen() {
  if (gruppenBoxen.isEmpty())
    return;
  if (gruppenKnoepfe.isEmpty()) {
    QFrame *frames[2] = {ui->frame_eingaenge, ui->frame_ausgaenge};
    for (int s = 0; s < 2 && s < gruppenBoxen.size(); ++s) {
      int n = 0;
      for (const Element *e : std::as_const(lader.kanaele))
        if (e->getEingang() == (s == 0))
          ++n;
      if (n > 0) {
        // n rows give a box 20n+15 high inside a frame 20n+35 high; for example, 4 inputs give 95
        // and 115.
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
  QFrame *frames[2] = {ui->frame_eingaenge, ui->frame_ausgaenge};
  for (int b = 0; b < gruppenBoxen.size(); ++b) {
    const int g = b / 2;
    const int s = b % 2;
    QGroupBox *box = gruppenBoxen[b];
    int n = 0;
    // Rows are counted by the check boxes placed directly in the box.
    for (QWidget *kind : box->findChildren<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly)) {
      Q_UNUSED(kind);
      ++n;
    }
    const bool gewaehlt = g < anzahlGruppen ? gruppenKnoepfe[g]->isChecked() : true;
    if (!gewaehlt || n == 0) {
      box->hide();
      continue;
    }
    // Each shown box is 20n+25 high, followed by a 10-pixel gap. Example: boxes of 3 and 2 rows
    // sit at y 10 and 105, and the frame becomes 180 high. Hidden boxes take no space.
    box->setGeometry(10, hoehe[s], 246, 20 * n + 25);
    box->show();
    hoehe[s] += 20 * n + 35;
  }
  for (int s = 0; s < 2; ++s)
    frames[s]->setFixedHeight(qMax(20, hoehe[s]));
}

void Datei::druckBildAktualisieren() {
  // The plug-in's print text and the user's text are joined. Windows line ends are normalised, and
  // only the first six lines are rendered and grabbed as the print image.
  QString text = ui->plainTextEdit_Dll_DruckText->toPlainText() + QLatin1Char('\n') +
                 ui->plainTextEdit_Druck_Text->toPlainText();
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  const QStringList zeilen = text.split(QLatin1Char('\n'));
  ui->plainTextEdit_Help->setPlainText(zeilen.mid(0, 6).join(QLatin1Char('\n')));
  druckBild = ui->plainTextEdit_Help->grab();
}

void Datei::on_plainTextEdit_Druck_Text_blockCountChanged(int newBlockCount) {
  // More than five blocks in the user's text shows the warning, since the print image keeps only
  // six lines and the plug-in text comes before them.
  ui->label_Warning->setVisible(newBlockCount > 5);
}

void Datei::on_tabWidget_currentChanged(int index) {
  // Tab 0 maps to art 3 and tab 2 to art 4; tab 3 maps to art 2, which menue_gewaehlt does nothing
  // for.
  switch (index) {
  case 0:
    menue_gewaehlt(3);
    break;
  case 1:
    chart3DKanaeleSetzen(true);
    break;
  case 2:
    menue_gewaehlt(4);
    break;
  case 3:
    menue_gewaehlt(2);
    break;
  default:
    break;
  }
}

void Datei::menue_gewaehlt(int art) {
  // Before step 3 there is nothing to show, so tab changes made while building the tabs are
  // ignored.
  if (schritt != 3)
    return;
  if (art == 3) {
    if (diagrammKanaeleSetzen(lader.sichtbareKanaele())) {
      druckBildAktualisieren();
      diagrammBildUndZeitraum();
    } else {
      ui->tabWidget->setCurrentIndex(3);
    }
  } else if (art == 4) {
    if (tabelleKanaeleSetzen(lader.sichtbareKanaele())) {
      // onDataPointDiagrammDateTime clears tabelleAnfang while it switches to this tab, so the
      // table is not first moved to the range start before it shows the clicked time.
      if (tabelleAnfang)
        tabelleZeigeZeitpunkt(lader.zeitraum.start, true);
    } else {
      ui->tabWidget->setCurrentIndex(3);
    }
  }
}

void Datei::Gruppe_gewaehlt() {
  panelsAnordnen();
}

void Datei::onKanalAusblenden(int index, bool zurAuswahl) {
  // Only the first channel with a matching index is deactivated before the panels are re-stacked.
  for (Element *e : std::as_const(lader.kanaele)) {
    if (e->getIndex() == index) {
      e->setAktiv(false);
      panelsAnordnen();
      break;
    }
  }
  if (zurAuswahl)
    ui->tabWidget->setCurrentIndex(3);
}

void Datei::onDataPointDiagramm(qint32, qint32) {}

void Datei::onDataPointDiagrammDateTime(QDateTime datetime) {
  tabelleAnfang = false;
  ui->tabWidget->setCurrentIndex(2);
  tabelleAnfang = true;
  tabelleZeigeZeitpunkt(datetime, false);
}

void Datei::onDataPointTabelle(QDateTime datetime) {
  ui->tabWidget->setCurrentIndex(0);
  diagrammZeigeZeitpunkt(datetime);
}

void Datei::onAusgangCheckBoxChecked(bool) {}

void Datei::onEingangCheckBoxChecked(bool) {}

void Datei::onfileSavePathChanged(QString path) {
  // The new path is stored, passed to the views and announced with dirNameChanged, so the next
  // export starts there.
  speicherPfad = path;
  ansichtenSpeicherPfad();
  emit dirNameChanged(path);
}

// --- hand-off to the views ------------------------------------------------

void Datei::diagrammNeuesLogging() {}

bool Datei::diagrammKanaeleSetzen(const QVector<Element *> &) {
  return true;
}

void Datei::diagrammBildUndZeitraum() {}

void Datei::diagrammZeigeZeitpunkt(const QDateTime &) {}

bool Datei::tabelleKanaeleSetzen(const QVector<Element *> &) {
  return true;
}

void Datei::tabelleZeigeZeitpunkt(const QDateTime &, bool) {}

void Datei::chart3DKanaeleSetzen(bool) {}

void Datei::ansichtenSpeicherPfad() {}

void Datei::ansichtenInfo() {}

void Datei::ansichtenLeeren() {}
