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
inline constexpr char LESEFEHLER_UNPLAUSIBEL[] = "unplausibel";  // the headers promise far more slots or
                                                                 // channels than the records can fill

// Valid after OpenFile() (and after ReadLog()): the files of the selection the
// plug-in refused, three entries each: [path, one of the ABLEHNUNG_ codes
// below, the reason in words for the user]. Present only when a file was
// refused. The program names each refused file with its reason.
inline constexpr char INFORMATION_ABGELEHNT[] = "Abgelehnt";
inline constexpr char ABLEHNUNG_FEHLT[] = "fehlt";              // no such file, or not a regular file
inline constexpr char ABLEHNUNG_KEIN_ZUGRIFF[] = "keinZugriff"; // no permission to read it
inline constexpr char ABLEHNUNG_LEER[] = "leer";                // the file is empty
inline constexpr char ABLEHNUNG_KEIN_LOGGING[] = "keinLogging"; // another suffix or no logging signature
inline constexpr char ABLEHNUNG_KOPF[] = "kopf";                // the header is damaged or cut off
inline constexpr char ABLEHNUNG_DATEINAME[] = "dateiname";      // no date in the name (old versions)
inline constexpr char ABLEHNUNG_KEINE_SAETZE[] = "keineSaetze"; // a header without a single record
inline constexpr char ABLEHNUNG_ANDERS[] = "anders"; // another controller, version, channel count or
                                                     // interval than the first file
inline constexpr char ABLEHNUNG_UNPLAUSIBEL[] = "unplausibel"; // more channels than a controller has, or
                                                               // far more slots than the records fill

// Valid after OpenFile(): the accepted files in the order they will be read,
// one path per entry.
inline constexpr char INFORMATION_LESEREIHENFOLGE[] = "Lesereihenfolge";

// After a reading: the days each file read holds records of, three entries
// per file: [path, first day, last day] (yyyy-MM-dd), in reading order. A
// printout of part of the logging names the files of its days from it.
inline constexpr char INFORMATION_DATEITAGE[] = "Dateitage";

// Present after a reading that left records out or met a file that ends in
// the middle of a record: [1] the number of records left out, [2] the number
// of files that end early, [3] the number of files not read. The lines for
// the user are in INFORMATION_HINWEISE.
inline constexpr char INFORMATION_AUSGELASSEN[] = "Ausgelassen";

#endif // INFORMATIONEN_H
