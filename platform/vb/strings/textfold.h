// Character-level folding shared by the string functions and Like; the public face of the fold
// is FoldForCompare/CompareFolded in strings.h.
#pragma once

#include <QStringView>

namespace platform::textfold {

// The fold of one UTF-16 unit: one or two units (the second 0 when there is none).
struct Folded {
    char16_t first;
    char16_t second;
};
Folded FoldChar(char16_t unit);

// How many units of text, taken from its start, fold to exactly the fold of prefix; -1 when the
// text does not begin with it. Ends only on a whole character of text.
qsizetype FoldedPrefixLength(QStringView text, QStringView prefix);

} // namespace platform::textfold
