// The routines that write several rows of the year at opening or upgrade: a failure at any of
// their writes after the first finds the rows as they were, and the next run does the work.
#include "core/records/tariff/fixeform.h"
#include "core/records/prefs/prefs.h"
#include "core/records/feenotes/taxeannexcounts.h"
#include "platform/os/files/textfile.h"
#include "tests/core/maindbfixture.h"
#include "tests/support/faultinjection.h"

#include <functional>

namespace {

// Fixture for the two routines under test: it adds their columns and tables to the base schema,
// and its setup methods fill them with rows that the routines must change. The setup methods are
// public because the test's case table takes their addresses through WholeWritesTest.
class WholeWritesTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("ALTER TABLE VARTAXE ADD COLUMN VALVAR TEXT(50)");
        db.Execute("ALTER TABLE VARTAXE ADD COLUMN TYPE SHORT");
        db.Execute("CREATE TABLE VARFORM (NUM COUNTER, NUMTALVO LONG, LIB TEXT(50), TARIF TEXT(20))");
        db.Execute("CREATE TABLE TAXE (NUM COUNTER, NTAXE TEXT(20), CANEVAS TEXT(20), TOTAL DOUBLE, IEMOLREMCOUNT LONG, "
                   "INOT2COUNT LONG, IEMOLREM SHORT, INOT2 SHORT)");
        AllowZeroLength(db);
        kvb::WritePref(kvb::Pref(2), QStringLiteral("31/12/2026"));
    }

public:
    // Two items and two tariff variables, the second of which replaces the other kind's.
    void writeFixeForm()
    {
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        platform::WriteTextFile(path(QStringLiteral("data/Anx/FixeForm.txt")),
                                QStringLiteral("[ITEM]\r\nCOUNT=2\r\n01=12,50;COPIE\r\n02=30;ROLE\r\n"
                                               "[TARIF]\r\nCOUNT=2\r\n1=VACATION=15;01/01/2026\r\n2=ROLE=2;01/03/2026\r\n"));
        db.Execute("INSERT INTO VARFORM (NUMTALVO, LIB, TARIF) VALUES (1, 'ANCIEN', '1')");
        db.Execute("INSERT INTO VARFORM (NUMTALVO, LIB, TARIF) VALUES (5, 'RETIRE', '2')");
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, TYPE) VALUES ('ROLE', '1', 0)");
    }

    // A deed and its reduction and second-notary lines.
    void writeDeed()
    {
        db.Execute("INSERT INTO TAXE (NTAXE, CANEVAS, TOTAL) VALUES ('000123', 'ACTE', 10)");
        db.Execute("INSERT INTO TAXE (NTAXE, CANEVAS, TOTAL) VALUES ('000123A', 'REMISE', 5)");
        db.Execute("INSERT INTO TAXE (NTAXE, CANEVAS, TOTAL) VALUES ('000123B', 'NOT2', 7)");
    }
};

TEST_F(WholeWritesTest, ARoutineCutShortLeavesTheRowsAsTheyWere)
{
    // Each fault is the event and condition of an SQL trigger, naming one write of the routine to
    // be stopped. The tables are those whose rows are compared, so a table newly written by a
    // routine must be added here.
    struct Case {
        const char* routine;
        void (WholeWritesTest::*setUp)();
        QStringList faults;
        QStringList tables;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"LoadFixeForm",
         &WholeWritesTest::writeFixeForm,
         {QStringLiteral("BEFORE INSERT ON VARFORM WHEN NEW.NUMTALVO=2"), QStringLiteral("BEFORE INSERT ON VARTAXE"),
          QStringLiteral("BEFORE DELETE ON VARTAXE"), QStringLiteral("BEFORE INSERT ON PREF WHEN NEW.NUM=329")},
         {QStringLiteral("VARFORM"), QStringLiteral("VARTAXE"), QStringLiteral("PREF")},
         [] { kvb::LoadFixeForm(); }},
        {"UpdateTaxeAnnexCounts",
         &WholeWritesTest::writeDeed,
         {QStringLiteral("BEFORE UPDATE OF IEMOLREM ON TAXE"), QStringLiteral("BEFORE UPDATE OF INOT2 ON TAXE")},
         {QStringLiteral("TAXE")},
         [] {
             QString number = QStringLiteral("000123");
             kvb::UpdateTaxeAnnexCounts(number);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        (this->*c.setUp)();
        // The rows must be in place first, as "as they were" is judged against them. The VARFORM
        // fault waits for NUMTALVO=2, so row 1 has already been written when it strikes.
        kvbtest::ExpectWholeAtEachFault(db, c.faults, c.tables, c.write);
        // One run without a fault does the real work, whose results are checked after the loop.
        c.write();
    }
    // Nothing was left in the way of the next run.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMTALVO, LIB, TARIF FROM VARFORM ORDER BY NUMTALVO"),
              QStringList({"1|COPIE|12,50", "2|ROLE|30"}));
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NOMVAR, VALVAR, TYPE FROM VARTAXE ORDER BY NOMVAR"),
              QStringList({"ROLE|2|1", "VACATION|15|1"}));
    // Preference 329 is also the target of the last LoadFixeForm fault; a value here shows that
    // the clean run got as far as that write.
    EXPECT_FALSE(kvb::ReadPref(kvb::Pref(329)).isEmpty());
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT IEMOLREMCOUNT, INOT2COUNT, IEMOLREM, INOT2 FROM TAXE WHERE NTAXE='000123'"),
              QStringList({"1|1|1|1"}));
}

} // namespace
