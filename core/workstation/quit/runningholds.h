// How the main post and the update installer tell, without the logged-users file, that other
// copies of the program run: every running main program holds "Kvb-MultiSaisie" of the data folder, and every consultation
// post holds the consultation program file "KVBC.EXE" there, as Windows holds a program file
// while it runs. A hold is a one-byte lock of its own in the file, so that any number of
// workstations hold it together while none can take the whole file.
#pragma once

namespace kvb {

// Takes this workstation's hold: "KVBC.EXE" on a consultation post (when that file exists),
// "Kvb-MultiSaisie" (made when missing) otherwise. Kept until ReleaseRunningHold or the end of
// the program; errors are ignored.
void HoldRunningProgram();
void ReleaseRunningHold();

// The in-use tests, as the exclusive opening of each file answers: True when another
// workstation holds it (error 70). A missing file is not in use.
bool IsMultiSaisieInUse();
bool IsConsultationProgramInUse();
// Either program runs somewhere: the main program ("kvb") or its consultation name ("kvbc").
bool IsMainProgramInUse();

} // namespace kvb
