// "Solde par perte/profit..." (DSldPP) without its window: an account cleared by writing its
// balance off in journal 70, a debit to exceptional losses with deductible VAT on the part the
// user says is subject to it, a credit to exceptional profits with collected VAT, and the CRPCEN
// contribution on the profit as a second entry in journal 00.
#pragma once

#include "entry/autoentries/autoentryaccount.h"
#include "entry/posting/postingline.h"

#include <QString>
#include <array>
#include <vector>

namespace kvb {

// A journal or a fixed account the dialog writes on.
struct ProfitLossAccount {
    qint32 num = 0;
    QString ncpt;
};

class ProfitLossBalance {
public:
    // Journals 00 and 70, the accounts of parameters 53, 54, 29 and 30 and the four VAT
    // accounts: "" when all are found, else the message naming the first one missing.
    QString Init();

    // What the object becomes when the balance is redrawn: losses for a debit, profits for a
    // credit, nothing for a balance of 0.
    static QString DefaultObject(double balance);

    AutoEntryRefusal OkRefusal(const QString& object) const;

    // The lines appended to the draft, the write-off keyed entryNo, the contribution entryNo + 1.
    // balance is S as shown; notSubject the part of a debit balance not subject to VAT (0 when
    // its field is hidden); the date (parameter 2) gives the rates and the VAT accounts' parity.
    std::vector<PostingLine> Lines(qint32 entryNo, const QString& object, double balance, double notSubject,
                                   const QString& date) const;

    // The balance split as the ZUQ edition takes it (AutoSldPP): the part written off to profits
    // or losses, the VAT base and the VAT, all signed like the balance, their sum the balance.
    struct Split {
        double written = 0;
        double base = 0;
        double vat = 0;
    };
    static Split SplitBalance(double balance, double notSubject, const QString& date);

    const ProfitLossAccount& journal70() const { return journal70_; }

    AutoEntryAccount account; // the account to clear

private:
    ProfitLossAccount journal00_;
    ProfitLossAccount journal70_;
    ProfitLossAccount losses_;       // parameter 53
    ProfitLossAccount profits_;      // parameter 54
    ProfitLossAccount crpcenDue_;    // parameter 29, class 4
    ProfitLossAccount crpcenCharge_; // parameter 30, class 6
    std::array<ProfitLossAccount, 2> deductible_; // [0] even months, [1] odd months
    std::array<ProfitLossAccount, 2> collected_;
};

} // namespace kvb
