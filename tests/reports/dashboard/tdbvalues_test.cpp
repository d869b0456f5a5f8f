#include "reports/dashboard/tdbvalues.h"

#include "core/records/prefs/prefs.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "platform/uiservices/msgbox.h"
#include "tests/reports/annex/annexfixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

class TdbValues : public kvbtest::AnnexOfficeTest {
protected:
    void SetUp() override
    {
        AnnexOfficeTest::SetUp();
        kvb::WritePref(kvb::Pref::DateMaj01072006, QString());
    }
    void TearDown() override
    {
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        kvb::AnnexRun() = kvb::AnnexRunState();
        AnnexOfficeTest::TearDown();
    }

    int rows(const QDate& day)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM VALENR WHERE [DATE]=?", 4, {day});
        const int n = int(rs.Value("N").number());
        rs.Close();
        return n;
    }

    double kept(const QDate& day, const QString& code)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT VAL FROM VALENR WHERE [DATE]=? AND VAR=?", 4, {day, code});
        const double value = rs.Eof() ? -999 : rs.Value("VAL").number();
        rs.Close();
        return value;
    }

    void keep(const QDate& day, const QString& code, double value)
    {
        db.Execute("INSERT INTO VALENR ([DATE], VAR, VAL) VALUES (?, ?, ?)", {day, code, value});
    }
};

TEST(TdbValueSlot, TheNumberAfterTheFirstLetter)
{
    const struct {
        const char* code;
        int slot;
    } cases[] = {{"N109", 109}, {"N109-1", 109}, {"N022", 22}, {"N1", 1}, {"N", -1}, {"", -1}, {"NX12", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::TdbValueSlot(QString::fromLatin1(c.code)), c.slot) << c.code;
}

TEST_F(TdbValues, TheAccountingDateKeepsTheListOfItsVersionOnceWithTheComparisonColumn)
{
    kvb::PageLayoutValues& v = kvb::LayoutValues();
    v.AnnexValues[129] = 1234.567;
    v.AnnexValues[109] = 10;
    v.AnnexColumns[2][109] = 7;
    kvb::StoreTdbValues(QString());
    const QDate day(2024, 4, 15);
    EXPECT_EQ(rows(day), 20) << "twenty distinct codes of twenty-two items";
    EXPECT_DOUBLE_EQ(kept(day, "N129"), 1234.57);
    EXPECT_DOUBLE_EQ(kept(day, "N109"), 10);
    EXPECT_DOUBLE_EQ(kept(day, "N109-1"), 7);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(199)), "15/04/2024");

    v.AnnexValues[129] = 5;
    kvb::StoreTdbValues(QStringLiteral("15/04/2024"));
    EXPECT_EQ(rows(day), 20) << "the rows of the date are edited";
    EXPECT_DOUBLE_EQ(kept(day, "N129"), 5);

    kvb::StoreTdbValues(QStringLiteral("10/04/2024"));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(199)), "15/04/2024") << "an earlier date leaves the last date loaded";
}

TEST_F(TdbValues, ADateBeforeTheDashboardStartKeepsTheFiveOldCodes)
{
    kvb::LayoutValues().AnnexValues[23] = 3;
    kvb::StoreTdbValues(QStringLiteral("30/06/2006"));
    EXPECT_EQ(rows(QDate(2006, 6, 30)), 5);
    EXPECT_DOUBLE_EQ(kept(QDate(2006, 6, 30), "N023"), 3);
    kvb::StoreTdbValues(QStringLiteral("pas une date"));
    EXPECT_EQ(rows(QDate(2024, 4, 15)), 0);
}

TEST_F(TdbValues, TheLastValueOfTheMonthEndingAtTheDate)
{
    keep(QDate(2024, 3, 15), "N139", 99);
    keep(QDate(2024, 3, 16), "N139", 7);
    keep(QDate(2024, 4, 10), "N139", 42);
    keep(QDate(2024, 4, 12), "N129", 1);
    const struct {
        const char* asked;
        double value;
        const char* date;
    } cases[] = {{"15/04/2024", 42, "10/04/2024"}, {"09/04/2024", 7, "16/03/2024"}, {"14/03/2024", 0, ""}, {"31/02/2024", 0, ""}};
    for (const auto& c : cases) {
        QString date = QString::fromLatin1(c.asked);
        EXPECT_DOUBLE_EQ(kvb::GetTdbValue(db, "N139", date, false), c.value) << c.asked;
        EXPECT_EQ(date, QString::fromLatin1(c.date)) << c.asked;
    }
}

TEST_F(TdbValues, NothingKeptComputesTheDashboardOfTheDateAndKeepsIt)
{
    writeFormulas("TDB_2011", "N139=NUM512\r\nN129=NUM411\r\n");
    QString date = QStringLiteral("15/04/2024");
    EXPECT_DOUBLE_EQ(kvb::GetTdbValue(db, "N139", date, true), -1400);
    EXPECT_EQ(date, "15/04/2024");
    EXPECT_EQ(rows(QDate(2024, 4, 15)), 20);
    EXPECT_FALSE(kvb::AnnexRun().ComputeOnly) << "the caller's mode comes back";
}

// A computation made only to find a missing value has no comparison column: the year-earlier
// values kept for the date by the printed dashboard stay as they were.
TEST_F(TdbValues, AComputedMissingValueKeepsTheYearEarlierValuesOfTheDate)
{
    writeFormulas("TDB_2011", "N139=NUM512\r\nN129=NUM411\r\n");
    const QDate day(2024, 4, 15);
    keep(day, "N109-1", 500);
    QString date = QStringLiteral("15/04/2024");
    EXPECT_DOUBLE_EQ(kvb::GetTdbValue(db, "N139", date, true), -1400);
    EXPECT_DOUBLE_EQ(kept(day, "N109-1"), 500);
    EXPECT_EQ(rows(day), 20);
}

TEST_F(TdbValues, TheStartDateIsTheReopeningDate)
{
    EXPECT_EQ(kvb::GetTdbValuesStartDate(), "");
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("02/01/2024"));
    EXPECT_EQ(kvb::GetTdbValuesStartDate(), "02/01/2024");
}

// Every date holding a line is computed at that date and kept; a centralisation line opens no date;
// the six comparison codes are not written from a computation that has none.
TEST_F(TdbValues, TheInitialisationKeepsEachEntryDateFromTheStart)
{
    writeFormulas("TDB_2011", "N139=NUM512\r\nN129=NUM411\r\n");
    post(db, 6, "20/03/2024", bank, -50, "CENTRALISATION JOURNAL 01");
    kvb::LayoutValues().AnnexColumns[2][109] = 7;
    EXPECT_TRUE(kvb::InitTdbValues());
    const struct {
        QDate day;
        int rows;
        double n139;
    } cases[] = {{QDate(2024, 1, 2), 14, -1000},   {QDate(2024, 2, 10), 14, -1500}, {QDate(2024, 3, 10), 14, -1400},
                 {QDate(2024, 3, 20), 0, -999},    {QDate(2024, 4, 5), 14, -1450},  {QDate(2024, 4, 12), 14, -1450}};
    for (const auto& c : cases) {
        EXPECT_EQ(rows(c.day), c.rows) << c.day.toString().toStdString();
        EXPECT_DOUBLE_EQ(kept(c.day, "N139"), c.n139) << c.day.toString().toStdString();
        EXPECT_DOUBLE_EQ(kept(c.day, "N109-1"), -999) << c.day.toString().toStdString();
    }
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(199)), "12/04/2024");
    EXPECT_FALSE(kvb::AnnexRun().ComputeOnly);
}

TEST_F(TdbValues, TheInitialisationStartsAtTheLastDateLoadedElseAtTheReopening)
{
    writeFormulas("TDB_2011", "N139=NUM512\r\n");
    const struct {
        const char* lastLoaded;
        const char* reopening;
        int firstKept; // index in the fixture's entry dates
    } cases[] = {{"10/03/2024", "02/01/2024", 2}, {"", "10/02/2024", 1}, {"", "", 0}};
    const QDate dates[] = {QDate(2024, 1, 2), QDate(2024, 2, 10), QDate(2024, 3, 10), QDate(2024, 4, 5), QDate(2024, 4, 12)};
    for (const auto& c : cases) {
        db.Execute("DELETE FROM VALENR");
        kvb::WritePref(kvb::Pref(199), QString::fromLatin1(c.lastLoaded));
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QString::fromLatin1(c.reopening));
        EXPECT_TRUE(kvb::InitTdbValues());
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rows(dates[i]) > 0, i >= c.firstKept) << c.lastLoaded << "/" << c.reopening << " " << i;
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(199)), "12/04/2024");
    }
}

TEST_F(TdbValues, TheInitialisationStopsAtTheFirstFailedComputation)
{
    writeFormulas("1144", "N023=NUM512\r\n");
    writeFormulas("TDB_2011", "N139=NUM512\r\n");
    post(db, 7, "30/06/2006", bank, -10);
    post(db, 8, "15/12/2010", bank, -20);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier de formules TDB.ANX est introuvable !");
    EXPECT_FALSE(kvb::InitTdbValues());
    EXPECT_EQ(rows(QDate(2006, 6, 30)), 5) << "the version-0 list, kept before the failure";
    EXPECT_DOUBLE_EQ(kept(QDate(2006, 6, 30), "N023"), -10);
    EXPECT_EQ(rows(QDate(2010, 12, 15)), 0);
    EXPECT_EQ(rows(QDate(2024, 1, 2)), 0) << "no date after the failure";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(199)), "30/06/2006");
}

} // namespace
