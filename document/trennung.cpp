#include "trennung.h"

#include <QStringList>

namespace trennung {

namespace {

const QChar Weich(0x00AD);
constexpr int MinWort = 6;
constexpr int MinRand = 2;

bool vokal(QChar c) {
  static const QString vokale = QStringLiteral("aeiouyäöüéèáàâ");
  return vokale.contains(c);
}

// Groups of consonants that begin a syllable together; any single consonant
// does too.
bool anlaut(QStringView gruppe) {
  static const QStringList anlaute = {
      QStringLiteral("ch"),   QStringLiteral("ck"),   QStringLiteral("sch"),  QStringLiteral("ph"),
      QStringLiteral("th"),   QStringLiteral("qu"),   QStringLiteral("pf"),   QStringLiteral("st"),
      QStringLiteral("sp"),   QStringLiteral("bl"),   QStringLiteral("br"),   QStringLiteral("dr"),
      QStringLiteral("fl"),   QStringLiteral("fr"),   QStringLiteral("gl"),   QStringLiteral("gr"),
      QStringLiteral("kl"),   QStringLiteral("kn"),   QStringLiteral("kr"),   QStringLiteral("pl"),
      QStringLiteral("pr"),   QStringLiteral("tr"),   QStringLiteral("zw"),   QStringLiteral("chr"),
      QStringLiteral("thr"),  QStringLiteral("pfl"),  QStringLiteral("pfr"),  QStringLiteral("spr"),
      QStringLiteral("str"),  QStringLiteral("schl"), QStringLiteral("schm"), QStringLiteral("schn"),
      QStringLiteral("schr"), QStringLiteral("schw")};
  return gruppe.size() == 1 || anlaute.contains(gruppe);
}

// Whether a break before `i` would split "ch", "ck", "ph", "th" or "sch".
bool trenntLaut(const QString &wort, qsizetype i) {
  if (i <= 0 || i >= wort.size())
    return false;
  const QChar vor = wort.at(i - 1), nach = wort.at(i);
  if ((vor == u'c' && (nach == u'h' || nach == u'k')) || ((vor == u'p' || vor == u't') && nach == u'h'))
    return true;
  return vor == u's' && nach == u'c' && i + 1 < wort.size() && wort.at(i + 1) == u'h';
}

// The breaks of one word (lower case), as positions before which a hyphen may go.
QList<qsizetype> trennstellen(const QString &wort) {
  QList<qsizetype> stellen;
  qsizetype i = 0;
  const qsizetype n = wort.size();
  while (i < n && !vokal(wort.at(i)))
    ++i;
  while (i < n) {
    while (i < n && vokal(wort.at(i)))
      ++i;
    const qsizetype anfang = i; // the consonants up to the next vowel
    while (i < n && !vokal(wort.at(i)))
      ++i;
    if (i >= n)
      break; // the consonants end the word
    // The longest end of the consonants that begins a syllable. Alone
    // between two vowels, "sp" and "st" are split ("Kreis-pumpe", "Wes-pe");
    // after a consonant they begin the syllable ("Wasser-speicher").
    qsizetype stelle = i;
    const QStringView gruppe = QStringView(wort).mid(anfang, i - anfang);
    if (gruppe == u"sp" || gruppe == u"st")
      stelle = anfang + 1;
    else
      for (qsizetype s = i - 1; s >= anfang; --s)
        if (!trenntLaut(wort, s) && anlaut(QStringView(wort).mid(s, i - s)))
          stelle = s;
    if (stelle < i && stelle >= MinRand && n - stelle >= MinRand)
      stellen.append(stelle);
  }
  return stellen;
}

} // namespace

QString trennbar(const QString &text) {
  QString ergebnis;
  ergebnis.reserve(text.size() + text.size() / 3);
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    if (!text.at(i).isLetter()) {
      ergebnis += text.at(i++);
      continue;
    }
    qsizetype ende = i;
    while (ende < n && text.at(ende).isLetter())
      ++ende;
    const QString wort = text.mid(i, ende - i);
    if (wort.size() < MinWort) {
      ergebnis += wort;
    } else {
      const QList<qsizetype> stellen = trennstellen(wort.toLower());
      qsizetype von = 0;
      for (qsizetype stelle : stellen) {
        ergebnis += QStringView(wort).mid(von, stelle - von);
        ergebnis += Weich;
        von = stelle;
      }
      ergebnis += QStringView(wort).mid(von);
    }
    i = ende;
  }
  return ergebnis;
}

} // namespace trennung
