// The help collections Hilfe/hilfe_de.qhc and hilfe_en.qhc: each holds the
// pages the main window asks for under qthelp://Heliada2/doc/, and every
// picture, style sheet and page those pages refer to.

#include <QFile>
#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class HilfeTest : public QObject {
  Q_OBJECT

private slots:
  void collectionHoldsThePagesAndWhatTheyUse_data();
  void collectionHoldsThePagesAndWhatTheyUse();
};

void HilfeTest::collectionHoldsThePagesAndWhatTheyUse_data() {
  QTest::addColumn<QString>("sprache");
  QTest::newRow("German") << "de";
  QTest::newRow("English") << "en";
}

// Copies both help files of the language to a temporary folder, opens the collection there and
// walks, breadth first, every file reachable from the pages the main window opens.
void HilfeTest::collectionHoldsThePagesAndWhatTheyUse() {
  QFETCH(QString, sprache);
  // A copy: the help engine may write into its collection.
  const QString hilfe = qEnvironmentVariable("HELIADA_BUILD_DIR") + "/Hilfe/";
  QTemporaryDir kopie;
  for (const QString &datei : {"hilfe_" + sprache + ".qhc", "hilfe_" + sprache + ".qch"})
    QVERIFY2(QFile::copy(hilfe + datei, kopie.filePath(datei)), qPrintable(hilfe + datei));

  QHelpEngineCore engine(kopie.filePath("hilfe_" + sprache + ".qhc"));
  QVERIFY(engine.setupData());
  // Exactly one documentation namespace is registered in the collection.
  QCOMPARE(engine.registeredDocumentations(), QStringList{"Heliada2"});

  const QString basis = QStringLiteral("qthelp://Heliada2/doc/");
  QStringList offen{
      "menue.html",         "diagramm.html", "Diagramm3D.html", "tabelle2.html", "kanaelekonfigurieren.html",
      "video_tutorial.html"};
  QSet<QString> gesehen;
  // Captures the target of each src or href up to a quote or '#'; values holding ':' do not match,
  // so absolute URLs are never followed.
  static const QRegularExpression verweis(QStringLiteral("(?:src|href)=\"([^\"#:]+)[\"#]"));
  QStringList fehlend;
  while (!offen.isEmpty()) {
    const QString datei = offen.takeFirst();
    // A file linked from several pages is fetched only once.
    if (gesehen.contains(datei))
      continue;
    gesehen.insert(datei);
    const QByteArray inhalt = engine.fileData(QUrl(basis + datei));
    // An empty answer from fileData counts as missing.
    if (inhalt.isEmpty()) {
      fehlend << datei;
      continue;
    }
    // Pictures and style sheets only have to exist; only pages are scanned for further links.
    if (!datei.endsWith(".html"))
      continue;
    for (auto it = verweis.globalMatch(QString::fromUtf8(inhalt)); it.hasNext();)
      offen << it.next().captured(1);
  }
  QVERIFY2(fehlend.isEmpty(), qPrintable("not in hilfe_" + sprache + ".qhc: " + fehlend.join(", ")));
  // Proves the walk reached the pictures at all.
  QVERIFY(gesehen.contains("bilder/diagramm.png"));
}

QTEST_GUILESS_MAIN(HilfeTest)
#include "tst_hilfe.moc"
