/*
 * Checks the one-line bank details text built from a row of INTERV, against literal expected
 * strings. The fixture creates a cut-down INTERV table in a fresh main database, and the single
 * test refills it for each case, opens a recordset on it and compares the returned text. The cases
 * settle which source wins: IBAN with BIC, the country, or the four French account parts.
 */
#include "print/layout/bankdetailstext.h"
#include "tests/core/maindbfixture.h"

// A namespace of its own: the test program is built in batches of files.
namespace bankdetailstexttest {

class BankDetailsTextTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE INTERV (NUM COUNTER, BQ_IBAN TEXT(50), BQ_BIC TEXT(11), JFC_PAYS TEXT(40), "
                   "BQ_CDBQ TEXT(5), BQ_CDGUI TEXT(5), BQ_CPT TEXT(11), BQ_CLE TEXT(2))");
        // The cases insert empty strings in several text columns, so these columns must accept
        // zero-length text.
        AllowZeroLength(db);
    }
};

TEST_F(BankDetailsTextTest, IbanWhenPreferredElseCountryElseFrenchDetails)
{
    struct Case {
        const char* iban;
        const char* bic;
        const char* country;
        const char* bank;
        const char* branch;
        const char* account;
        const char* key;
        bool preferIban;
        QString expected;
    };
    // Blanks between the parts stay even when parts are empty: four empty parts give three blanks,
    // and an empty branch leaves two blanks between "30006" and the account.
    const Case cases[] = {
        {"FR7630006000011234567890189", "AGRIFRPP", "", "30006", "00001", "12345678901", "89", true,
         "FR7630006000011234567890189 AGRIFRPP"},
        {"FR7630006000011234567890189", "AGRIFRPP", "", "30006", "00001", "12345678901", "89", false,
         "30006 00001 12345678901 89"},
        {"FR7630006000011234567890189", "", "", "", "", "", "", false, "   "},
        {"", "", "BELGIQUE", "30006", "00001", "12345678901", "89", true, "BELGIQUE"},
        {"BE68539007547034", "GKCCBEBB", "BELGIQUE", "", "", "", "", true, "BE68539007547034 GKCCBEBB"},
        {"", "", "", "30006", "", "12345678901", "", true, "30006  12345678901 "},
    };
    for (const Case& c : cases) {
        // Emptied first so that the recordset holds just the row of the current case.
        db.Execute("DELETE FROM INTERV");
        db.Execute("INSERT INTO INTERV (BQ_IBAN, BQ_BIC, JFC_PAYS, BQ_CDBQ, BQ_CDGUI, BQ_CPT, BQ_CLE) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {c.iban, c.bic, c.country, c.bank, c.branch, c.account, c.key});
        const platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM INTERV", 4);
        EXPECT_EQ(kvb::GetBankDetailsText(rs, c.preferIban), c.expected) << c.expected.toStdString();
    }
}

} // namespace bankdetailstexttest
