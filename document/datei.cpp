#include "datei.h"

#include "dialogseam.h"
#include "dllverwaltung.h"
#include "dozuzivging.h"

#include <QStandardPaths>

Datei::Datei(QWidget *parent)
    : QWidget(parent), formatVerzeichnis(DLLVerwaltung::defaultFormatDir()),
      speicherPfad(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)),
      formatVerwaltung(new DLLVerwaltung(formatVerzeichnis, this)) {}

Datei::~Datei() {
  CleanAll();
}

bool Datei::oeffnen(const QStringList &dateien) {
  setSchritt(0);
  if (!dateien.isEmpty() && dateien.first() == QLatin1String("MEMOPLUG")) {
    CleanAll();
    plugin = formatVerwaltung->findFormat(100);
    if (!plugin)
      return false;
    if (!plugin->OpenLog(1)) {
      formatVerwaltung->releaseFormat(plugin);
      plugin = nullptr;
      return false;
    }
    return true;
  }

  if (formatVerwaltung->hasFormats()) {
    while ((plugin = formatVerwaltung->nextFormat())) {
      if (plugin->OpenFile(dateien))
        break;
      formatVerwaltung->releaseFormat(plugin);
      plugin = nullptr;
    }
  }
  if (!plugin) {
    DialogSeam::information(this, tr("Logging öffnen"), tr("Die Dateien konnte nicht geladen werden."));
    setSchritt(0);
    return false;
  }
  return true;
}

void Datei::CleanAll() {
  if (plugin) {
    formatVerwaltung->releaseFormat(plugin);
    plugin = nullptr;
  }
}

void Datei::konfigurationSpeichern() {}

void Datei::exportieren() {}

void Datei::ertragDokumentieren() {}

int Datei::aktuellerTab() const {
  return 0;
}

void Datei::retranslate() {}

void Datei::onfileSavePathChanged(QString path) {
  speicherPfad = path;
}

void Datei::setSchritt(int n) {
  schritt = n;
}
