// PrintAvisOpere: the document of one CDCNet-EDI transfer drawn into the print job its caller has
// opened: the preparatory document the office signs before the sending, or the notice of the
// executed transfer, which puts above the office's part the bank's own (logo, validators, state
// message, CDC references and the accounts the bank executed).
#pragma once

#include <QString>

namespace kvb {

enum class TransferDocKind { Preparatory = 0, Notice = 1 };

// The transfer whose first row is row num of table ("VIREMENTS" or "VRTVALID"). pageCounter is
// the caller's: one more for every page begun, printed as the page number. Nothing is drawn when
// the transfer has no row. The report header's offset is back to 0 afterwards.
void PrintAvisOpere(TransferDocKind kind, const QString& table, qint32 num, qint16& pageCounter);

// The page geometry the callers and the tests read the job with.
namespace noticepage {
inline constexpr int Line = 14;
inline constexpr int Left = 10;
inline constexpr int Right = 735;
inline constexpr int BankRowsLimit = 60;       // the line past which the bank's table goes on a new page
inline constexpr int OfficeLimitBelowBank = 18; // the office rows' line limit under the bank part
inline constexpr int OfficeLimit = 50;
} // namespace noticepage

} // namespace kvb
