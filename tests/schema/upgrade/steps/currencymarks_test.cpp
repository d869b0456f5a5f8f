// The currency marks computed again from the switch-over date and the balance labels.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include "schema/upgrade/steps/currencymarks.h"
#include "schema/upgrade/chain/upgradestepkit.h"

namespace {

// Recomputes the DEV marks of entries from their date, their label and the switch-over date, and
// compares the column as one text. CurrencyMarks supplies the reading and a test of the
// computation itself; CurrencyRepair builds on it to check when the repair of 2003 runs that
// computation. Both bring the database to version 131 first.
class CurrencyMarks : public kvbtest::EarlyChainTest {
protected:
    // Joins the marks in the order of NUM, so the first figure belongs to row 1, the second to row
    // 2 and so on.
    QString Marks() const
    {
        platform::db::Recordset rs =
            kvb::MainDb().OpenRecordset(QStringLiteral("SELECT DEV FROM ECR ORDER BY NUM"), platform::db::dbOpenSnapshot);
        QStringList marks;
        for (; !rs.Eof(); rs.MoveNext())
            marks.append(platform::CStr(rs.Value(0)));
        return marks.join(u' ');
    }
};

TEST_F(CurrencyMarks, DatesAndBalanceLabelsGiveTheMarksOnceAndForAll)
{
    RunTo131();
    kvb::WritePref(kvb::Pref(156), QStringLiteral("01/01/2002"));
    // Row 1 is before the switch-over and gets 1; row 2 is a day after it and gets 0; row 3, on
    // the day itself, keeps 1. Balance labels decide for the rest: a reopening in EUR or EUROS
    // gives 3, a closing in FRF gives 2.
    for (const char* row : {
             "INSERT INTO ECR (NUM, [DATE], DEV) VALUES (1, #12/31/2001#, NULL)",
             "INSERT INTO ECR (NUM, [DATE], DEV) VALUES (2, #01/02/2002#, 1)",
             "INSERT INTO ECR (NUM, [DATE], DEV) VALUES (3, #01/01/2002#, 1)",
             "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (4, #01/01/2002#, 'REPRISE SOLDE DEBITEUR EN EUR - JOURNAL 41', 0)",
             "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (5, #01/01/2002#, 'SOLDE CREDITEUR EN FRF', 0)",
             "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (6, #01/01/2002#, 'REPRISE SOLDE PROPRIETAIRE EN EUROS', 0)",
         })
        kvb::MainDb().Execute(QString::fromLatin1(row));

    kvb::SetDevEcr();
    EXPECT_EQ(Marks(), u"1 0 1 3 2 3"_qs);
    // The marks already set must not influence a second computation.
    kvb::SetDevEcr();
    EXPECT_EQ(Marks(), u"1 0 1 3 2 3"_qs);
}

// The office repair of 2003 runs the marks only for the office named in its setting (none as
// shipped), in an accounting year of 2003, once the switch-over date is set.
struct RepairCase {
    const char* named;
    const char* office;
    const char* accountingDate;
    const char* switchOver;
    bool marks;
};

class CurrencyRepair : public CurrencyMarks, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(CurrencyRepair, OnlyTheNamedOfficeIn2003AfterTheSwitchOver)
{
    const RepairCase& c = GetParam();
    RunTo131();
    // An empty name becomes an empty list, not a list holding an empty name, which the empty
    // office of the last case could match.
    kvb::SetOfficeRepairNames(131, c.named[0] == 0 ? QStringList{} : QStringList{QString::fromUtf8(c.named)});
    kvb::WritePref(kvb::Pref(1), QString::fromUtf8(c.office));
    kvb::WritePref(kvb::Pref(2), QString::fromUtf8(c.accountingDate));
    kvb::WritePref(kvb::Pref(156), QString::fromUtf8(c.switchOver));
    kvb::MainDb().Execute(QStringLiteral("INSERT INTO ECR (NUM, [DATE], DEV) VALUES (1, #12/31/2001#, 0)"));
    kvb::MainDb().Execute(
        QStringLiteral("INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (2, #01/01/2002#, 'SOLDE DEBITEUR EN FRANCS', 0)"));

    kvb::FixDevise2003Once();
    // The names live outside the database and are cleared for the tests that follow.
    kvb::SetOfficeRepairNames(131, {});
    // Both rows start at 0, so 0 0 means the repair did not run.
    EXPECT_EQ(Marks(), c.marks ? u"1 2"_qs : u"0 0"_qs);
}

// The first case meets the conditions. The next three each change one: a longer office name, the
// year 2004, no switch-over date.
INSTANTIATE_TEST_SUITE_P(
    Offices, CurrencyRepair,
    ::testing::Values(RepairCase{"ETUDE REPAREE", "ETUDE REPAREE", "31/12/2003", "01/01/2002", true},
                      RepairCase{"ETUDE REPAREE", "ETUDE REPAREE SUD", "31/12/2003", "01/01/2002", false},
                      RepairCase{"ETUDE REPAREE", "ETUDE REPAREE", "31/12/2004", "01/01/2002", false},
                      RepairCase{"ETUDE REPAREE", "ETUDE REPAREE", "31/12/2003", "", false},
                      RepairCase{"", "", "31/12/2003", "01/01/2002", false}));

} // namespace
