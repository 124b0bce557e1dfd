#include "befundebefehl.h"

#include <QTextStream>
#include <QTranslator>

#include "befunde.h"
#include "betriebsanalyse.h"
#include "orte.h"
#include "zeitraum.h"

QString befundeOptionenPruefen(const QStringList &regelOptionen) {
  befunde::Grenzen grenzen;
  for (const QString &zuweisung : regelOptionen) {
    const QString grund = grenzen.setzeAusText(zuweisung);
    if (!grund.isEmpty())
      return QStringLiteral("--rule-option ") + grund;
  }
  return QString();
}

int befundeBefehl(const BefundeOptionen &o, const QVector<Element *> &kanaele, const Zeitraum &zr,
                  const double *zeitachse, const QStringList &hinweise, QTextStream &aus,
                  QTextStream &fehler) {
  befunde::Eingabe e;
  for (const QString &zuweisung : o.regelOptionen) {
    const QString grund = e.grenzen.setzeAusText(zuweisung);
    if (!grund.isEmpty()) {
      fehler << "heliada-cli: --rule-option " << grund << '\n';
      return 2;
    }
  }
  befunde::kanaeleSetzen(&e, kanaele);
  e.zeitstempel = zr.zeitstempel;
  e.zeitachse = zeitachse;
  e.anzahl = zr.anzahl;
  e.intervallSekunden = betriebsanalyse::intervallAus(zr.zeitstempel, zr.anzahl);
  e.von = o.von;
  e.bis = o.bis;
  e.hinweise = hinweise;
  const befunde::Ergebnis r = befunde::pruefe(e);

  // The sentences in English when the translation is installed; the
  // findings themselves do not depend on it.
  QTranslator englisch;
  const bool mitEnglisch = englisch.load(Orte::programm().sprachen + QStringLiteral("/heliada_en.qm"));
  const QTranslator *u = mitEnglisch ? &englisch : nullptr;
  if (o.json)
    aus << QString::fromUtf8(befunde::alsJson(e, r, u));
  else
    aus << befunde::alsText(e, r, u);
  return 0;
}
