// Debit and credit sums of signed amounts (credit positive), each rounded as amounts are.
#pragma once

namespace kvb {

struct DebitCreditSums {
    double debit = 0;
    double credit = 0;

    // A negative amount adds its opposite to the debit, any other to the credit.
    void add(double amount);
};

} // namespace kvb
