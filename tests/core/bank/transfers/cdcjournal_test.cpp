#include "core/bank/transfers/cdcjournal.h"
#include "core/settings/globalsettings.h"

#include "tests/core/bankdetailsfixture.h"

namespace {

class CdcJournalTest : public kvbtest::BankDetailsTest {
protected:
    void SetUp() override
    {
        BankDetailsTest::SetUp();
        db.Execute("ALTER TABLE CPT ADD COLUMN TYPE SHORT");
        const QString cdcIban = QStringLiteral("FR76 4003 1000 0100 0012 3456 789");
        journal("51200000", "40031-00001-00001234567-89", cdcIban, "01", 1);
        journal("51210000", "40031-00001-00001234567-89", QString(), "02", 0);
        journal("51220000", "30006-00001-12345678901-89", QString(), "03", 1);
        journal("51230000", "40031-00001--89", cdcIban, "04", 1);
        journal("41100000", "40031-00001-00001234567-89", cdcIban, "05", 1);
        AddAccount("51240000", "", "PAS UN JOURNAL", "40031-00001-00001234567-89", cdcIban, "06");
    }

    void journal(const char* ncpt, const char* rib, const QString& iban, const char* code, int format)
    {
        const int num = AddAccount(QLatin1String(ncpt), QString(), QStringLiteral("BANQUE"), QLatin1String(rib), iban,
                                   QLatin1String(code));
        db.Execute("UPDATE CPT SET TYPE=2, BQ_FORMAT=? WHERE NUM=?", {format, num});
    }
};

TEST_F(CdcJournalTest, CdcJournalsByVersionAndFormat)
{
    const struct {
        const char* version;
        const char* journal;
        bool cdc;
        bool cdc512;
    } cases[] = {
        {"9.1", "01", true, true},   {"9.1", "02", false, true}, // no IBAN from 8.5 on
        {"8.3", "02", true, true},   {"9.1", "03", false, false}, // another bank
        {"9.1", "04", false, true},  // no account number: not complete, still the office's own CDC account
        {"9.1", "05", true, false},  {"9.1", "06", false, false}, // a bank account of another type
        {"9.1", "07", false, false}, // unknown journal
    };
    for (const auto& c : cases) {
        kvb::Settings().EdiVersion = QLatin1String(c.version);
        for (const bool complete : {false, true}) {
            EXPECT_EQ(kvb::IsCdcJournal(QLatin1String(c.journal), complete), c.cdc) << c.journal << ' ' << c.version;
            EXPECT_EQ(kvb::IsCdc512Journal(QLatin1String(c.journal), complete), c.cdc512) << c.journal << ' ' << c.version;
        }
    }
}

} // namespace
