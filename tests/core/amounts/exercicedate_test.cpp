#include "core/amounts/exercicedate.h"

#include "tests/core/maindbfixture.h"

namespace {

using kvb::Pref;

class ExerciceDateTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        PutPref(db, Pref::DateComptable, QStringLiteral("15/06/2024"));
    }
};

TEST_F(ExerciceDateTest, CompletesAgainstTheAccountingDate)
{
    const struct {
        const char* typed;
        bool isDate;
        const char* after;
    } cases[] = {
        {"5", true, "05/06/2024"},          // day of the accounting month
        {"5/3", true, "05/03/2024"},        // of the accounting year
        {"050324", true, "05/03/2024"},
        {"5/3/25", true, "05/03/2025"},     // another year is still a date
        {"31/02", false, "31/02"},          // no such day: left as typed
        {"SUPP", false, "SUPP"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.typed);
        EXPECT_EQ(kvb::IsDateInExercice(text), c.isDate) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.after)) << c.typed;
    }
}

TEST_F(ExerciceDateTest, FollowsAChangeOfAccountingDate)
{
    db.Execute("UPDATE PREF SET PREF=? WHERE NUM=2", {QStringLiteral("02/01/2025")});
    kvb::InstallMainDb(db);
    QString text = QStringLiteral("7");
    EXPECT_TRUE(kvb::IsDateInExercice(text));
    EXPECT_EQ(text, QStringLiteral("07/01/2025"));
}

} // namespace
