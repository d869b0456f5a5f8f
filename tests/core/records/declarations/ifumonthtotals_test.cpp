/*
 * Fills small levy and ledger tables, runs UpdateIfuMonthTotals for one date and reads back the
 * IFU_VRT row of that month. The IFU_IMPOT rows give the amount due, MT; the ECR lines of the levy
 * account give IFU_PREL1 and IFU_PREL2. The accounting date set by the fixture, 20/03/2024, fixes
 * the year that is accepted.
 */
#include "core/records/declarations/ifumonthtotals.h"

#include "tests/core/maindbfixture.h"

#include <QDate>

namespace kvbtest {
namespace {

// The levy rows, the parties, the levy account and its lines, and the month rows, as far as the
// monthly totals read them.
class IfuMonthTotalsTest : public MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE INTERV (NUM COUNTER)");
        // The IFU_IMPOT table already in the base database is replaced by one with the columns
        // these tests fill.
        db.Execute("DROP TABLE IFU_IMPOT");
        db.Execute("CREATE TABLE IFU_IMPOT (NUM COUNTER, NUMINTERV LONG, [DATE] DATETIME, PREL1 DOUBLE, PREL2_1 DOUBLE, "
                   "PREL2_2 DOUBLE, PREL2_3 DOUBLE, PREL2_4 DOUBLE, PREL2_5 DOUBLE, CONTREPASSE LONG)");
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), CLASSE TEXT(4))");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        db.Execute("ALTER TABLE ECR ADD COLUMN NUMCPT LONG");
        db.Execute("ALTER TABLE ECR ADD COLUMN TYPEECR TEXT(10)");
        db.Execute("CREATE TABLE IFU_VRT (NUM COUNTER, DATECREA DATETIME, DATEMODIF DATETIME, [DATE] DATETIME, MT DOUBLE, "
                   "RAPPEL SMALLINT, IFU_PREL1 DOUBLE, IFU_PREL2 DOUBLE)");
        // Comes after the tables and columns above exist; one test stores an empty CLASSE in CPT.
        AllowZeroLength(db);
        PutPref(db, kvb::Pref::DateComptable, QStringLiteral("20/03/2024"));
        PutPref(db, kvb::Pref::IfuComptePrelevementObligatoire, QStringLiteral("44260000"));
        // Party 1 is the one party that exists and the default of Levy; a levy of another number
        // has no party.
        db.Execute("INSERT INTO INTERV (NUM) VALUES (1)");
    }

    // Components 3 to 5 stay zero. A nonzero reversal goes into CONTREPASSE and makes the row a
    // reversal.
    void Levy(const QDate& date, double prel1, double component1, double component2 = 0, int reversal = 0, int party = 1)
    {
        db.Execute("INSERT INTO IFU_IMPOT (NUMINTERV, [DATE], PREL1, PREL2_1, PREL2_2, PREL2_3, PREL2_4, PREL2_5, "
                   "CONTREPASSE) VALUES (?, ?, ?, ?, ?, 0, 0, 0, ?)",
                   {party, date, prel1, component1, component2, reversal});
    }

    // Answers -1 when the month has no row, which keeps that case apart from a row whose total is
    // 0.
    double Month(const QDate& first, const QString& field)
    {
        platform::db::Recordset rs =
            db.OpenRecordset("SELECT * FROM IFU_VRT WHERE [DATE]=?", platform::db::dbOpenSnapshot, {first});
        return rs.Eof() ? -1.0 : platform::CDbl(rs.Value(field));
    }
};

TEST_F(IfuMonthTotalsTest, RoundsEachComponentApartThenAddsThem)
{
    // Cases: (compulsory levies, social component 1 of each row, due).
    struct Case {
        QList<double> prel1;
        QList<double> social;
        double due;
    };
    // Rounding is done on the month's sum of a component, not row by row: 4.60 + 4.60 = 9.20 gives
    // 9, where rounded rows would give 5 + 5 = 10. The components are rounded before they are
    // added: 10.5 gives 11 and 0.6 gives 1, so 12, where 11.1 rounded once would give 11.
    const QList<Case> cases = {
        {{0.40}, {0}, 1},            // under one unit of compulsory levy still owes one
        {{0, 0}, {4.60, 4.60}, 9},   // 9,20 counts 9
        {{10.5, 0}, {0.3, 0.3}, 12}, // 11 (halves away from zero) + 1
        {{0}, {0}, 0},
    };
    const QDate first(2024, 3, 1);
    for (const Case& c : cases) {
        db.Execute("DELETE * FROM IFU_IMPOT");
        // The rows fall on 10 and 11 March, so they share the month that is updated.
        for (int i = 0; i < c.prel1.size(); ++i)
            Levy(QDate(2024, 3, 10 + i), c.prel1[i], c.social[i]);
        kvb::UpdateIfuMonthTotals(QStringLiteral("20/03/2024"));
        EXPECT_EQ(Month(first, "MT"), c.due) << c.prel1.size();
    }
    // Four updates of the same month leave a single row: a later run replaces the earlier total.
    EXPECT_EQ(Count(db, "IFU_VRT"), 1);
}

TEST_F(IfuMonthTotalsTest, AReversalCancelsItsLevyAndAMissingPartyDoesNotCount)
{
    // The reversal carries its components with the same sign as the levy. Simply added they would
    // give 16.4 and 1, hence 17 due, so the expected 0 shows that CONTREPASSE is taken into
    // account.
    Levy(QDate(2024, 3, 2), 24, 8.2, 0.5);
    Levy(QDate(2024, 3, 9), -24, 8.2, 0.5, 7);
    Levy(QDate(2024, 3, 9), 50, 50, 0, 0, 99);
    Levy(QDate(2024, 4, 1), 30, 0);
    kvb::UpdateIfuMonthTotals(QStringLiteral("01/03/2024"));
    EXPECT_EQ(Month(QDate(2024, 3, 1), "MT"), 0.0);
    // The April levy neither enters March nor creates a row, because the date given was in March.
    EXPECT_EQ(Month(QDate(2024, 4, 1), "MT"), -1.0);
}

TEST_F(IfuMonthTotalsTest, TakesTheMonthsLevyLinesOfTheLevyAccount)
{
    // The first row of a new table gets NUM 1, the NUMCPT of the lines below, and its NCPT is the
    // levy account set in the parameters.
    db.Execute("INSERT INTO CPT (NCPT, CLASSE) VALUES ('44260000', '')");
    for (const auto& [day, mt, type] : {std::tuple{5, -12.34, "IFU_PREL1"}, std::tuple{6, -3.0, "IFU_PREL1"},
                                        std::tuple{7, -7.5, "IFU_PREL2"}, std::tuple{7, -100.0, "AUTRE"}})
        db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMCPT, MT, TYPEECR) VALUES (1, ?, 1, ?, ?)",
                   {QDate(2024, 3, day), mt, QString::fromLatin1(type)});
    db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMCPT, MT, TYPEECR) VALUES (1, ?, 1, -1, 'IFU_PREL1')",
               {QDate(2024, 4, 1)});
    // Any day of the month will do; the row is dated the first. IFU_PREL1 sums -12.34 and -3,
    // while the AUTRE line and the April line stay out.
    kvb::UpdateIfuMonthTotals(QStringLiteral("31/03/2024"));
    EXPECT_DOUBLE_EQ(Month(QDate(2024, 3, 1), "IFU_PREL1"), -15.34);
    EXPECT_DOUBLE_EQ(Month(QDate(2024, 3, 1), "IFU_PREL2"), -7.5);
}

TEST_F(IfuMonthTotalsTest, ADateOfAnotherYearIsIgnoredAndAnOlderTableGetsTheAmountAlone)
{
    Levy(QDate(2023, 12, 5), 5, 0);
    kvb::UpdateIfuMonthTotals(QStringLiteral("05/12/2023"));
    // December 2023 lies outside the accounting year 2024, so no row is made although a levy
    // exists.
    EXPECT_EQ(Count(db, "IFU_VRT"), 0);

    db.Execute("ALTER TABLE IFU_VRT DROP COLUMN IFU_PREL1");
    db.Execute("ALTER TABLE IFU_VRT DROP COLUMN IFU_PREL2");
    // The database is installed again once the two columns are gone, before the update runs on the
    // narrower table.
    kvb::InstallMainDb(db);
    Levy(QDate(2024, 3, 5), 5, 0);
    kvb::UpdateIfuMonthTotals(QStringLiteral("05/03/2024"));
    EXPECT_EQ(Month(QDate(2024, 3, 1), "MT"), 5.0);
}

} // namespace
} // namespace kvbtest
