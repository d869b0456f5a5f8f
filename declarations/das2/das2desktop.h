// The built TD-DAS2 file placed on the desktop for the user to upload: a copy named after the
// moment it is made, replacing a copy of the same second.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvb {

// "YYYYMMDD-HHmmss - DAS2_<year>.txt".
QString Das2DesktopName(const QString& year, const QDateTime& when);

// Copies the file to the desktop under name; false when it could not be copied.
bool CopyDas2ToDesktop(const QString& path, const QString& name);

} // namespace kvb
