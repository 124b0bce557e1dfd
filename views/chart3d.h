#ifndef CHART3D_H
#define CHART3D_H

// The "3D Diagramm" tab of an opened logging: one channel as a surface over
// the days of the logging and the hours of the day, turned by dragging in
// the viewer, with an automatic or a fixed box size, printed or saved as
// PDF with the print picture below it. The first turn of a drag builds at
// once, the following ones at most once per 50 ms; a turn projects the
// surface built before anew. Surface and chart come from chart3dbau.

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>
#include <memory>

#include "chart3dbau.h"

class Element;
class QPrinter;
class QTimer;
class Zeitraum;

namespace Ui {
class Chart3D;
}

class Chart3D : public QWidget {
  Q_OBJECT
public:
  // A drag sends many small turns; they come together in one build per
  // this many milliseconds.
  static constexpr int BauVerzoegerungMs = 50;

  explicit Chart3D(QWidget *parent = nullptr);
  ~Chart3D() override;

  // The channels to offer. The number of records comes from the logging's
  // time range and their times from its shared time axis, the same for
  // every channel. Keeps the chosen channel while it is still offered and
  // prepares its surface (with the wait cursor); without channels the print
  // and PDF buttons are disabled.
  void setKanaele(const QVector<Element *> &kanaele, const Zeitraum &zeitraum, const double *zeitachse);
  void setDruckBild(const QPixmap &bild) { druckBild = bild; }
  void setSpeicherPfad(const QString &pfad) { speicherPfad = pfad; }
  // The logging's description, for the file name the PDF save suggests.
  void setBezeichnung(const QString &text) { bezeichnung = text; }
  // Draws the chart after the coalescing delay.
  void zeichnen() { bauAnfordern(); }
  // Forgets the logging: channels, surface, image and print picture.
  void leeren();
  void retranslate();

  // The chart for printing (2000 × 1300) as it stands.
  std::unique_ptr<chart::SurfaceChart> druckChart() const;

  // The coalescing delay of builds while the surface is dragged (50 ms),
  // for benchmarks that measure with and without it.
  void setBauVerzoegerung(int ms);

  // For tests and benchmarks.
  const chart3dbau::Flaeche &flaeche() const { return daten; }
  const chart3dbau::Ansicht &ansicht() const { return blick; }
  int kanal() const { return aktuell; }
  int bauAnzahl() const { return baue; }
  bool bauAusstehend() const { return ausstehend; }
  const chart3dbau::Bildschirm &bildschirm() const { return bildschirmChart; }

signals:
  void fileSavePathChanged(QString pfad);

public slots:
  void on_comboBox_Kanal_activated(int index);
  void onViewChanged(int x, int y, int zoom);
  void on_checkBox_Skalierung_toggled(bool checked);
  void on_button_Diagramm3D_Drucken_clicked();
  void on_button_Diagramm3D_PDF_clicked();
  void on_lineEdit_Breite_textChanged(const QString &text);
  void on_lineEdit_Tiefe_textChanged(const QString &text);
  void on_lineEdit_Hoehe_textChanged(const QString &text);

protected:
  bool eventFilter(QObject *objekt, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void vorbereiten();
  void bauAnfordern();
  void bauen();
  void groesseLesen();
  void groessenfelderZeigen(bool sichtbar);
  // The heading line of the printout: installation, days and channel.
  QString druckTitel() const;

  Ui::Chart3D *ui;
  QTimer *bauTimer = nullptr;
  QVector<Element *> kanaele;
  const double *zeitachse = nullptr;
  int anzahl = 0;
  int aktuell = 0;
  chart3dbau::Flaeche daten;
  // What `daten` was prepared from.
  const double *vorbereitetWerte = nullptr;
  const double *vorbereitetAchse = nullptr;
  int vorbereitetAnzahl = 0;
  chart3dbau::Ansicht blick;
  chart3dbau::Bildschirm bildschirmChart; // kept while the surface is turned
  bool ausstehend = false;
  bool veraltet = false; // a build was due while the tab was hidden
  int baue = 0;
  int verzoegerung = BauVerzoegerungMs;
  QElapsedTimer letzterBau; // since the end of the last build
  QString speicherPfad;
  QString bezeichnung;
  QPixmap druckBild;
};

#endif // CHART3D_H
