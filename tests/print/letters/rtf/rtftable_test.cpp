#include "print/letters/rtf/rtftable.h"

#include "tests/print/letters/rtf/rtftablerows.h"

#include <gtest/gtest.h>

namespace rtftabletest {

QList<QStringList> tableRows(const QString& rtf)
{
    return kvbtest::RtfTableRows(rtf.toLatin1());
}

kvb::RtfTable twoRows(const QString& first, const QString& second)
{
    kvb::RtfTable table(QStringLiteral("Tahoma"), 8, 15);
    table.AddColumn(3);
    table.AddColumn(2);
    kvb::RtfRow& head = table.AddRow(0.6);
    kvb::RtfCell cell;
    cell.FontBold = true;
    cell.Value = first;
    head.AddCell(cell);
    cell.Value = QStringLiteral("Crédit {1}");
    cell.TextAlign = 2;
    head.AddCell(cell);
    kvb::RtfRow& row = table.AddRow();
    cell.FontBold = false;
    cell.Value = second;
    row.AddCell(cell);
    return table;
}

TEST(RtfTable, ReadBackGivesItsRowsAndCellsAndTheSpliceKeepsAllTables)
{
    const QString rtf = twoRows(QStringLiteral("DATE"), QStringLiteral("Versement")).Rtf();
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\viewkind4\\uc1")));
    EXPECT_TRUE(rtf.endsWith(QStringLiteral("\\par\r\n}")));
    EXPECT_EQ(tableRows(rtf), (QList<QStringList>{{"DATE", "Crédit {1}"}, {"Versement"}}));

    const QString other = twoRows(QStringLiteral("TOTAUX"), QStringLiteral("Solde")).Rtf();
    const QString spliced = kvb::RtfTableOpen(rtf) + kvb::RtfTableBody(other);
    EXPECT_EQ(tableRows(spliced),
              (QList<QStringList>{{"DATE", "Crédit {1}"}, {"Versement"}, {"TOTAUX", "Crédit {1}"}, {"Solde"}}));
    EXPECT_EQ(kvb::RtfTableBody(QStringLiteral("plain")), QStringLiteral("plain"));
}

} // namespace rtftabletest
