// The service report: which days each chart page covers, the page breaking
// rules of its layout, the summary's key figures against the operating
// analysis and the yield of a known logging, cancelling, and the page bound.

#include <QPainter>
#include <QPdfWriter>
#include <QtTest>
#include <memory>
#include <vector>

#include "betriebsanalyse.h"
#include "charttime.h"
#include "dozuzivging.h"
#include "element.h"
#include "ertrag.h"
#include "ladevorgang.h"
#include "pdfwerkzeuge.h"
#include "seitensatz.h"
#include "servicebericht.h"

namespace {

// A logging of 5-minute records over the given days: a kWh counter, a solar
// pump on 10:00-14:00 each day plus one short run of 5 minutes at 08:00 on
// the first day, a boiler on 06:00-07:00, and a collector temperature.
// The slots of the first day from 16:00 to 17:55 hold no reading.
struct Logging {
  QVector<QDateTime> stempel;
  QVector<double> zeit;
  std::vector<std::unique_ptr<double[]>> werte;
  std::vector<std::unique_ptr<Element>> elemente;
  Zeitraum zeitraum;

  explicit Logging(const QList<QDate> &tage) {
    for (const QDate &tag : tage)
      for (int m = 0; m < 24 * 60; m += 5)
        stempel.append(QDateTime(tag, QTime(m / 60, m % 60)));
    for (const QDateTime &t : stempel)
      zeit.append(chart::ChartTime::fromDateTime(t));
    zeitraum.setzeZeitstempel(stempel.constData(), int(stempel.size()));
    kanal(QStringLiteral("Kollektor"), QStringLiteral("°C"), true,
          [](const QDateTime &t) { return 20.0 + t.time().hour(); });
    kanal(QStringLiteral("Solarpumpe"), QStringLiteral("%"), false, [tage](const QDateTime &t) {
      const int m = t.time().hour() * 60 + t.time().minute();
      const bool kurz = t.date() == tage.first() && m == 8 * 60;
      return (m >= 10 * 60 && m < 14 * 60) || kurz ? 100.0 : 0.0;
    });
    kanal(QStringLiteral("Kessel"), QStringLiteral("%"), false,
          [](const QDateTime &t) { return t.time().hour() == 6 ? 100.0 : 0.0; });
    // 0.1 kWh per record while the pump runs.
    double zaehler = 1000;
    auto w = std::make_unique<double[]>(stempel.size());
    for (int i = 0; i < stempel.size(); ++i) {
      const int m = stempel[i].time().hour() * 60 + stempel[i].time().minute();
      if (m > 10 * 60 && m <= 14 * 60)
        zaehler += 0.1;
      w[i] = zaehler;
    }
    neu(QStringLiteral("Wärmemenge"), QStringLiteral("kWh"), false, std::move(w));
  }

  template <typename F> void kanal(const QString &name, const QString &einheit, bool eingang, F f) {
    auto w = std::make_unique<double[]>(stempel.size());
    for (int i = 0; i < stempel.size(); ++i)
      w[i] = f(stempel[i]);
    neu(name, einheit, eingang, std::move(w));
  }

  void neu(const QString &name, const QString &einheit, bool eingang, std::unique_ptr<double[]> w) {
    for (int i = 0; i < stempel.size(); ++i)
      if (stempel[i].date() == stempel.first().date() && stempel[i].time().hour() >= 16 &&
          stempel[i].time().hour() < 18)
        w[i] = KEIN_WERT;
    auto e = std::make_unique<Element>();
    e->setBezeichnung(name);
    e->setEinheit(einheit);
    e->setTyp(1);
    e->setEingang(eingang);
    e->setRohwerte(w.get());
    werte.push_back(std::move(w));
    elemente.push_back(std::move(e));
  }

  servicebericht::Angaben angaben() const {
    servicebericht::Angaben a;
    for (const auto &e : elemente)
      a.kanaele.append(e.get());
    a.sichtbar = a.kanaele;
    a.zeitraum = zeitraum;
    a.zeitachse = zeit.constData();
    a.von = stempel.first().date();
    a.bis = stempel.last().date();
    a.dateien = {QStringLiteral("/daten/S230601.dlf")};
    a.bezeichnung = QStringLiteral("Anlage Nord");
    a.heute = QDate(2024, 2, 29);
    return a;
  }
};

// A paint device for measuring at the report's 171 dpi.
QImage geraet() {
  QImage b(8, 8, QImage::Format_RGB32);
  const int dpm = qRound(171 / 0.0254);
  b.setDotsPerMeterX(dpm);
  b.setDotsPerMeterY(dpm);
  return b;
}

seitensatz::Tabelle tabelle(int zeilen, int spalten = 3) {
  seitensatz::Tabelle t;
  for (int c = 0; c < spalten; ++c)
    t.kopf.append(QStringLiteral("Spalte mit langem Namen %1").arg(c));
  for (int r = 0; r < zeilen; ++r) {
    QStringList z;
    for (int c = 0; c < spalten; ++c)
      z.append(QString::number(r * 10 + c));
    t.zeilen.append(z);
  }
  return t;
}

} // namespace

class TestServicebericht : public QObject {
  Q_OBJECT

private slots:
  void chartPagesCoverTheWholePeriod_data() {
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<bool>("monate");
    QTest::addColumn<QStringList>("seiten"); // "first-last" as dd.MM
    const QDate juni(2024, 6, 3);
    QTest::newRow("a single day is one page") << juni << juni << false << QStringList{"03.06-03.06"};
    QTest::newRow("six days get a page each")
        << juni << juni.addDays(5) << false << QStringList{"03.06-03.06", "04.06-04.06", "05.06-05.06",
                                                           "06.06-06.06", "07.06-07.06", "08.06-08.06"};
    QTest::newRow("seven days are one week")
        << juni << juni.addDays(6) << false << QStringList{"03.06-09.06"};
    QTest::newRow("eight days end with a week of one day")
        << juni << juni.addDays(7) << false << QStringList{"03.06-09.06", "10.06-10.06"};
    QTest::newRow("three weeks over a month's end")
        << QDate(2024, 6, 20) << QDate(2024, 7, 10) << false
        << QStringList{"20.06-26.06", "27.06-03.07", "04.07-10.07"};
    QTest::newRow("an end before the start gives no page")
        << juni << juni.addDays(-1) << false << QStringList{};
    QTest::newRow("months begin and end with the period")
        << QDate(2024, 1, 15) << QDate(2024, 3, 10) << true
        << QStringList{"15.01-31.01", "01.02-29.02", "01.03-10.03"};
  }

  void chartPagesCoverTheWholePeriod() {
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(bool, monate);
    QFETCH(QStringList, seiten);
    QStringList ist;
    for (const auto &[erster, letzter] :
         monate ? servicebericht::chartMonate(von, bis) : servicebericht::chartTage(von, bis))
      ist.append(erster.toString(QStringLiteral("dd.MM")) + u'-' + letzter.toString(QStringLiteral("dd.MM")));
    QCOMPARE(ist, seiten);
  }

  // Whatever the page height: rows stay whole and in order, each piece of a
  // table carries its header, a heading is never the last thing on a page,
  // a long table's last piece keeps its minimum of rows, nothing reaches
  // below the page.
  void pageBreaksKeepRowsAndHeadingsTogether_data() {
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("a short page and a long table") << 400.0 << 40;
    QTest::newRow("a page that leaves one row over") << 560.0 << 25;
    QTest::newRow("a table that fits one page") << 1300.0 << 20;
    QTest::newRow("a long table over many pages") << 1300.0 << 200;
  }

  void pageBreaksKeepRowsAndHeadingsTogether() {
    QFETCH(double, hoehe);
    QFETCH(int, zeilen);
    seitensatz::Dokument d;
    d.ueberschrift(QStringLiteral("Erste"));
    d.text(QStringLiteral("Ein Absatz."));
    d.tabelle(tabelle(zeilen));
    d.ueberschrift(QStringLiteral("Zweite"));
    d.ueberschrift(QStringLiteral("Dritte unter der zweiten"));
    d.tabelle(tabelle(zeilen / 2 + 1));
    d.zeichnung(hoehe / 3, {});
    d.ueberschrift(QStringLiteral("Vierte"));
    d.tabelle(tabelle(7));
    QImage g = geraet();
    const seitensatz::Satz s = seitensatz::setze(d, QSizeF(1800, hoehe), &g);
    QVERIFY(!s.seiten.isEmpty());
    QVector<int> naechsteZeile(d.bloecke.size(), 0);
    for (int p = 0; p < s.seiten.size(); ++p) {
      const auto &stuecke = s.seiten[p].stuecke;
      QVERIFY2(!stuecke.isEmpty(), qPrintable(QStringLiteral("page %1 is empty").arg(p + 1)));
      for (const seitensatz::Stueck &st : stuecke) {
        QVERIFY(st.y + st.hoehe <= hoehe + 0.5);
        const seitensatz::Block &b = d.bloecke[st.block];
        if (b.art != seitensatz::Block::Art::Tabelle)
          continue;
        const seitensatz::TabellenMass &m = s.masse[st.block];
        QCOMPARE(st.zeileVon, naechsteZeile[st.block]);
        naechsteZeile[st.block] = st.zeileBis;
        QVERIFY(st.zeileBis > st.zeileVon);
        QCOMPARE(st.hoehe, m.kopfHoehe + (st.zeileBis - st.zeileVon) * m.zeilenHoehe);
        const int n = int(b.tabelle.zeilen.size());
        if (st.zeileBis == n && st.zeileVon > 0 && n >= 2 * b.tabelle.mindestZeilen)
          QVERIFY2(st.zeileBis - st.zeileVon >= b.tabelle.mindestZeilen, "a page with a lone row");
      }
      const seitensatz::Block &letzter = d.bloecke[stuecke.last().block];
      QVERIFY2(letzter.art != seitensatz::Block::Art::Ueberschrift,
               qPrintable(QStringLiteral("page %1 ends with a heading").arg(p + 1)));
    }
    for (int i = 0; i < d.bloecke.size(); ++i)
      if (d.bloecke[i].art == seitensatz::Block::Art::Tabelle)
        QCOMPARE(naechsteZeile[i], int(d.bloecke[i].tabelle.zeilen.size()));
  }

  // A narrow table in bands of at most so many rows spreads over bands side
  // by side, and the next section follows below it on the same page; the
  // rows stay in order, band by band.
  void bandsLeaveRoomForTheNextSection_data() {
    QTest::addColumn<int>("zeilenProBand");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<int>("baender");
    QTest::newRow("half a month per band leaves room below") << 16 << 1 << 2;
    QTest::newRow("a band as high as the page pushes the next section on") << 0 << 2 << 1;
  }

  void bandsLeaveRoomForTheNextSection() {
    QFETCH(int, zeilenProBand);
    QFETCH(int, seiten);
    QFETCH(int, baender);
    seitensatz::Dokument d;
    d.ueberschrift(QStringLiteral("Ertrag"));
    seitensatz::Tabelle t = tabelle(31, 2);
    t.nebeneinander = true;
    t.zeilenProBand = zeilenProBand;
    d.tabelle(t);
    d.ueberschrift(QStringLiteral("Ausgänge"));
    d.tabelle(tabelle(5));
    QImage g = geraet();
    // A page that holds the table in one band and two rows more.
    const seitensatz::TabellenMass m = seitensatz::setze(d, QSizeF(1800, 1e5), &g).masse[1];
    const double hoehe = 200 + m.kopfHoehe + 33 * m.zeilenHoehe;
    const seitensatz::Satz s = seitensatz::setze(d, QSizeF(1800, hoehe), &g);
    QCOMPARE(s.seiten.size(), seiten);
    int naechste = 0, gezaehlt = 0;
    for (const seitensatz::Stueck &st : s.seiten.first().stuecke)
      if (st.block == 1) {
        QCOMPARE(st.zeileVon, naechste);
        QVERIFY(zeilenProBand == 0 || st.zeileBis - st.zeileVon <= zeilenProBand);
        naechste = st.zeileBis;
        ++gezaehlt;
      }
    QCOMPARE(naechste, 31);
    QCOMPARE(gezaehlt, baender);
    QCOMPARE(s.seiten.last().stuecke.last().block, 3);
  }

  // A table wider than the page is cut into parts by columns, each part
  // beginning with the repeated first column; header words stay whole.
  void wideTablesSplitByColumns() {
    seitensatz::Dokument d;
    d.tabelle(tabelle(5, 40));
    QImage g = geraet();
    const seitensatz::Satz s = seitensatz::setze(d, QSizeF(1800, 1300), &g);
    const seitensatz::TabellenMass &m = s.masse[0];
    QVERIFY(m.gruppen.size() > 1);
    QVector<int> gesehen;
    for (const QVector<int> &gruppe : m.gruppen) {
      QCOMPARE(gruppe.first(), 0);
      double breite = 0;
      for (int c : gruppe)
        breite += m.breiten[c];
      QVERIFY(breite <= 1800 || gruppe.size() == 2);
      gesehen += gruppe.mid(1);
    }
    QCOMPARE(gesehen.size(), 39);
    const QFontMetricsF fm(seitensatz::schrift(d, d.bloecke[0].tabelle.schrift, true), &g);
    QVERIFY(m.breiten[1] > fm.horizontalAdvance(QStringLiteral("Spalte")));
  }

  // A header word breaks only at a soft hyphen, where a hyphen shows; a
  // word without one keeps its column as wide as itself; a soft hyphen in a
  // word that fits shows nothing.
  void headerWordsBreakOnlyAtSoftHyphens_data() {
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("schmaler"); // the column narrower than the whole word
    QTest::addColumn<QStringList>("zeilen");
    const QString weich(QChar(QChar::SoftHyphen));
    QTest::newRow("a soft hyphen in a narrow column breaks there with a hyphen")
        << "Außen" + weich + "temperatur [°C]"
        << "1,0" << true << QStringList{"Außen-", "temperatur"};
    QTest::newRow("a word without a soft hyphen stays whole")
        << "Außentemperatur [°C]"
        << "1,0" << false << QStringList{"Außentemperatur"};
    QTest::newRow("a soft hyphen in a word that fits shows nothing")
        << "Außen" + weich + "temperatur"
        << "1.234.567.890.123.456.789,0" << false << QStringList{"Außentemperatur"};
  }

  void headerWordsBreakOnlyAtSoftHyphens() {
    QFETCH(QString, kopf);
    QFETCH(QString, wert);
    QFETCH(bool, schmaler);
    QFETCH(QStringList, zeilen);
    seitensatz::Dokument d;
    seitensatz::Tabelle t;
    t.kopf = {QStringLiteral("Datum"), kopf};
    for (int r = 0; r < 3; ++r)
      t.zeilen.append({QStringLiteral("01.06.23"), wert});
    d.tabelle(t);
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("kopf.pdf"));
    QPdfWriter schreiber(pdf);
    schreiber.setResolution(171);
    QPainter p(&schreiber);
    const seitensatz::Satz s = seitensatz::setze(d, QSizeF(1800, 1300), &schreiber);
    seitensatz::male(p, d, s, 0, QPointF(0, 0));
    p.end();
    const QFontMetricsF fm(seitensatz::schrift(d, t.schrift, true), &schreiber);
    const double ganz = fm.horizontalAdvance(QStringLiteral("Außentemperatur"));
    QCOMPARE(s.masse[0].breiten[1] < ganz, schmaler);
    QStringList gelesen;
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    for (const QString &z : pdftext(pdf).split(u'\n', Qt::SkipEmptyParts))
      gelesen << z.split(leer, Qt::SkipEmptyParts);
    QVERIFY2(!gelesen.join(u' ').contains(QChar(QChar::SoftHyphen)), qPrintable(gelesen.join(u'|')));
    for (const QString &z : zeilen)
      QVERIFY2(gelesen.contains(z), qPrintable(z + QStringLiteral(" in ") + gelesen.join(u'|')));
  }

  // The summary's figures are those of the operating analysis and the yield
  // of the same period, and the counts are the records present.
  void summaryFiguresAgreeWithTheAnalysis() {
    const Logging log({QDate(2023, 6, 1), QDate(2023, 6, 2)});
    servicebericht::Angaben a = log.angaben();
    a.kurzzyklusMinuten = 10;
    const servicebericht::Kennzahlen k = servicebericht::kennzahlen(a);

    betriebsanalyse::Eingabe e;
    e.kanaele = betriebsanalyse::kanaeleAus(a.kanaele);
    e.zeitstempel = a.zeitraum.zeitstempel;
    e.anzahl = a.zeitraum.anzahl;
    e.intervallSekunden = 300;
    e.von = a.von;
    e.bis = a.bis;
    e.kurzzyklusMinuten = 10;
    const betriebsanalyse::Ergebnis r = betriebsanalyse::analysiere(e);
    const ErtragsTabelle y = Ertrag::berechne(Ertrag::kanaeleAus(a.kanaele), a.zeitraum, a.von, a.bis);

    QCOMPARE(k.solarPumpe, QStringLiteral("Solarpumpe"));
    QCOMPARE(k.solarStunden, r.ausgangGesamt[0].stundenAn);
    QCOMPARE(k.solarStarts, r.ausgangGesamt[0].starts);
    QCOMPARE(k.solarStarts, 3);
    QCOMPARE(k.kurzzyklen, 1);
    QCOMPARE(k.nachheizung, QStringLiteral("Kessel"));
    QCOMPARE(k.nachheizStunden, 2.0);
    QCOMPARE(k.ertragKanal, QStringLiteral("Wärmemenge"));
    QCOMPARE(k.ertragGesamt, y.summen[0]);
    QVERIFY(qAbs(k.ertragGesamt - 9.6) < 1e-6);
    QVERIFY(qAbs(k.ertragMittel - 4.8) < 1e-6);
    QCOMPARE(k.saetze, qint64(2 * 288 - 24));
    QCOMPARE(k.zeitpunkte, qint64(2 * 288));
    QCOMPARE(k.groessteLueckeSlots, 24);
    QCOMPARE(k.lueckeAnfang, QDateTime(QDate(2023, 6, 1), QTime(16, 0)));
  }

  // The key figures take the solar pump, the reheating and the yield
  // channel by their roles, as the findings do, whatever the channels are
  // called; without roles, renamed channels leave the first output and the
  // first kWh channel.
  void keyFiguresFindTheirChannelsByRole_data() {
    QTest::addColumn<bool>("mitRollen");
    QTest::addColumn<QString>("solar");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("nachheizung");
    QTest::addColumn<QString>("ertrag");
    QTest::addColumn<double>("gesamt");
    QTest::newRow("renamed channels are found by the roles they were given") << true << "R2" << 2 << "R1"
                                                                             << "E2" << 0.0;
    QTest::newRow("renamed channels without roles give the first output and kWh channel")
        << false << "R1" << 3 << ""
        << "E1" << 9.6;
  }

  void keyFiguresFindTheirChannelsByRole() {
    QFETCH(bool, mitRollen);
    QFETCH(QString, solar);
    QFETCH(int, starts);
    QFETCH(QString, nachheizung);
    QFETCH(QString, ertrag);
    QFETCH(double, gesamt);
    Logging log({QDate(2023, 6, 1), QDate(2023, 6, 2)});
    log.kanal(QStringLiteral("E2"), QStringLiteral("kWh"), true, [](const QDateTime &) { return 500.0; });
    const QStringList namen{"T1", "R1", "R2", "E1", "E2"};
    for (int i = 0; i < namen.size(); ++i)
      log.elemente[i]->setBezeichnung(namen[i]);
    if (mitRollen) {
      log.elemente[1]->setRolle(Rolle::Nachheizung);
      log.elemente[2]->setRolle(Rolle::Solarpumpe);
      log.elemente[4]->setRolle(Rolle::Waermemenge);
    }
    const servicebericht::Kennzahlen k = servicebericht::kennzahlen(log.angaben());
    QCOMPARE(k.solarPumpe, solar);
    QCOMPARE(k.solarStarts, starts);
    QCOMPARE(k.nachheizung, nachheizung);
    QCOMPARE(k.ertragKanal, ertrag);
    QVERIFY2(qAbs(k.ertragGesamt - gesamt) < 1e-6, qPrintable(QString::number(k.ertragGesamt)));
  }

  // The report takes copies of the open logging's channels on the GUI
  // thread: renaming, recolouring or switching off a channel while it is
  // written changes nothing in it, and the copies share the logging's
  // values instead of copying them.
  void theReportReadsACopyOfTheChannels() {
    const Logging log({QDate(2023, 6, 1), QDate(2023, 6, 2)});
    Ladevorgang offen;
    for (const auto &e : log.elemente) {
      auto *k = new Element;
      k->setBezeichnung(e->getBezeichnung());
      k->setEinheit(e->getEinheit());
      k->setEingang(e->getEingang());
      k->setRohwerte(e->getRohwerte());
      k->setAktiv(true);
      k->setGruppeSichtbar(true);
      offen.kanaele.append(k);
    }
    offen.alleKanaele = offen.kanaele;
    auto *achse = new double[log.zeit.size()];
    std::copy(log.zeit.cbegin(), log.zeit.cend(), achse);
    for (Element *k : std::as_const(offen.kanaele))
      k->setZeitachse(achse); // the first one frees it
    offen.zeitraum = log.zeitraum;
    offen.kanaele[0]->setAktiv(false);

    servicebericht::Angaben a =
        servicebericht::angabenAus(offen, log.stempel.first().date(), log.stempel.last().date(), QString());
    offen.kanaele[1]->setBezeichnung(QStringLiteral("Umbenannt"));
    offen.kanaele[1]->setFarbe(Qt::magenta);
    offen.kanaele[2]->setAktiv(false);

    QCOMPARE(a.kanaele.size(), offen.kanaele.size());
    for (int i = 0; i < a.kanaele.size(); ++i) {
      QVERIFY(a.kanaele[i] != offen.kanaele[i]);
      QCOMPARE(a.kanaele[i]->getRohwerte(), offen.kanaele[i]->getRohwerte());
    }
    QCOMPARE(a.zeitachse, static_cast<const double *>(achse));
    QCOMPARE(a.sichtbar, (QVector<Element *>{a.kanaele[1], a.kanaele[2], a.kanaele[3]}));
    QCOMPARE(a.kanaele[1]->getBezeichnung(), QStringLiteral("Solarpumpe"));
    QVERIFY(a.kanaele[1]->getFarbe() != QColor(Qt::magenta));
    QCOMPARE(servicebericht::kennzahlen(a).solarPumpe, QStringLiteral("Solarpumpe"));
    a.inhalte.charts = false;
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("kopie.pdf"));
    QVERIFY(servicebericht::schreibe(pdf, a));
    const QString text = pdftext(pdf);
    QVERIFY(text.contains(QStringLiteral("Solarpumpe")));
    QVERIFY(!text.contains(QStringLiteral("Umbenannt")));
  }

  // The PDF: the summary first, the heading of each chart page, the chart
  // as text and lines (no page-sized raster image).
  void reportPdfHasSummaryFirstAndVectorCharts() {
    const Logging log({QDate(2023, 6, 1), QDate(2023, 6, 2)});
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("bericht.pdf"));
    int seiten = 0;
    QString fehler;
    QVERIFY2(servicebericht::schreibe(pdf, log.angaben(), &seiten, &fehler), qPrintable(fehler));
    QCOMPARE(pdfinfo(pdf, QStringLiteral("Pages")).toInt(), seiten);
    const QString erste = pdftext(pdf, 1, 1);
    QVERIFY(erste.contains(QStringLiteral("Servicebericht")));
    QVERIFY(erste.contains(QStringLiteral("Kennzahlen")));
    QVERIFY(erste.contains(QStringLiteral("Standard")));
    QVERIFY(!erste.contains(QStringLiteral("S230601.dlf")));
    QVERIFY(erste.contains(QStringLiteral("552 Datensätze")));
    const QString letzte = pdftext(pdf, seiten, seiten);
    QVERIFY2(letzte.simplified().startsWith(QStringLiteral("Verlauf am 02.06.2023 – Anlage Nord")),
             qPrintable(letzte.left(200)));
    QVERIFY(letzte.contains(QStringLiteral("Kollektor")));
    QProcess bilder;
    bilder.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(bilder.waitForFinished(30000));
    const QStringList zeilen =
        QString::fromUtf8(bilder.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 2); // the header lines only
  }

  // Cancelling stops the writing and leaves no file; an older file stays.
  void cancellingLeavesNoFile_data() {
    QTest::addColumn<bool>("alteDatei");
    QTest::newRow("a new file is not created") << false;
    QTest::newRow("an older file keeps its bytes") << true;
  }

  void cancellingLeavesNoFile() {
    QFETCH(bool, alteDatei);
    const Logging log({QDate(2023, 6, 1), QDate(2023, 6, 2)});
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("bericht.pdf"));
    if (alteDatei) {
      QFile f(pdf);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("alt");
    }
    int aufrufe = 0;
    QString fehler;
    const bool ok = servicebericht::schreibe(pdf, log.angaben(), nullptr, &fehler, [&](int erledigt, int) {
      ++aufrufe;
      return erledigt < 1;
    });
    QVERIFY(!ok);
    QVERIFY(aufrufe > 0);
    QVERIFY(fehler.isEmpty());
    QCOMPARE(QFile::exists(pdf), alteDatei);
    if (alteDatei)
      QCOMPARE(lies(pdf), QByteArray("alt"));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), alteDatei ? 1 : 0);
  }

  // Two days sixty-two years apart give monthly pages for the months with
  // a record only, and one line names the months left out; a report above
  // the page bound is refused with the reason and leaves no file.
  void farApartDaysStayShortAndPagesAreBounded() {
    const Logging log({QDate(2000, 1, 1), QDate(2062, 1, 1)});
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("weit.pdf"));
    servicebericht::Angaben a = log.angaben();
    int seiten = 0;
    QString fehler;
    QVERIFY2(servicebericht::schreibe(pdf, a, &seiten, &fehler), qPrintable(fehler));
    QVERIFY2(seiten <= 12, qPrintable(QString::number(seiten)));
    const QString text = pdftext(pdf).simplified();
    QVERIFY2(text.contains(QStringLiteral("ohne Diagrammseite: 743 Monate")),
             qPrintable(text.mid(text.indexOf(QStringLiteral("Diagrammseite")) - 50, 200)));

    a.maxSeiten = seiten - 1;
    const QString zweite = tmp.filePath(QStringLiteral("zu-lang.pdf"));
    QVERIFY(!servicebericht::schreibe(zweite, a, &seiten, &fehler));
    QVERIFY2(fehler.contains(QStringLiteral("Seiten")), qPrintable(fehler));
    QVERIFY(!QFile::exists(zweite));
  }

  // A picture of one pixel row is fitted to one page, not drawn over pages.
  void aVeryTallPictureStaysOnOnePage() {
    const Logging log({QDate(2023, 6, 1)});
    servicebericht::Angaben a = log.angaben();
    a.druckBild = QImage(1, 99999, QImage::Format_RGB32);
    a.druckBild.fill(Qt::red);
    a.inhalte = servicebericht::Inhalte();
    a.inhalte.charts = false;
    QTemporaryDir tmp;
    int seiten = 0;
    QVERIFY(servicebericht::schreibe(tmp.filePath(QStringLiteral("bild.pdf")), a, &seiten));
    a.druckBild = QImage();
    int ohneBild = 0;
    QVERIFY(servicebericht::schreibe(tmp.filePath(QStringLiteral("ohne.pdf")), a, &ohneBild));
    QVERIFY2(seiten <= ohneBild + 1, qPrintable(QStringLiteral("%1 vs %2").arg(seiten).arg(ohneBild)));
  }
};

QTEST_MAIN(TestServicebericht)
#include "tst_servicebericht.moc"
