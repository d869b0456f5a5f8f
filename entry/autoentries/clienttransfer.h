// "Virement client..." (DVrtCli) without its window: an amount moved from one client account to
// another through journal 41, and the capital-gains tax the receiving client pays as a second
// entry in journal 70 towards the tax account of parameter 209.
#pragma once

#include "entry/autoentries/autoentryaccount.h"
#include "entry/posting/postingline.h"
#include "entry/reversal/accounttransferchecks.h"

#include <QString>
#include <vector>

namespace kvb {

// The fields of the dialog as typed: 0 "Du compte", 1 "Au compte", 2 "Montant", 3 "Objet",
// 4 "Impôt sur plus-value".
struct ClientTransferFields {
    QString amount;
    QString object;
    QString tax;
};

class ClientTransfer {
public:
    // Journals 41 and 70 and, outside the rent-management edition, the tax account: "" when all
    // are found, else the message naming the one missing (error box, "Ecriture automatique").
    QString Init(bool rentEdition);

    // The account check of this dialog: the account reserved to the CDC transfers is refused.
    static QString AccountRefusal(const QString& code);

    // After the amount field's normalisation, a user of profile 5 may not leave the debited
    // client beyond his debit threshold: the message, "" when allowed.
    QString DebitLimitRefusal(double amount) const;

    // "Le client … devient débiteur !" when the transfer leaves the first client, else the
    // second, in debit; "" otherwise.
    QString DebtorWarning(double amount) const;

    AutoEntryRefusal OkRefusal(const ClientTransferFields& fields) const;

    // The lines appended to the draft, the first entry keyed entryNo, the tax entry entryNo + 1.
    std::vector<PostingLine> Lines(qint32 entryNo, const ClientTransferFields& fields) const;

    qint32 journal41() const { return accounts_.journal41; }
    const QString& journal41Account() const { return accounts_.journal41Account; }

    AutoEntryAccount from; // slot 1, debited
    AutoEntryAccount to;   // slot 2, credited

private:
    AccountTransferAccounts accounts_;
    QString taxCode_; // parameter 209
};

} // namespace kvb
