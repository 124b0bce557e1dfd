#ifndef DATEI_H
#define DATEI_H

#include <QString>
#include <QStringList>
#include <QWidget>

class DLLVerwaltung;
class Dozuzivging;

// One opened logging, shown as the only page of the main window's tab area.
// It finds the plug-in that accepts the chosen files through a plug-in
// manager of its own, so that plug-in stays loaded for this document while
// the window's manager is free.
class Datei : public QWidget {
  Q_OBJECT
public:
  explicit Datei(QWidget *parent = nullptr);
  ~Datei() override;

  // Opens the files as one logging; ["MEMOPLUG"] reads the data carrier
  // through the plug-in with identifier 100. False when no plug-in accepts.
  bool oeffnen(const QStringList &dateien);
  // Releases everything of the current logging, the plug-in included. Safe to
  // call more than once.
  void CleanAll();

  // Commands of the main window's menu on the open logging.
  void konfigurationSpeichern();
  void exportieren();
  void ertragDokumentieren();

  // Index of the shown page: 0 Diagramm, 1 3D Diagramm, 2 Tabelle, 3 Auswahl,
  // 4 Regler-Informationen.
  int aktuellerTab() const;
  // Applies the texts of a newly installed language.
  void retranslate();

  Dozuzivging *format() const { return plugin; }

signals:
  void menue_waehlen(int);
  void dirNameChanged(QString);
  void closeRequest();

public slots:
  void onfileSavePathChanged(QString path);

private:
  void setSchritt(int n);

  int schritt = 0; // 0 idle, 1 choose definition, 2 reading, 3 shown
  QString formatVerzeichnis;
  QString speicherPfad;
  DLLVerwaltung *formatVerwaltung = nullptr;
  Dozuzivging *plugin = nullptr;
};

#endif // DATEI_H
