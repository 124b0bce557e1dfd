// The table document of the chart's window: its exact markup, which records
// get a row, and the text of each cell.

#include <QtTest>
#include <memory>
#include <vector>

#include "dozuzivging.h"
#include "element.h"
#include "pdfwerkzeuge.h"
#include "tabellendokument.h"

namespace {

// The value the tests use for a record a channel has nothing for; `cellTexts` shows it printed as
// "Wert n.V." and `rowsForRecordsWithAValue` shows that a record with only this value in every
// channel gets no row.
constexpr double N = KEIN_WERT;

// Records every `abstand` seconds (five minutes unless given) from 1 June
// 2023 00:00 and channels over them.
struct Logging {
  // Timestamps of the records, one per record; `angaben` hands out a pointer into this vector, so
  // the Logging must outlive every Angaben it builds.
  QVector<QDateTime> stempel;
  // Owns each channel's value array, so the pointer given to `setRohwerte` stays valid for as long
  // as the Logging lives.
  std::vector<std::unique_ptr<double[]>> werte;
  std::vector<std::unique_ptr<Element>> elemente;

  // The timestamps step by `abstand` seconds; with the default 300, record 2 falls at 01.06.23
  // 00:10:00.
  explicit Logging(int n, int abstand = 300) {
    for (int i = 0; i < n; ++i)
      stempel.append(QDateTime(QDate(2023, 6, 1), QTime(0, 0)).addSecs(qint64(abstand) * i));
  }

  Element *kanal(const QString &name, const QString &einheit, int typ, const QVector<double> &v) {
    // One value per record; entries that `v` does not reach become N through `value(i, N)`, so a
    // short vector leaves the rest of the records empty.
    auto w = std::make_unique<double[]>(stempel.size());
    for (int i = 0; i < stempel.size(); ++i)
      w[i] = v.value(i, N);
    auto e = std::make_unique<Element>();
    e->setBezeichnung(name);
    e->setEinheit(einheit);
    e->setTyp(quint8(typ));
    e->setRohwerte(w.get());
    werte.push_back(std::move(w));
    elemente.push_back(std::move(e));
    return elemente.back().get();
  }

  // Builds the input for one document or printout: `erster` and `anzahl` select the window of
  // records, and `satzAnzahl` tells how many records exist at all. The file name, the name with
  // angle brackets, which must come out escaped, and the fixed print date keep the expected texts
  // constant.
  tabellendokument::Angaben angaben(const QVector<Element *> &kanaele, int erster, int anzahl) const {
    tabellendokument::Angaben a;
    a.kanaele = kanaele;
    a.zeitstempel = stempel.constData();
    a.satzAnzahl = int(stempel.size());
    a.erster = erster;
    a.anzahl = anzahl;
    a.dateiName = QStringLiteral("S230601.dlf");
    a.bezeichnung = QStringLiteral("Anlage <Nord>");
    a.heute = QDate(2024, 2, 29);
    return a;
  }
};

// The time cells of the document's rows, in order.
QStringList zeilenZeiten(const QString &html) {
  QStringList r;
  // Only body rows open with `<tr><td>`; the column heads use `th`, so they never match, and
  // `globalMatch` returns the times in document order.
  static const QRegularExpression zeit(
      QStringLiteral("<tr><td><center><span style=\" font-size:8pt;\">([0-9:]+)</span>"));
  for (auto it = zeit.globalMatch(html); it.hasNext();)
    r << it.next().captured(1);
  return r;
}

} // namespace

class TestTabellendokument : public QObject {
  Q_OBJECT

private slots:
  // Headings, column heads with units and the rows, character by character;
  // names are escaped, rows are left open.
  void theWholeDocument() {
    // Records at 00:00, 00:05 and 00:10; the middle one is N in both channels, so only two rows
    // follow, and the period still runs from 00:00 to 00:10.
    Logging l(3);
    Element *t = l.kanal(QStringLiteral("Kollektor"), QStringLiteral("°C"), 1, {12.5, N, 1234.567});
    // Divisor 100 gives two decimals: 12.5 becomes "12,50" and 1234.567 rounds to "1234,57".
    t->setTeiler(100);
    Element *p = l.kanal(QStringLiteral("Pumpe"), QString(), 0, {0, N, 1});
    // Value 0 shows "Aus" and value 1 shows "An" instead of the number.
    p->addWertText({QStringLiteral("Aus"), 0});
    p->addWertText({QStringLiteral("An"), 1});
    const QString kopf = QStringLiteral("<br><span style=\" font-size:12pt; font-weight:600;\">");
    const QString th = QStringLiteral(
        "<th bgcolor=\"#cccccc\"><span style=\" font-size:9pt; font-weight:400; color:#000000;\">");
    // The expected markup has soft hyphens between the syllables of "Kollektor", no unit bracket
    // for the unitless pump, and rows without a closing `</tr>`.
    const QString erwartet =
        kopf + "Datei: </span><span style=\" font-size:12pt; \">S230601.dlf</span>" + kopf +
        "Bezeichnung: </span><span style=\" font-size:12pt;\">Anlage &lt;Nord&gt;</span>" + kopf +
        "Zeitraum: </span><span style=\" font-size:12pt;\">01.06.23 00:00:00 bis 01.06.23 00:10:00</span>" +
        kopf + "Druckdatum: </span><span style=\" font-size:12pt;\">29.02.24</span>" +
        "<br><table border=\"1\" rules=\"all\" width=\"100%\">" + "<thead><tr>" + th + "Uhrzeit</span></th>" +
        th + "Kol\u00adlek\u00adtor [°C]</span></th>" + th + "Pumpe</span></th>" + "</tr></thead><tbody>" +
        "<tr><td><center><span style=\" font-size:8pt;\">00:00:00</span></center></td>"
        "<td><center>12,50</center></td><td><center>Aus</center></td>" +
        "<tr><td><center><span style=\" font-size:8pt;\">00:10:00</span></center></td>"
        "<td><center>1234,57</center></td><td><center>An</center></td>" +
        "</tbody>";
    QCOMPARE(tabellendokument::html(l.angaben({t, p}, 0, 3)), erwartet);

    // The user's print text follows the print date, its lines kept.
    tabellendokument::Angaben mitText = l.angaben({t, p}, 0, 3);
    // The line break turns into `<br>`, the trailing one is dropped, and `<2>` must be escaped.
    mitText.druckText = QStringLiteral("Anlage Süd\nDach <2>\n");
    QVERIFY(tabellendokument::html(mitText).contains(
        kopf +
        "Drucktext: </span><span style=\" font-size:12pt;\">Anlage Süd<br>Dach &lt;2&gt;</span><br><table"));
  }

  // A record gets a row when any channel has a value there, also a channel
  // the chart does not draw; the period runs from the first to the last row.
  void rowsForRecordsWithAValue_data() {
    QTest::addColumn<int>("erster");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QStringList>("zeiten");
    QTest::addColumn<QString>("zeitraum");
    // Six records at 00:00 to 00:25: A has values at records 1 and 3 and the information channel
    // at record 4, so the rows are 00:05, 00:15 and 00:20.
    QTest::newRow("the whole logging") << 0 << 6 << QStringList{"00:05:00", "00:15:00", "00:20:00"}
                                       << "01.06.23 00:05:00 bis 01.06.23 00:20:00";
    // Records 2 to 4: record 2 is empty, so the rows are records 3 and 4.
    QTest::newRow("a window of the logging")
        << 2 << 3 << QStringList{"00:15:00", "00:20:00"} << "01.06.23 00:15:00 bis 01.06.23 00:20:00";
    // Record 0 has no value in either channel, so there are no rows and the period is left empty.
    QTest::newRow("a window without values has no rows") << 0 << 1 << QStringList{} << "";
    // Only records 4 and 5 exist from index 4 onward; record 4 is the only one with a value.
    QTest::newRow("a window reaching past the end stops at the last record")
        << 4 << 10 << QStringList{"00:20:00"} << "01.06.23 00:20:00 bis 01.06.23 00:20:00";
  }

  void rowsForRecordsWithAValue() {
    QFETCH(int, erster);
    QFETCH(int, anzahl);
    QFETCH(QStringList, zeiten);
    QFETCH(QString, zeitraum);
    Logging l(6);
    Element *a = l.kanal(QStringLiteral("A"), QString(), 1, {N, 1, N, 3, N, N});
    // Type 3 is the channel kind the chart does not draw, yet its value at record 4 still earns a
    // row.
    Element *info = l.kanal(QStringLiteral("Laufzeit"), QStringLiteral("h"), 3, {N, N, N, N, 7, N});
    const QString html = tabellendokument::html(l.angaben({a, info}, erster, anzahl));
    QCOMPARE(zeilenZeiten(html), zeiten);
    // On failure the whole document is printed, so the period that was actually written can be
    // read.
    QVERIFY2(html.contains(QStringLiteral("Zeitraum: </span><span style=\" font-size:12pt;\">") + zeitraum +
                           QStringLiteral("</span>")),
             qPrintable(html));
  }

  void cellTexts_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("texte"); // value texts for 0, 1, 2, ...
    QTest::addColumn<double>("teiler");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("zelle");
    QTest::newRow("a missing value") << 1 << QStringList{} << 1.0 << N << "Wert n.V.";
    QTest::newRow("a missing value of a channel with value texts")
        << 0 << QStringList{"Aus", "An"} << 1.0 << N << "Wert n.V.";
    // 1234.5 with divisor 100 prints with a decimal comma and two places.
    QTest::newRow("a divisor of 100 gives two decimals in German format")
        << 1 << QStringList{} << 100.0 << 1234.5 << "1234,50";
    QTest::newRow("a divisor of 10 gives one decimal, rounded")
        << 0 << QStringList{} << 10.0 << -3.456 << "-3,5";
    QTest::newRow("a divisor of 1 gives a whole number") << 1 << QStringList{} << 1.0 << 48.0 << "48";
    QTest::newRow("a status channel without value texts has the divisor's decimals")
        << 4 << QStringList{} << 1.0 << 2.0 << "2";
    QTest::newRow("an information channel's whole number has no decimals")
        << 3 << QStringList{} << 1.0 << 4711.0 << "4711";
    // An information channel prints with a decimal point, not the German comma: 12.3456789 keeps
    // six significant digits as 12.3457.
    QTest::newRow("an information channel keeps six significant digits")
        << 3 << QStringList{} << 1.0 << 12.3456789 << "12.3457";
    QTest::newRow("a value with a text shows the text")
        << 0 << QStringList{"Aus", "An"} << 1.0 << 1.0 << "An";
    QTest::newRow("a value without a text shows its number")
        << 0 << QStringList{"Aus", "An"} << 1.0 << 2.0 << "2";
    // Escaping is applied to the text, and a soft hyphen is still placed between the syllables of
    // "Störung".
    QTest::newRow("a value text is text, not markup")
        << 4 << QStringList{"<b>Störung</b>"} << 1.0 << 0.0 << "&lt;b&gt;Stö\u00adrung&lt;/b&gt;";
    QTest::newRow("a long value text may break between syllables")
        << 4 << QStringList{"Solarbetrieb"} << 1.0 << 0.0 << "So\u00adlar\u00adbe\u00adtrieb";
  }

  void cellTexts() {
    QFETCH(int, typ);
    QFETCH(QStringList, texte);
    QFETCH(double, teiler);
    QFETCH(double, wert);
    QFETCH(QString, zelle);
    Element e;
    e.setTyp(quint8(typ));
    e.setTeiler(teiler);
    // Text number i stands for value i, so the list {"Aus", "An"} maps 0 and 1, and value 2 has no
    // text.
    for (int i = 0; i < texte.size(); ++i)
      e.addWertText({texte[i], double(i)});
    QCOMPARE(tabellendokument::zellText(&e, wert), zelle);
  }

  // The printout of 1440 records: compact rows in bands side by side, wide
  // tables split by columns with the time repeated, every record once, a
  // date column only when the rows cross midnight, minutes without seconds
  // when the records have none, and the print text in the header.
  void printedTableIsCompact_data() {
    QTest::addColumn<int>("kanalAnzahl");
    QTest::addColumn<int>("abstand");
    QTest::addColumn<int>("hoechstensSeiten");
    QTest::addColumn<int>("tage");
    QTest::newRow("eight channels over five days of five-minute records") << 8 << 300 << 7 << 5;
    // All thirty in one block, two blocks a page: names over up to six lines.
    QTest::newRow("thirty channels over a day of one-minute records") << 30 << 60 << 8 << 1;
  }

  void printedTableIsCompact() {
    QFETCH(int, kanalAnzahl);
    QFETCH(int, abstand);
    QFETCH(int, hoechstensSeiten);
    QFETCH(int, tage);
    // 1440 records at 300 seconds span five days; at 60 seconds they span exactly one day.
    Logging log(1440, abstand);
    QVector<Element *> kanaele;
    for (int k = 0; k < kanalAnzahl; ++k) {
      // Temperatures, a pump in per cent, a meter with thousands and a
      // status with texts, as an installation logs them.
      const int art = k % 10;
      QVector<double> v;
      for (int i = 0; i < 1440; ++i)
        v.append(art == 6   ? (i % 2) * 100.0
                 : art == 8 ? 22491 + i / 100.0
                 : art == 9 ? i % 3
                            : 20 + k + (i % 100) / 10.0);
      Element *e = art == 6   ? log.kanal(QStringLiteral("Solarpumpe"), QStringLiteral("%"), 1, v)
                   : art == 8 ? log.kanal(QStringLiteral("Wärmemenge"), QStringLiteral("kWh"), 1, v)
                   : art == 9
                       ? log.kanal(QStringLiteral("Status"), QString(), 4, v)
                       : log.kanal(QStringLiteral("Speicher %1 oben").arg(k + 1), QStringLiteral("°C"), 1, v);
      // The pump and the status keep their default divisor; the meter gets 1 and the temperatures
      // get 10.
      if (art != 6 && art != 9)
        e->setTeiler(art == 8 ? 1 : 10);
      if (art == 9)
        for (const QString &t :
             {QStringLiteral("Standby"), QStringLiteral("Solarbetrieb"), QStringLiteral("Nachheizung")})
          e->addWertText({t, double(e->getWertTexte().size())});
      kanaele.append(e);
    }
    tabellendokument::Angaben a = log.angaben(kanaele, 0, 1440);
    a.druckText = QStringLiteral("Anlage Süd\nHeizraum");
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("tabelle.pdf"));
    int seiten = 0;
    // `schreibePdf` reports the page count through the last argument, and the count is checked
    // against the PDF's own metadata.
    QVERIFY(tabellendokument::schreibePdf(pdf, a, &seiten));
    QCOMPARE(pdfinfo(pdf, QStringLiteral("Pages")).toInt(), seiten);
    QVERIFY2(seiten <= hoechstensSeiten, qPrintable(QString::number(seiten)));
    const QString text = pdftext(pdf);
    QVERIFY(text.contains(QStringLiteral("Anlage Süd")));
    // At least one time column head per page.
    QVERIFY(text.count(QStringLiteral("Uhrzeit")) >= seiten);
    // Across several days every part of the table carries a date column next to its time column;
    // within a single day none does.
    QCOMPARE(text.count(QStringLiteral("Datum")), tage > 1 ? text.count(QStringLiteral("Uhrzeit")) : 0);
    // 05.06. is the fifth day, so it appears only when the printout spans five days.
    QCOMPARE(text.contains(QStringLiteral("05.06.")), tage > 1);
    // Every record once a day in every part of the table, never with
    // seconds.
    const auto zaehle = [&text](const QString &zeit) {
      // Whitespace or a line end on both sides, so "00:05" is not counted inside "00:05:00" and
      // seconds are caught separately.
      return int(text.count(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(zeit))));
    };
    // A time occurs once per day in each part of a column-split table, so its count divided by the
    // days gives the number of parts.
    const int teile = zaehle(QStringLiteral("00:05")) / tage;
    QVERIFY(teile >= 1);
    for (const QString &zeit : {QStringLiteral("00:05"), QStringLiteral("12:00"), QStringLiteral("23:50")}) {
      QCOMPARE(zaehle(zeit), teile * tage);
      QCOMPARE(zaehle(zeit + QStringLiteral(":00")), 0);
    }
  }

  // The header names the files of the printed days only, also in the print
  // text that names all of them; without the files' days it names all.
  void printedHeaderNamesTheFilesOfItsDays_data() {
    QTest::addColumn<int>("erster");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("mitTagen");
    QTest::addColumn<QString>("dateien");
    QTest::newRow("a window inside one file's day") << 300 << 10 << true << "S230602.dlf";
    QTest::newRow("a window across midnight") << 280 << 10 << true << "S230601.dlf, S230602.dlf [2]";
    QTest::newRow("the whole logging") << 0 << 864 << true << "S230601.dlf, S230602.dlf, S230603.dlf [3]";
    QTest::newRow("a plug-in that does not give the days")
        << 300 << 10 << false << "S230601.dlf, S230602.dlf, S230603.dlf [3]";
  }

  void printedHeaderNamesTheFilesOfItsDays() {
    QFETCH(int, erster);
    QFETCH(int, anzahl);
    QFETCH(bool, mitTagen);
    QFETCH(QString, dateien);
    // 864 records at five minutes cover 1 to 3 June; record 300 falls at 2 June 01:00 and record
    // 280 at 1 June 23:20.
    Logging log(864); // three days of five-minute records, a file each
    QVector<double> v(864, 1.0);
    tabellendokument::Angaben a =
        log.angaben({log.kanal(QStringLiteral("A"), QString(), 1, v)}, erster, anzahl);
    const QString alle = QStringLiteral("S230601.dlf, S230602.dlf, S230603.dlf [3]");
    // The name lists all three files with their count; the printed header must narrow it down to
    // the files of the printed days.
    a.dateiName = QLatin1Char(' ') + alle;
    // The print text starts with a date and a tab; the check below expects the date followed by a
    // space and then the files of the printed days.
    a.druckText = QStringLiteral("29.02.2024\t") + alle;
    if (mitTagen)
      for (int tag = 1; tag <= 3; ++tag)
        a.dateiTage << QStringLiteral("/daten/S23060%1.dlf").arg(tag)
                    << QStringLiteral("2023-06-0%1").arg(tag) << QStringLiteral("2023-06-0%1").arg(tag);
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("dateien.pdf"));
    QVERIFY(tabellendokument::schreibePdf(pdf, a));
    const QString text = pdftext(pdf);
    // Both the file heading and the print text line must show the narrowed list; the trailing
    // whitespace keeps a longer list from also matching.
    for (const QString &vorn : {QStringLiteral("Datei: "), QStringLiteral("29.02.2024 ")})
      QVERIFY2(text.contains(
                   QRegularExpression(QRegularExpression::escape(vorn + dateien) + QStringLiteral("\\s"))),
               qPrintable(text.left(300)));
  }
};

// Creates the application object the PDF writing needs and runs each private slot, the `_data`
// rows before their test.
QTEST_MAIN(TestTabellendokument)
#include "tst_tabellendokument.moc"
