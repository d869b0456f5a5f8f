// DBEngine.CompactDatabase: a compacted copy of a closed database into a new file (VACUUM
// INTO), counters starting again after the highest value kept, as Jet's compaction does.
#pragma once

#include <QString>

namespace platform::db {

// 3204 when the destination exists, 3024 when the source is missing, 3045 while another
// process (or another open here) has the source open.
void CompactDatabase(const QString& source, const QString& destination);

} // namespace platform::db
