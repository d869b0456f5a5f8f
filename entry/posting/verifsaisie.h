// VerifSaisie: the last check of the whole grid before posting (and before the entry window may
// close): the empty typing line, the required cells of each line, what an advance entry may hold,
// one journal per entry, EDI transfer entries that are debits, the always-balanced journals, the
// internal-transfer account, and a receipt's cheques. It shows nothing: it answers the message and
// the cell to correct.
#pragma once

#include "entry/posting/postingline.h"

#include <QString>
#include <functional>

namespace kvb {

enum class EntryCell { None, Journal, Account, Amount, Piece, Code, LotCombo, Label, Credit };

// The cell to correct: a line of the grid (lines.size() is the typing line) and its cell.
struct VerifControl {
    size_t line = 0;
    EntryCell cell = EntryCell::None;
};

struct VerifResult {
    bool ok = true;
    QString message;
    VerifControl control;
};

// The checks of single cells that belong to the entry window: the journal/account compatibility
// (answers false with its message) and the amount cell's validation (shows its own message).
// An empty function is not asked.
struct VerifCellChecks {
    std::function<bool(const PostingLine& line, QString& message)> compatible;
    std::function<bool(size_t line)> validAmount;
};

// SetNUMLF: the lot or farm lease of every typed line whose lot combo is shown, from the text the
// combo shows, matched in the combo's list when it was read for the line's account, else in a list
// read for it; 0 on the other lines.
void SetNUMLF(PostingGrid& grid);

// Resolves the lots first (SetNUMLF). May change the grid as the checks say: an account that no longer exists is emptied, and a
// journal that differs inside an entry is set back to the entry's journal.
VerifResult VerifSaisie(PostingGrid& grid, const VerifCellChecks& checks = {});

} // namespace kvb
