// "Virement financier..." (DVrtBQ) without its window: an amount moved from one bank or cash
// journal to another through the transit account 58000000, one entry in each journal; or, for a
// CDCNet-EDI transfer ("E"), one line in the source journal on the destination's bank account.
#pragma once

#include "entry/posting/postingline.h"

#include <QString>
#include <functional>
#include <vector>

namespace kvb {

// A journal slot of the dialog: its CPT row, "NCPT - LIB" and the money in the bank.
struct FinancialJournal {
    qint32 num = 0;
    QString code;  // JL as stored
    QString label; // NCPT + " - " + LIB
    double balance = 0;
};

class FinancialTransfer {
public:
    // The transit account: "" when found, else the message naming it (error box, "Impossible").
    QString Init();

    // A bank or cash journal typed as code: its row with its balance before the grid's lines
    // (DEBIT - CREDIT), or num 0 with the message refusing it (none when the deposit-journal guard
    // refused it with its own box).
    static FinancialJournal FindJournal(const QString& code, QString& message);

    // The destination journal changed: its payee block is taken again when next needed.
    void SetDestination(const FinancialJournal& journal);

    // The piece field: upper-cased, trimmed and without quotes, then checked and numbered on
    // seven digits ("L12" is "L0000012"); the message refusing it, "" when accepted.
    QString NormalisePiece(QString& piece) const;

    // A piece "L", "V" or "E" whose payment details are still missing (for "L" the payee name,
    // for "V" and "E" the payment-detail string).
    bool NeedsDetails(const QString& piece) const;
    // The payee block and payment-detail string of the destination journal, where still empty,
    // and the office's name and town.
    void LoadPayee();

    // The CDCNet-EDI transfer: piece "E" while the office subscribes to it.
    static bool Edi(const QString& piece);

    // The lines appended to the draft: the source entry keyed entryNo and the destination one
    // entryNo + 1; or the single EDI line keyed ediKey (nothing when the destination journal's
    // row is gone).
    std::vector<PostingLine> Lines(qint32 entryNo, qint32 ediKey, double amount, const QString& piece,
                                   const QString& object) const;

    qint32 transit() const { return transit_; }

    FinancialJournal source;
    FinancialJournal destination;
    // The payee block of the first line (sAdr, sOrd, sRem12345, sBQ), as the payment-details
    // dialog leaves it.
    PostingLine payee;

private:
    qint32 transit_ = 0;
};

// "Couvertures des fonds...": the funds-coverage simulation of a transfer between two journals
// (codes), which the reports put in place since the dashboard it computes lies above the entries.
// Shown or only computed, it answers whether "Virer" was chosen and the amount it would transfer.
struct CoverageAnswer {
    bool transfer = false;
    double amount = 0;
};
using CoverageSimulator =
    std::function<CoverageAnswer(const QString& sourceCode, const QString& destinationCode, double amount, bool show)>;
CoverageSimulator& FundsCoverageSimulator();

} // namespace kvb
