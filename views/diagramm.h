#ifndef DIAGRAMM_H
#define DIAGRAMM_H

// The "Diagramm" tab of an opened logging: the selected inputs as lines in an
// upper chart, the outputs as step lines in bands of their own in a lower
// chart, over a time window the user moves and sizes (DiagrammFenster), with
// a cross-hair readout, the live panel and the value-text line. Bursts of
// builds are coalesced by a 27 ms timer; the charts come from
// diagrammbau::baue().

#include <QDateTime>
#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "diagrammbau.h"
#include "diagrammdruck.h"
#include "diagrammfenster.h"
#include "tabellendokument.h"
#include "zeitraum.h"

class ChartViewer;
class Element;
class LiveView;
class QTimer;

namespace Ui {
class Diagramm;
}

class Diagramm : public QWidget {
  Q_OBJECT
public:
  explicit Diagramm(QWidget *parent = nullptr);
  ~Diagramm() override;

  // The channels to show. An empty vector is refused with a message (the
  // chart keeps what it had); types 3 are left out, types 2 and 4 go to the
  // live panel, the rest is drawn. Requests a build.
  bool setKanaele(const QVector<Element *> &kanaele);
  // The time range and the shared time axis of the logging. The first call
  // after neuesLogging() sets up the window; every call requests a build.
  void setZeitraum(const Zeitraum &zeitraum, const double *zeitachse);
  // Forgets the logging: window, channels, pictures and the line summaries.
  void neuesLogging();
  // A time handed over from the value table: its day, with a red marker and
  // the cross-hair and readout at that time.
  void zeigeDatenpunkt(const QDateTime &zeit);
  // The window moves to a day of the list (the table chose it); nothing
  // happens for the day shown or a day not listed.
  void zeigeTag(const QDate &tag);
  // Shows the span [von, bis] with a margin of a third of its length on
  // both sides (at least a few minutes), inside the logging.
  void zeigeFenster(const QDateTime &von, const QDateTime &bis);
  // Spans (chart time) shaded in both charts, also when printed; empty: none.
  void setSchattierungen(const QVector<QPair<double, double>> &spannen);
  void setSpeicherPfad(const QString &pfad) { speicherPfad = pfad; }
  void setDruckBild(const QPixmap &bild) { druckBild = bild; }
  // The print text of the logging page, in the value table's header.
  void setDruckText(const QString &text) { druckText = text; }
  // The logging's file name and designation, for the heading of the table
  // printout.
  // `dateiTage` (Ladevorgang::dateiTage()) lets the table name the files of
  // its days only.
  void setDateiAngaben(const QString &dateiName, const QString &bezeichnungLogging,
                       const QStringList &dateiTage = {});
  void retranslate();

  // Windows over diagrammbau::LangesFensterTage days show every record (the
  // envelope) instead of the days; screen and printout alike. Rebuilds.
  void setRohdaten(bool an);
  bool getRohdaten() const { return rohdaten; }

  // Builds at once instead of after the coalescing delay (benchmarks,
  // printing).
  void bauenSofort();

  // The coalescing delay of builds after wheel, scroll bar, hand scroll and
  // resize (27 ms): the first event of a burst builds at once, the rest at
  // most once per delay; discrete commands (keys, buttons, lists) build at
  // once. For benchmarks that measure with and without it.
  void setBauVerzoegerung(int ms) { verzoegerung = ms; }

  // For tests and benchmarks.
  DiagrammFenster &fenster() { return zeitfenster; }
  int bauAnzahl() const { return baue; }
  bool bauAusstehend() const { return ausstehend; }
  const QVector<Element *> &gezeichneteKanaele() const { return gezeichnet; }
  // Channels hidden from the chart (legend click, context menu), listed
  // greyed in its legend until shown again.
  const QVector<Element *> &ausgeblendeteKanaele() const { return ausgeblendet; }
  int satzAnzahl() const { return zeitraum.anzahl; }
  const double *zeitAchse() const { return zeitachse; }
  ChartViewer *viewer() const;
  LiveView *liveView() const { return live; }
  // The time of the cross-hair and readout; invalid while there is none.
  QDateTime fadenkreuzZeit() const { return cursorZeit; }

signals:
  void Kanalausblenden(int index, bool letzter);
  // A channel hidden from the chart is shown again (its index).
  void Kanaleinblenden(int index);
  void DataPoint(QDateTime zeit);
  void fileSavePathChanged(QString pfad);
  // The window's first day changed (the day list shows another day).
  void tagGewechselt(QDate tag);

public slots:
  void on_Button_Datum_Last_clicked();
  void on_Butto_Datum_Next_clicked();
  void on_Button_Zoom_IN_clicked();
  void on_Button_Zoom_Out_clicked();
  void on_Button_Fadenkreuz_clicked(bool checked);
  void on_Button_HandScroll_clicked(bool checked);
  void on_ScrollBarDiagramm_sliderMoved(int position);
  void on_comboBox_currentIndexChanged(int index);
  void on_comboBox_activated(int index);
  void onChartMouseScroll(qint32 DirectionX, qint32 DirectionY, double ScrollPercentX, double ScrollPercentY);
  void onChartZoomDrag(double ProzentYOben, double ProzentXUnten, double StartPosition, double Resolution);
  void onMouseLocationChanged(double x);
  void onMouseDateChanged(QDateTime zeit);
  void onWheelScroll(double x);
  void onDatapoint(QDateTime zeit);
  void onMausVerlassen();
  // Keyboard: a day back or on, a window back or on, zoom, first and last day.
  void tasteTag(int richtung);
  void tasteFenster(int richtung);
  void tasteErsterTag();
  void tasteLetzterTag();
  void onKanalAusblenden(int position);
  // Shows the hidden channel number `nummer` of ausgeblendeteKanaele() again.
  void onKanalEinblenden(int nummer);
  void on_comboBox_XAchse_currentIndexChanged(int index);
  void on_comboBox_XAchse_activated(int index);
  void on_ScrollBarDiagramm_valueChanged(int value);
  // Printing and PDF of the chart and of the window's values as a table.
  void onTabellePDF();
  void onTabelleDrucken();
  void onDiagrammPDF();
  void onDiagrammDrucken();

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  // A build after the coalescing delay, or with `sofort` after the events
  // now waiting (a command that comes alone: key, button, list, rectangle).
  void bauAnfordern(bool sofort = false);
  void bauen();
  // What the builder needs of the current window, channels and y range (the
  // size is the caller's: the screen's or the printout's).
  diagrammbau::Eingabe fensterEingabe();
  void zoomKnoepfe();
  void bereichListeFuellen();
  void kanaeleSortieren();
  void zeigeAuslesung(const QDateTime &zeit);
  // After the window changed: the cross-hair back at its time, or hidden
  // with its readout when that time left the window.
  void fadenkreuzNachfuehren();
  // The range list shows the window's span: its entry, or a free text.
  void bereichZeigen();
  void tastenAnlegen();
  void tooltipsSetzen();
  // The record at a time, -1 when the time falls into a gap.
  int satzBei(const QDateTime &zeit) const;
  void druckMenueBauen();
  // Printing: whether there is anything to print, the print charts of the
  // window, the window's records for the table (false, with the message,
  // when they are too many), the table document, and the save report.
  bool druckbereit() const;
  diagrammdruck::Charts druckCharts();
  // The table document of the window; false after the message when it holds
  // too many records.
  bool tabellenAngaben(tabellendokument::Angaben *angaben);
  // The file name the PDF saves suggest: the description and the window's days.
  QString pdfVorschlag() const;
  void speichernMelden(const QString &datei, bool geschrieben);

  Ui::Diagramm *ui;
  LiveView *live = nullptr;
  QTimer *bauTimer = nullptr;
  DiagrammFenster zeitfenster;
  diagrammbau::Zusammenfassungen zusammenfassungen;
  QVector<Element *> kanaele;      // as handed over
  QVector<Element *> gezeichnet;   // drawn: without types 2, 3, 4
  QVector<Element *> ausgeblendet; // hidden here, still in the legend
  Zeitraum zeitraum;
  const double *zeitachse = nullptr;
  int ausgaenge = 0;
  bool wertTexte = false;
  bool rohdaten = false;
  bool keineDaten = true;
  bool ausstehend = false;
  bool listeFuellen = false;   // the lists are being filled: their signals are no choice
  bool setztScrollbar = false; // the build sets the scroll bar
  int baue = 0;
  int verzoegerung;
  QElapsedTimer letzterBau; // since the end of the last build
  QDateTime cursorZeit;     // the cross-hair's time, invalid while there is none
  QDate gemeldeterTag;      // the day last reported by tagGewechselt
  QString speicherPfad;
  QPixmap druckBild;
  QString druckText;
  QString dateiName;
  QString bezeichnungLogging;
  QStringList dateiTage; // per file: path, first and last day (Ladevorgang::dateiTage())
  QVector<QPair<double, double>> schattierungen;
};

#endif // DIAGRAMM_H
