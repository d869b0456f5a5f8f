// The EDI log folders kept small: the loose text and XML files of "EDI-LOG\" and of its
// "RELEVES\", "ERR\" and "DDV\" folders (data folder) go into each folder's numbered zip archives
// ("EDI-LOG0001.zip", "RELEVES0001.zip", …), where they stay available.
#pragma once

namespace kvb {

// Text files first, into an archive that rolls over past 300 files or 10 MB, then XML files into
// the folder's last archive. "EDI-LOG\ANF_NUMSEQ.txt", the day sequence numbers still in use,
// keeps its content. The progress window shows only once a file is filed, and then stays at
// least two seconds. The flag of the callers changes nothing.
void ArchiveEdiLog(bool flag = true);

} // namespace kvb
