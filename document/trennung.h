#ifndef TRENNUNG_H
#define TRENNUNG_H

#include <QString>

// Where a narrow column has to break a long word (a channel name such as
// "Außentemperatur" in a table header), it breaks with a hyphen between
// syllables ("Außen-temperatur"), never at any letter.
namespace trennung {

// The text with soft hyphens (U+00AD) at the syllable breaks of every word of
// at least six letters. A soft hyphen shows only where a line breaks at it.
// The breaks follow the German rules of thumb: one consonant between vowels
// begins the next syllable (Au-ßen), of several consonants only the last does
// (Tem-pe-ra-tur), unless the last ones begin a syllable together (Durch-fluss,
// Spei-cher). At least two letters stay on either side.
QString trennbar(const QString &text);

} // namespace trennung

#endif // TRENNUNG_H
