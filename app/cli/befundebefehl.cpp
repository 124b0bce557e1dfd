/*
 * Checks and applies --rule-option assignments for the findings engine, runs it on the logging's
 * period and prints the result as text or JSON, with English sentences when the translation file
 * loads.
 */
#include "befundebefehl.h"

#include <QTextStream>
#include <QTranslator>

#include "befunde.h"
#include "orte.h"

QString befundeOptionenPruefen(const QStringList &regelOptionen) {
  befunde::Grenzen grenzen;
  for (const QString &zuweisung : regelOptionen) {
    // Assignments go into a scratch Grenzen only to find the first refusal; no caller's limits are
    // touched.
    const QString grund = grenzen.setzeAusText(zuweisung);
    if (!grund.isEmpty())
      return QStringLiteral("--rule-option ") + grund;
  }
  return QString();
}

int befundeBefehl(const BefundeOptionen &o, const Ladevorgang &logging, QTextStream &aus,
                  QTextStream &fehler) {
  befunde::Eingabe e = befunde::eingabeAus(logging, o.von, o.bis);
  for (const QString &zuweisung : o.regelOptionen) {
    // Applied again, this time to the limits the engine uses; a refusal here exits 2 as a usage
    // error.
    const QString grund = e.grenzen.setzeAusText(zuweisung);
    if (!grund.isEmpty()) {
      fehler << "heliada-cli: --rule-option " << grund << '\n';
      return 2;
    }
  }
  const befunde::Ergebnis r = befunde::pruefe(e);

  // The sentences in English when the translation is installed; the
  // findings themselves do not depend on it.
  QTranslator englisch;
  // A missing translation is no error: the output then uses the untranslated sentences, with a
  // null translator.
  const bool mitEnglisch = englisch.load(Orte::programm().sprachen + QStringLiteral("/heliada_en.qm"));
  const QTranslator *u = mitEnglisch ? &englisch : nullptr;
  if (o.json)
    aus << QString::fromUtf8(befunde::alsJson(e, r, u));
  else
    aus << befunde::alsText(e, r, u);
  return 0;
}
