// Which copy of the program is running. The consultation and pre-fee posts run the same program
// under a second executable name, "Kvbc"; they take no lock without force and never say they are
// in entry.
#pragma once

#include <QString>

namespace kvb {

// The program's version as its windows, report headers and archives print it.
inline const QString ProgramVersionText = QStringLiteral("Version 6.0");

// The number of the receipt the administration gave for this version of the program.
inline const QString SoftwareReceiptId = QStringLiteral("18-2/6.0");

// The maker, as the help menu, the messages window and the incident messages name it.
inline const QString MakerTitle = QStringLiteral("WEX Talvo - Groupe Bremodin");

// The executable's name without folder or extension. The second name is a link to the same
// binary, so it is read from the command line as started, not from the file it resolves to.
QString ProgramExeName();
// For start-up when it knows better than the command line, and for tests; "" reads the command
// line again.
void SetProgramExeName(const QString& name);

// The executable name, upper-cased, is "KVBC".
bool IsConsultationPost();
// The executable name is "Kvb" (any case): the main post, which makes fee notes.
bool IsMainProgramPost();

// The running executable as the other workstations see it: program folder (Windows-style),
// executable name and ".exe".
QString ProgramExePath();

} // namespace kvb
