// The grid of a multiple operation in the ZUQ edition: an operation whose debit or credit side is
// split over several lines. The first line carries both accounts; every later line one account,
// all on the side the second line fixed; a line's empty side stands for the first line's account
// on that side. Row 0 holds the headers; 33 columns of text, as the window shows them.
#pragma once

#include "entry/simplified/zuqoperation.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

namespace zuqcol {
enum : int {
    Debit = 1,       // the accounts as displayed
    Credit = 2,
    Piece = 3,       // the same on every line
    Label = 4,
    Amount = 5,      // positive, in the number format
    Analytic = 6,
    DebitBalance = 20, // CREDIT - DEBIT of the account when it was chosen
    CreditBalance = 21,
    DebitNum = 22,   // CPT.NUM, 0 when none
    CreditNum = 23,
    Vat = 24,        // "1" when subject to VAT
    VatRate = 25,
    VatAmount = 26,
    VatDate = 27,
    Fees = 30,       // "1" when collection fees are charged
    FeeRate = 31,
    FeeVatRate = 32,
    Count = 33,
};
} // namespace zuqcol

// The balances of the current line's two reference accounts, as the grid's captions show them.
struct ZuqLineBalances {
    qint32 account[2] = {0, 0};  // debit, credit
    QString code[2];
    double before[2] = {0, 0};   // "Solde actuel"
    double after[2] = {0, 0};    // "Nouveau solde"
    double total = 0;            // lTotEcr
};

class ZuqGrid {
public:
    ZuqGrid();

    // InitEcrMultiple's grid: the headers and one empty line.
    void Reset();
    int Rows() const { return int(rows_.size()); }
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    void AddRow();
    void RemoveRow(int row);
    static QStringList Headers();

    // The account found for a side (column Debit or Credit) of a line, with the side rules:
    // false with the message when a later line names neither of the first line's accounts.
    bool SetAccount(int row, int column, qint32 num, const QString& code, double balance, QString& message);
    void ClearAccount(int row, int column);
    qint32 Num(int row, int column) const;
    bool HasAccount(int row) const { return Num(row, zuqcol::Debit) > 0 || Num(row, zuqcol::Credit) > 0; }

    // Column 3 on every line that has an account.
    void SetPiece(const QString& piece);
    // The sum of the amounts of lines 1 to row.
    double Total(int row) const;
    ZuqLineBalances Balances(int row) const;

    // The last line without account is dropped before posting.
    void DropEmptyLastLine();
    // ComptabiliserMultiple's operations: one per line, in order.
    std::vector<ZuqOperation> Operations() const;

private:
    std::vector<QStringList> rows_;
};

} // namespace kvb
