// Definition files: listing, applying, the description dialog and rewriting.
//
// The rewrite tests compare with reference files in tests/document/golden/.
// After a deliberate change of the written form, refresh them with
//   HELIADA_UPDATE_GOLDEN=1 ctest -R tst_definition
// and review the difference in git before committing it.

#include <QMessageBox>
#include <QtTest>

#include "chartstyle.h"
#include "definition.h"
#include "element.h"
#include "golden.h"
#include "scriptedresponder.h"

namespace {

// Written for LF-only input: each LF becomes CRLF, and a CR already in place would end up doubled.
QByteArray crlf(QByteArray b) {
  b.replace("\n", "\r\n");
  return b;
}

// A failed open is recorded by QVERIFY, which returns from this helper only.
void schreibeDatei(const QString &pfad, const QByteArray &inhalt) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(inhalt);
}

// A compact picture of what the definition gave a channel (colour apart).
QString bild(const Element *e) {
  QStringList ids;
  for (int id : e->getGruppenIds())
    ids << QString::number(id);
  QStringList texte;
  for (const WertText &w : e->getWertTexte())
    texte << QString::number(w.wert) + QLatin1Char('=') + w.text;
  // Fields are name, on, input, divisor, type, unit, group ids and value texts; both off states
  // print "aus", so the second and third fields differ only by position.
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
      .arg(e->getBezeichnung(), e->getAktiv() ? "an" : "aus", e->getEingang() ? "ein" : "aus")
      .arg(e->getTeiler())
      .arg(e->getTyp())
      .arg(e->getEinheit(), ids.join(','), texte.join(','));
}

} // namespace

// init gives every test a fresh temporary folder, and cleanup deletes it along with every Element
// that kanaele made.
class TestDefinition : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void liste_data();
  void liste();
  void pfadeZurBeschreibung();
  void anwenden_data();
  void anwenden();
  void farben();
  void beschreibungDialog_data();
  void beschreibungDialog();
  void neueDateiMitLeerzeichen();
  void speichern_data();
  void speichern();
  void speichernFehler();
  void gruppenListe();

private:
  // Makes n Elements with index 0..n-1; erzeugt keeps them so cleanup can delete them even after a
  // failed check.
  QVector<Element *> kanaele(int n);
  QTemporaryDir *dir = nullptr;
  QVector<Element *> erzeugt;
};

void TestDefinition::init() {
  dir = new QTemporaryDir;
}

void TestDefinition::cleanup() {
  qDeleteAll(erzeugt);
  erzeugt.clear();
  delete dir;
  dir = nullptr;
}

QVector<Element *> TestDefinition::kanaele(int n) {
  QVector<Element *> l;
  for (int i = 0; i < n; ++i) {
    auto *e = new Element;
    e->setIndex(i);
    l << e;
    erzeugt << e;
  }
  return l;
}

void TestDefinition::liste_data() {
  QTest::addColumn<QStringList>("namen");
  QTest::addColumn<QList<QByteArray>>("inhalte");
  QTest::addColumn<int>("format");
  QTest::addColumn<QStringList>("erwartet");

  // "Solar Anlage" and "12" with every character raised by one.
  const QByteArray binKopf =
      crlf("DateiVersion\t1.01\nDateiZuordnung\t23\nDateiBeschreibung\tTpmbs!Bombhf\n");
  const QByteArray txtKopf =
      crlf("DateiVersion\t1.01\nDateiZuordnung\t12\nDateiBeschreibung\tSolar Anlage\n");

  // A .bin file must hold the shifted header, a .txt file the plain one.
  QTest::newRow("bin header shifted")
      << QStringList{"a.bin"} << QList<QByteArray>{binKopf} << 12 << QStringList{"Solar Anlage"};
  QTest::newRow("txt header plain") << QStringList{"a.txt"} << QList<QByteArray>{txtKopf} << 12
                                    << QStringList{"Solar Anlage"};
  // A plain header in a .bin file does not match the requested format 12 once unshifted, so it is
  // not listed.
  QTest::newRow("plain header in bin file is another format")
      << QStringList{"a.bin"} << QList<QByteArray>{txtKopf} << 12 << QStringList{};
  // Format 110 differs from the file's DateiZuordnung, so nothing is listed.
  QTest::newRow("other format not listed")
      << QStringList{"a.bin"} << QList<QByteArray>{binKopf} << 110 << QStringList{};
  QTest::newRow("header keys in any case")
      << QStringList{"a.txt"} << QList<QByteArray>{crlf("dateizuordnung\t12\nDATEIBESCHREIBUNG\tKlein\n")}
      << 12 << QStringList{"Klein"};
  QTest::newRow("last description counts")
      << QStringList{"a.txt"}
      << QList<QByteArray>{crlf("DateiZuordnung\t12\nDateiBeschreibung\tAlt\nDateiBeschreibung\tNeu\n")} << 12
      << QStringList{"Neu"};
  QTest::newRow("empty description not listed")
      << QStringList{"a.txt"} << QList<QByteArray>{crlf("DateiZuordnung\t12\nDateiBeschreibung\t\n")} << 12
      << QStringList{};
  // A file named tmp.txt is never listed, while tmp.bin is.
  QTest::newRow("tmp.txt never, tmp.bin offered")
      << QStringList{"tmp.txt", "tmp.bin"} << QList<QByteArray>{txtKopf, binKopf} << 12
      << QStringList{"Solar Anlage"};
  // 15000 bytes is the largest file still read; the next row shows one byte more drops it.
  QTest::newRow("15000 bytes listed")
      << QStringList{"a.txt"} << QList<QByteArray>{txtKopf + QByteArray(15000 - txtKopf.size(), ' ')} << 12
      << QStringList{"Solar Anlage"};
  QTest::newRow("15001 bytes not listed")
      << QStringList{"a.txt"} << QList<QByteArray>{txtKopf + QByteArray(15001 - txtKopf.size(), ' ')} << 12
      << QStringList{};
  QTest::newRow("other suffixes ignored")
      << QStringList{"a.def"} << QList<QByteArray>{txtKopf} << 12 << QStringList{};
  // The order follows file names compared without case, a, B, c, and not the descriptions.
  QTest::newRow("sorted by file name ignoring case")
      << QStringList{"c.txt", "B.txt", "a.txt"}
      << QList<QByteArray>{crlf("DateiZuordnung\t12\nDateiBeschreibung\tdrei\n"),
                           crlf("DateiZuordnung\t12\nDateiBeschreibung\tzwei\n"),
                           crlf("DateiZuordnung\t12\nDateiBeschreibung\teins\n")}
      << 12 << QStringList{"eins", "zwei", "drei"};
  // 0xE4 is no valid UTF-8, so the text is read as an 8-bit code page, as older files are.
  QTest::newRow("8-bit umlauts of older files")
      << QStringList{"a.txt"} << QList<QByteArray>{"DateiZuordnung\t12\r\nDateiBeschreibung\tW\xe4rme\r\n"}
      << 12 << QStringList{QStringLiteral("Wärme")};
  // The shift applies to decoded characters, so a two-byte UTF-8 character also moves by one code.
  QTest::newRow("UTF-8 umlauts in a shifted header")
      << QStringList{"a.bin"}
      << QList<QByteArray>{QByteArray("DateiZuordnung\t23\r\nDateiBeschreibung\t") +
                           QStringLiteral("Xåsnf").toUtf8() + "\n"}
      << 12 << QStringList{QStringLiteral("Wärme")};
}

void TestDefinition::liste() {
  QFETCH(QStringList, namen);
  QFETCH(QList<QByteArray>, inhalte);
  QFETCH(int, format);
  QFETCH(QStringList, erwartet);
  for (int i = 0; i < namen.size(); ++i)
    schreibeDatei(dir->filePath(namen[i]), inhalte[i]);
  Definition d;
  // An empty description asks for the list of descriptions; a non-empty one asks for the paths of
  // files that carry it.
  QCOMPARE(d.beschreibungen(format, dir->path(), QString()), erwartet);
}

void TestDefinition::pfadeZurBeschreibung() {
  schreibeDatei(dir->filePath("a.txt"), crlf("DateiZuordnung\t12\nDateiBeschreibung\tEins\n"));
  schreibeDatei(dir->filePath("b.txt"), crlf("DateiZuordnung\t12\nDateiBeschreibung\tZwei\n"));
  schreibeDatei(dir->filePath("c.txt"), crlf("DateiZuordnung\t13\nDateiBeschreibung\tZwei\n"));
  Definition d;
  // c.txt carries the same description but another DateiZuordnung, so only b.txt matches.
  QCOMPARE(d.beschreibungen(12, dir->path(), "Zwei"), QStringList{dir->path() + "/b.txt"});
  QCOMPARE(d.beschreibungen(12, dir->path(), "Drei"), QStringList{});
}

void TestDefinition::anwenden_data() {
  QTest::addColumn<QByteArray>("inhalt");
  QTest::addColumn<int>("anzahl");
  QTest::addColumn<QStringList>("erwartet");

  // TYP 258 shows as 2, i.e. 258 mod 256; TEILER keeps 10.5; both GRUPPEN_ID lines are kept in
  // file order; LAYER and unknown keys change nothing; ja and eingang match in any case.
  QTest::newRow("keys of a block")
      << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\tKollektor 1\n\tEINHEIT\tkWh\n\tAKTIV\tja\n\tIO\teingang\n"
              "\tTYP\t258\n\tTEILER\t10.5\n\tGRUPPEN_ID\t2\n\tGRUPPEN_ID\t0\n\tLAYER\tJA\n\tUNBEKANNT\tx\n/"
              "KANAL\n")
      << 1 << QStringList{"Kollektor 1|an|ein|10.5|2|kWh|2,0|"};
  // Inside a block AKTIV defaults to off and IO to output; a channel no block names stays on and
  // input and is named Kanal with its index.
  QTest::newRow("AKTIV missing is off, IO missing is output, no block is on and input")
      << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\tA\n/KANAL\nKANAL\n\tID\t1\n\tBEZEICHNUNG\tB\n\tAKTIV\tJA\n/"
              "KANAL\n")
      << 3 << QStringList{"A|aus|aus|1|1|||", "B|an|aus|1|1|||", "Kanal 2|an|ein|1|1|||"};
  // Channels 3 and 4 have no block and keep the defaults.
  QTest::newRow("3 blocks for 5 channels")
      << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\tA\n/KANAL\nKANAL\n\tID\t1\n\tBEZEICHNUNG\tB\n/KANAL\n"
              "KANAL\n\tID\t2\n\tBEZEICHNUNG\tC\n/KANAL\n")
      << 5
      << QStringList{"A|aus|aus|1|1|||", "B|aus|aus|1|1|||", "C|aus|aus|1|1|||", "Kanal 3|an|ein|1|1|||",
                     "Kanal 4|an|ein|1|1|||"};
  // Only a dot decimal is read: abc and 2,5 both leave the divisor at 1.
  QTest::newRow("TEILER letters and decimal comma give 1.0")
      << crlf("KANAL\n\tID\t0\n\tTEILER\tabc\n/KANAL\nKANAL\n\tID\t1\n\tTEILER\t2,5\n/KANAL\n"
              "KANAL\n\tID\t2\n\tTEILER\t2.5\n/KANAL\n")
      << 3 << QStringList{"|aus|aus|1|1|||", "|aus|aus|1|1|||", "|aus|aus|2.5|1|||"};
  // Malformed ID, TYP and GRUPPEN_ID read as 0: the block lands on channel 0, the type shows 0 and
  // the group list holds 0; the unknown WARNUNG key is ignored.
  QTest::newRow("malformed numbers")
      << crlf("KANAL\n\tID\tx\n\tTYP\tzwei\n\tGRUPPEN_ID\tq\n\tWARNUNG\tw\n/KANAL\n") << 1
      << QStringList{"|aus|aus|1|0||0|"};
  // The value-text list may end at the next KANAL without its closing line, and blanks around '='
  // are dropped.
  QTest::newRow("value-text list ended directly by KANAL")
      << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\tBrenner\nAktiveFunktion\n0=Aus\n1 = An\nKANAL\n\tID\t1\n"
              "\tBEZEICHNUNG\tPumpe\n\tAKTIV\tJA\n/KANAL\n")
      << 2 << QStringList{"Brenner|aus|aus|1|1|||0=Aus,1=An", "Pumpe|an|aus|1|1|||"};
  // Lines without '=', with no number before it or with an empty text are skipped; 2.5 stays a
  // value; a key after /AktiveFunktion in the same block changes nothing.
  QTest::newRow("value-text lines skipped and keys after the list ignored")
      << crlf("KANAL\n\tID\t0\nAktiveFunktion\nkein Gleich\nx=Text\n2=\n2.5=halb\n-1=minus\n/AktiveFunktion\n"
              "\tBEZEICHNUNG\tzu spaet\n/KANAL\n")
      << 1 << QStringList{"|aus|aus|1|1|||2.5=halb,-1=minus"};
  // IDs 7 and -1 lie outside 0..1, so those blocks are skipped and channel 1 keeps the defaults.
  QTest::newRow("block out of range skipped")
      << crlf("KANAL\n\tID\t7\n\tBEZEICHNUNG\tfalsch\n/KANAL\nKANAL\n\tID\t-1\n/KANAL\nKANAL\n\tID\t0\n"
              "\tBEZEICHNUNG\tA\n/KANAL\n")
      << 2 << QStringList{"A|aus|aus|1|1|||", "Kanal 1|an|ein|1|1|||"};
  // A new KANAL line closes the open block without /KANAL, and ID may come after other keys.
  QTest::newRow("block order free, later block ends earlier one")
      << crlf("KANAL\n\tBEZEICHNUNG\tB\n\tID\t1\nKANAL\n\tID\t0\n\tBEZEICHNUNG\tA\n/KANAL\n") << 2
      << QStringList{"A|aus|aus|1|1|||", "B|aus|aus|1|1|||"};
  // A key with no tab-separated value leaves the field empty.
  QTest::newRow("name without value keeps nothing")
      << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\n\tEINHEIT\n/KANAL\n") << 1 << QStringList{"|aus|aus|1|1|||"};
  // A lone LF and a lone CR both end a line, and the last line needs no line end.
  QTest::newRow("LF and CR line ends")
      << QByteArray("KANAL\n\tID\t0\r\tBEZEICHNUNG\tA\n/KANAL") << 1 << QStringList{"A|aus|aus|1|1|||"};
  // A tab inside a value, 0x01 and 0x7F each become one blank.
  QTest::newRow("tabs and other control characters in names, units and value texts become blanks")
      << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\tKol\tlek\x01tor\n\tEINHEIT\tk\x7fWh\nAktiveFunktion\n1=A\tn\n"
              "/AktiveFunktion\n/KANAL\n")
      << 1 << QStringList{"Kol lek tor|aus|aus|1|1|k Wh||1=A n"};
  QTest::newRow("UTF-8 umlauts are read as UTF-8") << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\tS\xc3\xbc"
                                                           "d \xc3\xa4\n\tEINHEIT\t\xc2\xb0"
                                                           "C\n/KANAL\n")
                                                   << 1 << QStringList{"Süd ä|aus|aus|1|1|°C||"};
  // 0x80 gives the euro sign, which only Windows-1252 puts there, not Latin-1.
  QTest::newRow("8-bit umlauts of older files are read as Windows-1252")
      << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\tS\xfc"
              "d \xe4 \x80\n\tEINHEIT\t\xb0"
              "C\n/KANAL\n")
      << 1 << QStringList{"Süd ä €|aus|aus|1|1|°C||"};
  // A 6000-character name and a 300-character unit are both cut to 200 characters.
  QTest::newRow("names and units are cut to 200 characters")
      << crlf("KANAL\n\tID\t0\n\tBEZEICHNUNG\t" + QByteArray(6000, 'n') + "\n\tEINHEIT\t" +
              QByteArray(300, 'e') + "\n/KANAL\n")
      << 1
      << QStringList{QString(200, QLatin1Char('n')) + "|aus|aus|1|1|" + QString(200, QLatin1Char('e')) +
                     "||"};
  // A path that does not exist still makes anwenden return true and gives every channel the
  // defaults.
  QTest::newRow("no file") << QByteArray() << 2
                           << QStringList{"Kanal 0|an|ein|1|1|||", "Kanal 1|an|ein|1|1|||"};
}

void TestDefinition::anwenden() {
  QFETCH(QByteArray, inhalt);
  QFETCH(int, anzahl);
  QFETCH(QStringList, erwartet);
  // An empty content stands for no file, so the path then points at a name that is never written.
  QString pfad = dir->filePath("def.txt");
  if (inhalt.isEmpty())
    pfad = dir->filePath("gibt es nicht.bin");
  else
    schreibeDatei(pfad, inhalt);
  const auto k = kanaele(anzahl);
  Definition d;
  QVERIFY(d.anwenden(pfad, k, anzahl));
  QStringList ist;
  for (const Element *e : k)
    ist << bild(e);
  QCOMPARE(ist, erwartet);
}

void TestDefinition::farben() {
  schreibeDatei(dir->filePath("def.txt"),
                crlf("KANAL\n\tID\t0\n\tFARBE\t255\t0\t0\n/KANAL\nKANAL\n\tID\t1\n/KANAL\n"
                     "KANAL\n\tID\t2\n\tFARBE\t300\tx\n/KANAL\n"));
  const auto k = kanaele(4);
  Definition d;
  d.anwenden(dir->filePath("def.txt"), k, 4);
  QCOMPARE(k[0]->getRgbWert(), 0xFF0000);
  QCOMPARE(k[0]->getFarbe().alpha(), 255);
  QVERIFY(!k[1]->getFarbe().isValid()); // no FARBE line
  QCOMPARE(k[1]->getRgbWert(), 0);
  QCOMPARE(k[2]->getFarbe(), QColor(255, 0, 0)); // out of range clamped, missing parts 0
  // The default colour is opaque with no component at 255, and the last check pins it to the first
  // of safeLineColors().
  const QColor zufall = k[3]->getFarbe();
  QVERIFY(zufall.isValid());
  QCOMPARE(zufall.alpha(), 255);
  QVERIFY(zufall.red() < 255 && zufall.green() < 255 && zufall.blue() < 255);
  // The file's colours are the user's; the one given by default is a line
  // colour for colour-blind readers that no FARBE line took.
  QVERIFY(k[0]->getFarbeGewaehlt() && k[2]->getFarbeGewaehlt());
  QVERIFY(!k[3]->getFarbeGewaehlt());
  QCOMPARE(unsigned(k[3]->getRgbWert()), chart::ChartColor::safeLineColors().first());
}

void TestDefinition::beschreibungDialog_data() {
  QTest::addColumn<QVariantList>("antworten");
  QTest::addColumn<QString>("erwartet");
  QTest::addColumn<QStringList>("titel");

  // text answers an input dialog with ok and a value; wahl picks a box button by index, with -1
  // for a box closed without a button.
  auto text = [](const QString &t) { return QVariant(QVariantMap{{"ok", true}, {"value", t}}); };
  auto wahl = [](int i) { return QVariant(QVariantMap{{"index", i}}); };
  const QString eingabe = QStringLiteral("Konfiguration speichern");
  const QString ungueltig = QStringLiteral("Beschreibung ungültig");
  const QString existiert = QStringLiteral("Datei existiert bereits");
  const QString andere = QStringLiteral("Beschreibung eingeben");

  QTest::newRow("plain entry") << QVariantList{text("Anlage")} << "Anlage" << QStringList{eingabe};
  // Blanks at both ends are trimmed, inner ones kept.
  QTest::newRow("blanks stay in the description")
      << QVariantList{text(" Meine neue Anlage ")} << "Meine neue Anlage" << QStringList{eingabe};
  QTest::newRow("an underscore stays in the description")
      << QVariantList{text("Anlage_2")} << "Anlage_2" << QStringList{eingabe};
  QTest::newRow("only blanks is no entry") << QVariantList{text("  ")} << "" << QStringList{eingabe};
  QTest::newRow("cancelled") << QVariantList{QVariantMap{{"ok", false}}} << "" << QStringList{eingabe};
  QTest::newRow("empty entry") << QVariantList{text("")} << "" << QStringList{eingabe};
  // Standard is refused; in the refusal box button 0 asks again and button 1 cancels.
  QTest::newRow("Standard refused, then cancel")
      << QVariantList{text("Standard"), wahl(1)} << "" << QStringList{eingabe, ungueltig};
  QTest::newRow("TMP refused, then another") << QVariantList{text("TMP"), wahl(0), text("Anlage")} << "Anlage"
                                             << QStringList{eingabe, ungueltig, eingabe};
  // The refusal ignores case, and closing the box counts as a cancel.
  QTest::newRow("sTaNdArD refused, box closed")
      << QVariantList{text("sTaNdArD"), wahl(-1)} << "" << QStringList{eingabe, ungueltig};
  // Alt matches the Alt.bin the test writes; button 0, Ja, keeps Alt as the description.
  QTest::newRow("existing, overwrite yes")
      << QVariantList{text("Alt"), wahl(0)} << "Alt" << QStringList{eingabe, existiert};
  // After Nein a third box asks for another description: button 1 cancels, button 0 goes back to
  // the input.
  QTest::newRow("existing, no, then cancel")
      << QVariantList{text("Alt"), wahl(1), wahl(1)} << "" << QStringList{eingabe, existiert, andere};
  QTest::newRow("existing, no, then another") << QVariantList{text("Alt"), wahl(1), wahl(0), text("Neu")}
                                              << "Neu" << QStringList{eingabe, existiert, andere, eingabe};
  QTest::newRow("existing, box closed")
      << QVariantList{text("Alt"), wahl(-1)} << "" << QStringList{eingabe, existiert};
}

void TestDefinition::beschreibungDialog() {
  QFETCH(QVariantList, antworten);
  QFETCH(QString, erwartet);
  QFETCH(QStringList, titel);
  // The file Alt.bin makes the description Alt already taken.
  schreibeDatei(dir->filePath("Alt.bin"), "x");
  ScriptedResponder r;
  for (const QVariant &a : antworten)
    r.push(a.toMap());
  Definition d;
  QCOMPARE(d.frageBeschreibung(dir->path()), erwartet);
  QStringList ist;
  for (const QVariantMap &req : r.requests)
    ist << req["title"].toString();
  QCOMPARE(ist, titel);
  // Every request met a scripted answer, and no answer was left out of the expected titles.
  QCOMPARE(r.unexpected, 0);
  // Nothing is deleted by asking; the save replaces the file.
  QVERIFY(QFile::exists(dir->filePath("Alt.bin")));

  // The second request is the refusal box, whose text and buttons are checked below.
  if (titel.contains("Beschreibung ungültig")) {
    const QVariantMap box = r.requests[1];
    QVERIFY(box["text"].toString().endsWith("\" kann nicht als Beschreibung gewählt werden. Wollen Sie eine "
                                            "andere Beschreibung eingeben oder den "
                                            "Vorgang abbrechen?"));
    QCOMPARE(box["buttonTexts"].toStringList(), QStringList({"Beschreibung eingeben", "Abbrechen"}));
  }
  if (titel.contains("Datei existiert bereits")) {
    QCOMPARE(
        r.requests[1]["text"].toString(),
        "Eine Konfiguration mit der Beschreibung \"Alt\" existiert bereits. Wollen Sie diese überschreiben?");
    QCOMPARE(r.requests[1]["buttonTexts"].toStringList(), QStringList({"Ja", "Nein"}));
  }
}

void TestDefinition::neueDateiMitLeerzeichen() {
  const auto k = kanaele(2);
  k[0]->setBezeichnung("Kollektor");
  k[0]->setFarbe(QColor(255, 128, 0));
  k[0]->setEingang(true);
  k[0]->setAktiv(true);
  k[1]->setBezeichnung("Solarpumpe");
  k[1]->setFarbe(QColor(0, 0, 255));
  ScriptedResponder r;
  r.push({{"ok", true}, {"value", "Haus am See"}});
  Definition d;
  // neueDatei asks for a description, writes the channels to a file named after it, blanks turned
  // into underscores, and returns its path.
  const QString pfad = d.neueDatei(k, 12, dir->path());
  QCOMPARE(pfad, dir->path() + "/Haus_am_See.bin");
  QCOMPARE(r.requests.size(), 1); // no message after writing
  vergleicheMitGolden(pfad, "neu.bin");
  // It is listed under its description with blanks and reads back.
  QCOMPARE(d.beschreibungen(12, dir->path(), QString()), QStringList{"Haus am See"});
  const auto zurueck = kanaele(2);
  d.anwenden(pfad, zurueck, 2);
  // Reading the new file back must give the same picture and the same colour as the channels that
  // were written.
  QCOMPARE(bild(zurueck[0]), bild(k[0]));
  QCOMPARE(bild(zurueck[1]), bild(k[1]));
  QCOMPARE(zurueck[0]->getFarbe(), QColor(255, 128, 0));
}

namespace {
// "Anlage" and "12" shifted. Channel 1 has no FARBE and no AKTIV line, channel
// 2 a value-text list; channel 3 has no block.
const char *quelleText = "DateiVersion\t1.01\n"
                         "DateiZuordnung\t23\n"
                         "DateiBeschreibung\tBombhf\n"
                         "\n"
                         "KanalAnzahl\t3\n"
                         "\n"
                         "KANAL\n"
                         "\tID\t0\n"
                         "\tBEZEICHNUNG\tKollektor\n"
                         "\tEINHEIT\t°C\n"
                         "\tFARBE\t1\t2\t3\n"
                         "\tIO\tEingang\n"
                         "\tAKTIV\tJA\n"
                         "/KANAL\n"
                         "\n"
                         "KANAL\n"
                         "\tID\t1\n"
                         "\tBEZEICHNUNG\tSpeicher\n"
                         "\tIO\tEingang\n"
                         "/KANAL\n"
                         "\n"
                         "KANAL\n"
                         "\tID\t2\n"
                         "\tBEZEICHNUNG\tPumpe\n"
                         "\tFARBE\t0\t0\t0\n"
                         "\tAKTIV\tNEIN\n"
                         "AktiveFunktion\n"
                         "0=Aus\n"
                         "1=An\n"
                         "/AktiveFunktion\n"
                         "/KANAL\n";
} // namespace

// quelle is the source file name, empty for none; ziel the expected result path; golden the
// reference to compare, empty for none; meldungen the texts of all requests in order.
void TestDefinition::speichern_data() {
  QTest::addColumn<QString>("quelle");
  QTest::addColumn<bool>("tmp");
  QTest::addColumn<QVariantList>("antworten");
  QTest::addColumn<QString>("ziel");
  QTest::addColumn<QString>("golden");
  QTest::addColumn<QStringList>("meldungen");

  auto text = [](const QString &t) { return QVariant(QVariantMap{{"ok", true}, {"value", t}}); };
  auto wahl = [](int i) { return QVariant(QVariantMap{{"index", i}}); };
  const QString ok = QStringLiteral("Konfiguration wurde erfolgreich gespeichert.");

  // Button 0 of the overwrite question rewrites the source itself; the empty map answers the
  // success message.
  QTest::newRow("in place") << "anlage.bin" << false << QVariantList{wahl(0), QVariantMap{}} << "anlage.bin"
                            << "rewrite_in_place.bin"
                            << QStringList{"Wollen Sie die aktuelle Konfiguration überschreiben?", ok};
  // Button 1 saves as new, so a description is asked and turned into the file name.
  QTest::newRow("as new with a shifted description")
      << "anlage.bin" << false << QVariantList{wahl(1), text("Neue Anlage"), QVariantMap{}}
      << "Neue_Anlage.bin"
      << "rewrite_as_new.bin"
      << QStringList{"Wollen Sie die aktuelle Konfiguration überschreiben?",
                     "Geben Sie eine kurze Beschreibung ein.", ok};
  QTest::newRow("as new from a txt file keeps its suffix")
      << "anlage.txt" << false << QVariantList{wahl(1), text("Kopie"), QVariantMap{}} << "Kopie.txt"
      << "rewrite_as_new.txt"
      << QStringList{"Wollen Sie die aktuelle Konfiguration überschreiben?",
                     "Geben Sie eine kurze Beschreibung ein.", ok};
  // tmp set skips the overwrite question and goes straight to the description.
  QTest::newRow("tmp always saved as new")
      << "tmp.bin" << true << QVariantList{text("Neue Anlage"), QVariantMap{}} << "Neue_Anlage.bin"
      << "rewrite_as_new.bin" << QStringList{"Geben Sie eine kurze Beschreibung ein.", ok};
  // Cancelling the description ends in a message and the returned path stays the source.
  QTest::newRow("as new cancelled") << "anlage.bin" << false
                                    << QVariantList{wahl(1), QVariantMap{{"ok", false}}, QVariantMap{}}
                                    << "anlage.bin"
                                    << ""
                                    << QStringList{"Wollen Sie die aktuelle Konfiguration überschreiben?",
                                                   "Geben Sie eine kurze Beschreibung ein.",
                                                   "Das speichern der Konfiguration wurde abgebrochen."};
  // Closing the question ends the save with no further message.
  QTest::newRow("question closed") << "anlage.bin" << false << QVariantList{wahl(-1)} << "anlage.bin"
                                   << ""
                                   << QStringList{"Wollen Sie die aktuelle Konfiguration überschreiben?"};
  // With no source there is no question and no success message, only the description.
  QTest::newRow("no file applied: new file")
      << "" << false << QVariantList{text("Erste Anlage")} << "Erste_Anlage.bin"
      << "" << QStringList{"Geben Sie eine kurze Beschreibung ein."};
  // The slash becomes an underscore, so the file lands in the folder itself.
  QTest::newRow("a folder separator in the description makes no folder")
      << "" << false << QVariantList{text("Haus/Garten")} << "Haus_Garten.bin"
      << "" << QStringList{"Geben Sie eine kurze Beschreibung ein."};
  // A leading dot becomes an underscore.
  QTest::newRow("a leading dot does not hide the file")
      << "anlage.bin" << false << QVariantList{wahl(1), text(".Anlage"), QVariantMap{}} << "_Anlage.bin"
      << ""
      << QStringList{"Wollen Sie die aktuelle Konfiguration überschreiben?",
                     "Geben Sie eine kurze Beschreibung ein.", ok};
}

void TestDefinition::speichern() {
  QFETCH(QString, quelle);
  QFETCH(bool, tmp);
  QFETCH(QVariantList, antworten);
  QFETCH(QString, ziel);
  QFETCH(QString, golden);
  QFETCH(QStringList, meldungen);

  QByteArray inhalt = crlf(quelleText);
  // A .txt source needs the plain header: DateiZuordnung 12 and the unshifted description.
  if (quelle.endsWith(".txt"))
    inhalt.replace("\t23\r\n", "\t12\r\n").replace("\tBombhf\r\n", "\tAnlage\r\n");
  const QString quellPfad = quelle.isEmpty() ? QString() : dir->filePath(quelle);
  if (!quelle.isEmpty())
    schreibeDatei(quellPfad, inhalt);

  const auto k = kanaele(4);
  // Applying the source first gives the channels its values; the edits below touch every channel,
  // so the golden files show both what was kept and what changed.
  Definition().anwenden(quellPfad, k, 4);
  k[0]->setBezeichnung("Kollektor oben");
  k[1]->setFarbe(QColor(10, 20, 30));
  k[1]->setAktiv(true);
  k[2]->setAktiv(true);
  k[3]->setFarbe(QColor(40, 50, 60));
  k[3]->setBezeichnung("Zirkulation");

  ScriptedResponder r;
  for (const QVariant &a : antworten)
    r.push(a.toMap());
  const QString pfad = Definition::konfigurationSpeichern(quellPfad, tmp, k, 12, dir->path());
  QCOMPARE(pfad, dir->filePath(ziel));
  QStringList ist;
  for (const QVariantMap &req : r.requests)
    ist << (req["kind"] == "text" ? req["label"] : req["text"]).toString();
  QCOMPARE(ist, meldungen);
  if (!golden.isEmpty())
    vergleicheMitGolden(pfad, golden);
  if (!quelle.isEmpty() && ziel != quelle)
    QCOMPARE(lies(quellPfad), inhalt); // the source stays as it was
  // A new file is offered under the description as it was typed.
  QString beschreibung;
  // Takes the first answer that holds a value, which is the typed description.
  for (const QVariant &a : antworten)
    if (beschreibung.isEmpty())
      beschreibung = a.toMap().value("value").toString();
  if (ziel != quelle && !beschreibung.isEmpty())
    QVERIFY(Definition().beschreibungen(12, dir->path(), QString()).contains(beschreibung));
}

void TestDefinition::speichernFehler() {
  const auto k = kanaele(1);
  // Source that cannot be read.
  {
    ScriptedResponder r;
    const QString fehlt = dir->filePath("fehlt.bin");
    // An unreadable source gives one critical box, and aktualisieren returns the source path as
    // nothing was saved.
    QCOMPARE(Definition().aktualisieren(k, fehlt, false, 12, dir->path()), fehlt);
    QCOMPARE(r.requests.size(), 1);
    QCOMPARE(r.requests[0]["icon"].toInt(), int(QMessageBox::Critical));
    QCOMPARE(r.requests[0]["text"].toString(), "Die neue Konfiguration konnte nicht gepspeichert werden.");
  }
  // Target directory missing: reported, the source untouched.
  {
    const QString quelle = dir->filePath("anlage.bin");
    schreibeDatei(quelle, crlf(quelleText));
    ScriptedResponder r;
    r.push({{"ok", true}, {"value", "Neu"}});
    // The description is asked first; writing into a missing folder then fails with a critical
    // box, and the source bytes stay unchanged.
    QCOMPARE(Definition().aktualisieren(k, quelle, true, 12, dir->filePath("fehlt")), quelle);
    QCOMPARE(r.requests.size(), 2);
    QCOMPARE(r.requests[1]["icon"].toInt(), int(QMessageBox::Critical));
    QCOMPARE(lies(quelle), crlf(quelleText));
  }
  // A new file that cannot be written gives "".
  {
    ScriptedResponder r;
    r.push({{"ok", true}, {"value", "Neu"}});
    // neueDatei returns an empty string when the new file cannot be written.
    QCOMPARE(Definition().neueDatei(k, 12, dir->filePath("fehlt")), QString());
  }
}

void TestDefinition::gruppenListe() {
  schreibeDatei(dir->filePath("g.txt"),
                crlf("KANAL\n/KANAL\nGRUPPEN\n# Kommentar\n\nSolar\tAktiv\n Heizung \n/GRUPPEN\nNach\n"));
  // Only lines between GRUPPEN and /GRUPPEN are read; the comment and the empty line give nothing,
  // Heizung is trimmed, and Nach after the end is ignored.
  QCOMPARE(Definition().leseGruppen(dir->filePath("g.txt")),
           QStringList({"Solar", "#Aktiv#", "Heizung", "*Aktiv*"}));
}

QTEST_MAIN(TestDefinition)
#include "tst_definition.moc"
