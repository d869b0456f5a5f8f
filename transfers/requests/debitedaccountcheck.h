// The checks of the account a transfer request debits: the restriction of requests while the
// accountant is absent, the kind of account a land-registry or salary request may debit, the
// account's type, the debit a client account may reach, and the roots of parameter 42 that must
// not meet the paying bank account. They read the account and the parameters and show nothing:
// the window applies the outcome.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// What the check knows of the request shown and of the journal list.
struct DebitedAccountContext {
    QString requestName; // column "Demande"
    double amount = 0;   // column "Montant"
    QString landOffice;  // column "Hypo."
    QStringList journalItems;
    int selectedJournal = -1;
    bool journalListEnabled = true;
    QString journalCode1; // the office journal's code, "" when none
};

// The absence of the accountant (parameter 257 at 1) limits requests to requisitions within the
// ceiling of parameter 258: the refusal's message, "" when the request may go on.
QString AccountantAbsenceRefusal(const QString& requestName, double amount);

struct DebitedAccountOutcome {
    qint32 num = 0;         // the account kept, 0 when refused
    QString message;        // the refusal, for the caller to show
    QString debtorWarning;  // shown as a warning; the account is kept
    QString taskCaption;
    int selectedJournal = -1;
    bool journalListEnabled = true;
};

// "Affaire liée au compte": the matter (AFF) of an auxiliary account, "" for a general account or none.
QString AuxiliaryAccountMatter(qint32 num);

// The account num found by the search (above 0) checked against the request.
DebitedAccountOutcome CheckDebitedAccount(const DebitedAccountContext& context, qint32 num);

} // namespace kvb
