// The yield dialog: its period selection and its printing through the seam.

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "dozuzivging.h"
#include "element.h"
#include "ertragsdialog.h"
#include "scriptedresponder.h"

namespace {

// "d hh:mm" in March 2024.
QDateTime zeit(const QString &text) {
  // Splits the text at the space into day and clock time, so "3 13:00" becomes 3 March 2024,
  // 13:00.
  const QStringList t = text.split(QLatin1Char(' '));
  return QDateTime(QDate(2024, 3, t[0].toInt()), QTime::fromString(t[1], QStringLiteral("hh:mm")));
}

// Reads a comma-separated list of readings in order, where "x" becomes KEIN_WERT; "1,2,4,8" gives
// four values, one per timestamp.
QVector<double> werte(const QString &text) {
  QVector<double> v;
  for (const QString &w : text.split(QLatin1Char(',')))
    v.append(w == QLatin1String("x") ? KEIN_WERT : w.toDouble());
  return v;
}

} // namespace

class TestErtragsDialog : public QObject {
  Q_OBJECT

private slots:
  // Four records on three days (1, 2 and twice 3 March) give three days to choose from, and the
  // dialog starts with the first and last of them.
  void dialogExchangesAnEndBeforeTheStart() {
    const QVector<QDateTime> zeiten{zeit("1 12:00"), zeit("2 12:00"), zeit("3 12:00"), zeit("3 13:00")};
    const QVector<double> w = werte("1,2,4,8");
    Zeitraum z;
    z.setzeZeitstempel(zeiten.constData(), 4);
    Element e;
    e.setBezeichnung(QStringLiteral("Wärme"));
    e.setEinheit(QStringLiteral("kWh"));
    e.setRohwerte(w.constData());

    ErtragsDialog d;
    d.setFileText(QStringLiteral(" a.dlf"));
    d.setDesignation(QStringLiteral("Regler"));
    d.setChannels({&e});
    d.setZeitraum(z);
    auto *von = d.findChild<QComboBox *>(QStringLiteral("comboBox"));
    auto *bis = d.findChild<QComboBox *>(QStringLiteral("comboBox_2"));
    auto *text = d.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QCOMPARE(von->count(), 3);
    QCOMPARE(von->currentText(), QStringLiteral("01.03.24"));
    QCOMPARE(bis->currentText(), QStringLiteral("03.03.24"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("vom 01.03.24 bis zum 03.03.24")));
    QVERIFY(text->toPlainText().contains(QStringLiteral("Regler")));

    // The range is now 2 to 3 March, since the end still sits at index 2.
    von->setCurrentIndex(1);
    QCOMPARE(d.getFromIndex(), 1);
    // Index 0 for the end with the start at 1 is not kept as given: the dialog swaps the two combo
    // boxes' indices, so the range becomes 1 to 2 March.
    bis->setCurrentIndex(0); // before the start: the two are exchanged
    QCOMPARE(von->currentIndex(), 0);
    QCOMPARE(bis->currentIndex(), 1);
    QCOMPARE(d.getFromIndex(), 0);
    QCOMPARE(d.getToIndex(), 1);
    QVERIFY(text->toPlainText().contains(QStringLiteral("vom 01.03.24 bis zum 02.03.24")));

    // The start at index 2 now lies past the end at 1, so the two swap again and give 2 to 3
    // March.
    von->setCurrentIndex(2); // after the end: exchanged as well
    QCOMPARE(von->currentIndex(), 1);
    QCOMPARE(bis->currentIndex(), 2);
    const QString bericht = text->toPlainText();
    QVERIFY(bericht.contains(QStringLiteral("vom 02.03.24 bis zum 03.03.24")));
    // Counters without fractions in whole kWh.
    QVERIFY(bericht.contains(QStringLiteral("02.03.24\n0 kWh"))); // one reading on that day
    QVERIFY(bericht.contains(QStringLiteral("03.03.24\n4 kWh")));
    QVERIFY(bericht.contains(QStringLiteral("Gesamtsumme\n4 kWh")));
    QVERIFY(bericht.contains(QStringLiteral("Wärme: Zuwachs dieses kWh-Zählers")));
    // 1 March lies before the chosen start, so the report has no line for it.
    QVERIFY(!bericht.contains(QStringLiteral("01.03.24\n")));
  }

  // The protocol only shows: its button closes it, it does not cancel anything.
  void theDialogCloses() {
    ErtragsDialog d;
    d.show();
    auto *schliessen = d.findChild<QPushButton *>(QStringLiteral("pushButton_Schliessen"));
    QVERIFY(schliessen);
    QCOMPARE(schliessen->text(), QStringLiteral("Schließen"));
    schliessen->click();
    QVERIFY(!d.isVisible());
  }

  void printingGoesThroughTheSeam() {
    const QVector<QDateTime> zeiten{zeit("1 12:00")};
    const QVector<double> w = werte("1");
    Zeitraum z;
    z.setzeZeitstempel(zeiten.constData(), 1);
    Element e;
    e.setEinheit(QStringLiteral("kWh"));
    e.setRohwerte(w.constData());
    ErtragsDialog d;
    d.setChannels({&e});
    d.setZeitraum(z);
    d.show();
    ScriptedResponder r;
    r.push({{"result", int(QDialog::Rejected)}});
    // The slot is called by name through Qt's meta-object system, the same call a click on the
    // button makes; the responder rejects the print dialog it opens.
    QMetaObject::invokeMethod(&d, "on_pushButton_Drucken_clicked");
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["kind"].toString(), QStringLiteral("dialog"));
    QVERIFY(!d.isVisible()); // closed either way
  }
};

QTEST_MAIN(TestErtragsDialog)
#include "tst_ertragsdialog.moc"
