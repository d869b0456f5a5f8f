// The launch of the bank-transmission program, an outside program named by the product ini
// (TALVO.INI [PATHAPP] ZNT). It is driven by a one-line request file "ZNT.TXT" beside it,
// "RUN=R" to fetch the bank statements or "RUN=V" to send the posted transfers, and deletes that
// file when it has finished.
#pragma once

#include <QString>

namespace kvb {

// The program's path text as the product ini names it, "C:\VEVAZUZ\ZNT\ZNT.LNK" by default.
QString TransmissionProgramPath();
// "ZNT.TXT" in the program's folder.
QString TransmissionRequestPath(const QString& program);

// 0 when the program does not exist (nothing asked); the answer when the user does not answer
// Yes to the question; 2 when the request file could not be written (its message shown). Mode
// "R": the program is started without a shell and waited for, yielding, until it deletes the
// request file or the progress window's "Annuler" is pressed; then Yes, or 0 when it could not
// be started. Any other mode: the request is written and Yes answered at once.
int LaunchTransmissionBanque(const QString& mode);

} // namespace kvb
