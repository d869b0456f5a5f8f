#include "accounts/tasks/cpttasks.h"
#include "accounts/tasks/opentaskcount.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class CptTasks : public kvbtest::AccountsDbTest {
protected:
    qint32 addTask(const char* lib, const QDate& date, const platform::Variant& alert, int clo = 0,
                   const char* auteur = "AB", const char* resp = "CD")
    {
        db.Execute("INSERT INTO TACHES (NUMLIEN, LIB, DATE, DTECH, DTALERTE, CLO, AUTEUR, RESP) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {client, QString::fromLatin1(lib), date, date.addDays(30), alert, clo, QString::fromLatin1(auteur),
                    QString::fromLatin1(resp)});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM TACHES");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }
    QStringList libs(int sort, int selection)
    {
        QStringList shown;
        for (const kvb::CptTask& task : kvb::LoadCptTasks(client, sort, selection, today))
            shown << task.lib;
        return shown;
    }

    void SetUp() override
    {
        AccountsDbTest::SetUp();
        client = addAccount("4110", "12", "MARTIN");
    }

    qint32 client = 0;
    const QDate today{2024, 3, 13}; // a Wednesday
};

TEST_F(CptTasks, TheSelectionAndTheOrderOfTheTab)
{
    const platform::Variant none = platform::Variant::Null();
    addTask("SANS ALERTE", QDate(2024, 3, 1), none, 0, "ZZ", "AA");
    addTask("ALERTE HIER", QDate(2024, 3, 2), QDate(2024, 3, 12), 0, "AA", "ZZ");
    addTask("ALERTE DIMANCHE", QDate(2024, 3, 3), QDate(2024, 3, 17));
    addTask("ALERTE LUNDI", QDate(2024, 3, 4), QDate(2024, 3, 18));
    addTask("ALERTE DANS 12 JOURS", QDate(2024, 3, 5), QDate(2024, 3, 25));
    addTask("CLOSE", QDate(2024, 3, 6), QDate(2024, 3, 1), 1);
    struct Case {
        int selection;
        QStringList shown;
    };
    const Case cases[] = {
        {0, {"SANS ALERTE", "ALERTE HIER", "ALERTE DIMANCHE", "ALERTE LUNDI", "ALERTE DANS 12 JOURS"}},
        {1, {"ALERTE HIER"}},
        {2, {"ALERTE HIER", "ALERTE DIMANCHE"}},
        {3, {"ALERTE HIER", "ALERTE DIMANCHE", "ALERTE LUNDI"}},
        {4, {"CLOSE"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(libs(0, c.selection), c.shown) << c.selection;
    EXPECT_EQ(libs(2, 1), QStringList{"ALERTE HIER"});
    EXPECT_EQ(libs(2, 0).first(), "ALERTE HIER") << "by author: AA first";
    EXPECT_EQ(libs(3, 0).first(), "SANS ALERTE") << "by recipient: AA first";

    const kvb::CptTask first = kvb::LoadCptTasks(client, 0, 0, today).first();
    EXPECT_EQ(first.ncpt, "4110-12") << "the account's code as shown everywhere";
    EXPECT_EQ(first.intitule, "MARTIN");
    const kvb::OpenTaskCount count = kvb::CountOpenTasks(client, today);
    EXPECT_EQ(count.open, 5);
    EXPECT_EQ(count.inAlert, 1);
}

TEST_F(CptTasks, TheAlertColourAndWhoMayAct)
{
    struct Case {
        platform::Variant alert;
        bool closed;
        bool red;
    };
    const Case cases[] = {{QDate(2024, 3, 13), false, true}, {QDate(2024, 3, 14), false, false},
                          {QDate(2023, 12, 31), false, true}, {platform::Variant::Null(), false, false},
                          {QDate(2023, 12, 31), true, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(kvb::CptTaskAlertDue({.dtalerte = cases[i].alert, .closed = cases[i].closed}, today), cases[i].red)
            << "case " << i;

    const qint32 num = addTask("A FAIRE", today, platform::Variant::Null(), 0, "AB", "CD");
    const kvb::CptTask task = kvb::ReadCptTask(num);
    EXPECT_EQ(task.num, num);
    for (const auto& [user, may] : {std::pair{"AB", true}, std::pair{"CD", true}, std::pair{"EF", false}})
        EXPECT_EQ(kvb::MayActOnTask(task, QString::fromLatin1(user)), may) << user;
    kvb::DeleteCptTask(num);
    EXPECT_EQ(kvb::ReadCptTask(num).num, 0);
}

TEST_F(CptTasks, TheTaskListNeedsUsers)
{
    db.Execute("DELETE * FROM USERLIST");
    EXPECT_FALSE(kvb::TaskUsersSetUp());
    db.Execute("INSERT INTO USERLIST (REF, NOM) VALUES ('AB', 'DUPONT')");
    EXPECT_TRUE(kvb::TaskUsersSetUp());
}

} // namespace
