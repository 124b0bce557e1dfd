#ifndef DATEI_H
#define DATEI_H

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <memory>

#include "befunde.h"
#include "ladevorgang.h"
#include "orte.h"
#include "zeitraum.h"

class AuswahlPanels;
class BefundeSeite;
class QPushButton;
class QThread;
class Chart3D;
class Diagramm;
class DLLVerwaltung;
class HinweisLeiste;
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
  // through the plug-in with identifier 100. False when no plug-in accepts
  // (the refused files are named with their reasons). A logging shown stays
  // until the new one has been read; a refusal, a cancelled choice or a
  // failed reading leave it as it was.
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

  // Prints the charts of the 2-D view's window ("Drucken" of its menu).
  void diagrammDrucken();
  // Index of the shown page: 0 Diagramm, 1 3D Diagramm, 2 Tabelle, 3 Auswahl,
  // 4 Regler-Informationen, 5 Befunde.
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
  // Where file questions start: the folder last saved to, kept by the
  // window across loggings and sessions. Every save to another folder
  // reports it with dirNameChanged.
  void setSpeicherPfad(const QString &pfad);
  QString getReglerInfo() const { return lader.reglerInfo; }
  QString getDateiName() const { return lader.dateiText(); }
  QString getBezeichnungLogging() const { return lader.bezeichnung(); }
  // The open logging, as the outputs read it.
  const Ladevorgang &logging() const { return lader; }
  const QVector<Element *> &getKanaele() const { return lader.kanaele; }
  const QVector<Element *> &getInfoKanaele() const { return lader.infoKanaele; }
  const QVector<Element *> &getAlleKanaele() const { return lader.alleKanaele; }
  const QVector<double *> &getKanalDaten() const { return lader.kanalDaten; }
  const Zeitraum &getZeitraum() const { return lader.zeitraum; }
  const QPixmap &getDruckBild() const { return druckBild; }
  QStringList getGruppen() const { return lader.gruppen; }
  // Visible channels: on and in a selected group, in channel order.
  QVector<Element *> sichtbareKanaele() const { return lader.sichtbareKanaele(); }

  // The findings: computed in a thread of their own after loading and after
  // a change of roles or limits; befundeAbwarten() waits for a running one
  // and (with `zeigen`) shows its result at once.
  BefundeSeite *befunde() const { return befundeSeite; }
  void befundeAbwarten(bool zeigen = true);
  // "Rollen der Kanäle" of the Auswahl tab.
  void rollenBearbeiten();
  // Shows the finding at `index` of the page's result in the chart.
  void befundZeigen(int index);

signals:
  void menue_waehlen(int);
  void dirNameChanged(QString);
  void closeRequest();
  // The logging is read and shown (its designation and days are known).
  void geladen();

public slots:
  void on_button_Ok_Einlesen_clicked();
  void on_button_Abbrechen_Einlesen_clicked();
  void on_tabWidget_currentChanged(int index);
  void Datenladen();
  void on_progressBar_2_valueChanged(int value);
  void menue_gewaehlt(int art);
  void Gruppe_gewaehlt();
  void onKanalAusblenden(int index, bool zurAuswahl);
  // The chart shows a channel again that it had hidden: switched on.
  void onKanalEinblenden(int index);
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
  // Names the refused files with their reasons (path, code, reason triples);
  // `dateien` without a reason get a general one.
  void ablehnungMelden(const QStringList &dateien, const QStringList &abgelehnt);
  // Gives back the plug-in of an opening that has not been read yet.
  void oeffnenAbbrechen();
  // After a failed or cancelled opening: the logging shown before comes back;
  // without one the page is idle and, with `schliessenErbitten`, asks the
  // window to close it.
  void zurueckZumLogging(bool schliessenErbitten);
  // Releases the logging shown (channels, arrays, views, its plug-in).
  void loggingFreigeben();
  // Reports a failed reading; the logging shown before stays.
  void einlesenFehlgeschlagen(Ladevorgang::Fehler fehler);
  void pluginInformationenAnwenden();
  void druckBildAktualisieren();
  // The plug-in's print text and the user's below it, as printed.
  QString druckText() const;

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
  void befundeBerechnen();
  void befundeFertig();
  void befundeTitel();
  void schattierungSetzen(int gewaehlt);

  Ui::Datei *ui;

  bool tmpDefinition = false;  // the applied definition's base name is "tmp"
  bool eineDefinition = false; // exactly one definition matched, no choice offered
  bool ohneDefinition = false; // the user goes on with default names
  int schritt = 0;             // 0 idle, 1 choose definition, 2 reading, 3 shown
  bool tabelleAnfang = true;   // a refreshed table scrolls to the first day
  QString definitionsPfad;     // "" when none was applied
  QString definitionsVerzeichnis;
  QString speicherPfad;
  QTimer *ladeTimer = nullptr;
  DLLVerwaltung *formatVerwaltung = nullptr; // holds the plug-in of the logging shown
  DLLVerwaltung *ladeVerwaltung = nullptr;   // holds the plug-in of an opening in progress
  Dozuzivging *plugin = nullptr;             // the logging shown
  Dozuzivging *neuesPlugin = nullptr;        // accepted the files of an opening not read yet
  QStringList neueDateien;                   // the files of that opening as given
  QStringList neueAbgelehnte;                // the files refused then (path, code, reason)
  HinweisLeiste *hinweisLeiste = nullptr;
  QPixmap druckBild;
  Ladevorgang lader; // channels, arrays, time range, controller information
  std::unique_ptr<AuswahlPanels> panels;
  // The service report being written in the background, if any.
  struct BerichtsLauf;
  std::unique_ptr<BerichtsLauf> berichtsLauf;
  void berichtFertig();
  BefundeSeite *befundeSeite = nullptr;
  QPushButton *rollenKnopf = nullptr;
  QThread *befundeThread = nullptr;
  befunde::Eingabe befundeEingabe;                    // of the running or last computation
  std::shared_ptr<befunde::Ergebnis> befundeErgebnis; // filled by the thread, shown when it ends
  int befundGewaehlt = -1;
};

#endif // DATEI_H
