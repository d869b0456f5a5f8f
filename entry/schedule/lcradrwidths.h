// The widths of the payee lines of a bank journal's cheque layout ("L" + journal + ".TXT" in the
// data folder's "LCR\"): the address lines ($ADR1), the first and the second order line ($ORD1,
// $ORD2), each the untrimmed length of the text between its "$" and the next one.
#pragma once

#include <QString>

namespace kvb {

struct LcrAdrWidths {
    int adr = 0;
    int ord1 = 0;
    int ord2 = 0;
};

// All 0 when the file is missing; a later line of the file overrides an earlier one.
LcrAdrWidths GetLcrAdrWidths(const QString& journal);

// The widths a cheque panel gives its lines: the layout's, or 35, 35 and 0 without an $ADR1 field.
LcrAdrWidths ChequePanelWidths(const QString& journal);

// The same read from the file's text.
LcrAdrWidths ParseLcrAdrWidths(const QString& layout);

// The path of the journal's cheque layout file.
QString ChequeLayoutPath(const QString& journal);

} // namespace kvb
