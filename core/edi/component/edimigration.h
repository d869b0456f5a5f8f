// Moving the office to another version of the CDC's EDI protocol (parameter 334): refused while
// transfers wait for validation or while a CDC bank journal still holds domestic bank details
// from "8.5" on; the invitation to activate version 11 once its update is installed; and the
// daily-closing control that the new deposit account's journal balances with the 4119 accounts.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// Run when the general parameters window saves another version. Sets the version in use to
// newVersion while it converts; on success writes parameter 334, says that the program will quit
// and answers true (the caller then ends the program). On refusal message holds why, the box is
// shown, the version in use is the old one again and false is answered.
bool MigrateCdcEdiVersion(const QString& newVersion, QString& message);

// On the main post of an EDI subscriber on version "9.1", with the current-year database open and
// "ANX\MAJ.TXT" asking for version 11: asks to activate it and, on Yes, runs
// openEdiParameters (the general parameters on their CDCNet-EDI page). With transfers pending,
// says why it cannot when explain is set.
void ProposeMigrationEdiV11(bool explain, const std::function<void()>& openEdiParameters);

// True when the new deposit account's journal (parameter 360) balances with the clients' 4119
// accounts, once its pending transfers and advance lines are counted, or when the control does
// not apply; else false with the difference in message.
bool CheckVirementsVs4119(QString& message);

} // namespace kvb
