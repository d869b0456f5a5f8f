/*
 * Prints a seventy-account list and compares its two page images with stored references. SetUp
 * fixes values that could otherwise vary between runs, such as the last entry number, printer
 * name, accounting date and office name. TearDown resets the entry-number hook, the printer name
 * and the work folder before the base fixture is taken down.
 */
#include "accounts/accountlist/accountlistprint.h"
#include "core/records/prefs/prefs.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/imagecompare.h"
#include "tests/print/reportpageimage.h"

#include <gtest/gtest.h>

namespace {

class AccountListPrint : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("temp/KVB"))));
        platform::ProgramFolders::setWork(path(QStringLiteral("temp/KVB")));
        kvb::InitPrintJobPaths();
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(42); });
        kvb::PrintJobEngine().PrinterDeviceName = QStringLiteral("Imprimante de test");
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        kvb::WritePref(kvb::Pref::IntituleEtude, "ETUDE DE MAITRE DUPONT");
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvb::PrintJobEngine().PrinterDeviceName.clear();
        platform::ProgramFolders::setWork(QString());
        AccountsDbTest::TearDown();
    }
};

TEST_F(AccountListPrint, TwoPagesWithSubTotalsCarriedForwardAndTheTickedTotals)
{
    std::vector<kvb::AccountListRow> rows;
    // The remainders spread the data predictably: multiples of 3 get a debit, remainder 1 a
    // credit, remainder 2 neither. Days stop at 28, so the date is valid in any month.
    for (int i = 1; i <= 70; ++i) {
        kvb::AccountListRow row;
        row.num = i;
        row.ncpt = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        row.lib = QStringLiteral("CLIENT %1").arg(i);
        row.relance = i % 4;
        row.ref = i % 2 == 0 ? QStringLiteral("AB/XY") : QString();
        row.lastMove = QDate(2024, 1 + i % 12, 1 + i % 28);
        row.debit = i % 3 == 0 ? 100.0 * i : 0;
        row.credit = i % 3 == 1 ? 12.5 * i : 0;
        rows.push_back(row);
    }
    kvb::AccountListTicks list;
    list.SetRows(rows);
    // Positions count from 0, so these tick accounts 3, 4 and 69: debits of 300 and 6900 make
    // 7200, and the one credit is 50.
    list.Toggle(2);
    list.Toggle(3);
    list.Toggle(68);
    kvb::PrintAccountList(QStringLiteral("Liste de comptes 4110 - Clients"), QStringLiteral("Tous"), list);

    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvbtest::ReportPageImage(1), QStringLiteral("accountlist-page1.png")));
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvbtest::ReportPageImage(2), QStringLiteral("accountlist-page2.png")));
}

} // namespace
