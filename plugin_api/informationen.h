#ifndef INFORMATIONEN_H
#define INFORMATIONEN_H

// Keys of lists in what a plug-in's Informationen() returns, named by both
// sides from this header. Each list is [key, entries...]; a plug-in leaves out
// the lists it has nothing for.

// [1] the controller's own texts (type, identification, software) for the
// controller-information page and the service report.
inline constexpr char INFORMATION_REGLERINFO[] = "ReglerInfo";
// [1] the controller's designation, printed in the page headers.
inline constexpr char INFORMATION_BEZEICHNUNG[] = "Bezeichnung";
// [1] the plug-in's part of the print text (date, designation, files).
inline constexpr char INFORMATION_DRUCKTEXT[] = "DruckText";
// [1] the opened files as one text for headers ("a.dlf, b.dlf [2]").
inline constexpr char INFORMATION_DATEI[] = "Datei";

// After OpenFile(): the accepted files, each path once, in the order they
// are read.
inline constexpr char INFORMATION_DATEIEN[] = "Dateien";
// After OpenFile(): the refused files, in the given order, each as a path
// followed by the reason in words for the user. Present only when a file was
// refused.
inline constexpr char INFORMATION_ABGELEHNT[] = "Abgelehnt";

// The further entries of this list are lines for the user about how the
// logging was read, such as records or files left out. The program shows them
// on its controller-information page, below the controller texts. A plug-in
// adds the list only when there is something to say.
inline constexpr char INFORMATION_HINWEISE[] = "Hinweise";

// Present only after a reading that delivered no channel: [1] one of the
// LESEFEHLER_ codes below, [2] the reason in words for the user.
inline constexpr char INFORMATION_LESEFEHLER[] = "Lesefehler";
inline constexpr char LESEFEHLER_ZU_GROSS[] = "zuGross";         // the grid would not fit the caps or memory
inline constexpr char LESEFEHLER_LEER[] = "leer";                // every file is empty
inline constexpr char LESEFEHLER_KEINE_SAETZE[] = "keineSaetze"; // the files hold no record
inline constexpr char LESEFEHLER_PRUEFSUMMEN[] = "pruefsummen";  // every record's check sum is wrong
inline constexpr char LESEFEHLER_AUSSERHALB[] = "ausserhalb";    // no record lies inside the grid

#endif // INFORMATIONEN_H
