// The posting of lines an import built: under the workstations' posting lock, in the one
// transaction of SaveEcr. The entry number is given inside the lock, so two workstations never
// take the same one.
#pragma once

#include "entry/posting/postingline.h"
#include "entry/posting/saveecr.h"

#include <QString>
#include <functional>

namespace kvb {

struct ImportPostingResult {
    bool posted = false;
    qint32 firstEntry = 0;
    // Not posted: why (nothing was written). Posted: empty, or that the centralisation waits.
    QString message;
};

// post: the writes, run once the lock is held, whole or not at all; a database error or a
// PostingError becomes the result's message.
ImportPostingResult PostImportUnderLock(const std::function<SaveEcrResult()>& post);

// number: gives the lines their entry numbers once the lock is held; options go to SaveEcr.
ImportPostingResult PostImportedGrid(PostingGrid& grid, const std::function<void(PostingGrid&)>& number,
                                     const SaveEcrOptions& options = {});

} // namespace kvb
