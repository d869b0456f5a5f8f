// "Virement hypothèques & cadastre..." (DHypo) without its window: an amount moved from a client to
// a land-registry service account ("hypothèques" or "cadastre") as one entry of journal 70.
#pragma once

#include "entry/autoentries/autoentryaccount.h"
#include "entry/posting/postingline.h"

#include <QString>
#include <vector>

namespace kvb {

// The fields as typed: "Montant" (the client's debit in debit/credit mode), "Crédit client" (debit/
// credit mode only) and "Objet".
struct LandRegistryTransferFields {
    QString amount;
    QString credit;
    QString object;
};

class LandRegistryTransfer {
public:
    // Journal 70: "" when found, else the message of the error box ("Ecriture automatique").
    QString Init();

    // The signed amount S: positive debits the client. In debit/credit mode the debit column when
    // not 0, else minus the credit column.
    static double SignedAmount(const LandRegistryTransferFields& fields, bool debitCredit);

    // The account of slot index (0 the client, 1 the land-registry account) checked again as its box
    // checks it: an ordinary account, not the CDC account, compatible with journal 70, not a
    // consignment account (whose refusal shows its own message: an empty message then).
    AutoEntryRefusal AccountRecheck(int index) const;

    // A profile-5 user may not leave a client debtor beyond his threshold: the message, "" when
    // allowed. signedAmount is the box's amount (s < 0 debits the land-registry account).
    QString DebitLimitRefusal(double signedAmount) const;

    // "Le client … devient débiteur !" when the client's balance after the lines is negative.
    QString DebtorWarning(double amount) const;

    AutoEntryRefusal OkRefusal(const LandRegistryTransferFields& fields, bool debitCredit) const;

    // "HYPO", "CADASTRE" or the whole trimmed name of the land-registry account.
    QString ServiceWord() const;

    // The client line then the land-registry line, both of entry entryNo.
    std::vector<PostingLine> Lines(qint32 entryNo, const LandRegistryTransferFields& fields, bool debitCredit) const;

    qint32 journal() const { return journal_; }
    const QString& journalAccount() const { return journalAccount_; }

    AutoEntryAccount client;   // slot 0
    AutoEntryAccount registry; // slot 1

private:
    qint32 journal_ = 0;
    QString journalAccount_; // NCPT of journal 70, for the journal-compatibility check
};

} // namespace kvb
