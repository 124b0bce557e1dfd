// The "Befunde" tab of the logging page on a generated year with five
// injected faults: the findings arrive in the background after the first
// chart, the tab's title counts them per severity, a double-click shows the
// finding's window in the chart with its span shaded, roles and limits go
// through their dialogs. With HELIADA_SHOTS set the tab and the chart are
// saved there as PNG images for a look.

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "befundedialog.h"
#include "befundeseite.h"
#include "charttime.h"
#include "datei.h"
#include "diagramm.h"
#include "dlfgen.h"
#include "element.h"
#include "orte.h"
#include "rollendialog.h"
#include "scriptedresponder.h"

class TestBefundeSeite : public QObject {
  Q_OBJECT

  QTemporaryDir tmp;
  QStringList dateien;

  void foto(QWidget *w, const char *name) {
    const QString ordner = qEnvironmentVariable("HELIADA_SHOTS");
    if (ordner.isEmpty())
      return;
    QDir().mkpath(ordner);
    QVERIFY(w->grab().save(ordner + QLatin1Char('/') + QLatin1String(name)));
  }

private slots:
  void initTestCase() {
    QCoreApplication::setOrganizationName(QStringLiteral("heliada-test"));
    QStandardPaths::setTestModeEnabled(true);
    dlfgen::Options o;
    o.version = 300;
    o.start = QDate(2023, 1, 1);
    o.days = 365;
    o.seed = 7;
    o.gapRate = 0.02;
    for (const char *f :
         {"pump_on@2023-02-10 00:00+3", "sensor_stuck@2023-03-14 09:00+6", "meter_back@2023-05-20 10:00+3",
          "no_flow@2023-06-12 10:00+4", "aux_on@2023-09-05 06:00+8"}) {
      QString grund;
      o.faults << dlfgen::parseFault(QString::fromLatin1(f), &grund);
      QVERIFY2(grund.isEmpty(), qPrintable(grund));
    }
    const dlfgen::Result r = dlfgen::write(o, tmp.filePath(QStringLiteral("daten")));
    QVERIFY(r.ok);
    dateien = r.files;
    Orte orte = Orte::unter(qEnvironmentVariable("HELIADA_BUILD_DIR"));
    orte.definitionen = tmp.filePath(QStringLiteral("defs"));
    QDir().mkpath(orte.definitionen);
    Orte::umlenken(orte);
  }

  void cleanupTestCase() { Orte::umlenken({}); }

  void befundeNachDemLaden() {
    ScriptedResponder antworten;
    Datei d;
    d.resize(1280, 820);
    d.show();
    QVERIFY(d.oeffnen(dateien));
    QVERIFY(QTest::qWaitFor([&] { return d.getSchritt() == 3; }, 60000));
    auto *tabs = d.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    const int befundeTab = tabs->indexOf(d.befunde());
    QCOMPARE(befundeTab, 5);
    // The chart came first; the findings follow from their thread.
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(QTest::qWaitFor([&] { return tabs->tabText(befundeTab).contains(QLatin1Char('(')); }, 60000));
    const befunde::Ergebnis &r = d.befunde()->ergebnis();
    const QString titel = tabs->tabText(befundeTab);
    QVERIFY2(titel.contains(QStringLiteral("%1 Fehler").arg(r.anzahl(befunde::Schwere::Fehler))),
             qPrintable(titel));
    QVERIFY2(titel.contains(QStringLiteral("%1 Warnung").arg(r.anzahl(befunde::Schwere::Warnung))),
             qPrintable(titel));
    QStringList regeln;
    for (const befunde::Befund &b : r.befunde)
      if (b.schwere != befunde::Schwere::Hinweis)
        regeln << befunde::regelId(b.regel);
    for (const char *regel : {"pump_night", "stuck", "counter", "no_heat", "reheat_long"})
      QVERIFY2(regeln.contains(QLatin1String(regel)), regel);
    QTreeWidget *liste = d.befunde()->liste();
    QCOMPARE(liste->topLevelItemCount(), r.befunde.size());
    tabs->setCurrentIndex(befundeTab);
    // Severity first: the most severe on top.
    liste->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(liste->topLevelItem(0)->text(0), QStringLiteral("Fehler"));
    QTest::qWait(50);
    foto(&d, "findings-tab.png");

    // Double-click on the no-flow finding: its window in the chart, shaded.
    QTreeWidgetItem *item = nullptr;
    for (int i = 0; i < liste->topLevelItemCount() && !item; ++i)
      if (liste->topLevelItem(i)->text(1) == befunde::regelTitel(befunde::Regel::KeineWaerme) &&
          liste->topLevelItem(i)->text(3).startsWith(QStringLiteral("12.06.2023")))
        item = liste->topLevelItem(i);
    QVERIFY(item);
    emit liste->itemDoubleClicked(item, 0);
    QCOMPARE(tabs->currentIndex(), 0);
    auto *diagramm = d.findChild<Diagramm *>();
    const befunde::Befund &b = r.befunde[item->data(1, Qt::UserRole + 1).toInt()];
    QCOMPARE(befunde::regelId(b.regel), QStringLiteral("no_heat"));
    const double von = chart::ChartTime::fromDateTime(b.von), bis = chart::ChartTime::fromDateTime(b.bis);
    QVERIFY(diagramm->fenster().t0() <= von && diagramm->fenster().t1() >= bis);
    QVERIFY(diagramm->fenster().t1() - diagramm->fenster().t0() < 86400);
    QVERIFY(QTest::qWaitFor([&] { return !diagramm->bauAusstehend(); }, 5000));
    // The finding's channels are drawn.
    QStringList gezeichnet;
    for (const Element *e : diagramm->gezeichneteKanaele())
      gezeichnet << e->getBezeichnung();
    QVERIFY2(gezeichnet.contains(QStringLiteral("Durchfluss")), qPrintable(gezeichnet.join(", ")));
    QTest::qWait(50);
    foto(&d, "findings-chart.png");
    QCOMPARE(antworten.unexpected, 0);
  }

  void rollenUndGrenzen() {
    ScriptedResponder antworten;
    Datei d;
    QVERIFY(d.oeffnen(dateien.mid(40, 2))); // 10 and 11 February: the pump runs at night
    QVERIFY(QTest::qWaitFor([&] { return d.getSchritt() == 3; }, 60000));
    QVERIFY(QTest::qWaitFor([&] { return d.befunde()->ergebnis().befunde.size() > 0; }, 30000));
    auto hat = [&](befunde::Regel regel) {
      for (const befunde::Befund &b : d.befunde()->ergebnis().befunde)
        if (b.regel == regel)
          return true;
      return false;
    };
    QVERIFY(hat(befunde::Regel::PumpeNachts));

    // Taking the solar pump's role away: the rule is not checked any more.
    int pumpe = -1;
    for (int i = 0; i < d.getKanaele().size(); ++i)
      if (d.getKanaele()[i]->getBezeichnung() == QLatin1String("Solarpumpe"))
        pumpe = i;
    QVERIFY(pumpe >= 0);
    antworten.push([pumpe](const QVariantMap &frage) {
      auto *dialog = qobject_cast<RollenDialog *>(frage.value(QStringLiteral("object")).value<QObject *>());
      if (dialog)
        dialog->auswahl(pumpe)->setCurrentIndex(1); // "keine"
      return QVariantMap{{"result", int(dialog ? QDialog::Accepted : QDialog::Rejected)}};
    });
    d.findChild<QPushButton *>(QStringLiteral("button_Rollen"))->click();
    d.befundeAbwarten();
    QVERIFY(QTest::qWaitFor([&] { return !d.befunde()->ergebnis().nichtGeprueft.isEmpty(); }, 30000));
    QVERIFY(!hat(befunde::Regel::PumpeNachts));
    QCOMPARE(d.getKanaele()[pumpe]->getRolle(), Rolle::Keine);
    QVERIFY(d.getKanaele()[pumpe]->getRolleGesetzt());
    QCOMPARE(antworten.unexpected, 0);
  }
};

QTEST_MAIN(TestBefundeSeite)
#include "tst_befundeseite.moc"
