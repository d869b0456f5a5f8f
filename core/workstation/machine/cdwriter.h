// Whether this machine can burn CDs, as the workstation's profile tells the maker. Windows answers
// by the user's CD burning area; here the kernel lists the optical drives and what each can do.
#pragma once

#include <QString>

namespace kvb {

// True when one of the drives that the kernel's optical-drive report lists writes CD-R discs.
// A machine without such a report (no optical drive, no driver) has none.
bool HasCdWriter();

// The same answer read from the text of that report: its "Can write CD-R:" line holds one flag per
// drive.
bool CdWriterListed(const QString& report);

} // namespace kvb
