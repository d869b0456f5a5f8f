#include "declarations/ifu/history/ifusearch.h"

#include <algorithm>

namespace kvb {

IfuFindOutcome FindIfuRow(const std::function<bool(int)>& matches, int rowCount, int current, bool forward,
                          bool fromStart, bool beneficiary)
{
    IfuFindOutcome outcome;
    outcome.title = forward ? QStringLiteral("Recherche") : QStringLiteral("Recherche du précédent");
    const int step = forward ? 1 : -1;
    for (int row = forward ? (fromStart ? 0 : current + 1) : std::min(current, rowCount) - 1; row >= 0 && row < rowCount;
         row += step) {
        if (matches(row)) {
            outcome.row = row;
            return outcome;
        }
    }
    if (current >= 0 && current < rowCount && matches(current)) {
        outcome.row = current;
        outcome.message = forward ? QStringLiteral("La fin de la liste est atteinte !") : QStringLiteral("Le début de la liste est atteinte !");
    } else {
        outcome.message = (beneficiary ? QStringLiteral("Ce bénéficiaire") : QStringLiteral("Ce compte"))
                          + QStringLiteral(" ne figure pas dans la liste !");
    }
    return outcome;
}

} // namespace kvb
