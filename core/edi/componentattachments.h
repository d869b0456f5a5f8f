// Files handed to the maker's components, kept per office under its components folder.
#pragma once

#include <QString>

namespace kvb {

// When source exists, copies it into OfficeFolders().Components + number + "\" (made as needed),
// its file name with every find replaced by replacement (unless either is "***") and prefix put
// in front (unless it is "***"). Answers False when the source is missing, the office folders are
// not set yet (InitOfficeFolders) or the copy failed.
bool CopyToComponentsFolder(int number, const QString& source, const QString& prefix, const QString& find,
                            const QString& replacement);

} // namespace kvb
