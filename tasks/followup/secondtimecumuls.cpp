#include "tasks/followup/secondtimecumuls.h"

#include "accounts/records/classtable.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/grandlivre.h"

namespace kvb {

namespace {

const QString cumulsTitle = QStringLiteral("Cumuls pour inspection");

// Rows of 14 units from 89; the labels from 10 to 160, then value columns 110 wide.
constexpr int cumulsRowHeight = 14;
constexpr int cumulsFirstTop = 89;
constexpr int cumulsLastRow = 58;

enum class CumulsFont { BoldUnderlined, Underlined, Plain };

void cumulsFont(CumulsFont font)
{
    PrintJobFont(QStringLiteral("Arial"), 8, font == CumulsFont::BoldUnderlined, font != CumulsFont::Plain, false);
}

int cumulsTop(int row)
{
    return row * cumulsRowHeight + cumulsFirstTop;
}

void cumulsLabel(int row, const QString& text, CumulsFont font)
{
    cumulsFont(font);
    PrintJobText({10, cumulsTop(row), 160, cumulsTop(row) + cumulsRowHeight}, text, PrintJobAlign::Left);
}

void cumulsValue(int row, int column, const QString& text, qint32 align)
{
    const int left = 160 + column * 110;
    PrintJobText({left, cumulsTop(row), left + 110, cumulsTop(row) + cumulsRowHeight}, text, align);
}

void cumulsHeadings(int row, const QStringList& headings)
{
    cumulsFont(CumulsFont::Underlined);
    for (int column = 0; column < headings.size(); ++column)
        cumulsValue(row, column, headings[column], PrintJobAlign::Centre);
}

void cumulsAmounts(int row, const QList<double>& amounts)
{
    cumulsFont(CumulsFont::Plain);
    for (int column = 0; column < amounts.size(); ++column)
        cumulsValue(row, column, FormatNum(amounts[column], AmountFormat()), PrintJobAlign::Right);
}

// The posted lines of an entry up to the date, on the side of the sign: debits (negated) or credits.
double cumulsCentralised(const QDate& date, bool debits)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS [CUM] FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND [DATE]<=? AND NOECR>0 AND ")
            + (debits ? QStringLiteral("MT<0") : QStringLiteral("MT>0")),
        platform::db::dbOpenSnapshot, {date});
    const double sum = RowNumber(rs, "CUM");
    rs.Close();
    return debits ? -sum : sum;
}

void cumulsNewPage(const QString& subtitle, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(cumulsTitle, subtitle, page, true, 0);
}

QList<double> cumulsList(const std::array<double, 4>& totals)
{
    return {totals.begin(), totals.end()};
}

} // namespace

bool GatherSecondTimeCumuls(const SecondTimeCumulsReports& reports, QList<SecondTimeCumulsGroup>& groups)
{
    groups.clear();
    for (int g = 0; g <= ClassCount(); ++g) {
        SecondTimeCumulsGroup group;
        group.name = g == 0 ? QStringLiteral("COMPTES GENERAUX") : QStringLiteral("COMPTES ") + ClassAt(g).Code();
        if (!reports.ledger(g + 1))
            return false;
        group.ledger = LedgerTotals();
        if (!reports.balance(g + 1))
            return false;
        group.balance = BalanceTotals();
        groups.append(group);
    }
    return true;
}

void PrintSecondTimeCumuls(const QString& date, const QList<SecondTimeCumulsGroup>& groups)
{
    const QDate day = ArchTextDate(date);
    const QString subtitle = QStringLiteral("En date du ") + day.toString(QStringLiteral("dd.MM.yyyy"));
    qint16 page = 1;
    cumulsNewPage(subtitle, page);
    cumulsLabel(2, QStringLiteral("CUMUL CENTRALISATION"), CumulsFont::BoldUnderlined);
    cumulsHeadings(2, {QStringLiteral("DEBIT"), QStringLiteral("CREDIT")});
    cumulsLabel(3, QStringLiteral("Cumuls"), CumulsFont::Plain);
    cumulsAmounts(3, {cumulsCentralised(day, true), cumulsCentralised(day, false)});
    int row = 6;
    const QStringList headings = {QStringLiteral("Cumul DEBIT"), QStringLiteral("Cumul CREDIT"), QStringLiteral("Soldes DEBITEURS"),
                                  QStringLiteral("Soldes CREDITEURS")};
    for (const SecondTimeCumulsGroup& group : groups) {
        if (row > cumulsLastRow) {
            EndPrintPage();
            cumulsNewPage(subtitle, ++page);
            row = 2;
        }
        cumulsLabel(row, group.name, CumulsFont::BoldUnderlined);
        cumulsHeadings(row, headings);
        cumulsLabel(row + 1, QStringLiteral("Cumuls grand-livre"), CumulsFont::Plain);
        cumulsAmounts(row + 1, cumulsList(group.ledger));
        cumulsLabel(row + 2, QStringLiteral("Cumuls balance"), CumulsFont::Plain);
        cumulsAmounts(row + 2, cumulsList(group.balance));
        row += 5;
    }
    EndPrintPage();
}

} // namespace kvb
