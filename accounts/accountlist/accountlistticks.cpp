#include "accounts/accountlist/accountlistticks.h"

#include <cmath>

namespace kvb {

void AccountListTicks::SetRows(std::vector<AccountListRow> rows)
{
    rows_ = std::move(rows);
    for (AccountListRow& row : rows_)
        row.ticked = false;
    ticked_ = 0;
    totDeb_ = 0;
    totCre_ = 0;
}

void AccountListTicks::setTick(int row, bool ticked)
{
    AccountListRow& line = rows_[std::size_t(row)];
    if (line.ticked == ticked)
        return;
    line.ticked = ticked;
    const double sign = ticked ? 1 : -1;
    ticked_ += ticked ? 1 : -1;
    const double solde = line.Solde();
    if (solde < 0)
        totDeb_ += sign * std::fabs(solde);
    else
        totCre_ += sign * solde;
}

void AccountListTicks::Toggle(int row)
{
    if (row >= 0 && row < Count())
        setTick(row, !rows_[std::size_t(row)].ticked);
}

void AccountListTicks::TickAll()
{
    for (int row = 0; row < Count(); ++row)
        setTick(row, true);
}

void AccountListTicks::UntickAll()
{
    for (int row = 0; row < Count(); ++row)
        setTick(row, false);
    // Nothing ticked: the totals are exactly 0, whatever rounding the sums left.
    totDeb_ = 0;
    totCre_ = 0;
}

void AccountListTicks::Invert()
{
    for (int row = 0; row < Count(); ++row)
        Toggle(row);
}

int AccountListTicks::GetElem()
{
    for (int row = 0; row < Count(); ++row) {
        if (rows_[std::size_t(row)].ticked) {
            current_ = rows_[std::size_t(row)].num;
            return row;
        }
    }
    current_ = 0;
    return -1;
}

int AccountListTicks::SupprimeElem()
{
    const int row = RowOf(current_);
    if (row < 0)
        return -1;
    setTick(row, false);
    rows_.erase(rows_.begin() + row);
    return row;
}

int AccountListTicks::RowOf(qint32 num) const
{
    for (int row = 0; row < Count(); ++row) {
        if (rows_[std::size_t(row)].num == num)
            return row;
    }
    return -1;
}

bool AccountListTicks::IsSelected(qint32 num) const
{
    const int row = RowOf(num);
    return row >= 0 && rows_[std::size_t(row)].ticked;
}

} // namespace kvb
