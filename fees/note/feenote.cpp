/*
 * Holds the grid's rows in memory and gives access to them by 1-based row and column. Cell,
 * SetCell and the colour and grey accessors go through row(), which throws on a row outside the
 * note. SumLines reads the other lines for the formula of the current one, so the current row must
 * be set before a line is computed.
 */
#include "fees/note/feenote.h"

#include "core/amounts/amounts.h"
#include "core/records/tariff/tariffvintage.h"
#include "entry/feeaccounts/crpcenroots.h"
#include "platform/vb/variant/conversions.h"

#include <algorithm>
#include <stdexcept>

namespace kvb {

QStringList FeeColumnHeaders()
{
    // The order must match FeeCol, whose values index these texts as well as the cells.
    return QStringLiteral("*#Compte#Nature#Qté/Assiette#Tarif#Série#Coeff./Prix#Total#Neuf#Nego#Type#Mt#ID#Qt#PasMod#Min#"
                          "LIGNES_TAXE.NUM")
        .split(u'#');
}

void FeeNote::SetMillesimeTarif()
{
    header.millesime = GetMillesimeSuivantDate(header.decreeOption, header.deedDate);
}

QString FeeNote::ComputationTabCaption() const
{
    if (header.deedDate.trimmed().isEmpty())
        return QStringLiteral("Calculs");
    return QStringLiteral("Calculs (suivant ") + GetLibDecretSuivantMillesime(header.millesime, false) + u')';
}

FeeNote::Row& FeeNote::row(int row)
{
    if (row < 1 || row > RowCount())
        throw std::out_of_range("fee note row");
    return rows_[static_cast<size_t>(row - 1)];
}

const FeeNote::Row& FeeNote::row(int row) const
{
    return const_cast<FeeNote*>(this)->row(row);
}

QString FeeNote::Cell(int r, FeeCol col) const
{
    return row(r).cells[static_cast<size_t>(col)];
}

void FeeNote::SetCell(int r, FeeCol col, const QString& text)
{
    row(r).cells[static_cast<size_t>(col)] = text;
}

bool FeeNote::Greyed(int r, FeeCol col) const
{
    return (row(r).greyed >> static_cast<int>(col)) & 1U;
}

void FeeNote::SetGreyed(int r, FeeCol col, bool greyed)
{
    const unsigned bit = 1U << static_cast<int>(col);
    // One bit per column: Qte is column 3, so its bit is 8.
    row(r).greyed = greyed ? row(r).greyed | bit : row(r).greyed & ~bit;
}

int FeeNote::ColourClass(int r) const
{
    return row(r).colourClass;
}

void FeeNote::SetColourClass(int r, int colourClass)
{
    row(r).colourClass = colourClass;
}

int FeeNote::InsertRow(int r)
{
    // With 5 rows, a request for row 9 gives row 6, so callers must use the returned row. The
    // current row is not moved; the caller adjusts it.
    r = std::clamp(r, 1, RowCount() + 1);
    rows_.insert(rows_.begin() + (r - 1), Row{});
    return r;
}

void FeeNote::RemoveRow(int r)
{
    // Called for its range check alone, which must come before the erase.
    row(r);
    rows_.erase(rows_.begin() + (r - 1));
    if (current_ > RowCount())
        current_ = RowCount();
}

void FeeNote::Clear()
{
    rows_.clear();
    current_ = 0;
    groupNext_.fill(1);
    vatPlaced_ = false;
}

int FeeNote::GetUniqueID() const
{
    int highest = 0;
    // A blank identity counts as 0, so an empty note starts at 1.
    for (const Row& line : rows_)
        highest = std::max(highest, static_cast<int>(platform::Val(line.cells[static_cast<size_t>(FeeCol::Id)])));
    return highest + 1;
}

double FeeNote::SumLines(Sum kind, const QString& root) const
{
    double sum = 0;
    for (int r = 1; r <= RowCount(); ++r) {
        // The line being computed must not feed its own sum.
        if (r == current_)
            continue;
        const Row& line = rows_[static_cast<size_t>(r - 1)];
        const QString& account = line.cells[static_cast<size_t>(FeeCol::Compte)];
        if (!account.startsWith(root))
            continue;
        if (kind == Sum::Tot709 && (account.startsWith(u"70964") || IsCptRemiseCRPCEN(account)))
            continue;
        sum += ParseMt(line.cells[static_cast<size_t>(FeeCol::Total)]);
        // Other kinds count only what is left to invoice: a Total of 500 with 200 in Mt adds 300.
        if (kind != Sum::Cum)
            sum -= ParseMt(line.cells[static_cast<size_t>(FeeCol::Mt)]);
    }
    return sum;
}

} // namespace kvb
