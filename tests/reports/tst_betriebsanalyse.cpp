// The operating analysis: starts, hours and phases of outputs, the daily
// minimum, mean and maximum of inputs, and the data coverage of each day.

#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include "analysetabellen.h"
#include "betriebsanalyse.h"
#include "dozuzivging.h"

using namespace betriebsanalyse;

namespace {

// "x" is a missing reading, "60*40" sixty readings of 40.
QVector<double> werte(const QString &text) {
  // Entries are separated by commas. "n*v" expands to n copies of v, and "x" becomes KEIN_WERT:
  // "0,3*100,x" gives 0, 100, 100, 100, KEIN_WERT.
  QVector<double> v;
  for (const QString &w : text.split(QLatin1Char(','))) {
    const QStringList teil = w.split(QLatin1Char('*'));
    // Text without exactly one '*' counts once.
    const int mal = teil.size() == 2 ? teil[0].toInt() : 1;
    const QString einzeln = teil.last();
    for (int i = 0; i < mal; ++i)
      v.append(einzeln == QLatin1String("x") ? KEIN_WERT : einzeln.toDouble());
  }
  return v;
}

// Stamps every `schritt` seconds from `anfang` on.
QVector<QDateTime> raster(const QDateTime &anfang, int anzahl, int schritt) {
  // Example: 10:00, three stamps, step 60 gives 10:00, 10:01 and 10:02.
  QVector<QDateTime> t;
  t.reserve(anzahl);
  for (int i = 0; i < anzahl; ++i)
    t.append(anfang.addSecs(qint64(i) * schritt));
  return t;
}

// The input points into the caller's vector, which must outlive it and must not be empty, since
// von and bis come from the first and last stamp.
Eingabe eingabe(const QVector<QDateTime> &stempel, int schritt) {
  Eingabe e;
  e.zeitstempel = stempel.constData();
  e.anzahl = stempel.size();
  e.intervallSekunden = schritt;
  e.von = stempel.first().date();
  e.bis = stempel.last().date();
  return e;
}

// Each gap is written as "hh:mm-hh:mm n", and gaps are joined by commas; no gap gives an empty
// text.
QString lueckenText(const Abdeckung &a) {
  QStringList l;
  for (const Luecke &x : a.luecken)
    l << x.anfang.toString(QStringLiteral("hh:mm")) + QLatin1Char('-') +
             x.ende.toString(QStringLiteral("hh:mm")) + QLatin1Char(' ') + QString::number(x.anzahlSlots);
  return l.join(QStringLiteral(", "));
}

} // namespace

class TestBetriebsanalyse : public QObject {
  Q_OBJECT

private slots:
  void ausgang_data() {
    QTest::addColumn<QString>("kanal"); // one-minute records from 10:00
    QTest::addColumn<int>("starts");
    QTest::addColumn<double>("minutenAn");
    QTest::addColumn<int>("kurzzyklen");
    QTest::addColumn<double>("kuerzeste");
    QTest::addColumn<double>("laengste");
    QTest::addColumn<bool>("modulierend");
    QTest::addColumn<double>("mittelwertAn");
    // Three two-minute phases: 3 starts and 6 minutes on. Each phase is under five minutes, so
    // each counts as a short cycle.
    QTest::newRow("a pump on three times for two minutes starts three times in short cycles")
        << "0,100,100,0,0,100,100,0,0,100,100,0" << 3 << 6.0 << 3 << 2.0 << 2.0 << false << 100.0;
    // Per the expectations, the two halves around the gap give one start and 6 minutes on, but no
    // phase length and no short cycle.
    QTest::newRow("a gap inside an on-phase splits it without a start at the gap")
        << "0,100,100,100,x,100,100,100,0" << 1 << 6.0 << 0 << 0.0 << 0.0 << false << 100.0;
    QTest::newRow("a channel that never switches has no start and no hour")
        << "0,0,0,0,0" << 0 << 0.0 << 0 << 0.0 << 0.0 << false << 0.0;
    // The phase already on at the first record counts 2 minutes toward the hours but neither a
    // start nor a length. That leaves 1 start, 8 minutes on, and lengths of 6 from the second
    // phase.
    QTest::newRow("a channel already on at the first record was not seen to start")
        << "100,100,0,6*100,0" << 1 << 8.0 << 0 << 6.0 << 6.0 << false << 100.0;
    // The final 8-minute phase is still on at the end: 3 + 8 = 11 minutes on and 2 starts, but
    // lengths and short cycles come from the 3-minute phase alone.
    QTest::newRow("a phase still on at the period's end counts for the hours only")
        << "0,3*100,0,8*100" << 2 << 11.0 << 1 << 3.0 << 3.0 << false << 100.0;
    QTest::newRow("a modulating output at 40 percent for an hour")
        << "0,60*40,0" << 1 << 60.0 << 0 << 60.0 << 60.0 << true << 40.0;
    // The 4-minute phase is a short cycle; the 5-minute phase is not.
    QTest::newRow("phases of five minutes and more are no short cycles")
        << "0,4*50,0,5*50,0" << 2 << 9.0 << 1 << 4.0 << 5.0 << true << 50.0;
  }

  void ausgang() {
    QFETCH(QString, kanal);
    const QVector<double> v = werte(kanal);
    const QVector<QDateTime> t = raster(QDateTime(QDate(2024, 5, 6), QTime(10, 0)), v.size(), 60);
    Eingabe e = eingabe(t, 60);
    // A single output channel. The analysis must list it as output 0 and list no input.
    e.kanaele = {Kanal{QStringLiteral("Pumpe"), QStringLiteral("%"), false, 1, v.constData()}};
    const Ergebnis r = analysiere(e);
    QCOMPARE(r.ausgaenge, QVector<int>{0});
    QVERIFY(r.eingaenge.isEmpty());
    QCOMPARE(r.tage.size(), 1);
    const AusgangWerte &w = r.ausgangGesamt[0];
    QTEST(w.starts, "starts");
    QFETCH(double, minutenAn);
    // Hours on are compared in minutes: 6 minutes is stundenAn 0.1.
    QCOMPARE(w.stundenAn * 60, minutenAn);
    QTEST(w.kurzzyklen, "kurzzyklen");
    QTEST(w.kuerzesteMinuten, "kuerzeste");
    QTEST(w.laengsteMinuten, "laengste");
    QTEST(w.modulierend, "modulierend");
    QTEST(w.mittelwertAn, "mittelwertAn");
    // One day: the day's figures are the period's.
    QCOMPARE(r.ausgangProTag[0][0].starts, w.starts);
    QCOMPARE(r.ausgangProTag[0][0].stundenAn, w.stundenAn);
  }

  // A phase over midnight belongs to the day it started on; its hours go to
  // the day they were on.
  void phaseUeberMitternacht() {
    // Stamps run from 23:57 to 00:05. The first phase covers 23:58 to 00:00, and the second 00:03
    // to 00:04.
    const QVector<double> v = werte(QStringLiteral("0,3*100,0,0,100,100,0"));
    const QVector<QDateTime> t = raster(QDateTime(QDate(2024, 5, 6), QTime(23, 57)), v.size(), 60);
    Eingabe e = eingabe(t, 60);
    e.kanaele = {Kanal{QStringLiteral("Brenner"), QString(), false, 1, v.constData()}};
    const Ergebnis r = analysiere(e);
    QCOMPARE(r.tage, (QList<QDate>{QDate(2024, 5, 6), QDate(2024, 5, 7)}));
    QCOMPARE(r.ausgangProTag[0][0].starts, 1);
    // Day one gets the start and the two minutes up to midnight, but the whole phase length of 3.
    QCOMPARE(r.ausgangProTag[0][0].stundenAn * 60, 2.0);
    QCOMPARE(r.ausgangProTag[0][0].laengsteMinuten, 3.0);
    QCOMPARE(r.ausgangProTag[0][1].starts, 1);
    // Day two gets the minute at 00:00 plus the two-minute phase: 3 minutes on, 1 start, longest
    // 2.
    QCOMPARE(r.ausgangProTag[0][1].stundenAn * 60, 3.0);
    QCOMPARE(r.ausgangProTag[0][1].laengsteMinuten, 2.0);
    QCOMPARE(r.ausgangGesamt[0].kurzzyklen, 2);
    // Both phases are short cycles, with a mean length of (3 + 2) / 2 = 2.5.
    QCOMPARE(r.ausgangGesamt[0].mittlereMinuten, 2.5);
  }

  void eingang_data() {
    QTest::addColumn<QString>("kanal"); // ten-minute records from 00:00
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QString>("zeitMinimum");
    QTest::addColumn<double>("mittel");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("zeitMaximum");
    QTest::newRow("missing readings are skipped")
        << "x,20,x,10,30,x" << 10.0 << "00:30" << 20.0 << 30.0 << "00:40";
    QTest::newRow("the first of equal extremes is named")
        << "5,7,5,7" << 5.0 << "00:00" << 6.0 << 7.0 << "00:10";
    QTest::newRow("negative readings") << "-3.5,x,-1.5,x" << -3.5 << "00:00" << -2.5 << -1.5 << "00:20";
  }

  void eingang() {
    QFETCH(QString, kanal);
    const QVector<double> v = werte(kanal);
    const QVector<QDateTime> t = raster(QDateTime(QDate(2024, 5, 6), QTime(0, 0)), v.size(), 600);
    Eingabe e = eingabe(t, 600);
    // A status channel of typ 4 comes first. The expectation is that only channel 1 is analysed as
    // an input.
    const QVector<double> status(v.size(), 1.0);
    e.kanaele = {Kanal{QStringLiteral("Status"), QString(), true, 4, status.constData()},
                 Kanal{QStringLiteral("Kollektor"), QStringLiteral("°C"), true, 1, v.constData()}};
    const Ergebnis r = analysiere(e);
    QCOMPARE(r.eingaenge, QVector<int>{1});
    // The first analysed input on the first day.
    const EingangWerte &w = r.eingangProTag[0][0];
    QVERIFY(w.hatWerte);
    QTEST(w.minimum, "minimum");
    QTEST(w.mittel, "mittel");
    QTEST(w.maximum, "maximum");
    QTEST(w.zeitMinimum.toString(QStringLiteral("hh:mm")), "zeitMinimum");
    QTEST(w.zeitMaximum.toString(QStringLiteral("hh:mm")), "zeitMaximum");
  }

  void abdeckung_data() {
    QTest::addColumn<QDateTime>("anfang");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("schritt");
    // A negative entry −n marks every n-th index, counted from 1.
    QTest::addColumn<QList<int>>("fehlend"); // records without any reading; -5: every fifth
    QTest::addColumn<int>("anzahlSlots");
    QTest::addColumn<int>("saetze");
    QTest::addColumn<QString>("anteil");
    QTest::addColumn<QString>("luecken");
    const QDateTime mitternacht(QDate(2024, 5, 6), QTime(0, 0));
    // 1440 − 288 = 1152 records, and 1152 / 1440 = 0.80. Single missing slots form no gap.
    QTest::newRow("a day with every fifth record missing is covered to 0.80")
        << mitternacht << 1440 << 60 << QList<int>{-5} << 1440 << 1152 << "0.80"
        << "";
    // 1435 / 1440 ≈ 0.997, printed as 1.00. Indices 200–202 are 03:20–03:22 and form a gap;
    // 100–101 are too short to be one.
    QTest::newRow("three missing slots are a gap, two are not")
        << mitternacht << 1440 << 60 << QList<int>{100, 101, 200, 201, 202} << 1440 << 1435 << "1.00"
        << "03:20-03:22 3";
    QTest::newRow("a gap at the end of the records goes on to the end of the day")
        << mitternacht << 1440 << 60 << QList<int>{1436, 1437, 1438, 1439} << 1440 << 1436 << "1.00"
        << "23:56-23:59 4";
    // Five-minute slots give 288 per day. Of 144 records from noon on, two are missing, leaving
    // 142, and 142 / 288 ≈ 0.49. The 144 slots before noon plus the first two after it make the
    // 146-slot gap.
    QTest::newRow("a logging that starts at noon misses the morning")
        << QDateTime(QDate(2024, 5, 6), QTime(12, 0)) << 144 << 300 << QList<int>{0, 1} << 288 << 142
        << "0.49"
        << "00:00-12:05 146";
    // 23 hours × 60 = 1380 one-minute slots.
    QTest::newRow("the spring clock change day has 23 hours of slots")
        << QDateTime(QDate(2024, 3, 31), QTime(0, 0)) << 1380 << 60 << QList<int>{} << 1380 << 1380 << "1.00"
        << "";
    // 100 quarter-hour records fill 25 hours, the full autumn day.
    QTest::newRow("the autumn clock change day has 25 hours of slots")
        << QDateTime(QDate(2024, 10, 27), QTime(0, 0)) << 100 << 900 << QList<int>{} << 100 << 100 << "1.00"
        << "";
  }

  void abdeckung() {
    QFETCH(QDateTime, anfang);
    QFETCH(int, anzahl);
    QFETCH(int, schritt);
    QFETCH(QList<int>, fehlend);
    // The clock-change rows only hold in that time zone, so all rows are skipped elsewhere.
    if (QDateTime(QDate(2024, 3, 31), QTime(12, 0)).offsetFromUtc() != 7200)
      QSKIP("needs TZ=Europe/Berlin");
    QVector<double> a(anzahl, 1.0), b(anzahl, 0.0);
    for (int i : fehlend) {
      if (i < 0) {
        // For −5 the marked indices are 4, 9, 14, and so on.
        for (int j = -i - 1; j < anzahl; j += -i)
          a[j] = b[j] = KEIN_WERT;
      } else {
        a[i] = b[i] = KEIN_WERT;
      }
    }
    // A record is there as long as one channel has a reading.
    b[anzahl / 2] = KEIN_WERT;
    const QVector<QDateTime> t = raster(anfang, anzahl, schritt);
    Eingabe e = eingabe(t, schritt);
    e.kanaele = {Kanal{QStringLiteral("T"), QString(), true, 1, a.constData()},
                 Kanal{QStringLiteral("P"), QString(), false, 1, b.constData()}};
    const Ergebnis r = analysiere(e);
    QCOMPARE(r.abdeckung.size(), 1);
    QTEST(r.abdeckung[0].anzahlSlots, "anzahlSlots");
    QTEST(r.abdeckung[0].saetze, "saetze");
    QTEST(QString::number(r.abdeckung[0].anteil, 'f', 2), "anteil");
    QTEST(lueckenText(r.abdeckung[0]), "luecken");
  }

  // The same input gives the same text, with a block per table.
  void text() {
    const QVector<double> p = werte(QStringLiteral("0,2*100,0,x,x,x,50,0"));
    const QVector<double> t = werte(QStringLiteral("20,21,22,23,x,x,x,24.5,19"));
    const QVector<QDateTime> z = raster(QDateTime(QDate(2024, 5, 6), QTime(8, 0)), p.size(), 60);
    Eingabe e = eingabe(z, 60);
    e.kanaele = {Kanal{QStringLiteral("Pumpe"), QStringLiteral("%"), false, 1, p.constData()},
                 Kanal{QStringLiteral("Vorlauf"), QStringLiteral("°C"), true, 1, t.constData()}};
    e.hinweise = QStringList{QStringLiteral("Ausgelassene Datensätze: 2 mit falscher Prüfsumme")};
    const QString text = alsText(e, analysiere(e));
    QCOMPARE(text, alsText(e, analysiere(e)));
    const QStringList bloecke = text.split(QStringLiteral("\n\n"));
    // Six blocks separated by blank lines, the last one holding the notes.
    QCOMPARE(bloecke.size(), 6);
    // The pump is on for 2 + 1 = 3 minutes, which is 0.05 h. The 50 after the gap is no start, so
    // there is 1 start. The mean while on is (100 + 100 + 50) / 3 ≈ 83.3.
    QCOMPARE(bloecke[0], QStringLiteral("Ausgang\tStunden an\tStarts\tKürzeste Phase min\tMittlere Phase "
                                        "min\tLängste Phase min\tKurzzyklen\tMittelwert an\n"
                                        "Pumpe\t0.05\t1\t2.0\t2.0\t2.0\t1\t83.3"));
    // Six readings sum to 129.5, a mean of 21.58. The minimum 19 is at 08:08, the maximum 24.5 at
    // 08:07.
    QVERIFY(bloecke[2].contains(
        QStringLiteral("06.05.24\tVorlauf\t°C\t19.00\t06.05.24 08:08:00\t21.58\t24.50\t06.05.24 08:07:00")));
    // The day has 6 records in 1440 slots, a share of 0.00.
    QVERIFY(bloecke[3].endsWith(QStringLiteral("06.05.24\t6\t1440\t0.00\t3")));
    // Records 4–6 are missing in both channels: one gap of 3 slots, from 08:04 to 08:06.
    QVERIFY(bloecke[4].contains(QStringLiteral("06.05.24 08:04:00\t06.05.24 08:06:00\t3")));
    QCOMPARE(bloecke[5], QStringLiteral("Hinweise\nAusgelassene Datensätze: 2 mit falscher Prüfsumme\n"));
  }
  // The dialog's table and heliada-cli stats show the same numbers of the
  // same analysis: hours on, starts and short cycles of every output.
  void dialogAndTextShowTheSameNumbers() {
    const QVector<QDateTime> stempel = raster(QDateTime(QDate(2024, 5, 1), QTime(10, 0)), 60, 60);
    // The pump has three two-minute phases from 10:01 on: 3 starts, 0.1 h on and 3 short cycles.
    // The burner runs 40 minutes at 40.
    const QVector<double> pumpe = werte(QStringLiteral("0,2*100,3*0,2*100,3*0,2*100,47*0"));
    const QVector<double> brenner = werte(QStringLiteral("10*0,40*40,10*0"));
    Eingabe e = eingabe(stempel, 60);
    e.kanaele = {Kanal{QStringLiteral("Pumpe"), QStringLiteral("%"), false, 0, pumpe.constData()},
                 Kanal{QStringLiteral("Brenner"), QStringLiteral("%"), false, 0, brenner.constData()}};
    const Ergebnis r = analysiere(e);
    QCOMPARE(r.ausgaenge.size(), 2);

    // The text's first block: name, hours on, starts, three phase lengths, short cycles.
    const QStringList zeilen = alsText(e, r).split(QLatin1Char('\n'));
    QTextDocument dokument;
    dokument.setHtml(analysetabellen::html(e, r));
    QTextTable *tabelle = nullptr;
    for (QTextBlock b = dokument.begin(); b.isValid() && !tabelle; b = b.next())
      tabelle = qobject_cast<QTextTable *>(QTextCursor(b).currentTable());
    QVERIFY(tabelle);
    QVERIFY(tabelle->rows() >= 3);
    // Table cells use a dot for thousands and a comma for decimals. Dots are removed and the comma
    // becomes a dot, so "1.234,5" reads as 1234.5.
    auto zahlAus = [](QString t) {
      return t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    for (int a = 0; a < 2; ++a) {
      const QStringList text = zeilen.value(1 + a).split(QLatin1Char('\t'));
      QCOMPARE(text.value(0), e.kanaele[r.ausgaenge[a]].name);
      // Table row 0 is the header, so output a is found in row 1 + a.
      const auto zelle = [&](int spalte) {
        return tabelle->cellAt(1 + a, spalte).firstCursorPosition().block().text();
      };
      // The hours are compared after rounding both sides to one decimal, because the two outputs
      // format them differently.
      QCOMPARE(QString::number(zahlAus(zelle(1)), 'f', 1), QString::number(text.value(1).toDouble(), 'f', 1));
      QCOMPARE(zelle(2), text.value(2));
      QCOMPARE(zelle(6), text.value(6));
    }
    QCOMPARE(zeilen.value(1).split(QLatin1Char('\t')).value(2), QStringLiteral("3"));
  }
};

QTEST_GUILESS_MAIN(TestBetriebsanalyse)
#include "tst_betriebsanalyse.moc"
