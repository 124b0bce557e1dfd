// png: the two charts of the "Diagramm" tab for a time window as one image.

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

#include "befehl.h"
#include "diagrammbau.h"
#include "sitzung.h"

namespace {

int ausfuehren(Kontext &k) {
  diagrammbau::Eingabe e;
  if (const int status = waehleFenster(k, &e))
    return status;
  const QSize groesse = k.fenster.groesse;
  e.groesse = groesse;
  diagrammbau::Ergebnis r = diagrammbau::baue(e);
  const QImage bild = diagrammbau::bild(r, groesse);
  if (bild.isNull()) {
    k.fehler << "heliada-cli: not enough memory for an image of " << groesse.width() << 'x'
             << groesse.height() << " pixels\n";
    return 1;
  }

  // Encoded in memory first: a failing disk or pipe is then this tool's
  // to report, not the image library's.
  QByteArray png;
  {
    QBuffer puffer(&png);
    if (!puffer.open(QIODevice::WriteOnly) || !QImageWriter(&puffer, "png").write(bild)) {
      k.fehler << "heliada-cli: cannot encode the image\n";
      return 1;
    }
  }
  bool geschrieben;
  if (k.a.ausgabe == QLatin1String("-")) {
    geschrieben = aufStandardausgabe(png, k.aus);
  } else {
    // A failed write leaves whatever was there before.
    QSaveFile datei(k.a.ausgabe);
    geschrieben = datei.open(QIODevice::WriteOnly) && datei.write(png) == png.size() && datei.commit();
  }
  if (!geschrieben) {
    k.fehler << "heliada-cli: cannot write " << k.a.ausgabe << '\n';
    return 1;
  }
  return 0;
}

} // namespace

const Befehl &befehlPng() {
  static const Befehl b = [] {
    Befehl b;
    b.name = "png";
    b.optionen = {QStringLiteral("d"),    QStringLiteral("language"), QStringLiteral("o"),
                  QStringLiteral("from"), QStringLiteral("span"),     QStringLiteral("range"),
                  QStringLiteral("size")};
    b.ausgabeForm = "OUT.png";
    b.mitFenster = true;
    b.ausfuehren = ausfuehren;
    return b;
  }();
  return b;
}
