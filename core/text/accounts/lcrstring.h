// The payment-detail string an entry line carries: the bank details and transfer particulars of
// its payment, fields separated by TAB (character 9), in this order:
//  1 account type ("CAV/DCN")   2 bank code      3 branch code     4 account number
//  5 RIB key                    6 bank name      7 agency          8 beneficiary
//  9 format ("0" RIB, "1" IBAN) 10 IBAN          11 BIC            12 beneficiary country
// 13 settlement code           14 agency postcode 15 agency town
// 16 urgent transfer ("0"/"1") 17 effective date 18 payment type code 19 its label
// 20 payment nature code       21 its label      22 ordering party 23 ultimate beneficiary
// A journal's bank details make the first 15 fields; the transfer dialog writes all 23 and a
// final TAB. A missing trailing field reads as "".
#pragma once

#include <QString>

namespace kvb {

// The string's fields as ParseLcrString hands them out.
struct PaymentDetails {
    QString accountType;
    QString bank;
    QString branch;
    QString account;
    QString key;
    QString bankName;
    QString agency;
    QString beneficiary;
    int format = 0;
    QString iban;
    QString bic;
    QString country;
    int settlementCode = 0;
    QString postcode;
    QString town;
    // Fields 18 to 23. A member holding "--" when ParseLcrString is called is not wanted: it
    // keeps "--" and the field goes to the next member.
    QString paymentTypeCode;
    QString paymentTypeLabel;
    QString paymentNatureCode;
    QString paymentNatureLabel;
    QString orderingParty;
    QString ultimateBeneficiary;
};

// Fills details from the string. The urgent flag and the effective date are not returned; a
// date met where the payment type code is due (strings of older releases) leaves the code empty,
// the next field being still the label. The format always comes out as 1 (IBAN).
void ParseLcrString(const QString& text, PaymentDetails& details);

// The string as the payment-details dialog writes it: the 23 fields, details' format as it
// stands, urgent ("0" or "1") and the wished date as fields 16 and 17, and a TAB after the last.
QString WriteLcrString(const PaymentDetails& details, const QString& urgent, const QString& wishedDate);

// The branch box of the dialog: the branch name on its first line, the postcode and town on its
// second (CR LF between). A second line beginning with five digits gives them as the postcode and
// the rest, trimmed, as the town; otherwise the whole line is the town.
struct BranchBox {
    QString agency;
    QString postcode;
    QString town;
};
BranchBox SplitBranchBox(const QString& box);
// The box shown for the fields: the branch name, CR LF, postcode and town joined by a blank, trimmed.
QString JoinBranchBox(const BranchBox& branch);

} // namespace kvb
