#ifndef CLI_DATEIAUSWAHL_H
#define CLI_DATEIAUSWAHL_H

#include <QStringList>

// Which of the given logging files the reader takes, in reading order, and
// which it refuses. Answers from the reader core that the plug-in itself uses;
// false when that core is not part of this build.
bool leseAuswahl(const QStringList &dateien, QStringList *angenommen, QStringList *abgelehnt);

#endif // CLI_DATEIAUSWAHL_H
