// The raw text output of receipts and letter-cheques. An office that keeps its DOS print program
// "MYTYPE.EXE" in the layout folder had its pieces sent as plain text to the printer's port. That
// program is never run here: its presence, or FORCE_MYTYPE, sends "LCR.TMP" as a raw job to the
// printer queue that "REDIR.INI" names for the printer.
#pragma once

#include <QString>

#include <functional>

namespace kvb {

// The queue a piece goes to as a raw text job, "" when it prints through the printer as usual.
// With KVB.INI FORCE_MYTYPE 1 and "MYTYPE.EXE" in the layout folder: the queue that "REDIR.INI"
// [PARAM] names for the printer, "LPT1" by default. With graphic output off and "MYTYPE.EXE"
// there: the queue "REDIR.INI" names for the printer, when it names one (it stands for the
// printer's port, which printers of this system do not show).
QString RawPieceQueue(const QString& printerName, bool graphicOutput);

// Sends the file to the queue as a raw job; True when the queue took it. The program installs
// LpRawJob at start-up; without a sender no raw job goes out.
using RawJobSender = std::function<bool(const QString& queue, const QString& file)>;
void InstallRawJobSender(RawJobSender sender);
const RawJobSender& InstalledRawJobSender();
bool SendRawJob(const QString& queue, const QString& file);

// The system's print command ("lp"), started without a shell.
bool LpRawJob(const QString& queue, const QString& file);

} // namespace kvb
