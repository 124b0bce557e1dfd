// The language dialog: one choice per program translation, labelled by the
// file's own name of its language, the preset, and what OK and "Abbrechen"
// give back.

#include "languagechooser.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A translation directory holding copies of the test translations and the
// named extra files (with some bytes that are no translation).
bool fillDirectory(const QString &dir, const QStringList &translations, const QStringList &others = {}) {
  // TEST_SPRACHEN_DIR comes from the build. The loop stops at the first copy that fails;
  // QFile::copy also fails when the target already exists.
  for (const QString &name : translations)
    if (!QFile::copy(QStringLiteral(TEST_SPRACHEN_DIR "/") + name, dir + u'/' + name))
      return false;
  for (const QString &name : others) {
    QFile file(dir + u'/' + name);
    // These files get bytes that do not form a translation, so any entry they produce would have
    // to be named from unreadable content.
    if (!file.open(QIODevice::WriteOnly) || file.write("keine Übersetzung") < 0)
      return false;
  }
  return true;
}

// findChildren lists the buttons in the order the dialog created them, and the tests take that
// order as the order of the choices.
QStringList labels(const LanguageChooser &chooser) {
  QStringList texts;
  for (QRadioButton *b : chooser.findChildren<QRadioButton *>())
    texts << b->text();
  return texts;
}

// Gives -1 when no button is checked, which is what a preset without a matching translation leads
// to.
int checkedIndex(const LanguageChooser &chooser) {
  const QList<QRadioButton *> buttons = chooser.findChildren<QRadioButton *>();
  for (int i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked())
      return i;
  return -1;
}

// Looks up the button by its object name, e.g. "Button_Ok" or "Button_Abbrechen".
void click(LanguageChooser &chooser, const char *button) {
  chooser.findChild<QPushButton *>(button)->click();
}

} // namespace

class LanguageChooserTest : public QObject {
  Q_OBJECT

private slots:
  void choicesAreLabelledByEachFile_data();
  void choicesAreLabelledByEachFile();
  void presetChecksItsChoice_data();
  void presetChecksItsChoice();
  void answer_data();
  void answer();
};

void LanguageChooserTest::choicesAreLabelledByEachFile_data() {
  QTest::addColumn<QStringList>("translations");
  QTest::addColumn<QStringList>("others");
  QTest::addColumn<QStringList>("labels");
  // The files are copied with fr first, yet the labels come in file-name order (en before fr).
  // Each label is the language name read from the file itself.
  QTest::newRow("two translations in file name order")
      << QStringList{"heliada_fr.qm", "heliada_en.qm"} << QStringList{} << QStringList{"English", "Français"};
  // Only "heliada_*.qm" files count as choices. A capitalised prefix, a .ts source, Qt's own
  // translation, a .bak suffix and a plug-in translation (QXMemo_en.qm) add nothing.
  QTest::newRow("other files of the directory are no choices")
      << QStringList{"heliada_en.qm", "QXMemo_en.qm"}
      << QStringList{"Heliada_de.qm", "heliada_de.ts", "qtbase_de.qm", "heliada_de.qm.bak"}
      << QStringList{"English"};
  // A file with the right name but no translation content still gets a button, with an empty
  // label.
  QTest::newRow("an unreadable translation is a choice without a name")
      << QStringList{"heliada_en.qm"} << QStringList{"heliada_xx.qm"} << QStringList{"English", ""};
  QTest::newRow("no translation: no choice") << QStringList{} << QStringList{} << QStringList{};
}

void LanguageChooserTest::choicesAreLabelledByEachFile() {
  QFETCH(QStringList, translations);
  QFETCH(QStringList, others);
  QFETCH(QStringList, labels);
  QTemporaryDir dir;
  QVERIFY(fillDirectory(dir.path(), translations, others));
  LanguageChooser chooser(nullptr, dir.path());
  QCOMPARE(::labels(chooser), labels);
  // The title does not depend on the translations found.
  QCOMPARE(chooser.windowTitle(), QString("heliada"));
}

void LanguageChooserTest::presetChecksItsChoice_data() {
  QTest::addColumn<QString>("preset");
  QTest::addColumn<int>("checked");
  // Indexes follow the file-name order: heliada_en.qm is the first choice and heliada_fr.qm the
  // second.
  QTest::newRow("en checks the first") << "en" << 0;
  QTest::newRow("fr checks the second") << "fr" << 1;
  QTest::newRow("a language without translation checks none") << "de" << -1;
}

void LanguageChooserTest::presetChecksItsChoice() {
  QFETCH(QString, preset);
  QFETCH(int, checked);
  QTemporaryDir dir;
  QVERIFY(fillDirectory(dir.path(), {"heliada_en.qm", "heliada_fr.qm"}));
  LanguageChooser chooser(nullptr, dir.path());
  chooser.setLanguage(preset);
  QCOMPARE(checkedIndex(chooser), checked);
  // language() returns the preset even when no button matches it, as with "de" here.
  QCOMPARE(chooser.language(), preset);
}

void LanguageChooserTest::answer_data() {
  QTest::addColumn<QString>("directory"); // "missing": a directory that does not exist
  QTest::addColumn<int>("check");         // index of the button the user checks, -1 none
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("language");
  QTest::addColumn<int>("result");
  // The preset is always "de". Checking index 1 (fr) and pressing OK gives "fr". Pressing
  // Abbrechen after the same check keeps "de" and rejects. OK with nothing checked keeps "de" but
  // accepts.
  QTest::newRow("OK gives the checked language") << "" << 1 << "Button_Ok"
                                                 << "fr" << int(QDialog::Accepted);
  QTest::newRow("OK keeps the preset when nothing is checked") << "" << -1 << "Button_Ok"
                                                               << "de" << int(QDialog::Accepted);
  QTest::newRow("Abbrechen keeps the preset") << "" << 1 << "Button_Abbrechen"
                                              << "de" << int(QDialog::Rejected);
  QTest::newRow("without translation directory OK keeps the preset") << "missing" << -1 << "Button_Ok"
                                                                     << "de" << int(QDialog::Accepted);
}

void LanguageChooserTest::answer() {
  QFETCH(QString, directory);
  QFETCH(int, check);
  QFETCH(QString, button);
  QFETCH(QString, language);
  QFETCH(int, result);
  QTemporaryDir dir;
  QVERIFY(fillDirectory(dir.path(), {"heliada_en.qm", "heliada_fr.qm"}));
  // "missing" points at a subdirectory that was never created, so the dialog has no choices and
  // only the preset can be returned.
  LanguageChooser chooser(nullptr, directory == "missing" ? dir.path() + "/Sprachen" : dir.path());
  chooser.setLanguage("de");
  // The index counts in findChildren order, the same order checkedIndex uses.
  if (check >= 0)
    chooser.findChildren<QRadioButton *>().at(check)->setChecked(true);
  // The table stores button names as QString; findChild needs them as a char pointer.
  click(chooser, button.toLatin1().constData());
  QCOMPARE(chooser.language(), language);
  QCOMPARE(chooser.result(), result);
}

QTEST_MAIN(LanguageChooserTest)
#include "tst_languagechooser.moc"
