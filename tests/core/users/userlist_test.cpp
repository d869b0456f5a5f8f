/*
 * Checks two lookups in the user table, the full name behind a reference and the list of
 * simplified users, each test adding the users it needs. Both must also answer when the table is
 * gone.
 */
#include "core/users/userlist.h"
#include "tests/core/usersfixture.h"

namespace {

class UserListTest : public kvbtest::UsersTest {};

TEST_F(UserListTest, FullNameOfAUser)
{
    addUser(QStringLiteral("JD"), QString(), QStringLiteral("Jean"), QStringLiteral("DUPONT"), 1);
    addUser(QStringLiteral("MC"), QString(), QString(), QStringLiteral("MARTIN"), 5);
    addUser(QStringLiteral("O'B"), QString(), QStringLiteral("Sean"), QStringLiteral("O'BRIEN"), 2);
    const struct {
        QString ref;
        QString name;
    } cases[] = {
        {QStringLiteral("*A*"), QStringLiteral("Administrateur")},
        {QStringLiteral("JD"), QStringLiteral("Jean DUPONT")},
        {QStringLiteral("MC"), QStringLiteral("MARTIN")},
        {QStringLiteral("O'B"), QStringLiteral("Sean O'BRIEN")},
        {QStringLiteral("XX"), QString()},
        {QStringLiteral("' OR ''='"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetUserFullName(c.ref), c.name) << c.ref.toStdString();
}

TEST_F(UserListTest, SimplifiedDayUsers)
{
    EXPECT_EQ(kvb::GetSimplifiedUsers(), QString());
    addUser(QStringLiteral("JD"), QString(), QStringLiteral("Jean"), QStringLiteral("DUPONT"), 1);
    EXPECT_EQ(kvb::GetSimplifiedUsers(), QString());
    addUser(QStringLiteral("MC"), QString(), QString(), QStringLiteral("MARTIN"), 5);
    addUser(QStringLiteral("AB"), QString(), QString(), QStringLiteral("BERNARD"), 5);
    // JD has profile 1 and stays out, while the two users of profile 5 appear in the order they
    // were added. Each reference has its own pair of slashes, so "/MC/" can be searched for as a
    // whole.
    EXPECT_EQ(kvb::GetSimplifiedUsers(), QStringLiteral("/MC//AB/"));
}

TEST_F(UserListTest, ADatabaseWithoutUsersNamesNobody)
{
    db.Execute(QStringLiteral("DROP TABLE USERLIST"));
    EXPECT_EQ(kvb::GetUserFullName(QStringLiteral("JD")), QString());
    // This name needs no table, so it survives the loss of USERLIST.
    EXPECT_EQ(kvb::GetUserFullName(QStringLiteral("*A*")), QStringLiteral("Administrateur"));
    EXPECT_EQ(kvb::GetSimplifiedUsers(), QString());
}

} // namespace
