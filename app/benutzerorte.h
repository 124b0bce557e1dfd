#ifndef BENUTZERORTE_H
#define BENUTZERORTE_H

#include "orte.h"

// Where the program keeps definition files. The plug-in writes its default
// definition there on every opening and the user saves configurations
// there, so the directory must be the user's to write. Beside a program in
// the build tree or a private installation it is; an installed program
// (/usr/lib/heliada) keeps them instead in <benutzerDaten>/Definitionsdateien,
// filled with the definition files shipped beside the program when it is
// first made. Without a user data directory nothing changes.
Orte mitBenutzerDefinitionen(const Orte &programm, bool programmBeschreibbar, const QString &benutzerDaten);

#endif // BENUTZERORTE_H
