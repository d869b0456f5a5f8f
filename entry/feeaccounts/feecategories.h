// The categories of the general accounts met on fee notes, by account number: treasury (442),
// emoluments (706 but 7064, 708, 709, 6), fees (7064), VAT (445), disbursements (the rest).
#pragma once

#include <QString>

namespace kvb {

// The category number with its name: 1 "TRESOR", 2 "EMOLUMENTS", 3 "HONORAIRES", 4 "DEBOURS",
// 5 "TVA".
int GetNatureCptTaxe(const QString& accountNumber, QString& natureName);

// The next free column of each group of a fee statement, whose columns run treasury,
// disbursements, fee accounts, VAT.
struct FeeStatementColumns {
    int treasuryNext = 0;
    int disbursementNext = 0;
    int feeNext = 0;
    int vatNext = 0;
};

// The column at which a newly met account is inserted and its kind (1 treasury, 2 disbursement,
// 3 emoluments, 4 fees, 5 VAT); the counters of its group and of the groups after it advance.
// The exceptional-loss and exceptional-profit accounts count as fee accounts.
void GetColCptTaxe(const QString& accountNumber, int& column, int& kind, FeeStatementColumns& next);

} // namespace kvb
