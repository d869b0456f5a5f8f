// Reads and rewrites whole INI files so that several processes can share them: a writer holds an
// exclusive lock on the file while it reads, changes and replaces it, and replaces it by renaming
// a complete temporary file over it, so readers (who take no lock) see the old or the new file
// whole and no writer's change is lost.
#pragma once

#include "platform/os/ini/inidocument.h"
#include "platform/os/files/textfile.h"

#include <functional>

namespace platform {

// The document of the file; empty when the file is missing or cannot be read.
IniDocument LoadIniDocument(const QString& nativePath, TextEncoding encoding);

// Runs change on the file's document and writes the file back when change answers true. A missing
// file starts empty when createIfMissing, else nothing happens. Raises 70 when another writer
// keeps the file locked too long, and 53, 70, 75 or 76 when the file cannot be written.
void UpdateIniDocument(const QString& nativePath, TextEncoding encoding, bool createIfMissing,
                       const std::function<bool(IniDocument&)>& change);

} // namespace platform
