// A posted import file must not be posted again: it takes a new name, or goes, before the user
// is told the posting is done. When that fails the user is told which file to take away.
#pragma once

#include <QString>

namespace kvb {

// nativePath: the file posted; newName: the name it takes in its folder, empty to delete it.
// False with the French message when the file is still there under its old name.
bool RetireImportedFile(const QString& nativePath, const QString& newName, QString& message);

} // namespace kvb
