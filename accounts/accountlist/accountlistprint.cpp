#include "accounts/accountlist/accountlistprint.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <array>
#include <cmath>

namespace kvb {

namespace {

constexpr int accountlistprintLineHeight = 14;
constexpr int accountlistprintFirstTop = 96;
constexpr int accountlistprintLastLine = 62;
constexpr int accountlistprintRight = 735;

struct AccountListPrintColumn {
    int left;
    int right;
    const char* heading;
    qint32 headingAlign;
};

// N°CPT, DATE, LIBELLE, level, REF., DEBIT, CREDIT, SOLDE DEBIT, SOLDE CREDIT, tick.
constexpr std::array<AccountListPrintColumn, 10> accountlistprintColumns{{
    {10, 50, "N°CPT", PrintJobAlign::Centre},
    {53, 113, "DATE", PrintJobAlign::Centre},
    {116, 306, "LIBELLE", PrintJobAlign::Left},
    {309, 326, "", PrintJobAlign::Centre},
    {329, 379, "REF.", PrintJobAlign::Centre},
    {382, 467, "DEBIT", PrintJobAlign::Centre},
    {470, 555, "CREDIT", PrintJobAlign::Centre},
    {558, 643, "SOLDE DEBIT", PrintJobAlign::Centre},
    {646, 731, "SOLDE CREDIT", PrintJobAlign::Centre},
    {734, 741, "", PrintJobAlign::Centre},
}};
constexpr int accountlistprintFirstAmount = 5;

int accountlistprintTop(int line)
{
    return accountlistprintFirstTop + accountlistprintLineHeight * line;
}

void accountlistprintFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

void accountlistprintCell(int column, int line, const QString& text, qint32 align)
{
    const AccountListPrintColumn& c = accountlistprintColumns[std::size_t(column)];
    const int top = accountlistprintTop(line);
    PrintJobText({c.left, top, c.right, top + accountlistprintLineHeight}, text, align);
}

// An amount right-aligned in its column, left out when it is 0.
void accountlistprintAmount(int column, int line, double amount)
{
    if (amount != 0)
        accountlistprintCell(column, line, FormatNum(amount, AmountFormat()), PrintJobAlign::Right);
}

// The four running totals: debits, credits, debit balances, credit balances.
using AccountListTotals = std::array<double, 4>;

void accountlistprintTotals(int line, const AccountListTotals& totals, const QString& label, int labelLeft)
{
    for (std::size_t i = 0; i < totals.size(); ++i)
        accountlistprintAmount(accountlistprintFirstAmount + int(i), line, totals[i]);
    const int top = accountlistprintTop(line);
    PrintJobText({labelLeft, top, 382, top + accountlistprintLineHeight}, label, PrintJobAlign::Right);
}

void accountlistprintRules(int line)
{
    const int top = accountlistprintTop(line);
    PrintJobLine(382, top - 5, accountlistprintRight, top - 5);
    PrintJobLine(382, top - 7, accountlistprintRight, top - 7);
}

void accountlistprintHeadings()
{
    accountlistprintFont(true);
    for (std::size_t i = 0; i < accountlistprintColumns.size(); ++i) {
        const AccountListPrintColumn& c = accountlistprintColumns[i];
        if (*c.heading != '\0')
            accountlistprintCell(int(i), 0, QString::fromUtf8(c.heading), c.headingAlign);
    }
    for (int y : {92, 110, 112})
        PrintJobLine(10, y, accountlistprintRight, y);
    accountlistprintFont(false);
}

void accountlistprintRow(int line, const AccountListRow& row)
{
    accountlistprintCell(0, line, row.ncpt, PrintJobAlign::Centre);
    if (row.lastMove.isValid())
        accountlistprintCell(1, line, row.lastMove.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Centre);
    accountlistprintCell(2, line, row.lib, PrintJobAlign::Left);
    if (row.relance > 0)
        accountlistprintCell(3, line, u'[' + QString::number(row.relance) + u']', PrintJobAlign::Centre);
    accountlistprintCell(4, line, row.ref, PrintJobAlign::Left);
    accountlistprintAmount(5, line, row.debit);
    accountlistprintAmount(6, line, row.credit);
    const double solde = row.Solde();
    if (solde < 0)
        accountlistprintAmount(7, line, std::fabs(solde));
    else if (solde > 0)
        accountlistprintAmount(8, line, solde);
    if (row.ticked) {
        accountlistprintFont(true);
        accountlistprintCell(9, line, QStringLiteral("*"), PrintJobAlign::Centre);
        accountlistprintFont(false);
    }
}

} // namespace

void PrintAccountList(const QString& title, const QString& subtitle, const AccountListTicks& list)
{
    OpenPrintJob(title);
    AccountListTotals totals{};
    int line = 0;
    qint16 page = 0;
    for (const AccountListRow& row : list.Rows()) {
        if (line > accountlistprintLastLine) {
            line += 2;
            accountlistprintTotals(line, totals, QStringLiteral("S/TOTAUX"), 282);
            accountlistprintRules(line);
            EndPrintPage();
            line = 0;
        }
        if (line == 0) {
            ++page;
            NewPrintPage();
            PrintReportHeader(title, subtitle, page, true, 0);
            accountlistprintHeadings();
            line = 2;
            if (page > 1) {
                accountlistprintTotals(line, totals, QStringLiteral("REPORT"), 282);
                line += 2;
            }
        }
        accountlistprintRow(line, row);
        const double solde = row.Solde();
        totals[0] += row.debit;
        totals[1] += row.credit;
        totals[2] += solde < 0 ? std::fabs(solde) : 0;
        totals[3] += solde > 0 ? solde : 0;
        ++line;
    }
    if (page > 0) {
        line += 2;
        accountlistprintTotals(line, totals, QStringLiteral("TOTAUX"), 282);
        accountlistprintRules(line);
        ++line;
        accountlistprintTotals(line, {0, 0, list.TotalDebit(), list.TotalCredit()}, QStringLiteral("TOTAUX SELECTION"), 182);
        EndPrintPage();
    }
    ClosePrintJob();
}

} // namespace kvb
