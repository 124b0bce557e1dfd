#ifndef DATEI_H
#define DATEI_H

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <memory>

#include "ladevorgang.h"
#include "orte.h"
#include "zeitraum.h"

class AuswahlPanels;
class Chart3D;
class Diagramm;
class DLLVerwaltung;
class Dozuzivging;
class Element;
class QListWidgetItem;
class QTimer;
class Tabelle;

namespace Ui {
class Datei;
}

// One opened logging, shown as the only page of the main window's tab area.
//
// It finds the plug-in that accepts the chosen files through a plug-in
// manager of its own (so that plug-in stays loaded for this document), lets
// the user choose a definition file, reads the logging while the progress
// page is shown and then presents the channel selection, the controller
// information and the views. The reading and everything that turns the
// plug-in's result into channels is done by its Ladevorgang, which has no
// widget code; this class presents and asks.
class Datei : public QWidget {
  Q_OBJECT
public:
  // Plug-ins and definition files are looked up in `orte`.
  explicit Datei(const Orte &orte = Orte::programm(), QWidget *parent = nullptr);
  ~Datei() override;

  // Opens the files as one logging; ["MEMOPLUG"] reads the data carrier
  // through the plug-in with identifier 100. False when no plug-in accepts.
  bool oeffnen(const QStringList &dateien);
  // Releases everything of the current logging, the plug-in included. Safe to
  // call more than once; the form stays.
  void CleanAll();

  // Commands of the main window's menu on the open logging.
  void konfigurationSpeichern();
  void exportieren();
  void ertragDokumentieren();
  // "Betriebsanalyse": the operating statistics of a chosen period.
  void betriebsanalyseZeigen();
  // "Servicebericht als PDF": asks for a file and writes the service report
  // of the whole logging.
  // Asks what the report holds and where it goes, then writes it in the
  // background with a progress window that can cancel it; the page stays
  // usable meanwhile. Returns at once.
  void serviceberichtSpeichern();
  // Whether a report is being written; berichtAbbrechen() stops it and waits.
  bool berichtLaeuft() const;
  void berichtAbbrechen();

  // Index of the shown page: 0 Diagramm, 1 3D Diagramm, 2 Tabelle, 3 Auswahl,
  // 4 Regler-Informationen.
  int aktuellerTab() const;
  // Applies the texts of a newly installed language.
  void retranslate();

  Dozuzivging *format() const { return plugin; }

  // State for the views, the main window and tests.
  int getSchritt() const { return schritt; }
  bool getEineDefinition() const { return eineDefinition; }
  bool getOhneDefinition() const { return ohneDefinition; }
  bool getTmpDefinition() const { return tmpDefinition; }
  QString getDefinitionsPfad() const { return definitionsPfad; }
  QString getDefinitionsVerzeichnis() const { return definitionsVerzeichnis; }
  QString getSpeicherPfad() const { return speicherPfad; }
  QString getReglerInfo() const { return lader.reglerInfo; }
  QString getDateiName() const { return dateiName; }
  QString getBezeichnungLogging() const { return bezeichnungLogging; }
  const QVector<Element *> &getKanaele() const { return lader.kanaele; }
  const QVector<Element *> &getInfoKanaele() const { return lader.infoKanaele; }
  const QVector<Element *> &getAlleKanaele() const { return lader.alleKanaele; }
  const QVector<double *> &getKanalDaten() const { return lader.kanalDaten; }
  const Zeitraum &getZeitraum() const { return lader.zeitraum; }
  const QPixmap &getDruckBild() const { return druckBild; }
  QStringList getGruppen() const { return lader.gruppen; }
  // Visible channels: on and in a selected group, in channel order.
  QVector<Element *> sichtbareKanaele() const { return lader.sichtbareKanaele(); }

signals:
  void menue_waehlen(int);
  void dirNameChanged(QString);
  void closeRequest();

public slots:
  void on_button_Ok_Einlesen_clicked();
  void on_button_Abbrechen_Einlesen_clicked();
  void on_tabWidget_currentChanged(int index);
  void Datenladen();
  void on_progressBar_2_valueChanged(int value);
  void menue_gewaehlt(int art);
  void Gruppe_gewaehlt();
  void onKanalAusblenden(int index, bool zurAuswahl);
  void onDataPointDiagramm(qint32 ArrayIndex, qint32 KanalID);
  void onDataPointDiagrammDateTime(QDateTime datetime);
  void onDataPointTabelle(QDateTime datetime);
  void on_listWidget_Definitionsdateien_itemDoubleClicked(QListWidgetItem *item);
  void onAusgangCheckBoxChecked(bool checked);
  void onEingangCheckBoxChecked(bool checked);
  void onfileSavePathChanged(QString path);
  void on_button_Remove_clicked();
  void on_listWidget_Definitionsdateien_itemSelectionChanged();
  void on_plainTextEdit_Druck_Text_blockCountChanged(int newBlockCount);

private:
  void setSchritt(int n);
  bool definitionWaehlen();
  void einlesenStarten();
  // Reports a failed reading and asks the window to close the page.
  void einlesenFehlgeschlagen();
  void pluginInformationenAnwenden();
  void druckBildAktualisieren();

  // Hand-off to the views. The 2-D chart, the table and the 3-D chart attach
  // here; without them the document behaves as if each accepted its channels.
  Diagramm *diagramm() const;
  void diagrammNeuesLogging();
  bool diagrammKanaeleSetzen(const QVector<Element *> &kanaele);
  void diagrammBildUndZeitraum();
  void diagrammZeigeZeitpunkt(const QDateTime &dt);
  Tabelle *tabelle() const;
  bool tabelleKanaeleSetzen(const QVector<Element *> &kanaele);
  void tabelleZeigeZeitpunkt(const QDateTime &dt, bool ersterTag);
  // The 3-D chart gets the channels, the save directory and the print
  // picture; with `zeichnen` it draws.
  Chart3D *chart3D() const;
  void chart3DKanaeleSetzen(bool zeichnen);
  void ansichtenSpeicherPfad();
  void ansichtenInfo();
  void ansichtenLeeren();

  Ui::Datei *ui;

  bool tmpDefinition = false;  // the applied definition's base name is "tmp"
  bool eineDefinition = false; // exactly one definition matched, no choice offered
  bool ohneDefinition = false; // the user goes on with default names
  int schritt = 0;             // 0 idle, 1 choose definition, 2 reading, 3 shown
  bool tabelleAnfang = true;   // a refreshed table scrolls to the first day
  QString definitionsPfad;     // "" when none was applied
  QString definitionsVerzeichnis;
  QString dateiName;
  QString bezeichnungLogging;
  QString speicherPfad;
  QList<QStringList> informationen;
  QTimer *ladeTimer = nullptr;
  DLLVerwaltung *formatVerwaltung = nullptr;
  Dozuzivging *plugin = nullptr;
  QPixmap druckBild;
  Ladevorgang lader; // channels, arrays, time range, controller information
  std::unique_ptr<AuswahlPanels> panels;
  // The service report being written in the background, if any.
  struct BerichtsLauf;
  std::unique_ptr<BerichtsLauf> berichtsLauf;
  void berichtFertig();
};

#endif // DATEI_H
