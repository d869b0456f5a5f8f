#include "core/amounts/workdate.h"
#include "core/records/year/yearflags.h"
#include "platform/vb/dates/dates.h"
#include "tests/core/maindbfixture.h"

namespace {

using kvb::Pref;

class WorkDateTest : public kvbtest::MainDbTest {
protected:
    void TearDown() override
    {
        kvb::SetEntryAllowed(true);
        kvbtest::MainDbTest::TearDown();
    }
};

TEST_F(WorkDateTest, TodayUnlessTheYearIsTheDemonstrationOrClosed)
{
    const double today = platform::Date().dateSerial();
    const double accounting = platform::DateSerial(2019, 3, 15).dateSerial();
    const struct {
        const char* name;
        const char* database;
        bool entryAllowed;
        const char* parameter2;
        std::optional<double> expected; // nothing: Null
    } cases[] = {
        {"current year", "data/2020/KVB.MDB", true, "15/03/2019", today},
        {"closed year", "data/ANT/2019/KVB.MDB", false, "15/03/2019", accounting},
        {"demonstration", "data/Demo/zivuvu.mdb", true, "15/03/2019", accounting},
        {"closed year without a date", "data/ANT/2018/KVB.MDB", false, "néant", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::db::Database year = CreateAccountingDb(QString::fromUtf8(c.database));
        PutPref(year, Pref::DateComptable, QString::fromUtf8(c.parameter2));
        kvb::InstallMainDb(year);
        kvb::SetEntryAllowed(c.entryAllowed);
        const platform::Variant workDate = kvb::GetWorkDate();
        if (c.expected) {
            ASSERT_TRUE(workDate.isDate());
            EXPECT_EQ(workDate.dateSerial(), *c.expected);
        } else {
            EXPECT_TRUE(workDate.isNull());
        }
    }
}

TEST_F(WorkDateTest, OnlyTheDemonstrationFileIsTheDemonstration)
{
    EXPECT_FALSE(kvb::IsDemoDatabase());
    kvb::InstallMainDb(CreateAccountingDb(QStringLiteral("data/ZIVUVU.MDB.old")));
    EXPECT_FALSE(kvb::IsDemoDatabase());
    kvb::InstallMainDb(CreateAccountingDb(QStringLiteral("data/Demo/ZIVUVU.MDB")));
    EXPECT_TRUE(kvb::IsDemoDatabase());
    kvb::ForgetMainDb();
    EXPECT_FALSE(kvb::IsDemoDatabase());
}

} // namespace
