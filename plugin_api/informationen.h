#ifndef INFORMATIONEN_H
#define INFORMATIONEN_H

// Keys of lists in what a plug-in's Informationen() returns, named by both
// sides from this header.

// The further entries of this list are lines for the user about how the
// logging was read, such as records or files left out. The program shows them
// on its controller-information page, below the controller texts. A plug-in
// adds the list only when there is something to say.
inline constexpr char INFORMATION_HINWEISE[] = "Hinweise";

#endif // INFORMATIONEN_H
