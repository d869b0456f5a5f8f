#include "accounts/records/taxeareporter.h"

#include "core/records/year/maindb.h"
#include "tests/core/maindbfixture.h"

#include <gtest/gtest.h>

namespace taxeareportertest {

class TaxeAReporterTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE TAXE (NUM LONG, NUMKVB LONG)");
        db.Execute("CREATE TABLE LIGNES_TAXE (NUM LONG, NUMJTX LONG, NUMFAC TEXT(20), PASREPORT LONG)");
        AllowZeroLength(db);
        db.Execute("INSERT INTO PREF (NUM, PREF) VALUES (32, '10')");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB) VALUES (1, 7)");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB) VALUES (2, 8)");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB) VALUES (3, 9)");
        kvb::InstallMainDb(db);
    }
};

TEST_F(TaxeAReporterTest, InvoicedLinesAfterTheLastCarriedOneWaitForTheirAccount)
{
    db.Execute("INSERT INTO LIGNES_TAXE (NUM, NUMJTX, NUMFAC, PASREPORT) VALUES (11, 1, 'F1', 0)"); // waits
    db.Execute("INSERT INTO LIGNES_TAXE (NUM, NUMJTX, NUMFAC, PASREPORT) VALUES (9, 2, 'F2', 0)");  // carried
    db.Execute("INSERT INTO LIGNES_TAXE (NUM, NUMJTX, NUMFAC, PASREPORT) VALUES (12, 2, '', 0)");   // not invoiced
    db.Execute("INSERT INTO LIGNES_TAXE (NUM, NUMJTX, NUMFAC, PASREPORT) VALUES (13, 3, 'F3', 1)"); // stays out
    const struct {
        qint32 account;
        bool waiting;
    } cases[] = {{7, true}, {8, false}, {9, false}, {0, true}, {44, false}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::HasTaxeAReporter(c.account), c.waiting) << c.account;
    db.Execute("DELETE FROM LIGNES_TAXE WHERE NUM=11");
    EXPECT_FALSE(kvb::HasTaxeAReporter(0));
}

} // namespace taxeareportertest
