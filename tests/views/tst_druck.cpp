// Printing and PDF from the chart tab's menu: the table's record limit and
// its question before printing, the printout's sizes on printers of other
// resolutions and on A3 (the print dialog's printer writes a PDF instead of
// printing), the PDFs read back, the save report, and a failed save that
// keeps the older file.

#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include "charttime.h"
#include "diagramm.h"
#include "diagrammbau.h"
#include "element.h"
#include "pdfwerkzeuge.h"
#include "scriptedresponder.h"

namespace {

// Records every `schritt` seconds from 1 May 2024 00:00.
struct Logging {
  QVector<QDateTime> stempel;
  QVector<double> achse;
  std::vector<std::unique_ptr<double[]>> werte;
  std::vector<std::unique_ptr<Element>> elemente;
  Zeitraum zeitraum;

  Logging(int n, int schritt) : stempel(n), achse(n) {
    const QDateTime start(QDate(2024, 5, 1), QTime(0, 0));
    for (int i = 0; i < n; ++i)
      stempel[i] = start.addSecs(qint64(i) * schritt);
    chart::ChartTime::fromDateTimes(stempel.constData(), n, achse.data());
    zeitraum.setzeZeitstempel(stempel.constData(), n);
  }

  Element *kanal(const QString &name, bool eingang, unsigned rgb) {
    const int n = int(stempel.size());
    auto w = std::make_unique<double[]>(n);
    for (int i = 0; i < n; ++i)
      w[i] = eingang ? 40 + 20 * std::sin(i / 30.0) : (i / 50) % 2;
    auto e = std::make_unique<Element>();
    e->setBezeichnung(name);
    e->setEinheit(eingang ? QStringLiteral("°C") : QStringLiteral("%"));
    e->setEingang(eingang);
    e->setTyp(1);
    e->setFarbe(QColor(QRgb(rgb)));
    e->setIndex(int(elemente.size()));
    e->setRohwerte(w.get());
    werte.push_back(std::move(w));
    elemente.push_back(std::move(e));
    return elemente.back().get();
  }

  // A chart tab showing a sensor and a pump of this logging.
  std::unique_ptr<Diagramm> diagramm() {
    auto d = std::make_unique<Diagramm>();
    d->resize(1000, 600);
    d->setKanaele({kanal(QStringLiteral("Kollektor"), true, 0x0000ff),
                   kanal(QStringLiteral("Pumpe"), false, 0x00a000)});
    d->setZeitraum(zeitraum, achse.constData());
    d->setDateiAngaben(QStringLiteral("S240501.dlf"), QStringLiteral("Anlage Nord"));
    return d;
  }
};

// Triggers an entry of the tool button's menu, as "Tabellarische Werte" >
// "PDF erstellen".
bool waehle(Diagramm &d, const QString &untermenue, const QString &eintrag) {
  auto *knopf = d.findChild<QToolButton *>(QStringLiteral("toolButton"));
  if (!knopf || !knopf->menu())
    return false;
  for (QAction *a : knopf->menu()->actions()) {
    if (!a->menu() || a->text() != untermenue)
      continue;
    for (QAction *b : a->menu()->actions())
      if (b->text() == eintrag) {
        b->trigger();
        return true;
      }
  }
  return false;
}

// The rectangle of the pixels `passt` takes, in inches from the paper's top
// left corner.
QRectF flaecheInZoll(const QImage &bild, const std::function<bool(QRgb)> &passt, int dpi) {
  int links = INT_MAX, oben = INT_MAX, rechts = -1, unten = -1;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      if (!passt(bild.pixel(x, y)))
        continue;
      links = qMin(links, x);
      rechts = qMax(rechts, x);
      oben = qMin(oben, y);
      unten = qMax(unten, y);
    }
  if (rechts < 0)
    return QRectF();
  return QRectF(double(links) / dpi, double(oben) / dpi, double(rechts - links + 1) / dpi,
                double(unten - oben + 1) / dpi);
}

// The print picture's orange, and the blue of the sensor's line, blended
// into the paper where the line is thinner than a pixel.
bool orange(QRgb p) {
  return qRed(p) > 200 && qGreen(p) > 80 && qGreen(p) < 180 && qBlue(p) < 60;
}
bool blau(QRgb p) {
  return qBlue(p) - qMax(qRed(p), qGreen(p)) > 25;
}

// What a request was, in a word: the message's title, "choice", "dialog"
// or "saveFile".
QStringList arten(const QList<QVariantMap> &requests) {
  QStringList r;
  for (const QVariantMap &q : requests) {
    const QString art = q.value(QStringLiteral("kind")).toString();
    r << (art == QLatin1String("message") ? q.value(QStringLiteral("title")).toString() : art);
  }
  return r;
}

} // namespace

class TestDruck : public QObject {
  Q_OBJECT

private slots:
  // Eleven days of one-minute records; the window holds `saetze` of them.
  // Questions are answered with "Ja", the print dialog is cancelled and no
  // PDF file name is given: what matters is which dialogs came.
  void theTableLimitAndTheQuestionBeforePrinting_data() {
    QTest::addColumn<int>("saetze");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QStringList>("dialoge");
    QTest::newRow("14400 records print after the question")
        << 14400 << "Drucken" << QStringList{"choice", "dialog"};
    QTest::newRow("14401 records are refused") << 14401 << "Drucken" << QStringList{"Fehler"};
    QTest::newRow("14401 records are refused as PDF too")
        << 14401 << "PDF erstellen" << QStringList{"Fehler"};
    QTest::newRow("41 records ask before printing") << 41 << "Drucken" << QStringList{"choice", "dialog"};
    QTest::newRow("40 records print at once") << 40 << "Drucken" << QStringList{"dialog"};
    QTest::newRow("a PDF of 41 records never asks") << 41 << "PDF erstellen" << QStringList{"saveFile"};
    QTest::newRow("a PDF of 14400 records never asks") << 14400 << "PDF erstellen" << QStringList{"saveFile"};
  }

  void theTableLimitAndTheQuestionBeforePrinting() {
    QFETCH(int, saetze);
    QFETCH(QString, eintrag);
    QFETCH(QStringList, dialoge);
    Logging l(11 * 1440, 60);
    auto d = l.diagramm();
    // The window [t0, t1] holds the records up to t1 + 60 s.
    d->fenster().start = 0;
    d->fenster().spanne = qint64(saetze - 2) * 60;
    QCOMPARE(diagrammbau::satzbereich(l.achse.constData(), int(l.achse.size()), d->fenster().t0(),
                                      d->fenster().t1())
                 .anzahl,
             saetze);
    ScriptedResponder r;
    r.push({{"index", 0}});
    r.push({{"result", int(QDialog::Rejected)}});
    QVERIFY(waehle(*d, QStringLiteral("Tabellarische Werte"), eintrag));
    QCOMPARE(arten(r.requests).mid(0, dialoge.size()), dialoge);
    QCOMPARE(r.requests.size(), dialoge.size());
    for (const QVariantMap &q : std::as_const(r.requests)) {
      if (q["kind"] == "choice") {
        QCOMPARE(q["title"].toString(), QStringLiteral("Drucken"));
        QCOMPARE(q["text"].toString(), QStringLiteral("Wollen Sie wirklich mehr als 10 Seiten drucken?"));
        QCOMPARE(q["buttonTexts"].toStringList(), QStringList({"Ja", "Nein"}));
        QCOMPARE(q["defaultIndex"].toInt(), 1);
      } else if (q["kind"] == "message") {
        QCOMPARE(
            q["text"].toString(),
            QStringLiteral("Zu viele Daten ausgewählt: Die Tabelle nimmt höchstens 14400 Datensätze auf. "
                           "Wählen Sie ein kürzeres Zeitfenster."));
      }
    }
  }

  // "Nein" (or closing the question) prints nothing.
  void answeringNoPrintsNothing() {
    Logging l(200, 60);
    auto d = l.diagramm();
    ScriptedResponder r;
    r.push({{"index", 1}});
    d->onTabelleDrucken();
    QCOMPARE(arten(r.requests), QStringList{"choice"});
  }

  // The print dialog's printer writes a PDF without margins: the print
  // picture lies at (90, 1180) and is 1820 wide in 171ths of an inch at
  // every resolution, and 1.414 times that on A3; the chart's sensor line
  // grows with it.
  //
  // A picture that would reach below the paper is made smaller, keeping its
  // proportions: 400 x 110 would be 286 high from 1180 down, but on an A4
  // page 1413 high (without margins) 233 are left, so it is 847 wide.
  void thePrintoutScalesWithResolutionAndPaper_data() {
    QTest::addColumn<int>("aufloesung");
    QTest::addColumn<bool>("a3");
    QTest::addColumn<int>("bildHoehe"); // of a picture 400 wide
    QTest::addColumn<QSizeF>("gedruckt");
    QTest::newRow("A4 at 1200 dpi") << 1200 << false << 20 << QSizeF(1820, 91);
    QTest::newRow("A4 at 300 dpi") << 300 << false << 20 << QSizeF(1820, 91);
    QTest::newRow("A3 at 1200 dpi") << 1200 << true << 20 << QSizeF(1820, 91);
    QTest::newRow("A3 at 600 dpi") << 600 << true << 20 << QSizeF(1820, 91);
    QTest::newRow("a high picture on A4") << 600 << false << 110 << QSizeF(847, 233);
    QTest::newRow("a high picture on A3") << 600 << true << 110 << QSizeF(847, 233);
  }

  void thePrintoutScalesWithResolutionAndPaper() {
    QFETCH(int, aufloesung);
    QFETCH(bool, a3);
    QFETCH(int, bildHoehe);
    QFETCH(QSizeF, gedruckt);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    Logging l(96, 900);
    auto d = l.diagramm();
    QImage bild(400, bildHoehe, QImage::Format_RGB32);
    bild.fill(qRgb(255, 128, 0));
    d->setDruckBild(QPixmap::fromImage(bild));
    ScriptedResponder r;
    r.push([&](const QVariantMap &q) {
      auto *dialog = qobject_cast<QPrintDialog *>(q.value(QStringLiteral("object")).value<QObject *>());
      if (!dialog)
        return QVariantMap{{"result", int(QDialog::Rejected)}};
      QPrinter *p = dialog->printer();
      p->setOutputFormat(QPrinter::PdfFormat);
      p->setOutputFileName(pdf);
      p->setResolution(aufloesung);
      p->setPageSize(QPageSize(a3 ? QPageSize::A3 : QPageSize::A4));
      p->setPageMargins(QMarginsF(0, 0, 0, 0));
      return QVariantMap{{"result", int(QDialog::Accepted)}};
    });
    QVERIFY(waehle(*d, QStringLiteral("Diagramm"), QStringLiteral("Drucken")));
    QCOMPARE(arten(r.requests), QStringList{"dialog"});
    QCOMPARE(pdfinfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(pdfinfo(pdf, QStringLiteral("Page size")).startsWith(a3 ? "1191 x 842" : "842 x 595"));

    constexpr int dpi = 30;
    const QImage s = seite(pdf, dpi);
    QVERIFY(!s.isNull());
    const double k = (a3 ? 1.4141961231470923 : 1.0) / 171;
    const QRectF bildFlaeche = flaecheInZoll(s, orange, dpi);
    const double toleranz = 2.0 / dpi;
    QVERIFY2(qAbs(bildFlaeche.left() - 90 * k) < toleranz, qPrintable(QString::number(bildFlaeche.left())));
    QVERIFY2(qAbs(bildFlaeche.top() - 1180 * k) < toleranz, qPrintable(QString::number(bildFlaeche.top())));
    QVERIFY2(qAbs(bildFlaeche.width() - gedruckt.width() * k) < toleranz,
             qPrintable(QString::number(bildFlaeche.width())));
    QVERIFY2(qAbs(bildFlaeche.height() - gedruckt.height() * k) < toleranz,
             qPrintable(QString::number(bildFlaeche.height())));
    // The sensor runs over the upper plot: from x 90 to its right edge.
    const QRectF linie = flaecheInZoll(s, blau, dpi);
    QVERIFY2(qAbs(linie.left() - 90 * k) < toleranz, qPrintable(QString::number(linie.left())));
    QVERIFY2(linie.right() > 1600 * k && linie.right() < 1900 * k,
             qPrintable(QString::number(linie.right())));
  }

  // The PDFs: an A4 landscape page (the table of a day several), the save
  // report, the new save directory announced.
  void pdfsAreWrittenAndReported_data() {
    QTest::addColumn<QString>("untermenue");
    QTest::addColumn<int>("seitenMin");
    QTest::addColumn<int>("seitenMax");
    QTest::newRow("the chart") << "Diagramm" << 1 << 1;
    QTest::newRow("the table of a day") << "Tabellarische Werte" << 1 << 10;
  }

  void pdfsAreWrittenAndReported() {
    QFETCH(QString, untermenue);
    QFETCH(int, seitenMin);
    QFETCH(int, seitenMax);
    QTemporaryDir dir;
    const QString ohneEndung = dir.filePath(QStringLiteral("bericht"));
    const QString pdf = ohneEndung + QStringLiteral(".pdf");
    Logging l(96, 900);
    auto d = l.diagramm();
    d->setSpeicherPfad(QStringLiteral("/tmp"));
    QSignalSpy pfad(d.get(), &Diagramm::fileSavePathChanged);
    ScriptedResponder r;
    r.push({{"file", ohneEndung}});
    r.push({{"button", int(QMessageBox::Ok)}});
    QVERIFY(waehle(*d, untermenue, QStringLiteral("PDF erstellen")));
    QCOMPARE(r.requests.size(), 2);
    QCOMPARE(r.requests[0]["dir"].toString(), QStringLiteral("/tmp"));
    QCOMPARE(r.requests[0]["name"].toString(), QStringLiteral("Anlage Nord_2024-05-01.pdf"));
    QCOMPARE(r.requests[1]["title"].toString(), pdf);
    QCOMPARE(r.requests[1]["text"].toString(), pdf + QStringLiteral(" wurde erfolgreich gespeichert."));
    QCOMPARE(pfad.size(), 1);
    QCOMPARE(pfad[0][0].toString(), dir.path());
    const int seiten = pdfinfo(pdf, QStringLiteral("Pages")).toInt();
    QVERIFY2(seiten >= seitenMin && seiten <= seitenMax, qPrintable(QString::number(seiten)));
    QVERIFY(pdfinfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));
    // The next file question starts in the new directory.
    r.push({{"file", QString()}});
    QVERIFY(waehle(*d, untermenue, QStringLiteral("PDF erstellen")));
    QCOMPARE(r.requests[2]["dir"].toString(), dir.path());
  }

  // The PDF's print picture, 1720 wide from (80, 1165), would reach below
  // the page's printable area (10 points above the paper's edge) at the
  // size of the logging page's print text: it is drawn smaller, whole.
  void theChartPdfKeepsThePrintPictureOnThePage() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bild.pdf"));
    Logging l(96, 900);
    auto d = l.diagramm();
    QImage bild(700, 110, QImage::Format_RGB32);
    bild.fill(qRgb(255, 128, 0));
    d->setDruckBild(QPixmap::fromImage(bild));
    ScriptedResponder r;
    r.push({{"file", pdf}});
    r.push({{"button", int(QMessageBox::Ok)}});
    d->onDiagrammPDF();
    constexpr int dpi = 60;
    const QRectF flaeche = flaecheInZoll(seite(pdf, dpi), orange, dpi);
    const double rand = 10.0 / 72;
    QVERIFY2(qAbs(flaeche.left() - rand - 80.0 / 171) < 2.0 / dpi,
             qPrintable(QString::number(flaeche.left())));
    QVERIFY2(qAbs(flaeche.top() - rand - 1165.0 / 171) < 2.0 / dpi,
             qPrintable(QString::number(flaeche.top())));
    QVERIFY2(flaeche.bottom() <= 210 / 25.4 - rand + 1.0 / dpi,
             qPrintable(QString::number(flaeche.bottom())));
    QVERIFY2(qAbs(flaeche.width() / flaeche.height() - 700.0 / 110) < 0.2,
             qPrintable(QString::number(flaeche.width() / flaeche.height())));
  }

  // Under a file size limit of 8 KiB (its signal ignored, as on a full
  // disk) the PDF cannot be written whole: the save fails, is reported as
  // failed, and the older file and the save directory stay.
  void aFailedSaveKeepsTheOlderFile_data() {
    QTest::addColumn<QString>("untermenue");
    QTest::newRow("the chart") << "Diagramm";
    QTest::newRow("the table") << "Tabellarische Werte";
  }

  void aFailedSaveKeepsTheOlderFile() {
    QFETCH(QString, untermenue);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("alt.pdf"));
    {
      QFile f(pdf);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("altes PDF");
    }
    Logging l(96, 900);
    auto d = l.diagramm();
    QSignalSpy pfad(d.get(), &Diagramm::fileSavePathChanged);
    ScriptedResponder r;
    r.push({{"file", pdf}});
    r.push({{"button", int(QMessageBox::Ok)}});
    struct rlimit vorher {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit eng = vorher;
    eng.rlim_cur = 8192;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    const bool gewaehlt = waehle(*d, untermenue, QStringLiteral("PDF erstellen"));
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    QVERIFY(gewaehlt);
    QCOMPARE(r.requests.size(), 2);
    QCOMPARE(r.requests[1]["icon"].toInt(), int(QMessageBox::Warning));
    QCOMPARE(r.requests[1]["text"].toString(), pdf + QStringLiteral(" konnte nicht gespeichert werden."));
    QCOMPARE(pfad.size(), 0);
    QCOMPARE(lies(pdf), QByteArray("altes PDF"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }
};

QTEST_MAIN(TestDruck)
#include "tst_druck.moc"
