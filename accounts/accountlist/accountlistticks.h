// The ticks of the account list: which listed accounts are ticked, how many, and the totals of
// their balances (debit balances as positive amounts); the account the last GetElem gave, which
// SupprimeElem takes off the list.
#pragma once

#include "accounts/accountlist/accountlistsearch.h"

#include <vector>

namespace kvb {

class AccountListTicks {
public:
    void SetRows(std::vector<AccountListRow> rows);
    const std::vector<AccountListRow>& Rows() const { return rows_; }
    int Count() const { return int(rows_.size()); }

    // Ticks an unticked row and unticks a ticked one, the totals following.
    void Toggle(int row);
    void TickAll();
    void UntickAll();
    void Invert();

    int TickedCount() const { return ticked_; }
    double TotalDebit() const { return totDeb_; }
    double TotalCredit() const { return totCre_; }

    // The first ticked row, -1 without one; its account becomes the current account.
    int GetElem();
    qint32 CurrentAccount() const { return current_; }
    // The row of the current account taken off the list (ticked: off the totals too); its index,
    // -1 when it is not listed.
    int SupprimeElem();

    // The row of an account, -1 when it is not listed.
    int RowOf(qint32 num) const;
    bool IsSelected(qint32 num) const;

private:
    void setTick(int row, bool ticked);

    std::vector<AccountListRow> rows_;
    int ticked_ = 0;
    double totDeb_ = 0;
    double totCre_ = 0;
    qint32 current_ = 0;
};

} // namespace kvb
