#ifndef BEFUNDEBEFEHL_H
#define BEFUNDEBEFEHL_H

#include <QDate>
#include <QStringList>
#include <QVector>

class Ladevorgang;
class QTextStream;

// heliada-cli findings: the options after parsing.
struct BefundeOptionen {
  bool json = false;
  QStringList regelOptionen; // "NAME=VALUE" each
  QDate von, bis;            // the period, both included (filled from the logging)
};

// Checks "NAME=VALUE" of --rule-option; "" when all can be set, else why not.
QString befundeOptionenPruefen(const QStringList &regelOptionen);

// Prints the findings of the loaded logging's period: tab-separated lines
// with a header, or JSON. Returns the exit status (0 also without findings).
int befundeBefehl(const BefundeOptionen &o, const Ladevorgang &logging, QTextStream &aus,
                  QTextStream &fehler);

#endif // BEFUNDEBEFEHL_H
