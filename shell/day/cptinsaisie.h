// Whether an account is being typed: on a line of the open entry window, or else on a line of the
// workstation's entry draft waiting on disk. The account card then locks its reminder level.
#pragma once

#include "entry/posting/postingline.h"

#include <QString>

namespace kvb {

// grid: the open entry window's lines (typing line included), nullptr when it is not open: an
// account cell holding exactly code. Or else a record of the draft at draftPath whose account
// field, trimmed, is code. A missing or unreadable draft holds no account (and is not created).
bool IsCptInSaisie(const QString& code, const PostingGrid* grid, const QString& draftPath);

} // namespace kvb
