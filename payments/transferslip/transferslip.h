// The transfer slip run of one bank journal (PrintBordereauVirements) and the menu's pass over
// the journals that hold pending transfers.
#pragma once

#include <QString>

namespace kvb {

// advance 0: posted entries, 1: advance entries. Under lock-file record 11: the slip printed
// through the print dialog, "VRT.TXT" of the work folder written with the same transfers, and,
// once the user confirms the printed slip twice, the file handed over to the journal's ETEBAC
// path, the transfers marked as sent, the bank transmission offered and the remittance reference
// stored. A refused hand-over marks nothing.
void PrintBordereauVirements(int advance, qint32 journal);

// The work file of the run.
QString TransferWorkFile();

// "Edition des bordereaux de virements...": under the transfer-slip right, the slips of each
// journal holding posted or advance transfers; asks which kind when both wait.
void PrintTransferSlips();

} // namespace kvb
