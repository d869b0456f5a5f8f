// The parts of writing an account card back that come from its grids and composite boxes: the
// oppositions and the co-owners rewritten from the grid rows, and the last cheque-letter numbers
// split from their box ("12/34/56").
#pragma once

#include "accounts/saving/cptcardwrite.h"
#include "platform/db/recordset/recordset.h"

#include <array>

namespace kvb {

// OPPO rows of account num replaced by the grid's rows (new numbers at every save).
void RewriteOppositions(qint32 num, const std::vector<CptOppositionRow>& rows);

// INDIV rows of owner num replaced by the grid's rows for the owner classes 4112 and 4114; the
// account's INDIV flag says whether it has any.
void RewriteCoOwners(platform::db::Recordset cpt, qint32 num, const QString& classe,
                     const std::vector<CptCoOwnerRow>& rows);

// The three numbers of a DERNLC box: pieces split at "/", each read as a number from its start
// ("12/34" gives 12, 34, 0); without a mark, only the second and third (0) are given, the first
// staying the box text.
struct LastLetterNumbers {
    bool split = false;
    std::array<QString, 3> values;
};
LastLetterNumbers SplitLastLetterNumbers(const QString& text);

} // namespace kvb
