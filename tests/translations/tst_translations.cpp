// The English translations of the program and of the plug-in QX230: every
// message translated, with the placeholders of its source; every text the
// sources mark for translation present in the .ts file (lupdate is run over
// the sources into a scratch file); and the .qm files in Sprachen/ beside the
// program, each naming its language for the language dialog.

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// key joins context, source and comment with "|". The same source text in another context, or with
// another comment, is therefore a different message.
struct Message {
  QString context;
  QString source;
  QString comment;
  QString type;             // of the translation: "", "unfinished", "vanished", "obsolete"
  QStringList translations; // one, or one per plural form
  QString key() const { return context + u'|' + source + u'|' + comment; }
};

// The messages of a .ts file; an empty list and the reason when it cannot be read.
QList<Message> readTs(const QString &path, QString *error) {
  // The file is streamed as XML, and the innermost text element is tracked so that each Characters
  // event goes to the right field. A message is appended only when its end tag is reached.
  QList<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot open ") + path;
    return {};
  }
  QXmlStreamReader xml(&file);
  QString context;
  // m is reused for every message. It is reset at each <message> start and takes the context name
  // read so far.
  Message m;
  QString element; // the text element being read
  bool plural = false;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
    case QXmlStreamReader::StartElement:
      element = xml.name().toString();
      if (element == QLatin1String("message")) {
        m = Message();
        m.context = context;
      } else if (element == QLatin1String("name")) {
        // The context is cleared at each <name>, so its text replaces the previous context's name.
        context.clear();
      } else if (element == QLatin1String("translation")) {
        // The type attribute is empty for a finished translation. Otherwise it holds the state,
        // such as "unfinished".
        m.type = xml.attributes().value(QLatin1String("type")).toString();
        plural = false;
        // A plain translation starts as one empty string. numerusform children replace it with one
        // string per plural form.
        m.translations = {QString()};
      } else if (element == QLatin1String("numerusform")) {
        // The first numerusform drops the string that <translation> opened, and later ones append.
        // Two forms therefore give exactly two entries.
        if (!plural)
          m.translations.clear();
        plural = true;
        m.translations << QString();
      }
      break;
    // One element's text can come in more than one Characters event, so text is appended, never
    // assigned.
    case QXmlStreamReader::Characters:
      if (element == QLatin1String("name"))
        context += xml.text();
      else if (element == QLatin1String("source"))
        m.source += xml.text();
      else if (element == QLatin1String("comment"))
        m.comment += xml.text();
      else if (element == QLatin1String("translation") || element == QLatin1String("numerusform"))
        m.translations.last() += xml.text();
      break;
    case QXmlStreamReader::EndElement:
      if (xml.name() == QLatin1String("message"))
        messages << m;
      // After </numerusform> the reader is back inside <translation>, so element returns to that.
      // Any other end tag clears it, so whitespace between tags is dropped.
      if (xml.name() == QLatin1String("numerusform"))
        element = QStringLiteral("translation");
      else
        element.clear();
      break;
    default:
      break;
    }
  }
  // On a parse error the messages read so far are still returned, and the reason goes into *error.
  if (xml.hasError())
    *error = path + QStringLiteral(": ") + xml.errorString();
  return messages;
}

// Collects %1, %12 or %n as a set, so order and repetition do not matter. "%1 of %2" and "%2: %1
// %1" both give {%1, %2}.
QSet<QString> placeholders(const QString &text) {
  static const QRegularExpression re(QStringLiteral("%(\\d+|n)"));
  QSet<QString> found;
  for (auto it = re.globalMatch(text); it.hasNext();)
    found.insert(it.next().captured());
  return found;
}

// Both directories come from the environment, and initTestCase stops the run when either is unset.
QString sourceDir() {
  return qEnvironmentVariable("HELIADA_SOURCE_DIR");
}

QString buildDir() {
  return qEnvironmentVariable("HELIADA_BUILD_DIR");
}

} // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void sources_data();
  // Both tests share the rows of sources_data.
  void everyMessageIsTranslated_data() { sources_data(); }
  void everyMessageIsTranslated();
  void everyMarkedTextIsInTheTranslation_data() { sources_data(); }
  void everyMarkedTextIsInTheTranslation();
  void eachProgramTranslationNamesItsLanguage_data();
  void eachProgramTranslationNamesItsLanguage();
  void pluginTranslationIsNamedAfterThePluginFile();
};

void TranslationsTest::initTestCase() {
  QVERIFY2(!sourceDir().isEmpty() && !buildDir().isEmpty(), "HELIADA_SOURCE_DIR and HELIADA_BUILD_DIR");
}

// Each row gives a .ts path relative to the source directory and the list file that lupdate reads
// for it.
void TranslationsTest::sources_data() {
  QTest::addColumn<QString>("ts");
  QTest::addColumn<QString>("list"); // the files lupdate reads for it
  QTest::newRow("the program in English") << "translations/heliada_en.ts"
                                          << "heliada.lst";
  QTest::newRow("the plug-in in English") << "formats/qx230/QX230_en.ts"
                                          << "QX230.lst";
}

void TranslationsTest::everyMessageIsTranslated() {
  QFETCH(QString, ts);
  QString error;
  const QList<Message> messages = readTs(sourceDir() + u'/' + ts, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QVERIFY(!messages.isEmpty());
  QStringList faults;
  for (const Message &m : messages) {
    const QString where = m.context + QStringLiteral(" \"") + m.source + u'"';
    // A message with any type is a fault, and its translations are not examined further.
    if (!m.type.isEmpty()) {
      faults << where + QStringLiteral(" is ") + m.type;
      continue;
    }
    // Every plural form is checked on its own: it must not be blank, and it must use exactly the
    // placeholders of the source.
    for (const QString &t : m.translations) {
      if (t.trimmed().isEmpty())
        faults << where + QStringLiteral(" has no translation");
      else if (placeholders(t) != placeholders(m.source))
        faults << where + QStringLiteral(" has other placeholders: \"") + t + u'"';
    }
  }
  // All faults are collected first, so one run lists every problem.
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Only one direction is checked: each message lupdate finds in the sources must have the same key
// in the committed .ts. Extra entries in the committed file pass.
void TranslationsTest::everyMarkedTextIsInTheTranslation() {
  QFETCH(QString, ts);
  QFETCH(QString, list);
  QString error;
  const QList<Message> translated = readTs(sourceDir() + u'/' + ts, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QSet<QString> keys;
  for (const Message &m : translated)
    keys.insert(m.key());

  QTemporaryDir scratch;
  const QString fresh = scratch.filePath(QStringLiteral("frisch.ts"));
  QProcess lupdate;
  // LUPDATE and LISTEN_DIR are string macros. "@file" makes lupdate read its inputs from the list
  // file, and "-locations none" leaves source references out of the scratch file.
  lupdate.start(QStringLiteral(LUPDATE),
                {QStringLiteral("@" LISTEN_DIR "/") + list, QStringLiteral("-locations"),
                 QStringLiteral("none"), QStringLiteral("-ts"), fresh});
  // This also fails when lupdate cannot be started at all.
  QVERIFY(lupdate.waitForFinished(60000));
  QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
  const QList<Message> marked = readTs(fresh, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QVERIFY(!marked.isEmpty());
  QStringList missing;
  for (const Message &m : marked)
    if (!keys.contains(m.key()))
      missing << m.context + QStringLiteral(" \"") + m.source + u'"';
  QVERIFY2(missing.isEmpty(),
           qPrintable(QStringLiteral("not in %1 (build the target lupdate and translate):\n").arg(ts) +
                      missing.join(u'\n')));
}

void TranslationsTest::eachProgramTranslationNamesItsLanguage_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("name");
  QTest::newRow("German") << "heliada_de.qm"
                          << "Deutsch";
  QTest::newRow("English") << "heliada_en.qm"
                           << "English";
}

// Each .qm file in Sprachen/ of the build directory must translate the source "Deutsch" in context
// MainWindow into its own language's name.
void TranslationsTest::eachProgramTranslationNamesItsLanguage() {
  QFETCH(QString, file);
  QFETCH(QString, name);
  QTranslator translator;
  QVERIFY(translator.load(buildDir() + QStringLiteral("/Sprachen/") + file));
  // QTranslator::translate returns an empty string for a missing message. The German file
  // therefore has to carry "Deutsch" explicitly as well.
  QCOMPARE(translator.translate("MainWindow", "Deutsch"), name);
}

// The program looks for "QX230_<code>.qm" for the plug-in file QX230.so.
void TranslationsTest::pluginTranslationIsNamedAfterThePluginFile() {
  QTranslator translator;
  QVERIFY(translator.load(buildDir() + QStringLiteral("/Sprachen/QX230_en.qm")));
  // A known QX230 message shows that the file holds the plug-in's context and not only the
  // program's.
  QCOMPARE(translator.translate("QX230", "die Datei ist leer"), QString("the file is empty"));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
