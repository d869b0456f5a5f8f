// Making a folder with every missing folder above it.
#pragma once

#include <QString>

namespace kvb {

// path: a folder path text of the system, with or without its final "\". Creates the missing
// folders down to it. Errors are ignored: an existing folder, a text without any "\" or a path
// that cannot be made leave things as they are.
void MakeDirPath(const QString& path);

} // namespace kvb
