/*
 * Runs one logging page. It opens files through a format plug-in, lets the user choose a
 * definition, reads the data into a fresh Ladevorgang beside the logging shown, and swaps it in
 * only once reading succeeded. setSchritt switches between step 0 (nothing), 1 (definition
 * choice), 2 (reading) and 3 (tabs shown). Two DLLVerwaltung instances hold the shown plug-in and
 * the candidate, and they swap roles after each successful read. After the swap, the channel rows,
 * chart, table and 3-D view are fed, and the findings are computed on a worker thread. A service
 * report runs on another thread, and loggingFreigeben stops both before any array is freed.
 */
#include "datei.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <atomic>

#include <memory>

#include "auswahlpanels.h"
#include "befunde.h"
#include "befundedialog.h"
#include "befundeseite.h"
#include "berichtsdialog.h"
#include "betriebsanalysedialog.h"
#include "chart3d.h"
#include "charttime.h"
#include "definition.h"
#include "diagramm.h"
#include "dialogseam.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"
#include "element.h"
#include "ertragsdialog.h"
#include "export.h"
#include "hinweisleiste.h"
#include "informationen.h"
#include "pdfausgabe.h"
#include "pdfdialog.h"
#include "rollendialog.h"
#include "servicebericht.h"
#include "tabelle.h"
#include "ui_datei.h"

// A service report written in the background: the worker thread, what it
// writes (with copies of the channels, so that the page may rename or
// recolour them meanwhile; the values are the logging's, which stay until
// the report stopped), how far it got, and the progress window.
struct Datei::BerichtsLauf {
  // Null once the thread has finished and been deleted; berichtLaeuft tests this pointer.
  QThread *faden = nullptr;
  // Atomic because the GUI thread sets it and the worker polls it in its progress callback.
  std::atomic_bool abbrechen{false};
  // Written by the worker and read by the timer on the GUI thread every 100 ms.
  std::atomic_int erledigt{0}, gesamt{0};
  // ok and fehler are written by the worker and read only after wait().
  bool ok = false;
  QString fehler;
  QString datei;
  servicebericht::Angaben angaben;
  QProgressDialog *fortschritt = nullptr;
  QTimer *takt = nullptr;
};

Datei::Datei(const Orte &orte, QWidget *parent)
    : QWidget(parent), ui(new Ui::Datei), definitionsVerzeichnis(orte.definitionen),
      speicherPfad(DialogSeam::startVerzeichnis()) {
  ui->setupUi(this);
  // Both managers use the same format directory: one owns the plug-in shown, the other loads the
  // next candidate.
  formatVerwaltung = new DLLVerwaltung(orte.formate, this);
  ladeVerwaltung = new DLLVerwaltung(orte.formate, this);
  panels =
      std::make_unique<AuswahlPanels>(ui->frame_gruppen_button, ui->frame_eingaenge, ui->frame_ausgaenge);
  ui->progressBar_2->setValue(0);
  ui->plainTextEdit_Dll_DruckText->hide();
  ui->label_Warning->hide();
  ui->frame_gruppen_button->hide();
  ui->frame_Help->hide();
  // The notice of records left out sits above the chart, on the chart tab.
  hinweisLeiste = new HinweisLeiste(ui->tab_Diagramm);
  ui->verticalLayout_Diagramm->insertWidget(0, hinweisLeiste);
  connect(hinweisLeiste, &HinweisLeiste::detailsGewaehlt, this,
          [this] { ui->tabWidget->setCurrentIndex(4); });
  connect(this, &Datei::menue_waehlen, this, &Datei::menue_gewaehlt);
  connect(diagramm(), &Diagramm::Kanalausblenden, this, &Datei::onKanalAusblenden);
  connect(diagramm(), &Diagramm::Kanaleinblenden, this, &Datei::onKanalEinblenden);
  connect(diagramm(), &Diagramm::DataPoint, this, &Datei::onDataPointDiagrammDateTime);
  connect(diagramm(), &Diagramm::fileSavePathChanged, this, &Datei::onfileSavePathChanged);
  connect(tabelle(), &Tabelle::newDataPoint, this, &Datei::onDataPointTabelle);
  // Chart and table share the current day: a day chosen in one is the
  // other's too.
  connect(diagramm(), &Diagramm::tagGewechselt, tabelle(), &Tabelle::folgeTag);
  connect(tabelle(), &Tabelle::tagGewechselt, diagramm(), &Diagramm::zeigeTag);
  connect(chart3D(), &Chart3D::fileSavePathChanged, this, &Datei::onfileSavePathChanged);
  befundeSeite = new BefundeSeite(ui->tabWidget);
  ui->tabWidget->addTab(befundeSeite, befundeSeite->titel());
  connect(befundeSeite, &BefundeSeite::befundGewaehlt, this, &Datei::befundZeigen);
  connect(befundeSeite, &BefundeSeite::schattierenGeaendert, this,
          [this] { schattierungSetzen(befundGewaehlt); });
  // When the limits dialog is accepted, the limits are saved and the findings are computed again
  // with them.
  connect(befundeSeite, &BefundeSeite::grenzenGewuenscht, this, [this] {
    befunde::Grenzen grenzen = BefundeDialog::gespeicherte();
    if (!BefundeDialog::bearbeiten(this, &grenzen))
      return;
    BefundeDialog::speichern(grenzen);
    befundeBerechnen();
  });
  rollenKnopf = new QPushButton(tr("Rollen der Kanäle..."), ui->tab_Auswahl);
  rollenKnopf->setObjectName(QStringLiteral("button_Rollen"));
  ui->verticalLayout_Auswahl->addWidget(rollenKnopf, 0, Qt::AlignLeft);
  connect(rollenKnopf, &QPushButton::clicked, this, &Datei::rollenBearbeiten);
  // Starts in step 0, with the tabs and the reading panel hidden.
  setSchritt(0);
}

Datei::~Datei() {
  // A report still being written reads this logging: it stops first, and
  // says nothing any more.
  if (berichtLaeuft()) {
    berichtsLauf->abbrechen = true;
    berichtsLauf->faden->wait();
    // The thread is deleted here without berichtFertig, so no message box appears. The progress
    // window is a child of this page and is deleted with it.
    delete berichtsLauf->faden;
    delete berichtsLauf->takt;
    berichtsLauf.reset();
  }
  CleanAll();
  delete ui;
}

bool Datei::oeffnen(const QStringList &dateien) {
  // A choice still waiting for its definition gives way; the logging that
  // is shown stays until the new one has been read.
  oeffnenAbbrechen();
  Dozuzivging *kandidat = nullptr;
  QStringList abgelehnt;
  // A first entry of MEMOPLUG skips file detection: the plug-in with format id 100 is asked to
  // open the log itself.
  if (!dateien.isEmpty() && dateien.first() == QLatin1String("MEMOPLUG")) {
    kandidat = ladeVerwaltung->findFormat(100);
    if (!kandidat) {
      zurueckZumLogging(false);
      return false;
    }
    if (!kandidat->OpenLog(1)) {
      ladeVerwaltung->releaseFormat(kandidat);
      zurueckZumLogging(false);
      return false;
    }
    // Rejection entries carry INFORMATION_ABGELEHNT in field 0, and their remaining fields are
    // appended in the triples that ablehnungMelden reads.
    for (const QStringList &eintrag : kandidat->Informationen())
      if (eintrag.value(0) == QLatin1String(INFORMATION_ABGELEHNT))
        abgelehnt += eintrag.mid(1);
  } else {
    kandidat = ladeVerwaltung->oeffnerFuer(dateien, &abgelehnt);
  }
  // With a candidate, only its rejected files are reported, and the empty list keeps every other
  // file from being named.
  if (!kandidat || !abgelehnt.isEmpty())
    ablehnungMelden(kandidat ? QStringList() : dateien, abgelehnt);
  if (!kandidat) {
    zurueckZumLogging(false);
    return false;
  }
  // The candidate waits here until Datenladen swaps it in or oeffnenAbbrechen releases it.
  neuesPlugin = kandidat;
  neueDateien = dateien;
  neueAbgelehnte = abgelehnt;
  return definitionWaehlen();
}

void Datei::ablehnungMelden(const QStringList &dateien, const QStringList &abgelehnt) {
  QStringList zeilen;
  QStringList genannt;
  // Entries come as triples of path, unused field and reason; the i + 2 test drops an incomplete
  // tail, so 7 entries give two lines.
  for (int i = 0; i + 2 < abgelehnt.size(); i += 3) {
    zeilen << QFileInfo(abgelehnt[i]).fileName() + QStringLiteral(": ") + abgelehnt[i + 2];
    genannt << abgelehnt[i];
  }
  // Files no plug-in said anything about.
  for (const QString &pfad : dateien)
    if (!genannt.contains(pfad))
      zeilen << QFileInfo(pfad).fileName() + QStringLiteral(": ") +
                    tr("kein Format-Plug-in liest diese Datei");
  if (zeilen.isEmpty()) {
    DialogSeam::information(this, tr("Logging öffnen"), tr("Die Dateien konnten nicht geöffnet werden."));
    return;
  }
  const QString kopf = zeilen.size() == 1 ? tr("Diese Datei konnte nicht geöffnet werden:")
                                          : tr("Diese Dateien konnten nicht geöffnet werden:");
  DialogSeam::information(this, tr("Logging öffnen"), kopf + u'\n' + zeilen.join(u'\n'));
}

bool Datei::definitionWaehlen() {
  eineDefinition = false;
  ohneDefinition = false;
  Definition definition;
  const QStringList liste =
      definition.beschreibungen(neuesPlugin->getFormatID(), definitionsVerzeichnis, QString());
  // No definition for this format: after a yes, the read starts with standard names; after a no,
  // the candidate is released. Both return true.
  if (liste.isEmpty()) {
    const int antwort = DialogSeam::choice(
        QMessageBox::Warning, this, tr("Warnung!"),
        tr("Keine Definitionsdatei gefunden!\nWollen sie mit Standard Bezeichnungen weitermachen?"),
        {tr("Ja"), tr("Nein")});
    if (antwort != 0) {
      // Declined: as if the opening had not been asked for.
      oeffnenAbbrechen();
      zurueckZumLogging(false);
      return true;
    }
    ohneDefinition = true;
    setSchritt(2);
    einlesenStarten();
    return true;
  }
  ui->listWidget_Definitionsdateien->clear();
  ui->listWidget_Definitionsdateien->addItems(liste);
  ui->button_Remove->setEnabled(false);
  // With exactly one definition, reading starts at once and the list is never shown; with several,
  // step 1 waits for OK or a double-click.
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
  // The old timer is deleted, so repeated starts never leave two timers running.
  delete ladeTimer;
  ladeTimer = new QTimer(this);
  // Reading is deferred by 50 ms so the page shows step 2 before the blocking read; Datenladen
  // stops the timer at once, so it fires only once.
  ladeTimer->setInterval(50);
  connect(ladeTimer, &QTimer::timeout, this, &Datei::Datenladen);
  ladeTimer->start();
}

void Datei::oeffnenAbbrechen() {
  if (ladeTimer)
    ladeTimer->stop();
  if (neuesPlugin) {
    // The candidate no longer points at the page's progress bar once it is released.
    neuesPlugin->progressBar = nullptr;
    ladeVerwaltung->releaseFormat(neuesPlugin);
    neuesPlugin = nullptr;
  }
}

void Datei::zurueckZumLogging(bool schliessenErbitten) {
  // With a logging loaded, the page returns to its tabs; otherwise it goes back to step 0 and, if
  // asked, requests closing.
  if (plugin) {
    setSchritt(3);
    return;
  }
  setSchritt(0);
  if (schliessenErbitten)
    emit closeRequest();
}

void Datei::CleanAll() {
  oeffnenAbbrechen();
  loggingFreigeben();
}

void Datei::loggingFreigeben() {
  // A report being written and the findings read the arrays freed below.
  berichtAbbrechen();
  befundeAbwarten(false);
  befundeErgebnis.reset();
  befundeSeite->leeren();
  befundGewaehlt = -1;
  befundeTitel();
  // The information channels go back to the displayable ones so that every
  // channel is destroyed exactly once below.
  lader.kanaele += lader.infoKanaele;
  lader.infoKanaele.clear();
  ansichtenLeeren();
  druckBild = QPixmap();
  // Buttons are freed before the channels that hold them, and the boxes only after the channels
  // have taken their row widgets.
  panels->knoepfeFreigeben();
  // Channels first (each takes its row widgets along), then the arrays of the
  // reading result.
  lader.freigeben();
  if (plugin) {
    // The plug-in is released after the arrays read from it.
    formatVerwaltung->releaseFormat(plugin);
    plugin = nullptr;
  }
  panels->freigeben();
  hinweisLeiste->setzen({});
}

void Datei::konfigurationSpeichern() {
  if (!plugin)
    return;
  // The path returned by the save is kept, so a new file becomes the current definition.
  definitionsPfad = Definition::konfigurationSpeichern(definitionsPfad, tmpDefinition, lader.alleKanaele,
                                                       plugin->getFormatID(), definitionsVerzeichnis,
                                                       ui->plainTextEdit_Druck_Text->toPlainText());
}

void Datei::exportieren() {
  if (lader.kanaele.isEmpty() || !plugin) {
    DialogSeam::warning(this, tr("Logging exportieren"), tr("Es ist kein Logging geladen."));
    return;
  }
  Export exporter;
  const QString ordner = exporter.exportiere(
      Export::daten(lader.kanaele, lader.gruppen, plugin->getFormatID(), lader.anzahl(), lader.zeitstempel()),
      speicherPfad);
  // The new folder is passed on only when the export chose a different one.
  if (ordner != speicherPfad)
    onfileSavePathChanged(ordner);
}

void Datei::ertragDokumentieren() {
  if (lader.kanaele.isEmpty()) {
    DialogSeam::warning(this, tr("Ertrag dokumentieren"), tr("Es ist kein Logging geladen!"));
    return;
  }
  ErtragsDialog dialog(this);
  dialog.setFileText(lader.dateiText());
  dialog.setDesignation(lader.bezeichnung());
  dialog.setDruckText(druckText());
  dialog.setChannels(lader.kanaele);
  dialog.setSpeicherPfad(speicherPfad);
  dialog.setZeitraum(lader.zeitraum);
  DialogSeam::exec(&dialog);
}

void Datei::betriebsanalyseZeigen() {
  if (lader.kanaele.isEmpty()) {
    DialogSeam::warning(this, tr("Betriebsanalyse"), tr("Es ist kein Logging geladen!"));
    return;
  }
  BetriebsanalyseDialog dialog(this);
  dialog.setFileText(lader.dateiText());
  dialog.setDesignation(lader.bezeichnung());
  dialog.setChannels(lader.kanaele);
  dialog.setSpeicherPfad(speicherPfad);
  dialog.setHinweise(lader.hinweise());
  dialog.setZeitraum(lader.zeitraum);
  DialogSeam::exec(&dialog);
  if (dialog.getSpeicherPfad() != speicherPfad)
    onfileSavePathChanged(dialog.getSpeicherPfad());
}

bool Datei::berichtLaeuft() const {
  return berichtsLauf && berichtsLauf->faden;
}

void Datei::berichtAbbrechen() {
  if (!berichtLaeuft())
    return;
  berichtsLauf->abbrechen = true;
  berichtsLauf->faden->wait();
  berichtFertig();
}

void Datei::serviceberichtSpeichern() {
  if (berichtLaeuft()) {
    DialogSeam::information(this, tr("Servicebericht"), tr("Ein Servicebericht wird gerade geschrieben."));
    return;
  }
  if (lader.kanaele.isEmpty() || lader.zeitraum.tage.isEmpty() || !lader.zeitachse()) {
    DialogSeam::warning(this, tr("Servicebericht"), tr("Es ist kein Logging geladen!"));
    return;
  }
  // First and last day come from a scan, so the order of the days does not matter.
  QDate erster = lader.zeitraum.tage.first().datum, letzter = erster;
  for (const TagBereich &t : std::as_const(lader.zeitraum.tage)) {
    erster = qMin(erster, t.datum);
    letzter = qMax(letzter, t.datum);
  }
  // An empty key is used without a definition or with a tmp definition, and then no definition
  // description is read.
  const QString schluessel = ohneDefinition || tmpDefinition ? QString() : definitionsPfad;
  BerichtsDialog dialog(erster, letzter, schluessel, druckText(), this);
  if (DialogSeam::exec(&dialog) != QDialog::Accepted)
    return;
  dialog.merken();
  const QString datei = pdfausgabe::dateiErfragen(
      this, speicherPfad, pdfausgabe::dateiVorschlag(lader.bezeichnung(), dialog.von(), dialog.bis()));
  if (datei.isEmpty())
    return;

  auto lauf = std::make_unique<BerichtsLauf>();
  lauf->datei = datei;
  // As heliada-cli report, with the dialog's choices.
  servicebericht::Angaben &a = lauf->angaben;
  a = servicebericht::angabenAus(lader, dialog.von(), dialog.bis(), QString());
  a.inhalte = dialog.inhalte();
  a.grenzen = BefundeDialog::gespeicherte();
  a.techniker = dialog.techniker();
  a.definitionsDatei = definitionsPfad;
  if (!schluessel.isEmpty() && plugin)
    a.definitionsBeschreibung = Definition().leseBeschreibung(plugin->getFormatID(), definitionsPfad);
  a.druckText = dialog.anlagenText();
  a.druckBild = druckBild.toImage();

  // The progress window is not modal: the page stays usable, and closing
  // the logging cancels the report first.
  lauf->fortschritt =
      new QProgressDialog(tr("Der Servicebericht wird geschrieben ..."), tr("Abbrechen"), 0, 1, this);
  lauf->fortschritt->setWindowTitle(tr("Servicebericht"));
  lauf->fortschritt->setWindowModality(Qt::NonModal);
  lauf->fortschritt->setMinimumDuration(300);
  lauf->fortschritt->setAutoClose(false);
  lauf->fortschritt->setAutoReset(false);
  // The lambdas capture this raw pointer. The object lives until berichtFertig, which stops and
  // deletes the timer and the progress window before the unique_ptr goes.
  BerichtsLauf *l = lauf.get();
  connect(lauf->fortschritt, &QProgressDialog::canceled, this, [l] { l->abbrechen = true; });
  lauf->takt = new QTimer(this);
  connect(lauf->takt, &QTimer::timeout, this, [l] {
    // Before the first count, gesamt is 0, which gives a maximum of 1; at 3 of 10 the bar shows
    // 3/10, and the value is clamped to the maximum.
    l->fortschritt->setMaximum(qMax(1, int(l->gesamt)));
    l->fortschritt->setValue(qMin(int(l->erledigt), l->fortschritt->maximum()));
  });
  lauf->takt->start(100);
  lauf->faden = QThread::create([l] {
    l->ok =
        servicebericht::schreibe(l->datei, l->angaben, nullptr, &l->fehler, [l](int erledigt, int gesamt) {
          // Counts are stored only when gesamt exceeds 1. The callback returns true until a cancel
          // is requested.
          if (gesamt > 1) {
            l->erledigt = erledigt;
            l->gesamt = gesamt;
          }
          return !l->abbrechen;
        });
  });
  // Queued, so berichtFertig runs on the GUI thread after the worker has ended.
  connect(lauf->faden, &QThread::finished, this, &Datei::berichtFertig, Qt::QueuedConnection);
  // The thread starts from the event loop: a cancel before that (the
  // logging closed at once) never touches the file.
  QTimer::singleShot(0, lauf->takt, [l] { l->faden->start(QThread::LowPriority); });
  berichtsLauf = std::move(lauf);
}

void Datei::berichtFertig() {
  // berichtAbbrechen calls this directly and the queued finished signal arrives later, so the
  // second call finds nothing and returns.
  if (!berichtsLauf || !berichtsLauf->faden)
    return;
  // Once the run is moved out, berichtLaeuft reports false.
  std::unique_ptr<BerichtsLauf> lauf = std::move(berichtsLauf);
  lauf->faden->wait();
  delete lauf->faden;
  lauf->faden = nullptr;
  lauf->takt->stop();
  delete lauf->takt;
  delete lauf->fortschritt;
  if (lauf->abbrechen && !lauf->ok)
    return; // cancelled: no file, nothing to report
  // A failure without an error text goes on to meldeSpeichern with ok false.
  if (!lauf->ok && !lauf->fehler.isEmpty()) {
    DialogSeam::warning(this, tr("Servicebericht"), lauf->fehler);
    return;
  }
  const QString ordner = pdfausgabe::meldeSpeichern(this, lauf->datei, lauf->ok);
  if (!ordner.isEmpty())
    onfileSavePathChanged(ordner);
}

int Datei::aktuellerTab() const {
  return ui->tabWidget->currentIndex();
}

void Datei::retranslate() {
  ui->retranslateUi(this);
  befundeSeite->retranslate();
  // Findings are computed again only when something was shown, so that their texts come out in the
  // new language.
  if (befundeSeite->ergebnis().befunde.size() > 0 || befundeSeite->ergebnis().nichtGeprueft.size() > 0)
    befundeBerechnen(); // the texts of the list are in the new language
  befundeTitel();
  rollenKnopf->setText(tr("Rollen der Kanäle..."));
  chart3D()->retranslate();
  // Re-applying the current step sets its texts again; in step 3 it also emits geladen again.
  setSchritt(schritt);
  pluginInformationenAnwenden();
  diagramm()->retranslate();
}

void Datei::setSchritt(int n) {
  schritt = n;
  switch (n) {
  case 0:
    ui->tabWidget->hide();
    ui->LoggingEinlesen->hide();
    break;
  case 1:
    ui->lineEdit_2->setText(tr("Auswählen der Konfiguration"));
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
    emit geladen();
    break;
  default:
    break;
  }
}

void Datei::on_button_Ok_Einlesen_clicked() {
  // OK acts only in step 1 and only with a selected definition.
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
  // Nothing changes: the logging shown before stays, else the page closes.
  oeffnenAbbrechen();
  zurueckZumLogging(true);
}

void Datei::on_listWidget_Definitionsdateien_itemSelectionChanged() {
  // The last remaining entry cannot be removed: without any definition left
  // the choice would have nothing to offer.
  ui->button_Remove->setEnabled(!ui->listWidget_Definitionsdateien->selectedItems().isEmpty() &&
                                ui->listWidget_Definitionsdateien->count() >= 2);
}

void Datei::on_button_Remove_clicked() {
  QListWidgetItem *item = ui->listWidget_Definitionsdateien->currentItem();
  if (item == nullptr || !neuesPlugin)
    return;
  const QString titel = tr("Konfiguration entfernen");
  // Button 1 ("Abbrechen") is the default.
  if (DialogSeam::choice(QMessageBox::Question, this, titel,
                         tr("Wollen Sie die Konfiguration \"%1\" endgültig löschen?").arg(item->text()),
                         {tr("Löschen"), tr("Abbrechen")}, 1) != 0)
    return;
  Definition definition;
  const QStringList pfade =
      definition.beschreibungen(neuesPlugin->getFormatID(), definitionsVerzeichnis, item->text());
  QFile datei(pfade.value(0));
  // The entry goes only with its file: one that stays would be back the next time.
  if (!pfade.isEmpty() && !datei.remove()) {
    DialogSeam::warning(this, titel,
                        tr("Die Konfiguration \"%1\" konnte nicht gelöscht werden:\n%2\n%3")
                            .arg(item->text(), QDir::toNativeSeparators(pfade.first()), datei.errorString()));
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
  // Stopped at once, so the timer works as a single shot.
  if (ladeTimer)
    ladeTimer->stop();
  // A timeout left over after cancelling or a step change does nothing.
  if (schritt != 2 || !neuesPlugin)
    return;
  QString neuerPfad;
  bool neuTmp = false;

  if (!ohneDefinition) {
    QString beschreibung;
    // With a single definition, its only list entry is used; otherwise the first selected entry is
    // used.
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
        definition.beschreibungen(neuesPlugin->getFormatID(), definitionsVerzeichnis, beschreibung);
    // pfade.value(0) is empty when nothing matches, and then tmp detection is skipped.
    neuerPfad = pfade.value(0);
    neuesPlugin->setDefPfad(neuerPfad);
    if (!neuerPfad.isEmpty())
      neuTmp = QFileInfo(neuerPfad).completeBaseName() == QLatin1String("tmp");
  }

  // The new logging is read beside the one shown, which it replaces only
  // once it has been read.
  Ladevorgang neu;
  neu.dateiAuswahlLesen(neuesPlugin, neueDateien, neueAbgelehnte);
  ui->progressBar_2->setValue(0);
  neuesPlugin->progressBar = ui->progressBar_2;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool gelesen = neu.lesen(neuesPlugin);
  neuesPlugin->progressBar = nullptr;
  if (!gelesen) {
    QApplication::restoreOverrideCursor();
    einlesenFehlgeschlagen(neu.fehler);
    return;
  }

  neu.kanaeleErzeugen(neuerPfad);
  if (neu.definitionZuGross) {
    // The wait cursor is lifted around each dialog and set again afterwards.
    QApplication::restoreOverrideCursor();
    DialogSeam::warning(this, tr("Fehler in der Definitionsdatei"),
                        tr("Die Definitionsdatei ist größer als %1 MB und wurde nicht gelesen:\n%2\n"
                           "Die Kanäle erhalten Standard Bezeichnungen.")
                            .arg(Definition::maxDateiGroesse / (1024 * 1024))
                            .arg(neuerPfad));
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }

  bool gruppenBauen = false;
  if (neu.zuVieleGruppen()) {
    QApplication::restoreOverrideCursor();
    const int antwort = DialogSeam::choice(
        QMessageBox::Warning, this, tr("Fehler in der Definitionsdatei"),
        tr("Die Kanäle konnten nicht gruppiert werden!\nWollen Sie ohne gruppierung fortfahren?"),
        {tr("Ja"), tr("Nein")});
    // Answer 0 drops the groups; in this branch gruppenBauen stays false whatever the answer.
    if (antwort == 0)
      neu.gruppen.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    gruppenBauen = !neu.gruppen.isEmpty();
  }
  lader.gruppenSichtbarkeitSetzen();

  if (!neu.zeitachseBerechnen()) {
    QApplication::restoreOverrideCursor();
    einlesenFehlgeschlagen(neu.fehler);
    return;
  }

  // Read: the new logging takes the place of the one shown.
  loggingFreigeben();
  // The manager that held the old plug-in becomes the loading manager for the next candidate.
  std::swap(formatVerwaltung, ladeVerwaltung);
  plugin = neuesPlugin;
  neuesPlugin = nullptr;
  lader.tauschen(neu);
  definitionsPfad = neuerPfad;
  tmpDefinition = neuTmp;
  // The print text saved with the configuration comes back with it.
  ui->plainTextEdit_Druck_Text->setPlainText(Definition::leseDruckText(definitionsPfad));
  if (gruppenBauen)
    panels->gruppenAufbauen(lader.gruppen, lader.kanaele, [this] { Gruppe_gewaehlt(); });

  lader.infoKanaeleTrennen();
  for (Element *e : std::as_const(lader.alleKanaele))
    e->erzeugeWidgets();
  lader.reglerInfoBilden();
  pluginInformationenAnwenden();
  lader.zeitraumBilden();
  panels->aufbauen(lader.kanaele);
  panels->anordnen(lader.kanaele);
  QApplication::restoreOverrideCursor();

  // 172800 seconds is 48 hours: a logging that short disables tab 1, and the 3-D view gets its
  // channels without drawing.
  const bool kurz = lader.zeitraum.spanneSekunden() <= 172800;
  ui->tabWidget->setTabEnabled(1, !kurz);
  if (kurz)
    chart3DKanaeleSetzen(false);

  diagrammNeuesLogging();
  ansichtenSpeicherPfad();
  // The chart tab comes first without asking the chart twice: with no
  // channel visible it says so once and the selection stays in front.
  {
    const QSignalBlocker leise(ui->tabWidget);
    ui->tabWidget->setCurrentIndex(0);
  }
  setSchritt(3);
  // With no visible channel, the page switches to tab 3 instead of the chart.
  if (diagrammKanaeleSetzen(lader.sichtbareKanaele())) {
    druckBildAktualisieren();
    diagrammBildUndZeitraum();
  } else {
    ui->tabWidget->setCurrentIndex(3);
  }
  // In the background: the first chart does not wait for them.
  befundeBerechnen();
}

void Datei::einlesenFehlgeschlagen(Ladevorgang::Fehler fehler) {
  QString grund;
  if (fehler == Ladevorgang::Fehler::ZuGross) {
    grund = tr("Das Logging ist zu groß: für seine Daten reicht der Arbeitsspeicher nicht aus. "
               "Öffnen Sie weniger Dateien auf einmal.");
  } else if (neuesPlugin) {
    // The plug-in says why it delivered nothing, when it knows.
    for (const QStringList &eintrag : neuesPlugin->Informationen())
      if (eintrag.size() >= 3 && eintrag[0] == QLatin1String(INFORMATION_LESEFEHLER))
        grund = eintrag[2];
  }
  QString text = tr("Beim Einlesen des Loggings ist ein Fehler aufgetreten.");
  if (!grund.isEmpty())
    text += QLatin1Char('\n') + grund;
  // The candidate is released before the dialog, and the page then returns to the logging shown or
  // closes.
  oeffnenAbbrechen();
  DialogSeam::warning(this, tr("Fehler beim Einlesen"), text);
  zurueckZumLogging(true);
}

void Datei::pluginInformationenAnwenden() {
  if (!plugin)
    return;
  // The plug-in's texts may be in the language just chosen.
  lader.informationenLesen(plugin);
  // The box is only ever shown here; a plug-in without a print text leaves it as it was.
  if (lader.hatInformation(INFORMATION_DRUCKTEXT)) {
    ui->plainTextEdit_Dll_DruckText->setVisible(true);
    ui->plainTextEdit_Dll_DruckText->setPlainText(lader.pluginDruckText());
  }
  // The controller texts, the latest values of the information channels,
  // then how the logging was read (records or files left out); the chart tab
  // says in one line that there is something to read.
  ui->textEdit_ReglerInfo->setPlainText(lader.reglerText());
  for (const QString &zeile : lader.hinweise())
    ui->textEdit_ReglerInfo->append(zeile);
  hinweisLeiste->setzen(lader.ausgelassen());
  ansichtenInfo();
}

QString Datei::druckText() const {
  return lader.druckText(ui->plainTextEdit_Druck_Text->toPlainText());
}

void Datei::druckBildAktualisieren() {
  QString text = druckText();
  // Line endings are unified so that the split finds every line; of 8 lines, only the first 6 go
  // into the picture.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  diagramm()->setDruckText(text);
  const QStringList zeilen = text.split(QLatin1Char('\n'));
  ui->plainTextEdit_Help->setPlainText(zeilen.mid(0, 6).join(QLatin1Char('\n')));
  // The picture is grabbed from the hidden help text field.
  druckBild = ui->plainTextEdit_Help->grab();
}

void Datei::on_plainTextEdit_Druck_Text_blockCountChanged(int newBlockCount) {
  // The warning shows from 6 blocks on.
  ui->label_Warning->setVisible(newBlockCount > 5);
}

void Datei::on_tabWidget_currentChanged(int index) {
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
  // Code 2 matches no branch of menue_gewaehlt, so the selection tab only calls it.
  case 3:
    menue_gewaehlt(2);
    break;
  default:
    break;
  }
}

void Datei::menue_gewaehlt(int art) {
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
      // The table opens at the chart's day: both show the current day.
      const QDate tag = diagramm()->fenster().aktuellerTag();
      // tabelleAnfang is false while a chart data point switches tabs, so the table does not jump
      // to the day start before the exact point is shown.
      if (tabelleAnfang)
        tabelleZeigeZeitpunkt(tag.isValid() ? QDateTime(tag, QTime(0, 0)) : lader.zeitraum.start, true);
    } else {
      ui->tabWidget->setCurrentIndex(3);
    }
  }
}

void Datei::Gruppe_gewaehlt() {
  panels->anordnen(lader.kanaele);
}

void Datei::onKanalAusblenden(int index, bool zurAuswahl) {
  for (Element *e : std::as_const(lader.kanaele)) {
    // Channels are matched by getIndex, not by their position in the list.
    if (e->getIndex() == index) {
      e->setAktiv(false);
      panels->anordnen(lader.kanaele);
      break;
    }
  }
  if (zurAuswahl)
    ui->tabWidget->setCurrentIndex(3);
}

void Datei::onKanalEinblenden(int index) {
  for (Element *e : std::as_const(lader.kanaele)) {
    if (e->getIndex() == index) {
      e->setAktiv(true);
      panels->anordnen(lader.kanaele);
      break;
    }
  }
}

void Datei::onDataPointDiagramm(qint32, qint32) {}

void Datei::onDataPointDiagrammDateTime(QDateTime datetime) {
  // The flag is cleared only for the tab switch; afterwards the table shows the exact time.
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

void Datei::setSpeicherPfad(const QString &pfad) {
  // An empty path is ignored, and unlike onfileSavePathChanged no signal is emitted.
  if (pfad.isEmpty())
    return;
  speicherPfad = pfad;
  ansichtenSpeicherPfad();
}

void Datei::onfileSavePathChanged(QString path) {
  speicherPfad = path;
  ansichtenSpeicherPfad();
  emit dirNameChanged(path);
}

// --- hand-off to the views ------------------------------------------------

void Datei::diagrammDrucken() {
  if (schritt == 3)
    diagramm()->onDiagrammDrucken();
}

Diagramm *Datei::diagramm() const {
  return ui->Widget_Diagramm;
}

void Datei::diagrammNeuesLogging() {
  diagramm()->neuesLogging();
}

bool Datei::diagrammKanaeleSetzen(const QVector<Element *> &kanaele) {
  return diagramm()->setKanaele(kanaele);
}

void Datei::diagrammBildUndZeitraum() {
  diagramm()->setDruckBild(druckBild);
  diagramm()->setDruckText(druckText());
  diagramm()->setDateiAngaben(lader.dateiText(), lader.bezeichnung(), lader.dateiTage());
  diagramm()->setZeitraum(lader.zeitraum, lader.zeitachse());
}

void Datei::diagrammZeigeZeitpunkt(const QDateTime &dt) {
  diagramm()->zeigeDatenpunkt(dt);
}

Tabelle *Datei::tabelle() const {
  return ui->Widget_Tabelle;
}

bool Datei::tabelleKanaeleSetzen(const QVector<Element *> &kanaele) {
  if (!tabelle()->setKanaele(kanaele))
    return false;
  // The records and their times are the document's, whichever channels the
  // table shows.
  tabelle()->setZeitraum(lader.zeitraum);
  return true;
}

void Datei::tabelleZeigeZeitpunkt(const QDateTime &dt, bool ersterTag) {
  if (ersterTag)
    tabelle()->zeigeTag(dt.date());
  else
    tabelle()->zeigeDatenpunkt(dt);
}

Chart3D *Datei::chart3D() const {
  return ui->widget_Chart3D;
}

void Datei::chart3DKanaeleSetzen(bool zeichnen) {
  // Printed from the 3-D tab, the picture shows the print text as it is now,
  // which the user may have changed on the Auswahl tab since the last update.
  if (zeichnen)
    druckBildAktualisieren();
  chart3D()->setSpeicherPfad(speicherPfad);
  chart3D()->setBezeichnung(lader.bezeichnung());
  chart3D()->setDruckBild(druckBild);
  chart3D()->setKanaele(lader.kanaele, lader.zeitraum, lader.zeitachse());
  if (zeichnen)
    chart3D()->zeichnen();
}

void Datei::ansichtenSpeicherPfad() {
  diagramm()->setSpeicherPfad(speicherPfad);
  chart3D()->setSpeicherPfad(speicherPfad);
}

void Datei::ansichtenInfo() {}

void Datei::ansichtenLeeren() {
  diagramm()->neuesLogging();
  // Stops a running fill before the channels and arrays go.
  tabelle()->leeren();
  chart3D()->leeren();
}

// --- findings ---------------------------------------------------------------

void Datei::befundeAbwarten(bool zeigen) {
  if (!befundeThread)
    return;
  // Clearing befundeThread makes the finished handler return early, so the thread is deleted only
  // once.
  befundeThread->wait();
  delete befundeThread;
  befundeThread = nullptr;
  // With zeigen false, the result stays in befundeErgebnis for the caller to reset or replace.
  if (zeigen)
    befundeFertig();
}

void Datei::befundeFertig() {
  if (!befundeErgebnis)
    return;
  befundeSeite->zeige(befundeEingabe, *befundeErgebnis);
  // The result is shown once and then dropped.
  befundeErgebnis.reset();
  befundeTitel();
  // -1 chooses no single finding, so only shading of all findings, when switched on, stays.
  schattierungSetzen(-1);
}

void Datei::befundeTitel() {
  ui->tabWidget->setTabText(ui->tabWidget->indexOf(befundeSeite), befundeSeite->titel());
}

void Datei::befundeBerechnen() {
  // A previous run is waited for first, and its result is replaced below.
  befundeAbwarten(false);
  const Element *erster = lader.kanaele.value(0);
  // Without a first channel, days or a time axis, the tab is emptied instead of computed.
  if (!erster || lader.zeitraum.tage.isEmpty() || !erster->getZeitachse()) {
    befundeSeite->leeren();
    befundeTitel();
    return;
  }
  befunde::Eingabe e =
      befunde::eingabeAus(lader, lader.zeitraum.tage.first().datum, lader.zeitraum.tage.last().datum);
  e.grenzen = BefundeDialog::gespeicherte();
  befundeSeite->rechnet();
  befundGewaehlt = -1;
  befundeTitel();
  // The thread reads the document's arrays; CleanAll() waits for it before
  // they go.
  befundeEingabe = e;
  // The page and the thread share the result, so it lives as long as either needs it.
  auto ergebnis = std::make_shared<befunde::Ergebnis>();
  befundeErgebnis = ergebnis;
  // e is captured by value; the arrays it refers to stay valid because freeing waits for the
  // thread.
  QThread *thread = QThread::create([e, ergebnis] { *ergebnis = befunde::pruefe(e); });
  befundeThread = thread;
  connect(thread, &QThread::finished, this, [this, thread] {
    if (thread != befundeThread)
      return; // waited for meanwhile
    befundeThread = nullptr;
    thread->deleteLater();
    befundeFertig();
  });
  thread->start(QThread::LowPriority);
}

void Datei::befundZeigen(int index) {
  const befunde::Ergebnis &r = befundeSeite->ergebnis();
  if (index < 0 || index >= r.befunde.size())
    return;
  const befunde::Befund &b = r.befunde[index];
  // Its channels drawn.
  bool neu = false;
  // value() gives null for an out-of-range channel index, and such an entry is skipped.
  for (int k : b.kanaele) {
    Element *kanal = lader.kanaele.value(k);
    if (kanal && !kanal->getAktiv()) {
      kanal->setAktiv(true);
      neu = true;
    }
  }
  // The chart's channels are set again only when a channel was switched on.
  if (neu)
    diagrammKanaeleSetzen(lader.sichtbareKanaele());
  befundGewaehlt = index;
  schattierungSetzen(index);
  ui->tabWidget->setCurrentIndex(0);
  diagramm()->zeigeFenster(b.von, b.bis);
}

void Datei::schattierungSetzen(int gewaehlt) {
  const befunde::Ergebnis &r = befundeSeite->ergebnis();
  QVector<QPair<double, double>> spannen;
  auto dazu = [&](const befunde::Befund &b) {
    // The end is widened by 60 on the chart's time scale, so a finding whose von equals bis still
    // has a nonzero span.
    spannen.append({chart::ChartTime::fromDateTime(b.von), chart::ChartTime::fromDateTime(b.bis) + 60});
  };
  // With the check box on, every finding is shaded; otherwise only the chosen one, and -1 shades
  // none.
  if (befundeSeite->schattieren()) {
    for (const befunde::Befund &b : r.befunde)
      dazu(b);
  } else if (gewaehlt >= 0 && gewaehlt < r.befunde.size()) {
    dazu(r.befunde[gewaehlt]);
  }
  diagramm()->setSchattierungen(spannen);
}

void Datei::rollenBearbeiten() {
  if (lader.kanaele.isEmpty())
    return;
  // Findings are computed again only when the roles dialog reports a change.
  if (RollenDialog::bearbeiten(this, lader.kanaele))
    befundeBerechnen();
}
