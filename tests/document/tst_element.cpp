/*
 * Tests an Element's widget sets. Each set is one check box, one text field and one colour button
 * per group panel, or a single set when no group button is attached. The sets are kept in step, so
 * toggling, renaming or recolouring through any of them updates the element and every other set.
 * The group buttons added before erzeugeWidgets decide how many sets are built and whether
 * getGruppeSichtbar holds, and a ScriptedResponder answers the colour dialog in place of a user.
 * Further cases check who frees the widgets when channel and panel die in either order, and how
 * alsText formats values from divisor and locale.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "element.h"
#include "scriptedresponder.h"

class TestElement : public QObject {
  Q_OBJECT
private slots:
  void ohneGruppe();
  void gruppenIdsOhneKnoepfe();
  void dreiGruppenBleibenImSchritt();
  void gruppeSichtbarFolgtDenKnoepfen();
  void knopfNurEinmal();
  void farbwahl_data();
  void farbwahl();
  void ohneFarbeSchwarz();
  void widgetsUeberlebenIhrPanelNicht();
  void valueTextsTakeDecimalsFromTheDivisor_data();
  void valueTextsTakeDecimalsFromTheDivisor();

private:
  // Three checkable group buttons, owned by the test.
  QList<QPushButton *> knoepfe(int n, bool checked) {
    QList<QPushButton *> l;
    for (int i = 0; i < n; ++i) {
      auto *b = new QPushButton(QStringLiteral("Gruppe %1").arg(i), &besitzer);
      b->setCheckable(true);
      b->setChecked(checked);
      l << b;
    }
    return l;
  }
  // Parent of every group button; knopfNurEinmal also uses it as a widget that was never
  // registered as a group button.
  QWidget besitzer;
};

void TestElement::ohneGruppe() {
  Element e;
  e.setBezeichnung(QStringLiteral("Kollektor"));
  e.setAktiv(true);
  // The widgets are built after setAktiv and setBezeichnung, and the test expects them to start
  // from that state: box checked, text "Kollektor".
  e.erzeugeWidgets();
  QVERIFY(e.getGruppeSichtbar());
  QCOMPARE(e.anzahlWidgetSaetze(), 1);
  QCheckBox *box = e.naechsteCheckBox();
  QVERIFY(box);
  QVERIFY(box->isChecked());
  // Asked again, the single set comes back.
  QCOMPARE(e.naechsteCheckBox(), box);
  QCOMPARE(e.aktuellesTextFeld()->text(), QStringLiteral("Kollektor"));
  // With a single set, the current colour button is always set 0.
  QCOMPARE(e.aktuellerFarbButton(), e.farbButton(0));

  // Widget edits flow back into the element: unchecking clears aktiv, typing replaces the
  // Bezeichnung.
  box->click();
  QVERIFY(!e.getAktiv());
  e.aktuellesTextFeld()->setText(QStringLiteral("Speicher"));
  QCOMPARE(e.getBezeichnung(), QStringLiteral("Speicher"));
}

void TestElement::gruppenIdsOhneKnoepfe() {
  // Group numbers from the definition but no group built: one set of widgets.
  Element e;
  // Group ids alone do not add sets; only attached group buttons do, so ids 0 and 3 still give one
  // set.
  e.addGruppenId(0);
  e.addGruppenId(3);
  e.erzeugeWidgets();
  QCOMPARE(e.anzahlWidgetSaetze(), 1);
  QCheckBox *erste = e.naechsteCheckBox();
  QCOMPARE(e.naechsteCheckBox(), erste);
  QCOMPARE(e.aktuellerFarbButton(), e.farbButton(0));
  QCOMPARE(e.aktuellesTextFeld(), e.textFeld(0));
}

void TestElement::dreiGruppenBleibenImSchritt() {
  Element e;
  e.setBezeichnung(QStringLiteral("Pumpe"));
  const auto k = knoepfe(3, true);
  for (int i = 0; i < 3; ++i) {
    e.addGruppenId(i);
    QVERIFY(e.addGruppenButton(k[i]));
  }
  // Names come from the button texts, in the order the buttons were added.
  QCOMPARE(e.getGruppenNamen(), QStringList({"Gruppe 0", "Gruppe 1", "Gruppe 2"}));
  e.erzeugeWidgets();
  QCOMPARE(e.anzahlWidgetSaetze(), 3);

  // The document fetches one slot per group panel: all different, in step.
  QSet<QCheckBox *> boxen;
  for (int i = 0; i < 3; ++i) {
    // Each naechsteCheckBox call moves on to the next set, and aktuellesTextFeld and
    // aktuellerFarbButton follow the same index, so after call i all three refer to set i.
    QCheckBox *b = e.naechsteCheckBox();
    QCOMPARE(b, e.checkBox(i));
    QCOMPARE(e.aktuellesTextFeld(), e.textFeld(i));
    QCOMPARE(e.aktuellerFarbButton(), e.farbButton(i));
    boxen << b;
  }
  QCOMPARE(boxen.size(), 3);

  // The element starts inactive, so clicking box 1 activates it and the other boxes are checked to
  // match; clicking box 2 then clears all three.
  e.checkBox(1)->click();
  QVERIFY(e.getAktiv());
  for (int i = 0; i < 3; ++i)
    QVERIFY(e.checkBox(i)->isChecked());
  e.checkBox(2)->click();
  QVERIFY(!e.getAktiv());
  for (int i = 0; i < 3; ++i)
    QVERIFY(!e.checkBox(i)->isChecked());

  // Text typed into one field is copied to every other set and becomes the Bezeichnung.
  e.textFeld(0)->setText(QStringLiteral("Solarpumpe"));
  for (int i = 0; i < 3; ++i)
    QCOMPARE(e.textFeld(i)->text(), QStringLiteral("Solarpumpe"));
  QCOMPARE(e.getBezeichnung(), QStringLiteral("Solarpumpe"));
}

void TestElement::gruppeSichtbarFolgtDenKnoepfen() {
  Element e;
  const auto k = knoepfe(2, false);
  // The buttons start unchecked; the group counts as visible while at least one of its buttons is
  // checked.
  e.addGruppenButton(k[0]);
  e.addGruppenButton(k[1]);
  e.erzeugeWidgets();
  QVERIFY(!e.getGruppeSichtbar());
  k[0]->click();
  k[1]->click();
  QVERIFY(e.getGruppeSichtbar());
  k[0]->click(); // one still checked
  QVERIFY(e.getGruppeSichtbar());
  k[1]->click();
  QVERIFY(!e.getGruppeSichtbar());
}

void TestElement::knopfNurEinmal() {
  Element e;
  const auto k = knoepfe(1, true);
  QVERIFY(e.addGruppenButton(k[0]));
  // A second add of the same button returns false and adds no second name.
  QVERIFY(!e.addGruppenButton(k[0]));
  QVERIFY(e.hatGruppenButton(k[0]));
  QVERIFY(!e.hatGruppenButton(&besitzer));
  QCOMPARE(e.getGruppenNamen().size(), 1);
}

void TestElement::farbwahl_data() {
  QTest::addColumn<int>("gruppen");
  QTest::addColumn<QColor>("antwort");
  QTest::addColumn<int>("rgb");
  QTest::addColumn<QString>("styleSheet");
  const QString blau = QStringLiteral("QPushButton{background-color: rgb(10,20,200)}");
  // rgb is packed as red<<16 | green<<8 | blue, so pure red gives 255*65536 = 16711680.
  QTest::newRow("pure red, no group")
      << 0 << QColor(255, 0, 0) << 16711680 << "QPushButton{background-color: rgb(255,0,0)}";
  QTest::newRow("pure red, three groups")
      << 3 << QColor(255, 0, 0) << 16711680 << "QPushButton{background-color: rgb(255,0,0)}";
  // A default QColor is invalid and stands for a cancelled dialog; the colour stays 10,20,200,
  // that is 655360+5120+200 = 660680.
  QTest::newRow("cancelled keeps colour") << 3 << QColor() << (10 << 16 | 20 << 8 | 200) << blau;
}

void TestElement::farbwahl() {
  QFETCH(int, gruppen);
  QFETCH(QColor, antwort);
  QFETCH(int, rgb);
  QFETCH(QString, styleSheet);

  Element e;
  // Set before the widgets exist, so every button starts painted blue and the dialog is offered
  // this colour as its initial value.
  e.setFarbe(QColor(10, 20, 200));
  const auto k = knoepfe(gruppen, true);
  for (QPushButton *b : k)
    e.addGruppenButton(b);
  e.erzeugeWidgets();

  ScriptedResponder r;
  r.push({{"color", antwort}});
  // With no groups the only set is 0; with three the last set is clicked, showing that any set's
  // button opens the dialog and all sets repaint.
  e.farbButton(qMax(0, gruppen - 1))->click();
  QCOMPARE(r.requests.size(), 1);
  QCOMPARE(r.requests[0]["title"].toString(), QStringLiteral("Farbe wählen"));
  QCOMPARE(r.requests[0]["initial"].value<QColor>(), QColor(10, 20, 200));
  QCOMPARE(e.getRgbWert(), rgb);
  // A colour the user picked is the user's (the chart keeps it).
  QCOMPARE(e.getFarbeGewaehlt(), antwort.isValid());
  for (int i = 0; i < e.anzahlWidgetSaetze(); ++i)
    QCOMPARE(e.farbButton(i)->styleSheet(), styleSheet);
}

void TestElement::ohneFarbeSchwarz() {
  Element e;
  e.erzeugeWidgets();
  // An element whose colour was never set reports 0 and paints its button black.
  QCOMPARE(e.getRgbWert(), 0);
  QCOMPARE(e.farbButton(0)->styleSheet(), QStringLiteral("QPushButton{background-color: rgb(0,0,0)}"));
}

void TestElement::widgetsUeberlebenIhrPanelNicht() {
  // Shared arrays of the document must survive the channel; the time axis is
  // the channel's to free (the sanitizer build checks both).
  double werte[3] = {1, 2, 3};
  QDateTime zeiten[3];
  {
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    auto *e = new Element;
    // werte and zeiten live on the stack, so the element may only borrow them; the final check on
    // werte[2] shows they are still readable.
    e->setRohwerte(werte);
    e->setZeitstempel(zeiten);
    e->setZeitachse(new double[3]);
    e->erzeugeWidgets();
    layout->addWidget(e->naechsteCheckBox());
    layout->addWidget(e->aktuellesTextFeld());
    layout->addWidget(e->aktuellerFarbButton());
    // Channel first (the document's order): the panel loses the rows.
    delete e;
    // Deleting the element removes its widgets even after a layout has reparented them into the
    // panel.
    QCOMPARE(panel->findChildren<QCheckBox *>().size(), 0);
    delete panel;
  }
  {
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    Element e;
    e.erzeugeWidgets();
    layout->addWidget(e.naechsteCheckBox());
    // Panel first: the channel must not delete the widget again.
    delete panel;
    // Once the panel has deleted the box, the element reports it as null, and setAktiv still works
    // without widgets.
    QVERIFY(!e.checkBox(0));
    e.setAktiv(true);
    QVERIFY(e.getAktiv());
  }
  QCOMPARE(werte[2], 3.0);
}

void TestElement::valueTextsTakeDecimalsFromTheDivisor_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<double>("divisor");
  QTest::addColumn<QString>("unit");
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  const QLocale de(QLocale::German, QLocale::Germany), en(QLocale::English, QLocale::UnitedStates);
  // The number of decimals follows the divisor: 1 gives none, 10 gives one, 100 gives two; the
  // separator comes from the locale.
  QTest::newRow("divisor 10 gives one decimal with the German comma")
      << de << 10.0 << "°C" << 45.25 << "45,3 °C";
  QTest::newRow("divisor 10 gives one decimal with the English point")
      << en << 10.0 << "°C" << 45.25 << "45.3 °C";
  QTest::newRow("divisor 1 gives whole numbers") << de << 1.0 << "%" << 99.6 << "100 %";
  QTest::newRow("divisor 100 gives two decimals") << de << 100.0 << "bar" << 1.5 << "1,50 bar";
  // Even with the German locale, large numbers get no thousands separators.
  QTest::newRow("no group separators in large numbers") << de << 1.0 << "kWh" << 42771.0 << "42771 kWh";
  // With one decimal, -0.04 would otherwise print as "-0,0".
  QTest::newRow("a value rounding to zero has no sign") << de << 10.0 << "°C" << -0.04 << "0,0 °C";
  // Without a unit, no trailing space is added.
  QTest::newRow("without a unit the number alone") << en << 1.0 << "" << 3.0 << "3";
  // This value yields an empty string instead of a number.
  QTest::newRow("a missing value gives no text") << de << 10.0 << "°C" << 1.7e308 << "";
}

void TestElement::valueTextsTakeDecimalsFromTheDivisor() {
  QFETCH(QLocale, locale);
  QFETCH(double, divisor);
  QFETCH(QString, unit);
  QFETCH(double, value);
  QFETCH(QString, text);
  Element e;
  e.setTeiler(divisor);
  e.setEinheit(unit);
  QCOMPARE(e.alsText(value, locale), text);
}

QTEST_MAIN(TestElement)
#include "tst_element.moc"
