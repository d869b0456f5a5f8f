// The main post's request to the other workstations to quit before its backup: the file FINKVBC
// of the data folder, whose stamp each running copy answers in LoggedUsers.log.
#pragma once

#include <QString>

namespace kvb {

// Writes FINKVBC: the present "DD/MM/YYYY hh:mm:ss", followed by "*" unless plain; then sets
// KVB.INI [PARAM] FINKVBC to "1". The request is written whole to FINKVBC_R and copied onto
// FINKVBC, tried again for a few seconds while another workstation holds it; answers False (and
// leaves the INI key alone) when the request could not be written.
bool SignalCompanionQuit(bool plain);

// One line per workstation that answered the current request (CR LF between lines):
// "- <who> utilise la 'Prétaxe et consultation'" for a consultation post (Kvbc.exe), else
// "... 'Multi-saisie'". Empty without a request.
QString ListLoggedUsers();

// Deletes FINKVBC and writes KVB.INI [PARAM] FINKVBC = "0": the request is over. Errors ignored.
void WithdrawQuitSignal();

} // namespace kvb
