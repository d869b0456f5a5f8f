// A first-start office's journals under the shipped incompatibility rules: tenant and client funds
// go to the journals its parameters name (cash, the clients' cheques, the CDC deposit account),
// never to the office's own accounts.
#include "core/records/prefs/prefs.h"
#include "entry/grid/linerules.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "rents/collection/receipt/receiptfields.h"
#include "tests/schema/newyearfixture.h"

#include <gtest/gtest.h>

namespace {

class NewOfficeJournals : public kvbtest::NewYearTest {
protected:
    QString journalAccount(const QString& journal)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NCPT FROM CPT WHERE TYPE=2 AND JL=?"), 0, {journal});
        const QString ncpt = rs.Eof() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return ncpt;
    }

    // The entry's rule for a line of that account on that journal; the refusal, empty when allowed.
    QString refusal(const QString& journal, const QString& account)
    {
        QString message;
        return kvb::ValidIncompat(journal, journalAccount(journal), account, message) ? QString() : message;
    }
};

// Every journal the rent collection offers for a payment exists, takes its receipts and its
// tenant's line: cash, cheque, bank transfer (the farm leases' too).
TEST_F(NewOfficeJournals, TheRentCollectionsJournalsTakeTheTenantsPayment)
{
    for (const bool farm : {false, true}) {
        const std::array<QString, 6> journals = kvb::rents::PaymentJournals(farm);
        for (const kvb::rents::PaymentMode mode :
             {kvb::rents::PaymentMode::Cash, kvb::rents::PaymentMode::Cheque, kvb::rents::PaymentMode::BankTransfer}) {
            const QString& journal = journals[std::size_t(mode)];
            EXPECT_EQ(kvb::rents::CheckReceiptJournal(journal), QString()) << journal.toStdString();
            EXPECT_EQ(refusal(journal, farm ? QStringLiteral("4113-000001") : QStringLiteral("4111-000001")), QString())
                << journal.toStdString();
        }
    }
}

// A client's funds are received and paid on the CDC deposit journal; the fee is charged on the
// products journal; the office's own journals refuse a client line and take its own accounts.
TEST_F(NewOfficeJournals, ClientFundsGoToTheDepositAccountAndTheOfficesMoneyToItsOwn)
{
    const QString dcn = kvb::ReadPref(kvb::Pref::JlCdcDcn);
    ASSERT_TRUE(journalAccount(dcn).startsWith(QLatin1String("5421"))) << dcn.toStdString();
    const QString office = kvb::ReadPref(kvb::Pref::JlCompteOffice);
    ASSERT_TRUE(journalAccount(office).startsWith(QLatin1String("512"))) << office.toStdString();
    struct Line {
        QString journal;
        QString account;
        bool allowed;
    };
    const Line lines[] = {
        {dcn, QStringLiteral("4110-000001"), true},
        {QStringLiteral("01"), QStringLiteral("4110-000001"), true},
        {kvb::ReadPref(kvb::Pref::JlChequesEnPortefeuille), QStringLiteral("4110-000001"), true},
        {QStringLiteral("70"), QStringLiteral("4110-000001"), true},
        {QStringLiteral("70"), QStringLiteral("70620100"), true},
        {QStringLiteral("70"), QStringLiteral("44571000"), true},
        {office, QStringLiteral("4110-000001"), false},
        {QStringLiteral("13"), QStringLiteral("4110-000001"), false},
        {kvb::ReadPref(kvb::Pref::JlChequesOfficeAEncaisser), QStringLiteral("4110-000001"), false},
        {office, QStringLiteral("60640000"), true},
    };
    for (const Line& line : lines)
        EXPECT_EQ(refusal(line.journal, line.account).isEmpty(), line.allowed)
            << line.journal.toStdString() << " " << line.account.toStdString() << " "
            << refusal(line.journal, line.account).toStdString();
}

} // namespace
