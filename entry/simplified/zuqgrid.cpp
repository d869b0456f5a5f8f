#include "entry/simplified/zuqgrid.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

QStringList zuqEmptyRow()
{
    QStringList row;
    for (int i = 0; i < zuqcol::Count; ++i)
        row << QString();
    return row;
}

int zuqOtherSide(int column)
{
    return column == zuqcol::Debit ? zuqcol::Credit : zuqcol::Debit;
}

int zuqNumColumn(int column)
{
    return column == zuqcol::Debit ? zuqcol::DebitNum : zuqcol::CreditNum;
}

int zuqBalanceColumn(int column)
{
    return column == zuqcol::Debit ? zuqcol::DebitBalance : zuqcol::CreditBalance;
}

} // namespace

ZuqGrid::ZuqGrid()
{
    Reset();
}

QStringList ZuqGrid::Headers()
{
    QStringList headers{QStringLiteral("*"),       QStringLiteral("Compté débité"), QStringLiteral("Compte crédité"),
                        QStringLiteral("Pièce"),   QStringLiteral("Libellé"),       QStringLiteral("Montant"),
                        QStringLiteral("Analytique")};
    for (int i = 7; i < zuqcol::Count; ++i)
        headers << QString::number(i);
    return headers;
}

void ZuqGrid::Reset()
{
    rows_.clear();
    rows_.push_back(Headers());
    AddRow();
}

QString ZuqGrid::Text(int row, int column) const
{
    return row >= 0 && row < Rows() && column >= 0 && column < zuqcol::Count ? rows_[size_t(row)][column] : QString();
}

void ZuqGrid::SetText(int row, int column, const QString& text)
{
    if (row > 0 && row < Rows() && column >= 0 && column < zuqcol::Count)
        rows_[size_t(row)][column] = text;
}

void ZuqGrid::AddRow()
{
    rows_.push_back(zuqEmptyRow());
}

void ZuqGrid::RemoveRow(int row)
{
    if (row > 0 && row < Rows())
        rows_.erase(rows_.begin() + row);
    if (Rows() == 1)
        AddRow();
}

qint32 ZuqGrid::Num(int row, int column) const
{
    return qint32(platform::Val(Text(row, zuqNumColumn(column))));
}

void ZuqGrid::ClearAccount(int row, int column)
{
    SetText(row, column, QString());
    SetText(row, zuqNumColumn(column), QStringLiteral("0"));
    SetText(row, zuqBalanceColumn(column), QString());
}

bool ZuqGrid::SetAccount(int row, int column, qint32 num, const QString& code, double balance, QString& message)
{
    SetText(row, zuqNumColumn(column), QString::number(num));
    if (row > 1) {
        const qint32 debit = Num(row, zuqcol::Debit);
        const qint32 credit = Num(row, zuqcol::Credit);
        const qint32 first[] = {Num(1, zuqcol::Debit), Num(1, zuqcol::Credit)};
        const auto common = [&first](qint32 account) { return account == first[0] || account == first[1]; };
        if (debit > 0 && credit > 0 && !common(debit) && !common(credit)) {
            SetText(row, zuqNumColumn(column), QStringLiteral("0"));
            message = QStringLiteral("Le compte débité ou le compte crédité de cette ligne doit être commun à un des comptes "
                                     "mouvementés à la première ligne.");
            return false;
        }
    }
    SetText(row, column, code);
    SetText(row, zuqBalanceColumn(column), FormatNum(balance, AmountFormat()));
    if (row == 2) {
        // The second line fixes the side of every later line.
        const int other = zuqOtherSide(column);
        ClearAccount(row, other);
        for (int later = 3; later < Rows(); ++later) {
            if (Num(later, other) <= 0)
                continue;
            SetText(later, column, Text(later, other));
            SetText(later, zuqNumColumn(column), Text(later, zuqNumColumn(other)));
            SetText(later, zuqBalanceColumn(column), Text(later, zuqBalanceColumn(other)));
            ClearAccount(later, other);
        }
    }
    return true;
}

void ZuqGrid::SetPiece(const QString& piece)
{
    for (int row = 1; row < Rows(); ++row) {
        if (HasAccount(row))
            SetText(row, zuqcol::Piece, piece);
    }
}

double ZuqGrid::Total(int row) const
{
    double total = 0;
    for (int i = 1; i <= row && i < Rows(); ++i)
        total += ParseMt(Text(i, zuqcol::Amount));
    return RoundMtFormat(total, 0);
}

ZuqLineBalances ZuqGrid::Balances(int row) const
{
    ZuqLineBalances shown;
    const int sides[] = {zuqcol::Debit, zuqcol::Credit};
    for (int s = 0; s < 2; ++s) {
        // The line's own account on that side, else the first line's.
        const int source = row == 1 || Num(row, sides[s]) > 0 ? row : 1;
        shown.account[s] = Num(source, sides[s]);
        shown.code[s] = Text(source, sides[s]);
        shown.before[s] = ParseMt(Text(source, zuqBalanceColumn(sides[s])));
        double after = shown.before[s];
        for (int i = 1; i <= row && i < Rows(); ++i) {
            const double amount = ParseMt(Text(i, zuqcol::Amount));
            const qint32 debit = Num(i, zuqcol::Debit) > 0 ? Num(i, zuqcol::Debit) : Num(1, zuqcol::Debit);
            const qint32 credit = Num(i, zuqcol::Credit) > 0 ? Num(i, zuqcol::Credit) : Num(1, zuqcol::Credit);
            if (shown.account[s] > 0 && debit == shown.account[s])
                after -= amount;
            if (shown.account[s] > 0 && credit == shown.account[s])
                after += amount;
        }
        shown.after[s] = RoundMtFormat(after, 0);
    }
    shown.total = std::abs(Total(row));
    return shown;
}

void ZuqGrid::DropEmptyLastLine()
{
    if (Rows() > 2 && !HasAccount(Rows() - 1))
        rows_.pop_back();
}

std::vector<ZuqOperation> ZuqGrid::Operations() const
{
    std::vector<ZuqOperation> operations;
    for (int j = 1; j < Rows(); ++j) {
        ZuqOperation operation;
        const bool ownDebit = !Text(j, zuqcol::Debit).trimmed().isEmpty();
        const int debitRow = ownDebit ? j : 1;
        const int creditRow = ownDebit ? 1 : j;
        operation.debit = Num(debitRow, zuqcol::Debit);
        operation.debitCode = Text(debitRow, zuqcol::Debit);
        operation.credit = Num(creditRow, zuqcol::Credit);
        operation.creditCode = Text(creditRow, zuqcol::Credit);
        operation.piece = Text(1, zuqcol::Piece);
        operation.label = Text(j, zuqcol::Label);
        operation.amount = ParseMt(Text(j, zuqcol::Amount));
        operation.vat = Text(j, zuqcol::Vat) == QLatin1String("1");
        operation.vatRate = ParseMt(Text(j, zuqcol::VatRate));
        operation.vatAmount = ParseMt(Text(j, zuqcol::VatAmount));
        operation.vatDate = Text(j, zuqcol::VatDate);
        operation.fees = Text(j, zuqcol::Fees) == QLatin1String("1");
        operation.feeRate = ParseMt(Text(j, zuqcol::FeeRate));
        operation.feeVatRate = ParseMt(Text(j, zuqcol::FeeVatRate));
        operations.push_back(operation);
    }
    return operations;
}

} // namespace kvb
