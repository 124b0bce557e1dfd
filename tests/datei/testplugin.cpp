// A format plug-in for the document's tests, with identifier 100 (the data
// carrier reader). What it delivers is set through environment variables of
// the test process:
//   TP_KANAELE   channels separated by "|", values by ","; "x" = no value;
//                empty: no channel at all (the time stamps are still delivered)
//   TP_START     first time stamp, ISO format (default 2024-03-01T00:00:00)
//   TP_SCHRITT   seconds between two samples (default 60)
//   TP_DRUCKTEXT the print text of Informationen()
//   TP_OPENLOG   "0" lets OpenLog() fail
//   TP_OHNE_REGLER "1" leaves the controller texts out of Informationen()
// OpenFile() accepts a non-empty list of names ending in ".tst". The path last
// given to setDefPfad() is published as TP_DEFPFAD.

#include <QDateTime>
#include <QtGlobal>

#include "dozuzivging.h"

namespace {

class TestFormat : public Dozuzivging {
public:
  QString Version() override { return QStringLiteral("1.02"); }
  void setDefPfad(QString pfad) override { qputenv("TP_DEFPFAD", pfad.toUtf8()); }
  bool OpenLog(int) override { return qgetenv("TP_OPENLOG") != "0"; }
  bool OpenFile(QStringList dateien) override {
    if (dateien.isEmpty())
      return false;
    for (const QString &d : dateien)
      if (!d.endsWith(QLatin1String(".tst")))
        return false;
    return true;
  }
  qint32 getFormatID() override { return 4711; }
  qint32 Optionen(QString, int) override { return 0; }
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
    if (qgetenv("TP_OHNE_REGLER") == "1")
      return {{QStringLiteral("Version 1.02")},
              {QStringLiteral("DruckText"), QString::fromUtf8(qgetenv("TP_DRUCKTEXT"))},
              {QStringLiteral("Datei"), QStringLiteral(" test.tst")}};
    return {{QStringLiteral("Version 1.02")},
            {QStringLiteral("ReglerInfo"), QStringLiteral("Software: Testregler")},
            {QStringLiteral("Bezeichnung"), QStringLiteral("Testregler 1.0")},
            {QStringLiteral("DruckText"), QString::fromUtf8(qgetenv("TP_DRUCKTEXT"))},
            {QStringLiteral("Datei"), QStringLiteral(" test.tst")}};
  }
  QStringList getMenueTexte_Datei() override { return {}; }
  QList<QStringList> getMenueTexte_Optional() override { return {}; }
  bool MultiSelection() override { return true; }
  QStringList DateiEndung() override { return {QStringLiteral("*.tst")}; }
  qint32 ID() override { return 100; }
  qint32 needConfig() override { return 0; }
};

} // namespace

extern "C" Q_DECL_EXPORT Dozuzivging *showMsg() {
  return new TestFormat;
}
