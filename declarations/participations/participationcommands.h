// What the buttons of the participations windows write and type, without a window: the states of a
// participation (accepted with its planned date, settled or received), its deletion (its fee note
// stays), and the settlement or receipt line typed into the entry grid's last line.
#pragma once

#include "declarations/participations/participationlist.h"

#include <QString>

namespace kvb {

class EntryGrid;

// Due participations: the acceptance and planned dates cleared, the NOT2 note marked unfinished.
void ClearParticipationAcceptance(qint32 num, qint32 note);
// Due participations: the two dates as typed (a text that is not a date stores Null), the note
// finished or not.
void SetParticipationAcceptance(qint32 num, qint32 note, const QString& accepted, const QString& planned, bool finished);
// The settlement date (due) or date received (to receive); a text that is not a date stores Null.
void SetParticipationSettled(ParticipationKind kind, qint32 num, const QString& date);
// The participation row alone: its fee note, if any, stays.
void DeleteParticipation(ParticipationKind kind, qint32 num);

// The line a settlement or receipt types: journal (with the warning when it is missing or
// refused), account code, amount as plain text, voucher kind and label.
struct ParticipationEntryLine {
    QString journal;
    QString journalWarning;
    QString account;
    QString amount;
    QString voucher;
    QString label;
};

// The account of a due participation has its four bank fields filled.
bool ParticipationBankComplete(qint32 account);
// The kind preselected in the settlement choice: the transfer when the bank details are complete
// and the office sends EDI transfers.
bool ParticipationTransferPreselected(qint32 account);
// "Générer le règlement...": transfer chosen or the letter cheque; the row as the due list gives it.
ParticipationEntryLine ParticipationSettlementLine(const ParticipationRow& row, bool transfer);

enum class ParticipationReceipt { Cheque, Transfer, Cash };
// "Générer le reçu...": the row as the list to receive gives it.
ParticipationEntryLine ParticipationReceiptLine(const ParticipationRow& row, ParticipationReceipt kind);

enum class ParticipationTyping {
    Typed,   // the label holds the line's label, the focus on it
    Warned,  // the journal is missing or refused: the caller shows its warning
    Stopped, // a later cell kept the focus: what was typed stays
};
// Types the line into the grid's last line through its cells' handlers, each step going on only
// while the focus moved to the next cell. In debit/credit entry a settlement's amount goes, made
// positive, into the debit cell and a receipt's into the credit cell. "?BENEF" in the label
// becomes "A " + the line's payee when the office names it (parameter 213), else nothing.
ParticipationTyping TypeParticipationLine(EntryGrid& grid, const ParticipationEntryLine& line, bool receipt);

} // namespace kvb
