// The logging document: opening through a plug-in, the definition choice, the
// read and what it builds (channels, controller information, panels, print
// picture), and the release of everything. The plug-in is the test plug-in
// QX100 (identifier 100), whose delivery each test sets through environment
// variables (see testplugin.cpp).

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "chart3d.h"
#include "copytable.h"
#include "datei.h"
#include "definition.h"
#include "diagramm.h"
#include "dllverwaltung.h"
#include "element.h"
#include "hinweisleiste.h"
#include "pdfwerkzeuge.h"
#include "scriptedresponder.h"
#include "tabelle.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// One definition block: ID, then key/value lines ("TYP\t3"), or a value-text
// list given as "AktiveFunktion" followed by "1=Ein" lines.
QString block(int id, const QStringList &zeilen) {
  // Each line ends in CR LF and each key line is indented by one tab; block(0, {"TYP\t3"}) gives
  // "KANAL\r\n\tID\t0\r\n\tTYP\t3\r\n/KANAL\r\n", and several blocks are simply joined with + to
  // describe several channels.
  QString s = QStringLiteral("KANAL\r\n\tID\t%1\r\n").arg(id);
  for (const QString &z : zeilen)
    s += QLatin1Char('\t') + z + QStringLiteral("\r\n");
  // The closing "/KANAL" line ends the block, so a block with no key lines still names its channel
  // by ID alone.
  return s + QStringLiteral("/KANAL\r\n");
}

// Sets or clears the file system's "immutable" flag, which keeps even root
// from deleting the file. False where the file system has no such flag.
bool setzeUnveraenderlich(const QString &pfad, bool an) {
  // The flag ioctls need only a descriptor, so read-only access is enough; a missing file or a
  // refused open returns false before any flag is touched.
  const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY);
  if (fd < 0)
    return false;
  int flags = 0;
  // The current flags are read first so that only the immutable bit changes and every other
  // attribute bit is written back unchanged.
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // The bit is set with OR when an is true and cleared with AND NOT otherwise; calling this
    // twice with the same value leaves the flags as they were.
    flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  // True only if both the read and the write of the flags succeeded; the descriptor is closed on
  // both paths.
  return ok;
}

} // namespace

// Every slot starts from a fresh temporary folder made in init, opens its document through neu()
// and relies on cleanup to reset the folder redirection before the folder goes away.
class TestDatei : public QObject {
  Q_OBJECT

private:
  // Owned here: created in init, deleted in cleanup and set back to nullptr, so no test function
  // sees another one's files.
  QTemporaryDir *tmp = nullptr;
  // Both folders sit inside tmp; formate receives the plug-in copy, definitionen the definition
  // files each test writes.
  QString formate, definitionen;

  // Writes <name>.txt into the definition folder with the fixed header and the given blocks and
  // returns its path, or an empty string if the file cannot be created; the file is closed when f
  // leaves scope.
  QString definition(const QString &name, const QString &beschreibung, const QString &bloecke = QString()) {
    const QString pfad = definitionen + QLatin1Char('/') + name + QStringLiteral(".txt");
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
      return QString();
    // The blank line after the three header fields separates them from the blocks; the description
    // is what the choice list shows, as removingDefinitionsDownToOne checks with "Zweite Anlage".
    f.write(QStringLiteral("DateiVersion\t1.01\r\nDateiZuordnung\t4711\r\nDateiBeschreibung\t%1\r\n\r\n")
                .arg(beschreibung)
                .toUtf8());
    f.write(bloecke.toUtf8());
    return pfad;
  }

  // The redirection is process-wide and stays until cleanup resets it, so it is made before the
  // Datei exists; the caller owns the returned object, which every test keeps in a unique_ptr or
  // deletes.
  Datei *neu() {
    Orte orte = Orte::unter(tmp->path());
    orte.formate = formate;
    orte.definitionen = definitionen;
    Orte::umlenken(orte);
    return new Datei;
  }

  // Looks a child up by object name; nullptr when no child of that type carries the name, which
  // the QVERIFY checks on the result catch.
  template <typename T> static T *kind(Datei *d, const char *name) {
    return d->findChild<T *>(QString::fromLatin1(name));
  }

private slots:
  // Qt Test calls this before each test function and before each data row, so each row gets its
  // own empty folders.
  void init() {
    tmp = new QTemporaryDir;
    formate = tmp->path() + QStringLiteral("/Formate");
    definitionen = tmp->path() + QStringLiteral("/Definitionsdateien");
    QDir().mkpath(formate);
    QDir().mkpath(definitionen);
    // TP_PLUGIN names the built plug-in; if it is unset or the file is missing the copy fails and
    // the test stops here.
    QVERIFY(QFile::copy(qEnvironmentVariable("TP_PLUGIN"), formate + QStringLiteral("/QX100.so")));
    // The environment outlives a single test function, so every variable a test may set is cleared
    // before the next one starts.
    for (const char *v : {"TP_KANAELE", "TP_START", "TP_SCHRITT", "TP_DRUCKTEXT", "TP_OPENLOG", "TP_DEFPFAD",
                          "TP_OHNE_REGLER", "TP_HINWEISE", "TP_LESEFEHLER", "TP_AUSGELASSEN"})
      qunsetenv(v);
    // Two channels of three values each: '|' separates channels and ',' separates values, as the
    // count check in controllerInformation shows with count('|') + 1.
    qputenv("TP_KANAELE", "1,2,3|4,5,6");
  }

  // The redirection is reset before the folder it points into is deleted.
  void cleanup() {
    Orte::umlenken({});
    delete tmp;
    tmp = nullptr;
  }

  // dateien is how many definition files exist, antwort the button index given to the "no
  // definition" question, schritt the step the document must reach.
  void definitionChoice_data() {
    QTest::addColumn<int>("dateien");
    QTest::addColumn<int>("antwort"); // button index in the "no definition" question
    QTest::addColumn<int>("schritt");
    QTest::addColumn<bool>("ohneDefinition");
    QTest::addColumn<bool>("eineDefinition");
    // With no definition, answer 0 ("Ja") reads with default names to step 3; answer 1 ("Nein")
    // leaves step 0.
    QTest::newRow("no definition, go on with default names") << 0 << 0 << 3 << true << false;
    QTest::newRow("no definition, declined") << 0 << 1 << 0 << false << false;
    QTest::newRow("one definition is read without asking") << 1 << 0 << 3 << false << true;
    // Two or more definitions stop at step 1, the choice list, and nothing is read without a
    // choice.
    QTest::newRow("several definitions wait for a choice") << 2 << 0 << 1 << false << false;
  }

  void definitionChoice() {
    QFETCH(int, dateien);
    QFETCH(int, antwort);
    QFETCH(int, schritt);
    QFETCH(bool, ohneDefinition);
    QFETCH(bool, eineDefinition);
    QString erste;
    // Files def0, def1 and so on each hold one channel named "Kollektor"; erste keeps the first
    // path for the single-definition row.
    for (int i = 0; i < dateien; ++i) {
      const QString p = definition(QStringLiteral("def%1").arg(i), QStringLiteral("Anlage %1").arg(i),
                                   block(0, {"BEZEICHNUNG\tKollektor"}));
      if (i == 0)
        erste = p;
    }
    ScriptedResponder r;
    // An answer is queued only where the question is expected; the other rows must get through
    // without any question, which the unexpected count at the end checks.
    if (dateien == 0)
      r.push({{"index", antwort}});
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    // Step 3 is awaited; for the other rows a fixed wait gives the read a chance to start, so a
    // step that still differs shows it never did.
    if (schritt == 3)
      QTRY_COMPARE(d->getSchritt(), 3);
    else
      QTest::qWait(120); // the read timer would have fired
    QCOMPARE(d->getSchritt(), schritt);
    QCOMPARE(d->getOhneDefinition(), ohneDefinition);
    QCOMPARE(d->getEineDefinition(), eineDefinition);
    QCOMPARE(r.unexpected, 0);
    if (dateien == 0) {
      QCOMPARE(r.requests.size(), 1);
      QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Warnung!"));
      QCOMPARE(r.requests[0]["buttonTexts"].toStringList(), (QStringList{"Ja", "Nein"}));
      QCOMPARE(r.requests[0]["text"].toString(),
               QStringLiteral(
                   "Keine Definitionsdatei gefunden!\nWollen sie mit Standard Bezeichnungen weitermachen?"));
      // The plug-in publishes the definition path it was handed in TP_DEFPFAD, which init cleared;
      // still unset means none was handed over.
      QVERIFY(!qEnvironmentVariableIsSet("TP_DEFPFAD")); // no definition handed to the plug-in
    }
    if (eineDefinition) {
      // The single definition is taken without asking, reaches the plug-in by the same path and
      // names the first channel.
      QCOMPARE(d->getDefinitionsPfad(), erste);
      QCOMPARE(qEnvironmentVariable("TP_DEFPFAD"), erste);
      QCOMPARE(d->getKanaele().first()->getBezeichnung(), QStringLiteral("Kollektor"));
    }
    if (schritt == 3) {
      QCOMPARE(d->getKanaele().size(), 2);
      QVERIFY(!kind<QTabWidget>(d.get(), "tabWidget")->isHidden());
      QVERIFY(kind<QWidget>(d.get(), "LoggingEinlesen")->isHidden());
      // The percent button mirrors the progress bar: a bar at 100 must show the text "100%".
      QCOMPARE(kind<QPushButton>(d.get(), "button_Prozent")->text(),
               QString::number(kind<QProgressBar>(d.get(), "progressBar_2")->value()) + QLatin1Char('%'));
    }
  }

  // Files "a" and "b" give the list rows "Erste" and "Zweite" in that order, so row 1 is the file
  // with channel name "Zwei".
  void chosenDefinitionIsRead() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"), block(0, {"BEZEICHNUNG\tEins"}));
    const QString zweite =
        definition(QStringLiteral("b"), QStringLiteral("Zweite"), block(0, {"BEZEICHNUNG\tZwei"}));
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QCOMPARE(d->getSchritt(), 1);
    auto *ok = kind<QPushButton>(d.get(), "button_Ok_Einlesen");
    // With nothing selected the OK click does not start a read, so the step stays at 1 even after
    // the wait.
    ok->click(); // nothing selected: nothing happens
    QTest::qWait(80);
    QCOMPARE(d->getSchritt(), 1);
    auto *liste = kind<QListWidget>(d.get(), "listWidget_Definitionsdateien");
    QCOMPARE(liste->count(), 2);
    liste->item(1)->setSelected(true);
    ok->click();
    QTRY_COMPARE(d->getSchritt(), 3);
    QCOMPARE(d->getDefinitionsPfad(), zweite);
    QCOMPARE(d->getKanaele().first()->getBezeichnung(), QStringLiteral("Zwei"));
  }

  // With two definitions the choice list appears; cancelling there requests the page to close once
  // and hides both the choice panel and the tabs.
  void cancelAsksToClose() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    definition(QStringLiteral("b"), QStringLiteral("Zweite"));
    std::unique_ptr<Datei> d(neu());
    QSignalSpy schliessen(d.get(), &Datei::closeRequest);
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    kind<QPushButton>(d.get(), "button_Abbrechen_Einlesen")->click();
    QCOMPARE(schliessen.size(), 1);
    QCOMPARE(d->getSchritt(), 0);
    QVERIFY(kind<QWidget>(d.get(), "LoggingEinlesen")->isHidden());
    QVERIFY(kind<QWidget>(d.get(), "tabWidget")->isHidden());
  }

  // The refused files are named in one message, each with the reason the
  // plug-in gives; files no plug-in names get a general one.
  void refusedFilesAreNamedWithTheirReason_data() {
    // angenommen is what oeffnen returns: true as long as at least one of the files was accepted.
    QTest::addColumn<QStringList>("dateien");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<QString>("text");
    QTest::newRow("one file, refused by the plug-in")
        << QStringList{"/x/rechnung.txt"} << false
        << "Diese Datei konnte nicht geöffnet werden:\nrechnung.txt: keine Testdatei";
    QTest::newRow("one of two refused: the other is read")
        << QStringList{"/x/a.tst", "/x/b.txt"} << true
        << "Diese Datei konnte nicht geöffnet werden:\nb.txt: keine Testdatei";
  }
  void refusedFilesAreNamedWithTheirReason() {
    QFETCH(QStringList, dateien);
    QFETCH(bool, angenommen);
    QFETCH(QString, text);
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    ScriptedResponder r;
    std::unique_ptr<Datei> d(neu());
    // Exactly one message is shown even when several files are given, titled "Logging öffnen".
    QCOMPARE(d->oeffnen(dateien), angenommen);
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Logging öffnen"));
    QCOMPARE(r.requests[0]["text"].toString(), text);
    if (angenommen)
      QTRY_COMPARE(d->getSchritt(), 3);
  }

  // A failed opening changes nothing on screen: the logging that was shown
  // stays with its plug-in, channels and tab, whether the files are refused,
  // the choice of the configuration is cancelled or the reading fails.
  void aFailedOpeningKeepsTheLogging_data() {
    QTest::addColumn<QString>("wie");
    QTest::newRow("a refused file") << "refused";
    QTest::newRow("the configuration chooser cancelled") << "cancelled";
    QTest::newRow("the no-definition question declined") << "declined";
    QTest::newRow("a reading without channels") << "unread";
  }
  // Each row first opens a good logging, then fails a second opening in a different way, and
  // finally shows that a good third opening still replaces it.
  void aFailedOpeningKeepsTheLogging() {
    QFETCH(QString, wie);
    definition(QStringLiteral("a"), QStringLiteral("Erste"), block(0, {"BEZEICHNUNG\tKollektor"}));
    ScriptedResponder r;
    std::unique_ptr<Datei> d(neu());
    QSignalSpy schliessen(d.get(), &Datei::closeRequest);
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    // The plug-in object, channel pointers, definition path and the chosen tab 4 are kept to
    // compare by identity after the failed attempt.
    Dozuzivging *vorher = d->format();
    const QVector<Element *> kanaele = d->getKanaele();
    const QString pfad = d->getDefinitionsPfad();
    auto *tabs = kind<QTabWidget>(d.get(), "tabWidget");
    tabs->setCurrentIndex(4);

    // One channel "7,8,9" instead of two, so any opening that went through would show up as a
    // changed channel list.
    qputenv("TP_KANAELE", "7,8,9");
    if (wie == QLatin1String("refused")) {
      // A name the plug-in refuses, as with rechnung.txt above: oeffnen returns false at once.
      QVERIFY(!d->oeffnen({QStringLiteral("rechnung.dlf")}));
    } else if (wie == QLatin1String("cancelled")) {
      // A second definition makes the choice list appear, and the tabs are hidden while it is
      // shown; the cancel afterwards must bring them back unchanged.
      definition(QStringLiteral("b"), QStringLiteral("Zweite"));
      QVERIFY(d->oeffnen({QStringLiteral("b.tst")}));
      QCOMPARE(d->getSchritt(), 1);
      QVERIFY(tabs->isHidden());
      kind<QPushButton>(d.get(), "button_Abbrechen_Einlesen")->click();
    } else if (wie == QLatin1String("declined")) {
      // With the only definition deleted the no-definition question comes, and "Nein" declines the
      // reading.
      QVERIFY(QFile::remove(pfad));
      r.push({{"index", 1}}); // "Nein"
      QVERIFY(d->oeffnen({QStringLiteral("b.tst")}));
    } else {
      // An empty channel list makes the reading fail with the "Fehler beim Einlesen" message, but
      // unlike readWithoutChannels the page already holds a logging and so stays open.
      qputenv("TP_KANAELE", "");
      QVERIFY(d->oeffnen({QStringLiteral("b.tst")}));
      QTRY_COMPARE(r.requests.size(), 1);
      QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Fehler beim Einlesen"));
    }
    // In every row the earlier logging is back: step 3, tabs visible, tab 4 chosen, same plug-in
    // object, same channels and path, and no close request.
    QCOMPARE(d->getSchritt(), 3);
    QVERIFY(!tabs->isHidden());
    QVERIFY(kind<QWidget>(d.get(), "LoggingEinlesen")->isHidden());
    QCOMPARE(tabs->currentIndex(), 4);
    QVERIFY(d->format() == vorher);
    QCOMPARE(d->getKanaele(), kanaele);
    QCOMPARE(d->getKanaele().first()->getBezeichnung(), QStringLiteral("Kollektor"));
    QCOMPARE(d->getDefinitionsPfad(), pfad);
    QCOMPARE(schliessen.size(), 0);

    // The next good opening replaces it.
    qputenv("TP_KANAELE", "7,8,9");
    // In the declined row the definition file is gone, so the question comes again and "Ja" is
    // queued for it.
    if (wie == QLatin1String("declined"))
      r.push({{"index", 0}});
    QVERIFY(d->oeffnen({QStringLiteral("c.tst")}));
    // In the cancelled row two definitions exist again, so the reading waits at step 1 until row 0
    // is chosen and confirmed.
    if (d->getSchritt() == 1) {
      kind<QListWidget>(d.get(), "listWidget_Definitionsdateien")->item(0)->setSelected(true);
      kind<QPushButton>(d.get(), "button_Ok_Einlesen")->click();
    }
    QTRY_COMPARE(d->getSchritt(), 3);
    // "7,8,9" gives one channel whose third raw value is 9.
    QCOMPARE(d->getKanaele().size(), 1);
    QCOMPARE(d->getKanaele().first()->getRohwerte()[2], 9.0);
  }

  // Records left out are announced on the chart tab in one line whose link
  // leads to the controller information, where the reader's notes are.
  void aNoticeBarAnnouncesRecordsLeftOut_data() {
    // ausgelassen is "records|files ending early|files not read"; parts that are zero are left out
    // of the line, and a count of one takes the singular form.
    QTest::addColumn<QByteArray>("ausgelassen");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing left out: no bar") << QByteArray() << QString();
    QTest::newRow("records left out") << QByteArray("88|0|0") << "88 Datensätze ausgelassen – Details";
    QTest::newRow("a file ends early and one record is left out")
        << QByteArray("1|1|0") << "1 Datensatz ausgelassen, 1 Datei endet vorzeitig – Details";
    // 12345 is printed with the German thousands separator as "12.345", which is why the locale is
    // switched below.
    QTest::newRow("thousands of records and two files not read")
        << QByteArray("12345|0|2") << "12.345 Datensätze ausgelassen, 2 Dateien nicht gelesen – Details";
  }
  void aNoticeBarAnnouncesRecordsLeftOut() {
    QFETCH(QByteArray, ausgelassen);
    QFETCH(QString, text);
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    qputenv("TP_AUSGELASSEN", ausgelassen);
    // The scope guard puts the C locale back on every exit, including an early return from a
    // failed QCOMPARE.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto zurueck = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    std::unique_ptr<Datei> d(neu());
    // The window is shown because isVisible is false for any widget whose window was never shown.
    d->resize(900, 600);
    d->show();
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    auto *leiste = d->findChild<HinweisLeiste *>();
    QVERIFY(leiste);
    // The bar is visible exactly when it has text; the first row ends here with an empty, hidden
    // bar.
    QCOMPARE(leiste->isVisible(), !text.isEmpty());
    QCOMPARE(leiste->text(), text);
    if (text.isEmpty())
      return;
    QVERIFY(kind<QWidget>(d.get(), "tab_Diagramm")->isAncestorOf(leiste));
    // The link is triggered directly with "details"; it must switch to tab 4, the controller
    // information.
    emit leiste->findChild<QLabel *>()->linkActivated(QStringLiteral("details"));
    QCOMPARE(d->aktuellerTab(), 4);
  }

  // With no channel visible at opening the chart says so once and the
  // selection stays in front.
  void noVisibleChannelIsReportedOnce() {
    // the only channel on is an information channel, which no view shows
    definition(QStringLiteral("a"), QStringLiteral("Erste"),
               block(0, {"TYP\t3", "AKTIV\tJA"}) + block(1, {"AKTIV\tNEIN"}));
    // Channel 0 is an information channel switched on, channel 1 is switched off, so nothing can
    // be drawn.
    ScriptedResponder r;
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    QVERIFY(d->sichtbareKanaele().isEmpty());
    // The short wait lets the message arrive if it comes after the reading; it must still be
    // exactly one, and the selection tab 3 stays in front.
    QTest::qWait(50);
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Kein Kanal ausgewählt"));
    QCOMPARE(d->aktuellerTab(), 3);
  }

  // A reading without channels closes the page with a message; the
  // plug-in's reason, when it gives one, is part of it.
  void readWithoutChannels_data() {
    // lesefehler is "key|text"; the text after '|' is appended to the general message on its own
    // line.
    QTest::addColumn<QByteArray>("lesefehler");
    QTest::addColumn<QString>("text");
    const QString allgemein = QStringLiteral("Beim Einlesen des Loggings ist ein Fehler aufgetreten.");
    QTest::newRow("no reason given") << QByteArray() << allgemein;
    // The key part "zuGross" does not appear in the message; only the text after '|' does.
    QTest::newRow("the plug-in's reason") << QByteArray("zuGross|Das Logging ist zu groß.")
                                          << allgemein + QStringLiteral("\nDas Logging ist zu groß.");
  }

  void readWithoutChannels() {
    QFETCH(QByteArray, lesefehler);
    QFETCH(QString, text);
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    // No channels at all on a first opening: unlike a failed reopening, the page asks to close and
    // is left at step 0 with no channels.
    qputenv("TP_KANAELE", "");
    qputenv("TP_LESEFEHLER", lesefehler);
    ScriptedResponder r;
    std::unique_ptr<Datei> d(neu());
    QSignalSpy schliessen(d.get(), &Datei::closeRequest);
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(schliessen.size(), 1);
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Fehler beim Einlesen"));
    QCOMPARE(r.requests[0]["text"].toString(), text);
    QCOMPARE(d->getSchritt(), 0);
    QVERIFY(d->getKanaele().isEmpty());
  }

  // What the reader left out is listed below the controller texts.
  void notesFollowTheControllerInformation() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    // '|' splits the notes into lines; they must come last in the box, one per line, after the
    // controller texts.
    qputenv("TP_HINWEISE", "Ausgelassene Datensätze: 3 mit falscher Prüfsumme|Nicht gelesene Dateien: 1");
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    const QString text = d->findChild<QTextEdit *>(QStringLiteral("textEdit_ReglerInfo"))->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Software: Testregler")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\nAusgelassene Datensätze: 3 mit falscher Prüfsumme\n"
                                          "Nicht gelesene Dateien: 1")),
             qPrintable(text));
  }

  void shortLoggingHas3DDisabled_data() {
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<bool>("frei");
    // 172800 is 2 × 86400; a span of exactly two days keeps the 3-D tab disabled, one second more
    // enables it.
    QTest::newRow("exactly two days") << 172800 << false;
    QTest::newRow("one second more") << 172801 << true;
  }

  void shortLoggingHas3DDisabled() {
    QFETCH(int, sekunden);
    QFETCH(bool, frei);
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    // Two records one step apart make the span equal to the step, so TP_SCHRITT sets the span
    // exactly.
    qputenv("TP_KANAELE", "1,2");
    qputenv("TP_SCHRITT", QByteArray::number(sekunden));
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    QCOMPARE(d->getZeitraum().spanneSekunden(), qint64(sekunden));
    QCOMPARE(kind<QTabWidget>(d.get(), "tabWidget")->isTabEnabled(1), frei);
    // Whatever the 3-D tab's state, the chart tab 0 is the one in front after reading.
    QCOMPARE(d->aktuellerTab(), 0);
  }

  // Opening the 3-D tab hands the channels over; records and their times are
  // the logging's even when its first channel is an information channel.
  void the3DTabGetsItsChannelsWhenOpened_data() {
    QTest::addColumn<bool>("infoZuerst");
    QTest::newRow("the first channel is shown") << false;
    QTest::newRow("the first channel is an information channel") << true;
  }

  void the3DTabGetsItsChannelsWhenOpened() {
    QFETCH(bool, infoZuerst);
    definition(QStringLiteral("a"), QStringLiteral("Erste"), infoZuerst ? block(0, {"TYP\t3"}) : QString());
    qputenv("TP_KANAELE", "1,2,3|4,5,6");
    qputenv("TP_SCHRITT", "90000"); // 00:00, 01:00 and 02:00 of three days
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    auto *chart = d->findChild<Chart3D *>();
    QVERIFY(chart);
    // The surface stays empty until the tab is opened; the channels are handed over on switching
    // to it.
    QCOMPARE(chart->flaeche().tage, 0);
    kind<QTabWidget>(d.get(), "tabWidget")->setCurrentIndex(1);
    // Only channels that are not information channels are offered, so the information channel in
    // front leaves one entry.
    QCOMPARE(kind<QComboBox>(d.get(), "comboBox_Kanal")->count(), infoZuerst ? 1 : 2);
    QCOMPARE(chart->flaeche().tage, 3);
    // The value checked is from the third record; with the information channel first, it comes
    // from "4,5,6" and is 6, otherwise from "1,2,3" and is 3.
    QCOMPARE(chart->flaeche().wert(2, 2), infoZuerst ? 6.0 : 3.0);
    // Only the data is in place after the switch; the surface itself is still waiting to be built.
    QVERIFY(chart->bauAusstehend());
  }

  void everyChannelOffLeavesTheFirstOn() {
    // Both channels switched off: the reader switches the first back on so the chart has something
    // to show.
    definition(QStringLiteral("a"), QStringLiteral("Erste"),
               block(0, {"AKTIV\tNEIN"}) + block(1, {"AKTIV\tNEIN"}));
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    QVERIFY(d->getKanaele()[0]->getAktiv());
    QVERIFY(!d->getKanaele()[1]->getAktiv());
    QCOMPARE(d->sichtbareKanaele().size(), 1);
  }

  void controllerInformation_data() {
    QTest::addColumn<QString>("werte");
    QTest::addColumn<QString>("bloecke");
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<int>("anzeigbar");
    // Each information channel adds a line break and "name: text", where the value used is the
    // last one present: Status "1,2,x" gives 2, which the value text list turns into "Aus"; the
    // unnamed channel "1.5,x,x" shows only "1.5 bar".
    QTest::newRow("two information channels, the second unnamed")
        << "1,2,x|1.5,x,x|7,8,9"
        << block(0, {"TYP\t3", "BEZEICHNUNG\tStatus", "AktiveFunktion", "1=Ein", "2=Aus"}) +
               block(1, {"TYP\t3", "EINHEIT\tbar"})
        << "\r\nStatus: Aus\r\n1.5 bar" << 1;
    // Value 7 has no entry in the value text list, so only "Status: " remains, without the number.
    QTest::newRow("a value without matching value text gives the name only")
        << "1,7|3,4,5" << block(0, {"TYP\t3", "BEZEICHNUNG\tStatus", "AktiveFunktion", "1=Ein"})
        << "\r\nStatus: " << 1;
    // With every value missing, not even the unit follows the name.
    QTest::newRow("a channel without any value gives its name only")
        << "x,x|3,4" << block(0, {"TYP\t3", "BEZEICHNUNG\tFehler", "EINHEIT\tV"}) << "\r\nFehler: " << 1;
    // 123.456789 with six significant digits is 123.457.
    QTest::newRow("general number format with six digits")
        << "1,123.456789|3,4" << block(0, {"TYP\t3", "BEZEICHNUNG\tDruck", "EINHEIT\tbar"})
        << "\r\nDruck: 123.457 bar" << 1;
    // No information channel leaves the text empty, and both channels can be shown.
    QTest::newRow("no information channel") << "1,2|3,4" << QString() << QString() << 2;
  }

  void controllerInformation() {
    QFETCH(QString, werte);
    QFETCH(QString, bloecke);
    QFETCH(QString, erwartet);
    QFETCH(int, anzeigbar);
    definition(QStringLiteral("a"), QStringLiteral("Erste"), bloecke);
    qputenv("TP_KANAELE", werte.toUtf8());
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    QCOMPARE(d->getReglerInfo(), erwartet);
    QCOMPARE(d->getKanaele().size(), anzeigbar);
    // Information channels are left out of getKanaele but still counted in getAlleKanaele, one per
    // '|' plus one.
    QCOMPARE(d->getAlleKanaele().size(), werte.count(QLatin1Char('|')) + 1);
    auto *box = d->findChild<QTextEdit *>(QStringLiteral("textEdit_ReglerInfo"));
    QVERIFY(box->toPlainText().startsWith(QStringLiteral("Software: Testregler")));
    // The file name with its leading space and the logging's name both come from the plug-in.
    QCOMPARE(d->getDateiName(), QStringLiteral(" test.tst"));
    QCOMPARE(d->getBezeichnungLogging(), QStringLiteral("Testregler 1.0"));
  }

  void informationWithoutControllerTexts() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"),
               block(0, {"TYP\t3", "BEZEICHNUNG\tLaufzeit", "EINHEIT\th"}));
    // Without controller texts the box holds only the information line, and no line break comes
    // before it: the default values "1,2,3" give 3.
    qputenv("TP_OHNE_REGLER", "1");
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    QCOMPARE(d->findChild<QTextEdit *>(QStringLiteral("textEdit_ReglerInfo"))->toPlainText(),
             QStringLiteral("Laufzeit: 3 h"));
  }

  void printTextIsLimitedToSixLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warnung");
    QTest::addColumn<QString>("bild");
    // The plug-in's "Kopf" line comes first; the user's text may add five lines.
    QTest::newRow("five lines") << "1\n2\n3\n4\n5" << false << "Kopf\n1\n2\n3\n4\n5";
    // A sixth line shows the warning and is left out of the print picture.
    QTest::newRow("six lines show the warning") << "1\n2\n3\n4\n5\n6" << true << "Kopf\n1\n2\n3\n4\n5";
    // "\r\n" is turned into "\n" in the picture.
    QTest::newRow("windows line ends") << "1\r\n2" << false << "Kopf\n1\n2";
  }

  void printTextIsLimitedToSixLines() {
    QFETCH(QString, text);
    QFETCH(bool, warnung);
    QFETCH(QString, bild);
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    qputenv("TP_DRUCKTEXT", "Kopf");
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    // The plug-in's print text box is visible after reading, and the warning starts hidden.
    QVERIFY(!kind<QWidget>(d.get(), "plainTextEdit_Dll_DruckText")->isHidden());
    QVERIFY(kind<QWidget>(d.get(), "label_Warning")->isHidden());
    kind<QPlainTextEdit>(d.get(), "plainTextEdit_Druck_Text")->setPlainText(text);
    QCOMPARE(!kind<QWidget>(d.get(), "label_Warning")->isHidden(), warnung);
    auto *tabs = kind<QTabWidget>(d.get(), "tabWidget");
    // Leaving the chart tab and coming back is what rebuilds the picture checked below.
    tabs->setCurrentIndex(4);
    tabs->setCurrentIndex(0); // the chart page renews the print picture
    QCOMPARE(kind<QPlainTextEdit>(d.get(), "plainTextEdit_Help")->toPlainText(), bild);
    QVERIFY(!d->getDruckBild().isNull());
  }

  // "Entfernen" asks first; "Löschen" deletes the file and its entry, down
  // to the last one, which stays.
  void removingDefinitionsDownToOne() {
    // Three definitions in the order a, b, c; removing is refused while no row is current and for
    // the last entry left.
    const QString a = definition(QStringLiteral("a"), QStringLiteral("Erste"));
    const QString b = definition(QStringLiteral("b"), QStringLiteral("Zweite Anlage"));
    const QString c = definition(QStringLiteral("c"), QStringLiteral("Dritte"));
    ScriptedResponder r;
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    auto *liste = kind<QListWidget>(d.get(), "listWidget_Definitionsdateien");
    auto *entfernen = kind<QPushButton>(d.get(), "button_Remove");
    QCOMPARE(liste->item(1)->text(), QStringLiteral("Zweite Anlage"));
    QVERIFY(!entfernen->isEnabled());
    liste->setCurrentRow(0);
    QVERIFY(entfernen->isEnabled());

    r.push({{"index", 1}}); // "Abbrechen"
    entfernen->click();
    QCOMPARE(r.requests.last()["kind"].toString(), QStringLiteral("choice"));
    QCOMPARE(r.requests.last()["title"].toString(), QStringLiteral("Konfiguration entfernen"));
    QCOMPARE(r.requests.last()["text"].toString(),
             QStringLiteral("Wollen Sie die Konfiguration \"Erste\" endgültig löschen?"));
    QCOMPARE(r.requests.last()["buttonTexts"].toStringList(), QStringList({"Löschen", "Abbrechen"}));
    // Default index 1 puts the focus on "Abbrechen", so confirming without choosing deletes
    // nothing.
    QCOMPARE(r.requests.last()["defaultIndex"].toInt(), 1);
    QVERIFY(QFile::exists(a));
    QCOMPARE(liste->count(), 3);
    // No answer is queued for this click, so the question gets no choice and the file and entry
    // both stay; it still counts among the four questions checked at the end.
    entfernen->click(); // the question closed without an answer
    QVERIFY(QFile::exists(a));
    QCOMPARE(liste->count(), 3);

    r.push({{"index", 0}});
    entfernen->click();
    QVERIFY(!QFile::exists(a));
    QCOMPARE(liste->count(), 2);
    // After "Erste" is gone the rows are "Zweite Anlage" and "Dritte", so row 1 is file c.
    liste->setCurrentRow(1);
    QVERIFY(entfernen->isEnabled());
    r.push({{"index", 0}});
    entfernen->click();
    QVERIFY(!QFile::exists(c));
    QVERIFY(QFile::exists(b));
    QCOMPARE(liste->count(), 1);
    // With one entry left the button stays disabled even when that row is made current.
    QVERIFY(!entfernen->isEnabled());
    liste->setCurrentRow(0);
    QVERIFY(!entfernen->isEnabled());
    QCOMPARE(r.requests.size(), 4);
  }

  // A file that may not be deleted keeps its entry, and the user learns why.
  void aDefinitionThatCannotBeDeletedStaysListed() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    const QString b = definition(QStringLiteral("b"), QStringLiteral("Zweite"));
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    // Not ours to delete: a folder without write permission, and for root,
    // who may delete there anyway, an unchangeable file.
    QVERIFY(QFile::setPermissions(definitionen, QFile::ReadOwner | QFile::ExeOwner));
    // Only root tries the immutable flag, and the && keeps non-root users from calling the ioctls
    // at all.
    const bool unveraenderlich = geteuid() == 0 && setzeUnveraenderlich(b, true);
    // The guard undoes the flag and the write permission on every exit, which QTemporaryDir needs
    // to remove the folder afterwards.
    auto zurueck = qScopeGuard([&] {
      if (unveraenderlich)
        setzeUnveraenderlich(b, false);
      QFile::setPermissions(definitionen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Root without the flag could delete the file anyway, so the check below would fail for
    // reasons of the system, not the page.
    if (geteuid() == 0 && !unveraenderlich)
      QSKIP("this file system cannot make a file unchangeable");

    ScriptedResponder r;
    r.push({{"index", 0}});
    auto *liste = kind<QListWidget>(d.get(), "listWidget_Definitionsdateien");
    liste->setCurrentRow(1);
    kind<QPushButton>(d.get(), "button_Remove")->click();
    QVERIFY(QFile::exists(b));
    QCOMPARE(liste->count(), 2);
    // Two questions: the confirmation, answered "Löschen", and then a warning message instead of a
    // deletion.
    QCOMPARE(r.requests.size(), 2);
    QCOMPARE(r.requests[1]["kind"].toString(), QStringLiteral("message"));
    QCOMPARE(r.requests[1]["icon"].toInt(), int(QMessageBox::Warning));
    QCOMPARE(r.requests[1]["title"].toString(), QStringLiteral("Konfiguration entfernen"));
    const QString text = r.requests[1]["text"].toString();
    // The message names the configuration and its path on separate lines and must carry more text
    // after the path, which holds the reason.
    QVERIFY2(text.startsWith(QStringLiteral("Die Konfiguration \"Zweite\" konnte nicht gelöscht werden:\n") +
                             b + QStringLiteral("\n")) &&
                 text.size() > text.indexOf(b) + b.size() + 1,
             qPrintable(text));
  }

  void panelsWithAndWithoutRows() {
    // Without a definition every channel is an input: the output panel keeps
    // an empty box and a frame 20 high.
    qputenv("TP_KANAELE", "1|2|3");
    // No definition exists, so the queued "Ja" reads with default names.
    ScriptedResponder r;
    r.push({{"index", 0}});
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    auto *eingaenge = kind<QWidget>(d.get(), "frame_eingaenge");
    auto *ausgaenge = kind<QWidget>(d.get(), "frame_ausgaenge");
    // Three rows of 20 plus 35 give a fixed height of 95 for the inputs frame.
    QCOMPARE(eingaenge->height(), 3 * 20 + 35);
    QCOMPARE(eingaenge->minimumHeight(), eingaenge->maximumHeight());
    // The outputs frame has no rows but still holds one empty box, fixed at 20.
    QCOMPARE(ausgaenge->minimumHeight(), 20);
    QCOMPARE(ausgaenge->maximumHeight(), 20);
    const auto boxen = ausgaenge->findChildren<QGroupBox *>();
    QCOMPARE(boxen.size(), 1);
    QVERIFY(boxen[0]->findChildren<QCheckBox *>().isEmpty());
    auto *box = eingaenge->findChild<QGroupBox *>();
    // The box is 10 from the frame's edge and 3 × 20 + 15 = 75 high.
    QCOMPARE(box->geometry(), QRect(10, 10, 246, 3 * 20 + 15));
    const Element *dritter = d->getKanaele()[2];
    // Rows start at y 10 and are 20 apart, so the third row is at 10 + 2 × 20 = 50; checkbox at x
    // 10 width 15, text at 25 width 180, colour button at 206 width 30.
    QCOMPARE(dritter->checkBox(0)->geometry(), QRect(10, 50, 15, 15));
    QCOMPARE(dritter->textFeld(0)->geometry(), QRect(25, 50, 180, 15));
    QCOMPARE(dritter->farbButton(0)->geometry(), QRect(206, 50, 30, 15));
    QCOMPARE(dritter->checkBox(0)->parentWidget(), box);
  }

  void dataCarrierAndSecondOpening() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"));
    std::unique_ptr<Datei> d(neu());
    // "MEMOPLUG" stands for reading from a data carrier instead of a file and still leads to step
    // 3 with the default two channels.
    QVERIFY(d->oeffnen({QStringLiteral("MEMOPLUG")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    QCOMPARE(d->getKanaele().size(), 2);
    // CleanAll releases the channels and the plug-in object; calling it again on an empty document
    // must not fail.
    d->CleanAll();
    QVERIFY(d->getKanaele().isEmpty());
    QVERIFY(d->format() == nullptr);
    d->CleanAll(); // twice is harmless

    qputenv("TP_KANAELE", "1,2|3,4|5,6");
    QVERIFY(d->oeffnen({QStringLiteral("MEMOPLUG")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    QCOMPARE(d->getKanaele().size(), 3);
    // Three channels of two values each: the third channel is "5,6", its second raw value 6.
    QCOMPARE(d->getKanaele()[2]->getRohwerte()[1], 6.0);

    // A data carrier that cannot be read leaves the logging shown as it was.
    Dozuzivging *vorher = d->format();
    // TP_OPENLOG "0" makes the carrier unreadable; oeffnen returns false and the plug-in object,
    // channels and step stay as before.
    qputenv("TP_OPENLOG", "0");
    QVERIFY(!d->oeffnen({QStringLiteral("MEMOPLUG")}));
    QVERIFY(d->format() == vorher);
    QCOMPARE(d->getKanaele().size(), 3);
    QCOMPARE(d->getSchritt(), 3);
  }

  void hidingAChannelFromTheChart() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"),
               block(0, {"AKTIV\tJA"}) + block(1, {"AKTIV\tJA"}));
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    // Index 5 is beyond the two channels, so the call is ignored and both stay visible.
    d->onKanalAusblenden(5, false); // no such channel
    QCOMPARE(d->sichtbareKanaele().size(), 2);
    // Channel 1 goes off, its selection box is unchecked and the selection tab 3 comes to front.
    d->onKanalAusblenden(1, true);
    QVERIFY(!d->getKanaele()[1]->getAktiv());
    QVERIFY(!d->getKanaele()[1]->checkBox(0)->isChecked());
    QCOMPARE(d->aktuellerTab(), 3);
  }

  // The chart hides a channel (legend or context menu) and shows it again
  // from its legend: the document switches it off and on, and the
  // selection's box follows.
  void theChartShowsAHiddenChannelAgain() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"),
               block(0, {"AKTIV\tJA"}) + block(1, {"AKTIV\tJA"}));
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    auto *diagramm = kind<Diagramm>(d.get(), "Widget_Diagramm");
    QVERIFY(diagramm);
    Element *zweiter = d->getKanaele()[1];
    // The chart hides by position in its list of drawn channels, not by the document's index, so
    // the position is looked up first.
    const int position = int(diagramm->gezeichneteKanaele().indexOf(zweiter));
    QVERIFY(position >= 0);
    diagramm->onKanalAusblenden(position);
    QVERIFY(!zweiter->getAktiv());
    QVERIFY(!zweiter->checkBox(0)->isChecked());
    QCOMPARE(diagramm->ausgeblendeteKanaele(), QVector<Element *>{zweiter});
    // Showing again counts within the chart's list of hidden channels, which at this point holds
    // only the second channel at 0.
    diagramm->onKanalEinblenden(0);
    QVERIFY(zweiter->getAktiv());
    QVERIFY(zweiter->checkBox(0)->isChecked());
    QCOMPARE(d->sichtbareKanaele().size(), 2);
    QVERIFY(diagramm->gezeichneteKanaele().contains(zweiter));
    QVERIFY(diagramm->ausgeblendeteKanaele().isEmpty());
  }

  // The table lists the document's records, also when its first channel is
  // not shown; "Wert in Tabelle anzeigen" and "Wert in Diagramm anzeigen"
  // switch tabs and hand the time over; the end of the logging empties it.
  void tableAndChartHandTimesToEachOther() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"),
               block(0, {"AKTIV\tNEIN"}) + block(1, {"AKTIV\tJA"}) + block(2, {"AKTIV\tJA"}));
    // Four records one minute apart from 23:58 (23:58, 23:59, 00:00 and 00:01); "x" is a missing
    // value, and channel 0, which alone has every value, is switched off.
    qputenv("TP_KANAELE", "1,2,3,4|5,x,7,8|9,x,x,12");
    qputenv("TP_START", "2024-03-01T23:58:00");
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    auto *tabelle = kind<Tabelle>(d.get(), "Widget_Tabelle");
    QVERIFY(tabelle);
    CopyTable *w = tabelle->tabellenWidget();
    QCOMPARE(d->sichtbareKanaele().first()->getAnzahlWerte(), 0); // only the first channel knows

    kind<QTabWidget>(d.get(), "tabWidget")->setCurrentIndex(2);
    QCOMPARE(tabelle->aktuellerTag(), QDate(2024, 3, 1));
    QCOMPARE(tabelle->tagListe()->count(), 2);
    // The 23:59 row is dropped, so only the 23:58 row remains on 1 March.
    QCOMPARE(w->rowCount(), 1); // 23:59 has no value in the shown channels
    QCOMPARE(w->item(0, 0)->text(), QStringLiteral("23:58:00"));
    QCOMPARE(w->item(0, 1)->text(), QStringLiteral("5"));

    kind<QTabWidget>(d.get(), "tabWidget")->setCurrentIndex(0);
    // A time handed from the chart opens the table on that day, with the 00:00 and 00:01 rows.
    d->onDataPointDiagrammDateTime(QDateTime(QDate(2024, 3, 2), QTime(0, 1)));
    QCOMPARE(d->aktuellerTab(), 2);
    QCOMPARE(tabelle->aktuellerTag(), QDate(2024, 3, 2));
    QCOMPARE(w->rowCount(), 2);
    QCOMPARE(w->item(1, 2)->text(), QStringLiteral("12"));
    // The row of the handed time, 00:01, is marked grey.
    QCOMPARE(w->item(1, 0)->background().color(), QColor(215, 215, 215));

    // Selecting a cell and calling DataPoint hands its time back and switches to the chart tab.
    w->setRangeSelected(QTableWidgetSelectionRange(0, 1, 0, 1), true);
    w->DataPoint();
    QCOMPARE(d->aktuellerTab(), 0);

    // Ending the logging empties the table's rows and its list of days.
    d->CleanAll();
    QCOMPARE(w->rowCount(), 0);
    QCOMPARE(tabelle->tagListe()->count(), 0);
  }

  // Chart and table share the current day: a day step in the chart moves the
  // table (filled when it is shown), a day chosen in the table the chart.
  void chartAndTableShareTheDay() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"),
               block(0, {"AKTIV\tJA"}) + block(1, {"AKTIV\tJA"}));
    qputenv("TP_KANAELE", "1,2,3,4|5,6,7,8");
    qputenv("TP_START", "2024-03-01T12:00:00");
    // One record per day from 1 March at noon gives four days, 1 to 4 March.
    qputenv("TP_SCHRITT", "86400");
    std::unique_ptr<Datei> d(neu());
    d->resize(1200, 800);
    d->show();
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    auto *tabs = kind<QTabWidget>(d.get(), "tabWidget");
    auto *diagramm = kind<Diagramm>(d.get(), "Widget_Diagramm");
    auto *tabelle = kind<Tabelle>(d.get(), "Widget_Tabelle");
    tabs->setCurrentIndex(0);
    // The wait needs a shown window and a first finished build, so that later builds can be
    // counted against it.
    QTRY_VERIFY(diagramm->bauAnzahl() > 0 && !diagramm->bauAusstehend());

    const int baue = diagramm->bauAnzahl();
    // Two steps of one day move the chart from 1 to 3 March, and a new build follows.
    diagramm->tasteTag(1);
    diagramm->tasteTag(1);
    QTRY_VERIFY(diagramm->bauAnzahl() > baue && !diagramm->bauAusstehend());
    QCOMPARE(diagramm->fenster().aktuellerTag(), QDate(2024, 3, 3));
    tabs->setCurrentIndex(2);
    // The table picks up the chart's day when its tab is shown.
    QTRY_COMPARE(tabelle->aktuellerTag(), QDate(2024, 3, 3));
    QCOMPARE(tabelle->tagListe()->currentText(), QStringLiteral("03.03.2024"));

    // The table's back button moves to 2 March, and the chart follows at once, without waiting.
    tabelle->on_Button_Datum_Last_clicked();
    QCOMPARE(tabelle->aktuellerTag(), QDate(2024, 3, 2));
    QCOMPARE(diagramm->fenster().aktuellerTag(), QDate(2024, 3, 2));
  }

  void savingOverTheDefaultDefinitionWritesANewFile() {
    // The plug-in's default definition "tmp.bin" (header values shifted by
    // one character code: 4711 as 5822, "Standard" as "Tuboebse").
    const QString tmpBin = definitionen + QStringLiteral("/tmp.bin");
    // Written with the header fields as the comment above gives them, and one channel named
    // "Kollektor".
    QFile f(tmpBin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("DateiVersion\t1.01\r\nDateiZuordnung\t5822\r\nDateiBeschreibung\tTuboebse\r\n\r\n");
    f.write(block(0, {"BEZEICHNUNG\tKollektor", "AKTIV\tJA"}).toUtf8());
    f.close();
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    // The page takes tmp.bin as its definition and marks it as the default one.
    QVERIFY(d->getTmpDefinition());
    QCOMPARE(d->getDefinitionsPfad(), tmpBin);

    ScriptedResponder r;
    // The name question gets "Meine Anlage", then the message gets OK.
    r.push({{"ok", true}, {"value", "Meine Anlage"}});
    r.push({{"button", int(QMessageBox::Ok)}});
    d->konfigurationSpeichern();
    QCOMPARE(r.unexpected, 0);
    // The space in the name becomes an underscore and the file gets ".bin"; tmp.bin itself is left
    // as it was.
    const QString neu = definitionen + QStringLiteral("/Meine_Anlage.bin");
    QCOMPARE(d->getDefinitionsPfad(), neu);
    QVERIFY(QFile::exists(neu));
    QVERIFY(QFile::exists(tmpBin));
    QVERIFY(d->getTmpDefinition()); // saving does not change the mark
  }

  // The print text is saved with the configuration ("Ja": overwrite), comes
  // back when that configuration is read again, and is printed on the yield
  // report and the table of values.
  void thePrintTextIsSavedWithTheConfiguration() {
    const QString pfad = definition(QStringLiteral("a"), QStringLiteral("Erste"),
                                    block(0, {"BEZEICHNUNG\tWärme", "EINHEIT\tkWh"}));
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    kind<QPlainTextEdit>(d.get(), "plainTextEdit_Druck_Text")
        ->setPlainText(QStringLiteral("Anlage Süd\nDach 2"));
    ScriptedResponder r;
    r.push({{"index", 0}}); // "Ja": overwrite the configuration
    r.push({{"button", int(QMessageBox::Ok)}});
    d->konfigurationSpeichern();
    QCOMPARE(r.unexpected, 0);
    // The file is overwritten in place, and reading its print text back gives the two lines
    // unchanged.
    QCOMPARE(Definition::leseDruckText(pfad), QStringLiteral("Anlage Süd\nDach 2"));
    // still a definition file every reader takes: the description and the channels
    QCOMPARE(Definition().leseBeschreibung(4711, pfad), QStringLiteral("Erste"));

    // A second document reading the same configuration shows the saved print text and channel
    // name.
    std::unique_ptr<Datei> wieder(neu());
    QVERIFY(wieder->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(wieder->getSchritt(), 3);
    QCOMPARE(kind<QPlainTextEdit>(wieder.get(), "plainTextEdit_Druck_Text")->toPlainText(),
             QStringLiteral("Anlage Süd\nDach 2"));
    QCOMPARE(wieder->getKanaele().first()->getBezeichnung(), QStringLiteral("Wärme"));

    // The dialog is rejected as soon as its text is taken, so nothing is saved.
    QString html;
    r.push([&](const QVariantMap &req) {
      auto *dialog = qobject_cast<QDialog *>(req["object"].value<QObject *>());
      html = dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
      return QVariantMap{{"result", int(QDialog::Rejected)}};
    });
    wieder->ertragDokumentieren();
    // The yield document carries the print text as the installation's lines
    // of its head, above the file.
    const qsizetype datei = html.indexOf(QStringLiteral("Datei: "));
    // The print lines must appear in the yield document before the "Datei: " line.
    QVERIFY2(datei > 0 && html.indexOf(QStringLiteral("Anlage Süd")) >= 0 &&
                 html.indexOf(QStringLiteral("Anlage Süd")) < datei &&
                 html.indexOf(QStringLiteral("Dach 2")) >= 0 &&
                 html.indexOf(QStringLiteral("Dach 2")) < datei,
             qPrintable(html));
  }

  void commandsWithoutLogging_data() {
    QTest::addColumn<int>("befehl");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    // The export message ends with '.', the other three with '!'.
    QTest::newRow("export") << 0 << "Logging exportieren"
                            << "Es ist kein Logging geladen.";
    QTest::newRow("yield report") << 1 << "Ertrag dokumentieren"
                                  << "Es ist kein Logging geladen!";
    QTest::newRow("operating analysis") << 2 << "Betriebsanalyse"
                                        << "Es ist kein Logging geladen!";
    QTest::newRow("service report") << 3 << "Servicebericht"
                                    << "Es ist kein Logging geladen!";
  }

  void commandsWithoutLogging() {
    QFETCH(int, befehl);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    ScriptedResponder r;
    // No opening happens, so no folders are redirected; each command must stop with one message.
    Datei d;
    if (befehl == 0)
      d.exportieren();
    else if (befehl == 1)
      d.ertragDokumentieren();
    else if (befehl == 2)
      d.betriebsanalyseZeigen();
    else
      d.serviceberichtSpeichern();
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["title"].toString(), titel);
    QCOMPARE(r.requests[0]["text"].toString(), text);
  }

  // Without a desktop folder the export dialog starts in the home folder;
  // offered a missing folder, it would suggest "Desktop" as the file name.
  void exportStartsInTheHomeFolderWithoutDesktop() {
    QTemporaryDir heim;
    // Both values are kept so the guard can put them back on every exit.
    const QByteArray altHome = qgetenv("HOME");
    const QByteArray altConfig = qgetenv("XDG_CONFIG_HOME");
    auto zurueck = qScopeGuard([&] {
      qputenv("HOME", altHome);
      qputenv("XDG_CONFIG_HOME", altConfig);
    });
    // The new home is an empty folder without a desktop folder; the config folder is moved as
    // well, so the desktop location is not taken from the real user's settings.
    qputenv("HOME", QFile::encodeName(heim.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.path() + QStringLiteral("/config")));
    ScriptedResponder r;
    r.push({{"index", 0}}); // no definition: go on with default names
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    r.push({{"file", QString()}}); // cancel the save dialog
    d->exportieren();
    QCOMPARE(r.requests.last()["kind"].toString(), QStringLiteral("saveFile"));
    // The save dialog is cancelled, but its request still records the start folder, which must be
    // the home folder.
    QCOMPARE(r.requests.last()["dir"].toString(), heim.path());
  }

  // Every window has a white background, the channel selection too.
  void selectionPageIsWhite() {
    ScriptedResponder r;
    r.push({{"index", 0}});
    std::unique_ptr<Datei> d(neu());
    d->resize(900, 600);
    d->show();
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    kind<QTabWidget>(d.get(), "tabWidget")->setCurrentIndex(3);
    auto *flaeche = kind<QScrollArea>(d.get(), "scrollArea_Auswahl");
    QVERIFY(flaeche->isVisible());
    const QImage bild = flaeche->viewport()->grab().toImage();
    // Below the two short panels nothing is drawn but the background.
    QCOMPARE(bild.pixelColor(bild.width() - 5, bild.height() - 5), QColor(Qt::white));
    // Points near the bottom right and bottom middle lie below the panels and must show only the
    // white background.
    QCOMPARE(bild.pixelColor(bild.width() / 2, bild.height() - 5), QColor(Qt::white));
  }

  void yieldReportOpensWithTheDocumentsData() {
    definition(QStringLiteral("a"), QStringLiteral("Erste"),
               block(0, {"BEZEICHNUNG\tWärme", "EINHEIT\tkWh"}));
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    ScriptedResponder r;
    QString html;
    // The yield dialog is reached through the responder, which reads its text and rejects it.
    r.push([&](const QVariantMap &req) {
      auto *dialog = qobject_cast<QDialog *>(req["object"].value<QObject *>());
      html = dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
      return QVariantMap{{"result", int(QDialog::Rejected)}};
    });
    d->ertragDokumentieren();
    QCOMPARE(r.requests.size(), 1);
    // Exactly one request, and it is the yield dialog.
    QCOMPARE(r.requests[0]["className"].toString(), QStringLiteral("ErtragsDialog"));
    QVERIFY(html.contains(QStringLiteral("Wärme")));
    QVERIFY(html.contains(QStringLiteral("2 kWh"))); // 3 - 1 on the one day, a counter in whole kWh
    QVERIFY(html.contains(QStringLiteral(" test.tst")));
  }

  // The analysis opens through the dialog seam with the tables of the whole
  // logging; its PDF goes through the save question and the save report.
  void analysisOpensWithItsTables() {
    ScriptedResponder r;
    r.push({{"index", 0}}); // no definition: go on with default names
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    // The requests from opening are cleared, so index 0 is the analysis dialog.
    r.requests.clear();
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("analyse.pdf"));
    QString text;
    r.push([&](const QVariantMap &req) {
      auto *dialog = qobject_cast<QDialog *>(req["object"].value<QObject *>());
      text = dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
      // The PDF button inside the dialog asks for a file, which takes the next queued answer, and
      // then reports the save, which takes the one after.
      dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Pdf"))->click();
      return QVariantMap{{"result", int(QDialog::Rejected)}};
    });
    r.push({{"file", pdf}});
    r.push({{"button", int(QMessageBox::Ok)}});
    d->betriebsanalyseZeigen();
    QCOMPARE(r.unexpected, 0);
    QCOMPARE(r.requests[0]["className"].toString(), QStringLiteral("BetriebsanalyseDialog"));
    QVERIFY2(text.contains(QStringLiteral("Betriebsanalyse")) &&
                 text.contains(QStringLiteral("Datenabdeckung")) &&
                 text.contains(QStringLiteral(" test.tst")),
             qPrintable(text));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(r.requests.last()["text"].toString(), pdf + QStringLiteral(" wurde erfolgreich gespeichert."));
    // The folder of the saved PDF is remembered for the next save.
    QCOMPARE(d->getSpeicherPfad(), ordner.path());
  }

  // "Servicebericht als PDF" asks for the file and reports the save.
  void serviceReportIsSavedThroughTheSeam() {
    ScriptedResponder r;
    r.push({{"index", 0}}); // no definition: go on with default names
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    r.requests.clear();
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
    // First request: the report's options dialog, filled in and accepted.
    r.push([](const QVariantMap &frage) {
      // The report's choices: the technician's line is filled in.
      auto *dialog = qobject_cast<QDialog *>(frage.value("object").value<QObject *>());
      if (auto *techniker = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("techniker")) : nullptr)
        techniker->setText(QStringLiteral("M. Muster"));
      return QVariantMap{{"result", int(QDialog::Accepted)}};
    });
    r.push({{"file", pdf}});
    r.push({{"button", int(QMessageBox::Ok)}});
    d->serviceberichtSpeichern();
    // Written in the background: the page answers while it runs.
    QTRY_VERIFY_WITH_TIMEOUT(!d->berichtLaeuft(), 60000);
    // The order is fixed: options dialog, file question, then the message that names the saved
    // file.
    QCOMPARE(r.unexpected, 0);
    QCOMPARE(r.requests[0]["kind"].toString(), QStringLiteral("dialog"));
    QCOMPARE(r.requests[1]["kind"].toString(), QStringLiteral("saveFile"));
    QCOMPARE(r.requests[2]["text"].toString(), pdf + QStringLiteral(" wurde erfolgreich gespeichert."));
    QFile datei(pdf);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The file starts with the PDF header, and the technician's name from the dialog is on its
    // first page.
    QVERIFY(datei.read(5) == "%PDF-");
    QVERIFY(pdftext(pdf, 1, 1).contains(QStringLiteral("M. Muster")));
  }

  // Closing the logging while its report is written stops the report and
  // leaves no file.
  void closingDuringTheReportLeavesNoFile() {
    ScriptedResponder r;
    r.push({{"index", 0}});
    std::unique_ptr<Datei> d(neu());
    QVERIFY(d->oeffnen({QStringLiteral("a.tst")}));
    QTRY_COMPARE(d->getSchritt(), 3);
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
    // The options dialog is accepted as it is and the file given; the report then starts.
    r.push({{"result", int(QDialog::Accepted)}});
    r.push({{"file", pdf}});
    d->serviceberichtSpeichern();
    // Stopped right after it started, with no event loop in between; it must report not running at
    // once, without any wait.
    d->berichtAbbrechen();
    QVERIFY(!d->berichtLaeuft());
    // Destroying the document must leave the folder empty, hidden files included, so no partial
    // report remains.
    d.reset();
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
  }
};

// Runs every private slot in order, with init and cleanup around each; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestDatei)
#include "tst_datei.moc"
