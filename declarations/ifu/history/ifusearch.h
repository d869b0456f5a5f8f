// The search through a grid of the IFU history window: the next or previous row that concerns the
// chosen account or beneficiary, with the messages at the ends of the list.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct IfuFindOutcome {
    int row = -1;        // the row selected (0-based), -1 when none
    QString message;     // a warning to show, "" when none
    QString title;       // "Recherche" or "Recherche du précédent"
    bool found() const { return row >= 0; }
};

// doFind / doFindPrevious over rowCount rows, current being the current row (-1 when none):
// forward from the first row (fromStart) or from the row after current, else backward from the
// row before current. When nothing matches, the current row is selected again when it matches,
// with "La fin de la liste est atteinte !" (forward) or "Le début de la liste est atteinte !"
// (backward); otherwise the subject ("Ce compte", "Ce bénéficiaire") + " ne figure pas dans la
// liste !".
IfuFindOutcome FindIfuRow(const std::function<bool(int)>& matches, int rowCount, int current, bool forward,
                          bool fromStart, bool beneficiary);

} // namespace kvb
