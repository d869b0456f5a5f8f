// The temporary EDI folders that each opening makes under "EDI-LOG\" of the data folder
// ("TMP" + the opening's date and time): those of earlier days are deleted at the next opening.
#pragma once

namespace kvb {

// Deletes, with all their content, the entries "EDI-LOG\TMP*" of the data folder that are not of
// today. An entry that cannot be deleted ends the purge quietly, leaving the rest for a later
// day. With showProgress, the progress window shows each name as it goes.
void PurgeTmpEdiLog(bool showProgress);

} // namespace kvb
