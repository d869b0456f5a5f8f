// The lines of a participation to receive (GenereACCNOT2): the template "ACCNOT2" of a fellow
// notary's note filled with up to seven shares, each on a "7068" line of the template or on a copy
// of the last one used, and the settlement planned fifteen days after the accounting date.
#pragma once

#include "fees/note/feenote.h"

#include <QString>
#include <array>

namespace kvb {

struct FeeParticipationShare {
    QString label;
    QString base;        // a share whose base reads as 0 is left out
    QString series;      // series, or article reference under the 2016 and 2020 tariffs
    QString coefficient;
    QString percentage;
};

struct FeeParticipationFill {
    QString error;       // the template could not be read: nothing filled
    int filled = 0;      // the shares written
    QString plannedDate; // "Prévu le": the accounting date plus 15 days, "DD/MM/YYYY"
};

// Loads "ACCNOT2" into the note when its lines are not loaded yet, then writes the shares (the
// debtor warning kept quiet) and removes the empty "7068" lines left below the last one written.
FeeParticipationFill GenereACCNOT2(FeeNote& note, const std::array<FeeParticipationShare, 7>& shares);

// "Dupliquer ligne" on a participation line: the copy of the line's definition just under it, with
// a new identity and nothing computed or invoiced; its row.
int DuplicateParticipationLine(FeeNote& note, int row);

} // namespace kvb
