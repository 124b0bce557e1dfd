#ifndef ANWENDUNGSEIGENSCHAFTEN_H
#define ANWENDUNGSEIGENSCHAFTEN_H

// Values that the program and its plug-ins share through properties of the
// application object (QCoreApplication::setProperty). A plug-in cannot link
// the program, so both sides name the properties from this header only.

namespace anwendung {

// QObject* of the dialog responder. When set, every modal dialog of the
// program and of each plug-in's copy of the dialog seam asks this object
// instead of a user (tests, the command-line tool).
inline constexpr char DIALOG_RESPONDER[] = "heliada.dialogResponder";

// QString: the directory the plug-in writes its default definition
// ("tmp.bin") into and the program lists definition files from. Unset or
// empty: "Definitionsdateien" beside the program.
inline constexpr char DEFINITIONS_VERZEICHNIS[] = "definitionsVerzeichnis";

} // namespace anwendung

#endif // ANWENDUNGSEIGENSCHAFTEN_H
