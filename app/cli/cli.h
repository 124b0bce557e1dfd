#ifndef CLI_H
#define CLI_H

#include <QStringList>

class QTextStream;

// The commands of heliada-cli. `argumente` excludes the program name.
// Returns the exit status: 0 success, 1 failure, 2 wrong usage.
int fuehreAus(const QStringList &argumente, QTextStream &aus, QTextStream &fehler);

#endif // CLI_H
