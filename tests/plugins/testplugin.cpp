// Small format plug-ins for the tests. One source, several libraries: the
// compile definitions choose the identity and the behaviour of each.
//
//   PLUGIN_VERSION    text returned by Version()
//   PLUGIN_ID         identifier returned by ID()
//   PLUGIN_FORMAT_ID  getFormatID()
//   PLUGIN_MULTI      MultiSelection()
//   PLUGIN_PATTERNS   DateiEndung(), comma separated
//   PLUGIN_MENUS      defined: offers optional menus
//   PLUGIN_NULL       defined: the factory returns null
//   PLUGIN_NO_FACTORY defined: no factory is exported
//   PLUGIN_LIEFERT    defined: a plug-in for the logging page's tests that
//                     delivers a logging (see below); otherwise ReadLog() and
//                     Informationen() are empty
//
// Without PLUGIN_LIEFERT, what the program asks of it is appended to the file
// named by the environment variable HELIADA_TEST_RECORD, one line per call:
//   "OpenFile<TAB>name<TAB>name..."  "OpenLog"  "Optionen<TAB>title<TAB>index"
// OpenFile accepts when at least one name ends in ".tst". Optionen answers 1
// (rebuild the menus) for its second entry. HELIADA_TEST_MENU_SUFFIX is
// appended to every optional menu title. The menu texts are translated in
// the context "Testplugin" with the translators the program has installed.
//
// With PLUGIN_LIEFERT, what it delivers is set through environment variables
// of the test process:
//   TP_KANAELE   channels separated by "|", values by ","; "x" = no value;
//                empty: no channel at all (the time stamps are still delivered)
//   TP_START     first time stamp, ISO format (default 2024-03-01T00:00:00)
//   TP_SCHRITT   seconds between two samples (default 60)
//   TP_DRUCKTEXT the print text of Informationen()
//   TP_OPENLOG   "0" lets OpenLog() fail
//   TP_OHNE_REGLER "1" leaves the controller texts out of Informationen()
//   TP_HINWEISE  lines separated by "|" for the list "Hinweise" of Informationen()
//   TP_LESEFEHLER code and text separated by "|" for the list "Lesefehler"
// OpenFile() accepts a non-empty list of names all ending in ".tst". The path
// last given to setDefPfad() is published as TP_DEFPFAD.

#include "dozuzivging.h"
#include "informationen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QtGlobal>

namespace {

#ifndef PLUGIN_LIEFERT
void record(const QStringList &fields) {
  const QByteArray path = qgetenv("HELIADA_TEST_RECORD");
  if (path.isEmpty())
    return;
  QFile file(QString::fromLocal8Bit(path));
  if (file.open(QIODevice::Append))
    file.write(fields.join(u'\t').toUtf8() + '\n');
}
#endif

class TestFormat : public Dozuzivging {
public:
  QString Version() override { return QStringLiteral(PLUGIN_VERSION); }
#ifdef PLUGIN_LIEFERT
  void setDefPfad(QString pfad) override {
    qputenv("TP_DEFPFAD", pfad.toUtf8());
  }
  bool OpenLog(int) override {
    return qgetenv("TP_OPENLOG") != "0";
  }
  // Takes the ".tst" files of the list and names the others as refused.
  bool OpenFile(QStringList dateien) override {
    abgelehnt.clear();
    bool eine = false;
    for (const QString &d : dateien) {
      if (d.endsWith(QLatin1String(".tst")))
        eine = true;
      else
        abgelehnt << d << QString::fromLatin1(ABLEHNUNG_KEIN_LOGGING) << QStringLiteral("keine Testdatei");
    }
    return eine;
  }
  qint32 Optionen(QString, int) override {
    return 0;
  }
  LogDaten ReadLog() override {
    LogDaten daten;
    const QString text = QString::fromUtf8(qgetenv("TP_KANAELE"));
    const QStringList kanaele = text.isEmpty() ? QStringList() : text.split(QLatin1Char('|'));
    int anzahl = kanaele.isEmpty() ? 3 : int(kanaele.first().split(QLatin1Char(',')).size());
    QDateTime start = QDateTime::fromString(QString::fromUtf8(qgetenv("TP_START")), Qt::ISODate);
    if (!start.isValid())
      start = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    const int schritt =
        qEnvironmentVariableIsSet("TP_SCHRITT") ? qEnvironmentVariableIntValue("TP_SCHRITT") : 60;
    daten.anzahl = anzahl;
    daten.zeitstempel = new QDateTime[size_t(anzahl)];
    for (int i = 0; i < anzahl; ++i)
      daten.zeitstempel[i] = start.addSecs(qint64(i) * schritt);
    for (const QString &kanal : kanaele) {
      const QStringList werte = kanal.split(QLatin1Char(','));
      auto *feld = new double[size_t(anzahl)];
      for (int i = 0; i < anzahl; ++i) {
        const QString w = werte.value(i, QStringLiteral("x")).trimmed();
        feld[i] = w == QLatin1String("x") ? KEIN_WERT : w.toDouble();
      }
      daten.kanalWerte.append(feld);
    }
    return daten;
  }
  QList<QStringList> Informationen() override {
    QList<QStringList> listen{{ QStringLiteral("Version 1.02") }};
    if (qgetenv("TP_OHNE_REGLER") != "1")
      listen << QStringList{QStringLiteral("ReglerInfo"), QStringLiteral("Software: Testregler")}
             << QStringList{QStringLiteral("Bezeichnung"), QStringLiteral("Testregler 1.0")};
    listen << QStringList{QStringLiteral("DruckText"), QString::fromUtf8(qgetenv("TP_DRUCKTEXT"))};
    listen << QStringList{QStringLiteral("Datei"), QStringLiteral(" test.tst")};
    const QString hinweise = QString::fromUtf8(qgetenv("TP_HINWEISE"));
    if (!hinweise.isEmpty())
      listen << QStringList{QString::fromLatin1(INFORMATION_HINWEISE)} + hinweise.split(QLatin1Char('|'));
    const QString ausgelassen = QString::fromUtf8(qgetenv("TP_AUSGELASSEN"));
    if (!ausgelassen.isEmpty())
      listen << QStringList{QString::fromLatin1(INFORMATION_AUSGELASSEN)} +
                    ausgelassen.split(QLatin1Char('|'));
    if (!abgelehnt.isEmpty())
      listen << QStringList{QString::fromLatin1(INFORMATION_ABGELEHNT)} + abgelehnt;
    const QString lesefehler = QString::fromUtf8(qgetenv("TP_LESEFEHLER"));
    if (!lesefehler.isEmpty())
      listen << QStringList{QString::fromLatin1(INFORMATION_LESEFEHLER)} + lesefehler.split(QLatin1Char('|'));
    return listen;
  }

private:
  QStringList abgelehnt; // path, code, reason of each file the last OpenFile() refused

public:
#else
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
  qint32 Optionen(QString befehl, int wert) override {
    record({QStringLiteral("Optionen"), befehl, QString::number(wert)});
    return wert == 3 ? 1 : 0;
  }
  LogDaten ReadLog() override {
    return LogDaten();
  }
  QList<QStringList> Informationen() override {
    return {};
  }
#endif
  qint32 getFormatID() override {
    return PLUGIN_FORMAT_ID;
  }
  QStringList getMenueTexte_Datei() override {
    return {};
  }
  QList<QStringList> getMenueTexte_Optional() override {
#ifdef PLUGIN_MENUS
    const QString suffix = QString::fromLocal8Bit(qgetenv("HELIADA_TEST_MENU_SUFFIX"));
    auto tr = [](const char *text) { return QCoreApplication::translate("Testplugin", text); };
    return {{tr("Speicher") + suffix, tr("Auslesen"), tr("Neu aufbauen")},
            {},
            { tr("Wartung") + suffix,
              tr("Prüfen") }};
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
