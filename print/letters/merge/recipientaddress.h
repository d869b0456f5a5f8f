// The address of a letter's recipient as the letters read it: an account's letter address and
// figures, a third party of the directory, a party of an account (with the IFU beneficiary's
// civility and correspondent), and the bank details of the CDC journal's account.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kvb {

struct RecipientAddress {
    QStringList lines = QStringList(5);
    QString title; // the salutation
};

struct AccountLetterData {
    RecipientAddress address; // its title is the account's TITRE, empty as it may be
    QString reference;        // REF
    QString business;         // AFF
    QString email;            // JFC_EMAIL
    double balance = 0;       // CREDIT - DEBIT
};

std::optional<AccountLetterData> ReadAccountLetterData(int account);
// Line 1 ADR1 (REF when empty), 2 and 3 ADR2 and ADR3, 5 postcode and locality; "Madame, Monsieur".
std::optional<RecipientAddress> ReadThirdPartyAddress(int thirdParty);
// The party, or its correspondent when it has one; an IFU beneficiary is named with its civility.
// Line 4 postcode and locality, line 5 the country unless "FRANCE"; "Madame, Monsieur" when it
// has no title.
std::optional<RecipientAddress> ReadPartyAddress(int party);

struct CdcBankDetails {
    // Bank code, branch code, account, key, bank name, and the agency when it is not a number.
    QStringList items = QStringList(6);
    QString iban;
    QString bic;
};
// The account whose journal is the CDC journal (parameter 63); empty values when there is none.
CdcBankDetails ReadCdcBankDetails();

} // namespace kvb
