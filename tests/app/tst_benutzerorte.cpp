// Definition files of an installed program: beside a program the user may
// write to nothing changes; otherwise they go to the user's data directory,
// which is filled once with the definition files shipped beside the program.

#include "benutzerorte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

bool schreibe(const QString &pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::WriteOnly) && datei.write("DateiVersion\t1.01\r\n") > 0;
}

QStringList inhalt(const QString &verzeichnis) {
  return QDir(verzeichnis).entryList(QDir::Files, QDir::Name);
}

} // namespace

class BenutzerOrteTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void writableProgramDirectoryStays();
  void installedProgramUsesTheUsersDirectoryFilledOnce();
  void withoutUserDataDirectoryTheProgramDirectoryStays();

private:
  std::unique_ptr<QTemporaryDir> wurzel;
  Orte programm;
  QString benutzer;
};

void BenutzerOrteTest::init() {
  wurzel = std::make_unique<QTemporaryDir>();
  programm = Orte::unter(wurzel->filePath("programm"));
  QVERIFY(QDir().mkpath(programm.definitionen));
  QVERIFY(schreibe(programm.definitionen + "/Anlage_Sued.bin"));
  QVERIFY(schreibe(programm.definitionen + "/alt.txt"));
  QVERIFY(schreibe(programm.definitionen + "/liesmich.md"));
  benutzer = wurzel->filePath("daten/heliada");
}

void BenutzerOrteTest::writableProgramDirectoryStays() {
  const Orte orte = mitBenutzerDefinitionen(programm, true, benutzer);
  QCOMPARE(orte.definitionen, programm.definitionen);
  QVERIFY(!QFileInfo::exists(benutzer));
}

void BenutzerOrteTest::installedProgramUsesTheUsersDirectoryFilledOnce() {
  const Orte orte = mitBenutzerDefinitionen(programm, false, benutzer);
  QCOMPARE(orte.definitionen, benutzer + "/Definitionsdateien");
  QCOMPARE(orte.formate, programm.formate);
  QCOMPARE(orte.sprachen, programm.sprachen);
  QCOMPARE(orte.hilfe, programm.hilfe);
  QCOMPARE(inhalt(orte.definitionen), QStringList({"Anlage_Sued.bin", "alt.txt"}));

  // A definition the user removed is not brought back at the next start.
  QVERIFY(QFile::remove(orte.definitionen + "/alt.txt"));
  QCOMPARE(mitBenutzerDefinitionen(programm, false, benutzer).definitionen, orte.definitionen);
  QCOMPARE(inhalt(orte.definitionen), QStringList{"Anlage_Sued.bin"});
}

void BenutzerOrteTest::withoutUserDataDirectoryTheProgramDirectoryStays() {
  QCOMPARE(mitBenutzerDefinitionen(programm, false, QString()).definitionen, programm.definitionen);
}

QTEST_GUILESS_MAIN(BenutzerOrteTest)
#include "tst_benutzerorte.moc"
