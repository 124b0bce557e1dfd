#ifndef INFORMATIONEN_H
#define INFORMATIONEN_H

// Keys of lists in what a plug-in's Informationen() returns, named by both
// sides from this header.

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
