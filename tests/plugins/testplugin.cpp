// A small format plug-in for the tests of plug-in management and the main
// window. One source, several libraries: the compile definitions choose the
// identity of each.
//
//   PLUGIN_VERSION   text returned by Version()
//   PLUGIN_ID        identifier returned by ID()
//   PLUGIN_MULTI     MultiSelection()
//   PLUGIN_PATTERNS  DateiEndung(), comma separated
//   PLUGIN_MENUS     defined: offers optional menus
//   PLUGIN_NULL      defined: the factory returns null
//   PLUGIN_NO_FACTORY defined: no factory is exported
//
// What the program asks of it is appended to the file named by the
// environment variable HELIADA_TEST_RECORD, one line per call:
//   "OpenFile<TAB>name<TAB>name..."  "OpenLog"  "Optionen<TAB>title<TAB>index"
// OpenFile accepts when at least one name ends in ".tst". Optionen answers 1
// (rebuild the menus) for its second entry. HELIADA_TEST_MENU_SUFFIX is
// appended to every optional menu title.

#include "dozuzivging.h"

#include <QFile>

namespace {

void record(const QStringList &fields) {
  const QByteArray path = qgetenv("HELIADA_TEST_RECORD");
  if (path.isEmpty())
    return;
  QFile file(QString::fromLocal8Bit(path));
  if (file.open(QIODevice::Append))
    file.write(fields.join(u'\t').toUtf8() + '\n');
}

class TestFormat : public Dozuzivging {
public:
  QString Version() override { return QStringLiteral(PLUGIN_VERSION); }
  void setDefPfad(QString) override {}
  bool OpenLog(int) override {
    record({QStringLiteral("OpenLog")});
    return true;
  }
  bool OpenFile(QStringList dateien) override {
    record(QStringList{QStringLiteral("OpenFile")} + dateien);
    for (const QString &name : dateien)
      if (name.endsWith(QLatin1String(".tst")))
        return true;
    return false;
  }
  qint32 getFormatID() override { return 0x7465; }
  qint32 Optionen(QString befehl, int wert) override {
    record({QStringLiteral("Optionen"), befehl, QString::number(wert)});
    return wert == 3 ? 1 : 0;
  }
  LogDaten ReadLog() override { return LogDaten(); }
  QList<QStringList> Informationen() override { return {}; }
  QStringList getMenueTexte_Datei() override { return {}; }
  QList<QStringList> getMenueTexte_Optional() override {
#ifdef PLUGIN_MENUS
    const QString suffix = QString::fromLocal8Bit(qgetenv("HELIADA_TEST_MENU_SUFFIX"));
    return {{QStringLiteral("Speicher") + suffix, QStringLiteral("Auslesen"), QStringLiteral("Neu aufbauen")},
            {},
            { QStringLiteral("Wartung") + suffix,
              QStringLiteral("Prüfen") }};
#else
    return {};
#endif
  }
  bool MultiSelection() override {
    return PLUGIN_MULTI;
  }
  QStringList DateiEndung() override {
    return QStringLiteral(PLUGIN_PATTERNS).split(u',', Qt::SkipEmptyParts);
  }
  qint32 ID() override {
    return PLUGIN_ID;
  }
  qint32 needConfig() override {
    return 0;
  }
};

} // namespace

#ifndef PLUGIN_NO_FACTORY
extern "C" Q_DECL_EXPORT Dozuzivging *showMsg() {
#ifdef PLUGIN_NULL
  return nullptr;
#else
  return new TestFormat;
#endif
}
#endif
