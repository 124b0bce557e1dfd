// Breaking long names in narrow table columns: where the soft hyphens go,
// and that a laid-out column breaks such a name only there, with a hyphen.

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include "trennung.h"

namespace {

// The text with "-" where the function put a soft hyphen.
QString sichtbar(const QString &text) {
  QString s = text;
  return s.replace(QChar(0x00AD), u'-');
}

} // namespace

class TestTrennung : public QObject {
  Q_OBJECT

private slots:
  void trennstellen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("getrennt");
    QTest::newRow("one consonant between vowels begins the next syllable") << "Außentemperatur"
                                                                           << "Au-ßen-tem-pe-ra-tur";
    QTest::newRow("of several consonants the last begins the next syllable") << "Kollektor"
                                                                             << "Kol-lek-tor";
    QTest::newRow("consonants that begin a syllable together stay together")
        << "Durchfluss Betriebsstunden"
        << "Durch-fluss Be-triebs-stun-den";
    QTest::newRow("sp and st alone between vowels are split, after a consonant they stay")
        << "Heizkreispumpe Wasserspeicher Wespennest"
        << "Heiz-kreis-pum-pe Was-ser-spei-cher Wes-pen-nest";
    QTest::newRow("ch, ck and sch are never split") << "Speicher Rücklauf Waschung"
                                                    << "Spei-cher Rück-lauf Wa-schung";
    QTest::newRow("capitals and two vowels in a row") << "SOLARPUMPE Vorlauf"
                                                      << "SO-LAR-PUM-PE Vor-lauf";
    QTest::newRow("words under six letters stay whole") << "Pumpe oben Status"
                                                        << "Pumpe oben Sta-tus";
    QTest::newRow("two letters at least on either side") << "Ofenrohr Abende"
                                                         << "Ofen-rohr Aben-de";
    QTest::newRow("numbers, units and signs stay as they are") << "Wärmemenge [kWh] 12345678 (°C)"
                                                               << "Wär-me-men-ge [kWh] 12345678 (°C)";
    QTest::newRow("empty") << ""
                           << "";
  }

  void trennstellen() {
    QFETCH(QString, text);
    QFETCH(QString, getrennt);
    const QString ergebnis = trennung::trennbar(text);
    QCOMPARE(sichtbar(ergebnis), getrennt);
    QString ohne = ergebnis;
    QCOMPARE(ohne.remove(QChar(0x00AD)), text);
  }

  // A table column narrower than the name: every line of the header ends at
  // the end of a word or at a soft hyphen (drawn as a hyphen), never inside
  // a syllable.
  void aNarrowColumnBreaksOnlyAtSyllables() {
    const QString name = QStringLiteral("Außentemperatur Betriebsstunden Solarpumpe");
    QTextDocument dokument;
    dokument.setHtml(QStringLiteral("<table border=\"1\"><tr><th>%1</th></tr></table>")
                         .arg(trennung::trennbar(name).toHtmlEscaped()));
    const QFontMetricsF fm(dokument.defaultFont());
    dokument.setTextWidth(fm.horizontalAdvance(QStringLiteral("Außenmm")));
    dokument.documentLayout(); // lays it out
    int zeilen = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
      const QTextLayout *layout = b.layout();
      const QString text = b.text();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine zeile = layout->lineAt(i);
        const int ende = zeile.textStart() + zeile.textLength();
        if (ende >= text.size())
          continue;
        ++zeilen;
        const QChar letztes = text.at(ende - 1);
        QVERIFY2(letztes == QChar(0x00AD) || letztes.isSpace(),
                 qPrintable(sichtbar(text.mid(zeile.textStart(), zeile.textLength()))));
      }
    }
    QVERIFY(zeilen >= 4); // the names did have to break
  }
};

QTEST_MAIN(TestTrennung)
#include "tst_trennung.moc"
