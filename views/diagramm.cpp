/*
 * Drives the 2-D view. Every input (buttons, keys, the two combo boxes, the scroll bar and the
 * ChartViewer's mouse signals) changes the time window `zeitfenster` and then calls bauAnfordern.
 * bauAnfordern merges bursts of requests through a single-shot timer into one call of bauen. bauen
 * syncs the scroll bar, day list, range list and zoom buttons to the window, builds both charts
 * with diagrammbau::baue and hands the pixmaps, image maps and legend rows to the viewer. The
 * cross-hair time `cursorZeit` is turned into a record index (satzBei), which feeds the viewer's
 * readout, the value-text line and the live panel. Printing and PDF reuse the same window input
 * (fensterEingabe). Builds stay blocked while `keineDaten` is set: neuesLogging sets it, and the
 * first setZeitraum that brings days clears it.
 */
#include "diagramm.h"
#include "ui_diagramm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "charttime.h"
#include "chartviewer.h"
#include "dialogseam.h"
#include "element.h"
#include "liveview.h"
#include "pdfausgabe.h"
#include "pdfdialog.h"
#include "tabellendokument.h"
#include "wertformat.h"

namespace {

// Style sheet for the print menu; druckMenueBauen sets it on the top menu and on each submenu.
const char *const MenueStil =
    "QMenu{background-color: white;border: 1px solid rgb(6, 89, 105);}\n"
    "QMenu::item{padding: 2px 25px 2px 20px;}\n"
    "QMenu::item:selected{border-color: darkblue;background: rgba(100, 100, 100, 150);}\n"
    "QMenu::icon:checked{background: gray;border: 1px inset gray;position: absolute;top: 1px;right: 1px;"
    "bottom: 1px;left: 1px;}\n"
    "QMenu::separator {height:1px;background: rgb(6, 89, 105);}QMenu::indicator {width: 13px;\n height: "
    "13px;\n }";

// Rebuilds after a burst of scroll, wheel or resize events come together.
constexpr int BauVerzoegerungMs = 27;

} // namespace

// The live panel starts cleared and hidden; bauen shows it only when it has channels and the build
// gives it an area.
Diagramm::Diagramm(QWidget *parent) : QWidget(parent), ui(new Ui::Diagramm) {
  ui->setupUi(this);
  live = ui->LiveView_Widget;
  live->clear();
  live->hide();
  // The value-text line stays hidden until kanaeleSortieren finds a drawn channel with value
  // texts.
  ui->lineEdit->hide();

  // The wait bauAnfordern uses to merge a burst of requests, measured from the last build.
  verzoegerung = BauVerzoegerungMs;
  // Single-shot timer, so each start replaces the pending timeout and only one bauen runs per
  // wait.
  bauTimer = new QTimer(this);
  bauTimer->setSingleShot(true);
  connect(bauTimer, &QTimer::timeout, this, &Diagramm::bauen);

  // The viewer only reports mouse, wheel and legend actions; each handler below moves the window
  // or the channel lists and requests a build.
  ChartViewer *viewer = ui->frame;
  connect(viewer, &ChartViewer::ChartMouseScroll, this, &Diagramm::onChartMouseScroll);
  connect(viewer, &ChartViewer::ChartZoomDrag, this, &Diagramm::onChartZoomDrag);
  connect(viewer, &ChartViewer::Kanalausblenden, this, &Diagramm::onKanalAusblenden);
  connect(viewer, &ChartViewer::Kanaleinblenden, this, &Diagramm::onKanalEinblenden);
  connect(viewer, &ChartViewer::dataPoint, this, &Diagramm::onDatapoint);
  connect(viewer, &ChartViewer::MouseLocation, this, &Diagramm::onMouseLocationChanged);
  connect(viewer, &ChartViewer::MouseDateChanged, this, &Diagramm::onMouseDateChanged);
  connect(viewer, &ChartViewer::WheelScroll, this, &Diagramm::onWheelScroll);
  connect(viewer, &ChartViewer::MausVerlassen, this, &Diagramm::onMausVerlassen);
  tastenAnlegen();
  tooltipsSetzen();

  druckMenueBauen();
  // The two buttons beside the menu print the chart and save it as PDF.
  connect(ui->Button_Drucken, &QPushButton::clicked, this, &Diagramm::onDiagrammDrucken);
  connect(ui->Button_PDF, &QPushButton::clicked, this, &Diagramm::onDiagrammPDF);
  // Sets both zoom buttons from the window as it stands, before any logging has been set.
  zoomKnoepfe();
}

Diagramm::~Diagramm() {
  delete ui;
}

ChartViewer *Diagramm::viewer() const {
  return ui->frame;
}

// Each key gets its own QAction. The actions fire while the focus is anywhere in this tab, and
// only when no logging is loaded does a key do nothing.
void Diagramm::tastenAnlegen() {
  // Actions of the tab, not of the focus widget: a focused list box passes
  // them on instead of turning them into a choice of its own.
  const auto taste = [this](const QList<QKeySequence> &tasten, auto ziel) {
    auto *a = new QAction(this);
    a->setShortcuts(tasten);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, ziel);
    addAction(a);
  };
  taste({QKeySequence(Qt::Key_Left)}, [this] { tasteTag(-1); });
  taste({QKeySequence(Qt::Key_Right)}, [this] { tasteTag(1); });
  taste({QKeySequence(Qt::Key_PageUp)}, [this] { tasteFenster(-1); });
  taste({QKeySequence(Qt::Key_PageDown)}, [this] { tasteFenster(1); });
  // Checked like the button's enabled state, so a key never zooms past a limit the disabled button
  // would respect.
  taste({QKeySequence(Qt::Key_Plus), QKeySequence(QKeySequence::ZoomIn)}, [this] {
    if (zeitfenster.hatLogging() && zeitfenster.zoomInMoeglich())
      on_Button_Zoom_IN_clicked();
  });
  taste({QKeySequence(Qt::Key_Minus), QKeySequence(QKeySequence::ZoomOut)}, [this] {
    if (zeitfenster.hatLogging() && zeitfenster.zoomOutMoeglich())
      on_Button_Zoom_Out_clicked();
  });
  taste({QKeySequence(Qt::Key_Home)}, [this] { tasteErsterTag(); });
  taste({QKeySequence(Qt::Key_End)}, [this] { tasteLetzterTag(); });
}

// Builds tool tips such as "Vorheriger Tag (<key>)", using the platform's name for the key, so
// they match the shortcuts in tastenAnlegen.
void Diagramm::tooltipsSetzen() {
  const auto mitTaste = [](const QString &text, const QKeySequence &taste) {
    return QStringLiteral("%1 (%2)").arg(text, taste.toString(QKeySequence::NativeText));
  };
  ui->Button_Datum_Last->setToolTip(mitTaste(tr("Vorheriger Tag"), QKeySequence(Qt::Key_Left)));
  ui->Butto_Datum_Next->setToolTip(mitTaste(tr("Nächster Tag"), QKeySequence(Qt::Key_Right)));
  ui->Button_Zoom_IN->setToolTip(mitTaste(tr("Vergrößern"), QKeySequence(Qt::Key_Plus)));
  ui->Button_Zoom_Out->setToolTip(mitTaste(tr("Verkleinern"), QKeySequence(Qt::Key_Minus)));
  ui->comboBox->setToolTip(tr("Tag (%1: erster Tag, %2: letzter Tag)")
                               .arg(QKeySequence(Qt::Key_Home).toString(QKeySequence::NativeText),
                                    QKeySequence(Qt::Key_End).toString(QKeySequence::NativeText)));
  ui->comboBox_XAchse->setToolTip(
      tr("Zeitbereich (%1/%2: ein Fenster zurück/vor)")
          .arg(QKeySequence(Qt::Key_PageUp).toString(QKeySequence::NativeText),
               QKeySequence(Qt::Key_PageDown).toString(QKeySequence::NativeText)));
}

// Keys reach the day buttons' slots only while a logging is loaded.
void Diagramm::tasteTag(int richtung) {
  if (!zeitfenster.hatLogging())
    return;
  if (richtung < 0)
    on_Button_Datum_Last_clicked();
  else
    on_Butto_Datum_Next_clicked();
}

// Moves one whole window back (-1) or forward (1) and builds at once.
void Diagramm::tasteFenster(int richtung) {
  if (!zeitfenster.hatLogging())
    return;
  zeitfenster.fensterSchritt(richtung);
  bauAnfordern(true);
}

// In the shown code setzeLogging gets a day list only from setZeitraum, where that list has at
// least one day, so first() and last() have an element.
void Diagramm::tasteErsterTag() {
  if (!zeitfenster.hatLogging())
    return;
  zeitfenster.waehleTag(zeitfenster.tagListe().first());
  bauAnfordern(true);
}

void Diagramm::tasteLetzterTag() {
  if (!zeitfenster.hatLogging())
    return;
  zeitfenster.waehleTag(zeitfenster.tagListe().last());
  bauAnfordern(true);
}

// Deletes the previous menu first, so retranslate can rebuild the menu with new texts. On the
// first call the menu is null, and deleting null does nothing.
void Diagramm::druckMenueBauen() {
  delete ui->toolButton->menu();
  auto *menue = new QMenu(this);
  menue->setStyleSheet(QString::fromLatin1(MenueStil));
  // Two submenus, for the chart and for the table of values, each with a print entry and a PDF
  // entry.
  QMenu *diagramm = menue->addMenu(QIcon(QStringLiteral(":/bilder/Heliada.png")), tr("Diagramm"));
  diagramm->setStyleSheet(QString::fromLatin1(MenueStil));
  connect(diagramm->addAction(QIcon(QStringLiteral(":/bilder/linguist-fileprint.png")), tr("Drucken")),
          &QAction::triggered, this, &Diagramm::onDiagrammDrucken);
  connect(diagramm->addAction(QIcon(QStringLiteral(":/bilder/exportpdf.png")), tr("PDF erstellen")),
          &QAction::triggered, this, &Diagramm::onDiagrammPDF);
  QMenu *tabelle =
      menue->addMenu(QIcon(QStringLiteral(":/bilder/profileGroupIcon.png")), tr("Tabellarische Werte"));
  tabelle->setStyleSheet(QString::fromLatin1(MenueStil));
  connect(tabelle->addAction(QIcon(QStringLiteral(":/bilder/linguist-fileprint.png")), tr("Drucken")),
          &QAction::triggered, this, &Diagramm::onTabelleDrucken);
  connect(tabelle->addAction(QIcon(QStringLiteral(":/bilder/exportpdf.png")), tr("PDF erstellen")),
          &QAction::triggered, this, &Diagramm::onTabellePDF);
  ui->toolButton->setMenu(menue);
}

// An empty choice is refused with a message and keeps the current channels; the caller learns of
// it from the false result.
bool Diagramm::setKanaele(const QVector<Element *> &neu) {
  if (neu.isEmpty()) {
    DialogSeam::information(this, tr("Kein Kanal ausgewählt"),
                            tr("Es ist aktuell kein Kanal aktiviert, Sie müssen unter Auswahl mindenstens "
                               "einen Kanal aktivieren."));
    return false;
  }
  kanaele = neu;
  // A channel switched on elsewhere is no longer hidden here.
  ausgeblendet.removeIf([&neu](Element *e) { return neu.contains(e); });
  kanaeleSortieren();
  bauAnfordern();
  return true;
}

// Splits `kanaele`, keeping their order, into drawn channels, balance and status channels for the
// live panel. A channel that fits none of the three goes nowhere.
void Diagramm::kanaeleSortieren() {
  gezeichnet.clear();
  QList<Element *> status, bilanz;
  for (Element *e : std::as_const(kanaele)) {
    if (e->wirdGezeichnet())
      gezeichnet.append(e);
    else if (e->art() == Kanalart::Bilanz)
      bilanz.append(e);
    else if (e->art() == Kanalart::Status)
      status.append(e);
  }
  live->clear();
  live->setStatusChannels(status);
  live->setBalanceChannels(bilanz);
  // Output channels are the drawn ones without getEingang. The viewer needs their number to take
  // the band offsets off the values under the mouse.
  ausgaenge = 0;
  wertTexte = false;
  for (const Element *e : std::as_const(gezeichnet)) {
    if (!e->getEingang())
      ++ausgaenge;
    // One drawn channel with value texts is enough to show the line of active functions.
    if (!e->getWertTexte().isEmpty())
      wertTexte = true;
  }
  // The viewer maps hot spots back to these channels by their data-set
  // index, so it gets the drawn ones only.
  ui->frame->setKanaele(gezeichnet);
  ui->frame->setAusgangAnzahl(ausgaenge);
  ui->lineEdit->setVisible(wertTexte);
}

// Only the pointer `achse` is stored. The array it points to must outlive every build and readout
// that uses `zeitraum`.
void Diagramm::setZeitraum(const Zeitraum &z, const double *achse) {
  zeitraum = z;
  zeitachse = achse;
  // The first period with days sets up the logging. Later calls, or calls with no days, only
  // request a build.
  if (!zeitfenster.hatLogging() && !z.tage.isEmpty()) {
    // The days of the runs, each once and in order (a date that comes back
    // after the clock was turned back is listed once).
    QList<QDate> tage;
    // A date is added only when it is later than the last one added. Example: run dates 3, 4, 3, 5
    // give the list 3, 4, 5.
    for (const TagBereich &b : z.tage)
      if (tage.isEmpty() || tage.last() < b.datum)
        tage.append(b.datum);
    zeitfenster.setzeLogging(tage, z.start, z.ende);
    bereichListeFuellen();
    // `listeFuellen` makes the combo-box slots ignore the signals that filling the box sends.
    listeFuellen = true;
    ui->comboBox->clear();
    for (const QDate &d : std::as_const(tage))
      ui->comboBox->addItem(d.toString(QStringLiteral("dd.MM.yyyy")));
    listeFuellen = false;
    keineDaten = false;
    zoomKnoepfe();
    // The first picture of a logging has nothing to wait for: no burst of
    // events to gather.
    ausstehend = true;
    bauTimer->start(0);
    return;
  }
  bauAnfordern();
}

// Each entry holds its index in the range table as data. bereichZeigen then selects the entry for
// the current window.
void Diagramm::bereichListeFuellen() {
  // The entries carry their index in the fixed range table; a free span
  // ("4 Tage 6 Std." after a zoom) is an extra entry at the end without one.
  listeFuellen = true;
  ui->comboBox_XAchse->clear();
  const QList<int> angeboten = zeitfenster.angeboteneBereiche();
  for (int i : angeboten)
    ui->comboBox_XAchse->addItem(DiagrammFenster::bereichText(i), i);
  listeFuellen = false;
  bereichZeigen();
}

// A fixed range selects its entry and drops the free-span entry. Otherwise the free span's text is
// written into the entry with data -1, which is reused or appended. A range that is not offered
// gives findData -1, and then no entry is selected.
void Diagramm::bereichZeigen() {
  QComboBox *liste = ui->comboBox_XAchse;
  if (liste->count() == 0)
    return;
  listeFuellen = true;
  const int bereich = zeitfenster.gezeigterBereich();
  const int frei = liste->findData(-1);
  if (bereich >= 0) {
    liste->setCurrentIndex(liste->findData(bereich));
    if (frei >= 0)
      liste->removeItem(frei);
  } else {
    const QString text = DiagrammFenster::spanneText(zeitfenster.spanne);
    if (frei >= 0) {
      liste->setItemText(frei, text);
      liste->setCurrentIndex(frei);
    } else {
      liste->addItem(text, -1);
      liste->setCurrentIndex(liste->count() - 1);
    }
  }
  listeFuellen = false;
}

// Stops a pending build before the data it would read is cleared. `keineDaten` then blocks every
// build until setZeitraum brings a new logging.
void Diagramm::neuesLogging() {
  bauTimer->stop();
  cursorZeit = QDateTime();
  gemeldeterTag = QDate();
  ui->frame->fadenkreuzVerbergen();
  ausstehend = false;
  keineDaten = true;
  zeitfenster = DiagrammFenster();
  zusammenfassungen.leeren();
  schattierungen.clear();
  kanaele.clear();
  gezeichnet.clear();
  ausgeblendet.clear();
  zeitraum = Zeitraum();
  zeitachse = nullptr;
  // The viewer drops its channel pointers along with its pixmaps, so nothing still refers to the
  // cleared channels.
  ui->frame->setKanaele({});
  ui->frame->clearPixmaps();
  live->clear();
  live->hide();
  listeFuellen = true;
  ui->comboBox->clear();
  ui->comboBox_XAchse->clear();
  listeFuellen = false;
  ui->lineEdit->hide();
}

// Moves the window to show `zeit` (as asked from the value table) and sets the cross-hair there;
// fadenkreuzNachfuehren puts it in place after the build.
void Diagramm::zeigeDatenpunkt(const QDateTime &zeit) {
  if (!zeitfenster.hatLogging())
    return;
  zeitfenster.zeigeZeitpunkt(zeit);
  // The cross-hair goes to the record shown, not to where the mouse was
  // when the table was asked.
  cursorZeit = zeit;
  zoomKnoepfe();
  bauAnfordern(true);
}

// Ignores an invalid day, the current day and a day the logging lacks. `gemeldeterTag` is set
// first, so bauen does not report this day back through tagGewechselt to the caller that chose it.
void Diagramm::zeigeTag(const QDate &tag) {
  if (!zeitfenster.hatLogging() || !tag.isValid() || tag == zeitfenster.aktuellerTag() ||
      !zeitfenster.tagListe().contains(tag))
    return;
  gemeldeterTag = tag;
  zeitfenster.waehleTag(tag);
  bauAnfordern(true);
}

void Diagramm::zeigeFenster(const QDateTime &von, const QDateTime &bis) {
  if (!zeitfenster.hatLogging() || !von.isValid() || !bis.isValid())
    return;
  // The window covers von..bis plus a minute, with a margin of a third of that on each side, but
  // at least 600. Example: bis - von = 1800 gives b - a = 1860, rand = max(600, 620) = 620 and
  // spanne = 3100.
  const double a = chart::ChartTime::fromDateTime(von), b = chart::ChartTime::fromDateTime(bis) + 60;
  const double rand = qMax(600.0, (b - a) / 3);
  // Chart time of window offset 0, so that `start` is counted from the logging's origin. It is
  // clamped so that the window ends by `gesamt`.
  const double ursprung = zeitfenster.t0() - double(zeitfenster.start);
  zeitfenster.spanne =
      qBound<qint64>(DiagrammFenster::MinSpanne, qint64(b - a + 2 * rand), zeitfenster.gesamt);
  zeitfenster.start = qBound<qint64>(0, qint64(a - rand - ursprung), zeitfenster.gesamt - zeitfenster.spanne);
  zeitfenster.yZuruecksetzen();
  zoomKnoepfe();
  bauAnfordern();
}

void Diagramm::setSchattierungen(const QVector<QPair<double, double>> &spannen) {
  schattierungen = spannen;
  bauAnfordern();
}

// The range list is refilled only with a logging, because the range texts are translated. The menu
// is rebuilt because its texts were fixed when it was made.
void Diagramm::retranslate() {
  ui->retranslateUi(this);
  tooltipsSetzen();
  if (zeitfenster.hatLogging())
    bereichListeFuellen();
  druckMenueBauen();
  live->retranslate();
  bauAnfordern();
}

// --- the window -------------------------------------------------------------

void Diagramm::zoomKnoepfe() {
  ui->Button_Zoom_IN->setEnabled(zeitfenster.hatLogging() && zeitfenster.zoomInMoeglich());
  ui->Button_Zoom_Out->setEnabled(zeitfenster.hatLogging() && zeitfenster.zoomOutMoeglich());
}

void Diagramm::on_Button_Datum_Last_clicked() {
  zeitfenster.vorherigerTag();
  bauAnfordern(true);
}

void Diagramm::on_Butto_Datum_Next_clicked() {
  zeitfenster.naechsterTag();
  bauAnfordern(true);
}

void Diagramm::on_Button_Zoom_IN_clicked() {
  zeitfenster.zoomIn();
  zoomKnoepfe();
  bauAnfordern(true);
}

void Diagramm::on_Button_Zoom_Out_clicked() {
  zeitfenster.zoomOut();
  zoomKnoepfe();
  bauAnfordern(true);
}

// Viewer modes: 3 is the cross-hair, 1 is hand scrolling.
void Diagramm::on_Button_Fadenkreuz_clicked(bool) {
  ui->frame->setModus(3);
}

void Diagramm::on_Button_HandScroll_clicked(bool) {
  ui->frame->setModus(1);
}

// Follows the slider while it is dragged; programmatic value changes are filtered out in
// valueChanged below.
void Diagramm::on_ScrollBarDiagramm_sliderMoved(int position) {
  zeitfenster.scrollBewegt(position);
  bauAnfordern();
}

void Diagramm::on_ScrollBarDiagramm_valueChanged(int value) {
  // The build sets the bar itself; that is no move of the user's.
  if (setztScrollbar)
    return;
  zeitfenster.scrollWert(value);
  bauAnfordern();
}

// Left empty: the day is chosen in `activated`, which only a user's choice sends.
void Diagramm::on_comboBox_currentIndexChanged(int) {}

void Diagramm::on_comboBox_activated(int index) {
  if (listeFuellen)
    return;
  // Reads the date back in the format the list was filled with.
  zeitfenster.waehleTag(QDate::fromString(ui->comboBox->itemText(index), QStringLiteral("dd.MM.yyyy")));
  bauAnfordern(true);
}

void Diagramm::on_comboBox_XAchse_currentIndexChanged(int index) {
  if (listeFuellen || index < 0)
    return;
  const int bereich = ui->comboBox_XAchse->itemData(index).toInt();
  // The free span is what is on screen already.
  if (bereich < 0)
    return;
  zeitfenster.waehleBereich(bereich);
  zoomKnoepfe();
  bauAnfordern(true);
}

// Choosing the entry that is already current sends no currentIndexChanged; forwarding here makes
// that choice apply its range all the same.
void Diagramm::on_comboBox_XAchse_activated(int index) {
  on_comboBox_XAchse_currentIndexChanged(index);
}

void Diagramm::onChartMouseScroll(qint32 DirectionX, qint32 DirectionY, double ScrollPercentX,
                                  double ScrollPercentY) {
  zeitfenster.handScroll(DirectionX, DirectionY, ScrollPercentX, ScrollPercentY);
  bauAnfordern();
}

void Diagramm::onChartZoomDrag(double ProzentYOben, double ProzentXUnten, double StartPosition,
                               double Resolution) {
  zeitfenster.zoomRechteck(ProzentYOben, ProzentXUnten, StartPosition, Resolution);
  zoomKnoepfe();
  bauAnfordern(true);
}

void Diagramm::onWheelScroll(double x) {
  zeitfenster.rad(x);
  bauAnfordern();
}

void Diagramm::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  bauAnfordern();
}

// --- readout ----------------------------------------------------------------

void Diagramm::onMouseLocationChanged(double x) {
  if (!zeitfenster.hatLogging())
    return;
  cursorZeit = zeitfenster.zeitBeiMaus(x);
  zeigeAuslesung(cursorZeit);
}

void Diagramm::onMouseDateChanged(QDateTime zeit) {
  cursorZeit = zeit;
  zeigeAuslesung(zeit);
}

// Clears the viewer's readout explicitly, because zeigeAuslesung with an invalid time only resets
// the live panel and the value-text line.
void Diagramm::onMausVerlassen() {
  cursorZeit = QDateTime();
  ui->frame->setAuslesung(QString(), {});
  if (zeitfenster.hatLogging())
    zeigeAuslesung(QDateTime());
}

// Runs after each build. A cursor time in [t0, t1) in cross-hair mode is placed at its fraction,
// for example t0 = 1000, t1 = 4600, t = 1900 gives 0.25. A time outside is forgotten and the
// cross-hair hidden. Either way the readout is refreshed.
void Diagramm::fadenkreuzNachfuehren() {
  ChartViewer *viewer = ui->frame;
  if (cursorZeit.isValid()) {
    const double t = chart::ChartTime::fromDateTime(cursorZeit);
    const double t0 = zeitfenster.t0(), t1 = zeitfenster.t1();
    if (t >= t0 && t < t1 && ui->frame->modus() == 3) {
      viewer->fadenkreuzAuf((t - t0) / (t1 - t0));
      zeigeAuslesung(cursorZeit);
      return;
    }
    cursorZeit = QDateTime();
    viewer->fadenkreuzVerbergen();
  }
  zeigeAuslesung(QDateTime());
}

// Returns -1 without an axis, without records or for an invalid time, and also when the record
// found lies after `t`.
int Diagramm::satzBei(const QDateTime &zeit) const {
  const int n = zeitraum.anzahl;
  if (!zeitachse || n <= 0 || !zeit.isValid())
    return -1;
  const double t = chart::ChartTime::fromDateTime(zeit);
  const int i = diagrammbau::suche(zeitachse, n, t, false);
  if (zeitachse[i] > t)
    return -1;
  // A time in a gap of the records has none: the record before it must lie
  // within one step of the grid.
  // The grid step is the shorter distance to a neighbour: the longer one may
  // be the gap itself.
  double schritt = 60.0;
  // Example: axis …, 60, 120, 400, with index 2 found. vor = 60 and nach = 280 give step 60. t =
  // 150 lies 30 after record 2 and returns 2; t = 200 lies 80 after it, inside the gap, and
  // returns -1. Equal neighbours (distance 0) fall back to the other distance, and never below 1.
  if (n > 1) {
    const double vor = i > 0 ? zeitachse[i] - zeitachse[i - 1] : 0;
    const double nach = i + 1 < n ? zeitachse[i + 1] - zeitachse[i] : 0;
    schritt = vor > 0 && nach > 0 ? qMin(vor, nach) : qMax(vor, nach);
    schritt = qMax(1.0, schritt);
  }
  return t - zeitachse[i] <= schritt ? i : -1;
}

void Diagramm::zeigeAuslesung(const QDateTime &zeit) {
  // Without a cross-hair the live panel shows the first record at or after t0, or none if that
  // record is not before t1.
  if (!zeit.isValid()) {
    // No cross-hair: the live panel shows the window's first record.
    int satz = -1;
    if (zeitachse && zeitraum.anzahl > 0) {
      satz = diagrammbau::suche(zeitachse, zeitraum.anzahl, zeitfenster.t0(), true);
      if (zeitachse[satz] < zeitfenster.t0() || zeitachse[satz] >= zeitfenster.t1())
        satz = -1;
    }
    live->showValues(satz);
    if (wertTexte)
      ui->lineEdit->clear();
    return;
  }
  // Every drawn channel gets a row even when `satz` is -1; wertformat::kanalWert gets that index
  // and formats the value.
  const int satz = satzBei(zeit);
  QVector<ChartViewer::AuslesungZeile> zeilen;
  zeilen.reserve(gezeichnet.size());
  for (const Element *e : std::as_const(gezeichnet))
    zeilen.append({e->getBezeichnung(), wertformat::kanalWert(e, satz), e->getFarbe()});
  // The record's own time; in a gap the cursor's.
  const QDateTime kopf =
      satz >= 0 && satz < zeitraum.anzahl && zeitraum.zeitstempel ? zeitraum.zeitstempel[satz] : zeit;
  ui->frame->setAuslesung(kopf.toString(QStringLiteral("dd.MM.yyyy  hh:mm:ss")), zeilen);
  if (wertTexte) {
    QStringList eintraege;
    if (satz >= 0) {
      // The value-text line looks at every channel in `kanaele`, not only the drawn ones. It skips
      // information channels and channels without value texts or raw values, and a null text means
      // that channel is left out.
      for (const Element *e : std::as_const(kanaele)) {
        if (e->art() == Kanalart::Information || e->getWertTexte().isEmpty() || !e->getRohwerte())
          continue;
        const QString zustand = e->wertText(e->getRohwerte()[satz]);
        if (!zustand.isNull())
          eintraege << e->getBezeichnung() + QStringLiteral(": ") + zustand;
      }
      ui->lineEdit->setText(tr("Aktive Funktionen: ") + eintraege.join(QStringLiteral(" | ")));
    } else {
      ui->lineEdit->clear();
    }
  }
  live->showValues(satz);
}

// --- channels and hand-over -------------------------------------------------

void Diagramm::onKanalAusblenden(int position) {
  if (position < 0 || position >= gezeichnet.size())
    return;
  Element *e = gezeichnet[position];
  // The last drawn channel is not hidden here. The signal carries `true` and the channel stays.
  if (gezeichnet.size() <= 1) {
    emit Kanalausblenden(e->getIndex(), true);
    return;
  }
  emit Kanalausblenden(e->getIndex(), false);
  kanaele.removeAll(e);
  if (!ausgeblendet.contains(e))
    ausgeblendet.append(e);
  kanaeleSortieren();
  zeitfenster.yZuruecksetzen();
  bauAnfordern(true);
}

// `nummer` is the index in `ausgeblendet`, as bauen set it for a hidden legend row.
void Diagramm::onKanalEinblenden(int nummer) {
  if (nummer < 0 || nummer >= ausgeblendet.size())
    return;
  Element *e = ausgeblendet.takeAt(nummer);
  emit Kanaleinblenden(e->getIndex());
  // Back at its place among the channels.
  if (!kanaele.contains(e)) {
    // Inserted before the first channel with a larger index. Example: indices 2, 5, 9 and a
    // channel with index 7 gives 2, 5, 7, 9.
    const auto danach = std::find_if(kanaele.begin(), kanaele.end(),
                                     [e](const Element *k) { return k->getIndex() > e->getIndex(); });
    kanaele.insert(danach, e);
  }
  kanaeleSortieren();
  zeitfenster.yZuruecksetzen();
  bauAnfordern(true);
}

void Diagramm::onDatapoint(QDateTime zeit) {
  emit DataPoint(zeit);
}

// --- building ---------------------------------------------------------------

void Diagramm::bauAnfordern(bool sofort) {
  if (keineDaten)
    return;
  // A build is already pending. `sofort` cuts the rest of a timer wait short, and other requests
  // are absorbed into the pending build.
  if (ausstehend) {
    // A command after a wheel turn need not wait for the rest of the delay.
    if (sofort && bauTimer->remainingTime() > 0)
      bauTimer->start(0);
    return;
  }
  ausstehend = true;
  // The first event of a burst builds at once; the rest of the burst comes
  // together in one build per delay after the last build.
  qint64 warten = 0;
  // Example: a delay of 27 with the last build 10 ago waits 17; 40 ago waits 0. `sofort`, or no
  // build yet, waits 0.
  if (!sofort && letzterBau.isValid())
    warten = qMax<qint64>(0, verzoegerung - letzterBau.elapsed());
  bauTimer->start(int(warten));
}

// The screen build and the printouts both start from this input. It has no size and no hidden
// channels; bauen adds those for the screen.
diagrammbau::Eingabe Diagramm::fensterEingabe() {
  diagrammbau::Eingabe e;
  e.kanaele = gezeichnet;
  e.zeitachse = zeitachse;
  e.anzahl = zeitraum.anzahl;
  e.t0 = zeitfenster.t0();
  e.t1 = zeitfenster.t1();
  e.liveEintraege = live->hatKanaele();
  e.markerAn = zeitfenster.markerAn;
  if (zeitfenster.markerAn)
    e.markerZeit = chart::ChartTime::fromDateTime(zeitfenster.markerZeit);
  // True when the user fixed the y range; yMin and yMax are then filled in for the build.
  e.yManuell = zeitfenster.yFuerBau(&e.yMin, &e.yMax);
  e.yWeitere = zeitfenster.yWeitereFuerBau();
  e.schattierungen = schattierungen;
  e.zusammenfassungen = &zusammenfassungen;
  e.rohdaten = rohdaten;
  return e;
}

void Diagramm::setRohdaten(bool an) {
  if (rohdaten == an)
    return;
  rohdaten = an;
  bauAnfordern();
}

// Stops the timer so the pending build does not run a second time. `ausstehend` is set so that
// bauen ends in the same state as a timed build.
void Diagramm::bauenSofort() {
  bauTimer->stop();
  ausstehend = true;
  bauen();
}

void Diagramm::bauen() {
  if (keineDaten || !zeitfenster.hatLogging()) {
    ausstehend = false;
    return;
  }
  ChartViewer *viewer = ui->frame;
  const QSize groesse = viewer->size();

  // While `setztScrollbar` is set, valueChanged ignores these changes. The values are clamped to
  // INT_MAX because the scroll bar takes int.
  setztScrollbar = true;
  ui->ScrollBarDiagramm->setMaximum(int(qMin<qint64>(zeitfenster.scrollMaximum(), INT_MAX)));
  ui->ScrollBarDiagramm->setPageStep(int(qMin<qint64>(zeitfenster.spanne, INT_MAX)));
  ui->ScrollBarDiagramm->setValue(int(qMin<qint64>(zeitfenster.start, INT_MAX)));
  setztScrollbar = false;

  // Shows the day the window starts on, with the combo-box slots silenced.
  const QDate tag = zeitfenster.tagDesStarts();
  const int tagIndex = ui->comboBox->findText(tag.toString(QStringLiteral("dd.MM.yyyy")));
  if (tagIndex >= 0) {
    listeFuellen = true;
    ui->comboBox->setCurrentIndex(tagIndex);
    listeFuellen = false;
  }
  bereichZeigen();
  zoomKnoepfe();

  diagrammbau::Eingabe e = fensterEingabe();
  e.groesse = groesse;
  // The screen's legend lists the channels hidden here too; printouts
  // do not.
  for (Element *k : std::as_const(ausgeblendet))
    if (k->wirdGezeichnet())
      e.ausgeblendet.append(k);
  diagrammbau::Ergebnis r = diagrammbau::baue(e);

  if (r.oben && r.unten) {
    viewer->setCharts(*r.oben, r.geoOben, *r.unten, r.geoUnten);
    viewer->setImageMap(diagrammbau::imageMap(*r.oben), true);
    viewer->setImageMap(diagrammbau::imageMap(*r.unten), false);
    const auto zeilen = [this](const QList<diagrammbau::LegendenEintrag> &eintraege) {
      QVector<ChartViewer::LegendenZeile> z;
      for (const diagrammbau::LegendenEintrag &eintrag : eintraege) {
        // A legend row's position is its index in `ausgeblendet` for a hidden channel and in
        // `gezeichnet` for a drawn one, matching onKanalEinblenden and onKanalAusblenden. A row
        // whose channel is not found gets -1.
        const QVector<Element *> &liste = eintrag.ausgeblendet ? ausgeblendet : gezeichnet;
        const auto it = std::find(liste.cbegin(), liste.cend(), eintrag.kanal);
        z.append({eintrag.bereich, eintrag.kanal ? eintrag.kanal->getBezeichnung() : eintrag.text,
                  eintrag.gekuerzt, eintrag.ausgeblendet,
                  it == liste.cend() ? -1 : int(it - liste.cbegin())});
      }
      return z;
    };
    viewer->setLegende(zeilen(r.legendeOben), zeilen(r.legendeUnten));
  }
  // Only an automatic y range is stored back, so later builds and zoom steps start from what was
  // drawn.
  if (!e.yManuell)
    zeitfenster.yGelesen(r.yMin, r.yMax);
  zeitfenster.yAchsenGelesen(r.yAchsen);
  if (live->hatKanaele() && r.liveBereich.isValid()) {
    live->setGeometry(r.liveBereich);
    live->show();
    live->raise();
  } else {
    live->hide();
  }
  // Runs after the window has changed, so that the cross-hair fraction fits the new window.
  fadenkreuzNachfuehren();
  // Restarts the clock bauAnfordern measures its delay from.
  letzterBau.start();
  ++baue;
  ausstehend = false;
  // tagGewechselt is sent only when the start day differs from the one last reported.
  if (tag != gemeldeterTag) {
    gemeldeterTag = tag;
    emit tagGewechselt(tag);
  }
}

// --- printing and PDF -------------------------------------------------------

void Diagramm::setDateiAngaben(const QString &name, const QString &bezeichnung, const QStringList &tage) {
  dateiName = name;
  bezeichnungLogging = bezeichnung;
  dateiTage = tage;
}

// Printing needs channels, data, a time axis and a loaded logging.
bool Diagramm::druckbereit() const {
  return !kanaele.isEmpty() && !keineDaten && zeitachse && zeitfenster.hatLogging();
}

diagrammdruck::Charts Diagramm::druckCharts() {
  return diagrammdruck::baue(fensterEingabe(), bezeichnungLogging);
}

// t1 is where the window ends, just past its last moment, so the last day is taken at t1 - 1. A
// window ending exactly at midnight then names the day before. qMax keeps that point from falling
// before t0.
QString Diagramm::pdfVorschlag() const {
  // The window's last day is the day of its last moment.
  const double t0 = zeitfenster.t0(), t1 = zeitfenster.t1();
  return pdfausgabe::dateiVorschlag(bezeichnungLogging, chart::ChartTime::toDate(t0),
                                    chart::ChartTime::toDate(qMax(t0, t1 - 1)));
}

void Diagramm::speichernMelden(const QString &datei, bool geschrieben) {
  // An empty directory leaves the remembered save path unchanged and sends nothing.
  const QString verzeichnis = pdfausgabe::meldeSpeichern(this, datei, geschrieben);
  if (verzeichnis.isEmpty())
    return;
  speicherPfad = verzeichnis;
  emit fileSavePathChanged(verzeichnis);
}

void Diagramm::onDiagrammDrucken() {
  if (!druckbereit())
    return;
  const diagrammdruck::Charts charts = druckCharts();
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&drucker, this);
  if (DialogSeam::exec(&dialog) != QDialog::Accepted)
    return;
  // The charts were built before the dialog opened, so they show the window as it was when
  // printing was chosen.
  diagrammdruck::drucke(drucker, charts, druckBild.toImage());
}

void Diagramm::onDiagrammPDF() {
  if (!druckbereit())
    return;
  const diagrammdruck::Charts charts = druckCharts();
  const QString datei = pdfausgabe::dateiErfragen(this, speicherPfad, pdfVorschlag());
  if (datei.isEmpty())
    return;
  speichernMelden(datei, diagrammdruck::schreibePdf(datei, charts, druckBild.toImage()));
}

// `angabenFuer` returns false when the window holds more records than the table can take; the user
// is told to pick a shorter window.
bool Diagramm::tabellenAngaben(tabellendokument::Angaben *angaben) {
  if (!druckbereit())
    return false;
  // The records of the window as drawn, counted on the logging's own time
  // axis.
  if (!tabellendokument::angabenFuer(angaben, kanaele, zeitraum, zeitachse, zeitfenster.t0(),
                                     zeitfenster.t1(), dateiName, bezeichnungLogging)) {
    DialogSeam::information(this, tr("Fehler"),
                            tr("Zu viele Daten ausgewählt: Die Tabelle nimmt höchstens %1 Datensätze auf. "
                               "Wählen Sie ein kürzeres Zeitfenster.")
                                .arg(tabellendokument::MaxSaetze));
    return false;
  }
  angaben->druckText = druckText;
  angaben->dateiTage = dateiTage;
  return true;
}

void Diagramm::onTabelleDrucken() {
  tabellendokument::Angaben angaben;
  if (!tabellenAngaben(&angaben))
    return;
  // Above FrageAb records the user is asked first. "Nein" (index 1) is the default, and any answer
  // other than "Ja" stops.
  if (angaben.anzahl > tabellendokument::FrageAb &&
      DialogSeam::choice(QMessageBox::Question, this, tr("Drucken"),
                         tr("Wollen Sie wirklich mehr als 10 Seiten drucken?"), {tr("Ja"), tr("Nein")},
                         1) != 0)
    return;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&drucker, this);
  if (DialogSeam::exec(&dialog) != QDialog::Accepted)
    return;
  // Wait cursor while the table is printed; it is restored before returning.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tabellendokument::drucke(drucker, angaben);
  QApplication::restoreOverrideCursor();
}

void Diagramm::onTabellePDF() {
  tabellendokument::Angaben angaben;
  if (!tabellenAngaben(&angaben))
    return;
  const QString datei = pdfausgabe::dateiErfragen(this, speicherPfad, pdfVorschlag());
  if (datei.isEmpty())
    return;
  // Wait cursor while the PDF is written. The result is reported after the cursor is restored.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool geschrieben = tabellendokument::schreibePdf(datei, angaben);
  QApplication::restoreOverrideCursor();
  speichernMelden(datei, geschrieben);
}
