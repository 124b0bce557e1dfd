// The about dialog: the program line, the build date, one line per plug-in
// with its name and its version cut short, the maker lines, the close
// button, and Alt+O switching to the long version numbers and back.

#include "versionsdialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// Reads the plain text of the child named "textEdit" and splits it at newlines; empty entries are
// removed so the expected lists need not mirror the blank lines between paragraphs.
QStringList lines(VersionsDialog &dialog) {
  QStringList all = dialog.findChild<QTextEdit *>("textEdit")->toPlainText().split(u'\n');
  all.removeAll(QString());
  all.removeAll(QString(QChar::ObjectReplacementCharacter)); // the logo
  return all;
}

} // namespace

class VersionsDialogTest : public QObject {
  Q_OBJECT

private slots:
  void text_data();
  void text();
  void altOSwitchesTheVersionLength();
  void closeButtonClosesTheDialog();
  void nameAndVersionOfAPlugin_data();
  void nameAndVersionOfAPlugin();
};

// Builds the expected build-date line from VersionsDialog::bauDatum() rather than a fixed date, so
// the tests pass whenever the binary was built; with no valid date, the dialog must show the same
// placeholder text for the comparisons to pass.
static QString built() {
  const QDate day = VersionsDialog::bauDatum();
  return day.isValid() ? "Erstellt am " + day.toString("dd.MM.yyyy") : QString("<no build date>");
}

// Each row pairs the plug-in lines handed to setPluginTexts with the dialog lines expected in
// short mode; "QX230.so 1.02.00.3348" must appear as "Format-Plug-in QX230 1.02", with the
// extension dropped and the version cut to its first two parts, and the plug-in lines keep the
// order they were given in.
void VersionsDialogTest::text_data() {
  QTest::addColumn<QStringList>("plugins");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("no plug-in: logo, program, build date, maker")
      << QStringList{} << QStringList{"heliada pro 1.02", built(), "© Kalorix", "Alle Rechte vorbehalten"};
  QTest::newRow("two plug-ins in the given order, by name")
      << QStringList{"QX230.so 1.02.00.3348", "QX231.so 01.2"}
      << QStringList{"heliada pro 1.02",          built(),     "Format-Plug-in QX230 1.02",
                     "Format-Plug-in QX231 01.2", "© Kalorix", "Alle Rechte vorbehalten"};
}

void VersionsDialogTest::text() {
  QFETCH(QStringList, plugins);
  QFETCH(QStringList, lines);
  VersionsDialog dialog;
  dialog.setPluginTexts(plugins);
  QCOMPARE(::lines(dialog), lines);
  QCOMPARE(dialog.windowTitle(), QString("Über heliada"));
  // The logo counts as present when the HTML names its resource path.
  QVERIFY(dialog.findChild<QTextEdit *>("textEdit")->toHtml().contains(":/bilder/Heliada128.png"));
}

// The key clicks only reach the dialog once it is shown and active, hence the wait; the dialog
// opens in short mode, the first Alt+O lengthens the program version and every plug-in version to
// three parts, and the second goes back.
void VersionsDialogTest::altOSwitchesTheVersionLength() {
  VersionsDialog dialog;
  dialog.setPluginTexts({"QX230.so 1.02.00.3348"});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  const QStringList kurz{"heliada pro 1.02", built(), "Format-Plug-in QX230 1.02", "© Kalorix",
                         "Alle Rechte vorbehalten"};
  const QStringList lang{"heliada pro 1.02.00", built(), "Format-Plug-in QX230 1.02.00", "© Kalorix",
                         "Alle Rechte vorbehalten"};
  QCOMPARE(lines(dialog), kurz);
  QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
  QCOMPARE(lines(dialog), lang);
  QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
  QCOMPARE(lines(dialog), kurz);
}

void VersionsDialogTest::closeButtonClosesTheDialog() {
  VersionsDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto *button = dialog.findChild<QPushButton *>("pushButton_Schliessen");
  QVERIFY(button);
  QCOMPARE(button->text(), QString("Schließen"));
  QVERIFY(button->isVisible());
  // The button's rectangle, mapped into dialog coordinates, must lie wholly inside the dialog, so
  // it is not cut off at the edge.
  QVERIFY(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())));
  button->click();
  QVERIFY(!dialog.isVisible());
  // Closing through the button must accept the dialog, not reject it.
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Cases for the static pluginZeile(line, lang): with lang false the version keeps two
// dot-separated parts, so "1.02.00.12345" gives "1.02", and with lang true it keeps three, giving
// "1.02.00"; a two-part version such as "01.2" is the same in both, a line without a version
// yields the bare name, and an empty line stays empty.
void VersionsDialogTest::nameAndVersionOfAPlugin_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("kurz");
  QTest::addColumn<QString>("lang");
  QTest::newRow("three-letter extension") << "QX230.dll 1.02.00.12345"
                                          << "QX230 1.02"
                                          << "QX230 1.02.00";
  QTest::newRow("two-letter extension") << "QX230.so 1.02.00.12345"
                                        << "QX230 1.02"
                                        << "QX230 1.02.00";
  QTest::newRow("short version stays whole") << "QXMemo.so 01.2"
                                             << "QXMemo 01.2"
                                             << "QXMemo 01.2";
  QTest::newRow("no version: the name") << "QX230.dll"
                                        << "QX230"
                                        << "QX230";
  QTest::newRow("empty line") << ""
                              << ""
                              << "";
}

void VersionsDialogTest::nameAndVersionOfAPlugin() {
  QFETCH(QString, line);
  QFETCH(QString, kurz);
  QFETCH(QString, lang);
  QCOMPARE(VersionsDialog::pluginZeile(line, false), kurz);
  QCOMPARE(VersionsDialog::pluginZeile(line, true), lang);
}

QTEST_MAIN(VersionsDialogTest)
#include "tst_versionsdialog.moc"
