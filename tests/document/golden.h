#ifndef GOLDEN_H
#define GOLDEN_H

// Comparison of written files with the reference files in
// tests/document/golden/. HELIADA_UPDATE_GOLDEN=1 rewrites the references
// instead; review the difference in git before committing it.

#include <QFile>
#include <QString>
#include <QtTest>

inline QByteArray lies(const QString &pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString goldenPfad(const QString &name) {
  return qEnvironmentVariable("HELIADA_SOURCE_DIR") + QStringLiteral("/tests/document/golden/") + name;
}

inline void vergleicheMitGolden(const QString &pfad, const QString &name) {
  const QByteArray ist = lies(pfad);
  if (qEnvironmentVariableIsSet("HELIADA_UPDATE_GOLDEN")) {
    QFile g(goldenPfad(name));
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(ist);
    return;
  }
  const QByteArray soll = lies(goldenPfad(name));
  QVERIFY2(!soll.isEmpty(), qPrintable("missing golden file " + name));
  QCOMPARE(QString::fromUtf8(ist), QString::fromUtf8(soll));
  QCOMPARE(ist, soll);
}

#endif // GOLDEN_H
