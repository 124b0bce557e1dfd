// The table of heliada-cli's commands: one row per command file. A new
// command is its file (befehl_NAME.cpp, with its Befehl) and a row here.

#include "befehl.h"

#include <QHash>

const Befehl &befehlExport();
const Befehl &befehlYield();
const Befehl &befehlStats();
const Befehl &befehlAccept();
const Befehl &befehlInfo();
const Befehl &befehlPng();
const Befehl &befehlPdf();
const Befehl &befehlReport();
const Befehl &befehlFindings();

const QList<const Befehl *> &befehle() {
  static const QList<const Befehl *> tabelle{
      &befehlExport(), &befehlYield(), &befehlStats(),  &befehlAccept(),   &befehlInfo(),
      &befehlPng(),    &befehlPdf(),   &befehlReport(), &befehlFindings(),
  };
  return tabelle;
}

const Befehl *befehl(const QString &name) {
  static const QHash<QString, const Befehl *> nachName = [] {
    QHash<QString, const Befehl *> h;
    for (const Befehl *b : befehle())
      h.insert(QString::fromLatin1(b->name), b);
    return h;
  }();
  return nachName.value(name);
}
