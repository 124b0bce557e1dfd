// Writing PDFs through a temporary file: a complete file replaces the old
// one, a failure leaves it as it was; the file question adds ".pdf".

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "pdfausgabe.h"
#include "pdfdialog.h"
#include "pdfwerkzeuge.h"
#include "scriptedresponder.h"

namespace {} // namespace

class TestPdfAusgabe : public QObject {
  Q_OBJECT

private slots:
  void writesAnA4LandscapePage() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("a.pdf"));
    QVERIFY(pdfausgabe::schreiben(pfad, [](QPrinter &drucker) {
      QPainter p;
      if (!p.begin(&drucker))
        return false;
      p.drawText(100, 100, QStringLiteral("Hallo"));
      return p.end();
    }));
    QCOMPARE(pdfinfo(pfad, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY2(pdfinfo(pfad, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")),
             qPrintable(pdfinfo(pfad, QStringLiteral("Page size"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary file left
  }

  void aFailedDrawingKeepsTheOlderFile_data() {
    QTest::addColumn<bool>("verzeichnis"); // the target is a directory, not a file
    QTest::newRow("the drawing fails") << false;
    QTest::newRow("the target is no regular file") << true;
  }

  void aFailedDrawingKeepsTheOlderFile() {
    QFETCH(bool, verzeichnis);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("alt.pdf"));
    if (verzeichnis) {
      QVERIFY(QDir().mkdir(pfad));
    } else {
      QFile f(pfad);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("altes PDF");
    }
    QVERIFY(!pdfausgabe::schreiben(pfad, [](QPrinter &) { return false; }));
    if (verzeichnis)
      QVERIFY(QFileInfo(pfad).isDir());
    else
      QCOMPARE(lies(pfad), QByteArray("altes PDF"));
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
  }

  void theFileQuestionAddsTheSuffix_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("datei");
    QTest::newRow("without suffix") << "/tmp/bericht"
                                    << "/tmp/bericht.pdf";
    QTest::newRow("with suffix") << "/tmp/bericht.pdf"
                                 << "/tmp/bericht.pdf";
    QTest::newRow("cancelled") << ""
                               << "";
  }

  void theFileQuestionAddsTheSuffix() {
    QFETCH(QString, antwort);
    QFETCH(QString, datei);
    ScriptedResponder r;
    r.push({{"file", antwort}});
    QCOMPARE(pdfausgabe::dateiErfragen(nullptr, QStringLiteral("/tmp")), datei);
    QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("PDF speichern"));
    QCOMPARE(r.requests[0]["filter"].toString(), QStringLiteral("PDF-Dateien (*.pdf)"));
  }

  void theReportNamesTheFile() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("da.pdf"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    ScriptedResponder r;
    QCOMPARE(pdfausgabe::meldeSpeichern(nullptr, pfad, true), dir.path());
    QCOMPARE(r.requests[0]["text"].toString(), pfad + QStringLiteral(" wurde erfolgreich gespeichert."));
    QCOMPARE(pdfausgabe::meldeSpeichern(nullptr, pfad, false), QString());
    QCOMPARE(r.requests[1]["text"].toString(), pfad + QStringLiteral(" konnte nicht gespeichert werden."));
  }
};

QTEST_MAIN(TestPdfAusgabe)
#include "tst_pdfausgabe.moc"
