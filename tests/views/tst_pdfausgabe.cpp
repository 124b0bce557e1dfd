// Writing PDFs: a complete file replaces the old one, a failure (of the
// drawing, of a write on the way) leaves it as it was, the target is treated
// as every other save treats it; the file question adds ".pdf".

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "pdfausgabe.h"
#include "pdfdialog.h"
#include "pdfwerkzeuge.h"
#include "scriptedresponder.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A page of noise: a PDF of some hundred kilobytes that no compression
// makes small.
bool rauschen(QPrinter &drucker) {
  QImage bild(300, 300, QImage::Format_RGB32);
  quint32 x = 12345;
  for (int y = 0; y < bild.height(); ++y)
    for (int i = 0; i < bild.width(); ++i) {
      x = x * 1103515245u + 12345u;
      bild.setPixel(i, y, x >> 8);
    }
  QPainter p;
  if (!p.begin(&drucker))
    return false;
  p.drawImage(QRect(0, 0, 600, 600), bild);
  p.drawText(100, 800, QStringLiteral("Hallo"));
  return p.end();
}

bool hallo(QPrinter &drucker) {
  QPainter p;
  if (!p.begin(&drucker))
    return false;
  p.drawText(100, 100, QStringLiteral("Hallo"));
  return p.end();
}

void schreibeDatei(const QString &pfad, const QByteArray &inhalt) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(inhalt), inhalt.size());
}

// The file names of a directory, hidden ones too.
QStringList eintraege(const QString &ordner) {
  return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestPdfAusgabe : public QObject {
  Q_OBJECT

private slots:
  void writesAnA4LandscapePage() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("a.pdf"));
    QVERIFY(pdfausgabe::schreiben(pfad, hallo));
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

  // A write lost on the way (a full disk, a size limit) leaves a document
  // that no reader opens: it is found by the check before the save.
  void onlyAWholeDocumentCounts_data() {
    QTest::addColumn<QString>("schnitt");
    QTest::newRow("the whole document") << "nichts";
    QTest::newRow("its end is missing") << "ende";
    QTest::newRow("it stops after 8 KiB") << "8k";
    QTest::newRow("a block in its middle is missing") << "mitte";
    QTest::newRow("its start is missing") << "anfang";
    QTest::newRow("nothing was written") << "alles";
  }

  void onlyAWholeDocumentCounts() {
    QFETCH(QString, schnitt);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("ganz.pdf"));
    QVERIFY(pdfausgabe::schreiben(pfad, rauschen));
    QByteArray pdf = lies(pfad);
    QVERIFY(pdf.size() > 64 * 1024);
    if (schnitt == QLatin1String("ende"))
      pdf.chop(3);
    else if (schnitt == QLatin1String("8k"))
      pdf.truncate(8192);
    else if (schnitt == QLatin1String("mitte"))
      pdf.remove(pdf.size() / 2, 4096);
    else if (schnitt == QLatin1String("anfang"))
      pdf.remove(0, 4096);
    else if (schnitt == QLatin1String("alles"))
      pdf.clear();
    QCOMPARE(pdfausgabe::vollstaendig(pdf), schnitt == QLatin1String("nichts"));
  }

  // Under a file size limit of 8 KiB (the signal ignored, as a full disk
  // behaves) the PDF cannot be written whole: the save fails and the older
  // file stays.
  void aSizeLimitKeepsTheOlderFile() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("alt.pdf"));
    schreibeDatei(pfad, "altes PDF");
    struct rlimit vorher {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit eng = vorher;
    eng.rlim_cur = 8192;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    const bool geschrieben = pdfausgabe::schreiben(pfad, rauschen);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    QVERIFY(!geschrieben);
    QCOMPARE(lies(pfad), QByteArray("altes PDF"));
    QCOMPARE(eintraege(dir.path()), QStringList{QStringLiteral("alt.pdf")});
  }

  // The target is treated as the export and the image treat theirs: a link
  // is written through (a dangling one creates its target), a new file gets
  // the mode the umask leaves and an old one keeps its own, names up to the
  // file system's limit are written, a read-only file stays, and nothing
  // lies beside the target while the PDF is made (so a kill leaves nothing
  // behind).
  void theTargetIsTreatedAsEverySaveTreatsIt_data() {
    QTest::addColumn<QString>("fall");
    QTest::newRow("a link is written through") << "link";
    QTest::newRow("a dangling link creates its target") << "dangling";
    QTest::newRow("a new file gets the mode the umask leaves") << "umask";
    QTest::newRow("an older file keeps its mode") << "mode";
    QTest::newRow("a name of 248 bytes") << "248";
    QTest::newRow("a name of 255 bytes") << "255";
    QTest::newRow("a read-only file stays") << "readonly";
    QTest::newRow("nothing lies beside the target while drawing") << "beside";
  }

  void theTargetIsTreatedAsEverySaveTreatsIt() {
    QFETCH(QString, fall);
    QTemporaryDir dir;
    QString pfad = dir.filePath(QStringLiteral("a.pdf"));
    const QString ziel = dir.filePath(QStringLiteral("ziel.pdf"));
    const mode_t maske = ::umask(fall == QLatin1String("umask") ? 027 : 022);
    struct Zurueck {
      mode_t maske;
      ~Zurueck() { ::umask(maske); }
    } zurueck{maske};
    bool erwartet = true;
    if (fall == QLatin1String("link") || fall == QLatin1String("dangling")) {
      if (fall == QLatin1String("link"))
        schreibeDatei(ziel, "altes PDF");
      QVERIFY(QFile::link(QStringLiteral("ziel.pdf"), pfad));
    } else if (fall == QLatin1String("mode") || fall == QLatin1String("readonly")) {
      if (fall == QLatin1String("readonly") && ::geteuid() == 0)
        QSKIP("root writes read-only files");
      schreibeDatei(pfad, "altes PDF");
      QCOMPARE(::chmod(QFile::encodeName(pfad).constData(), fall == QLatin1String("mode") ? 0640 : 0444), 0);
      erwartet = fall == QLatin1String("mode");
    } else if (fall == QLatin1String("248") || fall == QLatin1String("255")) {
      pfad = dir.filePath(QString(fall.toInt() - 4, QLatin1Char('a')) + QStringLiteral(".pdf"));
    } else if (fall == QLatin1String("beside")) {
      schreibeDatei(pfad, "altes PDF");
    }
    QStringList nebenan;
    const bool geschrieben = pdfausgabe::schreiben(pfad, [&](QPrinter &drucker) {
      nebenan = eintraege(dir.path());
      return hallo(drucker);
    });
    QCOMPARE(geschrieben, erwartet);
    if (fall == QLatin1String("beside"))
      QCOMPARE(nebenan, QStringList{QStringLiteral("a.pdf")});
    const QString datei = fall == QLatin1String("link") || fall == QLatin1String("dangling") ? ziel : pfad;
    if (!erwartet) {
      QCOMPARE(lies(datei), QByteArray("altes PDF"));
      return;
    }
    QVERIFY(lies(datei).startsWith("%PDF-"));
    QCOMPARE(pdfinfo(datei, QStringLiteral("Pages")), QStringLiteral("1"));
    if (datei == ziel)
      QVERIFY(QFileInfo(pfad).isSymLink());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(datei).constData(), &info), 0);
    const mode_t modus = fall == QLatin1String("umask") ? 0640 : fall == QLatin1String("mode") ? 0640 : 0644;
    QCOMPARE(info.st_mode & 0777, modus);
    QCOMPARE(eintraege(dir.path()).size(), datei == ziel ? 2 : 1);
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
    QCOMPARE(pdfausgabe::dateiErfragen(nullptr, QStringLiteral("/tmp"), QStringLiteral("Vorschlag.pdf")),
             datei);
    QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("PDF speichern"));
    QCOMPARE(r.requests[0]["dir"].toString(), QStringLiteral("/tmp"));
    QCOMPARE(r.requests[0]["name"].toString(), QStringLiteral("Vorschlag.pdf"));
    QCOMPARE(r.requests[0]["filter"].toString(), QStringLiteral("PDF-Dateien (*.pdf)"));
  }

  // The suggested name: the description and the days of the period.
  void theSuggestedNameHoldsDescriptionAndPeriod_data() {
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("name");
    QTest::newRow("a month") << "Anlage Nord" << QDate(2023, 6, 1) << QDate(2023, 6, 30)
                             << "Anlage Nord_2023-06-01_2023-06-30.pdf";
    QTest::newRow("one day is named once")
        << "Anlage Nord" << QDate(2023, 6, 1) << QDate(2023, 6, 1) << "Anlage Nord_2023-06-01.pdf";
    QTest::newRow("without a description, the days")
        << "" << QDate(2023, 6, 1) << QDate(2023, 6, 30) << "2023-06-01_2023-06-30.pdf";
    QTest::newRow("characters no file name takes are replaced")
        << " Haus 3/4:\tOst* " << QDate(2024, 1, 2) << QDate(2024, 1, 3)
        << "Haus 3_4_ Ost__2024-01-02_2024-01-03.pdf";
    QTest::newRow("dots alone are no name")
        << ".." << QDate(2024, 1, 2) << QDate(2024, 1, 3) << "2024-01-02_2024-01-03.pdf";
  }

  void theSuggestedNameHoldsDescriptionAndPeriod() {
    QFETCH(QString, bezeichnung);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, name);
    QCOMPARE(pdfausgabe::dateiVorschlag(bezeichnung, von, bis), name);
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
