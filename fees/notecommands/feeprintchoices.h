// The invoice choices of a fee note's prints tab (InitCombo3): the invoices offered for a
// duplicate and the statement ticked by default.
#pragma once

#include <QStringList>

namespace kvb {

struct FeePrintChoices {
    QStringList invoices;     // List2
    bool definitive = false;  // "Décompte définitif" ticked
    bool provisional = false; // "Décompte provisoire" ticked
};

// invoiceCombo: the entries of the note's invoice combo, the first being the note itself;
// summaryTicked: "Décompte résumé" is already ticked.
FeePrintChoices InitCombo3(const QStringList& invoiceCombo, bool closed, bool summaryTicked);

} // namespace kvb
