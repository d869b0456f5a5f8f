#include "rents/remittance/supplierscheduleprint.h"

#include "core/settings/amountsettings.h"
#include "tests/rents/remittance/supplierinvoicesfixture.h"

#include <gtest/gtest.h>

namespace {

using Line = kvb::SupplierScheduleLine;

std::vector<kvb::SupplierScheduleRow> groups(const std::vector<std::pair<const char*, double>>& rows)
{
    std::vector<kvb::SupplierScheduleRow> result;
    for (const auto& [group, amount] : rows) {
        kvb::SupplierScheduleRow row;
        row.group = group;
        row.amount = amount;
        result.push_back(row);
    }
    return result;
}

// Each line as "page:line kind", a subtotal with its amount.
QStringList described(const std::vector<Line>& lines)
{
    QStringList out;
    for (const Line& l : lines) {
        const char* kinds[] = {"H", "I", "S"};
        out << QStringLiteral("%1:%2 %3").arg(l.page).arg(l.line).arg(kinds[l.kind])
                   + (l.kind == Line::Subtotal ? QStringLiteral(" %1").arg(l.amount) : QString());
    }
    return out;
}

TEST(SupplierScheduleLayout, GroupsSubtotalsAndTheirSpacing)
{
    // A single invoice: no subtotal, an empty line before the next heading. A group summing to
    // 0 is followed by no empty line. Two invoices or more: the subtotal.
    const auto lines = kvb::LayOutSupplierSchedule(groups({{"A", 100}, {"B", 50}, {"B", -50}, {"C", 10}, {"C", 20}}));
    EXPECT_EQ(described(lines), QStringList({"1:2 H", "1:3 I", "1:5 H", "1:6 I", "1:7 I", "1:8 H", "1:9 I", "1:10 I", "1:11 S 30"}));
}

TEST(SupplierScheduleLayout, AGroupGoesOnOverThePage)
{
    std::vector<std::pair<const char*, double>> rows(60, {"A", 1});
    rows.push_back({"B", 5});
    const auto lines = kvb::LayOutSupplierSchedule(groups(rows));
    // Heading on line 2, invoices 3 to 55 on page 1; the group runs on at line 2 of page 2,
    // without its heading again, and its subtotal counts all 60.
    EXPECT_EQ(lines.at(53).page, 1);
    EXPECT_EQ(lines.at(53).line, 55);
    EXPECT_EQ(lines.at(54).page, 2);
    EXPECT_EQ(lines.at(54).line, 2);
    EXPECT_EQ(lines.at(54).kind, Line::Invoice);
    EXPECT_EQ(described({lines.end() - 3, lines.end()}), QStringList({"2:9 S 60", "2:10 H", "2:11 I"}));
}

TEST(SupplierScheduleLayout, AGroupEndingAtThePageFootHasItsSubtotalThere)
{
    std::vector<std::pair<const char*, double>> rows(53, {"A", 1});
    rows.push_back({"B", 5});
    const auto lines = kvb::LayOutSupplierSchedule(groups(rows));
    EXPECT_EQ(described({lines.begin() + 54, lines.end()}), QStringList({"1:56 S 53", "2:2 H", "2:3 I"}));
}

class SupplierScheduleRowsTest : public kvbtest::SupplierInvoicesTest {
protected:
    // An invoice of 300 of which the lease's tenant bears 150.
    void saveSharedInvoice()
    {
        kvb::SupplierInvoice shared = invoice(-300);
        shared.lease = lease;
        shared.share = 150;
        shared.shareLabel = "PART";
        shared.shareCode = "RL06";
        kvb::SaveSupplierInvoice(shared);
    }
};

TEST_F(SupplierScheduleRowsTest, TenantAndShareBesideEachInvoice)
{
    db.Execute("UPDATE CPT SET AFF='D12' WHERE NUM=?", {owner});
    saveSharedInvoice();
    kvb::SaveSupplierInvoice(invoice(-80, "V", QDate(2026, 6, 2)));
    kvb::SupplierInvoice orphan = invoice(-10);
    orphan.owner = 999;
    kvb::SaveSupplierInvoice(orphan);

    const auto bySupplier = kvb::SupplierScheduleRows(1);
    ASSERT_EQ(bySupplier.size(), 2u);
    EXPECT_EQ(bySupplier[0].date, "02.06");
    EXPECT_EQ(bySupplier[0].party, "000001 D12 DUPONT JEAN");
    EXPECT_EQ(bySupplier[0].group, "PLOMBIER");
    EXPECT_DOUBLE_EQ(bySupplier[0].amount, 80);
    EXPECT_EQ(bySupplier[0].tenant, "");
    EXPECT_EQ(bySupplier[0].share, "");
    EXPECT_EQ(bySupplier[1].tenant, "MARTIN PAUL");
    EXPECT_EQ(bySupplier[1].share, "150,00");
    const auto byOwner = kvb::SupplierScheduleRows(2);
    EXPECT_EQ(byOwner[0].party, "PLOMBIER");
    EXPECT_EQ(byOwner[0].group, "000001 D12 DUPONT JEAN");
}

// The schedule writes its amounts in the amount format, also in an office that types amounts
// debit/credit: a tenant share is not followed by " C".
TEST_F(SupplierScheduleRowsTest, TheShareIsInTheAmountFormatWhateverTheEntryMode)
{
    saveSharedInvoice();
    kvb::SetSaisieDC(true);
    const auto rows = kvb::SupplierScheduleRows(1);
    kvb::SetSaisieDC(false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].share, "150,00");
}

} // namespace
