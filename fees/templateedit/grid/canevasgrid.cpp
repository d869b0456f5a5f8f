#include "fees/templateedit/grid/canevasgrid.h"

#include <algorithm>

namespace kvb {

bool CanAccountStarts(const QString& account, std::initializer_list<const char*> roots)
{
    for (const char* root : roots)
        if (account.startsWith(QLatin1String(root)))
            return true;
    return false;
}

QString CanevasGrid::Cell(int row, CanCol col) const
{
    if (row < 1 || row > RowCount())
        return {};
    return rows_[std::size_t(row - 1)].cells[std::size_t(col)];
}

void CanevasGrid::SetCell(int row, CanCol col, const QString& text)
{
    if (row >= 1 && row <= RowCount())
        rows_[std::size_t(row - 1)].cells[std::size_t(col)] = text;
}

int CanevasGrid::Rubric(int row) const
{
    return row >= 1 && row <= RowCount() ? rows_[std::size_t(row - 1)].rubric : RubricNone;
}

void CanevasGrid::SetRubric(int row, int rubric)
{
    if (row >= 1 && row <= RowCount())
        rows_[std::size_t(row - 1)].rubric = rubric;
}

int CanevasGrid::InsertRow(int row)
{
    row = std::clamp(row, 1, RowCount() + 1);
    rows_.insert(rows_.begin() + (row - 1), Row{});
    return row;
}

void CanevasGrid::RemoveRow(int row)
{
    if (row >= 1 && row <= RowCount())
        rows_.erase(rows_.begin() + (row - 1));
}

void CanevasGrid::SwapRows(int a, int b)
{
    if (a >= 1 && b >= 1 && a <= RowCount() && b <= RowCount())
        std::swap(rows_[std::size_t(a - 1)], rows_[std::size_t(b - 1)]);
}

void CanevasGrid::Clear()
{
    rows_.clear();
    deleted_.clear();
    groups_.Clear();
}

FeeNote::Placement CanevasGrid::GetNewPos(const QString& account, const QString& fileName)
{
    fileName_ = fileName;
    return groups_.GetNewPos(account, fileName);
}

void CanevasGrid::recalculeNEXT()
{
    groups_.Clear();
    for (int r = 1; r <= RowCount(); ++r)
        groups_.GetNewPos(Cell(r, CanCol::Compte), fileName_);
}

void CanevasGrid::RenumLignes(int firstRow)
{
    for (int r = std::max(firstRow, 1); r <= RowCount(); ++r)
        SetCell(r, CanCol::Num, QString::number(r + 100).right(2));
}

} // namespace kvb
