// Several offices sharing one data folder: Offices\Offices.txt lists them by CRPCEN number, and
// the login then offers the choice of the office and keeps the user chosen for the whole run.
#pragma once

#include <QString>

namespace kvb {

// The open database's office (its CRPCEN, parameter 16) is one of Offices.txt.
bool IsMultiOfficeMode();

// The list entry of the last login of this run in multi-office mode; "" before any.
QString LastOfficeLoginEntry();
void RememberOfficeLoginEntry(const QString& entryText);

} // namespace kvb
